#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A picture in memory: 8-bit RGBA pixels, rows from the top, no padding.
// Screenshots come back as one; tests and tools build one to write a PNG.
class Bitmap {
 public:
  Bitmap() = default;
  // A picture of the given size filled with one colour.
  Bitmap(int width, int height, Color fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // Pixel access; coordinates outside the picture read as clear and ignore writes.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Fills a rectangle (clipped to the picture).
  void FillRect(int x, int y, int w, int h, Color c);

  // The raw RGBA bytes, width * height * 4 of them.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

  // Writes the picture as a PNG file. False (and a log line) when it cannot.
  bool SavePng(const std::string& file) const;
  // Encodes the picture as PNG bytes; empty on failure.
  std::string EncodePng() const;
  // Decodes a PNG of at most 8192 pixels a side (and 8192 x 4096 in all); nullopt when the bytes are
  // anything else (another format, a damaged or oversized picture).
  static std::optional<Bitmap> Decode(std::string_view bytes);

  bool operator==(const Bitmap& o) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
