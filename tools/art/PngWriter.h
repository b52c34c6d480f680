// Writes 8-bit RGBA PNG files with zlib; the same pixels always give the
// same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Encodes straight RGBA rows (top first) as a PNG file image.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height);

// Encodes an opaque picture with a palette of at most 256 colours chosen by
// median cut: a far smaller file for review pages; alpha is dropped.
std::vector<uint8_t> EncodePngPalette(const std::vector<uint8_t>& rgba, int width, int height);

// Writes bytes to a file only when its content differs, so that unchanged
// outputs keep their time stamps. Returns false on an I/O failure.
bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFileIfChanged(const std::string& path, const std::string& text);

}  // namespace art
