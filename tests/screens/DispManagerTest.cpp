// The screen base: the header, the fade that changes scenes, the number
// format, the flag rule, the text setter, the camera step and the guard
// that keeps touches off a screen until it has started.

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/DispManager.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/ProblemWatch.h"

namespace {

using CountryType = InheritData::CountryType;
using screens_test::kClickClip;

// A screen on the base alone, with its protected operations open to the test.
class ProbeScreen : public DispManager {
 public:
  using DispManager::AspectChange;
  using DispManager::CommaFormat;
  using DispManager::LoadScenes;
  // The two exits lead to different scenes so that a test can tell which request won. Both use the
  // default fade rate.
  void ExitA() { LoadScenes("ProbeA"); }
  void ExitB() { LoadScenes("ProbeB"); }
};

// Returns null when the probe scene is not loaded, so callers assert on the result before using
// it.
ProbeScreen* FindProbe() {
  engine::GameObject* holder = engine::Host::FindAny("ProbeScreen");
  return holder != nullptr ? holder->GetComponent<ProbeScreen>() : nullptr;
}

void RegisterProbeScenes() {
  // The builder puts the probe on a canvas with two buttons bound to its exits. Tests can
  // therefore leave by a simulated touch, which a cover can block, or by calling the method, which
  // it cannot.
  engine::SceneManager::RegisterScene("ProbeHome", [] {
    engine::GameObject* canvas = ScreenLayout::CreateScreen();
    auto* screen = ScreenLayout::AddScreen<ProbeScreen>(canvas, "ProbeScreen");
    ScreenLayout::CreateLargeButton(canvas, "ExitA", 400, ScreenLayout::Call(screen, &ProbeScreen::ExitA), "A");
    ScreenLayout::CreateLargeButton(canvas, "ExitB", 600, ScreenLayout::Call(screen, &ProbeScreen::ExitB), "B");
  });
  // The destinations are bare canvases; they exist so that a load can succeed and be counted.
  for (const char* name : {"ProbeA", "ProbeB"}) {
    engine::SceneManager::RegisterScene(name, [] { ScreenLayout::CreateScreen(); });
  }
}

// Adds the probe scenes to the common screen fixture, registering them again for each test.
class DispManagerTest : public screens_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterProbeScenes();
  }
  // The probe screen, started (its first frame run).
  ProbeScreen* StartProbe() {
    // The order matters: the scene is prepared and built, then one frame lets the screen start and
    // lifts its start guard. Played sounds are cleared last, so a test's click count begins at
    // zero.
    ScreenScenes::PrepareDirectStart("ProbeHome");
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; a failed
    // start is then caught by the caller's null check.
    EXPECT_TRUE(host->StartScene("ProbeHome"));
    host->StepFrame();
    engine::Audio::ClearPlayed();
    return FindProbe();
  }
};

TEST_F(DispManagerTest, CommaFormatGroupsThousandsAndClampsAtSevenDigits) {
  // The clamp works on the upper side only: 10,000,000 becomes 9,999,999, while -12,345,678 keeps
  // its eight digits.
  const struct {
    int value;
    const char* shown;
  } cases[] = {
      {12345678, "9,999,999"},
      {10000000, "9,999,999"},
      {9999999, "9,999,999"},
      {1234, "1,234"},
      {999, "999"},
      {0, "0"},
      {-500, "-500"},
      {-12345678, "-12,345,678"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProbeScreen::CommaFormat(c.value), c.shown) << c.value;
}

TEST_F(DispManagerTest, HeaderShowsLevelAndPointsOfTheCurrentCountry) {
  // The preferences must be written before StartProbe, since the header is read right after the
  // start with no further refresh.
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", static_cast<int>(CountryType::UK));
  host->SetPref("TechnologyLevelUK", 1234);
  // A value that would be plainly visible in the header, so reading the wrong key fails the check
  // below.
  host->SetPref("PointUK", -999);  // the points live under "...Sv"
  host->SetPref("PointUKSv", 12345678);
  StartProbe();
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "1,234");
  // The header applies the same upper limit as CommaFormat: 12,345,678 is shown as 9,999,999.
  EXPECT_EQ(host->GetText("TextDataPoint"), "9,999,999");
  EXPECT_EQ(host->GetSpriteName("PanelCountryImage"), "flags_uk");
}

TEST_F(DispManagerTest, TheFlagFollowsTheCountryAndItsLevel) {
  // For Germany and the USSR the rows pin the switch between levels 184 and 185. The UK keeps one
  // flag at both levels tried. The USA rows show that its flag changes somewhere above 184,
  // without fixing the exact level.
  const struct {
    CountryType country;
    int level;
    const char* sprite;
  } cases[] = {
      {CountryType::Germany, 184, "flags_Germany"},
      {CountryType::Germany, 185, "flags_Germany_new"},
      {CountryType::UK, 10, "flags_uk"},
      {CountryType::UK, 245, "flags_uk"},
      {CountryType::USSR, 184, "flags_ussr"},
      {CountryType::USSR, 185, "flags_ussr_new"},
      {CountryType::USA, 184, "flags_usa"},
      {CountryType::USA, 245, "flags_usa_new"},
  };
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  // Without a chosen country SetCountryImage switches the flag off instead of setting a sprite, so
  // this must come before the loop.
  UserStaticData::SelectCountry = true;
  // StartProbe ran with no country chosen, which left the flag disabled.
  screen->PanelCountryImage->SetEnabled(true);  // as the scene of a chosen country has it
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(InheritData::CountryTypeName(c.country)) + " at " + std::to_string(c.level));
    UserStaticData::UseCountryType = c.country;
    // The level is stored in the country's own record, and the flag must be asked for after that.
    UserStaticData::UseCountryData[c.country].TechnologyLevel = c.level;
    screen->SetCountryImage(screen->PanelCountryImage.Get(), c.country);
    EXPECT_EQ(host->GetSpriteName("PanelCountryImage"), c.sprite);
    EXPECT_EQ(host->IsEnabled("PanelCountryImage"), true);
  }
}

TEST_F(DispManagerTest, GermanysFlagGoesByGermanysOwnLevel) {
  // Germany's flag is judged by Germany's level, whichever level is current.
  EXPECT_EQ(PanzerPictures::HeaderFlagName(CountryType::Germany, 185, 10), "flags_Germany_new");
  // The second argument is Germany's level and the third the current one. With 184 and 245 Germany
  // still gets the old flag, because the third is ignored for it.
  EXPECT_EQ(PanzerPictures::HeaderFlagName(CountryType::Germany, 184, 245), "flags_Germany");
  // For the other countries the third argument decides: 184 gives the old flag although the second
  // is 245.
  EXPECT_EQ(PanzerPictures::HeaderFlagName(CountryType::USSR, 245, 184), "flags_ussr");
  // A country without a header flag yields an empty name.
  EXPECT_EQ(PanzerPictures::HeaderFlagName(CountryType::France, 245, 245), "");
}

TEST_F(DispManagerTest, NoCountryChosenHidesTheHeaderFlagWhateverImageIsPassed) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(host->IsEnabled("PanelCountryImage"), false);
  // Another image passed in: still the screen's own flag is switched off,
  // and the other is left alone.
  engine::Image* other = engine::UiFactory::CreateImage(engine::GameObject::Find("Canvas"), "OtherFlag",
                                                        engine::UiRect::Centered(0, 0, 90, 60));
  // The flag is already off after the start, so it is switched on first; otherwise the check below
  // would pass even if the call did nothing.
  screen->PanelCountryImage->SetEnabled(true);
  screen->SetCountryImage(other, CountryType::USA);
  EXPECT_EQ(host->IsEnabled("PanelCountryImage"), false);
  EXPECT_EQ(host->GetSpriteName("OtherFlag"), "");
}

TEST_F(DispManagerTest, TwoExitsInOneFadeBothClickAndOnlyTheFirstLoads) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  // The exits are called directly because a touch on the second button would stop at the cover.
  // Each call clicks, but the target scene stays the one from the first.
  screen->ExitA();
  screen->ExitB();
  EXPECT_EQ(Plays(kClickClip), 2);
  EXPECT_EQ(screen->sceneName, "ProbeA");
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "ProbeA");
  EXPECT_EQ(Loads("ProbeB"), 0);
}

TEST_F(DispManagerTest, TheCoverTakesEveryTouchDuringTheFade) {
  StartProbe();
  ASSERT_TRUE(host->Click("ExitA"));
  // The second exit lies under the cover now: the touch reaches nothing.
  EXPECT_FALSE(host->Click("ExitB"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "ProbeA");
  EXPECT_EQ(Loads("ProbeA"), 1);
  EXPECT_EQ(Loads("ProbeB"), 0);
}

TEST_F(DispManagerTest, FadeRatesGiveAQuarterSecondAndASecond) {
  // At 60 frames a second, rate 4 takes 60 / 4 = 15 frames and rate 1 takes 60. Each is bracketed
  // by two frames either way: 13 and 17, 58 and 62.
  const struct {
    int rate;
    int framesStill;   // frames after which the old screen is still there
    int framesLoaded;  // frames after which the new one is
  } cases[] = {{4, 13, 17}, {1, 58, 62}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate));
    // The previous case ended in ProbeA, so the probe scene is started again.
    ProbeScreen* screen = StartProbe();
    ASSERT_NE(screen, nullptr);
    screen->LoadScenes("ProbeA", c.rate);
    EXPECT_EQ(screen->rate, c.rate);
    host->StepFrames(c.framesStill);
    EXPECT_EQ(host->ActiveScene(), "ProbeHome");
    const auto cover = host->GetColor("Black");
    ASSERT_TRUE(cover.has_value());
    // Shortly before the change the cover must be nearly, but not fully, opaque.
    EXPECT_GT(cover->a, 0.7f);
    EXPECT_LT(cover->a, 1.0f);
    // Both counts run from the start of the fade, so only the difference is stepped here, 17 - 13
    // = 4 frames for rate 4.
    host->StepFrames(c.framesLoaded - c.framesStill);
    EXPECT_EQ(host->ActiveScene(), "ProbeA");
  }
}

TEST_F(DispManagerTest, TheDefaultRateIsFour) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rate, 4);
  screen->LoadScenes("ProbeA");
  // Seventeen frames are enough at rate 4 and far too few at rate 1, so this checks the fade
  // itself and not just the stored rate.
  host->StepFrames(17);
  EXPECT_EQ(host->ActiveScene(), "ProbeA");
}

TEST_F(DispManagerTest, AScreenNotBuiltYetIsLoggedAndTheScreenStaysUsable) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  {
    // The expected problem is tied to this block, so the time that triggers the failing load has
    // to run inside it.
    test_support::ExpectProblem expected("no scene named \"S0199_NoSuchScreen\"");
    screen->LoadScenes("S0199_NoSuchScreen");
    host->RunSeconds(0.5f);
  }
  EXPECT_EQ(host->ActiveScene(), "ProbeHome");
  EXPECT_TRUE(
      host->LogContains("DispManager: cannot open \"S0199_NoSuchScreen\" from \"ProbeHome\": there is no such screen"));
  // The cover must go away after the failed load, or it would swallow the touch that follows.
  EXPECT_EQ(host->IsActive("Black"), false);
  // The player can go on: another exit works.
  EXPECT_TRUE(host->Click("ExitA"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "ProbeA");
}

TEST_F(DispManagerTest, TouchesBeforeTheScreenHasStartedReachNothing) {
  // StartProbe is not used here, as it would step the very frame whose absence is being tested.
  ScreenScenes::PrepareDirectStart("ProbeHome");
  ASSERT_TRUE(host->StartScene("ProbeHome"));
  // Built, not yet started: the start guard lies over the screen.
  EXPECT_FALSE(host->Click("ExitA"));
  EXPECT_EQ(Plays(kClickClip), 0);
  // This one frame starts the screen and removes the guard; the same touch then works and begins a
  // fade.
  host->StepFrame();
  ProbeScreen* screen = FindProbe();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsStarted());
  EXPECT_FALSE(screen->FadeOut);
  EXPECT_EQ(host->IsActive("StartGuard"), false);
  EXPECT_TRUE(host->Click("ExitA"));
  EXPECT_TRUE(screen->FadeOut);
}

TEST_F(DispManagerTest, ThePlainDialogOKClicksAndHidesTheDialog) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  screen->MessageText->text = "Not enough points.";
  // The dialog is opened by hand, so the test covers the OK button alone and not what would
  // normally raise the message.
  screen->OKDialog->SetActive(true);
  ASSERT_TRUE(host->Click("OKButton"));
  EXPECT_EQ(host->IsActive("OKDialog"), false);
  EXPECT_EQ(Plays(kClickClip), 1);
}

TEST_F(DispManagerTest, MutedEffectsPlayNoClick) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  // Muting must silence the click without stopping the exit, so the fade is checked as well.
  UserStaticData::SeMute = 1;
  screen->ExitA();
  EXPECT_EQ(Plays(kClickClip), 0);
  EXPECT_TRUE(screen->FadeOut);
}

TEST_F(DispManagerTest, SetTextShrinksTextsOfMoreThanEightCharacters) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  // The limit lies between eight and nine characters: \"12345678\" keeps its size and
  // \"123456789\" is fitted. The umlaut rows repeat both sides of it with multi-byte letters.
  const struct {
    const char* text;
    bool bestFit;
  } cases[] = {
      {"12345678", false},
      {"123456789", true},
      // Eight characters, ten bytes: characters count, not bytes.
      {"Jagdpzär", false},
      {"Übergröße", true},
  };
  for (const auto& c : cases) {
    // A new label for each case keeps the best-fit flag of a longer text from carrying over to a
    // shorter one.
    engine::Text* label = ScreenLayout::CreateLabel(engine::GameObject::Find("Canvas"), "Probe", {}, "");
    screen->SetText(label, c.text);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->resizeTextForBestFit, c.bestFit) << c.text;
  }
}

TEST_F(DispManagerTest, AspectChangeLetterboxesTallScreens) {
  ProbeScreen* screen = StartProbe();
  ASSERT_NE(screen, nullptr);
  engine::Camera* camera = engine::Camera::GetMain();
  ASSERT_NE(camera, nullptr);
  screen->AspectChange();
  EXPECT_FLOAT_EQ(camera->rect.y, 0.0f);
  EXPECT_FLOAT_EQ(camera->rect.height, 1.0f);
  // The view is limited to twice the width: 1080 x 2 = 2160 of 2400 pixels is 0.9 of the height.
  // The remaining 0.1 is split evenly, which puts y at 0.05.
  ASSERT_TRUE(engine::Screen::SetSize(1080, 2400));
  // The camera area is worked out when AspectChange is called, so it is called again for the new
  // size.
  screen->AspectChange();
  EXPECT_FLOAT_EQ(camera->rect.x, 0.0f);
  EXPECT_FLOAT_EQ(camera->rect.width, 1.0f);
  // A tolerance is used because 0.9 and 0.05 have no exact binary form.
  EXPECT_NEAR(camera->rect.height, 0.9f, 1e-6);
  EXPECT_NEAR(camera->rect.y, 0.05f, 1e-6);
}

}  // namespace
