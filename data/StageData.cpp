/*
 * Fills and reads the record of one stage. A new record starts with the default victory and defeat
 * texts; InvasionInit, TimeLimit and DestroyedTrucks return replacements, which the caller has to
 * store in WinConditionsText or LoseConditionsText. InvasionInit must run before SetWaveData,
 * SetWaveDirection and SetPositionData, because it creates the arrays they write to.
 */
#include "data/StageData.h"

#include <stdexcept>

#include "core/TextManager.h"
#include "engine/base/NumberFormat.h"

StageData::StageData()
    : WinConditionsText(TextManager::Get(TextManager::KEY::LABEL_WIPEOUT)),
      LoseConditionsText(TextManager::Get(TextManager::KEY::LABEL_DESTROYED)) {}

std::string StageData::InvasionInit(int waveCnt) {
  // With waveCnt 0 the array exists but is empty, and IsWaveStage still returns true.
  WaveData.emplace(static_cast<std::size_t>(waveCnt));
  Direction.emplace(static_cast<std::size_t>(waveCnt), Front);
  PositionData.emplace(static_cast<std::size_t>(PositionCount));
  return TextManager::Get(TextManager::KEY::LABEL_WIPEOUT) + "\n" + TextManager::Get(TextManager::KEY::LABEL_WAVE) +
         std::to_string(waveCnt) + TextManager::Get(TextManager::KEY::LABEL_WAVE_TIMES);
}

std::string StageData::TimeLimit(int min, int sec) {
  // Both values are stored as given: 90 seconds are not carried over into a minute.
  LimitMinite = min;
  LimitSecond = static_cast<float>(sec);
  return TextManager::Get(TextManager::KEY::LABEL_DESTROYED) + "\n" +
         TextManager::Get(TextManager::KEY::LABEL_TIMELIMIT) + "(" + engine::NumberFormat::Padded(min, 2) + ":" +
         engine::NumberFormat::Padded(sec, 2) + ")";
}

std::string StageData::DestroyedTrucks() {
  return TextManager::Get(TextManager::KEY::LABEL_DESTROYED) + "\n" +
         TextManager::Get(TextManager::KEY::LABEL_DESTROYED_TRUCKS);
}

void StageData::SetWaveData(int wave, int num, int PanzerNumber) {
  // value() throws std::bad_optional_access on a stage without waves, and at() rejects a wave past
  // the last. A negative wave becomes a huge std::size_t and is rejected too.
  WaveData.value().at(static_cast<std::size_t>(wave)).PanzerNumber.at(static_cast<std::size_t>(num)) = PanzerNumber;
}

void StageData::SetWaveDirection(int wave, int direction) {
  // A plain cast without a range check, so the caller must pass 0 (Front) to 3 (Left).
  Direction.value().at(static_cast<std::size_t>(wave)) = static_cast<WaveDirection>(direction);
}

void StageData::SetPositionData(int index, float x, float y) {
  PositionDataClass& position = PositionData.value().at(static_cast<std::size_t>(index));
  position.x = x;
  position.y = y;
}

// Self is StageData or const StageData, so one switch serves the setters with int& and the getters
// with const int&. Slot 2 with count true yields PanzerCnt2. The deduced return type requires this
// definition to stand ahead of its uses.
template <typename Self>
auto& StageData::EnemyField(Self& self, int slot, bool count) {
  switch (slot) {
    case 1:
      return count ? self.PanzerCnt1 : self.PanzerNumber1;
    case 2:
      return count ? self.PanzerCnt2 : self.PanzerNumber2;
    case 3:
      return count ? self.PanzerCnt3 : self.PanzerNumber3;
    case 4:
      return count ? self.PanzerCnt4 : self.PanzerNumber4;
    case 5:
      return count ? self.PanzerCnt5 : self.PanzerNumber5;
    case 6:
      return count ? self.PanzerCnt6 : self.PanzerNumber6;
    default:
      throw std::out_of_range("enemy slot " + std::to_string(slot));
  }
}

template <typename Self>
auto& StageData::FriendField(Self& self, int slot, bool count) {
  switch (slot) {
    case 1:
      return count ? self.FriendPanzerCnt1 : self.FriendPanzerNumber1;
    case 2:
      return count ? self.FriendPanzerCnt2 : self.FriendPanzerNumber2;
    case 3:
      return count ? self.FriendPanzerCnt3 : self.FriendPanzerNumber3;
    case 4:
      return count ? self.FriendPanzerCnt4 : self.FriendPanzerNumber4;
    case 5:
      return count ? self.FriendPanzerCnt5 : self.FriendPanzerNumber5;
    case 6:
      return count ? self.FriendPanzerCnt6 : self.FriendPanzerNumber6;
    default:
      throw std::out_of_range("friend slot " + std::to_string(slot));
  }
}

int StageData::EnemyNumber(int slot) const { return EnemyField(*this, slot, false); }
int StageData::EnemyCount(int slot) const { return EnemyField(*this, slot, true); }
int StageData::FriendNumber(int slot) const { return FriendField(*this, slot, false); }
int StageData::FriendCount(int slot) const { return FriendField(*this, slot, true); }

void StageData::SetEnemy(int slot, int number, int count) {
  // An invalid slot throws here, before any field has changed.
  EnemyField(*this, slot, false) = number;
  EnemyField(*this, slot, true) = count;
  // Raised but not lowered again, so the slots can be filled in any order.
  if (slot > 3) EnemyPanzerPageMax = 2;
}

void StageData::SetFriend(int slot, int number, int count) {
  FriendField(*this, slot, false) = number;
  FriendField(*this, slot, true) = count;
  if (slot > 3) FriendPanzerPageMax = 2;
}
