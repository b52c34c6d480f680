/*
 * Checks the static `App` services: mapping locales to languages, the version text, reachability,
 * opening web pages and the data folder. Settings made through `App` are shared by the whole
 * process, so the fixture resets them and the log around each test. Tests set an override first
 * and then read the answer back through the matching getter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/App.h"

using engine::App;
using engine::Log;
using engine::SystemLanguage;

namespace {

class PlatformApp : public ::testing::Test {
 protected:
  void SetUp() override {
    App::Reset();
    Log::Reset();
    // Resetting comes first and the echo is turned off after it, so that the reset cannot undo the
    // choice.
    Log::SetEcho(false);
  }
  void TearDown() override {
    App::Reset();
    Log::Reset();
  }
};

TEST_F(PlatformApp, LocalesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // The rows cover both separators, upper case, an encoding suffix, and unknown or empty input.
  // Chinese is the one language where the rest of the locale matters: plain zh stays general, CN
  // or Hans gives simplified, and TW, HK or Hant gives traditional.
  const Case cases[] = {
      {"pt_BR", SystemLanguage::Portuguese},
      {"pt", SystemLanguage::Portuguese},
      {"de", SystemLanguage::German},
      {"de-AT", SystemLanguage::German},
      {"ja_JP", SystemLanguage::Japanese},
      {"uk_UA", SystemLanguage::Ukrainian},
      {"en_GB", SystemLanguage::English},
      {"RU", SystemLanguage::Russian},
      {"ko_KR", SystemLanguage::Korean},
      {"nl_NL", SystemLanguage::Dutch},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"fr_CA.UTF-8", SystemLanguage::French},
      {"xx", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(App::LanguageOfLocale(c.locale), c.language) << engine::ToString(App::LanguageOfLocale(c.locale));
  }
}

TEST_F(PlatformApp, SystemLanguageCanBeSetForTests) {
  App::SetSystemLanguage(SystemLanguage::Korean);
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::Korean);
  App::SetSystemLanguage(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::ChineseTraditional);
  App::Reset();
  // An empty optional takes the override away, which differs from setting the language to Unknown.
  App::SetSystemLanguage(std::nullopt);
  // Without the override the answer comes from the system and is one of ours.
  EXPECT_STRNE(engine::ToString(App::GetSystemLanguage()), "");
}

TEST_F(PlatformApp, VersionIsTheBuildsDottedVersion) {
  const std::string v = App::Version();
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.find_first_not_of("0123456789."), std::string::npos) << v;
  // Two dots mean three parts, as in 1.2.3. A suffix such as a build label would already fail the
  // digit check above.
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}

TEST_F(PlatformApp, ReachabilityIsFalseUntilSet) {
  // Removed first, so that a value in the environment of the test run cannot decide the first
  // check.
  unsetenv("TANKS_INTERNET_REACHABLE");
  EXPECT_FALSE(App::IsInternetReachable());
  App::SetInternetReachable(true);
  EXPECT_TRUE(App::IsInternetReachable());
  App::SetInternetReachable(false);
  EXPECT_FALSE(App::IsInternetReachable());
}

TEST_F(PlatformApp, OpenUrlOnlyOpensWebPages) {
  App::SetHeadless(true);
  App::OpenURL("https://example.org/privacy.html");
  App::OpenURL("HTTP://example.org/notes");
  App::OpenURL("file:///etc/passwd");
  App::OpenURL("javascript:alert(1)");
  App::OpenURL("https://example.org/a b");
  // The scheme is compared without regard to case and the accepted address is kept as written. The
  // other two schemes and the address with a space must leave no entry.
  EXPECT_EQ(App::OpenedURLs(),
            (std::vector<std::string>{"https://example.org/privacy.html", "HTTP://example.org/notes"}));
  EXPECT_TRUE(Log::Contains("refused to open \"file:///etc/passwd\""));
}

TEST_F(PlatformApp, DataDirIsTheOneSet) {
  App::SetDataDir("/tmp/tanks-profile");
  // The path is only read back; this test writes nothing into it.
  EXPECT_EQ(App::DataDir(), "/tmp/tanks-profile");
}

}  // namespace
