#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/DispManager.h"

// The look every menu scene shares, and the builders of its common parts, so
// that all screens look like one game on the 720 x 1440 canvas (y up, origin
// bottom-left): the header at the top, the heading under it, the content,
// the back button at the bottom left, and below it a band kept free for the
// advertising banner. docs/screens.md shows where everything goes.
//
// A scene builder (see screens/menu/MenuScene.cpp) reads:
//
//   engine::GameObject* canvas = ScreenLayout::CreateScreen();
//   auto* screen = ScreenLayout::AddScreen<DispMenuManager>(canvas, "DispMenuManager");
//   screen->InformationMenu = ScreenLayout::CreateHeading(canvas, "InformationMenu");
//   screen->ButtonMenuBattle = ScreenLayout::CreateLargeButton(
//       canvas, "ButtonMenuBattle", ScreenLayout::ContentTop, ScreenLayout::Call(screen,
//       &DispMenuManager::BattleButton));
//
// Every builder names its objects so that scenarios can click and read them.
class ScreenLayout {
 public:
  ScreenLayout() = delete;

  // ---- geometry, in canvas pixels ----
  static constexpr float Width = 720.0f;
  static constexpr float Height = 1440.0f;
  // Side margin of full-width elements.
  static constexpr float Margin = 24.0f;
  // The header across the top.
  static constexpr float HeaderHeight = 140.0f;
  // The heading panel under the header: its top, measured down from the
  // canvas's top, and its height.
  static constexpr float HeadingTop = 156.0f;
  static constexpr float HeadingHeight = 104.0f;
  // Where a screen's content starts (down from the top) and ends (up from
  // the bottom: above the back button's row).
  static constexpr float ContentTop = 280.0f;
  static constexpr float ContentBottom = 260.0f;
  // The band at the bottom that the advertising banner covers on a phone:
  // no control goes there.
  static constexpr float BannerBand = 100.0f;
  // The back button, bottom left just above the banner band, and the row
  // it stands in (a screen's own bottom buttons share it, right of it).
  static constexpr float BottomRowY = BannerBand + 24.0f;
  static constexpr float BackButtonWidth = 260.0f;
  static constexpr float ButtonHeight = 112.0f;
  // Large buttons (menus): thumb-sized and nearly as wide as the screen.
  static constexpr float LargeButtonWidth = 600.0f;
  static constexpr float LargeButtonHeight = 132.0f;
  static constexpr float LargeButtonGap = 28.0f;
  // Rows of the tank slot list.
  static constexpr float SlotHeight = 148.0f;
  static constexpr float SlotGap = 12.0f;

  // ---- type sizes (no text on a screen is smaller than SmallFont) ----
  static constexpr int HeadingFont = 48;
  static constexpr int LargeButtonFont = 46;
  static constexpr int ButtonFont = 40;
  static constexpr int HeaderFont = 40;
  static constexpr int BodyFont = 34;
  static constexpr int SmallFont = 28;

  // ---- colours ----
  static const engine::Color Background;  // the field at dusk behind every screen
  static const engine::Color LightText;   // cream: texts on the dark screen, header and buttons
  static const engine::Color DarkText;    // black: texts on the cream slot cards
  static const engine::Color SoftText;    // dark grey: secondary texts on the cards
  static const engine::Color ErrorText;   // red (1, 0, 0): refusals and errors
  static const engine::Color GoodText;    // white (1, 1, 1): completed actions
  static const engine::Color Shade;       // the dim behind the updating overlay

  // ---- the screen ----

  // Starts a menu scene: the camera ("Main Camera"), the run's effect and
  // music players and the advertising wrapper when the run has none yet,
  // the game's UI skin, and the canvas ("Canvas"), which it returns.
  static engine::GameObject* CreateScreen();
  // The effect player ("SoundManager"), the menu music ("MainSound") and the
  // advertising wrapper ("AdMobControl"), each made only when the run has
  // none yet (they live for the whole run).
  static void CreateRunServices();
  // Sets the game's UI skin (UI/Skin, with dark dialog panels) for the
  // controls made from now on.
  static void ApplySkin();

  // A picture of the game's UI skin ("CheckMark", "LockMark", ...), or null.
  static engine::SpritePtr SkinSprite(const std::string& name);

  // Puts the screen component on an object of its own under the canvas and
  // builds what the base refers to: the header (TextDataTecLvl,
  // TextDataPoint, PanelCountryImage), the message dialog OKDialog with
  // MessageText (its OK runs DialogOKButton), and, over everything on a
  // canvas of their own, the black cover "Black" (inactive) and the start
  // guard "StartGuard" (active until the screen's first frame).
  template <class Screen>
  static Screen* AddScreen(engine::GameObject* canvas, const std::string& name) {
    engine::GameObject* holder = engine::GameObject::Create(name, canvas->GetTransform());
    Screen* screen = holder->AddComponent<Screen>();
    AttachBase(*screen, canvas);
    return screen;
  }
  // What AddScreen builds, for a screen component made otherwise.
  static void AttachBase(DispManager& screen, engine::GameObject* canvas);

  // A handler that calls screen->handler() while the screen lives.
  template <class Screen>
  static std::function<void()> Call(Screen* screen, void (Screen::*handler)()) {
    engine::Handle<Screen> target(screen);
    return [target, handler] {
      if (Screen* s = target.Get()) (s->*handler)();
    };
  }

  // ---- parts ----

  // The header: a bar across the top with the flag (left), the technology
  // level after a "Lv" mark, and the points before a "P" mark (right).
  struct Header {
    engine::Handle<engine::Text> TextDataTecLvl;
    engine::Handle<engine::Text> TextDataPoint;
    engine::Handle<engine::Image> PanelCountryImage;
  };
  static Header CreateHeader(engine::GameObject* canvas);

  // The heading panel under the header: an image named `name` with its
  // text on the child "Text" (the screens set it on start).
  static engine::Image* CreateHeading(engine::GameObject* canvas, const std::string& name,
                                      const std::string& text = "");
  // The child "Text" of a heading panel or a button (null when it has none).
  static engine::Text* ChildText(engine::GameObject* object, const std::string& child = "Text");

  // Sets the child "Text" of a heading panel or a button, when both are there.
  template <class Part>
  static void SetCaption(const engine::Handle<Part>& part, const std::string& text) {
    if (Part* p = part.Get()) {
      if (engine::Text* caption = ChildText(p->GetGameObject())) caption->text = text;
    }
  }
  // A large menu button centred across the screen, its top `top` pixels
  // down from the canvas's top; caption on the child "Text". `red` dresses
  // it as the screen's main action.
  static engine::Button* CreateLargeButton(engine::GameObject* parent, const std::string& name, float top,
                                           std::function<void()> onClick, const std::string& label = "",
                                           bool red = false);
  // An ordinary button at `rect` with its caption on the child "Text"
  // (ButtonFont, shrinking to fit down to SmallFont).
  static engine::Button* CreateButton(engine::GameObject* parent, const std::string& name, const engine::UiRect& rect,
                                      std::function<void()> onClick, const std::string& label = "");
  // The back button, bottom left: caption BUTTON_BACK.
  static engine::Button* CreateBackButton(engine::GameObject* canvas, std::function<void()> onClick,
                                          const std::string& name = "ButtonBack");
  // Dresses a button as the screen's main action (red, as the main menu's
  // battle button): the Go buttons.
  static void DressAsMain(engine::Button* button);
  // A dark panel of the skin (the heading's look) at `rect`, to group a
  // screen's texts on; nothing on it takes touches but its own controls.
  static engine::Image* CreatePanel(engine::GameObject* parent, const std::string& name, const engine::UiRect& rect);
  // A cream card button at `rect`, as a list row looks (dark texts and tank
  // pictures read on it), running onClick; its contents go under it.
  static engine::Button* CreateCardButton(engine::GameObject* parent, const std::string& name,
                                          const engine::UiRect& rect, std::function<void()> onClick);
  // A label on the dark screen (cream, BodyFont unless said).
  static engine::Text* CreateLabel(engine::GameObject* parent, const std::string& name, const engine::UiRect& rect,
                                   const std::string& text = "", int fontSize = BodyFont,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // An empty label of a tank panel's table, `fontSize` big, that shrinks a
  // text too long for its rectangle down to four below SmallFont.
  static engine::Text* CreateFitLabel(engine::GameObject* parent, const std::string& name, const engine::UiRect& rect,
                                      int fontSize, engine::TextAnchor alignment, engine::Color color = LightText);

  // The screen's message dialog: a dark panel, the message on "MessageText"
  // (white until a screen sets its colour) and OK (BUTTON_RESULT_OK) on
  // "OKButton". Hidden until shown, with no text. Its message area is made
  // tall enough for `longest` (the longest text the screen will show in it)
  // at the dialog's full type size, and at least MessageLines lines; a
  // longer text shrinks to fit.
  static engine::UiDialog CreateMessageDialog(engine::GameObject* canvas, const std::string& name,
                                              std::function<void()> onOk, const std::string& longest = "");
  static constexpr int MessageLines = 4;

  // A full-screen overlay that says LABEL_UPDATEMSG ("UpdateImage" with the
  // text "UpdateText") and takes every touch while it is shown: for screens
  // whose set-up runs a little after they start.
  struct UpdatingOverlay {
    engine::Handle<engine::Image> UpdateImage;
    engine::Handle<engine::Text> UpdateText;
  };
  static UpdatingOverlay CreateUpdatingOverlay(engine::GameObject* canvas);

  // ---- lists ----

  // A scrolling list inside `rect` whose rows are stacked from the top,
  // rowHeight tall and SlotGap apart (a VerticalListLayout on the list's
  // content: every child made under `list->GetContent()->GetGameObject()` is
  // a row). Lists longer than their window scroll by dragging or the wheel.
  static engine::ScrollRect* CreateScrollList(engine::GameObject* parent, const std::string& name,
                                              const engine::UiRect& rect, float rowHeight);
  // A row of a list: a cream card button named `name` (dark texts read on
  // it: DarkText, SoftText) that runs onClick; the row's contents go under it.
  static engine::Button* CreateListSlot(engine::ScrollRect* list, const std::string& name,
                                        std::function<void()> onClick);

  // ---- the tank detail panel ----

  // A tank's card over the screen (the owned-tank list, the shop, the sale,
  // strengthening and evolution screens, the stage screen's enemy popup,
  // the prize card): side and top view, name, the twelve statistics with
  // their captions, the upgrade bonuses and the armour angles, and a footer
  // with the close button on the left and room for the screen's own
  // buttons on the right. The cover dims the screen and takes every touch
  // under it; the panel is hidden until shown (root->SetActive(true)).
  struct TankDetailPanel {
    // The rows, in the order of their captions LABEL_BULLETS .. LABEL_BODY_TURNING.
    enum Row {
      Bullets,
      LoadTime,
      HP,
      Penetration,
      Damage,
      TurretTurning,
      FrontArmor,
      SideArmor,
      RearArmor,
      ForwardSpeed,
      BackSpeed,
      BodyTurning,
      RowCount
    };
    engine::ObjectHandle root;                      // "PanzerDetail"
    engine::Handle<engine::Image> side, top;        // "PanzerSideImage", "PanzerTopImage"
    engine::Handle<engine::Text> name;              // "PanzerNameText"
    engine::Handle<engine::Text> labels[RowCount];  // "LblBullets" .. "LblBodyTurning", captioned
    engine::Handle<engine::Text> values[RowCount];  // "MaxBulletNumText" .. "PivotTurnSpeedText"
    // "PlusMaxHPText" .. "PlusPivotTurnSpeedText"; none for Bullets and LoadTime.
    engine::Handle<engine::Text> plus[RowCount];
    engine::Handle<engine::Text> angles[3];  // "FrontAngleText", "SideAngleText", "RearAngleText"
    engine::Handle<engine::Text> note;       // a line under the table ("PanzerPriceText"), empty
    engine::ObjectHandle footer;             // "PanelFooter": the buttons' row
    engine::Handle<engine::Button> close;    // "ExitButtonSub": BUTTON_BACK, runs onClose
  };
  // The panel, its text objects named with `prefix` in front of the names
  // above ("EnemyDetail" gives "EnemyDetailMaxHPText"; the root, pictures
  // and footer keep their names). Values, bonuses and pictures are empty.
  static TankDetailPanel CreateTankDetailPanel(engine::GameObject* canvas, std::function<void()> onClose,
                                               const std::string& prefix = "");
  // A second panel of the same kind on one screen (a tank's full sheet over
  // a screen's own panel) takes other names: the root becomes `root`, the
  // captions take `labelSuffix` after their names, the value, bonus, angle,
  // name and note texts and the two pictures take `valueSuffix`
  // ("MaxBulletNumText2"), and the close button becomes `closeName`.
  static void RenameDetailPanel(const TankDetailPanel& panel, const std::string& root, const std::string& labelSuffix,
                                const std::string& valueSuffix, const std::string& closeName);
  // A button in the panel's footer, right-aligned, `slot` places from the
  // right (0 = the rightmost), BackButtonWidth wide; caption on "Text".
  static engine::Button* AddFooterButton(const TankDetailPanel& panel, const std::string& name,
                                         std::function<void()> onClick, const std::string& label, int slot = 0,
                                         bool red = false);
  // Bonus colours of the detail panel: yellow at the strengthening maximum,
  // light cyan below it.
  static const engine::Color BonusMaxText;
  static const engine::Color BonusText;

  // ---- the tank slot list ----

  // How the slots of a list are made.
  struct SlotListOptions {
    int slots = 30;
    // Children named per slot ("TextName" + n, ...; the shop and the
    // encyclopedia) instead of the same names in every slot ("TextName").
    bool numberedChildren = false;
    bool price = true;    // "TextPrice"
    bool check = true;    // "CheckImage", the squad mark
    bool unlock = false;  // "ImageUnlock" (+ n), the shop's lock mark
    bool number = false;  // "TextNo" (+ n), the encyclopedia's list number
  };
  // A scrolling list of tank slots inside `rect`. Slot k (1-based) is the
  // button "PanzerButton" + k in two digits, its button component disabled
  // (the screens enable the slots they fill), running onSlot(k) when
  // clicked, with the children "Image" (side view, white), "TextName"
  // (black), "TextSpec", "TextPrice", "CheckImage" (image disabled),
  // "ImageUnlock" (hidden) and "TextNo" as the options ask.
  static engine::ScrollRect* CreateTankSlotList(engine::GameObject* parent, const std::string& name,
                                                const engine::UiRect& rect, std::function<void(int)> onSlot,
                                                const SlotListOptions& options);
  static engine::ScrollRect* CreateTankSlotList(engine::GameObject* parent, const std::string& name,
                                                const engine::UiRect& rect, std::function<void(int)> onSlot);
  // Where a tank slot list goes: the content area, a little shorter at the
  // bottom so that the owned-tank counter in the bottom row stands clear.
  static engine::UiRect TankListRect();
  // The owned-tank counter "TroopsetUnitNumText" in the bottom row, right of
  // the back button ("7 / 30").
  static engine::Text* CreateUnitCounter(engine::GameObject* canvas);
  // "PanzerButton" + k in two digits.
  static std::string SlotButtonName(int slot);
  // The rectangle of the content area between the heading and the bottom row.
  static engine::UiRect ContentRect();

  // A rectangle `size` big whose top-left corner lies `left` pixels right of
  // the canvas's left edge and `top` pixels down from its top.
  static engine::UiRect FromTopLeft(float left, float top, float width, float height);
  // A rectangle centred across the screen, its top `top` pixels down from the top.
  static engine::UiRect FromTop(float top, float width, float height);
};
