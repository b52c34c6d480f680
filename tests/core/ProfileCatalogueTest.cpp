// The profile's per-country tank ranges must agree with the catalogue's
// player lists: the encyclopedia sizes, the confirmed-tank keys and the
// starting tank all come from them.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"

namespace {

using CT = InheritData::CountryType;

TEST(ProfileCatalogueTest, TankRangesMatchThePlayerLists) {
  UserStaticData::Reset();
  engine::Log::SetEcho(false);
  for (CT country : {CT::Germany, CT::UK, CT::USSR, CT::USA}) {
    SCOPED_TRACE(InheritData::CountryTypeName(country));
    UserStaticData::UseCountryType = country;
    PanzerDataManager::PanzerDataSet();
    ASSERT_NE(PanzerDataManager::dispPzList, nullptr);
    const auto& list = *PanzerDataManager::dispPzList;
    ASSERT_FALSE(list.empty());

    EXPECT_EQ(UserStaticData::GetMaxPanzerNumber(), static_cast<int>(list.size()));
    int lowest = list.begin()->second;
    int highest = lowest;
    for (const auto& [index, number] : list) {
      lowest = std::min(lowest, number);
      highest = std::max(highest, number);
    }
    EXPECT_EQ(UserStaticData::FirstPanzerNumber(country), lowest);
    EXPECT_EQ(UserStaticData::LastConfirmedPanzerNumber(country), highest);
    EXPECT_EQ(UserStaticData::GetBasePanzerNumber() + 1, lowest);
  }
  engine::Log::SetEcho(true);
  UserStaticData::Reset();
}

}  // namespace
