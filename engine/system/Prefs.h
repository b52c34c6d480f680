#pragma once
// The preferences store: integer values under text keys, kept in memory and
// written to a file in the data folder by Save.
//
// A save is atomic: the whole store goes to a temporary file in the same
// folder, which is flushed to the disk and renamed over the old file; the
// folder is flushed too. The file carries a checksum. The copy that a save
// replaces is kept as a backup generation, so a damaged or truncated file is
// reported in the log and the last good copy is used. A bad file never
// crashes the game and is never silently thrown away (it is kept as
// "prefs.dat.damaged" when the next save replaces it). Only a regular file
// of at most kMaxFileBytes counts as a store: a folder, a device, a named
// pipe, a link to nothing or a huge file in its place is damage, said as
// such. A file that is there but cannot be read (its permissions) is
// reported and kept: no save of that run replaces it.
//
// The store starts in memory mode (empty, nothing on disk), which is what
// tests want; the program calls UseFolder with its data folder.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Prefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  // Deleting a missing key does nothing.
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Write the whole store to permanent storage. true on success (and always
  // in memory mode); a failure is logged and leaves the old file intact.
  static bool Save();

  // Keep the store in folder (created if needed) and load it from there,
  // recovering from a damaged file as described above. Unsaved values of the
  // store in use before are dropped.
  static void UseFolder(const std::string& folder);
  // Memory mode with an empty store: Save writes nothing.
  static void UseMemory();
  // Back to the start state (memory mode, empty).
  static void Reset();

  // All entries in key order (for the host and for debugging).
  static std::vector<std::pair<std::string, int>> Entries();
  // Path of the store's file, "" in memory mode.
  static std::string FilePath();
  static std::string BackupPath();

  // For tests: make the next Save stop at this point as if the program died
  // there; Save then returns false and the disk holds what it held at that
  // moment.
  enum class SaveStop {
    HalfWayThroughTemp,  // half the temporary file written
    BeforeReplace,       // temporary file complete, old file untouched
    AfterBackup,         // old file moved to the backup, new one not yet in place
  };
  static void StopNextSaveAt(SaveStop stop);

  static constexpr const char* kFileName = "prefs.dat";
  // The longest store file read. A profile is a few kilobytes; anything
  // longer than this is damage, not a profile, and is never read into memory.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
};

}  // namespace engine
