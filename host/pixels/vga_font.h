// The text mode's character set: 256 glyphs of 8x16 dots in code page 437
// order, one byte per dot row, bit 7 the leftmost dot. Compiled into the game
// from console-data's default8x16 console font (GPL-2.0) at build time.
#pragma once

#include <array>
#include <cstdint>

namespace host::pixels {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
using Glyph = std::array<std::uint8_t, kGlyphHeight>;
using FontGlyphs = std::array<Glyph, 256>;

const FontGlyphs& VgaFont();

}  // namespace host::pixels
