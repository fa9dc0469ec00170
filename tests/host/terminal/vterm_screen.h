// A terminal emulator in the test (libvterm): feed it what the host writes,
// then look at its cells as a person would see them.
#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "art/cp437.h"
#include "host/terminal/cell_encoder.h"
#include "pc/machine.h"

namespace terminal_test {

// Turns the bytes a host writes into cells a test can check. VtScreen passes them to libvterm, At
// copies one emulated cell into a SeenCell, and CountDifferences sets these against the machine's
// cell memory, with the colours worked out by ExpectedColour. Cursor visibility and the alternate
// screen are not read from cells but noted by a callback while Feed runs. The emulator keeps its
// state between calls, so output must be fed in the order it was written.
struct SeenCell {
    char32_t glyph = U' ';
    bool rgb = false;              // colours given as RGB (else as palette indices)
    std::uint32_t fg = 0, bg = 0;  // 0xRRGGBB, or the index
    bool defaultFg = false, defaultBg = false;
    int width = 1;
};

class VtScreen {
public:
    VtScreen(int rows = 25, int columns = 80) : rows_(rows), columns_(columns) {
        vt_ = vterm_new(rows, columns);
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        // libvterm keeps the pointer to this table, not a copy, so the table has to outlive the
        // constructor.
        static const VTermScreenCallbacks callbacks = [] {
            VTermScreenCallbacks c{};
            c.settermprop = &VtScreen::SetTermProp;
            return c;
        }();
        vterm_screen_set_callbacks(screen_, &callbacks, this);
        // Without this libvterm has no second buffer, and a program's switch to the alternate
        // screen would have no effect.
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
    }
    ~VtScreen() { vterm_free(vt_); }
    // The emulator holds this object's address for its callback and the destructor frees the
    // emulator, so a copy would share both.
    VtScreen(const VtScreen&) = delete;
    VtScreen& operator=(const VtScreen&) = delete;

    // A sequence may be split between two calls, since the parser carries on where it stopped.
    void Feed(std::string_view bytes) {
        vterm_input_write(vt_, bytes.data(), bytes.size());
        vterm_screen_flush_damage(screen_);
    }

    SeenCell At(int column, int row) const {
        VTermScreenCell cell{};
        // At takes the column first, VTermPos the row first.
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        SeenCell seen;
        // A cell that was erased or never written holds 0, which a person sees as a blank.
        seen.glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
        seen.width = static_cast<unsigned char>(cell.width);
        seen.defaultFg = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg);
        seen.defaultBg = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
        seen.rgb = VTERM_COLOR_IS_RGB(&cell.fg) || VTERM_COLOR_IS_RGB(&cell.bg);
        seen.fg = Colour(cell.fg);
        seen.bg = Colour(cell.bg);
        return seen;
    }

    int CursorColumn() const {
        VTermPos pos;
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos.col;
    }
    int CursorRow() const {
        VTermPos pos;
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        return pos.row;
    }
    bool CursorVisible() const { return cursorVisible_; }
    bool AltScreen() const { return altScreen_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

    // The text of one row, UTF-8.
    std::string RowText(int row) const {
        std::string text;
        for (int c = 0; c < columns_; ++c) art::AppendUtf8(text, At(c, row).glyph);
        return text;
    }

private:
    // Gives 0xRRGGBB or a palette index, whichever the cell holds. The number alone cannot tell
    // painted black from a black default, which is why SeenCell has separate flags for the
    // defaults.
    static std::uint32_t Colour(const VTermColor& c) {
        if (VTERM_COLOR_IS_RGB(&c))
            return (std::uint32_t{c.rgb.red} << 16) | (std::uint32_t{c.rgb.green} << 8) | c.rgb.blue;
        if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
        return 0;
    }
    // Static because libvterm calls it through a plain C function pointer; user is the object
    // given to the constructor's set_callbacks call.
    static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
        auto* self = static_cast<VtScreen*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
        if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean != 0;
        return 1;
    }

    VTerm* vt_;
    VTermScreen* screen_;
    int rows_, columns_;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
};

// The colour a text colour number is shown in now, resolved as the encoder must.
inline std::uint32_t ExpectedColour(const pc::VgaDac& dac, int colourNumber, host::ColourDepth depth) {
    const pc::Rgb6& c = dac.TextColour(colourNumber);
    const auto r = pc::VgaDac::To8Bit(c.red), g = pc::VgaDac::To8Bit(c.green), b = pc::VgaDac::To8Bit(c.blue);
    // A palette index here and 0xRRGGBB below match the two forms SeenCell holds, so the results
    // compare directly.
    if (depth == host::ColourDepth::Cube256) return host::NearestCube256(r, g, b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// Counts the cells (within the 80x25 screen, at offset `top`) that differ from
// the machine's as a person would see them: the glyph, the background, and
// the foreground of every cell that is not blank. Reports the first few.
inline int CountDifferences(const VtScreen& vt, const pc::CellMemory& cells, const pc::VgaDac& dac,
                            host::ColourDepth depth, std::string* report = nullptr, int top = 0) {
    int differences = 0;
    for (int r = 0; r < pc::kRows; ++r) {
        for (int c = 0; c < pc::kColumns; ++c) {
            // Two bytes a cell, row by row: column 2 of row 1 has its character at 2 * (80 + 2) =
            // 164 and its attribute at 165.
            const std::uint8_t byte = cells[2 * (r * pc::kColumns + c)];
            const std::uint8_t attribute = cells[2 * (r * pc::kColumns + c) + 1];
            const SeenCell seen = vt.At(c, r + top);
            const char32_t glyph = art::Cp437DisplayGlyph(byte);
            // Attribute 0x1E asks for background 1 and foreground 14. Bit 7 is masked off and does
            // not count. A cell left in the terminal's own background differs even if that is
            // black, so the host must have painted it.
            const bool ok =
                seen.glyph == glyph && seen.width == 1 && !seen.defaultBg &&
                seen.bg == ExpectedColour(dac, (attribute >> 4) & 7, depth) &&
                (glyph == U' ' || (!seen.defaultFg && seen.fg == ExpectedColour(dac, attribute & 15, depth)));
            if (!ok) {
                // Only the first five are described, but all are counted.
                if (report && differences < 5) {
                    *report += "cell " + std::to_string(c) + "," + std::to_string(r) + " byte " + std::to_string(byte) +
                               " attr " + std::to_string(attribute) + " seen U+" + std::to_string(seen.glyph) + " fg " +
                               std::to_string(seen.fg) + " bg " + std::to_string(seen.bg) + "\n";
                }
                ++differences;
            }
        }
    }
    return differences;
}

}  // namespace terminal_test
