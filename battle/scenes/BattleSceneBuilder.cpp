#include "battle/scenes/BattleSceneBuilder.h"

#include <memory>

#include "battle/control/GameMngCtrl.h"
#include "battle/control/GameMngCtrlBf.h"
#include "battle/control/GameMngCtrlDG.h"
#include "battle/control/StageClear.h"
#include "battle/control/StageClearBf.h"
#include "battle/field/MoveFence.h"
#include "battle/scenes/BattleInterface.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/scenes/FieldObjectBuilder.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/BattleSounds.h"
#include "battle/templates/DrawOrder.h"
#include "battle/templates/EffectTemplates.h"
#include "battle/weapons/DestroyArea.h"
#include "core/InheritData.h"
#include "core/MainSoundScript2.h"
#include "core/Sound.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using Ground = StageLayout::Ground;
using Period = StageLayout::Period;
using B = BattleSceneBuilder;
using Kind = BattleScenes::Kind;

constexpr const char* TerrainSheet = "Battle/Terrain";
// The camera shows half of ten units above and below its centre.
constexpr float CameraHalfHeight = 5.0f;
// Fences and walls: thin bars.
constexpr float BarThickness = 0.1f;
// Fence pictures are this wide; a fence line is a row of them.
constexpr float FencePanel = 0.525f;
// The exit trigger's depth, the shell stop's depth.
constexpr float ExitDepth = 0.4f;
constexpr float GuardDepth = 0.2f;
// Volumes of the music and the effects.
constexpr float MusicVolume = 0.55f;

float CentreY(int subMap) { return static_cast<float>(subMap - 1) * B::SubMapSpacing; }
std::string N(int subMap) { return std::to_string(subMap); }

engine::BoxCollider2D* Box(engine::GameObject* object, float w, float h, bool trigger) {
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->SetSize({w, h});
  box->SetTrigger(trigger);
  return box;
}

void GroundOf(int subMap, const engine::SpritePtr& terrain) {
  engine::GameObject* ground = B::Make("Ground" + N(subMap), 0.0f, CentreY(subMap));
  ground->SetLayer(BattleLayers::Effects);
  auto* sr = ground->AddComponent<engine::SpriteRenderer>();
  sr->sprite = terrain;
  sr->sortingOrder = DrawOrder::Ground;
}

// The fences and areas of sub-map n of a column of subMaps: its side walls
// and sliding bottom fence under "Fence" n, its top fence and exit (all but
// the last), and the shell stop at its lower edge (all but the first).
void Boundaries(int n, int subMaps, bool battlefield) {
  const float y = CentreY(n);
  engine::GameObject* fence = B::Make("Fence" + N(n), 0.0f, y);
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject* wall = B::Make((side < 0 ? "LeftCover" : "RightCover") + N(n),
                                       side * (B::HalfWidth + BarThickness * 0.5f), 0.0f, fence->GetTransform());
    Box(wall, BarThickness, 2.0f * B::HalfHeight, false);
  }
  engine::GameObject* bottom = B::Make("FenceBottom" + N(n), 0.0f, B::FenceBottomStartY, fence->GetTransform());
  auto* body = bottom->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Box(bottom, 2.0f * B::HalfWidth, BarThickness, false);
  bottom->AddComponent<MoveFence>();
  B::FencePanels(bottom);
  // The bottom fence of a later sub-map rises when the battle arrives there.
  if (n > 1) bottom->SetActive(false);

  if (n < subMaps) {
    engine::GameObject* top = B::Make("FenceTop" + N(n), 0.0f, y + B::FenceTopY);
    Box(top, 2.0f * B::HalfWidth, BarThickness, false);
    B::FencePanels(top);
    engine::GameObject* exit = B::Make("StageClearArea" + N(n), 0.0f, y + B::ExitY);
    exit->SetTag("StageClearArea");
    Box(exit, 2.0f * B::HalfWidth, ExitDepth, true);
    if (battlefield) {
      exit->AddComponent<StageClearBf>();
    } else {
      exit->AddComponent<StageClear>();
    }
  }
  if (n > 1) {
    engine::GameObject* guard = B::Make("BulletGard" + N(n), 0.0f, y - B::HalfHeight);
    Box(guard, 2.0f * B::HalfWidth, GuardDepth, true);
  }
  // Where the squad gathers at the bottom of the sub-map: shells fly over it.
  engine::GameObject* gard = B::Make("GardArea", 0.0f, y - 4.4f);
  Box(gard, 2.0f * B::HalfWidth, 1.0f, true);
}

// The fences of a defence map. Its edge "Fence1" meets only the player's
// side: the squad stays on the map, and the waves, which arrive beyond the
// edges, drive in across it. Beyond the places where they arrive the four
// approach fences keep every tank near the map.
void DefenceFences() {
  engine::GameObject* edge = B::Make("Fence1", 0.0f, 0.0f);
  const auto edgeBar = [edge](const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* bar = B::Make(name, x, y, edge->GetTransform());
    bar->SetLayer(BattleLayers::SquadFence);
    Box(bar, w, h, false);
  };
  const float sideX = B::HalfWidth + BarThickness * 0.5f;
  const float endY = B::HalfHeight + BarThickness * 0.5f;
  edgeBar("LeftCover1", -sideX, 0.0f, BarThickness, 2.0f * B::HalfHeight);
  edgeBar("RightCover1", sideX, 0.0f, BarThickness, 2.0f * B::HalfHeight);
  edgeBar("FenceEdgeTop1", 0.0f, endY, 2.0f * B::HalfWidth, BarThickness);
  edgeBar("FenceEdgeBottom1", 0.0f, -endY, 2.0f * B::HalfWidth, BarThickness);

  const float acrossW = 2.0f * B::ApproachHalfWidth + BarThickness;
  const float alongH = 2.0f * B::ApproachHalfHeight + BarThickness;
  Box(B::Make("FenceTop1", 0.0f, B::ApproachHalfHeight), acrossW, BarThickness, false);
  Box(B::Make("FenceBottom1", 0.0f, -B::ApproachHalfHeight), acrossW, BarThickness, false);
  Box(B::Make("FenceLeft1", -B::ApproachHalfWidth, 0.0f), BarThickness, alongH, false);
  Box(B::Make("FenceRight1", B::ApproachHalfWidth, 0.0f), BarThickness, alongH, false);
  // A second sub-map's fence, which a defence map does not have: the
  // controller switches it off at set-up, so the scene holds it empty.
  B::Make("Fence2", 0.0f, B::SubMapSpacing);
}

// The play-area bound over every sub-map, or over a defence map and its approaches.
void PlayArea(int subMaps, bool defence) {
  const float top = defence ? B::ApproachHalfHeight + 1.0f : CentreY(subMaps) + B::HalfHeight + 1.0f;
  const float bottom = defence ? -B::ApproachHalfHeight - 1.0f : -B::HalfHeight - 1.0f;
  const float halfWidth = defence ? B::ApproachHalfWidth + 0.5f : B::HalfWidth + 0.5f;
  engine::GameObject* area = B::Make("DestroyArea", 0.0f, (top + bottom) * 0.5f);
  Box(area, 2.0f * halfWidth, top - bottom, true);
  area->AddComponent<DestroyArea>();
}

GameMngCtrl* Controller(Kind kind) {
  engine::GameObject* manager = B::Make("GameManager", 0.0f, 0.0f);
  GameMngCtrl* gmc = nullptr;
  switch (kind) {
    case Kind::Battlefield:
      gmc = manager->AddComponent<GameMngCtrlBf>();
      break;
    case Kind::Defence: {
      auto* defence = manager->AddComponent<GameMngCtrlDG>();
      defence->BaseExists = StageDataManager::IsCampaignTruckStage(InheritData::StageNumber);
      defence->FinalSubStage = B::DefenceSubMaps;
      gmc = defence;
      break;
    }
    default:
      gmc = manager->AddComponent<GameMngCtrl>();
      break;
  }
  if (StageDataManager::GetClearStageMax() >= InheritData::StageNumber && InheritData::StageNumber >= 1) {
    const auto record = StageDataManager::GetStageData(InheritData::StageNumber);
    gmc->TimerExists = record->LimitMinite > 0 || record->LimitSecond > 0.0f;
  }
  return gmc;
}

void Sounds() {
  // Made after the controller, so that the music starts after the
  // controller's set-up has stopped whatever played.
  engine::GameObject* music = B::Make("BattleMusic", 0.0f, 0.0f);
  auto* source = music->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Load(BattleSounds::BattleMusic));
  source->SetLoop(true);
  source->SetVolume(MusicVolume);
  source->SetPlayOnAwake(!UserStaticData::IsBgmMute());
  music->AddComponent<MainSoundScript2>();

  B::BuildEffectPlayer();
}

}  // namespace

engine::GameObject* BattleSceneBuilder::Make(const std::string& name, float x, float y, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  if (parent != nullptr) {
    object->GetTransform()->SetLocalPosition({x, y, 0.0f});
  } else {
    object->GetTransform()->SetPosition({x, y, 0.0f});
  }
  object->SetLayer(BattleLayers::Field);
  return object;
}

void BattleSceneBuilder::FencePanels(engine::GameObject* fence) {
  const engine::SpritePtr panel = EffectTemplates::ObjectSprite("Fence");
  const int count = static_cast<int>(2.0f * HalfWidth / FencePanel + 0.999f);
  for (int i = 0; i < count; ++i) {
    const float x = -HalfWidth + FencePanel * (static_cast<float>(i) + 0.5f);
    engine::GameObject* piece = Make(fence->GetName() + "Panel", x, 0.0f, fence->GetTransform());
    piece->SetLayer(BattleLayers::Effects);
    auto* sr = piece->AddComponent<engine::SpriteRenderer>();
    sr->sprite = panel;
    sr->sortingOrder = DrawOrder::Fences;
  }
}

void BattleSceneBuilder::BuildCamera() {
  engine::GameObject* camera = Make("Main Camera", 0.0f, 0.0f);
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* c = camera->AddComponent<engine::Camera>();
  c->orthographicSize = CameraHalfHeight;
  c->backgroundColor = engine::Color::Black();
}

void BattleSceneBuilder::BuildEffectPlayer() {
  // A copy that finds the run's player already kept removes itself.
  engine::GameObject* effects = Make("Sound", 0.0f, 0.0f);
  effects->AddComponent<engine::AudioSource>();
  auto* sound = effects->AddComponent<Sound>();
  for (const char* clip : BattleSounds::EffectClips) sound->audios.push_back(engine::AudioClip::Load(clip));
}

StageLayout::Ground BattleSceneBuilder::CurrentGround() {
  if (InheritData::SnowStage) return Ground::Snow;
  if (InheritData::DesertStage) return Ground::Desert;
  return Ground::Ordinary;
}

StageLayout::Period BattleSceneBuilder::CurrentPeriod(const std::optional<StageLayout>& layout) {
  if (layout) return layout->GetPeriod();
  const bool coldWar = InheritData::Mode == InheritData::ModeType::Campaign &&
                       InheritData::StageNumber >= StageDataManager::FirstColdWarStage;
  return coldWar ? Period::ColdWar : Period::War;
}

void BattleSceneBuilder::Build(const std::string& sceneName) {
  if (InheritData::Stage != sceneName) BattleScenes::PrepareDirectStart(sceneName);
  const Kind kind = BattleScenes::KindOf(sceneName);
  const int subMaps = kind == Kind::Battlefield ? BattlefieldSubMaps : kind == Kind::Defence ? DefenceSubMaps : SubMaps;
  BattleLayers::Apply();
  EffectTemplates::RegisterTankSound();
  // A scene without its layout (a missing or damaged file, logged) is fought on bare ground.
  const std::optional<StageLayout> layout = StageLayout::Load(sceneName);

  BuildCamera();
  const Ground ground = CurrentGround();
  const Period period = CurrentPeriod(layout);
  const std::vector<engine::SpritePtr> terrain = engine::SpriteSheet::LoadAll(TerrainSheet);
  for (int n = 1; n <= subMaps; ++n) {
    const int variant = layout ? layout->TerrainVariant(n) : 1;
    engine::SpritePtr picture = engine::SpriteSheet::Find(terrain, StageLayout::TerrainName(ground, period, variant));
    if (!picture) picture = engine::SpriteSheet::Find(terrain, StageLayout::TerrainName(ground, period, 1));
    GroundOf(n, picture);
  }
  if (layout) {
    for (int n = 1; n <= subMaps; ++n)
      for (const StageLayout::FieldObject& object : layout->Objects(n)) FieldObjectBuilder::Build(object, ground);
  }
  if (kind == Kind::Defence) {
    DefenceFences();
  } else {
    for (int n = 1; n <= subMaps; ++n) Boundaries(n, subMaps, kind == Kind::Battlefield);
  }
  PlayArea(subMaps, kind == Kind::Defence);
  GameMngCtrl* gmc = Controller(kind);
  Sounds();
  BattleInterface::Build();
  // The defence controller leaves the letterbox to its scene.
  if (kind == Kind::Defence) gmc->AspectChange();
}
