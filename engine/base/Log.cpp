#include "engine/base/Log.h"

#include <cstdio>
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
};

LogState& State() {
  static LogState state;
  return state;
}

void CloseFile(LogState& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path.clear();
}

}  // namespace

void Log::Write(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.emplace_back(line);
  if (s.lines.size() > kMaxKeptLines) s.lines.pop_front();
  if (s.echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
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
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  CloseFile(s);
  if (path.empty()) return;
  // Keep the previous run's log next to the new one.
  std::rename(path.c_str(), (path + ".prev").c_str());
  s.file = std::fopen(path.c_str(), "w");
  if (s.file) {
    s.path = path;
  } else if (s.echo) {
    std::fprintf(stderr, "Log: cannot write %s\n", path.c_str());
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
