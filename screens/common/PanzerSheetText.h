#pragma once

#include <string>
#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "screens/common/ScreenLayout.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// How the tank screens write a tank's figures, and the fill of the shared
// tank detail panel from a catalogue row and an owned tank's upgrades. Every
// number is written the same in every locale.
class PanzerSheetText {
 public:
  PanzerSheetText() = delete;

  // ---- figures ----

  // A whole number as it is (215).
  static std::string Integer(int value);
  // The shortest form: 6 s is "6", 6.5 s "6.5" (the load time).
  static std::string General(float value);
  // One decimal ("N1"): the turret and hull turning rates.
  static std::string OneDecimal(float value);
  // A speed of the battle's units shown times 1000 with one decimal (0.04 is "40.0").
  static std::string Speed(float value);
  // An armour angle followed by "°".
  static std::string Angle(int degrees);
  // Points or a price: "#,###,##0" followed by "P" (13500 is "13,500P").
  static std::string Points(int value);
  // A bonus: "+" followed by the figure.
  static std::string Plus(const std::string& figure);

  // ---- the upgrade groups ----

  // The four groups of upgrade steps (HP, firepower, protection, mobility).
  enum class Group { HP, AT, DF, SP };
  // The counter that stands for a group: its bought steps.
  static int StandingSteps(const UserPanzerCustomData& tank, Group group);
  // The tank's own counter of a row of the panel (each row its own
  // counter: the damage bonus follows DamageAdd, not the group's).
  static int OwnCounter(const UserPanzerCustomData& tank, ScreenLayout::TankDetailPanel::Row row);
  // A group's bonus texts in the detail panel, by row.
  static std::vector<ScreenLayout::TankDetailPanel::Row> GroupRows(Group group);
  // The bonus of `steps` steps in one row of the panel ("+15", "+1.5").
  static std::string Bonus(ScreenLayout::TankDetailPanel::Row row, int steps);
  // The most steps a group takes.
  static constexpr int MaxSteps = 10;

  // ---- the detail panel ----

  // The twelve captions LABEL_BULLETS .. LABEL_BODY_TURNING, in row order.
  static void ShowLabels(const ScreenLayout::TankDetailPanel& panel);
  // The catalogue values of `row` (no upgrades): name (PanzerName), the
  // twelve figures and the three armour angles.
  static void ShowCatalogue(const ScreenLayout::TankDetailPanel& panel, const PanzerData& row);
  // The bonus of each row from the tank's own counter of that row, each
  // group yellow when its standing counter is at the maximum, else light cyan.
  static void ShowBonuses(const ScreenLayout::TankDetailPanel& panel, const UserPanzerCustomData& tank);
  // Empties the ten bonus texts.
  static void ClearBonuses(const ScreenLayout::TankDetailPanel& panel);
  // The side and top views of tank `number`, shown white (a missing picture
  // leaves its image without a sprite).
  static void ShowPictures(const ScreenLayout::TankDetailPanel& panel, const std::vector<engine::SpritePtr>& sides,
                           const std::vector<engine::SpritePtr>& tops, int number);
  // Sets a picture to the named sprite, white, or leaves it clear without
  // one. Returns whether the sprite was found.
  static bool ShowPicture(engine::Image* image, const std::vector<engine::SpritePtr>& sprites, const std::string& name);
  // The same for a text on a dark panel: a dark colour (the blue of pending
  // steps and sale prices) stands on a small cream plate behind the text
  // (a sibling named after the text with "Chip"), so that it reads there;
  // lighter colours need none. Only for texts of a fixed-size rectangle.
  static void SetOnDark(engine::Text* text, const std::string& value, engine::Color color);
  // Sets a text and its colour, if the text is there.
  static void Set(engine::Text* text, const std::string& value);
  static void Set(engine::Text* text, const std::string& value, engine::Color color);
};
