#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// A 100 x 100 sprite at 100 px per unit (1 x 1 world unit): left half `left`, right half `right`.
SpritePtr HalfSprite(Color left, Color right, const std::string& name = "half") {
  Bitmap b(100, 100, left);
  b.FillRect(50, 0, 50, 100, right);
  SpriteDef def;
  def.name = name;
  def.texture = std::make_shared<Texture>("test:" + name, std::move(b));
  def.rect = {0, 0, 100, 100};
  return Sprite::Create(def);
}

// Camera at the origin, 5 units up and down: 144 screen pixels per unit, origin at (360, 720).
Camera* MakeCamera(Color background = Color::Blue()) {
  GameObject* o = GameObject::Create("Main Camera");
  o->SetTag("MainCamera");
  auto* cam = o->AddComponent<Camera>();
  cam->backgroundColor = background;
  return cam;
}

SpriteRenderer* MakeSprite(const std::string& name, SpritePtr sprite, float x, float y, int order = 0) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform()->SetPosition({x, y, 0});
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->sortingOrder = order;
  return sr;
}

// Pixel at a point given in screen pixels with y down.
Color At(const Bitmap& b, int x, int y) { return b.GetPixel(x, y); }

class DrawFrame : public uitest::UiTest {};

TEST_F(DrawFrame, SpritesLandWhereTheCameraLooksInSortingOrder) {
  MakeCamera();
  SpritePtr redGreen = HalfSprite(Color::Red(), Color::Green());
  // At world (1, 2): centre on screen (504, 432); 144 px wide.
  MakeSprite("A", redGreen, 1, 2);
  // Two sprites on one spot: the higher order wins although it was made first.
  MakeSprite("Top", HalfSprite(Color::White(), Color::White(), "white"), -1, -1, 5);
  MakeSprite("Bottom", HalfSprite(Color::Black(), Color::Black(), "black"), -1, -1, 1);
  // Same order: nearer the camera (smaller z) on top, then the one made later.
  MakeSprite("Far", HalfSprite(Color::Black(), Color::Black(), "far"), 2, 2, 3)->GetTransform()->SetPosition({2, 2, 1});
  MakeSprite("Near", HalfSprite(Color::White(), Color::White(), "near"), 2, 2, 3)
      ->GetTransform()
      ->SetPosition({2, 2, -1});
  MakeSprite("Level", HalfSprite(Color::Black(), Color::Black(), "level"), 2, 2, 3);
  MakeSprite("MadeFirst", HalfSprite(Color::Green(), Color::Green(), "first"), -2, 3, 0);
  MakeSprite("MadeSecond", HalfSprite(Color::Red(), Color::Red(), "second"), -2, 3, 0);
  // Off, inactive and transparent sprites draw nothing.
  MakeSprite("Off", redGreen, 2, -2)->SetEnabled(false);
  MakeSprite("Hidden", redGreen, -2, 2)->GetGameObject()->SetActive(false);
  MakeSprite("Clear", redGreen, 0, 0)->color = Color(1, 1, 1, 0);
  // Half transparent over the background.
  MakeSprite("Ghost", HalfSprite(Color::White(), Color::White(), "ghost"), 0, -3)->color = Color(1, 1, 1, 0.5f);

  Bitmap b = Screenshot::Capture();
  ASSERT_EQ(b.Width(), 720);
  ASSERT_EQ(b.Height(), 1440);
  EXPECT_EQ(At(b, 504 - 36, 432), Color::Red());
  EXPECT_EQ(At(b, 504 + 36, 432), Color::Green());
  EXPECT_EQ(At(b, 504 - 80, 432), Color::Blue());  // just outside its left edge
  EXPECT_EQ(At(b, 360 - 144, 720 + 144), Color::White());
  EXPECT_EQ(At(b, 360 + 288, 720 - 288), Color::White());  // "Near" over "Level" over "Far"
  EXPECT_EQ(At(b, 360 - 288, 720 - 432), Color::Red());    // the second made of two alike
  EXPECT_EQ(At(b, 360 + 288, 720 + 288), Color::Blue());   // "Off"
  EXPECT_EQ(At(b, 360 - 288, 720 - 288), Color::Blue());   // "Hidden"
  EXPECT_EQ(At(b, 360, 720), Color::Blue());               // "Clear"
  Color ghost = At(b, 360, 720 + 432);
  EXPECT_NEAR(ghost.R8(), 128, 2);
  EXPECT_NEAR(ghost.B8(), 255, 2);
}

TEST_F(DrawFrame, RotationScaleFlipAndPivotFollowTheTransform) {
  MakeCamera();
  SpritePtr redGreen = HalfSprite(Color::Red(), Color::Green());
  struct Case {
    const char* what;
    float rotation;
    Vector3 scale;
    bool flipX;
    // Where red and green show, relative to the sprite's centre in screen pixels (y down).
    int redDx, redDy, greenDx, greenDy;
  } cases[] = {
      {"plain", 0, {1, 1, 1}, false, -36, 0, 36, 0},
      {"turned 90 anticlockwise: left goes down", 90, {1, 1, 1}, false, 0, 36, 0, -36},
      {"turned 180", 180, {1, 1, 1}, false, 36, 0, -36, 0},
      {"mirrored", 0, {1, 1, 1}, true, 36, 0, -36, 0},
      {"negative scale mirrors", 0, {-1, 1, 1}, false, 36, 0, -36, 0},
      {"scaled twice as wide", 0, {2, 1, 1}, false, -100, 0, 100, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    MakeCamera();
    SpriteRenderer* sr = MakeSprite("S", redGreen, 0, 0);
    sr->GetTransform()->SetRotation(c.rotation);
    sr->GetTransform()->SetLocalScale(c.scale);
    sr->flipX = c.flipX;
    Bitmap b = Screenshot::Capture();
    EXPECT_EQ(At(b, 360 + c.redDx, 720 + c.redDy), Color::Red()) << c.what;
    EXPECT_EQ(At(b, 360 + c.greenDx, 720 + c.greenDy), Color::Green()) << c.what;
  }
  // A pivot at the bottom-left corner puts the sprite up and right of its position.
  TearDown();
  SetUp();
  MakeCamera();
  SpriteDef def;
  def.name = "corner";
  Bitmap px(100, 100, Color::Red());
  def.texture = std::make_shared<Texture>("test:corner", std::move(px));
  def.rect = {0, 0, 100, 100};
  def.pivotX = 0;
  def.pivotY = 0;
  MakeSprite("Corner", Sprite::Create(def), 0, 0);
  Bitmap b = Screenshot::Capture();
  EXPECT_EQ(At(b, 360 + 10, 720 - 10), Color::Red());
  EXPECT_EQ(At(b, 360 - 10, 720 + 10), Color::Blue());
}

TEST_F(DrawFrame, ViewportKeepsTheCameraInsideItsRectangle) {
  Camera* cam = MakeCamera(Color::Green());
  cam->rect = {0, 0.5f, 1, 0.5f};  // the top half of the screen
  Bitmap b = Screenshot::Capture();
  EXPECT_EQ(At(b, 360, 100), Color::Green());
  EXPECT_EQ(At(b, 360, 1300), Color::Black());
  // Screen and world points agree with what is drawn: half height, so 72 px per unit.
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 72.0f);
  Vector2 p = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_FLOAT_EQ(p.x, 360 + 72);
  EXPECT_FLOAT_EQ(p.y, 1080 + 72);
  Vector3 w = cam->ScreenToWorldPoint(p);
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 1, 1e-5);
  EXPECT_EQ(Camera::GetMain(), cam);
}

TEST_F(DrawFrame, UiDrawsOverTheWorldInChildOrder) {
  MakeCamera();
  MakeSprite("Tank", HalfSprite(Color::Red(), Color::Red(), "red"), 0, 0);
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateImage(canvas, "Back", UiRect::Centered(0, 0, 100, 100), nullptr, Color::White());
  UiFactory::CreateImage(canvas, "Front", UiRect::Centered(25, 0, 50, 100), nullptr, Color::Black());
  Image* gauge = UiFactory::CreateImage(canvas, "Gauge", UiRect::Centered(0, 300, 200, 20), nullptr, Color::Green());
  gauge->type = Image::Type::Filled;
  gauge->fillAmount = 0.25f;
  // A vertical gauge 20 x 200 at canvas x 610..630, y 620..820 (screen y 620..820), filled from the top.
  Image* vertical =
      UiFactory::CreateImage(canvas, "Vertical", UiRect::Centered(260, 0, 20, 200), nullptr, Color::White());
  vertical->type = Image::Type::Filled;
  vertical->fillMethod = Image::FillMethod::Vertical;
  vertical->fillOrigin = 1;
  vertical->fillAmount = 0.5f;
  // A picture gauge (top half red, bottom half green) filled from the bottom shows its bottom part, unstretched.
  Bitmap twoRows(10, 10, Color::Red());
  twoRows.FillRect(0, 5, 10, 5, Color::Green());
  SpriteDef rowsDef;
  rowsDef.name = "rows";
  rowsDef.texture = std::make_shared<Texture>("test:rows", std::move(twoRows));
  rowsDef.rect = {0, 0, 10, 10};
  Image* picture =
      UiFactory::CreateImage(canvas, "PictureGauge", UiRect::Centered(-260, 0, 20, 200), Sprite::Create(rowsDef));
  picture->type = Image::Type::Filled;
  picture->fillMethod = Image::FillMethod::Vertical;
  picture->fillAmount = 0.5f;
  Bitmap b = Screenshot::Capture();
  EXPECT_EQ(At(b, 100, 780), Color::Green());  // the bottom half shows the picture's bottom half
  EXPECT_EQ(At(b, 100, 650), Color::Blue());   // nothing above
  EXPECT_EQ(At(b, 620, 650), Color::White());  // upper half filled
  EXPECT_EQ(At(b, 620, 790), Color::Blue());   // lower half empty
  EXPECT_EQ(At(b, 340, 720), Color::White());
  EXPECT_EQ(At(b, 380, 720), Color::Black());
  EXPECT_EQ(At(b, 360, 720 + 60), Color::Red());  // the world shows around the UI
  EXPECT_EQ(At(b, 270, 420), Color::Green());     // first quarter of the gauge
  EXPECT_EQ(At(b, 330, 420), Color::Blue());      // the rest is empty: the camera background shows
}

TEST_F(DrawFrame, EmptyLabelDrawsNothingAndTextDrawsInItsColour) {
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateImage(canvas, "Back", UiRect::Fill(), nullptr, Color::Black());
  Bitmap before = Screenshot::Capture();
  Text* label = UiFactory::CreateText(canvas, "Label", UiRect::Centered(0, 0, 600, 200), "", 60);
  label->color = Color::White();
  EXPECT_EQ(Screenshot::Capture(), before);
  label->text = "Танк 戦車 전차";
  Bitmap after = Screenshot::Capture();
  int white = 0, red = 0;
  for (int y = 620; y < 820; ++y)
    for (int x = 60; x < 660; ++x) white += At(after, x, y) == Color::White();
  EXPECT_GT(white, 300);
  // An outline draws a border in its colour around the glyphs, and leaves the glyphs on top.
  auto* outline = label->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = Color::Red();
  Bitmap outlined = Screenshot::Capture();
  int whiteOutlined = 0;
  for (int y = 620; y < 820; ++y)
    for (int x = 60; x < 660; ++x) {
      whiteOutlined += At(outlined, x, y) == Color::White();
      red += At(outlined, x, y) == Color::Red();
    }
  EXPECT_GT(red, 300);
  EXPECT_GT(whiteOutlined, white / 2);
}

// Builds a busy scene: sprites, rotated ones, a dialog with text in several scripts.
void BuildBusyScene() {
  MakeCamera(Color(0.2f, 0.3f, 0.2f));
  for (int i = 0; i < 30; ++i) {
    SpriteRenderer* sr = MakeSprite("S" + std::to_string(i), HalfSprite(Color::Red(), Color(1, 1, 0, 0.6f)),
                                    -4 + 0.3f * i, -8 + 0.5f * i, i % 3);
    sr->GetTransform()->SetRotation(12.5f * i);
  }
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateText(canvas, "Title", UiRect::Centered(0, 500, 600, 120), "Tanks", 80, TextAnchor::MiddleCenter,
                        Color::White());
  UiDialog d = UiFactory::CreateDialog(canvas, "OKDialog", "Русский 日本語 한국어 中文");
  d.root->SetActive(true);
}

TEST_F(DrawFrame, SoftwareFramesAreIdenticalRunAfterRun) {
  BuildBusyScene();
  Bitmap first = Screenshot::Capture();
  EXPECT_EQ(Screenshot::Capture(), first);
  // A second run of the same scene from a clean engine.
  TearDown();
  SetUp();
  BuildBusyScene();
  Bitmap second = Screenshot::Capture();
  EXPECT_EQ(second, first);
  // And the file written is that picture.
  auto file = std::filesystem::path(TANKS_BINARY_DIR) / "test-draw-frame.png";
  ASSERT_TRUE(Screenshot::Save(file.string()));
  std::string bytes;
  {
    FILE* f = std::fopen(file.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  auto decoded = Bitmap::Decode(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, first);
  std::filesystem::remove(file);
  EXPECT_FALSE(Screenshot::Save("/no/such/folder/shot.png"));
}

TEST_F(DrawFrame, FrameAnimationStepsFramesAndCallsItsHookWhenTheLastFrameEnds) {
  GameObject* o = GameObject::Create("Explosion");
  auto* sr = o->AddComponent<SpriteRenderer>();
  auto* anim = o->AddComponent<FrameAnimation>();
  SpritePtr f0 = HalfSprite(Color::Red(), Color::Red(), "f0"), f1 = HalfSprite(Color::Green(), Color::Green(), "f1"),
            f2 = HalfSprite(Color::Blue(), Color::Blue(), "f2");
  anim->frames = {f0, f1, f2};
  anim->frameTime = 0.125f;  // two game frames of 1/16 s each
  anim->loop = false;
  std::vector<int> hookFrames;
  int step = 0;
  anim->onLastFrame = [&] { hookFrames.push_back(step); };
  std::vector<const Sprite*> shown;
  for (step = 1; step <= 12; ++step) {
    Runtime::StepFrame(0.0625f);
    shown.push_back(sr->sprite.get());
  }
  // Frame 0 from the start, then 1 and 2 every 0.125 s; the last frame is shown its
  // whole time before the hook runs, and stays after it.
  std::vector<const Sprite*> expected = {f0.get(), f0.get(), f1.get(), f1.get(), f2.get(), f2.get(),
                                         f2.get(), f2.get(), f2.get(), f2.get(), f2.get(), f2.get()};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(hookFrames, (std::vector<int>{7}));
  EXPECT_FALSE(anim->IsPlaying());

  // Looping, started between frames: the hook runs at the end of every round of
  // 0.375 s, and the animation goes on from frame 0.
  hookFrames.clear();
  anim->loop = true;
  anim->Play();
  for (step = 1; step <= 12; ++step) Runtime::StepFrame(0.0625f);
  EXPECT_EQ(hookFrames, (std::vector<int>{6, 12}));
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(sr->sprite, f0);

  // A hook that destroys the effect: the object is gone after that frame.
  ObjectHandle handle = o;
  anim->onLastFrame = [o] { Object::Destroy(o); };
  for (int i = 0; i < 6; ++i) Runtime::StepFrame(0.0625f);
  EXPECT_FALSE(handle);
}

TEST_F(DrawFrame, FrameAnimationWithoutFramesStillEnds) {
  // An effect whose picture list came out empty must not live for ever: it
  // plays as one blank frame, so its hook runs after one frame time.
  struct Case {
    bool loop;
    std::vector<int> hookSteps;  // of 8 game frames of 1/16 s, with a frame time of 1/8 s
  };
  const Case cases[] = {{false, {3}}, {true, {3, 5, 7}}};  // as a one-frame animation: shown from the next frame on
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("Explosion");
    auto* sr = o->AddComponent<SpriteRenderer>();
    auto* anim = o->AddComponent<FrameAnimation>();
    anim->frameTime = 0.125f;
    anim->loop = c.loop;
    std::vector<int> hookSteps;
    int step = 0;
    anim->onLastFrame = [&] { hookSteps.push_back(step); };
    for (step = 1; step <= 8; ++step) Runtime::StepFrame(0.0625f);
    EXPECT_EQ(hookSteps, c.hookSteps) << "loop " << c.loop;
    EXPECT_EQ(anim->IsPlaying(), c.loop);
    EXPECT_EQ(sr->sprite, nullptr);
    EXPECT_EQ(anim->GetFrameIndex(), 0);
    Object::Destroy(o);
    Runtime::StepFrame(0.0625f);
  }

  // An effect that removes itself in the hook, as the explosions do.
  GameObject* fx = GameObject::Create("hit");
  auto* anim = fx->AddComponent<FrameAnimation>();
  anim->loop = false;
  anim->onLastFrame = [fx] { Object::Destroy(fx); };
  ObjectHandle handle = fx;
  for (int i = 0; i < 10; ++i) Runtime::StepFrame(0.0625f);
  EXPECT_FALSE(handle);
}

TEST_F(DrawFrame, NineSliceKeepsCornersAndAspectFitKeepsShape) {
  // 30 x 30 picture: a 10 px red border around a green middle.
  Bitmap px(30, 30, Color::Red());
  px.FillRect(10, 10, 10, 10, Color::Green());
  SpriteDef def;
  def.name = "frame";
  def.texture = std::make_shared<Texture>("test:frame", std::move(px));
  def.rect = {0, 0, 30, 30};
  def.border = {10, 10, 10, 10};
  SpritePtr frame = Sprite::Create(def);
  GameObject* canvas = UiFactory::CreateCanvas();
  // Canvas rectangle x 100..400, y (down) 100..300.
  Image* sliced = UiFactory::CreateImage(canvas, "Sliced", UiRect::AnchoredAt({0, 1}, {100, -100}, {300, 200}), frame);
  sliced->type = Image::Type::Sliced;
  // The same picture stretched plainly, and fitted keeping its shape, further down.
  UiFactory::CreateImage(canvas, "Plain", UiRect::AnchoredAt({0, 1}, {100, -400}, {300, 200}), frame);
  Image* fitted = UiFactory::CreateImage(canvas, "Fitted", UiRect::AnchoredAt({0, 1}, {100, -700}, {300, 150}), frame);
  fitted->preserveAspect = true;
  Bitmap b = Screenshot::Capture();
  EXPECT_EQ(At(b, 105, 105), Color::Red());    // corner keeps 10 px
  EXPECT_EQ(At(b, 115, 200), Color::Green());  // just inside the 10 px edge
  EXPECT_EQ(At(b, 250, 295), Color::Red());    // bottom edge strip
  EXPECT_EQ(At(b, 115, 500), Color::Red());    // stretched plainly the border is 100 px wide
  // Fitted: 150 x 150 in the middle of 300 x 150, so x 175..325.
  EXPECT_EQ(At(b, 150, 775), Color::Black());
  EXPECT_EQ(At(b, 180, 775), Color::Red());
  EXPECT_EQ(At(b, 250, 775), Color::Green());
}

TEST_F(DrawFrame, ScrollListDrawsOnlyInsideItsWindow) {
  GameObject* canvas = UiFactory::CreateCanvas();
  ScrollRect* list = UiFactory::CreateScrollView(canvas, "List", UiRect::Centered(0, 0, 600, 500), 2000);
  UiFactory::CreateImage(list->GetContent()->GetGameObject(), "Tall", UiRect::Fill(), nullptr, Color::White());
  Bitmap b = Screenshot::Capture();
  EXPECT_EQ(At(b, 360, 720), Color::White());
  EXPECT_EQ(At(b, 360, 475), Color::White());
  EXPECT_EQ(At(b, 360, 465), Color::Black());  // above the window
  EXPECT_EQ(At(b, 360, 975), Color::Black());  // below it, though the content goes on
}

}  // namespace
