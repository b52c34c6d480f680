/*
 * Ties scene names to the kind of battle and the stage number they stand for, registers a builder
 * under each name, and can set up the shared state for a battle started by name alone. KindOf is
 * the one place that decides what a name is; StageNumberOf, IsBattleScene and PrepareDirectStart
 * rely on it. NameOf writes names by the same prefixes and digit count that NumberAfter reads
 * back, so the two must change together. PrepareDirectStart leaves its result in InheritData's
 * static fields, which the scene builder reads afterwards.
 */
#include "battle/scenes/BattleScenes.h"

#include <stdexcept>

#include "battle/control/GameMngCtrl.h"
#include "battle/scenes/BattleSceneBuilder.h"
#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/SceneManager.h"

namespace {

using Kind = BattleScenes::Kind;

constexpr const char* CampaignPrefix = "Stage";
constexpr const char* EventPrefix = "EventStage";
constexpr const char* BattlefieldPrefix = "Battlefield";
constexpr int NameDigits = 3;

// The stage number of "<prefix>NNN", or 0.
int NumberAfter(const std::string& name, const std::string& prefix) {
  // The length must match exactly, so "Stage12" and "Stage0012" both give 0. "EventStage001" also
  // gives 0 for the prefix "Stage", since the prefix has to stand at the start.
  if (name.size() != prefix.size() + NameDigits || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    // "Stage012" runs through 0, 1 and 12. Three digits end at 999 at most, so the sum can't
    // overflow.
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

std::string NameOf(const char* prefix, int stage) { return prefix + engine::NumberFormat::Padded(stage, NameDigits); }

}  // namespace

std::vector<std::string> BattleScenes::SceneNames() {
  std::vector<std::string> names;
  for (int stage = 1; stage <= CampaignStages; ++stage) names.push_back(NameOf(CampaignPrefix, stage));
  for (int stage = 1; stage <= EventStages; ++stage) names.push_back(NameOf(EventPrefix, stage));
  for (int stage = 1; stage <= Battlefields; ++stage) names.push_back(NameOf(BattlefieldPrefix, stage));
  return names;
}

BattleScenes::Kind BattleScenes::KindOf(const std::string& name) {
  const int event = NumberAfter(name, EventPrefix);
  // NumberAfter returns 0 both for a foreign name and for "000", so the lower bound of 1 turns
  // both away. "EventStage006" is well formed but out of range and ends as None.
  if (event >= 1 && event <= EventStages) return Kind::Event;
  const int battlefield = NumberAfter(name, BattlefieldPrefix);
  if (battlefield >= 1 && battlefield <= Battlefields) return Kind::Battlefield;
  const int stage = NumberAfter(name, CampaignPrefix);
  if (stage >= 1 && stage <= CampaignStages)
    return StageDataManager::IsCampaignWaveStage(stage) ? Kind::Defence : Kind::Campaign;
  return Kind::None;
}

int BattleScenes::StageNumberOf(const std::string& name) {
  switch (KindOf(name)) {
    case Kind::Event:
      return NumberAfter(name, EventPrefix);
    case Kind::Battlefield:
      return NumberAfter(name, BattlefieldPrefix);
    case Kind::Campaign:
    case Kind::Defence:
      return NumberAfter(name, CampaignPrefix);
    default:
      return 0;
  }
}

bool BattleScenes::IsBattleScene(const std::string& name) { return KindOf(name) != Kind::None; }

void BattleScenes::Register(const std::string& startScene) {
  GameMngCtrl::FallbackScene = startScene;
  for (const std::string& name : SceneNames()) {
    // The lambda keeps its own copy of the name. The vector from SceneNames is gone after the
    // loop, so a captured reference would dangle by the time a scene is built.
    engine::SceneManager::RegisterScene(name, [name] { BattleSceneBuilder::Build(name); });
  }
}

void BattleScenes::PrepareDirectStart(const std::string& sceneName) {
  const Kind kind = KindOf(sceneName);
  const int stage = StageNumberOf(sceneName);
  // Thrown before anything is loaded or written here, so a wrong name leaves InheritData as it
  // was.
  if (kind == Kind::None) throw std::invalid_argument("not a battle scene: " + sceneName);
  UserStaticData::LoadUserStaticData();
  TextManager::Init();
  PanzerDataManager::PanzerDataSet();
  using Mode = InheritData::ModeType;
  const bool inEvent =
      InheritData::Mode == Mode::Event1 || InheritData::Mode == Mode::Event2 || InheritData::Mode == Mode::Event3;
  switch (kind) {
    case Kind::Event:
      // An event scene keeps the event chosen so far (the first by default).
      if (!inEvent) InheritData::Mode = Mode::Event1;
      break;
    case Kind::Battlefield:
      InheritData::Mode = Mode::Battlefield;
      break;
    default:
      InheritData::Mode = Mode::Campaign;
      break;
  }
  StageDataManager::StageDataSet();
  // The number is checked against the loaded list before the lookups below use it. When this
  // throws, the mode is already set but the stage fields are not.
  if (stage > StageDataManager::GetClearStageMax()) {
    throw std::out_of_range(sceneName + ": the stage list has only " +
                            std::to_string(StageDataManager::GetClearStageMax()) + " stages");
  }
  InheritData::CalledScene = "S0102_Campaign";
  // Once this name is stored, BattleSceneBuilder::Build finds it equal to its own scene name and
  // skips this set-up when the same scene is built again.
  InheritData::Stage = sceneName;
  InheritData::StageNumber = stage;
  InheritData::ClearReward = StageDataManager::GetClearReward(stage);
  InheritData::SnowStage = StageDataManager::IsSnowStage(stage);
  InheritData::DesertStage = StageDataManager::IsDesertStage(stage);
  InheritData::Prize = StageDataManager::IsPrizeStage(stage);
  InheritData::PrizePanzerNumber = StageDataManager::GetPrizePanzerNumber(stage);
  // The battlefield command screen would have handed over the chosen tank.
  if (kind == Kind::Battlefield) InheritData::CmdPanzer = UserStaticData::GetCommandList().at(0);
  engine::Log::Write("BattleScenes: " + sceneName + " started directly, stage " + std::to_string(stage) + " of " +
                     InheritData::CountryTypeName(UserStaticData::UseCountryType));
}
