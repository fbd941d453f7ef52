// The 8 x 8 font.
#pragma once

namespace platform {

constexpr int glyph_size = 8;

// Whether the character's glyph has ink there. Only printable ASCII has any.
bool glyph_pixel(char character, int column, int row);

}  // namespace platform
