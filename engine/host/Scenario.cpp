#include "engine/host/Scenario.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/base/Color.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/system/App.h"

namespace engine {
namespace {

bool ParseFloat(const std::string& text, float& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

struct Token {
  std::string text;
  bool quoted = false;
};

// Split at blanks; "..." is one token with \" and \\ inside.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text += line[i++];
        } else {
          t.text += c;
        }
      }
      if (!closed) {
        error = "a quote is not closed";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return true;
}

// A name made of the tokens [from, to): one quoted token or bare words.
bool JoinName(const std::vector<Token>& tokens, size_t from, size_t to, std::string& name) {
  if (from >= to) return false;
  if (tokens[from].quoted) {
    if (to - from != 1) return false;
    name = tokens[from].text;
    return true;
  }
  name.clear();
  for (size_t i = from; i < to; ++i) {
    if (tokens[i].quoted) return false;
    name += (i > from ? " " : "") + tokens[i].text;
  }
  return true;
}

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// A byte as a reader can see it: "\x00".
std::string ByteText(char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return buf;
}

// Text of a failure as it is shown: control characters (a NUL would end the
// message where it is printed) written as \xNN, and a very long text cut
// (whole UTF-8 characters only) with the count of bytes left out.
std::string Shown(const std::string& text) {
  constexpr size_t kLongestShown = 200;  // bytes; a step line is far shorter
  std::string out;
  size_t at = 0;
  for (; at < text.size(); ++at) {
    if (out.size() >= kLongestShown && (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) break;
    out += IsControl(text[at]) && text[at] != '\t' ? ByteText(text[at]) : std::string(1, text[at]);
  }
  if (at < text.size()) out += "... (" + std::to_string(text.size() - at) + " more bytes)";
  return out;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::optional<std::vector<ScenarioStep>> Scenario::Parse(const std::string& source, ScenarioResult& error) {
  std::vector<ScenarioStep> steps;
  // Editors on some systems begin a UTF-8 file with a byte-order mark; it
  // is not part of the first step.
  size_t pos = source.rfind(kByteOrderMark, 0) == 0 ? std::strlen(kByteOrderMark) : 0;
  int lineNo = 0;
  while (pos <= source.size()) {
    const size_t end = std::min(source.find('\n', pos), source.size());
    const std::string line = Trim(source.substr(pos, end - pos));
    pos = end + 1;
    ++lineNo;
    if (line.empty() || line[0] == '#') {
      if (end == source.size()) break;
      continue;
    }
    auto fail = [&](const std::string& message) {
      error = {false, lineNo, line, message};
      return std::nullopt;
    };
    // No step takes a control character; one is a damaged file or a slip.
    for (const char ch : line)
      if (IsControl(ch) && ch != '\t') return fail("a control character (" + ByteText(ch) + ") is in the line");
    std::vector<Token> tokens;
    std::string why;
    if (!Tokenize(line, tokens, why)) return fail(why);
    ScenarioStep step;
    step.line = lineNo;
    step.text = line;
    step.command = tokens[0].text;
    const std::string& c = step.command;
    const size_t n = tokens.size();
    if (c == "click" || c == "press" || c == "release" || c == "expect-scene" || c == "key" || c == "scroll-to") {
      if (!JoinName(tokens, 1, n, step.name)) return fail(c + " needs a name");
      // A misspelt key would be pressed and never read: the step would pass
      // and test nothing.
      if (c == "key" && !Input::IsKeyName(step.name)) return fail("no key is named \"" + step.name + "\"");
    } else if (c == "axis" || c == "set-pref" || c == "expect-pref" || c == "expect-active" || c == "expect-enabled" ||
               c == "expect-interactable") {
      if (n < 3 || !JoinName(tokens, 1, n - 1, step.name)) return fail(c + " needs a name and a value");
      step.value = tokens[n - 1].text;
      int whole = 0;
      if (c == "axis") {
        if (!Input::IsAxisName(step.name)) return fail("no axis is named \"" + step.name + "\"");
        if (!ParseFloat(step.value, step.numbers[0])) return fail("not a number: " + step.value);
      } else if (c == "expect-active" || c == "expect-enabled" || c == "expect-interactable") {
        if (step.value != "true" && step.value != "false") return fail(c + " needs true or false");
      } else if (!ParseInt(step.value, whole)) {
        return fail("not a whole number: " + step.value);
      }
    } else if (c == "wait" || c == "frames") {
      if (n != 2) return fail(c + " needs one number");
      step.value = tokens[1].text;
      int frames = 0;
      // A wait runs whole frames, counted in an int: a longer one (a slip of
      // the finger, "wait 1e9") would wrap round to some other count.
      constexpr double kLongestWait = static_cast<double>(std::numeric_limits<int>::max()) / Host::kStepsPerSecond;
      if (c == "frames"
              ? !ParseInt(step.value, frames) || frames < 0
              : !ParseFloat(step.value, step.numbers[0]) || step.numbers[0] < 0 || step.numbers[0] > kLongestWait)
        return fail("not a usable number: " + step.value);
      if (c == "frames") step.numbers[0] = static_cast<float>(frames);
    } else if (c == "expect-text" || c == "expect-sprite") {
      if (n < 3 || !tokens[n - 1].quoted || !JoinName(tokens, 1, n - 1, step.name))
        return fail(c + " needs a name and a \"text\"");
      step.value = tokens[n - 1].text;
    } else if (c == "expect-value") {
      if (n < 3 || !JoinName(tokens, 1, n - 1, step.name)) return fail("expect-value needs a name and a number");
      step.value = tokens[n - 1].text;
      if (!ParseFloat(step.value, step.numbers[0])) return fail("not a number: " + step.value);
    } else if (c == "expect-color") {
      if (n < 5 || !JoinName(tokens, 1, n - 3, step.name)) return fail("expect-color needs a name and R G B");
      for (int k = 0; k < 3; ++k)
        if (!ParseFloat(tokens[n - 3 + k].text, step.numbers[k]))
          return fail("not a number: " + tokens[n - 3 + k].text);
    } else if (c == "expect-log") {
      if (n != 2 || !tokens[1].quoted) return fail("expect-log needs one \"text\"");
      step.value = tokens[1].text;
    } else if (c == "screenshot") {
      if (n < 2 || !JoinName(tokens, 1, n, step.value)) return fail("screenshot needs a file");
    } else {
      return fail("unknown step \"" + c + "\"");
    }
    steps.push_back(std::move(step));
    if (end == source.size()) break;
  }
  return steps;
}

std::string Scenario::Describe(const ScenarioResult& result) {
  if (result.passed) return "all expectations held";
  return "line " + std::to_string(result.line) + ": " + Shown(result.text) + ": " + Shown(result.message);
}

ScenarioResult Scenario::RunFile(Host& host, const std::string& path) {
  const std::optional<std::string> source = platform::ReadLocalFile(path);
  if (!source) return {false, 0, path, "cannot read the scenario file"};
  ScenarioResult error;
  const auto steps = Parse(*source, error);
  if (!steps) return error;
  return Run(host, *steps);
}

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// "${version}" in an expected text stands for the build's version, so that
// scenarios need no change when the version does.
std::string ExpandVersion(std::string text) {
  const std::string key = "${version}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
    text.replace(at, key.size(), App::Version());
  return text;
}

std::string ColorText(const Color& c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f", static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b));
  return buf;
}

// What went wrong with one step, or "" when it held.
std::string RunStep(Host& host, const ScenarioStep& s) {
  const std::string& c = s.command;
  auto missing = [&] { return "no object named " + Quote(s.name); };
  // The object is there but has nothing the step can read (or it is not there at all).
  auto lacks = [&](const std::string& what) {
    return Host::FindAny(s.name) ? Quote(s.name) + " has no " + what : missing();
  };
  if (c == "click" || c == "press" || c == "release") {
    const bool landed = c == "click" ? host.Click(s.name) : c == "press" ? host.Press(s.name) : host.Release(s.name);
    host.StepFrame();
    if (!landed) return Host::FindAny(s.name) ? "the touch did not reach " + Quote(s.name) : missing();
    return "";
  }
  if (c == "scroll-to") {
    if (host.ScrollIntoView(s.name)) return "";
    return Host::FindAny(s.name) ? Quote(s.name) + " cannot be scrolled into view" : missing();
  }
  if (c == "axis") {
    host.SetAxis(s.name, s.numbers[0]);
    host.StepFrame();
    return "";
  }
  if (c == "key") {
    host.TapKey(s.name);
    host.StepFrame();
    return "";
  }
  if (c == "wait") {
    host.RunSeconds(s.numbers[0]);
    return "";
  }
  if (c == "frames") {
    host.StepFrames(static_cast<int>(s.numbers[0]));
    return "";
  }
  if (c == "set-pref") {
    host.SetPref(s.name, std::stoi(s.value));
    return "";
  }
  if (c == "expect-scene") {
    const std::string scene = host.ActiveScene();
    return scene == s.name ? "" : "the scene is " + Quote(scene);
  }
  if (c == "expect-text") {
    const auto text = host.GetText(s.name);
    if (!text) return lacks("label");
    const std::string expected = ExpandVersion(s.value);
    return *text == expected ? "" : "found " + Quote(*text);
  }
  if (c == "expect-active") {
    const auto active = host.IsActive(s.name);
    if (!active) return missing();
    return (*active ? "true" : "false") == s.value ? "" : std::string("it is ") + (*active ? "active" : "inactive");
  }
  if (c == "expect-enabled" || c == "expect-interactable") {
    const bool enabledStep = c == "expect-enabled";
    const auto state = enabledStep ? host.IsEnabled(s.name) : host.IsInteractable(s.name);
    if (!state) return lacks(enabledStep ? "label, picture or sprite" : "control");
    if ((*state ? "true" : "false") == s.value) return "";
    return enabledStep ? std::string("it is ") + (*state ? "enabled" : "disabled")
                       : std::string("it is ") + (*state ? "interactable" : "not interactable");
  }
  if (c == "expect-value") {
    const auto value = host.GetValue(s.name);
    if (!value) return lacks("toggle, slider or dropdown");
    // Values the game sets are whole numbers or come from its own sums; a
    // thousandth tells any two of them apart.
    if (std::fabs(*value - s.numbers[0]) <= 0.001f) return "";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*value));
    return std::string("found ") + buf;
  }
  if (c == "expect-sprite") {
    const auto sprite = host.GetSpriteName(s.name);
    if (!sprite) return lacks("picture or sprite");
    return *sprite == s.value ? "" : "found " + Quote(*sprite);
  }
  if (c == "expect-color") {
    const auto color = host.GetColor(s.name);
    if (!color) return lacks("colour");
    // A hundredth is finer than any colour the game sets by hand.
    const float tolerance = 0.01f;
    const bool same = std::fabs(color->r - s.numbers[0]) <= tolerance &&
                      std::fabs(color->g - s.numbers[1]) <= tolerance &&
                      std::fabs(color->b - s.numbers[2]) <= tolerance;
    return same ? "" : "found " + ColorText(*color);
  }
  if (c == "expect-pref") {
    const int expected = std::stoi(s.value);
    if (!host.HasPref(s.name)) return "no preference " + Quote(s.name);
    const int value = host.GetPref(s.name);
    return value == expected ? "" : "found " + std::to_string(value);
  }
  if (c == "expect-log") {
    return host.LogContains(s.value) ? "" : "no log line contains " + Quote(s.value);
  }
  if (c == "screenshot") {
    return host.SaveScreenshot(s.value) ? "" : "cannot write " + Quote(s.value);
  }
  return "unknown step";
}

}  // namespace

ScenarioResult Scenario::Run(Host& host, const std::vector<ScenarioStep>& steps) {
  for (const ScenarioStep& step : steps) {
    const long long problemsBefore = host.ProblemCount();
    const std::string failure = RunStep(host, step);
    if (!failure.empty()) return {false, step.line, step.text, failure};
    // An engine problem (an exception in a hook, say) fails the step that ran into it.
    if (host.ProblemCount() > problemsBefore) {
      const auto& kept = host.Problems();
      const std::string problem = problemsBefore < static_cast<long long>(kept.size())
                                      ? kept[static_cast<std::size_t>(problemsBefore)]
                                      : kept.back();
      return {false, step.line, step.text, "engine problem: " + problem};
    }
  }
  return {};
}

}  // namespace engine
