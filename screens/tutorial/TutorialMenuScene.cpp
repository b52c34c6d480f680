/*
 * Builds the tutorial menu: three large buttons stacked from the top, a joystick picture on the
 * first, and an exit button. Each button is bound to a handler of DispTutorialManager and stored
 * in its field, through which Start later captions it and may disable it.
 */
#include "screens/tutorial/TutorialMenuScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/tutorial/DispTutorialManager.h"

namespace {

constexpr float kFirstButtonTop = ScreenLayout::ContentTop + 32.0f;
// The second button's top lies one button height and 76 units (32 + 44) below ContentTop, the
// third's two heights and 120 units.
constexpr float kButtonStep = ScreenLayout::LargeButtonHeight + 44.0f;
// The two move lessons read the same; the joystick one shows a stick.
constexpr float kIconSize = 96.0f;

}  // namespace

void TutorialMenuScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispTutorialManager>(canvas, "DispTutorialManager");
  screen->InformationTutorial = ScreenLayout::CreateHeading(canvas, "InformationTutorial");
  float top = kFirstButtonTop;
  screen->ButtonMenuMoveJS = ScreenLayout::CreateLargeButton(
      canvas, "ButtonMenuMoveJS", top, ScreenLayout::Call(screen, &DispTutorialManager::MoveButtonJS), "", true);
  // A child of the button, anchored to its left edge, so it has to be created after the button and
  // moves with it.
  engine::Image* stick = engine::UiFactory::CreateImage(
      screen->ButtonMenuMoveJS->GetGameObject(), "JoystickIcon",
      engine::UiRect::AnchoredAt({0, 0.5f}, {24, 0}, {kIconSize, kIconSize}), ScreenLayout::SkinSprite("JoystickBase"));
  // Neither picture takes touches, which leaves a press on the stick to the button beneath.
  stick->raycastTarget = false;
  engine::Image* knob =
      engine::UiFactory::CreateImage(stick->GetGameObject(), "Knob", engine::UiRect::Centered(0, 12, 40, 40),
                                     ScreenLayout::SkinSprite("JoystickKnob"));
  knob->raycastTarget = false;
  top += kButtonStep;
  screen->ButtonMenuMove = ScreenLayout::CreateLargeButton(
      canvas, "ButtonMenuMove", top, ScreenLayout::Call(screen, &DispTutorialManager::MoveButton));
  top += kButtonStep;
  screen->ButtonMenuFire = ScreenLayout::CreateLargeButton(
      canvas, "ButtonMenuFire", top, ScreenLayout::Call(screen, &DispTutorialManager::FireButton));
  screen->ButtonExit = ScreenLayout::CreateBackButton(
      canvas, ScreenLayout::Call(screen, &DispTutorialManager::ExitButton), "ButtonExit");
  // One button fills both fields: Start captions and gates it as ButtonExit, while ButtonBack is
  // the inherited field that other screens fill with their back button.
  screen->ButtonBack = screen->ButtonExit;
}
