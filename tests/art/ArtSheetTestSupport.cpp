/*
 * Gives the art tests their data: the generated sprite sheets with the sizes of their page images,
 * and the tanks named in the stage tables. LoadSheet reads a sheet's JSON from the build's assets,
 * measures each page through PngSize and keeps the result for later calls. PlacedTanks reads the
 * source tree instead. Missing files are reported through empty or unset results, not exceptions.
 */
#include "tests/art/ArtSheetTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

namespace arttest {

// The first match wins. The pointer leads into sprites, so it holds only while that vector is
// unchanged.
const SpriteRect* LoadedSheet::Find(const std::string& name) const {
  for (const auto& s : sprites)
    if (s.name == name) return &s;
  return nullptr;
}

std::string GeneratedRoot() { return std::string(TANKS_BINARY_DIR) + "/assets"; }
std::string SourceRoot() { return TANKS_SOURCE_DIR; }

// An unreadable file and an empty one both give an empty vector.
std::vector<uint8_t> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::pair<int, int>> PngSize(const std::string& file) {
  auto b = ReadBytes(file);
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A PNG opens with 8 signature bytes, then the length and type of its header chunk (4 each), so
  // width stands at byte 16 and height at 20. Both are big-endian: 00 00 02 00 is 512.
  if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return std::nullopt;
  auto u32 = [&](size_t o) { return (int(b[o]) << 24) | (int(b[o + 1]) << 16) | (int(b[o + 2]) << 8) | int(b[o + 3]); };
  return std::make_pair(u32(16), u32(20));
}

// The returned reference stays valid because std::map never moves its entries. Failed loads are
// cached too, with found left as it was, so a sheet written later in the same process is not
// noticed.
const LoadedSheet& LoadSheet(const std::string& path) {
  static std::mutex mu;
  static std::map<std::string, LoadedSheet> cache;
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  LoadedSheet sheet;
  std::ifstream in(GeneratedRoot() + "/" + path + ".json");
  if (in) {
    // Parsing with exceptions off turns broken JSON into a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_discarded() && j.is_object()) {
      sheet.found = true;
      sheet.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
      for (const auto& s : j["sprites"]) {
        SpriteRect r;
        r.name = s.value("name", "");
        r.page = s.value("page", 0);
        r.x = s.value("x", 0);
        r.y = s.value("y", 0);
        r.w = s.value("w", 0);
        r.h = s.value("h", 0);
        // Where "size" is given it replaces the packed w and h as the sprite's full size, and
        // "offset" places the packed piece within it.
        r.width = s.contains("size") ? s["size"][0].get<int>() : r.w;
        r.height = s.contains("size") ? s["size"][1].get<int>() : r.h;
        const int left = s.contains("offset") ? s["offset"][0].get<int>() : 0;
        const int top = s.contains("offset") ? s["offset"][1].get<int>() : 0;
        // The sprite's own rectangle is always the first part; the extra ones follow as x, y, w,
        // h, left, top on the same page.
        r.parts.push_back({r.page, r.x, r.y, r.w, r.h, left, top});
        if (s.contains("parts"))
          for (const auto& p : s["parts"])
            r.parts.push_back({r.page, p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>(),
                               p[4].get<int>(), p[5].get<int>()});
        if (s.contains("pivot")) {
          r.pivotX = s["pivot"][0].get<float>();
          r.pivotY = s["pivot"][1].get<float>();
        }
        sheet.sprites.push_back(r);
      }
      for (int page = 0; page < j.value("pages", 1); ++page) {
        // The first page has no suffix and the second ends in "-2". An unreadable page is stored
        // as 0 by 0, so indexes still match page numbers.
        const std::string file = GeneratedRoot() + "/" + path + (page ? "-" + std::to_string(page + 1) : "") + ".png";
        sheet.pageSizes.push_back(PngSize(file).value_or(std::make_pair(0, 0)));
      }
      sheet.pngWidth = sheet.pageSizes[0].first;
      sheet.pngHeight = sheet.pageSizes[0].second;
    }
  }
  return cache.emplace(path, std::move(sheet)).first->second;
}

std::vector<PlacedTank> PlacedTanks() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(SourceRoot()) / "assets/Text/Stageenemy";
  std::vector<fs::path> files;
  if (fs::exists(dir))
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
  // Directory order is unspecified; sorting makes the result the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<PlacedTank> tanks;
  for (const fs::path& file : files) {
    const std::string table = file.filename().string();
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("TANK_NUMBER_", 0) != 0) continue;
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      // The number after the tab; text that is no number gives 0 and is dropped by the next line.
      const int key = std::atoi(line.c_str() + tab + 1);
      if (key == 999 || key <= 0) continue;
      tanks.push_back({table, line, key, table.find("friend") != std::string::npos});
    }
  }
  return tanks;
}

}  // namespace arttest
