#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The battlefield list of scene "S0108_Battlefield": twelve battlefields,
// ten of them playable and always open, each with its map and its name and
// date. A battlefield button sets the battlefield mode, names the
// battlefield's battle scene and opens the stage screen for it; the last
// two are not playable yet. Back leads to the battle menu.
class DispBattlefieldManager : public DispManager {
 public:
  engine::Handle<engine::Image> InformationBattlefield;
  engine::Handle<engine::Text> InformationBattlefieldText;
  engine::Handle<engine::Button> ButtonBattlefield1;
  engine::Handle<engine::Button> ButtonBattlefield2;
  engine::Handle<engine::Button> ButtonBattlefield3;
  engine::Handle<engine::Button> ButtonBattlefield4;
  engine::Handle<engine::Button> ButtonBattlefield5;
  engine::Handle<engine::Button> ButtonBattlefield6;
  engine::Handle<engine::Button> ButtonBattlefield7;
  engine::Handle<engine::Button> ButtonBattlefield8;
  engine::Handle<engine::Button> ButtonBattlefield9;
  engine::Handle<engine::Button> ButtonBattlefield10;
  engine::Handle<engine::Button> ButtonBattlefield11;
  engine::Handle<engine::Button> ButtonBattlefield12;
  engine::Handle<engine::Image> ButtonBattlefield1Image;
  engine::Handle<engine::Image> ButtonBattlefield2Image;
  engine::Handle<engine::Image> ButtonBattlefield3Image;
  engine::Handle<engine::Image> ButtonBattlefield4Image;
  engine::Handle<engine::Image> ButtonBattlefield5Image;
  engine::Handle<engine::Image> ButtonBattlefield6Image;
  engine::Handle<engine::Image> ButtonBattlefield7Image;
  engine::Handle<engine::Image> ButtonBattlefield8Image;
  engine::Handle<engine::Image> ButtonBattlefield9Image;
  engine::Handle<engine::Image> ButtonBattlefield10Image;
  engine::Handle<engine::Image> ButtonBattlefield11Image;
  engine::Handle<engine::Image> ButtonBattlefield12Image;
  engine::Handle<engine::Text> ButtonBattlefield1Text;
  engine::Handle<engine::Text> ButtonBattlefield2Text;
  engine::Handle<engine::Text> ButtonBattlefield3Text;
  engine::Handle<engine::Text> ButtonBattlefield4Text;
  engine::Handle<engine::Text> ButtonBattlefield5Text;
  engine::Handle<engine::Text> ButtonBattlefield6Text;
  engine::Handle<engine::Text> ButtonBattlefield7Text;
  engine::Handle<engine::Text> ButtonBattlefield8Text;
  engine::Handle<engine::Text> ButtonBattlefield9Text;
  engine::Handle<engine::Text> ButtonBattlefield10Text;
  engine::Handle<engine::Text> ButtonBattlefield11Text;
  engine::Handle<engine::Text> ButtonBattlefield12Text;
  // Set to 0 at start; nothing else reads it.
  int nowPage = 0;
  // The sheet "Battlefield_map".
  std::vector<engine::SpritePtr> spritesMap;

  static constexpr const char* CampaignScene = "S0102_Campaign";
  static constexpr const char* BattleMenuScene = "S0100_BattleMenu";
  static constexpr int ButtonCount = 12;
  static constexpr int PlayableCount = 10;

  // The battle scene of battlefield i: "Battlefield001" .. "Battlefield010".
  static std::string BattleSceneName(int i);
  // The two texts of button i joined by `separator`.
  static std::string CaptionOf(int i, const std::string& separator);

  void Battlefield1Button();
  void Battlefield2Button();
  void Battlefield3Button();
  void Battlefield4Button();
  void Battlefield5Button();
  void Battlefield6Button();
  void Battlefield7Button();
  void Battlefield8Button();
  void Battlefield9Button();
  void Battlefield10Button();
  void Battlefield11Button();
  void Battlefield12Button();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispBattlefieldManager"; }

 private:
  // Fills the twelve buttons: captions, map pictures, the last two switched off.
  void DispButton();
  // The sprite of spritesMap named exactly "Battlefield_map" + n; null when missing.
  engine::SpritePtr GetMapSprite(int n) const;
  // Battlefield i (1 to 10) chosen.
  void BattlefieldButton(int i);

  engine::Button* ButtonOf(int i) const;
  engine::Image* ImageOf(int i) const;
  engine::Text* TextOf(int i) const;
};
