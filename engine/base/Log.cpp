#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  std::FILE* file = nullptr;
  std::string path;
  bool echo = true;
  // How many of the newest kept lines were written while no file was open
  // (at the start, before the data folder is known): the next file gets them.
  size_t unfiled = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

void CloseFile(LogState& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path.clear();
  s.unfiled = 0;
}

void WriteLine(std::FILE* to, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), to);
  std::fputc('\n', to);
}

void Put(LogState& s, std::string_view line) {
  if (s.echo) WriteLine(stderr, line);
  if (s.file) {
    WriteLine(s.file, line);
    std::fflush(s.file);
  }
}

// Keep a line in memory (and count it for the next file when none is open).
void Keep(LogState& s, std::string_view line) {
  s.lines.emplace_back(line);
  if (s.lines.size() > Log::kMaxKeptLines) s.lines.pop_front();
  if (!s.file) s.unfiled = std::min(s.unfiled + 1, s.lines.size());
}

}  // namespace

void Log::Write(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  Keep(s, line);
  Put(s, line);
}

std::vector<std::string> Log::Lines() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

bool Log::Contains(std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (const std::string& line : s.lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  s.unfiled = 0;
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const size_t unfiled = s.file ? 0 : s.unfiled;
  CloseFile(s);
  s.unfiled = unfiled;
  if (path.empty()) return;
  // Keep the previous run's log next to the new one. When it cannot be moved
  // there, this run's lines go after it rather than over it.
  const std::string previous = path + ".prev";
  const char* mode = "w";
  std::string notKept;
  if (std::rename(path.c_str(), previous.c_str()) != 0) {
    const int error = errno;
    if (error != ENOENT) {
      mode = "a";
      notKept = "Log: could not keep the previous log as " + previous + " (" + std::strerror(error) +
                "); this run's lines follow it in " + path;
    }
  }
  s.file = std::fopen(path.c_str(), mode);
  if (!s.file) {
    if (s.echo) std::fprintf(stderr, "Log: cannot write %s\n", path.c_str());
    return;
  }
  s.path = path;
  s.unfiled = 0;
  if (!notKept.empty()) WriteLine(s.file, notKept);
  // The lines written before the file was known (the profile's recovery at
  // the start, say) belong to this run too.
  for (size_t i = s.lines.size() - std::min(unfiled, s.lines.size()); i < s.lines.size(); ++i)
    WriteLine(s.file, s.lines[i]);
  std::fflush(s.file);
  if (!notKept.empty()) {
    Keep(s, notKept);
    if (s.echo) WriteLine(stderr, notKept);
  }
}

std::string Log::FilePath() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.path;
}

void Log::SetEcho(bool toStderr) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = toStderr;
}

void Log::Reset() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  CloseFile(s);
  s.lines.clear();
  s.echo = true;
}

}  // namespace engine
