#include "engine/system/Prefs.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kHeader = "TanksPrefs 1";
constexpr const char* kChecksumTag = "checksum ";

struct PrefsState {
  std::map<std::string, int> values;  // ordered: the file is written in key order
  std::string folder;                 // empty = memory mode
  std::optional<Prefs::SaveStop> stop;
  // Set when the main file could not be read at the start: the store in use
  // did not come from it, so no save may replace it (it may hold the whole
  // profile). Says why, for the log.
  std::string keepMain;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

uint32_t Crc32(std::string_view data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string Hex8(uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// Keys are free text: escape what would break the line format.
std::string EscapeKey(const std::string& key) {
  std::string out;
  for (char c : key) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> UnescapeKey(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::string Serialize(const std::map<std::string, int>& values) {
  std::string body = std::string(kHeader) + "\n";
  for (const auto& [key, value] : values) body += EscapeKey(key) + "\t" + std::to_string(value) + "\n";
  return body + kChecksumTag + Hex8(Crc32(body)) + "\n";
}

// Parse a whole file; on failure, reason says what is wrong with it.
std::optional<std::map<std::string, int>> Parse(const std::string& file, std::string& reason) {
  if (file.empty() || file.back() != '\n') {
    reason = "truncated";
    return std::nullopt;
  }
  const size_t lastStart = file.rfind('\n', file.size() - 2);
  const size_t checksumAt = lastStart == std::string::npos ? 0 : lastStart + 1;
  const std::string_view last(file.data() + checksumAt, file.size() - checksumAt - 1);
  if (last.substr(0, 9) != kChecksumTag) {
    reason = "no checksum (truncated)";
    return std::nullopt;
  }
  const std::string_view body(file.data(), checksumAt);
  if (last.substr(9) != Hex8(Crc32(body))) {
    reason = "checksum mismatch";
    return std::nullopt;
  }
  std::map<std::string, int> values;
  size_t pos = 0;
  bool first = true;
  while (pos < body.size()) {
    const size_t end = body.find('\n', pos);
    const std::string_view line = body.substr(pos, end - pos);
    pos = end + 1;
    if (first) {
      first = false;
      if (line != kHeader) {
        reason = "unknown format";
        return std::nullopt;
      }
      continue;
    }
    const size_t tab = line.rfind('\t');
    std::optional<std::string> key;
    int value = 0;
    if (tab != std::string_view::npos) {
      key = UnescapeKey(line.substr(0, tab));
      const std::string_view number = line.substr(tab + 1);
      const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (ec != std::errc() || ptr != number.data() + number.size() || number.empty()) key.reset();
    }
    if (!key) {
      reason = "bad entry";
      return std::nullopt;
    }
    values[*key] = value;
  }
  if (first) {
    reason = "unknown format";
    return std::nullopt;
  }
  return values;
}

std::string Join(const std::string& folder, const char* name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string MainPath(const std::string& folder) { return Join(folder, Prefs::kFileName); }
std::string BackupOf(const std::string& folder) { return MainPath(folder) + ".bak"; }
std::string TempOf(const std::string& folder) { return MainPath(folder) + ".tmp"; }
std::string DamagedOf(const std::string& folder) { return MainPath(folder) + ".damaged"; }

// What a store file holds.
struct StoreRead {
  enum class Found {
    Good,        // values hold its entries
    Missing,     // nothing there
    Damaged,     // there but no store: bad bytes, too large, or not a regular file
    Unreadable,  // there but it cannot be read: nothing can be said of it
  };
  Found found = Found::Missing;
  std::map<std::string, int> values;
  std::string problem;  // what is wrong with it, in words for the log ("... is <problem>")
};

// Read and check a store file. Only a regular file of at most kMaxFileBytes
// is read: a device or a named pipe in its place would never end or never
// answer.
StoreRead ReadStore(const std::string& path) {
  using Result = platform::RegularFileRead::Result;
  const platform::RegularFileRead file = platform::ReadRegularFile(path, Prefs::kMaxFileBytes);
  StoreRead out;
  switch (file.result) {
    case Result::Missing:
      return out;
    case Result::Unreadable:
      out.found = StoreRead::Found::Unreadable;
      out.problem = file.problem;
      return out;
    case Result::NotAFile:
      out.found = StoreRead::Found::Damaged;
      out.problem = "not a file but " + file.problem;
      return out;
    case Result::TooLarge:
      out.found = StoreRead::Found::Damaged;
      out.problem = file.problem + ", far more than a profile";
      return out;
    case Result::Read:
      break;
  }
  std::string reason;
  if (auto values = Parse(file.bytes, reason)) {
    out.found = StoreRead::Found::Good;
    out.values = std::move(*values);
  } else {
    out.found = StoreRead::Found::Damaged;
    out.problem = "damaged (" + reason + ")";
  }
  return out;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
  const auto& values = State().values;
  const auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) { State().values[key] = value; }

bool Prefs::HasKey(const std::string& key) { return State().values.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) { State().values.erase(key); }

void Prefs::DeleteAll() { State().values.clear(); }

bool Prefs::Save() {
  PrefsState& s = State();
  if (s.folder.empty()) return true;
  const std::optional<SaveStop> stop = s.stop;
  s.stop.reset();

  const std::string main = MainPath(s.folder), temp = TempOf(s.folder);
  if (!s.keepMain.empty()) {
    Log::Write("Prefs: not saving: " + main + " could not be read at the start (" + s.keepMain +
               ") and is kept as it is");
    return false;
  }
  // A file that cannot be read now (it appeared since, or its permissions
  // changed) is not ours to replace either.
  const StoreRead current = ReadStore(main);
  if (current.found == StoreRead::Found::Unreadable) {
    Log::Write("Prefs: not saving: " + main + " cannot be read (" + current.problem + ") and is kept as it is");
    return false;
  }
  const std::string bytes = Serialize(s.values);
  if (stop == SaveStop::HalfWayThroughTemp) {
    platform::WriteFileDurably(temp, bytes, bytes.size() / 2);
    return false;
  }
  if (!platform::WriteFileDurably(temp, bytes)) {
    Log::Write("Prefs: could not write " + temp + "; the saved preferences are unchanged");
    platform::RemoveFile(temp);
    return false;
  }
  if (stop == SaveStop::BeforeReplace) return false;

  // Keep the file being replaced as the backup generation, but only if it is
  // good: a damaged file must not push out the last good copy. A damaged one
  // is kept aside; when even that fails it stays where it is.
  if (current.found == StoreRead::Found::Good) {
    if (!platform::RenameFile(main, BackupOf(s.folder))) Log::Write("Prefs: could not keep a backup copy of " + main);
  } else if (current.found == StoreRead::Found::Damaged) {
    const std::string damaged = DamagedOf(s.folder);
    if (!platform::RenameFile(main, damaged)) {
      Log::Write("Prefs: could not keep the damaged " + main + " as " + damaged + "; not saving over it");
      platform::RemoveFile(temp);
      return false;
    }
    Log::Write("Prefs: kept the damaged file as " + damaged);
  }
  if (stop == SaveStop::AfterBackup) return false;

  if (!platform::RenameFile(temp, main)) {
    Log::Write("Prefs: could not replace " + main + "; the last good copy stays in the backup");
    return false;
  }
  if (!platform::SyncFolder(s.folder)) Log::Write("Prefs: could not flush the folder " + s.folder);
  return true;
}

void Prefs::UseFolder(const std::string& folder) {
  PrefsState& s = State();
  s.values.clear();
  s.stop.reset();
  s.keepMain.clear();
  s.folder = folder.empty() ? "." : folder;
  if (!platform::MakeFolders(s.folder)) Log::Write("Prefs: cannot create the folder " + s.folder);

  const std::string main = MainPath(s.folder), backup = BackupOf(s.folder);
  StoreRead mainRead = ReadStore(main);
  using Found = StoreRead::Found;
  if (mainRead.found == Found::Good) {
    s.values = std::move(mainRead.values);
    return;
  }
  StoreRead backupRead = ReadStore(backup);
  if (mainRead.found == Found::Missing && backupRead.found == Found::Missing) return;  // a new player: empty store

  std::string mainKept;
  switch (mainRead.found) {
    case Found::Missing:
      Log::Write("Prefs: " + main + " is missing (a save was interrupted)");
      break;
    case Found::Damaged:
      Log::Write("Prefs: " + main + " is " + mainRead.problem);
      mainKept = ", the damaged file is kept";
      break;
    case Found::Unreadable:
      // Perhaps the whole profile, behind a permission the player can fix:
      // it must outlive this run untouched.
      s.keepMain = mainRead.problem;
      Log::Write("Prefs: cannot read " + main + " (" + mainRead.problem +
                 "); it is kept as it is and this run saves nothing over it");
      mainKept = ", " + main + " is kept";
      break;
    case Found::Good:
      break;
  }
  if (backupRead.found == Found::Good) {
    s.values = std::move(backupRead.values);
    Log::Write("Prefs: using the last good copy " + backup);
  } else {
    Log::Write("Prefs: no good copy left (" + backup + ": " +
               (backupRead.found == Found::Missing ? std::string("missing") : backupRead.problem) +
               "); starting with an empty store" + mainKept);
  }
}

void Prefs::UseMemory() {
  PrefsState& s = State();
  s.values.clear();
  s.folder.clear();
  s.stop.reset();
  s.keepMain.clear();
}

void Prefs::Reset() { UseMemory(); }

std::vector<std::pair<std::string, int>> Prefs::Entries() {
  const auto& values = State().values;
  return {values.begin(), values.end()};
}

std::string Prefs::FilePath() {
  const PrefsState& s = State();
  return s.folder.empty() ? "" : MainPath(s.folder);
}

std::string Prefs::BackupPath() {
  const PrefsState& s = State();
  return s.folder.empty() ? "" : BackupOf(s.folder);
}

void Prefs::StopNextSaveAt(SaveStop stop) { State().stop = stop; }

}  // namespace engine
