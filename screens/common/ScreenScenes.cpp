/*
 * Ties the name of each menu scene to the function that builds it, and fills the state that a
 * screen expects to find when a run starts there directly. Nothing is handed back to the caller:
 * the steps leave their results in static classes such as InheritData and UserStaticData, which
 * the screens then read. The order of the direct start matters, because texts depend on the
 * profile, the tank catalogue on the texts, and the stage list on the mode that the hand-over may
 * have changed.
 */
#include "screens/common/ScreenScenes.h"

#include <exception>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "screens/battlefield/BattlefieldScene.h"
#include "screens/battlefield/DispBattlefieldManager.h"
#include "screens/battlemenu/BattleMenuScene.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/campaign/DispCampaignManager.h"
#include "screens/command/CampaignCommandScene.h"
#include "screens/commandbf/CampaignCommandBfScene.h"
#include "screens/dictionary/DictionaryScene.h"
#include "screens/etc/EtcScene.h"
#include "screens/event/EventScene.h"
#include "screens/evolve/EvolveScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/prize/CampaignPrizeScene.h"
#include "screens/result/CampaignResultScene.h"
#include "screens/sale/SaleScene.h"
#include "screens/settings/DataScene.h"
#include "screens/shop/BuyScene.h"
#include "screens/strengthen/StrengthenScene.h"
#include "screens/title/TitleScene.h"
#include "screens/troopset/PanzerDetailScene.h"
#include "screens/troopset/PanzerSelectPanzerScene.h"
#include "screens/troopset/TroopsetScene.h"
#include "screens/tutorial/TutorialMenuScene.h"

namespace {

// Runs one preparation step; a failure is logged and the run goes on.
template <class Step>
void Prepare(const char* what, Step step) {
  // `what` is worded to fit the log line, as in "ScreenScenes: loading the texts failed: ...".
  // Only exceptions derived from std::exception are absorbed here; anything else thrown passes on
  // to the caller.
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("ScreenScenes: ") + what + " failed: " + e.what());
  }
}

// A screen that another one opens with a hand-over (the command screens,
// after the stage screen's Go) gets, when nothing has been handed over,
// what that Go writes for the first stage of the campaign or the first
// battlefield, so that it opens as the player would see it.
void PrepareHandOver(const std::string& scene) {
  // An empty CalledScene is the sign that no screen has handed over yet. When it is filled, the
  // stage already chosen is left alone.
  if (scene == CampaignCommandScene::Name && InheritData::CalledScene.empty()) {
    InheritData::CalledScene = CampaignScene::Name;
    // Zero counts as no stage chosen. A number already set, say 5, is kept, and the scene name
    // below is then made for stage 5, so this has to come first.
    if (InheritData::StageNumber == 0) InheritData::StageNumber = 1;
    InheritData::Stage = DispCampaignManager::BattleSceneName(InheritData::Mode, InheritData::StageNumber);
  } else if (scene == CampaignCommandBfScene::Name && InheritData::Mode != InheritData::ModeType::Battlefield) {
    // Here the mode is the sign, not CalledScene: a run already in Battlefield mode keeps its
    // stage and caption. Otherwise all five values are replaced together, even a stage number set
    // earlier, since that number belonged to another mode.
    InheritData::Mode = InheritData::ModeType::Battlefield;
    InheritData::StageNumber = 1;
    InheritData::Stage = DispBattlefieldManager::BattleSceneName(1);
    InheritData::CalledScene = CampaignScene::Name;
    InheritData::EventString = DispBattlefieldManager::CaptionOf(1, " ");
  }
}

}  // namespace

// The same name for which PrepareDirectStart does nothing.
const char* ScreenScenes::FirstScene() { return TitleScene::Name; }

void ScreenScenes::RegisterScreenScenes() {
  // Build is passed as a function, not called, so registering creates no scene. The name given
  // here is the one that buttons and a direct start must ask for.
  engine::SceneManager::RegisterScene(TitleScene::Name, TitleScene::Build);
  engine::SceneManager::RegisterScene(MenuScene::Name, MenuScene::Build);
  engine::SceneManager::RegisterScene(BattleMenuScene::Name, BattleMenuScene::Build);
  engine::SceneManager::RegisterScene(EventScene::Name, EventScene::Build);
  engine::SceneManager::RegisterScene(BattlefieldScene::Name, BattlefieldScene::Build);
  engine::SceneManager::RegisterScene(CampaignScene::Name, CampaignScene::Build);
  engine::SceneManager::RegisterScene(CampaignCommandScene::Name, CampaignCommandScene::Build);
  engine::SceneManager::RegisterScene(CampaignCommandBfScene::Name, CampaignCommandBfScene::Build);
  engine::SceneManager::RegisterScene(CampaignResultScene::Name, CampaignResultScene::Build);
  engine::SceneManager::RegisterScene(CampaignPrizeScene::Name, CampaignPrizeScene::Build);
  engine::SceneManager::RegisterScene(TroopsetScene::Name, TroopsetScene::Build);
  engine::SceneManager::RegisterScene(PanzerSelectPanzerScene::Name, PanzerSelectPanzerScene::Build);
  engine::SceneManager::RegisterScene(PanzerDetailScene::Name, PanzerDetailScene::Build);
  engine::SceneManager::RegisterScene(BuyScene::Name, BuyScene::Build);
  engine::SceneManager::RegisterScene(SaleScene::Name, SaleScene::Build);
  engine::SceneManager::RegisterScene(StrengthenScene::Name, StrengthenScene::Build);
  engine::SceneManager::RegisterScene(EvolveScene::Name, EvolveScene::Build);
  engine::SceneManager::RegisterScene(DictionaryScene::Name, DictionaryScene::Build);
  engine::SceneManager::RegisterScene(DataScene::Name, DataScene::Build);
  engine::SceneManager::RegisterScene(EtcScene::Name, EtcScene::Build);
  engine::SceneManager::RegisterScene(TutorialMenuScene::Name, TutorialMenuScene::Build);
}

void ScreenScenes::PrepareDirectStart(const std::string& scene) {
  // An empty name means that no particular scene was asked for and is treated like the title. As
  // `scene` is a std::string, the comparison is by characters, not by pointer.
  if (scene.empty() || scene == TitleScene::Name) return;
  // The title's order: the texts are chosen by the profile's language.
  Prepare("loading the profile", [] { UserStaticData::LoadUserStaticData(); });
  Prepare("loading the texts", [] { TextManager::Init(); });
  // Has to run before the stage list is built: for the battlefield command screen it switches the
  // mode, and the list is made for the mode current at that time.
  PrepareHandOver(scene);
  // The main menu's: the catalogue reads the texts.
  Prepare("building the tank catalogue", [] { PanzerDataManager::PanzerDataSet(); });
  Prepare("building the stage list", [] { StageDataManager::StageDataSet(); });
}
