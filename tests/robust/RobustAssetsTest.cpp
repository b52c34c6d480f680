// Damaged sprite sheet descriptions, sounds and pictures: none of them may
// crash the game, and what they give must be usable.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/system/Resources.h"
#include "tests/robust/RobustDamage.h"
#include "tests/support/SilentWav.h"

namespace {

using engine::Log;

// The log is static state shared by all tests in the program, so it is emptied before each test
// and reset after it. Otherwise a line left by one test could satisfy Log::Contains in another.
class RobustAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { Log::Reset(); }
};

// All four sprites fit a texture of 128 x 64; Panzer_Side2 ends exactly at its right edge, 64 + 64
// = 128. The entries differ in which optional fields they carry, so damage meets pivots, borders
// and sizes that are given as well as ones that are left out.
const std::string kSheet = R"({"pixelsPerUnit": 100, "sprites": [
  {"name": "Panzer_Side1", "x": 0, "y": 0, "w": 64, "h": 32, "pivot": [0.5, 0.25], "border": [1, 2, 3, 4]},
  {"name": "Panzer_Side2", "x": 64, "y": 0, "w": 64, "h": 32, "pixelsPerUnit": 50},
  {"name": "Shell0", "x": 0, "y": 32, "w": 8, "h": 8, "pivot": [0, 1]},
  {"name": "Shell1", "x": 8, "y": 32, "w": 8, "h": 8}]})";

TEST_F(RobustAssetsTest, DamagedSpriteSheetGivesSpritesInsideTheTextureOrLogsTheDamage) {
  // The size is repeated as 128 and 64 in the clipping check below; change them together.
  const auto texture = std::make_shared<const engine::Texture>("robust", engine::Bitmap(128, 64));
  // Values a bad edit leaves behind, besides the random damage.
  std::vector<robust::Damaged> cases = robust::Damage(kSheet, 2027, 1000, 0);
  // 1e39 fits a double but is beyond the largest float, about 3.4e38, so a reader that narrows it
  // without a check ends up with infinity. The others give zero or negative scales, integers at
  // the ends of 64 bits, and JSON that is well formed but has the wrong types.
  for (const char* edit :
       {R"({"sprites": [{"name": "a", "x": 1e39, "y": -1e39, "w": 1e300, "h": -1e300}]})",
        R"({"sprites": [{"name": "a", "x": -1e39, "w": 1e39, "pivot": [1e39, -1e39], "border": [1e39, 0, 0, 0]}]})",
        R"({"pixelsPerUnit": 1e300, "sprites": [{"name": "a", "w": 4, "h": 4}]})",
        R"({"pixelsPerUnit": -5, "sprites": [{"name": "a", "w": 4, "h": 4, "pixelsPerUnit": 0}]})",
        R"({"sprites": [{"name": "a", "x": 18446744073709551615, "y": -9223372036854775808}]})",
        R"({"sprites": {"name": "a"}})", R"([1, 2])", R"({"sprites": [null, 3, "x", {"name": 7}]})"})
    cases.push_back({edit, edit});
  // Well-formed JSON, so the syntax check below lets it through. Code that recurses once for each
  // level could run out of stack on it.
  cases.push_back({"deep nesting", std::string(100000, '[') + std::string(100000, ']')});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that a line found below was logged by this case and not by an
    // earlier one.
    Log::Clear();
    std::vector<engine::SpritePtr> sprites;
    ASSERT_NO_THROW(sprites = engine::SpriteSheet::Parse(texture, c.bytes, "Sprites/robust"));
    // accept() judges the syntax alone. A description that parses but holds odd values may give
    // sprites or none; the checks after this hold for whatever it gives.
    if (!nlohmann::json::accept(c.bytes)) {
      EXPECT_TRUE(sprites.empty());
      EXPECT_TRUE(Log::Contains("SpriteSheet: Sprites/robust.json does not parse")) << "a broken description is logged";
    }
    for (const auto& s : sprites) {
      // An ASSERT, because the pointer is dereferenced next.
      ASSERT_TRUE(s);
      const engine::Rect& r = s->TextureRect();
      EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height))
          << r.x << " " << r.y << " " << r.width << " " << r.height;
      // Empty rectangles are allowed, since clipping may leave nothing of a sprite. A NaN fails
      // here too, as its comparisons are false.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= 128 && r.y + r.height <= 64)
          << "clipped to the texture";
      EXPECT_TRUE(std::isfinite(s->PivotX()) && std::isfinite(s->PivotY()));
      // The edits with -5, 0 and 1e300 pixels per unit aim at this line.
      EXPECT_TRUE(std::isfinite(s->PixelsPerUnit()) && s->PixelsPerUnit() > 0);
      EXPECT_TRUE(std::isfinite(s->WorldWidth()) && std::isfinite(s->WorldHeight()));
      const auto& b = s->Border();
      EXPECT_TRUE(std::isfinite(b.left) && std::isfinite(b.bottom) && std::isfinite(b.right) && std::isfinite(b.top));
    }
  }
}

// A minimal Ogg Vorbis start: what the length reader looks at (first page,
// identification header with the rate, last page's granule position).
std::string FakeOgg(std::uint32_t rate, std::uint64_t granule) {
  // Writes v with its lowest byte first: 22050 is 0x5622 and becomes 22 56 00 00. Bytes from the
  // ninth on are zero without a shift, because shifting a 64-bit value by 64 or more is undefined;
  // the 12-byte field below relies on that.
  auto put = [](std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xFF : 0);
  };
  std::string o = "OggS";
  // NUL bytes are appended as single characters, because a NUL inside a string literal would end
  // it when appended.
  o += '\0';
  o += '\2';
  put(o, 0, 8);
  put(o, 1, 4);
  put(o, 0, 4);
  put(o, 0, 4);
  o += '\1';
  o += '\x1e';
  o += "\x01vorbis";
  put(o, 0, 4);
  o += '\1';
  // The rate lands at byte 40: 28 bytes of page header, then 7 for the packet's type and name, 4
  // for the version and 1 for the channels.
  put(o, rate, 4);
  put(o, 0, 12);
  o += '\1';
  o += "OggS";
  o += '\0';
  o += '\4';
  // The granule position of the last page is the number of samples in the stream, so dividing it
  // by the rate gives the length.
  put(o, granule, 8);
  put(o, 1, 4);
  put(o, 1, 4);
  put(o, 0, 4);
  return o;
}

TEST_F(RobustAssetsTest, DamagedSoundsGiveAFiniteLengthAndDecodeOrReportFailure) {
  const std::string wav = test_support::SilentWav(8000, 40);
  const std::string ogg = FakeOgg(22050, 44100);
  // 40 samples at 8000 a second last 0.005 s, and 44100 at 22050 last 2 s. If the undamaged sounds
  // were not read correctly, the damaged ones would prove nothing.
  ASSERT_FLOAT_EQ(engine::AudioClip::FromBytes("wav", wav)->length(), 0.005f);
  ASSERT_FLOAT_EQ(engine::AudioClip::FromBytes("ogg", ogg)->length(), 2.0f);

  // A machine without a usable sound device still runs the length checks; only the decoding is
  // left out.
  const bool device = engine::platform::AudioOpen();
  int decoded = 0;
  for (const std::string* good : {&wav, &ogg}) {
    const auto cases = robust::Damage(*good, good == &wav ? 11 : 12, 1200);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const auto& c = cases[i];
      SCOPED_TRACE(c.what);
      std::shared_ptr<engine::AudioClip> clip;
      ASSERT_NO_THROW(clip = engine::AudioClip::FromBytes("Sounds/robust", c.bytes));
      // Damaged or empty input still gives a clip object; an unreadable sound shows later, when it
      // is decoded.
      ASSERT_TRUE(clip);
      EXPECT_TRUE(std::isfinite(clip->length()) && clip->length() >= 0) << clip->length();
      // The clip keeps its input byte for byte, damage included, so the decoder below is given the
      // damaged sound itself.
      EXPECT_EQ(clip->bytes(), c.bytes);
      // Decoding by the mixer (some cases; it is the slow part).
      if (!device || i % 4 != 0) continue;
      Log::Clear();
      void* chunk = engine::platform::AudioChunk(clip.get(), clip->bytes(), 1.0f);
      if (chunk) {
        ++decoded;
        // A second request for a clip that has decoded, with another last argument. Its result is
        // not checked; the call only has to survive.
        engine::platform::AudioChunk(clip.get(), clip->bytes(), 1.37f);
      } else {
        EXPECT_TRUE(Log::Contains("Audio: cannot decode a clip")) << "a clip that cannot be decoded is logged";
      }
    }
  }
  if (device) {
    // Shows that the success branch was reached at all. Without a device the count stays 0, so the
    // check belongs inside this block.
    EXPECT_GT(decoded, 0);
    engine::platform::AudioClose();
  }
}

TEST_F(RobustAssetsTest, DamagedPicturesDecodeToAConsistentBitmapOrToNothing) {
  engine::Bitmap good(7, 5, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  // One half-transparent pixel of another colour, so that the picture is not uniform and a mix-up
  // of position or channel shows in the round trip.
  good.SetPixel(3, 2, engine::Color(1, 0, 0, 0.5f));
  const std::string png = good.EncodePng();
  ASSERT_FALSE(png.empty());
  ASSERT_EQ(engine::Bitmap::Decode(png), good);
  for (const auto& c : robust::Damage(png, 5150, 1500)) {
    SCOPED_TRACE(c.what);
    std::optional<engine::Bitmap> b;
    ASSERT_NO_THROW(b = engine::Bitmap::Decode(c.bytes));
    // Refusing a damaged picture is a correct outcome. What must not happen is a bitmap whose size
    // and pixels disagree.
    if (!b) continue;
    EXPECT_FALSE(b->Empty());
    // Four bytes a pixel, so 7 x 5 needs 140. The cast comes first, so the product is computed in
    // size_t and a large size from a damaged header cannot overflow an int.
    EXPECT_EQ(b->Bytes().size(), static_cast<std::size_t>(b->Width()) * b->Height() * 4);
  }
}

// Headers that declare a picture far bigger than the file, which the image
// library would allocate in full, and the largest pictures still read.
TEST_F(RobustAssetsTest, PicturesDeclaringAnOversizedCanvasAreRefusedBeforeDecoding) {
  // The limit is 8192 on a side and is inclusive: 8192 x 1 and 1 x 8192 decode, 8193 x 1 does not.
  // At four bytes a pixel, 30000 x 30000 would take 3.6 GB for a file of under a hundred bytes.
  const struct {
    std::string what;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"PNM header of 30000 x 30000", std::string("P6\n30000 30000\n255\n") + std::string(64, 'x'), false},
      {"BMP", engine::Bitmap(4, 4).EncodePng().replace(0, 8, "BM\0\0\0\0\0\0"), false},
      {"PNG 8193 wide", engine::Bitmap(8193, 1).EncodePng(), false},
      {"PNG 8192 wide", engine::Bitmap(8192, 1).EncodePng(), true},
      {"PNG 1 x 8192", engine::Bitmap(1, 8192).EncodePng(), true},
  };
  for (const auto& c : cases) {
    // An encoder that failed would give no bytes, and the refusal expected of some rows would then
    // pass for the wrong reason.
    ASSERT_FALSE(c.bytes.empty()) << c.what;
    const auto b = engine::Bitmap::Decode(c.bytes);
    EXPECT_EQ(b.has_value(), c.decodes) << c.what;
  }
}

// The way the game meets both: a sheet's picture and description on disk.
TEST_F(RobustAssetsTest, DamagedSheetFilesLoadAsNoSpritesWithALogLineOrAsSpritesInsideThePicture) {
  const auto root = std::filesystem::path(TANKS_BINARY_DIR) / "robust-sheets";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Sprites");
  // The roots are shared state, so Reset at the end puts them back for the tests that follow.
  engine::Resources::SetRoots({root.string()});
  // Both names are reused for each case, so the old content is truncated. The temporary stream
  // closes within the statement, and the bytes are on disk before LoadAll reads them.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root / "Sprites" / name, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::string png = engine::Bitmap(128, 64, engine::Color(0, 0.5f, 0, 1)).EncodePng();
  ASSERT_FALSE(png.empty());
  // A truncation limit of 0 leaves out the cuts, so both lists hold the empty input and 300 random
  // cases and pair up by index. Different seeds keep the two kinds of damage independent.
  const auto pictures = robust::Damage(png, 606, 300, 0);
  const auto sheets = robust::Damage(kSheet, 607, 300, 0);
  for (std::size_t i = 0; i < pictures.size() && i < sheets.size(); ++i) {
    SCOPED_TRACE(pictures[i].what + " / " + sheets[i].what);
    write("tank.png", pictures[i].bytes);
    write("tank.json", sheets[i].bytes);
    // Each case loads the same name, so without this the sprites of the previous case could come
    // back from the cache.
    engine::SpriteSheet::ClearCache();
    Log::Clear();
    std::vector<engine::SpritePtr> sprites;
    ASSERT_NO_THROW(sprites = engine::SpriteSheet::LoadAll("Sprites/tank"));
    const auto picture = engine::Bitmap::Decode(pictures[i].bytes);
    // Without a readable picture there are no sprites, whatever the description says.
    if (!picture) {
      EXPECT_TRUE(sprites.empty());
      EXPECT_TRUE(Log::Contains("Sprites/tank.png is not a readable picture"));
      continue;
    }
    for (const auto& s : sprites) {
      const engine::Rect& r = s->TextureRect();
      // Measured against the size that was really decoded and not 128 x 64, as damage to the
      // header can change it.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= picture->Width() && r.y + r.height <= picture->Height());
    }
  }
  engine::SpriteSheet::ClearCache();
  engine::Resources::Reset();
  std::filesystem::remove_all(root);
}

}  // namespace
