#pragma once
// What the tests of the squad, shop, sale, strengthening, evolution,
// encyclopedia, settings and other menus share: a stored profile written
// into the preferences before a screen starts, the screen components, and
// the clips of their sounds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/UserStaticData.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "screens/common/ScreenLayout.h"
#include "tests/screens/ScreenTestSupport.h"

namespace screens_test {

inline constexpr const char* kErrorClip = "Sound/se_error";
inline constexpr const char* kStepClip = "Sound/se_strengthen";

// One owned tank as the profile stores it.
struct StoredTank {
  int number = 1;
  int hp = 0, at = 0, df = 0, sp = 0;  // bought steps of the four groups
  int damage = -1;                     // DamageAdd when it differs from `at`
};

// A stored profile of one country.
struct StoredProfile {
  InheritData::CountryType country = InheritData::CountryType::Germany;
  int level = 10;
  int points = 10000;
  std::vector<StoredTank> tanks = {{1}};
  std::vector<int> squad = {0, 999, 999, 999, 999};
  std::vector<int> confirmed;  // besides the bought ones
  int tutorialLevel = 5;
};

class TankScreenTest : public ScreenTest {
 protected:
  // Writes the profile into the store, as a run before this one saved it.
  void Store(const StoredProfile& p) {
    const std::string suffix = UserStaticData::CountrySuffix(p.country);
    const std::string infix = UserStaticData::PanzerInfix(p.country);
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", static_cast<int>(p.country));
    host->SetPref("TutorialLevel", p.tutorialLevel);
    host->SetPref("TechnologyLevel" + suffix, p.level);
    host->SetPref("Point" + suffix, -999);
    host->SetPref("Point" + suffix + "Sv", p.points);
    for (std::size_t i = 0; i < p.tanks.size(); ++i) {
      const StoredTank& t = p.tanks[i];
      const int pos = static_cast<int>(i) + 1;
      auto set = [&](const char* field, int value) {
        host->SetPref(UserPanzerCustomData::Key(field, infix, pos), value);
      };
      set("CustomPanzerNumber", t.number);
      set("CustomMaxHPAdd", t.hp);
      set("CustomPenetratingPowerAdd", t.at);
      set("CustomDamageAdd", t.damage >= 0 ? t.damage : t.at);
      set("CustomTurretSpeedAdd", t.at);
      set("CustomFrontArmorAdd", t.df);
      set("CustomSideArmorAdd", t.df);
      set("CustomRearArmorAdd", t.df);
      set("CustomFwSpeedAdd", t.sp);
      set("CustomBkSpeedAdd", t.sp);
      set("CustomPivotTurnSpeedAdd", t.sp);
      host->SetPref("ConfirmedPanzer" + std::to_string(t.number), 1);
    }
    for (std::size_t s = 0; s < p.squad.size(); ++s)
      host->SetPref("CmdList" + suffix + std::to_string(s + 1), p.squad[s]);
    for (int n : p.confirmed) host->SetPref("ConfirmedPanzer" + std::to_string(n), 1);
  }

  // Stores the profile and opens the screen as `tanks --scene NAME` does.
  void Open(const StoredProfile& p, const std::string& scene) {
    Store(p);
    StartDirect(scene);
    engine::Audio::ClearPlayed();
  }

  template <class Screen>
  static Screen* Find(const std::string& name) {
    engine::GameObject* holder = engine::Host::FindAny(name);
    return holder != nullptr ? holder->GetComponent<Screen>() : nullptr;
  }

  // The text of a slot's child ("TextPrice" of "PanzerButton03").
  std::string SlotText(int slot, const std::string& child) {
    engine::GameObject* button = engine::Host::FindAny(ScreenLayout::SlotButtonName(slot));
    if (button == nullptr) return "<no slot>";
    engine::Transform* t = button->GetTransform()->Find(child);
    if (t == nullptr) return "<no child>";
    auto* text = t->GetGameObject()->GetComponent<engine::Text>();
    return text != nullptr ? text->text : "<no text>";
  }
  // Whether the slot's button takes touches.
  bool SlotUsable(int slot) { return host->IsInteractable(ScreenLayout::SlotButtonName(slot)).value_or(false); }

  // The profile as the next run loads it.
  static void Reload() { UserStaticData::LoadUserStaticData(); }
};

inline bool SameColor(engine::Color a, engine::Color b) {
  constexpr float kEps = 0.002f;
  return std::abs(a.r - b.r) < kEps && std::abs(a.g - b.g) < kEps && std::abs(a.b - b.b) < kEps &&
         std::abs(a.a - b.a) < kEps;
}

}  // namespace screens_test
