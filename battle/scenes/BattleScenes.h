#pragma once

#include <string>
#include <vector>

// The battle scenes, by name: "Stage001" to "Stage235" (the wave stages
// among them are command-base defences), "EventStage001" to "EventStage005"
// (shared by the three events; the mode tells them apart) and
// "Battlefield001" to "Battlefield010".
class BattleScenes {
 public:
  BattleScenes() = delete;

  // What a scene plays, and so which controller and map it has.
  enum class Kind {
    None,         // not a battle scene
    Campaign,     // three sub-maps of a campaign stage
    Event,        // three sub-maps of an event stage
    Defence,      // one map of a campaign wave stage, attacked in waves
    Battlefield,  // nine sub-maps of a battlefield
  };

  // Registers every scene; `startScene` is where a battle goes when the
  // scene it asks for at its end does not exist.
  static void Register(const std::string& startScene);
  // The names, in order: the campaign stages, the events, the battlefields.
  static std::vector<std::string> SceneNames();
  // Whether a name is one of them, the stage number it stands for (0 when
  // not) and what it plays.
  static bool IsBattleScene(const std::string& name);
  static int StageNumberOf(const std::string& name);
  static Kind KindOf(const std::string& name);

  // A battle started by name alone (the command line's --scene, a test): sets
  // up what the menus would have by then (the profile, the texts, the
  // catalogue, the stage list) and InheritData as the stage screen writes it
  // for this stage; a battlefield gets the tank of squad slot 1 as the chosen
  // one. The battle scene does this itself when InheritData names another
  // scene.
  static void PrepareDirectStart(const std::string& sceneName);

  // Campaign and event stages of the lists, and battlefields.
  static constexpr int CampaignStages = 235;
  static constexpr int EventStages = 5;
  static constexpr int Battlefields = 10;
};
