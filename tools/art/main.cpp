// The picture generator: draws every sprite sheet of the game from the
// game's own data into the generated-assets folder, and on request a
// contact sheet of all tank pictures.
//
//   tanks_art --out DIR              write the sheets under DIR
//   tanks_art --whole --out DIR      the same with every sprite kept whole
//                                    (not trimmed), to check the trimmed sheets against
//   tanks_art --contact-sheet DIR    write labelled contact pages (and pages of
//                                    typical battle layouts) under DIR
//   tanks_art --list                 print every sheet and sprite name
//   tanks_art --preview OUT.png NAME...  a few sprites enlarged, for review
//   tanks_art --battle-scene OUT.png     a mock battle with the battle sprites
//   tanks_art --map OUT.png SCENE        a battle scene's layout, all its sub-maps

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/art/ArtSets.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/MapPictures.h"
#include "tools/art/PngWriter.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/TankModels.h"

namespace {

void RunParallel(size_t count, const std::function<void(size_t)>& job) {
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&] {
      for (size_t i = next++; i < count; i = next++) job(i);
    });
  for (auto& th : pool) th.join();
}

int Usage() {
  std::fprintf(stderr, "usage: tanks_art [--whole] --out DIR | --contact-sheet DIR | --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, contact;
  bool list = false, whole = false;
  std::string preview, battleScene;
  std::vector<std::string> previewNames;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--map" && i + 2 < argc) {
      const std::string path = argv[++i];
      const std::string scene = argv[++i];
      return art::WriteSceneMap(path, scene) ? 0 : 1;
    } else if (a == "--battle-scene" && i + 1 < argc) {
      battleScene = argv[++i];
    } else if (a == "--preview" && i + 1 < argc) {
      preview = argv[++i];
      while (i + 1 < argc) previewNames.push_back(argv[++i]);
    } else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--contact-sheet" && i + 1 < argc)
      contact = argv[++i];
    else if (a == "--list")
      list = true;
    else if (a == "--whole")
      whole = true;
    else
      return Usage();
  }
  if (out.empty() && contact.empty() && !list && preview.empty() && battleScene.empty()) return Usage();

  std::vector<art::SheetJob> jobs = art::AllSheetJobs();
  // The stage maps are drawn from the battle layouts: without them the
  // menus would show maps of battles that do not exist.
  if ((!out.empty() || !contact.empty()) && !art::MapLayoutsComplete()) {
    std::fprintf(stderr, "tanks_art: run layout_gen and commit assets/Battle/Layouts first\n");
    return 1;
  }
  if (!battleScene.empty()) {
    auto find = [&](const std::string& sheet, const std::string& name) -> std::optional<art::SheetSprite> {
      for (auto& j : jobs) {
        if (j.path != sheet) continue;
        auto it = std::find(j.spriteNames.begin(), j.spriteNames.end(), name);
        if (it == j.spriteNames.end()) return std::nullopt;
        return j.draw(static_cast<size_t>(it - j.spriteNames.begin()));
      }
      return std::nullopt;
    };
    return art::WriteBattleScene(battleScene, find) ? 0 : 1;
  }
  if (!preview.empty()) {
    std::vector<art::SheetSprite> found;
    for (const std::string& want : previewNames)
      for (auto& j : jobs) {
        auto it = std::find(j.spriteNames.begin(), j.spriteNames.end(), want);
        if (it == j.spriteNames.end()) continue;
        found.push_back(j.draw(static_cast<size_t>(it - j.spriteNames.begin())));
        break;
      }
    return art::WritePreview(preview, found, 3) ? 0 : 1;
  }
  if (list) {
    for (const auto& j : jobs)
      for (const auto& s : j.spriteNames) std::printf("%s\t%s\n", j.path.c_str(), s.c_str());
    return 0;
  }
  // Every sprite of every sheet is drawn independently; results land in
  // fixed slots so the output never depends on thread timing.
  struct Slot {
    size_t job, sprite;
  };
  std::vector<Slot> slots;
  for (size_t j = 0; j < jobs.size(); ++j)
    for (size_t s = 0; s < jobs[j].spriteNames.size(); ++s) slots.push_back({j, s});
  std::vector<std::vector<art::SheetSprite>> drawn(jobs.size());
  for (size_t j = 0; j < jobs.size(); ++j) drawn[j].resize(jobs[j].spriteNames.size());
  RunParallel(slots.size(), [&](size_t i) {
    const Slot& s = slots[i];
    drawn[s.job][s.sprite] = jobs[s.job].draw(s.sprite);
    drawn[s.job][s.sprite].name = jobs[s.job].spriteNames[s.sprite];
  });

  std::atomic<bool> ok{true};
  if (!out.empty()) {
    RunParallel(jobs.size(), [&](size_t j) {
      bool written =
          jobs[j].single
              ? art::WriteFileIfChanged(
                    out + "/" + jobs[j].path + ".png",
                    art::EncodePng(drawn[j][0].image.ToRgba8(), drawn[j][0].image.Width(), drawn[j][0].image.Height()))
              : art::WriteSheet(out + "/" + jobs[j].path, jobs[j].pixelsPerUnit, drawn[j], !whole);
      if (!written) {
        std::fprintf(stderr, "tanks_art: cannot write %s\n", jobs[j].path.c_str());
        ok = false;
      }
    });
    for (const auto& [path, text] : art::DataFiles())
      if (!art::WriteFileIfChanged(out + "/" + path, text)) {
        std::fprintf(stderr, "tanks_art: cannot write %s\n", path.c_str());
        ok = false;
      }
  }
  if (!contact.empty()) {
    if (!art::WriteContactSheets(contact, jobs, drawn)) ok = false;
    if (!art::WriteLayoutPages(contact)) ok = false;
  }
  return ok ? 0 : 1;
}
