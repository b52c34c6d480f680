/*
 * Builds the battle screen and returns its canvas. Small helpers make the labels, gauges and the
 * two mirrored unit panels; Build places them with the messages, the stick and the buttons, then
 * adds ShootBarCtrl and FireBtn and connects the buttons to them. Object names matter here:
 * FireBtn looks up "ShootBarCtrlH_F" by name in its Start, so a renamed element would leave the
 * fire key without a gauge to ask.
 */
#include "battle/scenes/BattleInterface.h"

#include <string>

#include "battle/hud/FireBtn.h"
#include "battle/hud/ShootBarCtrl.h"
#include "engine/base/Color.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::UiFactory;
using engine::UiRect;

constexpr const char* SkinSheet = "UI/Skin";
constexpr const char* ObjectsSheet = "Battle/Objects";
// The canvas, and the height of the top bar.
constexpr float CanvasWidth = 720.0f;
constexpr float CanvasHeight = 1440.0f;
constexpr float TopBarHeight = 156.0f;
// Thumb-sized controls.
constexpr float FireButtonSize = 230.0f;
constexpr float LockButtonSize = 150.0f;
constexpr float JoystickRing = 260.0f;

const Color Ink(1.0f, 1.0f, 1.0f);
const Color Shadow(0.0f, 0.0f, 0.0f, 0.85f);
const Color Amber(1.0f, 0.82f, 0.25f);
const Color LifeGreen(0.35f, 0.85f, 0.3f);
const Color EnemyRed(0.9f, 0.25f, 0.2f);
const Color ReloadYellow(0.95f, 0.75f, 0.2f);

// Looks a single picture up by name in the same sheet that Build gives the factory as its skin.
engine::SpritePtr Skin(const char* name) {
  return engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(SkinSheet), name);
}

// A label over the battlefield, with a dark border to stay legible over any
// ground; the labels on the darkened top bar need none (a border draws the
// text several times over, and the bar's labels change every frame).
engine::Text* Label(engine::GameObject* parent, const std::string& name, const UiRect& rect, const std::string& text,
                    int size, engine::TextAnchor anchor, Color color = Ink, bool border = true) {
  engine::Text* label = UiFactory::CreateText(parent, name, rect, text, size, anchor, color);
  if (border) {
    auto* outline = label->GetGameObject()->AddComponent<engine::Outline>();
    outline->effectColor = Shadow;
    outline->effectDistance = {2.0f, 2.0f};
  }
  return label;
}

// A gauge whose fill shows `picture` of the skin, or a plain bar of `fill` without one.
engine::Slider* Gauge(engine::GameObject* parent, const std::string& name, const UiRect& rect, Color fill,
                      const char* picture = nullptr) {
  // The gauge runs from 0 to 100, the same scale as ShootBarCtrl's load value, which can therefore
  // be written to it without conversion.
  engine::Slider* gauge = UiFactory::CreateSlider(parent, name, rect, 0.0f, 100.0f, 100.0f, false, fill);
  // The picture and colour are applied to the slider's fill child; if that child or its image is
  // absent, the gauge stays as the factory made it.
  if (engine::Transform* bar = gauge->GetTransform()->Find("Fill Area/Fill")) {
    if (auto* image = bar->GetGameObject()->GetComponent<engine::Image>()) {
      image->sprite = picture != nullptr ? Skin(picture) : nullptr;
      // Slicing keeps a picture's border undistorted while the middle stretches, so it is chosen
      // only for a sprite that has a border. A plain bar, or a picture without a border, is drawn
      // Simple.
      image->type = image->sprite && !image->sprite->Border().IsZero() ? engine::Image::Type::Sliced
                                                                       : engine::Image::Type::Simple;
      // A picture is tinted white to show its own colours; a plain bar takes its colour from the
      // fill argument.
      image->color = picture != nullptr ? Color(1, 1, 1) : fill;
    }
  }
  return gauge;
}

// One side of the top bar: a name, a life gauge, and the rounds with a shell beside them.
void UnitPanel(engine::GameObject* bar, const char* who, bool left, Color lifeColor) {
  // The sign of x and the anchor corner mirror the panel, so the same distances serve both sides:
  // 16 units in from the left edge or 16 in from the right.
  const float x = left ? 16.0f : -16.0f;
  const engine::Vector2 anchor{left ? 0.0f : 1.0f, 1.0f};
  const engine::TextAnchor align = left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
  engine::Text* name = Label(bar, std::string(who) + "Name", UiRect::AnchoredAt(anchor, {x, -12.0f}, {250.0f, 40.0f}),
                             "", 20, align, Ink, false);
  // With best fit off, the name keeps its size of 20 whatever its length.
  name->resizeTextForBestFit = false;
  // The left gauge shows the skin's picture in place of lifeColor; the right one is a plain bar in
  // that colour.
  Gauge(bar, std::string(who) + "LifeSlider", UiRect::AnchoredAt(anchor, {x, -60.0f}, {250.0f, 28.0f}), lifeColor,
        left ? "GaugeLife" : nullptr);
  // On the right the shell moves out to -16 - 222 = -238, past the 200-wide number box placed at
  // -16. On the left the shell stays at 16 and the number moves 26 aside, to 42.
  const float shellX = left ? x : x - 222.0f;
  engine::Image* shell = UiFactory::CreateImage(
      bar, std::string(who) + "ShellIcon", UiRect::AnchoredAt(anchor, {shellX, -98.0f}, {14.0f, 40.0f}),
      engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(ObjectsSheet), "Shell_Player"));
  // The icon is decoration and must not catch touches.
  shell->raycastTarget = false;
  Label(bar, std::string(who) + "BulletsNum",
        UiRect::AnchoredAt(anchor, {left ? x + 26.0f : x, -96.0f}, {200.0f, 44.0f}), "", 34, align, Ink, false);
}

}  // namespace

engine::GameObject* BattleInterface::Build() {
  // Comes before the first element is created, so that the skin is in place for the widgets that
  // follow.
  UiFactory::SetSkin(engine::UiSkin::FromSheet(SkinSheet));
  engine::GameObject* canvas = UiFactory::CreateCanvas("BattleCanvas");

  // The controls fill the picture; on a screen taller than 1:2 the controller shrinks this panel to it.
  engine::GameObject* controls = UiFactory::CreateElement(canvas, "DispCtrlPanel", UiRect::Fill());

  engine::GameObject* bar =
      UiFactory::CreateImage(controls, "TopBar",
                             UiRect::AnchoredAt({0.5f, 1.0f}, {0.0f, 0.0f}, {CanvasWidth, TopBarHeight}), nullptr,
                             Color(0.0f, 0.0f, 0.0f, 0.45f))
          ->GetGameObject();
  // The bar spans the full width of the picture, so it would otherwise take touches that land on
  // it.
  bar->GetComponent<engine::Image>()->raycastTarget = false;
  UnitPanel(bar, "Player", true, LifeGreen);
  UnitPanel(bar, "Enemy", false, EnemyRed);
  Label(bar, "WaveCntText", UiRect::AnchoredAt({0.5f, 1.0f}, {0.0f, -14.0f}, {200.0f, 52.0f}), "MAP 1/3", 40,
        engine::TextAnchor::MiddleCenter, Ink, false);
  Label(bar, "TimerText", UiRect::AnchoredAt({0.5f, 1.0f}, {0.0f, -74.0f}, {200.0f, 50.0f}), "", 38,
        engine::TextAnchor::MiddleCenter, Ink, false);

  engine::Text* start = Label(controls, "GameStartText", UiRect::Centered(0.0f, 160.0f, 680.0f, 130.0f), "PANZER VOR!",
                              84, engine::TextAnchor::MiddleCenter, Amber);
  // Best fit lets the text shrink to its box, with 84 as the upper limit.
  start->resizeTextForBestFit = true;
  start->resizeTextMaxSize = 84;
  engine::Text* over = Label(controls, "GameOverText", UiRect::Centered(0.0f, 160.0f, 700.0f, 130.0f), "", 76,
                             engine::TextAnchor::MiddleCenter);
  over->resizeTextForBestFit = true;
  over->resizeTextMaxSize = 76;
  // Hidden at the start by disabling the text component alone; its object stays active.
  over->SetEnabled(false);
  Label(controls, "WaveMessageText", UiRect::Centered(0.0f, 40.0f, 600.0f, 90.0f), "", 56,
        engine::TextAnchor::MiddleCenter, Amber);

  engine::GameObject* go = UiFactory::CreateImage(controls, "GoMessage", UiRect::Centered(0.0f, 420.0f, 420.0f, 110.0f),
                                                  Skin("Panel"), Color(0.1f, 0.35f, 0.1f, 0.75f))
                               ->GetGameObject();
  // The panel picture is stretched to 420 by 110, and slicing keeps its border in proportion.
  go->GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
  go->GetComponent<engine::Image>()->raycastTarget = false;
  // The escaped bytes are the UTF-8 form of U+25B2, an upward triangle, on each side of the word.
  Label(go, "GoMessageText", UiRect::Fill(), "\xE2\x96\xB2 GO \xE2\x96\xB2", 64, engine::TextAnchor::MiddleCenter,
        Color(0.6f, 1.0f, 0.5f));

  // The stick appears where the left thumb lands, anywhere in the lower left.
  engine::FloatingJoystick* stick = UiFactory::CreateFloatingJoystick(
      controls, "Floating Joystick", UiRect::AnchoredAt({0.0f, 0.0f}, {0.0f, 0.0f}, {360.0f, 640.0f}), JoystickRing);
  // Ignores the slight movement of a thumb that is only resting on the stick.
  stick->deadZone = 0.1f;

  // Placed 70 up and 230 high, the button ends at 300, which leaves 30 free below the lock buttons
  // at 330.
  engine::Button* fire = UiFactory::CreateButton(
      controls, "FireButton", UiRect::AnchoredAt({1.0f, 0.0f}, {-28.0f, 70.0f}, {FireButtonSize, FireButtonSize}),
      "FIRE", {}, Skin("FireButton"));
  // The creating call takes no caption size, so the caption is styled afterwards, if the button
  // has one.
  if (engine::Text* caption = fire->GetGameObject()->GetComponentInChildren<engine::Text>()) {
    caption->fontSize = 40;
    caption->color = Ink;
  }
  // Shares the fire button's width and right offset and lies beneath it: from 28 up, 30 high, it
  // ends at 58, 12 short of the button.
  engine::Slider* gauge =
      Gauge(controls, "ReloadGauge", UiRect::AnchoredAt({1.0f, 0.0f}, {-28.0f, 28.0f}, {FireButtonSize, 30.0f}),
            ReloadYellow, "GaugeReload");
  // The offset -198 is the right-hand button's -28 less one button width of 150 and a gap of 20; a
  // change to LockButtonSize needs a new offset. The caption bytes are U+25C0, a left-pointing
  // triangle.
  engine::Button* lockPrevious = UiFactory::CreateButton(
      controls, "LockButtonL", UiRect::AnchoredAt({1.0f, 0.0f}, {-198.0f, 330.0f}, {LockButtonSize, LockButtonSize}),
      "\xE2\x97\x80", {}, Skin("LockButton"));
  // The caption bytes are U+25B6, a right-pointing triangle.
  engine::Button* lockNext = UiFactory::CreateButton(
      controls, "LockButtonR", UiRect::AnchoredAt({1.0f, 0.0f}, {-28.0f, 330.0f}, {LockButtonSize, LockButtonSize}),
      "\xE2\x96\xB6", {}, Skin("LockButton"));
  for (engine::Button* lock : {lockPrevious, lockNext}) {
    if (engine::Text* caption = lock->GetGameObject()->GetComponentInChildren<engine::Text>()) {
      caption->fontSize = 44;
      caption->color = Ink;
    }
  }

  // The gauge's keeper and the buttons' handlers.
  engine::GameObject* bars = UiFactory::CreateElement(controls, "ShootBarCtrlH_F", UiRect::Centered(0, 0, 0, 0));
  auto* shootBar = bars->AddComponent<ShootBarCtrl>();
  // Both objects must be set before ShootBarCtrl::Start runs, since it fetches the slider and
  // button components from them once and does not try again.
  shootBar->slider = gauge->GetGameObject();
  shootBar->firebtn = fire->GetGameObject();
  engine::GameObject* handlers = UiFactory::CreateElement(controls, "FireBtnCtrl", UiRect::Centered(0, 0, 0, 0));
  auto* fireBtn = handlers->AddComponent<FireBtn>();
  // This is the gauge a shot empties. FireBtn fills its other gauge handle itself, by name, and
  // without this line a shot would leave the gauge full and the button usable.
  fireBtn->s1 = shootBar;
  // The listeners capture a handle and test it at each press, so a press that comes after the
  // FireBtn has gone does nothing.
  const engine::Handle<FireBtn> target(fireBtn);
  // Firing and locking act as the finger lands, as a trigger does.
  fire->onPress.AddListener(handlers, [target] {
    if (target) target->PushGunFireBtn();
  });
  // The left button ends in PlayerLockingBtn(0) and the right one in PlayerLockingBtn(1), so
  // swapping the two listeners would reverse the direction of the search.
  lockPrevious->onPress.AddListener(handlers, [target] {
    if (target) target->PushLockingBtn();
  });
  lockNext->onPress.AddListener(handlers, [target] {
    if (target) target->PushLockingBtn1();
  });

  // Covers of the bands above and below the picture on a taller screen.
  for (const auto& [name, y] : {std::pair{"TopHiddenPanel", 835.0f}, std::pair{"BottomHiddenPanel", -835.0f}}) {
    // Each cover is 1440 * 0.16 = 230.4 high. Centred at 835 it reaches from 719.8 to 950.2, just
    // overlapping the picture's edge at 720 so that no gap shows. Its parent is the canvas, not
    // the controls panel, so it does not shrink when that panel does.
    engine::Image* cover = UiFactory::CreateImage(
        canvas, name, UiRect::Centered(0.0f, y, CanvasWidth, CanvasHeight * 0.16f), nullptr, engine::Color::Black());
    // The covers only hide the bands; they take no touches.
    cover->raycastTarget = false;
  }
  return canvas;
}
