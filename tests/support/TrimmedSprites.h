#pragma once

// A picture kept whole and the same picture trimmed as the art tool trims
// its sprites (in three parts that do not overlap, packed elsewhere in
// another texture), and scenes that draw a sprite every way the game does:
// in the world turned, mirrored, scaled, tinted and cut by the camera's
// viewport, and in UI images stretched, kept to shape, filled, sliced and at
// their own size. Drawn with either sprite, a scene must give the same
// pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace trimmedsprites {

using namespace engine;

inline constexpr int kWidth = 37, kHeight = 29;

// The parts of the picture that are not clear (left, top, width, height):
// two blocks and a lone pixel in the top-right corner.
inline constexpr std::array<std::array<int, 4>, 3> kParts = {{{3, 2, 17, 10}, {14, 15, 20, 12}, {36, 0, 1, 1}}};

// What the textures hold outside the sprite's pixels: a colour no sprite
// pixel has, so that a texel read from the wrong place shows.
inline Color Junk() { return Color(1, 0, 1, 1); }

// The picture: varied colours and alphas inside the parts, with a few
// holes; clear everywhere else.
inline Bitmap Picture() {
  Bitmap b(kWidth, kHeight, Color::Clear());
  for (const auto& p : kParts)
    for (int y = p[1]; y < p[1] + p[3]; ++y)
      for (int x = p[0]; x < p[0] + p[2]; ++x) {
        if ((x * 7 + y * 3) % 11 == 0) continue;  // a hole
        const float alpha = (x + y) % 5 == 0 ? 0.5f : (x + 2 * y) % 7 == 0 ? 0.15f : 1.0f;
        b.SetPixel(x, y,
                   Color(static_cast<float>((x * 37 + y * 11) % 256) / 255.0f,
                         static_cast<float>((x * 7 + y * 53) % 256) / 255.0f,
                         static_cast<float>((x * x + y) % 256) / 255.0f, alpha));
      }
  return b;
}

// Copies a w x h block of `from` at (fx, fy) to (tx, ty) of `to`.
inline void Copy(const Bitmap& from, int fx, int fy, int w, int h, Bitmap& to, int tx, int ty) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) to.SetPixel(tx + x, ty + y, from.GetPixel(fx + x, fy + y));
}

struct Pair {
  SpritePtr whole, trimmed;
};

// Both sprites, 60 pixels a unit, pivot off centre, with a nine-slice border.
// The trimmed one's parts lie in a texture of junk, each with a clear gutter
// of one pixel when `gutter` (as the art tool packs them) or touching the
// junk.
inline Pair MakePair(bool gutter) {
  const Bitmap picture = Picture();
  Bitmap wholeTexture(50, 40, Junk());
  Copy(picture, 0, 0, kWidth, kHeight, wholeTexture, 6, 5);
  SpriteDef whole;
  whole.name = "Whole";
  whole.texture = std::make_shared<Texture>("test:trimmed-whole", std::move(wholeTexture));
  whole.rect = {6, 5, kWidth, kHeight};
  whole.pivotX = 0.3f;
  whole.pivotY = 0.8f;
  whole.pixelsPerUnit = 60;
  whole.border = {5, 4, 6, 3};

  // Where each part goes in the trimmed texture.
  const int at[3][2] = {{2, 30}, {30, 3}, {60, 44}};
  Bitmap partsTexture(64, 48, Junk());
  for (int i = 0; i < 3; ++i) {
    const auto& p = kParts[static_cast<std::size_t>(i)];
    if (gutter) partsTexture.FillRect(at[i][0] - 1, at[i][1] - 1, p[2] + 2, p[3] + 2, Color::Clear());
    Copy(picture, p[0], p[1], p[2], p[3], partsTexture, at[i][0], at[i][1]);
  }
  SpriteDef trimmed = whole;
  trimmed.name = "Trimmed";
  trimmed.texture = std::make_shared<Texture>(gutter ? "test:trimmed-gutter" : "test:trimmed", std::move(partsTexture));
  trimmed.rect = {static_cast<float>(at[0][0]), static_cast<float>(at[0][1]), kParts[0][2], kParts[0][3]};
  trimmed.trim = {kParts[0][0], kParts[0][1], kWidth, kHeight};
  for (int i = 1; i < 3; ++i) {
    const auto& p = kParts[static_cast<std::size_t>(i)];
    trimmed.moreParts.push_back({{static_cast<float>(at[i][0]), static_cast<float>(at[i][1]), static_cast<float>(p[2]),
                                  static_cast<float>(p[3])},
                                 static_cast<float>(p[0]),
                                 static_cast<float>(p[1])});
  }
  return {Sprite::Create(whole), Sprite::Create(trimmed)};
}

// A battle-like world: twelve copies of the sprite turned, scaled (some
// mirrored by a negative scale, some minified, some enlarged), flipped and
// tinted, overlapping, seen by a camera whose viewport cuts some of them.
inline void BuildWorld(const SpritePtr& sprite) {
  Runtime::Reset();
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->backgroundColor = Color(0.2f, 0.3f, 0.25f);
  cam->rect = {0.08f, 0.05f, 0.85f, 0.9f};
  struct Placing {
    float angle, sx, sy;
    bool flipX, flipY;
    Color tint;
  };
  const Placing copies[] = {
      {0, 1, 1, false, false, Color::White()},
      {0, 2.3f, 0.7f, true, false, Color::White()},
      {90, 1, 1, false, true, Color(1, 1, 1, 0.5f)},
      {180, -1, 1, false, false, Color::White()},
      {33.3f, 1.5f, 1.5f, false, false, Color(0.3f, 0.8f, 0.5f, 1)},
      {-71.5f, 0.4f, 0.6f, true, true, Color::White()},
      {0, -1.7f, -1.2f, false, false, Color(1, 0.9f, 0.8f, 0.7f)},
      {12.25f, 1, -1, false, false, Color::White()},
      {270, 3.1f, 3.1f, true, false, Color::White()},
      {45, 0.25f, 0.25f, false, false, Color::White()},
      {0, 1.25f, 1.25f, false, false, Color::White()},
      {199, 0.9f, 2.2f, false, true, Color(0.6f, 0.6f, 1, 0.9f)},
  };
  for (int i = 0; i < 12; ++i) {
    const Placing& c = copies[i];
    GameObject* o = GameObject::Create("Copy" + std::to_string(i));
    o->GetTransform()->SetPosition({-2.3f + 1.45f * static_cast<float>(i % 4) + 0.013f * static_cast<float>(i),
                                    -3.9f + 2.7f * static_cast<float>(i / 4) + 0.007f * static_cast<float>(i), 0});
    o->GetTransform()->SetRotation(c.angle);
    o->GetTransform()->SetLocalScale({c.sx, c.sy, 1});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;
    sr->color = c.tint;
    sr->sortingOrder = i % 3;
  }
  Runtime::StepFrame(1.0f / 60.0f);
}

// A screen of UI images of the sprite: stretched, kept to shape, filled
// from each side (part way, at sizes that cut texels), sliced, at its own
// size, tinted.
inline void BuildScreen(const SpritePtr& sprite) {
  Runtime::Reset();
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>()->backgroundColor = Color(0.15f, 0.15f, 0.2f);
  GameObject* canvas = UiFactory::CreateCanvas();
  auto image = [&](const char* name, UiRect rect) { return UiFactory::CreateImage(canvas, name, rect, sprite); };
  image("Stretched", UiRect::Centered(-170, 560, 330, 95));
  image("Shaped", UiRect::Centered(180, 560, 210, 210))->preserveAspect = true;
  image("Tinted", UiRect::Centered(-170, 380, 123, 77))->color = Color(0.9f, 0.5f, 0.3f, 0.6f);
  image("Native", UiRect::Centered(180, 380, 10, 10))->SetNativeSize();
  const float amounts[] = {0.37f, 0.61f, 0.44f, 0.83f};
  for (int i = 0; i < 4; ++i) {
    Image* fill = image("Filled", UiRect::Centered(-270 + 180 * i, 170, 157, 121));
    fill->type = Image::Type::Filled;
    fill->fillMethod = i < 2 ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
    fill->fillOrigin = i % 2;
    fill->fillAmount = amounts[i];
  }
  for (int i = 0; i < 2; ++i) {
    Image* sliced = image("Sliced", UiRect::Centered(-170 + 350 * i, -120, 300 - 220 * i, 140 - 100 * i));
    sliced->type = Image::Type::Sliced;
  }
  Runtime::StepFrame(1.0f / 60.0f);
}

}  // namespace trimmedsprites
