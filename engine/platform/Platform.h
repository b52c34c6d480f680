#pragma once
// The engine's one seam to the operating system and SDL for files, folders,
// locales and the browser. Nothing here exposes an SDL type; the game never
// includes this header (it is engine-internal).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// Read a whole file through SDL_RWops (works for packaged phone assets).
// nullopt when the file cannot be opened or read.
std::optional<std::string> ReadAssetFile(const std::string& path);

// Folder of the running executable with a trailing '/', or "" when unknown.
std::string ExecutableDir();

// The user's writable data folder for this game (created), or "" when unknown.
std::string UserDataDir();

// The user's preferred locales, most preferred first, as "language" or
// "language_COUNTRY" (for example "pt_BR").
std::vector<std::string> PreferredLocales();

// Ask the system to open a web page. false when it refused.
bool OpenUrl(const std::string& url);

// ---- plain local files, used by the preferences store and the log ----

// Read a local file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadLocalFile(const std::string& path);

// What reading a file that must be a small regular file found.
struct RegularFileRead {
  enum class Result {
    Read,        // bytes hold the whole file
    Missing,     // nothing at the path
    NotAFile,    // a folder, a device, a named pipe, a socket, or a link to nothing
    TooLarge,    // a regular file longer than the limit (nothing of it is read)
    Unreadable,  // there, but it cannot be read (permissions, an input/output error)
  };
  Result result = Result::Missing;
  std::string bytes;
  // What stands in the way, in words for the log ("a folder", "permission denied").
  std::string problem;
};

// Read a regular file of at most maxBytes. Anything else at the path is told
// apart and never read: a device such as /dev/zero would never end, and a
// named pipe would block until some writer came. Goes through the reader set
// by SetRegularFileReaderForTests when there is one.
RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes);

// For tests: read through fn instead of the disk (an empty fn restores the
// disk), to play what the disk cannot be made to do, such as a permission
// error when the tests run as root.
using RegularFileReader = RegularFileRead (*)(const std::string& path, size_t maxBytes);
void SetRegularFileReaderForTests(RegularFileReader fn);

// Write bytes to path so that a failure part way never leaves a half-written
// file: a regular file (or a new one) is written beside it and renamed over
// it only once complete; anything else (a device, a pipe, a link) is written
// in place, and every write and the close are checked. false with why set
// when the bytes did not all arrive.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& why);

// Write bytes to a new file (truncating), flush them to the disk (fsync) and
// close it. When limit is set, only that many bytes are written and the call
// reports failure, as a save cut off half way would leave the file.
bool WriteFileDurably(const std::string& path, const std::string& bytes, std::optional<size_t> limit = std::nullopt);

// Rename a file over another in the same folder (atomic on POSIX).
bool RenameFile(const std::string& from, const std::string& to);

// Flush a folder's entries to the disk so that a rename survives power loss.
bool SyncFolder(const std::string& folder);

// A regular file (not a folder) exists at path.
bool FileExists(const std::string& path);
// A folder exists at path (or a link to one).
bool FolderExists(const std::string& path);
bool RemoveFile(const std::string& path);

// Create a folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace engine::platform
