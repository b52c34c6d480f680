/*
 * Builds ready-made widget trees out of scene objects and components. Plain elements start in
 * CreateElement, which makes the object and has Place copy a UiRect into its RectTransform; richer
 * controls add images, texts and a behaviour component, then wire them together by pointer.
 * Pictures come from one shared skin that is read while a control is being built, so the skin has
 * to be set before the controls that should wear it. Dialogs are put together by a DialogFrame in
 * a fixed order: title, message, controls, and last Finish, which yields the root.
 */
#include "engine/ui/UiFactory.h"

#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/internal/DialogFrame.h"

namespace engine {

namespace {

// Default look of the built-in controls.
const Color kControlColor{0.92f, 0.92f, 0.92f, 1.0f};
const Color kTrackColor{0.25f, 0.25f, 0.25f, 1.0f};

// Built on first use. SetSkin overwrites this one object in place, so a reference from GetSkin
// stays valid and shows the new skin.
UiSkin& Skin() {
  static UiSkin skin;
  return skin;
}

// Dresses an image in a skin picture, if there is one.
void Dress(Image* img, const SpritePtr& sprite, Color tint = Color::White()) {
  // Without a picture nothing is touched, so the image stays a plain rectangle in its creation
  // colour. Callers therefore pass the fallback colour to CreateImage first and dress the image
  // afterwards.
  if (!sprite) return;
  img->sprite = sprite;
  img->color = tint;
  // A sprite with a border is sliced, so its edges keep their shape when the control is larger
  // than the picture.
  img->type = sprite->Border().IsZero() ? Image::Type::Simple : Image::Type::Sliced;
}

// Callers place an object before they add its widget component, so that component already finds a
// RectTransform on it.
RectTransform* Place(GameObject* o, const UiRect& r) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = r.anchorMin;
  rt->anchorMax = r.anchorMax;
  rt->pivot = r.pivot;
  rt->anchoredPosition = r.position;
  rt->sizeDelta = r.size;
  return rt;
}

}  // namespace

namespace {

// Black on light pictures, white on dark ones (by the picture's mean luminance).
Color ContrastingText(const SpritePtr& sprite, Color fallback) {
  if (!sprite || !sprite->GetTexture()) return fallback;
  const Bitmap& px = sprite->GetTexture()->Pixels();
  // The parts of the picture its texture holds: what a trimmed sprite lacks is clear and weighs nothing.
  double sum = 0, weight = 0;
  for (const SpritePart& part : sprite->Parts()) {
    const Rect& r = part.rect;
    // The bounds are cut to whole pixels and the far edge is excluded: a part at y 4 that is 3
    // high covers rows 4, 5 and 6.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        Color c = px.GetPixel(x, y);
        // Alpha weighs each pixel, so see-through areas hardly count. One opaque white pixel and
        // one black pixel of alpha 0.5 give sum 1 and weight 1.5, a mean of 0.67, hence black
        // text.
        sum += (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) * c.a;
        weight += c.a;
      }
  }
  // A wholly clear picture has no weight; dividing by it would give no usable mean.
  if (weight <= 0) return fallback;
  return sum / weight > 0.5 ? Color::Black() : Color::White();
}

}  // namespace

UiSkin UiSkin::FromSheet(const std::string& path) {
  std::vector<SpritePtr> sprites = SpriteSheet::LoadAll(path);
  UiSkin skin;
  skin.button = SpriteSheet::Find(sprites, "Button");
  skin.panel = SpriteSheet::Find(sprites, "Panel");
  skin.dialog = SpriteSheet::Find(sprites, "Dialog");
  skin.gaugeFrame = SpriteSheet::Find(sprites, "GaugeFrame");
  skin.gaugeFill = SpriteSheet::Find(sprites, "GaugeLife");
  skin.checkMark = SpriteSheet::Find(sprites, "CheckMark");
  skin.joystickBase = SpriteSheet::Find(sprites, "JoystickBase");
  skin.joystickKnob = SpriteSheet::Find(sprites, "JoystickKnob");
  // The skin still holds its default text colours here, and they serve as fallbacks: without a
  // picture, buttons keep black text and dialogs keep white.
  skin.buttonTextColor = ContrastingText(skin.button, skin.buttonTextColor);
  skin.dialogTextColor = ContrastingText(skin.dialog, skin.dialogTextColor);
  return skin;
}

// Affects later controls only; those already built hold their own sprite pointers and colours.
void UiFactory::SetSkin(const UiSkin& skin) { Skin() = skin; }
const UiSkin& UiFactory::GetSkin() { return Skin(); }

UiRect UiRect::Centered(float x, float y, float w, float h) {
  UiRect r;
  r.position = {x, y};
  r.size = {w, h};
  return r;
}

UiRect UiRect::Fill(float inset) {
  UiRect r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  // With the anchors on the parent's corners, size is a difference from the parent's size, hence
  // negative for an inset. An inset of 8 in a 200 x 90 parent gives -16 each way, so 184 x 74, and
  // the centred pivot splits the margin evenly.
  r.size = {-2 * inset, -2 * inset};
  return r;
}

UiRect UiRect::AnchoredAt(Vector2 anchor, Vector2 offset, Vector2 size) {
  UiRect r;
  // One point is both anchors and the pivot, so the offset is measured between matching points:
  // anchor {0, 0} with offset {20, 20} puts the element's bottom-left corner 20 pixels in from the
  // parent's.
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.position = offset;
  r.size = size;
  return r;
}

GameObject* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  Place(o, UiRect::Fill());
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

GameObject* UiFactory::CreateElement(GameObject* parent, const std::string& name, const UiRect& rect) {
  GameObject* o = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
  Place(o, rect);
  return o;
}

Image* UiFactory::CreateImage(GameObject* parent, const std::string& name, const UiRect& rect, SpritePtr sprite,
                              Color color) {
  auto* img = CreateElement(parent, name, rect)->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  return img;
}

Text* UiFactory::CreateText(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& text,
                            int fontSize, TextAnchor alignment, Color color) {
  auto* t = CreateElement(parent, name, rect)->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->color = color;
  return t;
}

Button* UiFactory::CreateButton(GameObject* parent, const std::string& name, const UiRect& rect,
                                const std::string& label, std::function<void()> onClick, SpritePtr background) {
  Image* img = CreateImage(parent, name, rect, nullptr, kControlColor);
  // The caller's background wins over the skin's picture.
  Dress(img, background ? background : Skin().button);
  GameObject* o = img->GetGameObject();
  auto* b = o->AddComponent<Button>();
  b->SetTargetGraphic(img);
  if (onClick) b->onClick.AddListener(std::move(onClick));
  if (!label.empty()) {
    // The skin's text colour was chosen for the skin's own button picture, so a label on a
    // caller's background is plain black instead.
    Text* t = CreateText(o, "Text", UiRect::Fill(8), label, 32, TextAnchor::MiddleCenter,
                         background ? Color::Black() : Skin().buttonTextColor);
    // A long label may shrink from 32 down to 12 to fit, but a short one never grows past 32.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 12;
    t->resizeTextMaxSize = 32;
  }
  return b;
}

Toggle* UiFactory::CreateToggle(GameObject* parent, const std::string& name, const UiRect& rect,
                                const std::string& label, bool isOn) {
  GameObject* o = CreateElement(parent, name, rect);
  // The box is a square as tall as the row. A rect stretched by its anchors can have a height of
  // zero or less here, and then the box is 60.
  float box = rect.size.y > 0 ? rect.size.y : 60.0f;
  Image* back = CreateImage(o, "Background", UiRect::AnchoredAt({0, 0.5f}, {0, 0}, {box, box}), nullptr, kControlColor);
  Dress(back, Skin().panel);
  // A fifth of the box is left free on each side: a box of 60 has a margin of 12 and a mark of 36.
  Image* check = CreateImage(back->GetGameObject(), "Checkmark", UiRect::Fill(box * 0.2f), nullptr, kTrackColor);
  Dress(check, Skin().checkMark);
  // The mark lies over the box and must not take the touch in its place.
  check->raycastTarget = false;
  if (!label.empty()) {
    // The label spans the row minus the box and a gap of 12. Its pivot is on the left edge, so
    // moving it right by box + 12 and narrowing it by the same amount keeps its right end on the
    // row's end: in a row 400 wide with a box of 60 it runs from 72 to 400.
    UiRect lr;
    lr.anchorMin = {0, 0};
    lr.anchorMax = {1, 1};
    lr.pivot = {0, 0.5f};
    lr.position = {box + 12, 0};
    lr.size = {-(box + 12), 0};
    CreateText(o, "Label", lr, label, 32, TextAnchor::MiddleLeft, Color::Black());
  }
  // The whole row takes the touch, not only the box.
  auto* hit = o->AddComponent<Image>();
  hit->color = Color::Clear();
  auto* t = o->AddComponent<Toggle>();
  // The box is the target graphic because the row's own image is clear and could not show a state
  // tint.
  t->SetTargetGraphic(back);
  t->SetCheckGraphic(check);
  // SetCheckGraphic has just hidden the mark, as a new toggle is off; this shows it again when
  // isOn is true.
  t->SetIsOnWithoutNotify(isOn);
  return t;
}

Slider* UiFactory::CreateSlider(GameObject* parent, const std::string& name, const UiRect& rect, float minValue,
                                float maxValue, float value, bool interactable, Color fillColor) {
  Image* back = CreateImage(parent, name, rect, nullptr, kTrackColor);
  GameObject* o = back->GetGameObject();
  GameObject* fillArea = CreateElement(o, "Fill Area", UiRect::Fill());
  Image* fill = CreateImage(fillArea, "Fill", UiRect::Fill(), nullptr, fillColor);
  fill->raycastTarget = false;
  Dress(back, Skin().gaugeFrame);
  Dress(fill, Skin().gaugeFill);
  auto* s = o->AddComponent<Slider>();
  s->interactable = interactable;
  // A gauge keeps its colours: the disabled tint is for controls that could act.
  if (!interactable) s->colors.disabledColor = Color::White();
  s->SetTargetGraphic(back);
  s->SetFillRect(fill->GetComponent<RectTransform>());
  // With a zero sizeDelta the fill is exactly as large as the span between its anchors.
  fill->GetComponent<RectTransform>()->sizeDelta = {0, 0};
  if (interactable) {
    // The handle's width comes from the track's height: a track 30 high gives 48, which is also
    // the value for a rect without a positive height.
    float h = rect.size.y > 0 ? rect.size.y * 1.6f : 48.0f;
    Image* handle = CreateImage(o, "Handle", UiRect::Centered(0, 0, h, h), nullptr, kControlColor);
    Dress(handle, Skin().button);
    handle->raycastTarget = false;
    auto* hrt = handle->GetComponent<RectTransform>();
    // Only the width is kept; a vertical sizeDelta of 0 leaves the height to the handle's anchors.
    hrt->sizeDelta = {h, 0};
    s->SetHandleRect(hrt);
  }
  // The limits go in before the value, so the value is set against the final range and not the
  // slider's initial one.
  s->SetMinValue(minValue);
  s->SetMaxValue(maxValue);
  s->SetValueWithoutNotify(value);
  return s;
}

Dropdown* UiFactory::CreateDropdown(GameObject* parent, const std::string& name, const UiRect& rect,
                                    const std::vector<std::string>& options) {
  Image* img = CreateImage(parent, name, rect, nullptr, kControlColor);
  Dress(img, Skin().button);
  GameObject* o = img->GetGameObject();
  UiRect lr = UiRect::Fill(12);
  Text* caption = CreateText(o, "Label", lr, "", 30, TextAnchor::MiddleLeft, Skin().buttonTextColor);
  caption->resizeTextForBestFit = true;
  caption->resizeTextMinSize = 12;
  caption->resizeTextMaxSize = 30;
  auto* d = o->AddComponent<Dropdown>();
  d->SetTargetGraphic(img);
  // The caption is connected before the options go in, so the dropdown already has its text when
  // they arrive.
  d->SetCaptionText(caption);
  d->AddOptions(options);
  return d;
}

FloatingJoystick* UiFactory::CreateFloatingJoystick(GameObject* parent, const std::string& name, const UiRect& rect,
                                                    float ringSize) {
  // The clear area takes touches over the whole rect. The ring and the knob are no raycast
  // targets, so a touch on them still lands on the area.
  Image* area = CreateImage(parent, name, rect, nullptr, Color::Clear());
  GameObject* o = area->GetGameObject();
  Image* ring =
      CreateImage(o, "Background", UiRect::Centered(0, 0, ringSize, ringSize), nullptr, Color(1, 1, 1, 0.35f));
  ring->raycastTarget = false;
  // Dress replaces the colour, so a skinned ring has alpha 0.6 while the plain one stays at 0.35.
  Dress(ring, Skin().joystickBase, Color(1, 1, 1, 0.6f));
  // The knob is a child of the ring and moves with it. At the default ring size of 240 it is 96
  // wide.
  Image* knob = CreateImage(ring->GetGameObject(), "Handle", UiRect::Centered(0, 0, ringSize * 0.4f, ringSize * 0.4f),
                            nullptr, Color(1, 1, 1, 0.7f));
  Dress(knob, Skin().joystickKnob, Color(1, 1, 1, 0.85f));
  knob->raycastTarget = false;
  auto* j = o->AddComponent<FloatingJoystick>();
  j->SetBackground(ring->GetComponent<RectTransform>());
  j->SetHandle(knob->GetComponent<RectTransform>());
  return j;
}

ScrollRect* UiFactory::CreateScrollView(GameObject* parent, const std::string& name, const UiRect& rect,
                                        float contentHeight) {
  // A clear picture so that touches between the rows still reach the list.
  Image* view = CreateImage(parent, name, rect, nullptr, Color::Clear());
  GameObject* o = view->GetGameObject();
  // Clips rows that reach beyond the window.
  o->AddComponent<RectMask2D>();
  // The content is pinned to the window's top edge by its own top and is as wide as the window, so
  // extra height hangs below: content 1000 tall in a window of 600 leaves 400 to scroll.
  UiRect cr;
  cr.anchorMin = {0, 1};
  cr.anchorMax = {1, 1};
  cr.pivot = {0.5f, 1};
  cr.size = {0, contentHeight};
  GameObject* content = CreateElement(o, "Content", cr);
  auto* s = o->AddComponent<ScrollRect>();
  s->SetContent(content->GetComponent<RectTransform>());
  return s;
}

UiDialog UiFactory::CreateDialog(GameObject* parent, const std::string& name, const std::string& message,
                                 const std::string& okLabel, std::function<void()> onOk, const std::string& title) {
  DialogFrame frame(parent, name);
  UiDialog d;
  if (!title.empty()) d.title = frame.AddTitle(title);
  d.message = frame.AddMessage(message);
  // The returned vector is a temporary that lives until the end of this statement, long enough for
  // front() to be copied into the handle.
  d.ok = frame.AddButtonRow({{"OKButton", okLabel, std::move(onOk)}}).front();
  d.root = frame.Finish();
  return d;
}

UiOkCancelDialog UiFactory::CreateOkCancelDialog(GameObject* parent, const std::string& name,
                                                 const std::string& message, const std::string& okLabel,
                                                 const std::string& cancelLabel, std::function<void()> onOk,
                                                 std::function<void()> onCancel, const std::string& title) {
  DialogFrame frame(parent, name);
  UiOkCancelDialog d;
  if (!title.empty()) d.title = frame.AddTitle(title);
  d.message = frame.AddMessage(message);
  // The definitions run from left to right and the buttons come back in that order, so the indices
  // below depend on Cancel being listed first.
  std::vector<Button*> row =
      frame.AddButtonRow({{"CancelButton", cancelLabel, std::move(onCancel)}, {"OKButton", okLabel, std::move(onOk)}});
  d.cancel = row[0];
  d.ok = row[1];
  d.root = frame.Finish();
  return d;
}

UiToggleDialog UiFactory::CreateToggleDialog(GameObject* parent, const std::string& name, const std::string& message,
                                             const std::string& toggleLabel, const std::string& okLabel,
                                             std::function<void(bool)> onOk, const std::string& title) {
  DialogFrame frame(parent, name);
  UiToggleDialog d;
  if (!title.empty()) d.title = frame.AddTitle(title);
  d.message = frame.AddMessage(message);
  Toggle* toggle = frame.AddToggle("DialogToggle", toggleLabel);
  d.toggle = toggle;
  // Without a child of this name, toggleLabel stays an empty handle.
  if (Transform* label = toggle->GetTransform()->Find("Label"))
    d.toggleLabel = label->GetGameObject()->GetComponent<Text>();
  // The OK handler outlives this function, so it captures a handle and not the raw pointer. Once
  // the toggle is destroyed the handle tests false and onOk receives false.
  Handle<Toggle> state = toggle;
  std::function<void()> ok;
  // When onOk is empty, ok stays empty too; a wrapper around an empty function would throw when
  // clicked.
  if (onOk) ok = [state, onOk = std::move(onOk)] { onOk(state && state->IsOn()); };
  d.ok = frame.AddButtonRow({{"OKButton", okLabel, std::move(ok)}}).front();
  d.root = frame.Finish();
  return d;
}

UiChooserDialog UiFactory::CreateChooserDialog(GameObject* parent, const std::string& name, const std::string& message,
                                               const std::vector<std::string>& labels,
                                               std::function<void(int)> onChoose, const std::string& title) {
  DialogFrame frame(parent, name);
  UiChooserDialog d;
  if (!title.empty()) d.title = frame.AddTitle(title);
  d.message = frame.AddMessage(message);
  std::vector<DialogFrame::ButtonDef> buttons;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int index = static_cast<int>(i);
    std::function<void()> choose;
    // Each button holds its own copy of onChoose and of its index, so nothing refers to the loop
    // or the parameter after the return. onChoose is copied and not moved because the next button
    // needs it as well.
    if (onChoose) choose = [onChoose, index] { onChoose(index); };
    buttons.push_back({"ChoiceButton" + std::to_string(index), labels[i], std::move(choose)});
  }
  // The column is built in the order of labels, so choices[i] is the button that runs onChoose(i).
  for (Button* b : frame.AddButtonColumn(std::move(buttons), "ChoiceList")) d.choices.emplace_back(b);
  d.root = frame.Finish();
  return d;
}

}  // namespace engine
