/*
 * Builds the UI parts that the screens share, in code, from UiFactory elements placed by anchored
 * rectangles. A screen starts with CreateScreen, which sets up the camera, the run-long services
 * and the skin, and then hangs its parts on the canvas it gets back. The builders return the new
 * objects or small structs of them, mostly with empty texts and clear pictures for the screen to
 * fill in later. The skin has to be in place before the parts are made, because captions and
 * pictures are taken from it at that moment. The services sit behind their own Instance() and the
 * skin inside UiFactory, so this code holds nothing but constants.
 */
#include "screens/common/ScreenLayout.h"

#include <array>

#include "core/AdMobControl.h"
#include "core/MainSoundScript.h"
#include "core/Sound.h"
#include "core/TextManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalListLayout.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using KEY = TextManager::KEY;

// Resource paths of the generated sounds, by the effect index of Sound.
constexpr std::array<const char*, 9> kEffectClips = {
    "Sound/se_fire",  "Sound/se_hit",     "Sound/se_destroyed", "Sound/se_explosion", "Sound/se_strengthen",
    "Sound/se_click", "Sound/se_confirm", "Sound/se_error",     "Sound/se_fanfare",
};
constexpr const char* kMenuMusic = "Sound/bgm_menu";

constexpr const char* kSkinSheet = "UI/Skin";

// The canvas of the cover and the start guard draws over the screen's own,
// and over the advertising wrapper's dialog.
constexpr int kCoverCanvasOrder = 100;
constexpr int kAdsCanvasOrder = 50;

// Header: the flag's size (the flags are 3:2) and the marks' width.
constexpr float kFlagWidth = 114.0f;
constexpr float kFlagHeight = 76.0f;
constexpr float kMarkWidth = 56.0f;

// Slot cards: picture and text columns.
constexpr float kSlotPictureWidth = 232.0f;
constexpr float kSlotPadding = 14.0f;
constexpr float kCheckSize = 64.0f;
constexpr float kUnlockSize = 56.0f;
constexpr int kSlotNameFont = 36;
constexpr int kSlotSpecFont = 28;
constexpr int kSlotPriceFont = 30;

engine::SpritePtr SkinPicture(const char* name) { return ScreenLayout::SkinSprite(name); }

// Dresses an image in a nine-slice picture of the skin, if there is one.
void Dress(engine::Image* img, const char* spriteName) {
  engine::SpritePtr sprite = SkinPicture(spriteName);
  // Without the picture the image keeps the plain colour its maker gave it, so a screen still has
  // visible bars and panels.
  if (!sprite) return;
  img->sprite = sprite;
  img->color = Color::White();
  // Slicing needs a border to know which edges keep their size; a picture without one is stretched
  // as a whole.
  img->type = sprite->Border().IsZero() ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
}

// A caption that shrinks to fit its button, never below the smallest type.
void StyleCaption(engine::Text* caption, int fontSize, Color color) {
  // ChildText hands over null when the button has no such text, so the check is made here once for
  // the callers.
  if (caption == nullptr) return;
  caption->fontSize = fontSize;
  caption->resizeTextForBestFit = true;
  // The upper limit is the wanted size itself, so best fit can shrink a long caption but cannot
  // blow up a short one.
  caption->resizeTextMaxSize = fontSize;
  caption->resizeTextMinSize = ScreenLayout::SmallFont;
  caption->color = color;
}

}  // namespace

const Color ScreenLayout::Background{0.16f, 0.18f, 0.12f, 1.0f};
const Color ScreenLayout::LightText{0.93f, 0.89f, 0.74f, 1.0f};
const Color ScreenLayout::DarkText = Color::Black();
const Color ScreenLayout::SoftText{0.22f, 0.22f, 0.2f, 1.0f};
const Color ScreenLayout::ErrorText = Color::Red();
const Color ScreenLayout::GoodText = Color::White();
// At 0.88 alpha about an eighth of what lies behind still shows through.
const Color ScreenLayout::Shade{0.05f, 0.06f, 0.04f, 0.88f};
const Color ScreenLayout::BonusMaxText{1.0f, 1.0f, 0.0f, 1.0f};
// Channels given as 8-bit values over 255: 170 is about 0.67 and 250 about 0.98.
const Color ScreenLayout::BonusText{170.0f / 255.0f, 250.0f / 255.0f, 250.0f / 255.0f, 1.0f};

engine::SpritePtr ScreenLayout::SkinSprite(const std::string& name) {
  // Callers test the result or pass it on as it is: an empty pointer stands for a picture that the
  // sheet does not have.
  return engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(kSkinSheet), name);
}

// ---- the screen ----

void ScreenLayout::ApplySkin() {
  // The skin is changed as a local copy and installed in one go at the end, so no part can be
  // built from a half-changed one.
  engine::UiSkin skin = engine::UiSkin::FromSheet(kSkinSheet);
  // Dark dialog panels: the messages are white or red, and both read on them.
  if (engine::SpritePtr panel = SkinSprite("Panel")) {
    // Picture and text colour change together: white is chosen for this dark panel, and without
    // the panel the sheet's own pair stays.
    skin.dialog = panel;
    skin.dialogTextColor = Color::White();
  }
  // CreateButton and CreateLargeButton read the caption colour back through GetSkin, so this has
  // to come before them.
  UiFactory::SetSkin(skin);
}

// Runs for each screen, but makes a service only while its Instance() is empty. A later screen
// therefore leaves the playing music, the loaded effects and the advertising wrapper as they are.
void ScreenLayout::CreateRunServices() {
  if (!Sound::Instance()) {
    GameObject* effects = GameObject::Create("SoundManager");
    // The source goes on before the component that works with it, so that it can already be found
    // on the object.
    effects->AddComponent<engine::AudioSource>();
    Sound* sound = effects->AddComponent<Sound>();
    // The position in audios is the effect index. Whatever Load returns is pushed, so a clip that
    // cannot be loaded does not shift the ones after it.
    for (const char* path : kEffectClips) sound->audios.push_back(engine::AudioClip::Load(path));
  }
  if (!MainSoundScript::Instance()) {
    GameObject* music = GameObject::Create("MainSound");
    auto* source = music->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load(kMenuMusic));
    source->SetLoop(true);
    // Added last, when the source already has its clip and its loop setting, so that the script
    // meets a source that is ready to play.
    music->AddComponent<MainSoundScript>();
  }
  if (!AdMobControl::Instance()) {
    // The wrapper's own dialog goes with it from scene to scene.
    GameObject* ads = UiFactory::CreateCanvas("AdMobControl", kAdsCanvasOrder);
    // Made with the title, before the texts are loaded: its OK reads "OK".
    engine::UiDialog dialog = UiFactory::CreateDialog(ads, "AdMobDialog", "", "OK");
    dialog.message->GetGameObject()->SetName("AdMobMessageText");
    dialog.ok->GetGameObject()->SetName("AdMobOKButton");
    // The root is known only after CreateDialog returns, so the click is added afterwards. It
    // captures a handle instead of a raw pointer: once the object is gone, Get gives null and the
    // click does nothing.
    engine::Handle<GameObject> root = dialog.root;
    dialog.ok->onClick.AddListener([root] {
      if (GameObject* r = root.Get()) r->SetActive(false);
    });
    auto* control = ads->AddComponent<AdMobControl>();
    control->OKDialog = dialog.root;
    control->MessageText = dialog.message;
  }
}

GameObject* ScreenLayout::CreateScreen() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = Background;
  CreateRunServices();
  // Done for each screen before the canvas is handed out, so whatever the caller builds on it
  // finds the skin.
  ApplySkin();
  return UiFactory::CreateCanvas("Canvas");
}

// Fills the fields that DispManager expects: the header's texts and flag, the message dialog and
// the two full-screen images. The dialog's OK is wired to the screen's own DialogOKButton, so
// closing it is the screen's business.
void ScreenLayout::AttachBase(DispManager& screen, GameObject* canvas) {
  Header header = CreateHeader(canvas);
  screen.TextDataTecLvl = header.TextDataTecLvl;
  screen.TextDataPoint = header.TextDataPoint;
  screen.PanelCountryImage = header.PanelCountryImage;

  engine::UiDialog dialog = CreateMessageDialog(canvas, "OKDialog", Call(&screen, &DispManager::DialogOKButton));
  screen.OKDialog = dialog.root;
  screen.MessageText = dialog.message;

  GameObject* covers = UiFactory::CreateCanvas("CoverCanvas", kCoverCanvasOrder);
  // Black with zero alpha and inactive as well: to darken the screen, both the object has to be
  // activated and the alpha raised.
  engine::Image* black = UiFactory::CreateImage(covers, "Black", UiRect::Fill(), nullptr, Color(0, 0, 0, 0));
  black->GetGameObject()->SetActive(false);
  screen.Black = black;
  // Unlike Black it stays active. It shows nothing, yet lies in front of the whole screen until
  // its object is switched off. Only the object is kept, since its colour never has to change
  // here.
  engine::Image* guard = UiFactory::CreateImage(covers, "StartGuard", UiRect::Fill(), nullptr, Color::Clear());
  screen.StartGuard = guard->GetGameObject();
}

// ---- parts ----

ScreenLayout::Header ScreenLayout::CreateHeader(GameObject* canvas) {
  engine::Image* bar = UiFactory::CreateImage(canvas, "Header", FromTop(0, Width, HeaderHeight), nullptr,
                                              Color(0.22f, 0.23f, 0.18f, 1.0f));
  // Replaces the plain colour given above only if the skin has the picture.
  Dress(bar, "HeaderBar");
  GameObject* b = bar->GetGameObject();
  Header header;
  // The bar's picture has its bright rim at the top and a studded strip at
  // the bottom: the contents sit a little above the middle.
  constexpr float kRowY = 6.0f;
  header.PanelCountryImage = UiFactory::CreateImage(
      b, "PanelCountryImage", UiRect::AnchoredAt({0, 0.5f}, {Margin, kRowY}, {kFlagWidth, kFlagHeight}));
  // The left group is laid out from the flag to the right: the mark starts 134 units after Margin
  // (114 for the flag, 20 of gap) and the level 56 further on, at 190.
  const float levelLeft = Margin + kFlagWidth + 20.0f;
  CreateLabel(b, "TextTecLvlMark", UiRect::AnchoredAt({0, 0.5f}, {levelLeft, kRowY}, {kMarkWidth, 60}), "Lv", SmallFont,
              engine::TextAnchor::MiddleLeft);
  header.TextDataTecLvl =
      CreateLabel(b, "TextDataTecLvl", UiRect::AnchoredAt({0, 0.5f}, {levelLeft + kMarkWidth, kRowY}, {150, 60}), "",
                  HeaderFont, engine::TextAnchor::MiddleLeft);
  CreateLabel(b, "TextPointMark", UiRect::AnchoredAt({1, 0.5f}, {-Margin, kRowY}, {40, 60}), "P", HeaderFont,
              engine::TextAnchor::MiddleRight);
  // The box ends 48 units before the right edge of the "P", whose own box is 40 wide, which leaves
  // a gap of 8. Being right-aligned, a longer number grows to the left and the "P" stays where it
  // is.
  header.TextDataPoint =
      CreateLabel(b, "TextDataPoint", UiRect::AnchoredAt({1, 0.5f}, {-Margin - 48.0f, kRowY}, {260, 60}), "",
                  HeaderFont, engine::TextAnchor::MiddleRight);
  return header;
}

engine::Image* ScreenLayout::CreateHeading(GameObject* canvas, const std::string& name, const std::string& text) {
  engine::Image* panel = UiFactory::CreateImage(canvas, name, FromTop(HeadingTop, Width - 2 * Margin, HeadingHeight),
                                                nullptr, Color(0.25f, 0.27f, 0.2f, 1.0f));
  Dress(panel, "Panel");
  // The fill is inset by 16 so that the text keeps clear of the panel's frame; a long heading
  // shrinks down to SmallFont instead of running over it.
  engine::Text* label = CreateLabel(panel->GetGameObject(), "Text", UiRect::Fill(16), text, HeadingFont);
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = HeadingFont;
  label->resizeTextMinSize = SmallFont;
  return panel;
}

// Looks a text up by its object's name. A null object and a missing child both give null, so a
// caller needs a single check on the result.
engine::Text* ScreenLayout::ChildText(GameObject* object, const std::string& child) {
  if (object == nullptr) return nullptr;
  engine::Transform* t = object->GetTransform()->Find(child);
  return t != nullptr ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ScreenLayout::CreateButton(GameObject* parent, const std::string& name, const UiRect& rect,
                                           std::function<void()> onClick, const std::string& label) {
  // A blank caption is made too, so that a screen can set it on start.
  engine::Button* button = UiFactory::CreateButton(parent, name, rect, label.empty() ? " " : label, std::move(onClick));
  engine::Text* caption = ChildText(button->GetGameObject());
  // The space has served its purpose once the text object exists; it is removed so that the
  // caption really starts empty.
  if (label.empty() && caption != nullptr) caption->text.clear();
  StyleCaption(caption, ButtonFont, UiFactory::GetSkin().buttonTextColor);
  return button;
}

// A CreateButton button in the large size, centred and measured from the top. A red one differs
// only in its picture; its caption keeps the skin's button colour.
engine::Button* ScreenLayout::CreateLargeButton(GameObject* parent, const std::string& name, float top,
                                                std::function<void()> onClick, const std::string& label, bool red) {
  engine::Button* button =
      CreateButton(parent, name, FromTop(top, LargeButtonWidth, LargeButtonHeight), std::move(onClick), label);
  if (red) DressAsMain(button);
  // CreateButton has already styled the caption for ButtonFont; this second pass replaces both the
  // size and the best-fit limit, which would otherwise hold the text at the smaller setting.
  StyleCaption(ChildText(button->GetGameObject()), LargeButtonFont, UiFactory::GetSkin().buttonTextColor);
  return button;
}

engine::Button* ScreenLayout::CreateBackButton(GameObject* canvas, std::function<void()> onClick,
                                               const std::string& name) {
  // Anchored to the lower left corner. The caption is read while the button is made, so the texts
  // must be loaded by then, and a later change of language does not reach it.
  return CreateButton(canvas, name, UiRect::AnchoredAt({0, 0}, {Margin, BottomRowY}, {BackButtonWidth, ButtonHeight}),
                      std::move(onClick), TextManager::Get(TextManager::KEY::BUTTON_BACK));
}

void ScreenLayout::DressAsMain(engine::Button* button) {
  if (button == nullptr) return;
  // Only the sprite is swapped; the colour and the image type stay as the button was made. A skin
  // without the red picture leaves the ordinary button, which works the same.
  if (engine::SpritePtr sprite = SkinSprite("ButtonRed"))
    button->GetGameObject()->GetComponent<engine::Image>()->sprite = sprite;
}

engine::Image* ScreenLayout::CreatePanel(GameObject* parent, const std::string& name, const UiRect& rect) {
  engine::Image* panel = UiFactory::CreateImage(parent, name, rect, nullptr, Color(0.25f, 0.27f, 0.2f, 1.0f));
  Dress(panel, "Panel");
  // A panel is mere background: it must not catch clicks or drags meant for something else.
  panel->raycastTarget = false;
  return panel;
}

engine::Button* ScreenLayout::CreateCardButton(GameObject* parent, const std::string& name, const UiRect& rect,
                                               std::function<void()> onClick) {
  // The empty label leaves the card without a caption, since its contents are added by the caller,
  // and the "Dialog" picture takes the place of the skin's button picture.
  return UiFactory::CreateButton(parent, name, rect, "", std::move(onClick), SkinSprite("Dialog"));
}

engine::Text* ScreenLayout::CreateLabel(GameObject* parent, const std::string& name, const UiRect& rect,
                                        const std::string& text, int fontSize, engine::TextAnchor alignment) {
  return UiFactory::CreateText(parent, name, rect, text, fontSize, alignment, LightText);
}

engine::Text* ScreenLayout::CreateFitLabel(GameObject* parent, const std::string& name, const UiRect& rect,
                                           int fontSize, engine::TextAnchor alignment, engine::Color color) {
  engine::Text* t = UiFactory::CreateText(parent, name, rect, "", fontSize, alignment, color);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = fontSize;
  // Four below the floor used for captions and headings, so that long values still fit into narrow
  // boxes.
  t->resizeTextMinSize = SmallFont - 4;
  return t;
}

engine::UiDialog ScreenLayout::CreateMessageDialog(GameObject* canvas, const std::string& name,
                                                   std::function<void()> onOk, const std::string& longest) {
  // The dialog sizes its message area by the text it is made with: made with
  // the longest text (or blank lines), then emptied.
  const std::string sizing = longest.empty() ? std::string(MessageLines - 1, '\n') : longest;
  engine::UiDialog dialog = UiFactory::CreateDialog(
      canvas, name, sizing, TextManager::Get(TextManager::KEY::BUTTON_RESULT_OK), std::move(onOk));
  // Emptied only now, after the area has been measured. The colour is set here too and so
  // overrides the one from the skin; a screen that shows an error has to set its own and change it
  // back.
  if (engine::Text* message = dialog.message.Get()) {
    message->text.clear();
    message->color = GoodText;
  }
  return dialog;
}

ScreenLayout::UpdatingOverlay ScreenLayout::CreateUpdatingOverlay(GameObject* canvas) {
  UpdatingOverlay overlay;
  engine::Image* shade = UiFactory::CreateImage(canvas, "UpdateImage", UiRect::Fill(), nullptr, Shade);
  overlay.UpdateImage = shade;
  // The text is a child of the shade, so switching the shade's object off hides both. The overlay
  // is returned active: a screen that does not need it at once has to hide it.
  overlay.UpdateText =
      CreateLabel(shade->GetGameObject(), "UpdateText", UiRect::Centered(0, 0, 600, 120), "", HeadingFont);
  return overlay;
}

// ---- lists ----

engine::ScrollRect* ScreenLayout::CreateScrollList(GameObject* parent, const std::string& name, const UiRect& rect,
                                                   float rowHeight) {
  engine::ScrollRect* list = UiFactory::CreateScrollView(parent, name, rect, 0);
  // The layout sits on the scroll content, the parent of the rows, and CreateListSlot looks for it
  // there.
  auto* rows = list->GetContent()->GetGameObject()->AddComponent<engine::VerticalListLayout>();
  rows->rowHeight = rowHeight;
  rows->spacing = SlotGap;
  rows->paddingTop = rows->paddingBottom = 4;
  return list;
}

engine::Button* ScreenLayout::CreateListSlot(engine::ScrollRect* list, const std::string& name,
                                             std::function<void()> onClick) {
  GameObject* rows = list->GetContent()->GetGameObject();
  // The rectangle is left at its default because the list's layout places and sizes the rows.
  engine::Button* slot = UiFactory::CreateButton(rows, name, UiRect{}, "", std::move(onClick), SkinSprite("Dialog"));
  // Laid out at once, so that the row can be scrolled to before the frame ends.
  if (auto* layout = rows->GetComponent<engine::VerticalListLayout>()) layout->Relayout();
  return slot;
}

// ---- the tank detail panel ----

namespace {

// What each row of the detail panel is called and captioned.
struct DetailRow {
  KEY caption;
  // Object names, which CreateTankDetailPanel puts its prefix before: with the prefix "Sub" the HP
  // row makes "SubLblHP", "SubMaxHPText" and "SubPlusMaxHPText".
  const char* label;
  const char* value;
  const char* plus;  // nullptr: no bonus column
};
// The entries must stand in the order of TankDetailPanel::Row: the index here is also the index
// into labels, values and plus, and is compared with FrontArmor and RearArmor. One entry too many
// does not compile, but one too few does, and leaves a last row with null names.
constexpr std::array<DetailRow, ScreenLayout::TankDetailPanel::RowCount> kDetailRows = {{
    {KEY::LABEL_BULLETS, "LblBullets", "MaxBulletNumText", nullptr},
    {KEY::LABEL_LOADTIME, "LblLoadTime", "LoadTimeText", nullptr},
    {KEY::LABEL_HP, "LblHP", "MaxHPText", "PlusMaxHPText"},
    {KEY::LABEL_PENETRATION, "LblPenetration", "PenetratingPowerText", "PlusPenetratingPowerText"},
    {KEY::LABEL_DAMAGE, "LblDamage", "DamageText", "PlusDamageText"},
    {KEY::LABEL_TURRET_TURNING, "LblTurretTurning", "TurretSpeedText", "PlusTurretSpeedText"},
    {KEY::LABEL_FRONT_ARMOR, "LblFrontArmor", "FrontArmorText", "PlusFrontArmorText"},
    {KEY::LABEL_SIDE_ARMOR, "LblSideArmor", "SideArmorText", "PlusSideArmorText"},
    {KEY::LABEL_REAR_ARMOR, "LblRearArmor", "RearArmorText", "PlusRearArmorText"},
    {KEY::LABEL_FORWARD_SPEED, "LblForwardSpeed", "FwSpeedText", "PlusFwSpeedText"},
    {KEY::LABEL_BACK_SPEED, "LblBackSpeed", "BkSpeedText", "PlusBkSpeedText"},
    {KEY::LABEL_BODY_TURNING, "LblBodyTurning", "PivotTurnSpeedText", "PlusPivotTurnSpeedText"},
}};
// In the order in which the loop over the rows meets the armour rows: front, side, rear.
constexpr std::array<const char*, 3> kAngleNames = {"FrontAngleText", "SideAngleText", "RearAngleText"};

// The card's geometry, from its top.
constexpr float kDetailWidth = ScreenLayout::Width - 2 * ScreenLayout::Margin;
constexpr float kDetailPadding = 24.0f;
constexpr float kDetailPictureHeight = 170.0f;
constexpr float kDetailNameHeight = 60.0f;
constexpr float kDetailRowHeight = 50.0f;
constexpr float kDetailNoteHeight = 50.0f;
constexpr int kDetailNameFont = 40;
constexpr int kDetailRowFont = 30;
// Columns of the table: caption, value, bonus, armour angle.
constexpr float kCaptionWidth = 270.0f;
constexpr float kValueWidth = 130.0f;
constexpr float kPlusWidth = 110.0f;
// The four columns take 270 + 130 + 110 + 100 = 610 units; they must fit into the card's width
// less its two paddings, or the angles run over the edge.
constexpr float kAngleWidth = 100.0f;

}  // namespace

// Builds the card from the top down. `top` is the distance from the card's upper edge that is
// already used: each section is placed at it and then adds its own height. The result holds the
// parts that the screen fills, and the bonus entries of rows without a bonus stay empty.
ScreenLayout::TankDetailPanel ScreenLayout::CreateTankDetailPanel(GameObject* canvas, std::function<void()> onClose,
                                                                  const std::string& prefix) {
  TankDetailPanel p;
  engine::Image* cover =
      UiFactory::CreateImage(canvas, "PanzerDetail", UiRect::Fill(), nullptr, Color(0.0f, 0.0f, 0.0f, 0.6f));
  cover->GetGameObject()->AddComponent<engine::ModalDialog>();
  p.root = cover->GetGameObject();
  // The same heights that `top` runs through below: 24 + 170 + 60 + 12 * 50 + 50 + 16 = 920, then
  // the button and 24 of padding. A section added below has to be added here too, or the footer
  // slips out of the card.
  const float height = kDetailPadding + kDetailPictureHeight + kDetailNameHeight +
                       static_cast<float>(TankDetailPanel::RowCount) * kDetailRowHeight + kDetailNoteHeight + 16.0f +
                       ButtonHeight + kDetailPadding;
  engine::Image* card =
      UiFactory::CreateImage(cover->GetGameObject(), "Panel", UiRect::Centered(0, 0, kDetailWidth, height), nullptr,
                             Color(0.2f, 0.22f, 0.17f, 1.0f));
  Dress(card, "Panel");
  GameObject* c = card->GetGameObject();
  const float inner = kDetailWidth - 2 * kDetailPadding;
  float top = kDetailPadding;

  // The side view on the left, the top view on the right.
  engine::Image* side = UiFactory::CreateImage(
      c, "PanzerSideImage", UiRect::AnchoredAt({0, 1}, {kDetailPadding, -top}, {inner * 0.66f, kDetailPictureHeight}));
  engine::Image* plan = UiFactory::CreateImage(
      c, "PanzerTopImage", UiRect::AnchoredAt({1, 1}, {-kDetailPadding, -top}, {inner * 0.3f, kDetailPictureHeight}));
  for (engine::Image* picture : {side, plan}) {
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->color = Color::Clear();  // until the screen shows a tank (and sets it white)
  }
  p.side = side;
  p.top = plan;
  top += kDetailPictureHeight;

  engine::Text* name =
      CreateLabel(c, prefix + "PanzerNameText", UiRect::AnchoredAt({0.5f, 1}, {0, -top}, {inner, kDetailNameHeight}),
                  "", kDetailNameFont);
  name->resizeTextForBestFit = true;
  name->resizeTextMaxSize = kDetailNameFont;
  name->resizeTextMinSize = SmallFont;
  p.name = name;
  top += kDetailNameHeight;

  // Counts the angle texts separately from r, because only the three armour rows have one.
  int angle = 0;
  for (std::size_t r = 0; r < kDetailRows.size(); ++r) {
    const DetailRow& row = kDetailRows[r];
    float x = kDetailPadding;
    // Places one text at x and moves x on by its width, so the order of the calls makes the
    // columns. It captures x and top by reference and therefore serves this row only.
    auto cell = [&](const std::string& objectName, float width, engine::TextAnchor anchor, Color color) {
      engine::Text* t =
          UiFactory::CreateText(c, objectName, UiRect::AnchoredAt({0, 1}, {x, -top}, {width, kDetailRowHeight}), "",
                                kDetailRowFont, anchor, color);
      t->resizeTextForBestFit = true;
      t->resizeTextMaxSize = kDetailRowFont;
      t->resizeTextMinSize = SmallFont - 4;
      x += width;
      return t;
    };
    // The caption is set once, here; a change of language needs the panel's labels to be written
    // again.
    engine::Text* caption = cell(prefix + row.label, kCaptionWidth, engine::TextAnchor::MiddleLeft, LightText);
    caption->text = TextManager::Get(row.caption);
    p.labels[r] = caption;
    p.values[r] = cell(prefix + row.value, kValueWidth, engine::TextAnchor::MiddleRight, GoodText);
    if (row.plus != nullptr) {
      p.plus[r] = cell(prefix + row.plus, kPlusWidth, engine::TextAnchor::MiddleRight, BonusText);
    } else {
      // The column's width is skipped even without a text, so that a cell placed after it would
      // still stand in its own column.
      x += kPlusWidth;
    }
    // Relies on the front, side and rear rows being neighbours in the enum. There must be exactly
    // three, as a fourth would index past the angle names.
    if (r >= TankDetailPanel::FrontArmor && r <= TankDetailPanel::RearArmor) {
      p.angles[angle] = cell(prefix + kAngleNames[static_cast<std::size_t>(angle)], kAngleWidth,
                             engine::TextAnchor::MiddleRight, LightText);
      ++angle;
    }
    top += kDetailRowHeight;
  }

  p.note = CreateLabel(c, prefix + "PanzerPriceText",
                       UiRect::AnchoredAt({0.5f, 1}, {0, -top}, {inner, kDetailNoteHeight}), "", BodyFont);
  top += kDetailNoteHeight + 16.0f;

  // The footer is an element of its own, kept in the result, so that AddFooterButton can later put
  // more buttons on the line of the back button.
  GameObject* footer =
      UiFactory::CreateElement(c, "PanelFooter", UiRect::AnchoredAt({0.5f, 1}, {0, -top}, {inner, ButtonHeight}));
  p.footer = footer;
  p.close =
      CreateButton(footer, "ExitButtonSub", UiRect::AnchoredAt({0, 0.5f}, {0, 0}, {BackButtonWidth, ButtonHeight}),
                   std::move(onClose), TextManager::Get(KEY::BUTTON_BACK));
  // Hidden last, with everything on it; the screen opens the panel by activating `root`.
  cover->GetGameObject()->SetActive(false);
  return p;
}

// Gives a finished panel the object names another screen looks for. The root and the close button
// get whole new names, the others a suffix on the name they have. So it should run once per panel:
// a second run with "2" would make "MaxHPText22" out of "MaxHPText2".
void ScreenLayout::RenameDetailPanel(const TankDetailPanel& panel, const std::string& root,
                                     const std::string& labelSuffix, const std::string& valueSuffix,
                                     const std::string& closeName) {
  auto rename = [](GameObject* object, const std::string& suffix) {
    if (object != nullptr) object->SetName(object->GetName() + suffix);
  };
  if (GameObject* r = panel.root.Get()) r->SetName(root);
  // Handles may be empty, as the bonus entries of the rounds and load time rows are; those give
  // null, which `rename` skips.
  for (const auto& label : panel.labels) rename(label ? label->GetGameObject() : nullptr, labelSuffix);
  auto renameText = [&](const engine::Handle<engine::Text>& text) {
    rename(text ? text->GetGameObject() : nullptr, valueSuffix);
  };
  for (const auto& value : panel.values) renameText(value);
  for (const auto& plus : panel.plus) renameText(plus);
  for (const auto& angle : panel.angles) renameText(angle);
  renameText(panel.name);
  renameText(panel.note);
  // The two pictures and the note count as values here and take the value suffix, not the label
  // one.
  rename(panel.side ? panel.side->GetGameObject() : nullptr, valueSuffix);
  rename(panel.top ? panel.top->GetGameObject() : nullptr, valueSuffix);
  if (engine::Button* close = panel.close.Get()) close->GetGameObject()->SetName(closeName);
}

engine::Button* ScreenLayout::AddFooterButton(const TankDetailPanel& panel, const std::string& name,
                                              std::function<void()> onClick, const std::string& label, int slot,
                                              bool red) {
  GameObject* footer = panel.footer.Get();
  // A panel whose footer is gone gets no button, so the caller has to check the result before
  // using it.
  if (footer == nullptr) return nullptr;
  constexpr float kFooterGap = 20.0f;
  // Slots count from the right edge to the left: slot 0 stands at the edge, slot 1 one button
  // width plus 20 further left. Each button needs its own slot, and the back button already holds
  // the left end.
  const float x = -static_cast<float>(slot) * (BackButtonWidth + kFooterGap);
  engine::Button* button = CreateButton(
      footer, name, UiRect::AnchoredAt({1, 0.5f}, {x, 0}, {BackButtonWidth, ButtonHeight}), std::move(onClick), label);
  if (red) DressAsMain(button);
  return button;
}

// ---- the tank slot list ----

std::string ScreenLayout::SlotButtonName(int slot) { return "PanzerButton" + engine::NumberFormat::Padded(slot, 2); }

UiRect ScreenLayout::ContentRect() {
  UiRect r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 0.5f};
  // Inset by the margins, the heading above and the bottom row below.
  r.size = {-2 * Margin, -(ContentTop + ContentBottom)};
  // With stretched anchors the size is added to the parent's and the position moves the centre.
  // With 300 above and 200 below, a parent 1000 high gives a height of 500, and the centre drops
  // by 50 to 450, so the area runs from 200 to 700 above the bottom.
  r.position = {0, (ContentBottom - ContentTop) / 2};
  return r;
}

engine::ScrollRect* ScreenLayout::CreateTankSlotList(GameObject* parent, const std::string& name, const UiRect& rect,
                                                     std::function<void(int)> onSlot) {
  // The short form is the full one with the default options.
  return CreateTankSlotList(parent, name, rect, std::move(onSlot), SlotListOptions{});
}

engine::ScrollRect* ScreenLayout::CreateTankSlotList(GameObject* parent, const std::string& name, const UiRect& rect,
                                                     std::function<void(int)> onSlot, const SlotListOptions& options) {
  engine::ScrollRect* list = CreateScrollList(parent, name, rect, SlotHeight);
  // Both marks are looked up once for all the slots, since each lookup goes through the sheet
  // again.
  const engine::SpritePtr check = SkinSprite("CheckMark");
  const engine::SpritePtr lock = SkinSprite("LockMark");
  // Slots count from 1, in the object names as well as in what onSlot receives: the third row is
  // "PanzerButton03" and reports 3.
  for (int k = 1; k <= options.slots; ++k) {
    // Screens find the parts by name: in the third slot the name is "TextName3" with numbered
    // children, otherwise plain "TextName" in every slot.
    const std::string n = options.numberedChildren ? std::to_string(k) : "";
    std::function<void()> click;
    // Each click keeps its own copies of onSlot and k, because the list outlives this call.
    // Without onSlot the click stays empty and the slot has no action.
    if (onSlot) click = [onSlot, k] { onSlot(k); };
    engine::Button* slot = CreateListSlot(list, SlotButtonName(k), std::move(click));
    slot->SetEnabled(false);  // until the screen fills the slot
    GameObject* s = slot->GetGameObject();
    // 14 + 232 + 14 = 260: the text column starts one padding to the right of the picture.
    float textLeft = kSlotPadding + kSlotPictureWidth + kSlotPadding;
    if (options.number) {
      UiFactory::CreateText(s, "TextNo" + n, UiRect::AnchoredAt({0, 1}, {kSlotPadding, -8}, {70, 40}), "",
                            kSlotSpecFont, engine::TextAnchor::UpperLeft, SoftText);
    }
    // 28 less than the slot's height is one padding of 14 above and below.
    engine::Image* picture = UiFactory::CreateImage(
        s, "Image" + n, UiRect::AnchoredAt({0, 0.5f}, {kSlotPadding, 0}, {kSlotPictureWidth, SlotHeight - 28}));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // Until a tank is shown the picture stays clear (no sprite would draw white).
    picture->color = Color::Clear();
    UiRect nameRect;
    nameRect.anchorMin = {0, 1};
    nameRect.anchorMax = {1, 1};
    nameRect.pivot = {0, 1};
    nameRect.position = {textLeft, -10};
    // The rectangle stretches with the card, so the width is what is taken off: 260 + 14 + 64 =
    // 338. On a card 900 wide the name gets 562 and ends at 822, clear of the check mark, whose
    // room is kept even when the option is off.
    nameRect.size = {-(textLeft + kSlotPadding + kCheckSize), 48};
    engine::Text* nameText =
        UiFactory::CreateText(s, "TextName" + n, nameRect, "", kSlotNameFont, engine::TextAnchor::MiddleLeft, DarkText);
    nameText->resizeTextForBestFit = true;
    nameText->resizeTextMaxSize = kSlotNameFont;
    nameText->resizeTextMinSize = SmallFont;
    // Takes over the name's anchors and pivot, so only the offset and the size are set. The check
    // mark's room is not taken off here: 274 instead of 338.
    UiRect specRect = nameRect;
    specRect.position = {textLeft, -56};
    specRect.size = {-(textLeft + kSlotPadding), 40};
    engine::Text* spec =
        UiFactory::CreateText(s, "TextSpec" + n, specRect, "", kSlotSpecFont, engine::TextAnchor::MiddleLeft, SoftText);
    spec->resizeTextForBestFit = true;
    spec->resizeTextMaxSize = kSlotSpecFont;
    spec->resizeTextMinSize = SmallFont - 4;
    if (options.price) {
      UiRect priceRect = specRect;
      // The specification's box ends 96 below the top (56 + 40), so the price line starts just
      // under it.
      priceRect.position = {textLeft, -98};
      UiFactory::CreateText(s, "TextPrice" + n, priceRect, "", kSlotPriceFont, engine::TextAnchor::MiddleRight,
                            DarkText);
    }
    if (options.check) {
      engine::Image* mark = UiFactory::CreateImage(
          s, "CheckImage" + n, UiRect::AnchoredAt({1, 1}, {-kSlotPadding, -10}, {kCheckSize, kCheckSize}), check);
      mark->raycastTarget = false;
      // Only the image component is switched off, the object stays active, so a screen shows the
      // mark with SetEnabled(true).
      mark->SetEnabled(false);
    }
    if (options.unlock) {
      engine::Image* mark = UiFactory::CreateImage(
          s, "ImageUnlock" + n, UiRect::AnchoredAt({0, 1}, {kSlotPadding, -8}, {kUnlockSize, kUnlockSize}), lock);
      mark->raycastTarget = false;
      // Here the whole object is inactive, unlike the check mark: it takes SetActive(true) to show
      // it.
      mark->GetGameObject()->SetActive(false);
    }
  }
  return list;
}

UiRect ScreenLayout::TankListRect() {
  constexpr float kCounterRoom = 60.0f;
  UiRect r = ContentRect();
  // Takes 60 off at the bottom only: shrinking alone would take 30 from each end, and raising the
  // centre by 30 puts the top edge back where it was.
  r.size.y -= kCounterRoom;
  r.position.y += kCounterRoom / 2;
  return r;
}

engine::Text* ScreenLayout::CreateUnitCounter(GameObject* canvas) {
  // Stands at the lower right, in the strip that TankListRect leaves free under the list.
  // Right-aligned, it grows away from the edge.
  return CreateLabel(canvas, "TroopsetUnitNumText", UiRect::AnchoredAt({1, 0}, {-Margin, BottomRowY + 20}, {300, 70}),
                     "", BodyFont, engine::TextAnchor::MiddleRight);
}

UiRect ScreenLayout::FromTopLeft(float left, float top, float width, float height) {
  // Callers measure downwards, while the position's y axis points up, hence the minus: a top of 40
  // becomes -40.
  return UiRect::AnchoredAt({0, 1}, {left, -top}, {width, height});
}

UiRect ScreenLayout::FromTop(float top, float width, float height) {
  // The same downward measure, but centred: the rectangle hangs from the middle of the parent's
  // upper edge, so it needs no left offset.
  return UiRect::AnchoredAt({0.5f, 1}, {0, -top}, {width, height});
}
