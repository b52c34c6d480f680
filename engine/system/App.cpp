/*
 * Answers questions about the running application: version, user language, internet reachability,
 * data folder and headless mode. The static methods share one AppState, where an override, once
 * set, wins over what the platform or the environment reports. A web address is checked first,
 * then recorded, and handed to the browser unless the run is headless. Reset drops overrides,
 * records and the cached folder together.
 */
#include "engine/system/App.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

#ifndef TANKS_VERSION
#define TANKS_VERSION "0.0.0"
#endif

namespace engine {
namespace {

// An empty optional means no override, so a stored false or Unknown still counts as set. An empty
// dataDir means the folder has not been settled yet.
struct AppState {
  std::optional<SystemLanguage> language;
  std::optional<bool> reachable;
  std::vector<std::string> openedUrls;
  std::string dataDir;
  bool headless = false;
};

AppState& State() {
  static AppState state;
  return state;
}

// Changes only A to Z, whatever the C locale; other bytes, such as those of UTF-8 sequences, pass
// unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

const char* ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown:
      return "Unknown";
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Ukrainian:
      return "Ukrainian";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::Italian:
      return "Italian";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::Dutch:
      return "Dutch";
    case SystemLanguage::Polish:
      return "Polish";
    case SystemLanguage::Swedish:
      return "Swedish";
    case SystemLanguage::Turkish:
      return "Turkish";
    case SystemLanguage::Arabic:
      return "Arabic";
  }
  return "Unknown";
}

std::string App::Version() { return TANKS_VERSION; }

// Lower-cases, then splits at the first separator: "zh_TW.UTF-8" gives lang "zh" and rest
// "tw.utf-8", whose first two letters select traditional Chinese. For "pt_BR" only "pt" matters.
SystemLanguage App::LanguageOfLocale(std::string_view locale) {
  const std::string lower = Lower(locale);
  const std::string lang = lower.substr(0, lower.find_first_of("_-.@"));
  // A locale without a separator, such as "de", has no rest; the size test keeps substr from
  // throwing for a start past the end.
  const std::string rest = lang.size() < lower.size() ? lower.substr(lang.size() + 1) : "";
  struct Entry {
    const char* code;
    SystemLanguage language;
  };
  static const Entry kTable[] = {
      {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},  {"de", SystemLanguage::German},
      {"ru", SystemLanguage::Russian}, {"uk", SystemLanguage::Ukrainian}, {"es", SystemLanguage::Spanish},
      {"fr", SystemLanguage::French},  {"it", SystemLanguage::Italian},   {"pt", SystemLanguage::Portuguese},
      {"ko", SystemLanguage::Korean},  {"nl", SystemLanguage::Dutch},     {"pl", SystemLanguage::Polish},
      {"sv", SystemLanguage::Swedish}, {"tr", SystemLanguage::Turkish},   {"ar", SystemLanguage::Arabic},
  };
  if (lang == "zh") {
    // Script first (zh-Hant, zh_Hans_CN), then the regions that write
    // traditional characters.
    if (rest.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    const std::string region = rest.substr(0, 2);
    if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  for (const Entry& e : kTable)
    if (lang == e.code) return e.language;
  return SystemLanguage::Unknown;
}

// Only the first preferred locale counts: if its language is not in the table the answer is
// Unknown, even when a later one would match.
SystemLanguage App::GetSystemLanguage() {
  if (State().language) return *State().language;
  const std::vector<std::string> locales = platform::PreferredLocales();
  if (locales.empty()) return SystemLanguage::Unknown;
  return LanguageOfLocale(locales.front());
}

void App::SetSystemLanguage(std::optional<SystemLanguage> language) { State().language = language; }

bool App::IsInternetReachable() {
  if (State().reachable) return *State().reachable;
  // Only the exact value "1" means yes; "true" gives false.
  const char* env = std::getenv("TANKS_INTERNET_REACHABLE");
  return env && std::string_view(env) == "1";
}

void App::SetInternetReachable(std::optional<bool> reachable) { State().reachable = reachable; }

void App::OpenURL(const std::string& url) {
  const std::string lower = Lower(url);
  const bool web = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
  // Only web pages: an address from data must not start another program.
  if (!web || url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Log::Write("App: refused to open \"" + url + "\" (not a web address)");
    return;
  }
  // Recorded before the headless test and the browser call, so headless runs and failed openings
  // are listed too, while refused addresses are not.
  State().openedUrls.push_back(url);
  if (State().headless) return;
  if (!platform::OpenUrl(url)) Log::Write("App: the browser could not open " + url);
}

std::vector<std::string> App::OpenedURLs() { return State().openedUrls; }

std::string App::DataDir() {
  AppState& s = State();
  // The platform's answer is kept after the first call; SetDataDir with an empty folder makes the
  // next call ask again.
  if (s.dataDir.empty()) {
    // Without a user data folder the profile stays in the working folder.
    std::string dir = platform::UserDataDir();
    s.dataDir = dir.empty() ? std::string("./") : std::move(dir);
  }
  return s.dataDir;
}

void App::SetDataDir(const std::string& folder) { State().dataDir = folder; }

bool App::IsHeadless() { return State().headless; }

void App::SetHeadless(bool headless) { State().headless = headless; }

void App::Reset() { State() = AppState{}; }

}  // namespace engine
