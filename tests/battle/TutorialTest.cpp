// The tutorial battle: its two lessons step by step, the tank it gives the
// player, the target that does not fight back, the controls it points at,
// and what it leaves behind (the tutorial level, an untouched profile and
// hand-over record, the way back to the tutorial menu).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/ShootBarCtrl.h"
#include "battle/tutorial/TutorialLesson.h"
#include "battle/tutorial/TutorialMngCtrl.h"
#include "battle/tutorial/TutorialScene.h"
#include "battle/tutorial/TutorialTarget.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "screens/common/ScreenScenes.h"
#include "screens/tutorial/TutorialMenuScene.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Task = TutorialLesson::Task;
using KEY = TextManager::KEY;

// Clip index passed to Played to count confirmations. It has to match the index the lesson plays,
// or the counts of 1 and 5 in the driving test fail.
constexpr int ConfirmClip = 6;

// Fixture that opens a lesson and plays it through the same scene, input and buttons as a player.
// Open starts it, CompleteStep does what the current step asks, and CompleteLesson repeats that up
// to the End step. The static helpers look the manager up afresh on each call, so they stay valid
// when a test loads another scene.
class TutorialTest : public BattleTest {
 protected:
  // The base set-up comes first, then the scenes are registered. Both registrations matter,
  // because the tests start the lesson by name and also follow its buttons out to the tutorial
  // menu.
  void SetUp() override {
    BattleTest::SetUp();
    TutorialScene::Register();
    ScreenScenes::RegisterScreenScenes();
  }

  // A German player as the menus leave one, with the owned tanks given
  // (catalogue numbers; slot 1 of the squad is the first unless told).
  void Profile(const std::vector<int>& owned = {1}, int slotOne = 0) {
    PrepareProfile();
    std::vector<UserPanzerCustomData> list;
    for (int number : owned) {
      UserPanzerCustomData tank;
      tank.PanzerNumber = number;
      list.push_back(tank);
    }
    UserStaticData::SetUserPanzerData(list);
    // Squad slots hold positions in the owned list, not catalogue numbers. With Profile({3, 1, 4},
    // 1) slot 1 points at list entry 1, which is catalogue tank 1.
    UserStaticData::SetCommandList({slotOne, UserStaticData::EmptySlot, UserStaticData::EmptySlot,
                                    UserStaticData::EmptySlot, UserStaticData::EmptySlot});
  }

  // A new German player at the tutorial level, saved as the game saves a
  // profile: the stored preferences, to compare with what a lesson leaves.
  std::map<std::string, int> SaveNewProfile(int tutorialLevel) {
    // Reset and delete before anything is written, so that a loop over several cases does not
    // carry stored preferences from one case into the next snapshot.
    battletest::ResetGame();
    engine::Prefs::DeleteAll();
    host.SetPref("TutorialLevel", tutorialLevel);
    host.SetPref("SelectCountry", 1);
    Profile();
    UserStaticData::SaveUserStaticData();
    return SavedPrefs();
  }
  // Copies the stored preferences into a map, so that two snapshots compare by key and value
  // whatever their stored order. An added or missing key makes them differ just as a changed value
  // does.
  static std::map<std::string, int> SavedPrefs() {
    std::map<std::string, int> prefs;
    for (const auto& [key, value] : engine::Prefs::Entries()) prefs[key] = value;
    return prefs;
  }

  // The lesson's scene started as the tutorial menu starts it; its units set up.
  void Open(int lesson) {
    // The lesson number travels in StageNumber, so it has to be set before the scene starts.
    InheritData::StageNumber = lesson;
    ASSERT_TRUE(host.StartScene(TutorialScene::Name));
    host.StepFrames(2);
    ASSERT_NE(Tutorial(), nullptr);
  }

  // Gives null when there is no GameManager or it carries no tutorial controller, as in the menu
  // scene. Open checks this once; the other helpers use the result unchecked and need an open
  // lesson.
  static TutorialMngCtrl* Tutorial() {
    engine::GameObject* manager = engine::GameObject::Find("GameManager");
    return manager != nullptr ? manager->GetComponent<TutorialMngCtrl>() : nullptr;
  }
  // Gives null once the target has been destroyed, so callers that may run after that have to test
  // the result.
  static Tank* TargetTank() {
    engine::GameObject* target = Tutorial()->Target.Get();
    return target != nullptr ? target->GetComponent<Tank>() : nullptr;
  }
  static Task CurrentTask() { return Tutorial()->CurrentStep().task; }

  // The axes keep their values over the following frames until set again. A test that pushes the
  // stick must also release it, or the tank goes on driving into the next step.
  void Stick(float h, float v) {
    engine::Input::SetAxis("L_Stick_H", h);
    engine::Input::SetAxis("L_Stick_V", v);
  }
  // The tank put somewhere, facing somewhere, for the next frame to see.
  void Put(engine::Vector3 position, float heading) {
    // Writes the transform directly, without driving. The lesson judges the new place only when
    // the next frame runs, so a step's StepDone has to be read after stepping.
    ThePlayer()->GetTransform()->SetPosition(position);
    ThePlayer()->GetTransform()->SetRotation(heading);
  }
  engine::Vector3 TankAt() const { return ThePlayer()->GetTransform()->GetPosition(); }
  float Heading() const { return ThePlayer()->GetTransform()->GetRotation(); }
  engine::Vector3 MarkAt() const { return Tutorial()->Marker->Position(); }

  // Runs frames until the lesson is past `step` (at most `seconds`); true when it is.
  bool RunPast(int step, float seconds) {
    // Sixty frames make a second, so 6.0 allows 360 frames. The check comes before each frame and
    // once more after the last, so a step that is already over costs no frame and one that ends on
    // the final frame still counts.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (Tutorial()->StepIndex > step) return true;
      host.StepFrame();
    }
    return Tutorial()->StepIndex > step;
  }

  // Does what the current step asks, at once where a test may (the tank put
  // on its mark, a hit dealt straight to the target), until the lesson goes on.
  void CompleteStep() {
    TutorialMngCtrl* t = Tutorial();
    // The step number is taken before acting, because a click on the next button moves the lesson
    // on at once. Read afterwards, it would already name the following step and RunPast would wait
    // for the wrong one.
    const int step = t->StepIndex;
    switch (CurrentTask()) {
      case Task::Read:
      case Task::OpenExit:
        ASSERT_TRUE(host.Click("TutorialNextButton"));
        break;
      case Task::DriveForward:
      case Task::DriveToMarker:
        Put(MarkAt(), Heading());
        break;
      case Task::Reverse:
        Put(MarkAt(), Heading());
        // Being on the mark is not enough for this step; the stick must also be pulled back. It
        // stays pulled until the release at the end of this method.
        Stick(0.0f, -1.0f);
        break;
      case Task::Turn:
        // Turning on the spot leaves the direction to the mark unchanged, so the facing error
        // becomes zero.
        Put(TankAt(), Tank::HeadingTo(TankAt(), MarkAt()));
        break;
      case Task::Exit:
        // Lands 0.2 beyond the exit line, keeping x, so that crossing is beyond doubt for the next
        // frame.
        Put({TankAt().x, TutorialMngCtrl::ExitLineY + 0.2f, 0.0f}, 0.0f);
        break;
      case Task::Lock:
        // The click only starts this step's work: the gun still has to swing onto the target, and
        // the wait below has to cover that time.
        ASSERT_TRUE(host.Click("LockButtonR"));
        break;
      case Task::Hit:
        // The lesson has to notice the lost hit point by itself. One point cannot destroy the
        // target, whose life is several times the player's damage. Without a target nothing is
        // done here, and the lesson is expected to go on alone.
        if (Tank* target = TargetTank()) target->pData.NowHP -= 1;
        break;
      case Task::Destroy:
        // Removes the object without going through the hit model, so a lesson completed this way
        // scores no kill in InheritData::DefeatCnt.
        if (Tank* target = TargetTank()) engine::Destroy(target->GetGameObject());
        break;
      case Task::End:
        // Nothing follows the End step, so waiting for a later one would only run into the time
        // limit.
        return;
    }
    // The limit covers the work of the step and the confirmation pause after it. The message adds
    // 1 because StepIndex starts at 0 while the panel counts from 1, as in "1/11".
    EXPECT_TRUE(RunPast(step, 6.0f)) << "step " << step + 1 << " never ended";
    Stick(0.0f, 0.0f);
  }
  void CompleteLesson() {
    // The longer lesson has 16 steps, so 40 rounds are ample. The guard makes a lesson that stops
    // advancing fail at the assertion below instead of looping for ever.
    for (int guard = 0; guard < 40 && CurrentTask() != Task::End; ++guard) {
      CompleteStep();
      // A failed ASSERT returns only from the helper it stands in, so the loop has to look for the
      // failure itself before it tries another step.
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(CurrentTask(), Task::End);
  }
};

TEST_F(TutorialTest, TheDirectStartIsTheMoveLessonWithTheSquadsFirstTankAlone) {
  Profile({3, 1, 4}, 1);
  UserStaticData::GetUserPanzerData()[1].MaxHPAdd = 2;
  // Slot 1 takes list entry 1, tank 1 with the upgrade. Slots 2 and 3 take entries 0 and 2, tanks
  // 3 and 4, so that the check for no escorts has squad members that could have appeared.
  UserStaticData::SetCommandList({1, 0, 2, UserStaticData::EmptySlot, UserStaticData::EmptySlot});
  Open(InheritData::StageNumber);  // 0 unless a menu says otherwise
  TutorialMngCtrl* t = Tutorial();
  EXPECT_EQ(t->Lesson, TutorialLesson::Move);
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->PanzerNumber, 1);
  EXPECT_EQ(player->CustomNum, 1);
  // Two upgrade steps are worth twice AddHP on top of the catalogue value. A tank built from the
  // catalogue alone would miss that part.
  EXPECT_EQ(player->pData.MaxHP, PanzerDataManager::PanzerDataBattleCreate(1).MaxHP + 2 * PanzerDataManager::AddHP)
      << "the owned tank with its upgrades";
  EXPECT_TRUE(Escorts().empty()) << "the lesson is the player's alone";
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Enemy01").empty());
  EXPECT_EQ(host.GetText("TutorialText"), TextManager::Get(KEY::TU_MOVE_01));
  EXPECT_EQ(host.GetText("TutorialStepText"), "1/11");
  EXPECT_EQ(host.IsActive("TutorialNextButton"), true);
  EXPECT_EQ(host.IsActive("TutorialEndButton"), false);
  // A lesson, not a battle: no battle cry, map counter or clock.
  EXPECT_EQ(host.IsEnabled("GameStartText"), false);
  EXPECT_EQ(host.GetText("WaveCntText"), "");
  EXPECT_TRUE(t->Marker->GetComponent<engine::SpriteRenderer>()->sprite) << "the mark's picture";
  EXPECT_TRUE(t->ExitArrow->GetComponent<engine::SpriteRenderer>()->sprite) << "the arrow's picture";
  EXPECT_TRUE(battletest::FailureLines().empty());
  EXPECT_EQ(host.ProblemCount(), 0);
}

TEST_F(TutorialTest, WithoutAnOwnedTankTheLessonDrivesTheCountrysFirstTankAsTheCatalogueHasIt) {
  const struct {
    InheritData::CountryType country;
    int tank;
  } cases[] = {
      {InheritData::CountryType::Germany, 1},
      {InheritData::CountryType::UK, 101},
      {InheritData::CountryType::USSR, 201},
      {InheritData::CountryType::USA, 301},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tank);
    // The fixture's SetUp runs once for the whole test, so each country needs its own reset to
    // start clean.
    battletest::ResetGame();
    host.SetPref("UseCountryType", static_cast<int>(c.country));
    PrepareProfile();
    // An empty list forces the fallback. The lesson then has no owned entry to point at, which is
    // why CustomNum is expected to be EmptySlot below.
    UserStaticData::SetUserPanzerData({});
    Open(TutorialLesson::Move);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PanzerNumber, c.tank);
    EXPECT_EQ(player->CustomNum, UserStaticData::EmptySlot);
    EXPECT_EQ(player->pData.MaxHP, PanzerDataManager::PanzerDataBattleCreate(c.tank).MaxHP);
    EXPECT_EQ(player->pData.NowBulletNum, player->pData.MaxBulletNum);
    EXPECT_EQ(host.ProblemCount(), 0);
  }
}

TEST_F(TutorialTest, ReadStepsGoOnOnlyByTheNextButtonAndTaskStepsIgnoreIt) {
  Profile();
  Open(TutorialLesson::Move);
  TutorialMngCtrl* t = Tutorial();
  host.RunSeconds(10.0f);
  EXPECT_EQ(t->StepIndex, 0) << "reading takes as long as the player likes";
  ASSERT_TRUE(host.Click("TutorialNextButton"));
  EXPECT_EQ(t->StepIndex, 1);
  EXPECT_EQ(host.GetText("TutorialText"), TextManager::Get(KEY::TU_MOVE_02_JS));
  EXPECT_EQ(host.IsActive("TutorialNextButton"), false);
  // The button is hidden during a task, so its handler is called directly. This shows that the
  // handler itself refuses to go on, not just that the button is out of reach.
  t->NextButtonClick();
  host.RunSeconds(3.0f);
  EXPECT_EQ(t->StepIndex, 1) << "a task is done by doing it";
  EXPECT_FALSE(t->StepDone);
}

// Walks all eleven steps by index: 0 read, 1 forward, 2 read, 3 reverse, 4 turn, 5 and 6 read, 7
// to the marker, 8 open the exit, 9 exit, 10 end. The numbers given to RunPast are these indexes
// and shift if a step is added or removed. For most tasks a near miss is tried before the real
// thing.
TEST_F(TutorialTest, EachDrivingStepIsConfirmedWhenTheTankHasDoneWhatItSays) {
  Profile();
  Open(TutorialLesson::Move);
  TutorialMngCtrl* t = Tutorial();
  ASSERT_TRUE(host.Click("TutorialNextButton"));

  // Forward, really driven: the mark lies ahead, nothing is confirmed on the way.
  ASSERT_EQ(CurrentTask(), Task::DriveForward);
  const engine::Vector3 start = TankAt();
  EXPECT_NEAR(MarkAt().y - start.y, TutorialMngCtrl::AheadDistance, 1e-3f);
  Stick(0.0f, 1.0f);
  host.RunSeconds(1.0f);
  EXPECT_FALSE(t->StepDone);
  EXPECT_EQ(host.IsActive("TutorialCheck"), false);
  // Stops on the very frame the step is confirmed, with ten seconds as the limit, so that the
  // distance is measured where the lesson accepted it.
  for (int i = 0; i < 600 && !t->StepDone; ++i) host.StepFrame();
  Stick(0.0f, 0.0f);
  ASSERT_TRUE(t->StepDone);
  EXPECT_LE(std::hypot(TankAt().x - MarkAt().x, TankAt().y - MarkAt().y), TutorialMngCtrl::ReachDistance + 0.02f);
  EXPECT_EQ(host.IsActive("TutorialCheck"), true);
  EXPECT_EQ(Played(ConfirmClip), 1);
  EXPECT_EQ(host.GetColor("TutorialMarker"), TutorialMarker::Reached);
  // Allows the confirmation pause plus six frames and no more, so a lesson that lingers longer on
  // a finished step fails here.
  EXPECT_TRUE(RunPast(1, TutorialMngCtrl::ConfirmSeconds + 0.1f)) << "the next step follows by itself";
  EXPECT_EQ(host.GetText("TutorialText"), TextManager::Get(KEY::TU_MOVE_03));
  ASSERT_TRUE(host.Click("TutorialNextButton"));

  // Reverse: standing on the mark is not reversing onto it.
  ASSERT_EQ(CurrentTask(), Task::Reverse);
  EXPECT_LT(MarkAt().y, TankAt().y) << "the mark lies behind";
  // The tank is on the mark with the stick at rest, which leaves the direction of travel as the
  // one condition not met.
  Put(MarkAt(), Heading());
  host.StepFrames(10);
  EXPECT_FALSE(t->StepDone);
  Stick(0.0f, -1.0f);
  host.StepFrames(2);
  Stick(0.0f, 0.0f);
  EXPECT_TRUE(t->StepDone);
  ASSERT_TRUE(RunPast(3, 2.0f));

  // Turn: the mark beside; done once the hull faces it.
  ASSERT_EQ(CurrentTask(), Task::Turn);
  const float toMark = Tank::HeadingTo(TankAt(), MarkAt());
  // DeltaAngle takes the shorter way round and fabs drops the sign, so the mark may lie to the
  // left or to the right.
  EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(Heading(), toMark)), 90.0f, 1.0f);
  // Twice the tolerance must be refused and half of it accepted. Both lie well clear of the limit,
  // so rounding cannot decide the result and the test still holds if the tolerance is tuned.
  Put(TankAt(), toMark + 2.0f * TutorialMngCtrl::FacingTolerance);
  host.StepFrames(5);
  EXPECT_FALSE(t->StepDone);
  Put(TankAt(), toMark + 0.5f * TutorialMngCtrl::FacingTolerance);
  host.StepFrame();
  EXPECT_TRUE(t->StepDone);
  ASSERT_TRUE(RunPast(4, 2.0f));
  // Steps 5 and 6 only need the next button. They play no confirmation and so do not count towards
  // the total checked at the end.
  CompleteStep();
  CompleteStep();

  // To the mark that needs a turn first.
  ASSERT_EQ(CurrentTask(), Task::DriveToMarker);
  EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(Heading(), Tank::HeadingTo(TankAt(), MarkAt()))), 45.0f);
  CompleteStep();

  // The exit: its step opens the fence and points the way; crossing the line ends it.
  ASSERT_EQ(CurrentTask(), Task::OpenExit);
  // The fence is already open while this step's text is shown, before the player presses the next
  // button.
  EXPECT_EQ(host.IsActive("FenceTop1"), false);
  EXPECT_EQ(host.IsActive("TutorialArrow"), true);
  // GO blinks, so this wait has to end while it is shown. Another length may land in a dark phase
  // and fail without any fault in the lesson.
  host.RunSeconds(3.5f);
  EXPECT_EQ(host.IsActive("GoMessage"), true) << "GO blinks as after a cleared area";
  ASSERT_TRUE(host.Click("TutorialNextButton"));
  ASSERT_EQ(CurrentTask(), Task::Exit);
  // First 0.3 short of the line, then 0.05 beyond it: the step has to end by crossing, not by
  // coming near.
  Put({0.0f, TutorialMngCtrl::ExitLineY - 0.3f, 0.0f}, 0.0f);
  host.StepFrames(5);
  EXPECT_FALSE(t->StepDone);
  Put({0.0f, TutorialMngCtrl::ExitLineY + 0.05f, 0.0f}, 0.0f);
  host.StepFrame();
  EXPECT_TRUE(t->StepDone);
  ASSERT_TRUE(RunPast(9, 2.0f));

  ASSERT_EQ(CurrentTask(), Task::End);
  EXPECT_EQ(host.GetText("TutorialText"), TextManager::Get(KEY::TU_MOVE_19));
  EXPECT_EQ(host.IsActive("TutorialEndButton"), true);
  EXPECT_EQ(host.IsActive("GoMessage"), false);
  // Forward, reverse, turn, marker and exit give five; the six other steps are silent.
  EXPECT_EQ(Played(ConfirmClip), 5) << "one confirmation per driving step";
  EXPECT_TRUE(battletest::FailureLines().empty());
}

TEST_F(TutorialTest, NoMarkAndNoTextHidesAControl) {
  Profile();
  Open(TutorialLesson::Move);
  const auto rectOf = [](const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object->GetComponent<engine::RectTransform>()->GetWorldRect();
  };
  // The comparisons are strict, so rectangles that only touch do not overlap. With a from 0 to 10
  // and b from 10 to 20, b.x < a.xMax() reads 10 < 10 and fails.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  const engine::Rect panel = rectOf("TutorialPanel");
  // The marks lie in a band; its corners, widened by a mark's half size, on the screen.
  const engine::Camera* camera = engine::Camera::GetMain();
  const float r = TutorialMngCtrl::ReachDistance;
  // The band is symmetric about x = 0, so MarkMaxX serves both sides. Converting its two opposite
  // corners puts it in the screen space that the controls' rectangles are compared in.
  const engine::Vector2 low =
      camera->WorldToScreenPoint({-TutorialScene::MarkMaxX - r, TutorialScene::MarkMinY - r, 0});
  const engine::Vector2 high =
      camera->WorldToScreenPoint({TutorialScene::MarkMaxX + r, TutorialScene::MarkMaxY + r, 0});
  const engine::Rect band{low.x, low.y, high.x - low.x, high.y - low.y};
  EXPECT_FALSE(overlap(band, panel)) << "a mark under the lesson panel";
  for (const char* control : {"Floating Joystick", "FireButton", "ReloadGauge", "LockButtonL", "LockButtonR"}) {
    SCOPED_TRACE(control);
    EXPECT_FALSE(overlap(panel, rectOf(control)));
    // The stick appears wherever the thumb lands in its area: marks stay above it.
    EXPECT_FALSE(overlap(band, rectOf(control)));
  }
}

TEST_F(TutorialTest, TheFireLessonsTargetStandsUnarmedAndTakesFourHits) {
  Profile();
  Open(TutorialLesson::Fire);
  TutorialMngCtrl* t = Tutorial();
  EXPECT_EQ(t->Lesson, TutorialLesson::Fire);
  EXPECT_EQ(host.GetText("TutorialStepText"), "1/16");
  Tank* target = TargetTank();
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(t->EnemyList.size(), 1u) << "the lock buttons find it";
  EXPECT_EQ(t->EnemyList[0].Get(), target->GetGameObject());
  // The target's life is set from the player's own damage, so the number of hits needed stays the
  // same whichever tank the player brings.
  EXPECT_EQ(target->pData.MaxHP, TutorialTarget::HitsToDestroy * ThePlayer()->pData.Damage);
  EXPECT_EQ(target->pData.NowHP, target->pData.MaxHP);
  EXPECT_EQ(target->pData.NowBulletNum, 0);
  const engine::Vector3 at = target->GetTransform()->GetPosition();
  const float heading = target->GetTransform()->GetRotation();
  const int life = ThePlayer()->pData.NowHP;
  // Twenty seconds, checked on every frame, because a shell could be fired and gone again between
  // two widely spaced looks.
  for (int i = 0; i < 20 * 60; ++i) {
    host.StepFrame();
    ASSERT_TRUE(engine::GameObject::FindGameObjectsWithTag("EnemyBullets").empty()) << "frame " << i;
  }
  // Exact equality is meant: the target must not drift or turn at all, so the values have to come
  // back unchanged.
  EXPECT_EQ(target->GetTransform()->GetPosition(), at);
  EXPECT_EQ(target->GetTransform()->GetRotation(), heading);
  EXPECT_EQ(ThePlayer()->pData.NowHP, life);
  EXPECT_EQ(t->StepIndex, 0);
}

// Plays the shooting steps with real shells, where CompleteStep would deal the damage directly. It
// therefore covers the path from lock through swing, shot and hit to the lesson's own count.
TEST_F(TutorialTest, LockingSwingsTheGunOntoTheTargetAndEveryRealHitIsConfirmed) {
  Profile();
  Open(TutorialLesson::Fire);
  TutorialMngCtrl* t = Tutorial();
  ASSERT_TRUE(host.Click("TutorialNextButton"));
  ASSERT_EQ(CurrentTask(), Task::Lock);
  EXPECT_EQ(host.IsActive("TutorialHighlight"), true) << "the step points at the lock buttons";
  // Unlocked shots fly past: the turret looks straight ahead.
  ASSERT_TRUE(host.Click("FireButton"));
  host.RunSeconds(1.0f);
  EXPECT_EQ(t->TargetHits, 0);
  EXPECT_FALSE(t->StepDone);
  ASSERT_TRUE(host.Click("LockButtonR"));
  host.StepFrame();
  EXPECT_TRUE(ThePlayer()->enemyObj);
  EXPECT_FALSE(t->StepDone) << "locked, but the gun still swings";
  host.StepFrame();
  EXPECT_EQ(host.IsEnabled("IconMarkSprite"), true) << "the target shows its lock mark";
  // The swing takes many frames; five seconds is the limit.
  for (int i = 0; i < 300 && !t->StepDone; ++i) host.StepFrame();
  ASSERT_TRUE(t->StepDone);
  const engine::GameObject* turret = ThePlayer()->turret.Get();
  // The heading is measured from the turret's own position, not the hull's, and compared as a
  // wrapped angle, so 359 and 1 degrees count as two apart.
  EXPECT_LE(std::fabs(engine::Mathf::DeltaAngle(
                turret->GetTransform()->GetRotation(),
                Tank::HeadingTo(turret->GetTransform()->GetPosition(), TargetTank()->GetTransform()->GetPosition()))),
            TutorialMngCtrl::AimTolerance);
  ASSERT_TRUE(RunPast(1, 2.0f));
  CompleteStep();  // "Good!"

  // Each hit of the player's gun counts, and shows a tick over the target.
  for (const Task task : {Task::Hit, Task::Hit}) {
    ASSERT_EQ(CurrentTask(), task);
    const int step = t->StepIndex;
    // Waits out the reload before each shot. IsInteractable may hold no value, and value_or(false)
    // treats that as a gun that is not ready.
    for (int i = 0; i < 400 && !host.IsInteractable("FireButton").value_or(false); ++i) host.StepFrame();
    ASSERT_TRUE(host.Click("FireButton"));
    for (int i = 0; i < 60 && !t->StepDone; ++i) host.StepFrame();
    EXPECT_TRUE(t->StepDone);
    EXPECT_EQ(host.IsActive("TutorialHitMark"), true);
    ASSERT_TRUE(RunPast(step, 2.0f));
  }
  EXPECT_EQ(t->TargetHits, 2);
  // Two of the four hits are spent, so life for two more must be left.
  EXPECT_EQ(TargetTank()->pData.NowHP, 2 * ThePlayer()->pData.Damage);
  while (CurrentTask() == Task::Read) CompleteStep();

  ASSERT_EQ(CurrentTask(), Task::Destroy);
  // Two more hits on top of the two counted make up HitsToDestroy. The half second after each
  // click gives the shell time to arrive.
  for (int shot = 0; shot < 2; ++shot) {
    for (int i = 0; i < 400 && !host.IsInteractable("FireButton").value_or(false); ++i) host.StepFrame();
    ASSERT_TRUE(host.Click("FireButton"));
    host.RunSeconds(0.5f);
  }
  EXPECT_TRUE(t->TargetDestroyed);
  EXPECT_EQ(t->TargetHits, TutorialTarget::HitsToDestroy);
  EXPECT_TRUE(t->StepDone);
  EXPECT_EQ(InheritData::DefeatCnt, 1) << "the battle's own hit model scored the kill";
  EXPECT_TRUE(battletest::FailureLines().empty());
}

TEST_F(TutorialTest, ATankDestroyerAimsWithItsHullAndTheLockStepSeesIt) {
  Profile({14});  // a StuG III: its gun sits in the hull
  Open(TutorialLesson::Fire);
  // Guards the premise: if tank 14 had a turret, the hull check below would prove nothing about
  // this kind of tank.
  ASSERT_EQ(ThePlayer()->pData.PanzerType, PanzerData::TankType::Jagdpanzer);
  ASSERT_TRUE(host.Click("TutorialNextButton"));
  ASSERT_TRUE(host.Click("LockButtonR"));
  // Up to ten seconds, twice the limit used for a turret, since here the whole hull has to come
  // round.
  for (int i = 0; i < 600 && !Tutorial()->StepDone; ++i) host.StepFrame();
  EXPECT_TRUE(Tutorial()->StepDone);
  EXPECT_NEAR(
      engine::Mathf::DeltaAngle(Heading(), Tank::HeadingTo(TankAt(), TargetTank()->GetTransform()->GetPosition())),
      0.0f, TutorialMngCtrl::AimTolerance)
      << "the hull swung onto the target";
}

TEST_F(TutorialTest, ATargetDestroyedEarlyLeavesNoStepWaitingForIt) {
  Profile();
  Open(TutorialLesson::Fire);
  // With the target gone, CompleteStep has nothing to hit or destroy in the later steps.
  // CompleteLesson then passes only if the lesson ends those steps by itself.
  engine::Destroy(TargetTank()->GetGameObject());
  host.StepFrames(2);
  EXPECT_TRUE(Tutorial()->TargetDestroyed);
  CompleteLesson();
  EXPECT_EQ(host.ProblemCount(), 0);
}

TEST_F(TutorialTest, TheGunIsLoadedAgainWhenItsLastRoundIsFired) {
  Profile();
  Open(TutorialLesson::Fire);
  Player* player = ThePlayer();
  // Leaves a single round, so that one shot empties the gun and has to bring the full load back by
  // the next frame.
  player->pData.NowBulletNum = 1;
  host.StepFrame();
  ASSERT_TRUE(host.Click("FireButton"));
  host.StepFrame();
  EXPECT_EQ(player->pData.NowBulletNum, player->pData.MaxBulletNum);
  auto* gauge = engine::GameObject::Find("ShootBarCtrlH_F")->GetComponent<ShootBarCtrl>();
  EXPECT_TRUE(gauge->reload);
  // The gauge needs LoadTime / 1.8 seconds, and 0.2 is slack: a LoadTime of 3.6 gives 2.0 + 0.2 =
  // 2.2 seconds. The divisor has to follow the gauge's own speed if that changes.
  host.RunSeconds(player->pData.LoadTime / 1.8f + 0.2f);
  EXPECT_EQ(host.IsInteractable("FireButton"), true) << "the gauge fills again";
}

TEST_F(TutorialTest, FinishingALessonMovesAFirstTimePlayerOnAndChangesNothingElse) {
  // Only the lesson that is due raises the level: Move at 0 and Fire at 1. Fire at 0 must not skip
  // ahead, Move at 1 must not count twice, and a player at 5 must not fall back.
  const struct {
    int lesson;
    int before;
    int after;
  } cases[] = {
      {TutorialLesson::Move, 0, TutorialMngCtrl::MoveLessonDoneLevel},
      {TutorialLesson::Fire, 1, TutorialMngCtrl::FireLessonDoneLevel},
      {TutorialLesson::Move, 1, 1},
      {TutorialLesson::Fire, 0, 0},
      {TutorialLesson::Move, 5, 5},
      {TutorialLesson::Fire, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + " at level " + std::to_string(c.before));
    std::map<std::string, int> saved = SaveNewProfile(c.before);
    Open(c.lesson);
    CompleteLesson();
    EXPECT_EQ(UserStaticData::GetTutorialLevel(), c.after);
    // Only this entry of the earlier snapshot is updated, so comparing the whole map shows any
    // other preference the lesson touched.
    saved["TutorialLevel"] = c.after;
    EXPECT_EQ(SavedPrefs(), saved) << "points, levels, stages and tanks as they were";
  }
}

TEST_F(TutorialTest, TheLastOkGoesBackToTheTutorialMenuAndLeavesTheHandOverAsItFoundIt) {
  Profile();
  // These values differ from one another and stand for the results of an earlier battle, so a
  // field that is lost or mixed up on the way back shows.
  InheritData::SnowStage = true;
  InheritData::DefeatCnt = 3;
  InheritData::DefeatPoint = 120;
  InheritData::GameClear = true;
  InheritData::ClearTime = 55;
  Open(TutorialLesson::Fire);
  // SnowStage is still set from the line above the start, so a lesson that let snow slow the tank
  // would miss the catalogue speed.
  EXPECT_FLOAT_EQ(ThePlayer()->pData.FwSpeed, PanzerDataManager::PanzerDataBattleCreate(1).FwSpeed)
      << "no snow in a lesson";
  CompleteLesson();
  // Changed after the lesson began, so getting 3 back proves that the old value was put back and
  // not merely left alone.
  InheritData::DefeatCnt = 9;  // as a kill would have raised it
  EXPECT_EQ(host.GetText("TutorialText"), TextManager::Get(KEY::TU_ATTACK_15));
  ASSERT_TRUE(host.Click("TutorialEndButton"));
  host.StepFrame();
  EXPECT_EQ(host.ActiveScene(), TutorialMenuScene::Name);
  EXPECT_TRUE(InheritData::SnowStage);
  EXPECT_EQ(InheritData::DefeatCnt, 3);
  EXPECT_EQ(InheritData::DefeatPoint, 120);
  EXPECT_TRUE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearTime, 55);
  EXPECT_EQ(InheritData::StageNumber, TutorialLesson::Fire);
  EXPECT_EQ(host.ProblemCount(), 0);
}

// A player may give up a lesson at any step: the back button goes to the
// tutorial menu, and an unfinished lesson moves no level on and saves nothing.
TEST_F(TutorialTest, TheBackButtonLeavesALessonHalfWayWithNothingChanged) {
  // The Move case with four steps done stops at the turn, and the Fire case with three stops at
  // the first hit, so leaving is tried at the start and in the midst of a task.
  const struct {
    int lesson;
    int level;
    int stepsDone;
  } cases[] = {
      {TutorialLesson::Move, 0, 0},
      {TutorialLesson::Move, 0, 4},
      {TutorialLesson::Fire, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + " after " + std::to_string(c.stepsDone) + " steps");
    const std::map<std::string, int> saved = SaveNewProfile(c.level);
    // Set after SaveNewProfile, which resets the game and could wipe it.
    InheritData::DefeatCnt = 2;
    Open(c.lesson);
    for (int i = 0; i < c.stepsDone; ++i) {
      CompleteStep();
      if (HasFatalFailure()) return;
    }
    ASSERT_NE(CurrentTask(), Task::End);
    ASSERT_TRUE(host.Click("TutorialBackButton"));
    // A second tap during the scene change is not a second way out.
    host.Click("TutorialBackButton");
    host.StepFrame();
    EXPECT_EQ(host.ActiveScene(), TutorialMenuScene::Name);
    EXPECT_EQ(UserStaticData::GetTutorialLevel(), c.level);
    EXPECT_EQ(SavedPrefs(), saved);
    EXPECT_EQ(InheritData::DefeatCnt, 2);
    EXPECT_EQ(host.ProblemCount(), 0);
  }
}

// Uses the menu's own buttons instead of Open, so the choice of lesson, the level gate on each
// button and the return are tested as one chain.
TEST_F(TutorialTest, AFirstTimePlayerGoesFromTheMenuThroughBothLessonsAndBack) {
  host.SetPref("SelectCountry", 1);
  host.SetPref("TutorialLevel", 0);
  Profile();
  ASSERT_TRUE(host.StartScene(TutorialMenuScene::Name));
  host.StepFrames(2);
  EXPECT_EQ(host.IsInteractable("ButtonMenuFire"), false);
  ASSERT_TRUE(host.Click("ButtonMenuMoveJS"));
  // Unlike Open, the menu changes the scene in its own time, so a second is allowed before the
  // lesson is expected.
  host.RunSeconds(1.0f);
  ASSERT_EQ(host.ActiveScene(), TutorialScene::Name);
  host.StepFrame();
  ASSERT_EQ(Tutorial()->Lesson, TutorialLesson::Move);
  CompleteLesson();
  ASSERT_TRUE(host.Click("TutorialEndButton"));
  host.StepFrames(2);
  ASSERT_EQ(host.ActiveScene(), TutorialMenuScene::Name);
  EXPECT_EQ(host.IsInteractable("ButtonMenuFire"), true) << "the fire lesson comes next";
  EXPECT_EQ(host.IsInteractable("ButtonMenuMoveJS"), false);
  ASSERT_TRUE(host.Click("ButtonMenuFire"));
  host.RunSeconds(1.0f);
  ASSERT_EQ(host.ActiveScene(), TutorialScene::Name);
  host.StepFrame();
  ASSERT_EQ(Tutorial()->Lesson, TutorialLesson::Fire);
  CompleteLesson();
  ASSERT_TRUE(host.Click("TutorialEndButton"));
  host.StepFrames(2);
  ASSERT_EQ(host.ActiveScene(), TutorialMenuScene::Name);
  EXPECT_EQ(host.GetPref("TutorialLevel"), TutorialMngCtrl::FireLessonDoneLevel);
  EXPECT_EQ(host.IsInteractable("ButtonExit"), true) << "the way out of the tutorial menu is open";
  EXPECT_EQ(host.ProblemCount(), 0);
}

}  // namespace
