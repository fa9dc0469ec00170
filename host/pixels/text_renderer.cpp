/*
 * Keeps a framebuffer in step with text cells, DAC colours and a cursor. The constructor expands
 * the font into `dots_` once; each Render resolves the 16 colours, compares the cells with the
 * state saved by the previous call, has DrawCell repaint those that differ, then saves the new
 * state. CursorOf and CursorBlinkOn supply the cursor from the machine and the elapsed time.
 * `valid_` is false until the first Render and after Invalidate, which forces a full redraw.
 */
#include "host/pixels/text_renderer.h"

#include <algorithm>

namespace host::pixels {

namespace {

// The VGA repeats the eighth dot column into the ninth for the line-drawing
// characters, so that their lines join; every other character gets a blank
// ninth column.
bool RepeatsEighthColumn(int character) { return character >= 0xC0 && character <= 0xDF; }

int CursorLineOf8(int line8, bool isEnd) {
    if (line8 >= 6) return line8 + 7;  // 6 -> 13, 7 -> 14
    return 2 * line8 + (isEnd ? 1 : 0);
}

}  // namespace

std::uint32_t PackColour(const pc::Rgb6& colour, PixelOrder order) {
    const std::uint32_t r = pc::VgaDac::To8Bit(static_cast<std::uint8_t>(colour.red & 63));
    const std::uint32_t g = pc::VgaDac::To8Bit(static_cast<std::uint8_t>(colour.green & 63));
    const std::uint32_t b = pc::VgaDac::To8Bit(static_cast<std::uint8_t>(colour.blue & 63));
    if (order == PixelOrder::Argb) return 0xFF000000u | r << 16 | g << 8 | b;
    return 0xFF000000u | b << 16 | g << 8 | r;
}

TextCursor CursorOf(const pc::Machine& machine, bool blinkOn) {
    TextCursor cursor;
    cursor.shown = machine.CursorVisible() && blinkOn;
    cursor.column = machine.CursorColumn();
    cursor.row = machine.CursorRow();
    const int start = machine.CursorStartLine() & 0x1F;
    const int end = machine.CursorEndLine() & 0x1F;
    if (start <= 7 && end <= 7) {
        cursor.firstLine = CursorLineOf8(start, false);
        cursor.lastLine = CursorLineOf8(end, true);
    } else {
        cursor.firstLine = std::min(start, kGlyphHeight - 1);
        cursor.lastLine = std::min(end, kGlyphHeight - 1);
    }
    // A start below the end draws nothing, as on the VGA.
    if (cursor.firstLine > cursor.lastLine) cursor.shown = false;
    return cursor;
}

// Even half periods are lit, starting at 0: 0-114144 us shows the cursor, 114145-228289 us hides
// it.
bool CursorBlinkOn(std::uint64_t elapsedUs) { return (elapsedUs / kCursorBlinkHalfPeriodUs) % 2 == 0; }

// Widths other than 8 become 9. `pixels_` is sized through Width(), so `cellWidth_` has to be
// declared, and thus initialised, before it.
TextRenderer::TextRenderer(int cellWidth, PixelOrder order, const FontGlyphs& font)
    : cellWidth_(cellWidth == 8 ? 8 : 9),
      order_(order),
      dots_(256 * kGlyphHeight),
      pixels_(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height())) {
    for (int c = 0; c < 256; ++c) {
        for (int line = 0; line < kGlyphHeight; ++line) {
            const std::uint8_t bits = font[static_cast<std::size_t>(c)][static_cast<std::size_t>(line)];
            std::uint16_t dots = bits;
            // The shift frees bit 0 for the ninth column: a row of 0xFF becomes 0x1FF for
            // character 0xC4 but 0x1FE for a letter.
            if (cellWidth_ == 9)
                dots = static_cast<std::uint16_t>(bits << 1 | (RepeatsEighthColumn(c) ? (bits & 1) : 0));
            dots_[static_cast<std::size_t>(c * kGlyphHeight + line)] = dots;
        }
    }
}

int TextRenderer::Render(const pc::CellMemory& cells, const pc::VgaDac& dac, const TextCursor& cursor) {
    // Filled before the loop, since DrawCell takes its colours from here.
    for (int n = 0; n < 16; ++n) colours_[n] = PackColour(dac.TextColour(n), order_);
    // Which colours moved since the framebuffer was drawn: a bit per colour number.
    unsigned changedColours = 0;
    for (int n = 0; n < 16; ++n)
        if (!valid_ || colours_[n] != shownColours_[n]) changedColours |= 1u << n;

    const bool cursorMoved = !valid_ || !(cursor == shownCursor_);
    int drawn = 0;
    dirtyRows_ = 0;
    for (int row = 0; row < pc::kRows; ++row) {
        for (int column = 0; column < pc::kColumns; ++column) {
            const std::size_t at = static_cast<std::size_t>((row * pc::kColumns + column) * 2);
            const std::uint8_t character = cells[at];
            const std::uint8_t attribute = cells[at + 1];
            // The blink bit is not shown: backgrounds are colours 0-7, as in the terminal.
            const unsigned used = 1u << (attribute & 0x0F) | 1u << ((attribute >> 4) & 0x07);
            // Attribute 0x1E sets bits 14 and 1 in `used`, so a change to colour 3 alone leaves
            // that cell as it is.
            bool draw = !valid_ || character != shownCells_[at] || attribute != shownCells_[at + 1] ||
                        (used & changedColours) != 0;
            if (!draw && cursorMoved) {
                // Both the cell the cursor left and the one it is on now are redrawn; DrawCell
                // gets only the new cursor, which is what erases the old one.
                draw = (shownCursor_.shown && shownCursor_.column == column && shownCursor_.row == row) ||
                       (cursor.shown && cursor.column == column && cursor.row == row);
            }
            if (!draw) continue;
            DrawCell(column, row, character, attribute, cursor);
            ++drawn;
            dirtyRows_ |= 1u << row;
        }
    }
    // Saved only after the loop, which still needs the previous state to compare with.
    shownCells_ = cells;
    std::copy(std::begin(colours_), std::end(colours_), std::begin(shownColours_));
    shownCursor_ = cursor;
    valid_ = true;
    return drawn;
}

void TextRenderer::DrawCell(int column, int row, std::uint8_t character, std::uint8_t attribute,
                            const TextCursor& cursor) {
    const std::uint32_t fg = colours_[attribute & 0x0F];
    const std::uint32_t bg = colours_[(attribute >> 4) & 0x07];
    const int width = Width();
    const bool hasCursor = cursor.shown && cursor.column == column && cursor.row == row;
    std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(row * kGlyphHeight * width + column * cellWidth_);
    const std::uint16_t* dots = dots_.data() + static_cast<std::size_t>(character * kGlyphHeight);
    // One bit per dot: 0x1FF for nine columns, 0xFF for eight.
    const unsigned full = (1u << cellWidth_) - 1;
    for (int line = 0; line < kGlyphHeight; ++line, out += width) {
        unsigned bits = dots[line];
        // The cursor covers its lines across the whole cell in the foreground colour.
        if (hasCursor && line >= cursor.firstLine && line <= cursor.lastLine) bits = full;
        for (int x = 0; x < cellWidth_; ++x) out[x] = (bits >> (cellWidth_ - 1 - x)) & 1u ? fg : bg;
    }
}

}  // namespace host::pixels
