#pragma once

#include <string>
#include <vector>

// The battle scenes of the campaign and the events, by name: "Stage001" to
// "Stage235" (but the wave stages, which the command-base defence plays) and
// "EventStage001" to "EventStage005" (shared by the three events; the mode
// tells them apart).
class BattleScenes {
 public:
  BattleScenes() = delete;

  // Registers every scene; `startScene` is where a battle goes when the
  // scene it asks for at its end does not exist yet.
  static void Register(const std::string& startScene);
  // The names, in order.
  static std::vector<std::string> SceneNames();
  // Whether a name is one of them, and the stage number it stands for (0 when not).
  static bool IsBattleScene(const std::string& name);
  static int StageNumberOf(const std::string& name);

  // A battle started by name alone (the command line's --scene, a test): sets
  // up what the menus would have by then (the profile, the texts, the
  // catalogue, the stage list) and InheritData as the stage screen writes it
  // for this stage. The battle scene does this itself when InheritData names
  // another scene.
  static void PrepareDirectStart(const std::string& sceneName);

  // Campaign and event stages of the lists.
  static constexpr int CampaignStages = 235;
  static constexpr int EventStages = 5;
};
