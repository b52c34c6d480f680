#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The encyclopedia of scene "S0105_PanzerSelectDictionary": the current
// country's player tanks in catalogue order in 40 fixed slots, each filled
// once the player has ever acquired the tank, a counter of the acquired
// ones, and a card with a tank's data sheet whose pictures cycle
// through the paint schemes of the eras reached. It writes nothing.
class DispDictionaryManager : public DispManager {
 public:
  DispDictionaryManager();

  // The heading; its child "Text" shows INFORMATION_DICTIONARY.
  engine::Handle<engine::Image> InformationDictionary;
  // The card.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> PanzerSideImage, PanzerTopImage;
  engine::Handle<engine::Text> PanzerNameText, LengthText, WidthText, HeightText, WeightText, SpeedText, MainGunText,
      CountryText, ArmorHullFrontText, ArmorHullSideText, ArmorHullRearText, EngineText, CrewText;
  engine::Handle<engine::Text> LblLengthText, LblWidthText, LblHeightText, LblWeightText, LblSpeedText, LblMainGunText,
      LblCountryText, LblArmorHullText, LblArmorHullFrontText, LblArmorHullSideText, LblArmorHullRearText,
      LblEngineText, LblCrewText;
  // The acquired count, " / ", and the list's length.
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The paint-scheme button (bound to ColorButton) and its caption.
  engine::Handle<engine::Button> NextColorButton;
  engine::Handle<engine::Text> NextColorButtonText;
  // The overlay shown until the list is filled.
  engine::Handle<engine::Image> UpdateImage;
  engine::Handle<engine::Text> UpdateText;
  // The country's sheet sets 1 to 4 (sets it does not have stay empty).
  std::vector<engine::SpritePtr> spritesSide1, spritesSide2, spritesSide3, spritesSide4;
  std::vector<engine::SpritePtr> spritesTop1, spritesTop2, spritesTop3, spritesTop4;
  // The set of the technology level (1 to 4): the list's pictures and the card's first scheme.
  int currentNum = 1;
  // The set shown on the card.
  int changeNum = 1;
  // The tank number on the card.
  int pzNum = 0;

  static constexpr const char* MenuScene = "S01_Menu";
  static constexpr int SlotCount = 40;
  // The set-up waits this long after the start, behind the overlay.
  static constexpr float StartDelay = 0.5f;

  // Slot k opens the card of display index k.
  void MenuButton(int slot);
  // Opens the card of the tank at display index num.
  void DspDetail(int num);
  // Closes the card.
  void DialogOKButton() override;
  // The next paint scheme of the eras reached.
  void ColorButton();
  void ExitButton();

 protected:
  void Awake() override;
  void Start() override;
  std::string KindName() const override { return "DispDictionaryManager"; }

 private:
  void StartMain();
  void spriteDsp();
};
