/*
 * Builds four fixed scenes in the engine's Runtime and leaves them live there for a caller to
 * draw. Each builder resets the runtime, sets the UI skin before it makes a widget, adds a tagged
 * main camera, fills the scene and ends by stepping frames of kStep seconds. World sprites go
 * through Place, widgets through UiFactory onto one canvas. Positions, headings, tints and sheet
 * indices are constants or come from loop counters by plain arithmetic, with no random source, so
 * two builds from the same art ask for the same scene.
 */
#pragma once

// Scenes drawn in the game's own art to compare the two ways of drawing a
// frame: a battle (ground, tanks turned every way, mines, shells, fading
// tread marks and smoke, the battle display) and two menu screens (a
// scrolled list of tank slots, and a dialog over a screen with gauges,
// toggles and text in several scripts). Each builds into a fresh runtime.

#include <string>
#include <vector>

#include "engine/base/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalListLayout.h"

namespace comparescenes {

using namespace engine;

inline constexpr float kStep = 1.0f / 60.0f;

// Makes one object with a SpriteRenderer and returns the renderer, so that callers can go on to
// flip, tint or scale it. Under a parent, x and y are offsets in the parent's space, which is how
// a turret sits on its hull; without one they are world coordinates. A null sprite still yields an
// object, named "Missing", so callers may use the result without a check.
inline SpriteRenderer* Place(const SpritePtr& sprite, float x, float y, float heading, int order,
                             Transform* parent = nullptr) {
  GameObject* o = GameObject::Create(sprite ? sprite->Name() : "Missing", parent);
  if (parent)
    o->GetTransform()->SetLocalPosition({x, y, 0});
  else
    o->GetTransform()->SetPosition({x, y, 0});
  o->GetTransform()->SetRotation(heading);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  return sr;
}

// A battle as the campaign shows it: 720 x 1440 with the battle's letterbox,
// 40 tanks with their turrets, mines, shells, tread marks, wrecks and smoke,
// and the display over it. Returns the number of sprites placed.
inline int BuildBattle() {
  // The reset comes first because whatever follows is created in the runtime; a later reset would
  // throw the new scene away.
  Runtime::Reset();
  UiFactory::SetSkin(UiSkin::FromSheet("UI/Skin"));
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5.0f;
  // The view starts 4% up and covers 92% of the height, which leaves equal bands above and below:
  // 57.6 pixels each at a height of 1440.
  cam->rect = {0, 0.04f, 1, 0.92f};
  cam->backgroundColor = Color(0.1f, 0.12f, 0.08f);
  camObj->GetTransform()->SetPosition({0.3f, 1.1f, -10});

  const std::vector<SpritePtr> terrain = SpriteSheet::LoadAll("Battle/Terrain");
  const std::vector<SpritePtr> tanks = SpriteSheet::LoadAll("Battle/Tanks_1");
  const std::vector<SpritePtr> enemies = SpriteSheet::LoadAll("Battle/Tanks_Enemy");
  const std::vector<SpritePtr> objects = SpriteSheet::LoadAll("Battle/Objects");
  const std::vector<SpritePtr> effects = SpriteSheet::LoadAll("Battle/Effects");
  int sprites = 0;
  // Sorting orders used in this scene: 0 ground, 1 small objects, 2 hulls, 3 turrets, 5 smoke. A
  // new kind of sprite needs an order that fits between these.
  Place(SpriteSheet::Find(terrain, "Terrain_Ordinary_War"), 0, 0, 0, 0)->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
  ++sprites;
  for (int i = 0; i < 40; ++i) {
    // Even i takes the player sheet and odd i the enemy sheet, while k comes from i / 2, so
    // neighbours share a pair number: i = 6 and i = 7 both use pair 3 of their own sheet when it
    // has more than three pairs.
    const std::vector<SpritePtr>& sheet = i % 2 == 0 ? tanks : enemies;
    // The sheets list each model's hull, then its turret.
    const std::size_t pairs = sheet.size() / 2, k = pairs ? static_cast<std::size_t>(i / 2) % pairs : 0;
    SpritePtr hull = pairs ? sheet[2 * k] : nullptr;
    SpritePtr turret = pairs ? sheet[2 * k + 1] : nullptr;
    // Nine tanks to a row, filled from the bottom: i = 39 is column 3 of row 4, at x = -0.8 and y
    // = 0.
    const float x = -2.6f + 0.6f * static_cast<float>(i % 9), y = -3.6f + 0.9f * static_cast<float>(i / 9);
    // The half degree per tank keeps headings off whole degrees for odd i: i = 3 gives 111 + 1.5 =
    // 112.5.
    SpriteRenderer* h = Place(hull, x, y, static_cast<float>(i * 37 % 360) + 0.5f * static_cast<float>(i), 2);
    h->flipX = i % 7 == 3;
    // The turret's turn runs from -60 to 59 degrees; i = 5 gives 65 - 60 = 5. It is a child of the
    // hull's transform, so it moves with the hull, but the hull's flipX belongs to the hull's
    // renderer and is not passed on.
    if (turret) Place(turret, 0, 0.05f, static_cast<float>(i * 13 % 120) - 60.0f, 3, h->GetTransform());
    // A hull counts even when its sprite is null, a turret only when it was placed. With all
    // turrets present the total is 1 ground + 80 + 60 + 8 = 149.
    sprites += turret ? 2 : 1;
  }
  const char* small[] = {"AntitankMine", "Shell_Player", "Shell_Enemy", "TreadMark", "MineCrater", "Sandbag"};
  for (int i = 0; i < 60; ++i, ++sprites) {
    // Since 53 and 83 share no factor, the 60 objects get 60 different heights while x climbs
    // evenly, which scatters them without a random source. For i = 2, 106 % 83 = 23 gives y =
    // -1.9.
    SpriteRenderer* sr = Place(SpriteSheet::Find(objects, small[i % 6]), -2.4f + 0.083f * static_cast<float>(i),
                               -4.2f + static_cast<float>((i * 53) % 83) * 0.1f, static_cast<float>(i * 29 % 360), 1);
    if (i % 6 == 3) sr->color = Color(1, 1, 1, 0.66f);  // tread marks fade
  }
  for (int i = 0; i < 8; ++i, ++sprites) {
    SpriteRenderer* sr =
        Place(SpriteSheet::Find(effects, "Smoke_" + std::to_string(i % 6)), -2.0f + 0.55f * static_cast<float>(i),
              2.5f - 0.4f * static_cast<float>(i), static_cast<float>(i * 45), 5);
    // Opacity rises from 0.5 to 0.85 over the eight puffs, and order 5 puts them over the tanks,
    // so blending on top of other sprites is part of the picture.
    sr->color = Color(0.9f, 0.85f, 0.8f, 0.5f + 0.05f * static_cast<float>(i));
    sr->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  }

  GameObject* canvas = UiFactory::CreateCanvas();
  Text* name = UiFactory::CreateText(canvas, "PlayerName", UiRect::Centered(-200, 650, 300, 60), "Pz.Kpfw. IV", 32,
                                     TextAnchor::MiddleCenter, Color::White());
  name->GetGameObject()->AddComponent<Outline>();
  UiFactory::CreateText(canvas, "EnemyName", UiRect::Centered(200, 650, 300, 60), "Т-34/76", 32,
                        TextAnchor::MiddleCenter, Color(1, 0.8f, 0.6f));
  UiFactory::CreateText(canvas, "PlayerBulletsNum", UiRect::Centered(-200, 590, 200, 50), "87", 28,
                        TextAnchor::MiddleCenter, Color::White());
  UiFactory::CreateSlider(canvas, "PlayerLifeSlider", UiRect::Centered(-200, 540, 300, 24), 0, 100, 80, false);
  UiFactory::CreateSlider(canvas, "EnemyLifeSlider", UiRect::Centered(200, 540, 300, 24), 0, 100, 35, false,
                          Color(0.9f, 0.2f, 0.2f));
  UiFactory::CreateFloatingJoystick(canvas, "Floating Joystick", UiRect::AnchoredAt({0, 0}, {0, 0}, {360, 500}));
  UiFactory::CreateButton(canvas, "FireButton", UiRect::Centered(250, -550, 160, 160), "Fire");
  // Three steps, 0.05 seconds in all, are run after the last widget exists, so the whole scene has
  // been through them.
  for (int i = 0; i < 3; ++i) Runtime::StepFrame(kStep);
  return sprites;
}

// A battlefield in the game's art seen closer: ground of the desert, tanks
// of both sides of a battlefield (some mirrored by a negative scale, some
// flipped, some tinted), wrecks, soft vehicles and their wrecks, field
// objects stretched over their footprints, fire and explosions fading, and a
// display of pictures: top views kept to their shape, a side view stretched,
// and top views filled part way from every side.
inline void BuildBattlefield() {
  Runtime::Reset();
  UiFactory::SetSkin(UiSkin::FromSheet("UI/Skin"));
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 3.3f;
  // The view leaves the lowest fifth of the screen free for the pictures placed further down. On a
  // canvas 1440 high that strip ends at y = -432, and the highest picture, the side view, reaches
  // -435.
  cam->rect = {0, 0.2f, 1, 0.8f};
  cam->backgroundColor = Color(0.3f, 0.25f, 0.15f);
  camObj->GetTransform()->SetPosition({0.13f, -0.27f, -10});

  const std::vector<SpritePtr> terrain = SpriteSheet::LoadAll("Battle/Terrain");
  const std::vector<SpritePtr> axis = SpriteSheet::LoadAll("Battle/Tanks_BattlefieldAxis");
  const std::vector<SpritePtr> allies = SpriteSheet::LoadAll("Battle/Tanks_BattlefieldAllies");
  const std::vector<SpritePtr> wrecks = SpriteSheet::LoadAll("Battle/Wrecks");
  const std::vector<SpritePtr> vehicles = SpriteSheet::LoadAll("Battle/Vehicles");
  const std::vector<SpritePtr> objects = SpriteSheet::LoadAll("Battle/Objects");
  const std::vector<SpritePtr> effects = SpriteSheet::LoadAll("Battle/Effects");
  Place(SpriteSheet::Find(terrain, "Terrain_Desert_War_3"), 0, 0, 0, 0);
  const char* fieldObjects[] = {"House1",     "HouseDesert", "TreePalm", "Rocks",  "Hedgerow", "Fence",
                                "WatchTower", "Barricade",   "Sandbag",  "Crater", "Trench",   "HouseRuin"};
  for (int i = 0; i < 12; ++i) {
    SpriteRenderer* sr = Place(SpriteSheet::Find(objects, fieldObjects[i]), -2.2f + 0.4f * static_cast<float>(i),
                               2.4f - 0.45f * static_cast<float>(i % 5), static_cast<float>(i % 4) * 90.0f, 1);
    // The width factor repeats after 3 and the height factor after 4, so the twelve objects get
    // twelve different stretches; i = 5 is scaled 0.96 by 1.2. Quarter-turn headings combine with
    // these uneven scales.
    sr->GetTransform()->SetLocalScale(
        {0.7f + 0.13f * static_cast<float>(i % 3), 1.3f - 0.1f * static_cast<float>(i % 4), 1});
  }
  for (int i = 0; i < 12; ++i) {
    SpriteRenderer* sr =
        Place(wrecks[static_cast<std::size_t>(i * 13) % wrecks.size()], -2.5f + 0.45f * static_cast<float>(i),
              -2.6f + 0.21f * static_cast<float>(i % 4), static_cast<float>(i * 71 % 360) + 0.25f, 1);
    // The vertical flip falls on wrecks 1, 4, 7 and 10, while opacity climbs from 0.4 to 0.95, so
    // flipped sprites are also blended at different strengths.
    sr->flipY = i % 3 == 1;
    sr->color = Color(0.8f, 0.8f, 0.8f, 0.4f + 0.05f * static_cast<float>(i));
  }
  for (int i = 0; i < 10; ++i) {
    // The row runs from right to left, from x = 2.1 to -2.13, with headings from -80 to 73
    // degrees, so the vehicles are turned to both sides.
    SpriteRenderer* sr =
        Place(vehicles[static_cast<std::size_t>(i * 3) % vehicles.size()], 2.1f - 0.47f * static_cast<float>(i),
              -1.2f + 0.33f * static_cast<float>(i % 3), static_cast<float>(i * 17) - 80.0f, 2);
    sr->flipX = i % 4 == 2;
  }
  for (int i = 0; i < 30; ++i) {
    // One tank in three comes from the allied sheet, which makes 10 of the 30. As in the battle,
    // the sheets are read as pairs of hull and turret.
    const std::vector<SpritePtr>& sheet = i % 3 == 0 ? allies : axis;
    const std::size_t pairs = sheet.size() / 2, k = pairs ? static_cast<std::size_t>(i * 11) % pairs : 0;
    // A sheet without a full pair places nothing for its turns, and the other side's tanks keep
    // their positions because x and y depend on i alone.
    if (!pairs) continue;
    const float x = -2.3f + 0.53f * static_cast<float>(i % 10), y = -1.9f + 1.1f * static_cast<float>(i / 10);
    SpriteRenderer* h = Place(sheet[2 * k], x, y, static_cast<float>(i * 47 % 360) + 0.3f * static_cast<float>(i), 3);
    // A negative scale mirrors through the transform, whereas flipX and flipY mirror in the
    // renderer; both routes are exercised here.
    if (i % 5 == 1) h->GetTransform()->SetLocalScale({-1, 1, 1});
    // This replaces the scale set just above where both tests hold, which happens only at i = 11.
    // That tank ends up with 1.1 by -0.9, and it also gets the vertical flip, the tint and a
    // flipped turret, so it combines the most cases.
    if (i % 7 == 4) h->GetTransform()->SetLocalScale({1.1f, -0.9f, 1});
    h->flipY = i % 6 == 5;
    if (i % 4 == 3) h->color = Color(1, 0.7f, 0.7f, 0.85f);
    // The turret hangs from the hull's transform, so a mirrored or stretched hull carries over to
    // it. The hull's flip and tint are renderer settings and stay with the hull.
    SpriteRenderer* t =
        Place(sheet[2 * k + 1], 0, 0.04f, static_cast<float>(i * 23 % 150) - 75.0f, 4, h->GetTransform());
    t->flipX = i % 9 == 2;
  }
  const char* burning[] = {"Fire_2", "Explosion_4", "MineExplosion_7", "Hit_3", "Smoke_5", "Fire_6"};
  for (int i = 0; i < 6; ++i) {
    SpriteRenderer* sr = Place(SpriteSheet::Find(effects, burning[i]), -1.9f + 0.71f * static_cast<float>(i),
                               0.6f - 0.3f * static_cast<float>(i % 2), static_cast<float>(i * 60), 5);
    // Opacity goes from 0.55 to 0.9, and order 5 lays these effects over hulls and turrets.
    sr->color = Color(1, 0.95f, 0.9f, 0.55f + 0.07f * static_cast<float>(i));
    sr->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
  }

  GameObject* canvas = UiFactory::CreateCanvas();
  const std::vector<SpritePtr> tops = SpriteSheet::LoadAll("BattlefieldAxis_Top");
  const std::vector<SpritePtr> sides = SpriteSheet::LoadAll("BattlefieldColdwar_Side");
  for (int i = 0; i < 4; ++i) {
    // The pictures are 180 apart and 150 wide, at x = -270, -90, 90 and 270, so they do not touch.
    // The index jumps by 29 to pick models far apart in the sheet, wrapping at its end.
    Image* top = UiFactory::CreateImage(canvas, "Top", UiRect::Centered(-270 + 180 * i, -560, 150, 130),
                                        tops.empty() ? nullptr : tops[static_cast<std::size_t>(i * 29) % tops.size()]);
    top->preserveAspect = true;
    Image* fill =
        UiFactory::CreateImage(canvas, "Fill", UiRect::Centered(-270 + 180 * i, -660, 160, 70),
                               tops.empty() ? nullptr : tops[static_cast<std::size_t>(i * 31 + 5) % tops.size()]);
    fill->type = Image::Type::Filled;
    // The first two pictures fill along the width and the last two along the height. With the
    // origin alternating between 0 and 1, the four cover each pairing of direction and starting
    // side, at amounts 0.37, 0.54, 0.71 and 0.88.
    fill->fillMethod = i < 2 ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
    fill->fillOrigin = i % 2;
    fill->fillAmount = 0.37f + 0.17f * static_cast<float>(i);
  }
  Image* side = UiFactory::CreateImage(canvas, "Side", UiRect::Centered(-160, -470, 330, 70),
                                       sides.empty() ? nullptr : sides[sides.size() / 3]);
  side->color = Color(1, 1, 1, 0.8f);
  Image* native = UiFactory::CreateImage(canvas, "Native", UiRect::Centered(170, -470, 10, 10),
                                         sides.empty() ? nullptr : sides[sides.size() / 2]);
  // The 10 by 10 given above is only a placeholder size; this call asks for the picture's own.
  native->SetNativeSize();
  Runtime::StepFrame(kStep);
}

// A menu screen: a header with the points, and a list of 30 tank slots
// (side picture, name, price, a sliced slot picture), scrolled part way so
// that rows are cut at the list's edges.
inline void BuildTankList() {
  Runtime::Reset();
  UiFactory::SetSkin(UiSkin::FromSheet("UI/Skin"));
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>()->backgroundColor = Color(0.16f, 0.18f, 0.12f);
  GameObject* canvas = UiFactory::CreateCanvas();
  const std::vector<SpritePtr> skin = SpriteSheet::LoadAll("UI/Skin");
  const std::vector<SpritePtr> sides = SpriteSheet::LoadAll("Panzer_Side1");
  Image* header = UiFactory::CreateImage(canvas, "Header", UiRect::AnchoredAt({0.5f, 1}, {0, 0}, {720, 140}),
                                         SpriteSheet::Find(skin, "HeaderBar"));
  header->type = Image::Type::Sliced;
  UiFactory::CreateText(header->GetGameObject(), "TextDataPoint", UiRect::AnchoredAt({1, 0.5f}, {-30, 0}, {360, 60}),
                        NumberFormat::Grouped(1234567) + " P", 38, TextAnchor::MiddleRight, Color(0.93f, 0.89f, 0.74f));
  ScrollRect* list = UiFactory::CreateScrollView(canvas, "PanzerList", UiRect::Centered(0, 20, 660, 1040), 0);
  auto* rows = list->GetContent()->GetGameObject()->AddComponent<VerticalListLayout>();
  rows->rowHeight = 130;
  rows->spacing = 12;
  const SpritePtr slot = SpriteSheet::Find(skin, "ListSlot");
  for (int r = 1; r <= 30; ++r) {
    // The rectangle is left empty because the list layout places the rows, using the row height
    // and spacing set above.
    Button* b = UiFactory::CreateButton(rows->GetGameObject(), "PanzerButton" + NumberFormat::Padded(r, 2), UiRect{},
                                        "", {}, slot);
    GameObject* row = b->GetGameObject();
    // Counting from 1 means the first row shows picture 1; picture 0 turns up once r reaches a
    // multiple of the sheet's size.
    Image* pic = UiFactory::CreateImage(row, "Image", UiRect::Centered(-200, 0, 220, 110),
                                        sides.empty() ? nullptr : sides[static_cast<std::size_t>(r) % sides.size()]);
    pic->preserveAspect = true;
    UiFactory::CreateText(row, "TextName", UiRect::Centered(100, 25, 380, 50), "Tank " + NumberFormat::Padded(r, 2), 30,
                          TextAnchor::MiddleLeft);
    // Prices grow with the square of the row number, from 1500 in row 1 to 1350000 in row 30, so
    // the right-aligned texts differ in width.
    UiFactory::CreateText(row, "TextPrice", UiRect::Centered(100, -25, 380, 40),
                          NumberFormat::Grouped(1500LL * r * r) + " P", 26, TextAnchor::MiddleRight,
                          Color(0.5f, 0.1f, 0.1f));
  }
  // The rows are laid out and a frame is run before the scroll, so that it acts on the finished
  // list. Thirty rows of 130 with 29 gaps of 12 make 4248, and the view is 1040 high, which leaves
  // 3208 to scroll: 1700 stops well short of the end.
  rows->Relayout();
  Runtime::StepFrame(kStep);
  list->ScrollBy(0, 1700);
  Runtime::StepFrame(kStep);
}

// A menu screen with a question open over it: gauges half full (filled
// images), a toggle, a half-transparent cover, and text in Latin, Cyrillic,
// Korean and Japanese.
inline void BuildDialogScreen() {
  Runtime::Reset();
  UiFactory::SetSkin(UiSkin::FromSheet("UI/Skin"));
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.22f, 0.3f);
  GameObject* canvas = UiFactory::CreateCanvas();
  const std::vector<SpritePtr> flags = SpriteSheet::LoadAll("flags");
  for (int i = 0; i < 4; ++i) {
    Image* flag = UiFactory::CreateImage(canvas, "Flag", UiRect::Centered(-270 + 180 * i, 560, 150, 100),
                                         flags.empty() ? nullptr : flags[static_cast<std::size_t>(i) % flags.size()]);
    // Only the third flag is darkened, so a tinted picture stands beside untinted ones.
    flag->color = i == 2 ? Color(0.5f, 0.5f, 0.5f, 1) : Color::White();
  }
  const char* lines[] = {"Germany", "Советский Союз", "대한민국 전차", "戦車の選択"};
  for (int i = 0; i < 4; ++i)
    UiFactory::CreateText(canvas, "Line", UiRect::Centered(0, 400 - 80 * i, 640, 70), lines[i], 40,
                          TextAnchor::MiddleCenter, Color::White());
  for (int i = 0; i < 3; ++i) {
    Image* gauge = UiFactory::CreateImage(canvas, "Gauge", UiRect::Centered(0, 60 - 60 * i, 500, 40), nullptr,
                                          Color(0.2f + 0.3f * i, 0.8f, 0.3f));
    // The gauges have no sprite, so filling is also tried on a plain coloured rectangle. The
    // amounts are 0.25, 0.55 and 0.85, and the middle gauge starts from the opposite side.
    gauge->type = Image::Type::Filled;
    gauge->fillAmount = 0.25f + 0.3f * static_cast<float>(i);
    gauge->fillOrigin = i % 2;
  }
  UiFactory::CreateToggle(canvas, "BgmMuteToggle", UiRect::Centered(0, -200, 400, 60), "Music", true);
  // The dialog is created after the other widgets on the canvas, since it has to cover them. Its
  // two callbacks are empty: the screen is meant to be looked at, not operated.
  UiOkCancelDialog dialog = UiFactory::CreateOkCancelDialog(canvas, "OKCancelDialog", "Reset every tank and point?",
                                                            "OK", "Cancel", {}, {}, "Configuration");
  // Opened explicitly before the step, so the frame runs with the dialog showing.
  dialog.root->SetActive(true);
  Runtime::StepFrame(kStep);
}

}  // namespace comparescenes
