#pragma once
// The debug log: plain text lines to stderr and to a file in the data folder.
// Every line is also kept in memory so that tests and scenarios can read it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  // Write one line (a trailing line break is added; none is needed).
  static void Write(std::string_view line);

  // The lines written since the start or the last Clear, oldest first.
  // Only the newest kMaxKeptLines are kept.
  static std::vector<std::string> Lines();
  // Whether any kept line contains text.
  static bool Contains(std::string_view text);
  // Forget the kept lines (the file is not touched).
  static void Clear();

  // Also append lines to this file from now on. The kept lines written while
  // no file was open (since the last Clear) are written to it first, so that
  // what happened before the data folder was known reaches the file too. The
  // file of an earlier run is kept as "<path>.prev"; when that cannot be
  // done, the earlier run's lines stay and this run's follow them, with a
  // line that says so. An empty path stops writing to a file.
  static void SetFile(const std::string& path);
  static std::string FilePath();
  // Whether lines also go to stderr (on by default).
  static void SetEcho(bool toStderr);

  // Back to the start state: no kept lines, no file, echo on.
  static void Reset();

  static constexpr size_t kMaxKeptLines = 100000;
};

}  // namespace engine
