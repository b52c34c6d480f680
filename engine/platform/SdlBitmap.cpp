#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4) {
  FillRect(0, 0, width_, height_, fill);
}

Color Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::From8(p[0], p[1], p[2], p[3]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.R8();
  p[1] = c.G8();
  p[2] = c.B8();
  p[3] = c.A8();
}

void Bitmap::FillRect(int x, int y, int w, int h, Color c) {
  int x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
  int x1 = x + w > width_ ? width_ : x + w, y1 = y + h > height_ ? height_ : y + h;
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) SetPixel(xx, yy, c);
}

namespace {

// A surface that borrows the bitmap's bytes (no copy); free with SDL_FreeSurface.
SDL_Surface* WrapBytes(const Bitmap& b) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(b.Bytes().data()), b.Width(), b.Height(), 32,
                                            b.Width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

bool Bitmap::SavePng(const std::string& file) const {
  if (Empty()) {
    Log::Write("Bitmap: cannot save an empty picture to " + file);
    return false;
  }
  // Encoded in memory first: the image library does not check its writes,
  // so a full disk would leave a cut-off file that passed for a good one.
  const std::string png = EncodePng();
  if (png.empty()) {
    Log::Write("Bitmap: cannot encode a picture for " + file + ": " + IMG_GetError());
    return false;
  }
  std::string why;
  if (!platform::WriteFileWhole(file, png, why)) {
    Log::Write("Bitmap: cannot write " + file + ": " + why);
    return false;
  }
  return true;
}

std::string Bitmap::EncodePng() const {
  if (Empty()) return {};
  SDL_Surface* s = WrapBytes(*this);
  if (!s) return {};
  std::string out;
  // A growing memory stream: SDL has none built in, so write to a dynamic buffer.
  std::vector<char> buffer(static_cast<std::size_t>(width_) * height_ * 5 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) {
    Sint64 size = SDL_RWtell(rw);
    if (size > 0) out.assign(buffer.data(), static_cast<std::size_t>(size));
  }
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

namespace {

// Whether a PNG's chunks all lie inside the bytes, up to its end chunk. The
// image library does not stop at the end of the data: a damaged chunk length
// (up to 2 GB) makes it read nothing, a little at a time, for as long as the
// length says, which stalls a frame for a second and more.
bool PngChunksFit(std::string_view bytes) {
  std::size_t at = 8;  // after the signature
  while (at + 12 <= bytes.size()) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const std::uint64_t length = std::uint64_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
    if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return false;
    if (std::memcmp(p + 4, "IEND", 4) == 0) return true;
    at += 12 + static_cast<std::size_t>(length);
  }
  return false;
}

// Whether the picture's declared size is one the game can hold. The image
// library allocates the declared size before it reads a single pixel, so a
// few damaged header bytes would ask for gigabytes.
bool PngSizeFits(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + 16);
  const std::uint32_t w = std::uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
  const std::uint32_t h = std::uint32_t{p[4]} << 24 | p[5] << 16 | p[6] << 8 | p[7];
  constexpr std::uint32_t kLongestSide = 8192;           // the texture limit of most phones
  constexpr std::uint64_t kMostPixels = 8192ull * 4096;  // 128 MB of RGBA
  return w > 0 && h > 0 && w <= kLongestSide && h <= kLongestSide && std::uint64_t{w} * h <= kMostPixels;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // Only PNG: it is what the game's pictures are, and its header can be
  // checked before the image library sees it. Other formats the library
  // would detect (a damaged file can look like one: "P6" and a size is a
  // whole PNM header) allocate whatever their header says.
  if (bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) || !PngSizeFits(bytes) || !PngChunksFit(bytes))
    return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Bitmap b(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&b.bytes_[static_cast<std::size_t>(y) * b.width_ * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(b.width_) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return b;
}

}  // namespace engine
