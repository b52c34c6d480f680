#include "battle/tutorial/TutorialMngCtrl.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "battle/hud/ShootBarCtrl.h"
#include "battle/templates/BattleSounds.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/tutorial/TutorialScene.h"
#include "battle/tutorial/TutorialTarget.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Task = TutorialLesson::Task;
using Country = InheritData::CountryType;

// The target: a medium tank of the first period among the country's enemies
// (a T-34 facing the Germans, a Panzer IV facing the Allies).
constexpr int GermanTargetKey = 204;
constexpr int AlliedTargetKey = 3;
// The tick over a hit target shows this long, this far above its centre.
constexpr float HitMarkSeconds = 0.8f;
constexpr float HitMarkAbove = 0.55f;
// The mark of "drive to the mark": an upper corner of the band the marks lie in.
constexpr float CornerX = 1.5f;
constexpr float CornerY = 1.0f;
// That mark and the mark beside the tank lie at least this far from the
// tank, else each goes to the other side.
constexpr float FarEnough = 1.2f;
// The lesson panel lets the tank show through while it drives under it.
constexpr float PanelSeeThrough = 0.3f;
constexpr float TextSeeThrough = 0.6f;
// The frame around marked controls stands out this far and pulses this fast.
constexpr float HighlightPadding = 10.0f;
constexpr float HighlightPulsesPerSecond = 1.2f;

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// A place for a mark, moved into the part of the area it may lie in.
engine::Vector3 InMarkArea(engine::Vector3 p) {
  p.x = std::clamp(p.x, -TutorialScene::MarkMaxX, TutorialScene::MarkMaxX);
  p.y = std::clamp(p.y, TutorialScene::MarkMinY, TutorialScene::MarkMaxY);
  p.z = 0.0f;
  return p;
}

engine::Text* Label(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

const TutorialLesson::Step& TutorialMngCtrl::CurrentStep() const {
  const auto& steps = TutorialLesson::Steps(Lesson);
  return steps[static_cast<std::size_t>(std::clamp(StepIndex, 0, static_cast<int>(steps.size()) - 1))];
}

int TutorialMngCtrl::StepCount() const { return static_cast<int>(TutorialLesson::Steps(Lesson).size()); }

void TutorialMngCtrl::Start() {
  Lesson = InheritData::StageNumber == TutorialLesson::Fire ? TutorialLesson::Fire : TutorialLesson::Move;
  handOver = {InheritData::SnowStage, InheritData::DesertStage, InheritData::GameClear,
              InheritData::ClearTime, InheritData::DefeatCnt,   InheritData::DefeatPoint};
  // The lesson is driven on ordinary ground, at the tank's own speed.
  InheritData::SnowStage = false;
  InheritData::DesertStage = false;
  try {
    AspectChange();
    BackGroundBlack();
    // One area; the lesson makes its own units, so no sub-map ever makes any.
    FinalSubStage = 1;
    SubStage = 1;
    EnemyCreate.assign(1, true);
    VehicleCreate.assign(1, true);
    FriendTag = UnitTemplates::FriendTag;
    EnemyTag = UnitTemplates::EnemyTag;
    SetUpLabels();
    PrefabsOfTheLesson();
    CreatePlayer();
    if (Lesson == TutorialLesson::Fire) CreateTarget();
    FindEnemys();
    FindPlayers();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("TutorialMngCtrl: ") + e.what());
  }
  if (p1) {
    EnterStep(0);
    return;
  }
  // Without its tank there is no lesson: only the way back.
  StepIndex = StepCount() - 1;
  StepDone = true;
  if (LessonText) LessonText->text = "";
  if (NextButton) NextButton->GetGameObject()->SetActive(false);
  if (EndButton) EndButton->GetGameObject()->SetActive(true);
  if (Highlight) Highlight->SetActive(false);
}

void TutorialMngCtrl::SetUpLabels() {
  if (engine::GameObject* go = engine::GameObject::Find("GoMessage")) {
    GoMessagePanel = go;
    go->SetActive(false);
  }
  // A lesson starts without the battle cry and has no map counter and no clock.
  GameStartText = Label("GameStartText");
  if (GameStartText) GameStartText->SetEnabled(false);
  GameOverText = Label("GameOverText");
  if (GameOverText) GameOverText->SetEnabled(false);
  WaveCntText = Label("WaveCntText");
  if (WaveCntText) WaveCntText->text = "";
  TimerText = Label("TimerText");
  if (TimerText) TimerText->text = "";
  if (engine::GameObject* wave = engine::GameObject::Find("WaveMessageText")) {
    WaveMessageText = wave->GetComponent<engine::Text>();
    wave->SetActive(false);
  }
}

void TutorialMngCtrl::PrefabsOfTheLesson() {
  // The player's tanks in the first period's paint, and the enemies of the first campaign stages.
  PanzerPrefabDic = {};
  switch (UserStaticData::UseCountryType) {
    case Country::Germany:
      PanzerPrefabDicSetGermanySub1();
      PanzerPrefabDicSetGermanyEnemy();
      break;
    case Country::UK:
      PanzerPrefabDicSetUKSub1();
      PanzerPrefabDicSetAliesEnemySub1();
      break;
    case Country::USSR:
      PanzerPrefabDicSetUSSRSub();
      PanzerPrefabDicSetAliesEnemySub1();
      break;
    case Country::USA:
      PanzerPrefabDicSetUSASub();
      PanzerPrefabDicSetAliesEnemySub1();
      break;
    default:
      break;
  }
}

void TutorialMngCtrl::CreatePlayer() {
  listGermany = UserStaticData::GetUserPanzerData();
  cmdList = UserStaticData::GetCommandList();
  const int slot = cmdList.empty() ? UserStaticData::EmptySlot : cmdList[0];
  // The squad's first tank with its upgrades; else the country's first tank
  // with the catalogue's figures (a slot of 999 is never an owned-list index).
  int number = UserStaticData::FirstPanzerNumber(UserStaticData::UseCountryType);
  int custom = UserStaticData::EmptySlot;
  if (slot >= 0 && slot < static_cast<int>(listGermany.size())) {
    const int owned = listGermany[static_cast<std::size_t>(slot)].PanzerNumber;
    if (PanzerPrefabDic.contains(owned)) {
      number = owned;
      custom = slot;
    } else {
      engine::Log::Write("TutorialMngCtrl: no template of tank " + std::to_string(owned) + "; the lesson drives tank " +
                         std::to_string(number));
    }
  } else {
    engine::Log::Write("TutorialMngCtrl: the squad's first slot holds no owned tank; the lesson drives tank " +
                       std::to_string(number));
  }
  engine::GameObject* player = CreateUnit(PanzerPrefabDic, number, PlayerStartX, PlayerStartY, 0.0f, "tank");
  PlayerUnit = player;
  p1 = player->GetComponent<Player>();
  if (!p1) throw std::runtime_error("the player's template " + player->GetName() + " has no Player");
  p1->CustomNum = custom;
}

void TutorialMngCtrl::CreateTarget() {
  const int key = UserStaticData::UseCountryType == Country::Germany ? GermanTargetKey : AlliedTargetKey;
  engine::GameObject* target = CreateUnit(PanzerPrefabDic, key, TargetX, TargetY, TargetHeading, "tank");
  target->SetTag(EnemyTag);
  target->AddComponent<TutorialTarget>();
  Target = target;
  targetMade = true;
  lastTargetPosition = target->GetTransform()->GetPosition();
}

void TutorialMngCtrl::Update() {
  try {
    LessonStep();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("TutorialMngCtrl:") + e.what());
  }
}

void TutorialMngCtrl::LessonStep() {
  if (leaving || !p1) return;
  TrackTarget();
  if (EnemyListUpdateFlg) FindEnemys();
  // Nothing is lost in a lesson: an empty gun is loaded again.
  if (Player* player = p1.Get(); player != nullptr && player->pData.NowBulletNum <= 0) {
    player->pData.NowBulletNum = player->pData.MaxBulletNum;
    if (engine::GameObject* bar = engine::GameObject::Find("ShootBarCtrlH_F")) {
      if (auto* gauge = bar->GetComponent<ShootBarCtrl>()) gauge->reload = true;
    }
  }
  if (msgFlg) MessageDsp(true);
  SeeThroughPanel();
  if (engine::GameObject* frame = Highlight.Get(); frame != nullptr && frame->IsActiveSelf()) {
    const float wave = std::sin(engine::Time::time() * HighlightPulsesPerSecond * 2.0f * engine::Mathf::PI);
    for (engine::Image* bar : frame->GetComponentsInChildren<engine::Image>()) bar->color.a = 0.75f + 0.25f * wave;
  }

  const Task task = CurrentStep().task;
  if (!StepDone) {
    if (!TutorialLesson::IsReadStep(task) && task != Task::End && TaskDone(task)) Confirm();
  } else if (task != Task::End && engine::Time::time() >= nextStepAt) {
    EnterStep(StepIndex + 1);
  }
}

void TutorialMngCtrl::TrackTarget() {
  if (!targetMade || TargetDestroyed) return;
  engine::GameObject* target = Target.Get();
  if (target == nullptr) {
    // The only way a target leaves: the player's last hit destroyed it.
    TargetDestroyed = true;
    ++TargetHits;
    if (HitMark) HitMark->Flash(lastTargetPosition + engine::Vector3{0.0f, HitMarkAbove, 0.0f}, HitMarkSeconds);
    return;
  }
  lastTargetPosition = target->GetTransform()->GetPosition();
  const Tank* tank = target->GetComponent<Tank>();
  if (tank == nullptr) return;
  const int hp = tank->pData.NowHP;
  // Life that drops after the target has started is a hit that got through.
  if (lastTargetHP > 0 && hp < lastTargetHP) {
    ++TargetHits;
    if (HitMark) HitMark->Flash(lastTargetPosition + engine::Vector3{0.0f, HitMarkAbove, 0.0f}, HitMarkSeconds);
  }
  lastTargetHP = hp;
}

bool TutorialMngCtrl::TankPose(engine::Vector3& position, float& heading) const {
  const Player* player = p1.Get();
  if (player == nullptr) return false;
  position = player->GetTransform()->GetPosition();
  heading = player->GetTransform()->GetRotation();
  return true;
}

bool TutorialMngCtrl::TaskDone(Task task) {
  engine::Vector3 position;
  float heading = 0.0f;
  if (!TankPose(position, heading)) return false;
  const TutorialMarker* mark = Marker.Get();
  const bool marked = mark != nullptr && mark->IsShown();
  const float toMark = marked ? Distance(position, mark->Position()) : 0.0f;
  const bool noTarget = !targetMade || TargetDestroyed;
  switch (task) {
    case Task::DriveForward:
    case Task::DriveToMarker:
      return marked && toMark <= ReachDistance;
    case Task::Reverse:
      return marked && toMark <= ReachDistance && p1->goAhead == 2;
    case Task::Turn: {
      if (!marked) return false;
      if (toMark <= ReachDistance) return true;  // driven there: turned to it first
      const float facing = Tank::HeadingTo(position, mark->Position());
      return std::fabs(engine::Mathf::DeltaAngle(heading, facing)) <= FacingTolerance;
    }
    case Task::Exit:
      return position.y >= ExitLineY;
    case Task::Lock: {
      if (noTarget) return true;
      const Enemy* locked = p1->enemyObj.Get();
      if (locked == nullptr || locked->GetGameObject() != Target.Get()) return false;
      const engine::GameObject* turret = p1->turret.Get();
      if (turret == nullptr) return true;
      const float aim = Tank::HeadingTo(turret->GetTransform()->GetPosition(), Target->GetTransform()->GetPosition());
      return std::fabs(engine::Mathf::DeltaAngle(turret->GetTransform()->GetRotation(), aim)) <= AimTolerance;
    }
    case Task::Hit:
      return noTarget || TargetHits > hitsAtStepStart;
    case Task::Destroy:
      return noTarget;
    case Task::Read:
    case Task::OpenExit:
    case Task::End:
      return false;
  }
  return false;
}

void TutorialMngCtrl::Confirm() {
  StepDone = true;
  nextStepAt = engine::Time::time() + ConfirmSeconds;
  BattleSounds::PlayEffect(BattleSounds::ConfirmClip);
  if (CheckIcon) CheckIcon->SetActive(true);
  if (Highlight) Highlight->SetActive(false);
  if (TutorialMarker* mark = Marker.Get(); mark != nullptr && mark->IsShown()) mark->Confirm();
  if (CurrentStep().task == Task::Exit) {
    MessageDsp(false);
    if (ExitArrow) ExitArrow->Confirm();
  }
}

void TutorialMngCtrl::EnterStep(int index) {
  StepIndex = std::clamp(index, 0, StepCount() - 1);
  StepDone = false;
  const TutorialLesson::Step& step = CurrentStep();
  if (LessonText) LessonText->text = TextManager::Get(step.text);
  if (StepCounterText) StepCounterText->text = std::to_string(StepIndex + 1) + "/" + std::to_string(StepCount());
  if (CheckIcon) CheckIcon->SetActive(false);
  if (NextButton) NextButton->GetGameObject()->SetActive(TutorialLesson::IsReadStep(step.task));
  if (EndButton) EndButton->GetGameObject()->SetActive(step.task == Task::End);
  hitsAtStepStart = TargetHits;
  engine::Vector3 position;
  float heading = 0.0f;
  if (TankPose(position, heading)) {
    engine::Log::Write("TutorialMngCtrl: step " + std::to_string(StepIndex + 1) + " " +
                       std::string(TextManager::KeyName(step.text)) + ", the tank at (" +
                       engine::NumberFormat::Fixed(position.x, 2) + ", " + engine::NumberFormat::Fixed(position.y, 2) +
                       ") heading " + engine::NumberFormat::Fixed(heading, 0));
  }
  PlaceMarker(step.task);
  FrameMarkedControls();
  if (step.task == Task::OpenExit) {
    // As when the last enemy of an area falls: the top fence opens and "GO" blinks.
    if (engine::GameObject* fence = engine::GameObject::Find("FenceTop1")) fence->SetActive(false);
    msgFlg = true;
    if (ExitArrow) ExitArrow->Show({0.0f, TutorialScene::ExitArrowY, 0.0f});
  }
  if (step.task == Task::End) {
    MessageDsp(false);
    if (ExitArrow) ExitArrow->Hide();
    // The last word stands in the middle of the screen, where the lesson ends.
    if (engine::GameObject* panel = LessonPanel.Get()) {
      if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        const float room = rect->GetParentRect().height - rect->GetSize().y;
        rect->anchoredPosition.y = -std::max(0.0f, room * 0.5f);
      }
    }
    RecordLessonDone();
  }
}

void TutorialMngCtrl::SeeThroughPanel() {
  engine::GameObject* panel = LessonPanel.Get();
  const Player* player = p1.Get();
  const engine::Camera* camera = engine::Camera::GetMain();
  if (panel == nullptr || player == nullptr || camera == nullptr) return;
  auto* back = panel->GetComponent<engine::Image>();
  const auto* rect = panel->GetComponent<engine::RectTransform>();
  if (back == nullptr || rect == nullptr) return;
  const engine::Vector2 tank = camera->WorldToScreenPoint(player->GetTransform()->GetPosition());
  const bool under = rect->GetWorldRect().Contains(tank.x, tank.y);
  back->color.a = under ? PanelSeeThrough : TutorialScene::PanelOpacity;
  if (LessonText) LessonText->color.a = under ? TextSeeThrough : 1.0f;
}

void TutorialMngCtrl::PlaceMarker(Task task) {
  TutorialMarker* mark = Marker.Get();
  if (mark == nullptr) return;
  engine::Vector3 position;
  float heading = 0.0f;
  if (!TankPose(position, heading)) {
    mark->Hide();
    return;
  }
  const engine::Vector3 up = p1->GetTransform()->GetUp();
  const engine::Vector3 right{up.y, -up.x, 0.0f};
  switch (task) {
    case Task::DriveForward:
      mark->Show(InMarkArea(position + up * AheadDistance));
      break;
    case Task::Reverse:
      mark->Show(InMarkArea(position - up * BehindDistance));
      break;
    case Task::Turn: {
      engine::Vector3 beside = InMarkArea(position + right * BesideDistance);
      if (Distance(beside, position) < FarEnough) beside = InMarkArea(position - right * BesideDistance);
      mark->Show(beside);
      break;
    }
    case Task::DriveToMarker: {
      // The upper left corner of the band: the tank, which faced the mark on
      // its right last, must turn round first. The other corner when the
      // tank stands at that one already.
      const engine::Vector3 left{-CornerX, CornerY, 0.0f};
      const engine::Vector3 right{CornerX, CornerY, 0.0f};
      mark->Show(Distance(left, position) >= FarEnough ? left : right);
      break;
    }
    default:
      mark->Hide();
      break;
  }
}

void TutorialMngCtrl::FrameMarkedControls() {
  engine::GameObject* frame = Highlight.Get();
  if (frame == nullptr) return;
  bool any = false;
  engine::Rect around;
  for (const char* name : TutorialLesson::MarkedObjects(CurrentStep().mark)) {
    engine::GameObject* object = engine::GameObject::Find(name);
    const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    const engine::Rect r = rect->GetWorldRect();
    if (!any) {
      around = r;
      any = true;
      continue;
    }
    const float x0 = std::min(around.x, r.x);
    const float y0 = std::min(around.y, r.y);
    const float x1 = std::max(around.xMax(), r.xMax());
    const float y1 = std::max(around.yMax(), r.yMax());
    around = {x0, y0, x1 - x0, y1 - y0};
  }
  frame->SetActive(any);
  if (!any) return;
  if (auto* rect = frame->GetComponent<engine::RectTransform>()) {
    const engine::Rect parent = rect->GetParentRect();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {around.x - parent.x - HighlightPadding, around.y - parent.y - HighlightPadding};
    rect->sizeDelta = {around.width + 2.0f * HighlightPadding, around.height + 2.0f * HighlightPadding};
  }
}

void TutorialMngCtrl::RecordLessonDone() {
  const int level = UserStaticData::GetTutorialLevel();
  // Only the lesson a first-time player was let into moves the level on;
  // every other level stays as it is.
  if (Lesson == TutorialLesson::Move && level == 0) {
    UserStaticData::SetTutorialLevel(MoveLessonDoneLevel);
  } else if (Lesson == TutorialLesson::Fire && level == MoveLessonDoneLevel) {
    UserStaticData::SetTutorialLevel(FireLessonDoneLevel);
  } else {
    return;
  }
  UserStaticData::SaveUserStaticData();
}

void TutorialMngCtrl::NextButtonClick() {
  if (leaving || StepDone || !TutorialLesson::IsReadStep(CurrentStep().task)) return;
  BattleSounds::PlayEffect(BattleSounds::ClickClip);
  EnterStep(StepIndex + 1);
}

void TutorialMngCtrl::EndButtonClick() { LeaveLesson(); }

// A player may leave a lesson half way: back to the tutorial menu, with the
// tutorial level as it was, since the lesson was not finished.
void TutorialMngCtrl::BackButtonClick() { LeaveLesson(); }

void TutorialMngCtrl::LeaveLesson() {
  if (leaving) return;
  leaving = true;
  BattleSounds::PlayEffect(BattleSounds::ClickClip);
  RestoreHandOver();
  if (engine::SceneManager::HasScene(MenuScene)) {
    engine::SceneManager::LoadScene(MenuScene);
    return;
  }
  engine::Log::Write(std::string("TutorialMngCtrl: there is no scene ") + MenuScene + "; loading " + FallbackScene);
  if (engine::SceneManager::HasScene(FallbackScene)) engine::SceneManager::LoadScene(FallbackScene);
}

void TutorialMngCtrl::RestoreHandOver() {
  if (handOverRestored) return;
  handOverRestored = true;
  // The lesson's kills earn nothing and its end is no battle's result.
  InheritData::SnowStage = handOver.snow;
  InheritData::DesertStage = handOver.desert;
  InheritData::GameClear = handOver.gameClear;
  InheritData::ClearTime = handOver.clearTime;
  InheritData::DefeatCnt = handOver.defeatCnt;
  InheritData::DefeatPoint = handOver.defeatPoint;
}

void TutorialMngCtrl::OnDestroy() { RestoreHandOver(); }
