// The settings: the language list and its change, the reset of one
// country's progress, the country change and its flags, the mute switches
// and the control-scheme list that stores nothing.

#include <string>
#include <vector>

#include "core/MainSoundScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/App.h"
#include "engine/ui/Dropdown.h"
#include "screens/settings/DataScene.h"
#include "screens/settings/DispDataManager.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using screens_test::kClickClip;
using screens_test::kConfirmClip;
using screens_test::kMenuMusicClip;
using screens_test::StoredProfile;

// Drives the settings screen through the host and compares what it shows with the prefs it leaves
// behind. Most tests store a profile, open DataScene, click a control and then read the pref at
// once, because choices are saved on the click. A language or country change also reopens the
// scene a moment later, so those tests run half a second before they look at the new texts and
// flags. Reload or a fresh start of the scene separates what was stored from what was merely on
// display.
class SettingsTest : public screens_test::TankScreenTest {
 protected:
  DispDataManager* Screen() { return Find<DispDataManager>("DispDataManager"); }
  // Opens the language list and picks the option at `position`.
  void ChooseLanguage(int position) {
    ASSERT_TRUE(host->Click("dropdown"));
    // List entries are named by position and text, for example "Item 1: Deutsch". Reading the text
    // from the dropdown keeps this working in whatever language the list shows.
    const std::string item =
        "Item " + std::to_string(position) + ": " + Screen()->dropdown->GetOptions()[position].text;
    // Thirteen entries may not fit into the open list, so the wanted one is brought into view
    // before the click.
    ASSERT_TRUE(host->ScrollIntoView(item));
    ASSERT_TRUE(host->Click(item));
  }
};

TEST_F(SettingsTest, TheLanguageListShowsThirteenOptionsAndPreselectsTheStoredOne) {
  const struct {
    int language;
    // Pairs of stored code and expected position. 33 is no known code and falls back to position
    // 0, the automatic choice.
    int position;
  } cases[] = {{0, 0}, {10, 1}, {20, 2}, {45, 5}, {85, 11}, {90, 12}, {33, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Gives each case a fresh host and clean static data. The calls stay balanced: this TearDown
    // ends the SetUp before it, and the framework's own TearDown ends the last one. The pref must
    // be set afterwards, on the new host.
    TearDown();
    SetUp();
    host->SetPref("Language", c.language);
    Open(StoredProfile{}, DataScene::Name);
    const auto& options = Screen()->dropdown->GetOptions();
    ASSERT_EQ(options.size(), 13u);
    EXPECT_EQ(options[1].text, "Deutsch");
    EXPECT_EQ(options[11].text, "\u4E2D\u6587\uFF08\u7E41\u9AD4\uFF09");
    EXPECT_EQ(*host->GetValue("dropdown"), c.position);
    // Preselecting stores nothing and opens nothing.
    EXPECT_EQ(host->GetPref("Language", -1), c.language);
    host->RunSeconds(0.5f);
    EXPECT_EQ(Loads(DataScene::Name), 1);
  }
}

TEST_F(SettingsTest, ChoosingALanguageStoresItsCodeReloadsTheTextsAndReopens) {
  Open(StoredProfile{}, DataScene::Name);
  ASSERT_EQ(host->GetText("InformationData"), "Settings");
  ChooseLanguage(1);
  // Checked before any time has passed: the code is stored on the click, and the scene reopens
  // afterwards.
  EXPECT_EQ(host->GetPref("Language"), 10);
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(DataScene::Name), 2);
  EXPECT_EQ(host->GetText("InformationData"), TextManager::Get(KEY::INFORMATION_CONFIGURATION));
  // The comparison above would also hold if both sides had stayed English, so this line proves
  // that the texts really changed.
  EXPECT_NE(host->GetText("InformationData"), "Settings");
  EXPECT_EQ(*host->GetValue("dropdown"), 1);
  // And back to the automatic choice: code 0 (the system's language, English here).
  ChooseLanguage(0);
  EXPECT_EQ(host->GetPref("Language", -1), 0);
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->GetText("InformationData"), "Settings");
}

TEST_F(SettingsTest, EveryPositionMapsToItsLanguageCode) {
  TextManager::Init();
  // The codes are not evenly spaced: position 4 is 40, 5 is 45 and 6 is 50. The mapping therefore
  // needs a table, and both directions are checked against it.
  const int codes[] = {0, 10, 20, 30, 40, 45, 50, 60, 65, 70, 80, 85, 90};
  for (int position = 0; position < 13; ++position) {
    EXPECT_EQ(TextManager::IndexToLanguage(position), codes[position]) << position;
    EXPECT_EQ(TextManager::LanguageToIndex(codes[position]), position) << position;
  }
}

TEST_F(SettingsTest, AControlSchemeIsSavedButNotRemembered) {
  Open(StoredProfile{}, DataScene::Name);
  EXPECT_EQ(Screen()->UIdropdown->GetOptions().size(), 3u);
  EXPECT_EQ(Screen()->UIdropdown->GetOptions()[2].text, "Legacy Button");
  ASSERT_TRUE(host->Click("UIdropdown"));
  ASSERT_TRUE(host->Click("Item 2: Legacy Button"));
  EXPECT_EQ(*host->GetValue("UIdropdown"), 2);
  // Opening the screen alone leaves this pref unset, so its presence shows that the choice
  // triggered a save.
  EXPECT_TRUE(host->HasPref("Language")) << "the profile was saved";
  ASSERT_TRUE(host->StartScene(DataScene::Name));
  host->StepFrame();
  // After a new start the list is back at entry 0, although entry 2 was chosen and the profile was
  // saved.
  EXPECT_EQ(*host->GetValue("UIdropdown"), 0);
}

TEST_F(SettingsTest, ResetClearsOnlyTheCurrentCountrysProgress) {
  for (CountryType current : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
    SCOPED_TRACE(static_cast<int>(current));
    TearDown();
    SetUp();
    // Every country well on its way.
    for (CountryType c : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
      StoredProfile p;
      p.country = c;
      p.level = 120;
      // Makes the points differ from country to country, so a reset that mixed up two profiles
      // would show in the checks below.
      p.points = 5000 + static_cast<int>(c);
      p.tanks = {{UserStaticData::FirstPanzerNumber(c)}, {UserStaticData::FirstPanzerNumber(c)}};
      Store(p);
      host->SetPref("ClearStage" + UserStaticData::CountrySuffix(c), 110);
    }
    // Written after all four profiles, so that this value decides which country the screen opens
    // with.
    host->SetPref("UseCountryType", static_cast<int>(current));
    StartDirect(DataScene::Name);
    ASSERT_EQ(host->GetText("TextDataTecLvl"), "120");
    ASSERT_TRUE(host->Click("ButtonInitExecute"));
    EXPECT_EQ(host->IsActive("OKCancelDialog"), true);
    EXPECT_EQ(host->GetText("TextInitMessage"), TextManager::Get(KEY::MSG_CONFIGURATION_INIT));
    ASSERT_TRUE(host->Click("InitOKButton"));
    EXPECT_EQ(host->IsActive("OKCancelDialog"), false);
    EXPECT_EQ(host->GetText("TextDataTecLvl"), "10");
    // Goes back to the saved data, so the checks below do not just read what the reset left in
    // memory.
    Reload();
    for (CountryType c : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
      // The getters answer for the country in use, so it is switched to read the four profiles in
      // turn. The reset puts level and cleared stage back to 10 and 0 for the current one; points
      // and tanks stay for all.
      UserStaticData::UseCountryType = c;
      EXPECT_EQ(UserStaticData::GetTechnologyLevel(), c == current ? 10 : 120) << static_cast<int>(c);
      EXPECT_EQ(UserStaticData::GetClearStageCampaign(), c == current ? 0 : 110) << static_cast<int>(c);
      EXPECT_EQ(UserStaticData::GetPoint(), 5000 + static_cast<int>(c));
      EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
    }
  }
}

TEST_F(SettingsTest, CancellingTheResetChangesNothing) {
  StoredProfile p;
  p.level = 80;
  Open(p, DataScene::Name);
  ASSERT_TRUE(host->Click("ButtonInitExecute"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  ASSERT_TRUE(host->Click("InitCancelButton"));
  EXPECT_EQ(Plays(kClickClip), 1);
  EXPECT_EQ(host->IsActive("OKCancelDialog"), false);
  // The profile's default country is Germany, so its level is stored under this name.
  EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), 80);
}

TEST_F(SettingsTest, EachCountryButtonShowsItsOwnFlagAndTheChoiceIsSaved) {
  StoredProfile p;
  p.level = 200;
  Store(p);
  // Levels are stored per country: Germany has 200 and the USA 190, and both show the new flag,
  // while the USSR at 10 shows the old one. A flag taken from the current country's level would
  // fail here.
  host->SetPref("TechnologyLevelUSSR", 10);
  host->SetPref("TechnologyLevelUSA", 190);
  StartDirect(DataScene::Name);
  EXPECT_EQ(host->GetSpriteName("FlagGermanyImage"), "flags_Germany_new");
  EXPECT_EQ(host->GetSpriteName("FlagUKImage"), "flags_uk");
  EXPECT_EQ(host->GetSpriteName("FlagUSSRImage"), "flags_ussr");
  EXPECT_EQ(host->GetSpriteName("FlagUSAImage"), "flags_usa_new");
  EXPECT_EQ(host->GetSpriteName("ButtonCountrySelect"), "flags_Germany_new");
  ASSERT_TRUE(host->Click("ButtonCountrySelect"));
  EXPECT_EQ(host->IsActive("CountrySelectDialog"), true);
  EXPECT_EQ(host->GetText("TextMessage"), TextManager::Get(KEY::MSG_SELECT_COUNTRY));
  ASSERT_TRUE(host->Click("USSRButton"));
  // The country is saved on the click; the reopened scene then reads it and shows that country's
  // flag and level.
  EXPECT_EQ(host->GetPref("UseCountryType"), static_cast<int>(CountryType::USSR));
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(DataScene::Name), 2);
  EXPECT_EQ(host->GetSpriteName("ButtonCountrySelect"), "flags_ussr");
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "10");
  EXPECT_EQ(host->GetPref("SelectCountry"), 1);
}

TEST_F(SettingsTest, TheMusicSwitchActsAtOnceAndIsSaved) {
  Open(StoredProfile{}, DataScene::Name);
  MainSoundScript* music = MainSoundScript::main.Get();
  ASSERT_NE(music, nullptr);
  // Starts the music so that the switch has something to stop. A value of 1 means muted, and
  // switching back must resume playing without another call.
  music->PlaySound();
  EXPECT_EQ(*host->GetValue("BgmMuteToggle"), 0);
  ASSERT_TRUE(host->Click("BgmMuteToggle"));
  EXPECT_FALSE(music->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(host->GetPref("BgmMute"), 1);
  ASSERT_TRUE(host->Click("BgmMuteToggle"));
  EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(host->GetPref("BgmMute"), 0);
  // The next start shows the stored state.
  host->SetPref("BgmMute", 1);
  // The pref was changed from outside, so the static state has to be read again before the scene
  // can show it.
  Reload();
  ASSERT_TRUE(host->StartScene(DataScene::Name));
  host->StepFrame();
  EXPECT_EQ(*host->GetValue("BgmMuteToggle"), 1);
}

TEST_F(SettingsTest, TheEffectsSwitchSilencesTheButtons) {
  Open(StoredProfile{}, DataScene::Name);
  ASSERT_TRUE(host->Click("SeMuteToggle"));
  EXPECT_EQ(host->GetPref("SeMute"), 1);
  // Drops whatever was played up to here, including any sound from the switch itself, so the count
  // covers the two muted clicks.
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("ButtonInitExecute"));
  ASSERT_TRUE(host->Click("InitCancelButton"));
  EXPECT_EQ(Plays(kConfirmClip) + Plays(kClickClip), 0);
  ASSERT_TRUE(host->Click("SeMuteToggle"));
  EXPECT_EQ(host->GetPref("SeMute"), 0);
  ASSERT_TRUE(host->Click("ButtonInitExecute"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
}

TEST_F(SettingsTest, OpeningTheSettingsStoresNothing) {
  Open(StoredProfile{}, DataScene::Name);
  // These prefs must be absent, not merely at a default value: setting up the dropdowns and
  // switches must not run their change handlers into a save.
  EXPECT_FALSE(host->HasPref("Language"));
  EXPECT_FALSE(host->HasPref("BgmMute"));
  EXPECT_EQ(host->GetText("verText"), "Version " + engine::App::Version());
  EXPECT_EQ(host->GetText("TextInitExecute"), TextManager::Get(KEY::LABEL_CONFIGURATION_INIT));
  EXPECT_EQ(host->GetText("TextCountryOfUse"), TextManager::Get(KEY::LABEL_SELECT_COUNTRY));
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "S01_Menu");
}

}  // namespace
