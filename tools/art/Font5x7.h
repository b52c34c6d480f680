// The built-in 5x7 pixel font used for labels on the contact sheet and
// for small captions on generated pictures.
#pragma once

#include <cstdint>

namespace art {

// Rows of a glyph, top first; bit 4 is the leftmost column. Unknown
// characters give a hollow box.
const uint8_t* Glyph5x7(char ch);

}  // namespace art
