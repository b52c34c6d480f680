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

// Read and check a store file: nullopt when missing, or damaged (reason set).
std::optional<std::map<std::string, int>> ReadStore(const std::string& path, bool& exists, std::string& reason) {
  const std::optional<std::string> bytes = platform::ReadLocalFile(path);
  exists = bytes.has_value();
  if (!bytes) return std::nullopt;
  return Parse(*bytes, reason);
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

  const std::string bytes = Serialize(s.values);
  const std::string main = MainPath(s.folder), temp = TempOf(s.folder);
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
  // good: a damaged file must not push out the last good copy.
  bool exists = false;
  std::string reason;
  if (ReadStore(main, exists, reason)) {
    if (!platform::RenameFile(main, BackupOf(s.folder))) Log::Write("Prefs: could not keep a backup copy of " + main);
  } else if (exists) {
    const std::string damaged = DamagedOf(s.folder);
    if (platform::RenameFile(main, damaged)) Log::Write("Prefs: kept the damaged file as " + damaged);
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
  s.folder = folder.empty() ? "." : folder;
  if (!platform::MakeFolders(s.folder)) Log::Write("Prefs: cannot create the folder " + s.folder);

  const std::string main = MainPath(s.folder), backup = BackupOf(s.folder);
  bool mainExists = false, backupExists = false;
  std::string mainReason, backupReason;
  if (auto values = ReadStore(main, mainExists, mainReason)) {
    s.values = std::move(*values);
    return;
  }
  auto backupValues = ReadStore(backup, backupExists, backupReason);
  if (!mainExists && !backupExists) return;  // a new player: empty store

  if (mainExists)
    Log::Write("Prefs: " + main + " is damaged (" + mainReason + ")");
  else
    Log::Write("Prefs: " + main + " is missing (a save was interrupted)");
  if (backupValues) {
    s.values = std::move(*backupValues);
    Log::Write("Prefs: using the last good copy " + backup);
  } else {
    Log::Write("Prefs: no good copy left (" + backup + ": " + (backupExists ? backupReason : std::string("missing")) +
               "); starting with an empty store, the damaged file is kept");
  }
}

void Prefs::UseMemory() {
  PrefsState& s = State();
  s.values.clear();
  s.folder.clear();
  s.stop.reset();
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
