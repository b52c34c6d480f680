// Profile keys, stored values and logged numbers must read the same
// whatever locale the player's system runs in.

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "core/TextManager.h"
#include "core/UserLoginData.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/system/Prefs.h"

namespace {

using CT = InheritData::CountryType;

// A locale that groups thousands with '.' and writes decimals with ',', as
// many European locales do.
struct EuropeanNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds the byte 3, not the digit, so digits group in threes from the right: 1234567
  // would print as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

class LocaleIndependenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The locale owns the facet and deletes it with its last copy, so the new needs no delete. The
    // swap comes first so that the resets and the test body both run under it.
    previous = std::locale::global(std::locale(std::locale::classic(), new EuropeanNumbers));
    engine::Prefs::Reset();
    engine::Log::Clear();
    UserStaticData::Reset();
    TextManager::Reset();
  }
  // The global locale belongs to the whole process; unless it is put back, later tests would run
  // with grouped numbers.
  void TearDown() override {
    std::locale::global(previous);
    engine::Prefs::Reset();
    UserStaticData::Reset();
    TextManager::Reset();
    UserLoginData::Reset();
  }
  std::locale previous;
};

TEST_F(LocaleIndependenceTest, ProfileKeysAndValuesIgnoreTheLocale) {
  UserStaticData::LoadUserStaticData();
  UserStaticData::UseCountryType = CT::USA;
  auto& usa = UserStaticData::UseCountryData.at(CT::USA);
  usa.PointValue = 1234567;
  usa.BestTime12 = 1500;
  // A new USA profile already owns tank 301, so these twelve take positions 2 to 13. Position 13
  // comes from i = 11 and holds 1000 + 11 = 1011.
  for (int i = 0; i < 12; ++i) {
    UserPanzerCustomData tank;
    tank.PanzerNumber = 301 + i;
    tank.MaxHPAdd = 1000 + i;
    usa.PanzerList.push_back(tank);
  }
  UserStaticData::SaveUserStaticData();

  EXPECT_EQ(engine::Prefs::GetInt("PointUSASv"), 1234567);
  EXPECT_EQ(engine::Prefs::GetInt("BestTime12USA"), 1500);
  EXPECT_EQ(engine::Prefs::GetInt("CustomMaxHPAddUSA13"), 1011);
  EXPECT_TRUE(engine::Prefs::HasKey("ConfirmedPanzer335"));
  for (const auto& [key, value] : engine::Prefs::Entries()) {
    EXPECT_EQ(key.find_first_of(".,"), std::string::npos) << key;
  }

  UserStaticData::Reset();
  UserStaticData::LoadUserStaticData();
  EXPECT_EQ(UserStaticData::GetPoint(), 1234567);
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 13);
}

TEST_F(LocaleIndependenceTest, LoggedNumbersIgnoreTheLocale) {
  // Grouping changes numbers only from four digits up, so the key is 1000: a stream using the
  // global locale would log 1.000.
  EXPECT_EQ(TextManager::Get(static_cast<TextManager::KEY>(1000)), "");
  EXPECT_TRUE(engine::Log::Contains("error key = 1000"));
  TextManager::LoadTable("A\t1\n\n", "Text/test");
  EXPECT_TRUE(engine::Log::Contains("Text/test: line 2: empty line"));
}

TEST_F(LocaleIndependenceTest, LoginDatesIgnoreTheLocale) {
  using namespace std::chrono;
  // A fixed clock makes the date repeatable, and its year would read 2.025 if grouped.
  UserLoginData::SetClock([] { return year_month_day{2025y, March, 5d}; });
  EXPECT_EQ(UserLoginData::Initialize().BonusPoint, 100);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginYear"), 2025);
}

}  // namespace
