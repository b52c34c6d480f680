#pragma once

// Where units may stand in a battle scene. Sub-maps are stacked upwards, one
// camera view each; the placement tables and the battle scenes agree on these
// measures, in world units.
class StagePlayArea {
 public:
  // Sub-map n is centred at y = (n - 1) x SubMapSpacing.
  static constexpr float SubMapSpacing = 10.0f;
  // The fenced area of a sub-map around its centre: the camera shows a 1:2
  // portrait picture 10 units high; the fences keep units this far inside.
  static constexpr float HalfWidth = 2.4f;
  static constexpr float HalfHeight = 4.6f;
  // The player's tank starts at (0, PlayerStartY) of sub-map 1 and enters
  // every later sub-map at its bottom edge, at about the same height.
  static constexpr float PlayerStartY = -4.4f;
  // Campaign and event stages have three sub-maps, battlefields nine; the
  // defence (wave) stages play on sub-map 1 alone.
  static constexpr int CampaignSubMaps = 3;
  static constexpr int BattlefieldSubMaps = 9;
  // Units of one kind a sub-map can hold (the battle reads units 1 to 6).
  static constexpr int UnitsPerSubMap = 6;

  static constexpr float SubMapCentreY(int subMap) { return static_cast<float>(subMap - 1) * SubMapSpacing; }

  // Whether a point lies inside the play area of a sub-map.
  static constexpr bool Contains(int subMap, float x, float y) {
    const float dy = y - SubMapCentreY(subMap);
    return x >= -HalfWidth && x <= HalfWidth && dy >= -HalfHeight && dy <= HalfHeight;
  }
};
