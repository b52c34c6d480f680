/*
 * Builds the scene of a tutorial battle from code and hands its parts to the lesson's controller.
 * The field comes first, then the controller on its own object, then the battle interface, since
 * the lesson's panel and frame need both the canvas and the controller. The panel's buttons call
 * back into the controller, and the rest is handed over through its public handles. What a lesson
 * shows only at times starts inactive, and the controller switches it on as the steps go by.
 */
#include "battle/tutorial/TutorialScene.h"

#include <string>

#include "battle/scenes/BattleInterface.h"
#include "battle/scenes/BattleSceneBuilder.h"
#include "battle/scenes/StageLayout.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/DrawOrder.h"
#include "battle/templates/EffectTemplates.h"
#include "battle/tutorial/TutorialMarker.h"
#include "battle/tutorial/TutorialMngCtrl.h"
#include "core/TextManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::UiFactory;
using engine::UiRect;
using B = BattleSceneBuilder;
using S = TutorialScene;

constexpr const char* TerrainSheet = "Battle/Terrain";
constexpr const char* SkinSheet = "UI/Skin";
// Walls and fences are thin bars.
constexpr float BarThickness = 0.1f;
// The lesson panel: under the battle's top bar (156 canvas pixels), across
// the screen, well above the stick's area and the lock buttons.
constexpr float CanvasWidth = 720.0f;
// Leaves 12 pixels under the top bar. The panel then reaches down to 168 + 250 = 418.
constexpr float PanelTop = 168.0f;
constexpr float PanelWidth = 696.0f;
constexpr float PanelHeight = 250.0f;
constexpr float PanelInset = 24.0f;
// Its right column holds the next button, the tick or the OK, thumb-sized.
constexpr float ColumnWidth = 150.0f;
constexpr float ButtonSize = 124.0f;
constexpr float CheckSize = 100.0f;
// The text box gives up this height to the counter, so a taller counter means a lower text box.
constexpr float CounterHeight = 40.0f;
constexpr int TextSize = 36;
constexpr int TextMinSize = 26;
constexpr int CounterSize = 26;
constexpr int ButtonLabelSize = 48;
// The way out of a lesson: under the panel's left end, left of where "GO"
// blinks, clear of the road up the middle and of the stick's lower half of
// the screen.
constexpr float BackButtonGap = 12.0f;
constexpr float BackButtonWidth = 130.0f;
constexpr float BackButtonHeight = 112.0f;
constexpr int BackLabelSize = 32;
constexpr int BackLabelMinSize = 20;
// "GO" blinks just under the panel, where the exit's way starts.
constexpr float GoMessageY = 230.0f;
// The frame around the controls a step talks about.
constexpr float FrameThickness = 8.0f;
// The marks' sizes on the ground, in world units.
constexpr float MarkerSize = 0.9f;
constexpr float ArrowSize = 1.0f;
constexpr float HitMarkSize = 0.6f;

const Color LessonInk(1.0f, 1.0f, 1.0f);
const Color Amber(1.0f, 0.78f, 0.2f);

engine::SpritePtr Skin(const char* name) {
  return engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(SkinSheet), name);
}

// Adds a collider and no sprite, so what it makes blocks without being drawn. The position is the
// middle of the bar.
void Wall(const std::string& name, float x, float y, float w, float h) {
  auto* box = B::Make(name, x, y)->AddComponent<engine::BoxCollider2D>();
  box->SetSize({w, h});
}

void Ground() {
  engine::GameObject* ground = B::Make("Ground1", 0.0f, 0.0f);
  ground->SetLayer(BattleLayers::Effects);
  auto* sr = ground->AddComponent<engine::SpriteRenderer>();
  // Ordinary ground goes with the controller, which clears the snow and desert flags in its Start.
  sr->sprite =
      engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(TerrainSheet),
                                StageLayout::TerrainName(StageLayout::Ground::Ordinary, StageLayout::Period::War, 1));
  sr->sortingOrder = DrawOrder::Ground;
}

// The side walls and the bottom, the top fence that opens, and the wall
// that ends the lane behind it.
void Walls() {
  // The side walls run past the top fence to the lane's end: this middle minus half of sideHeight
  // is -HalfHeight, and plus half of it is LaneEndY. Without the extra length the tank could leave
  // sideways once the fence is open.
  const float laneMiddle = (S::LaneEndY - S::HalfHeight) * 0.5f;
  const float sideHeight = S::LaneEndY + S::HalfHeight;
  // Each bar is moved out by half its thickness, 0.05, so that its inner face lies exactly on the
  // edge of the area and takes no room from it.
  Wall("LeftCover1", -(S::HalfWidth + BarThickness * 0.5f), laneMiddle, BarThickness, sideHeight);
  Wall("RightCover1", S::HalfWidth + BarThickness * 0.5f, laneMiddle, BarThickness, sideHeight);
  Wall("FenceBottom1", 0.0f, -(S::HalfHeight + BarThickness * 0.5f), 2.0f * S::HalfWidth, BarThickness);
  Wall("LaneEnd", 0.0f, S::LaneEndY + BarThickness * 0.5f, 2.0f * S::HalfWidth, BarThickness);

  // The controller finds this object by its name and deactivates it to open the exit, which takes
  // the collider away too. A new name here must be changed there as well, or the exit stays shut.
  engine::GameObject* top = B::Make("FenceTop1", 0.0f, S::FenceTopY);
  top->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f * S::HalfWidth, BarThickness});
  B::FencePanels(top);
}

// A mark on the ground, hidden until the lesson shows it.
TutorialMarker* Mark(const std::string& name, engine::SpritePtr sprite, float size, int order) {
  engine::GameObject* object = B::Make(name, 0.0f, 0.0f);
  object->SetLayer(BattleLayers::Effects);
  auto* sr = object->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  auto* mark = object->AddComponent<TutorialMarker>();
  // Scales by width: a sprite 1.8 units wide with a size of 0.9 gets 0.5. Without a sprite, or
  // with one of no width, the scale stays 1, which also avoids a division by zero.
  if (sprite && sprite->WorldWidth() > 0.0f) mark->baseScale = size / sprite->WorldWidth();
  object->GetTransform()->SetLocalScale({mark->baseScale, mark->baseScale, 1.0f});
  object->SetActive(false);
  return mark;
}

// A button of the panel's right column with a one-glyph caption.
engine::Button* ColumnButton(engine::GameObject* panel, const std::string& name, const std::string& caption,
                             std::function<void()> onClick) {
  // The shift from the right edge is (150 - 124) / 2 = 13, which leaves 13 pixels on either side
  // of the button within the column.
  engine::Button* button = UiFactory::CreateButton(
      panel, name,
      UiRect::AnchoredAt({1.0f, 0.5f}, {-(ColumnWidth - ButtonSize) * 0.5f, 0.0f}, {ButtonSize, ButtonSize}), caption,
      std::move(onClick), Skin("Button"));
  if (auto* image = button->GetGameObject()->GetComponent<engine::Image>()) image->type = engine::Image::Type::Sliced;
  if (engine::Text* label = button->GetGameObject()->GetComponentInChildren<engine::Text>()) {
    label->fontSize = ButtonLabelSize;
    label->color = LessonInk;
  }
  // The next button, the OK and the tick share one place in the column, so they start hidden and
  // EnterStep sets them for each step.
  button->GetGameObject()->SetActive(false);
  return button;
}

void LessonPanel(engine::GameObject* canvas, TutorialMngCtrl* gmc) {
  // Falls back to the canvas itself when the interface has no such child, so the lesson still gets
  // its panel.
  engine::Transform* controls = canvas->GetTransform()->Find("DispCtrlPanel");
  engine::GameObject* parent = controls != nullptr ? controls->GetGameObject() : canvas;
  engine::Image* back = UiFactory::CreateImage(
      parent, "TutorialPanel", UiRect::AnchoredAt({0.5f, 1.0f}, {0.0f, -PanelTop}, {PanelWidth, PanelHeight}),
      Skin("Panel"), Color(1.0f, 1.0f, 1.0f, S::PanelOpacity));
  back->type = engine::Image::Type::Sliced;
  // Touches on the panel's bare area go through to what lies beneath; its buttons take their own.
  back->raycastTarget = false;
  engine::GameObject* panel = back->GetGameObject();

  engine::Text* counter = UiFactory::CreateText(
      panel, "TutorialStepText", UiRect::AnchoredAt({0.0f, 1.0f}, {PanelInset, -12.0f}, {200.0f, CounterHeight}), "",
      CounterSize, engine::TextAnchor::MiddleLeft, Amber);
  // The box is 696 - 24 - 150 = 522 wide, ending where the right column starts, and 250 - 16 - 12
  // - 40 = 182 high, ending where the counter starts.
  engine::Text* text = UiFactory::CreateText(
      panel, "TutorialText",
      UiRect::AnchoredAt({0.0f, 0.0f}, {PanelInset, 16.0f},
                         {PanelWidth - PanelInset - ColumnWidth, PanelHeight - 16.0f - 12.0f - CounterHeight}),
      "", TextSize, engine::TextAnchor::MiddleLeft, LessonInk);
  // A long text, or a longer translation, shrinks from 36 down to 26 at the least to fit the box.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = TextMinSize;
  text->resizeTextMaxSize = TextSize;

  engine::Image* check = UiFactory::CreateImage(
      panel, "TutorialCheck",
      UiRect::AnchoredAt({1.0f, 0.5f}, {-(ColumnWidth - CheckSize) * 0.5f, 0.0f}, {CheckSize, CheckSize}),
      Skin("CheckMark"));
  check->raycastTarget = false;
  check->preserveAspect = true;
  check->GetGameObject()->SetActive(false);

  // The button callbacks keep a handle and test it before each call, so a click that comes after
  // the controller is gone does nothing.
  const engine::Handle<TutorialMngCtrl> target(gmc);
  engine::Button* next = ColumnButton(panel, "TutorialNextButton", "\xE2\x96\xB6", [target] {
    if (target) target->NextButtonClick();
  });
  engine::Button* end = ColumnButton(panel, "TutorialEndButton", "OK", [target] {
    if (target) target->EndButtonClick();
  });

  // Starts (720 - 696) / 2 = 12 from the left, in line with the panel's edge, and 168 + 250 + 12 =
  // 430 from the top. It is a sibling of the panel, so hiding the panel would not take away the
  // way out.
  engine::Button* leave = UiFactory::CreateButton(
      parent, "TutorialBackButton",
      UiRect::AnchoredAt({0.0f, 1.0f}, {(CanvasWidth - PanelWidth) * 0.5f, -(PanelTop + PanelHeight + BackButtonGap)},
                         {BackButtonWidth, BackButtonHeight}),
      TextManager::Get(TextManager::KEY::BUTTON_BACK),
      [target] {
        if (target) target->BackButtonClick();
      },
      Skin("Button"));
  if (auto* image = leave->GetGameObject()->GetComponent<engine::Image>()) {
    image->type = engine::Image::Type::Sliced;
    // Set once: the controller fades the panel when the tank is under it, but not this button.
    image->color.a = S::PanelOpacity;
  }
  if (engine::Text* label = leave->GetGameObject()->GetComponentInChildren<engine::Text>()) {
    label->fontSize = BackLabelSize;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = BackLabelMinSize;
    label->resizeTextMaxSize = BackLabelSize;
    label->color = LessonInk;
  }

  // These must be set before the controller's Start, which enters the first step and writes its
  // text through them. The controller skips an unset handle without a word, so a forgotten one
  // shows only as a missing part.
  gmc->LessonPanel = panel;
  gmc->LessonText = text;
  gmc->StepCounterText = counter;
  gmc->CheckIcon = check->GetGameObject();
  gmc->NextButton = next;
  gmc->EndButton = end;

  // Only the height changes; the sideways place and the size stay as the interface made them.
  if (engine::Transform* go = canvas->GetTransform()->Find("DispCtrlPanel/GoMessage")) {
    if (auto* rect = go->GetGameObject()->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y = GoMessageY;
  }
}

// Four bars around a box, over everything and clear to touches.
void Highlight(engine::GameObject* canvas, TutorialMngCtrl* gmc) {
  // The size here is only a start: FrameMarkedControls sets anchors, pivot, place and size anew
  // whenever a step marks controls.
  engine::GameObject* frame = UiFactory::CreateElement(canvas, "TutorialHighlight", UiRect::Centered(0, 0, 100, 100));
  struct Side {
    const char* name;
    engine::Vector2 anchorMin, anchorMax, pivot, size;
  };
  // Each bar is anchored to one whole edge, so a size of 0 along it means full length, and its
  // pivot on that edge makes it grow inwards. The bars thus follow the frame: around a control of
  // 200 by 100 with 10 of padding the frame is 220 by 120, the top bar 220 by 8, and 2 pixels stay
  // free between bar and control.
  const Side sides[] = {
      {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, FrameThickness}},
      {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, FrameThickness}},
      {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {FrameThickness, 0}},
      {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {FrameThickness, 0}},
  };
  for (const Side& side : sides) {
    // The controller pulses the alpha of every image under the frame, so an image added here would
    // pulse too.
    engine::Image* bar = UiFactory::CreateImage(frame, side.name, UiRect::Fill(), nullptr, Amber);
    bar->raycastTarget = false;
    if (auto* rect = bar->GetGameObject()->GetComponent<engine::RectTransform>()) {
      rect->anchorMin = side.anchorMin;
      rect->anchorMax = side.anchorMax;
      rect->pivot = side.pivot;
      rect->anchoredPosition = {0, 0};
      rect->sizeDelta = side.size;
    }
  }
  frame->SetActive(false);
  gmc->Highlight = frame;
}

}  // namespace

// The controller's scene changes go by registered names, so this has to run before anything loads
// the lesson.
void TutorialScene::Register() { engine::SceneManager::RegisterScene(Name, Build); }

void TutorialScene::Build() {
  BattleLayers::Apply();
  EffectTemplates::RegisterTankSound();
  B::BuildCamera();
  Ground();
  Walls();
  engine::GameObject* manager = B::Make("GameManager", 0.0f, 0.0f);
  auto* gmc = manager->AddComponent<TutorialMngCtrl>();
  B::BuildEffectPlayer();
  // Has to come before LessonPanel, which looks for the control panel and the "GO" message among
  // the canvas's children.
  engine::GameObject* canvas = BattleInterface::Build();
  LessonPanel(canvas, gmc);
  Highlight(canvas, gmc);
  // One mark serves all the driving steps and is moved for each; the arrow is for the open exit
  // and the tick for hits, so these can show apart from it.
  gmc->Marker = Mark("TutorialMarker", EffectTemplates::ObjectSprite("TutorialMarker"), MarkerSize, DrawOrder::Mines);
  gmc->ExitArrow = Mark("TutorialArrow", EffectTemplates::ObjectSprite("TutorialArrow"), ArrowSize, DrawOrder::Mines);
  gmc->HitMark = Mark("TutorialHitMark", Skin("CheckMark"), HitMarkSize, DrawOrder::Marks);
}
