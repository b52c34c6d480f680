#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What the screens of the player's own tanks share (the owned-tank list,
// the sale, strengthening and evolution screens): the tank sheets of the
// level rule, the fill of the 30 tank slots from the current country's
// owned list (slot k shows owned tank k - 1) and the owned-tank counter.
class OwnedTankList {
 public:
  OwnedTankList() = delete;

  // The side and top sprites of the level rule for the current country and
  // technology level (empty for a country without tank sheets).
  struct Sheets {
    std::vector<engine::SpritePtr> side;
    std::vector<engine::SpritePtr> top;
  };
  static Sheets LevelSheets();

  // What a screen adds to a filled slot: the slot number, its button
  // object, the owned tank and its catalogue row.
  using SlotHook = std::function<void(int slot, engine::GameObject& button, const UserPanzerCustomData& tank,
                                      const PanzerData& row)>;

  // Fills the slots "PanzerButton01" .. "PanzerButton30": for an owned tank
  // its abbreviation (black), spec line with upgrades, side view (white),
  // the squad mark when the tank stands in the command list, the button
  // enabled, then `hook`; beyond the owned count only the squad mark is
  // switched off. A tank the catalogue does not know (a damaged profile)
  // is logged and its slot stays unusable, so the other slots still fill.
  static void Fill(const std::vector<engine::SpritePtr>& sides, const SlotHook& hook = {});

  // The owned count followed by " / 30".
  static std::string CountText();

  // The label `child` of a slot ("TextPrice"), or null.
  static engine::Text* SlotText(engine::GameObject& slot, const std::string& child);
};
