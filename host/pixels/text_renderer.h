// Draws the emulated PC's text screen as a VGA shows it: 80x25 cells of 9x16
// (or 8x16) dots from the CP437 font, every colour looked up in the DAC at
// draw time, into a 32-bit framebuffer. No window system here: the window,
// the browser and the screenshots all draw through this, so all show the same
// pixels.
//
// Only what changed is redrawn: a cell is drawn again when its character, its
// attribute or one of its two colours in the DAC differs from what the
// framebuffer shows, or when the cursor comes or goes on it. DirtyRows() then
// says which text rows to upload.
//
//   host::pixels::TextRenderer renderer;             // 720x400
//   renderer.Render(machine.Cells(), machine.Dac(), host::pixels::CursorOf(machine, blinkOn));
//   Upload(renderer.Pixels(), renderer.DirtyRows());
#pragma once

#include <cstdint>
#include <vector>

#include "host/pixels/vga_font.h"
#include "pc/machine.h"
#include "pc/vga_dac.h"

namespace host::pixels {

// How a pixel's colour sits in its 32-bit word. Argb: 0xAARRGGBB (SDL's
// ARGB8888). Abgr: 0xAABBGGRR, that is the bytes R, G, B, A in memory on a
// little-endian machine (a canvas's ImageData, a PNG row).
enum class PixelOrder { Argb, Abgr };

// A DAC colour as 8-bit components: each 6-bit value c becomes (c << 2) | (c >> 4),
// as a VGA's converter spreads it (0 -> 0, 63 -> 255), alpha opaque.
std::uint32_t PackColour(const pc::Rgb6& colour, PixelOrder order);

// The cursor as it is to be drawn: the scan lines (0-15) it covers in its cell.
struct TextCursor {
    bool shown = false;  // visible and in the lit half of its blink
    int column = 0;
    int row = 0;
    int firstLine = 13;
    int lastLine = 14;
    bool operator==(const TextCursor&) const = default;
};

// The machine's cursor, lit or not by the blink phase. The BIOS keeps the
// shape in the 8-line terms of the CGA (6-7 by default); the VGA BIOS scales
// it to the 16-line cell: the two bottom lines become lines 13-14 (the
// underline a VGA shows), any other line n covers lines 2n and 2n+1.
TextCursor CursorOf(const pc::Machine& machine, bool blinkOn);

// The cursor blinks with the VGA's frame counter: lit for 8 frames, dark for
// 8, at 70.086 frames a second.
constexpr std::uint64_t kCursorBlinkHalfPeriodUs = 114145;
bool CursorBlinkOn(std::uint64_t elapsedUs);

class TextRenderer {
public:
    // cellWidth 9 (720x400, the VGA's text mode) or 8 (640x400).
    explicit TextRenderer(int cellWidth = 9, PixelOrder order = PixelOrder::Argb, const FontGlyphs& font = VgaFont());

    int CellWidth() const { return cellWidth_; }
    int Width() const { return cellWidth_ * pc::kColumns; }
    int Height() const { return kGlyphHeight * pc::kRows; }
    PixelOrder Order() const { return order_; }
    // Width() * Height() pixels, row after row.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    // Brings the framebuffer up to date; returns the number of cells drawn.
    int Render(const pc::CellMemory& cells, const pc::VgaDac& dac, const TextCursor& cursor);
    // Text rows (bit n: row n, 0-24) drawn by the last Render.
    std::uint32_t DirtyRows() const { return dirtyRows_; }
    // Forgets what the framebuffer shows: the next Render draws every cell.
    void Invalidate() { valid_ = false; }

private:
    void DrawCell(int column, int row, std::uint8_t character, std::uint8_t attribute, const TextCursor& cursor);

    int cellWidth_;
    PixelOrder order_;
    // Per character and dot row, the cell's dots (bit cellWidth-1 leftmost),
    // the ninth column already applied.
    std::vector<std::uint16_t> dots_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t colours_[16] = {};
    std::uint32_t dirtyRows_ = 0;

    bool valid_ = false;
    pc::CellMemory shownCells_{};
    std::uint32_t shownColours_[16] = {};
    TextCursor shownCursor_{};
};

}  // namespace host::pixels
