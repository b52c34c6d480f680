// screens_handover_shots OUTDIR: draws the screens that open after a
// battle (the result and the prize) with a battle's outcome handed over in
// InheritData as the battle leaves it, and saves them into OUTDIR. The
// profile is set in the preferences as a scenario would set it.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "screens/common/ScreenScenes.h"
#include "tests/support/BattleOutcomes.h"

namespace {

struct Shot {
  const char* file;
  const char* scene;
  // The profile, in the preferences.
  std::vector<std::pair<const char*, int>> prefs;
  // The battle's outcome.
  std::function<void()> handOver;
  float seconds;
};

// A German player in the first year of the war.
const std::vector<std::pair<const char*, int>> kGermany = {
    {"SelectCountry", 1},           {"UseCountryType", 0},  {"TutorialLevel", 5},      {"ClearStageGermany", 11},
    {"TechnologyLevelGermany", 21}, {"PointGermany", -999}, {"PointGermanySv", 24500},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);

  const std::vector<Shot> shots = {
      {"S0102Sub_CampaignResult-won.png", "S0102Sub_CampaignResult", kGermany, test_support::CampaignStageWon, 4.0f},
      // The same lost battle while the result still loads, and once it is shown.
      {"S0102Sub_CampaignResult-loading.png", "S0102Sub_CampaignResult", kGermany, test_support::CampaignStageFailed,
       1.0f},
      {"S0102Sub_CampaignResult-failed.png", "S0102Sub_CampaignResult", kGermany, test_support::CampaignStageFailed,
       4.0f},
      {"S0102Sub_CampaignResult-battlefield.png", "S0102Sub_CampaignResult", kGermany, test_support::BattlefieldWon,
       4.0f},
      {"S0102Sub_CampaignPrize.png",
       "S0102Sub_CampaignPrize",
       {{"SelectCountry", 1}, {"UseCountryType", 0}, {"TutorialLevel", 5}, {"TechnologyLevelGermany", 95}},
       test_support::EventPrizeWon,
       1.0f},
  };
  int failed = 0;
  for (const Shot& shot : shots) {
    engine::Host host;
    ScreenScenes::RegisterScreenScenes();
    for (const auto& [key, value] : shot.prefs) host.SetPref(key, value);
    shot.handOver();
    ScreenScenes::PrepareDirectStart(shot.scene);
    const std::string file = (outDir / shot.file).string();
    if (!host.StartScene(shot.scene)) return 1;
    host.RunSeconds(shot.seconds);
    if (!host.SaveScreenshot(file)) {
      std::fprintf(stderr, "screens_handover_shots: could not write %s\n", file.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
