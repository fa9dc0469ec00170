// Draws the emulated PC's text screen on a terminal: every cell as its
// code-page-437 glyph in UTF-8, in the colours the VGA DAC gives its attribute
// right now, so that a palette fade shows as it would on the PC.
//
// In 24-bit and 256-colour depth every cell carries its colour, so a palette
// change repaints the cells it touches. In palette depth the cells carry the
// attribute's colour number (as the text mode's cells do) and the terminal's
// own 16 palette entries are set to the DAC's colours: a fade step is then
// one palette sequence and no cell at all.
//
// The encoder keeps a front buffer of what the terminal shows and sends only
// the cells that differ, and only the colour parts that change. No byte of a
// cell ever reaches the terminal as a control: the cell bytes 0x00-0x1F and
// 0x7F are drawn as their graphic symbols.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "pc/machine.h"

namespace host {

enum class ColourDepth { TrueColour, Cube256, Palette };
// How the terminal's palette is set: OSC 4, or the Linux console's ESC ] P.
enum class PaletteForm { Osc4, LinuxConsole };

// The terminal's colour index (SGR 30-37 / 90-97 order) that shows the text
// mode's colour number 0-15.
int AnsiIndexOf(int colourNumber);

// One palette sequence setting the terminal's entries to 0xRRGGBB colours:
// `entries` pairs of (terminal index, colour). Appends nothing for none.
void AppendPaletteSequence(std::string& out, PaletteForm form, const std::pair<int, std::uint32_t>* entries, int count);

// The nearest entry of the 256-colour palette's 6x6x6 cube or grey ramp
// (16-255; the first 16 follow the user's theme and are never picked).
std::uint8_t NearestCube256(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// The RGB value a 256-colour index 16-255 stands for.
std::uint32_t Cube256Rgb(std::uint8_t index);

struct CursorState {
    bool visible = false;
    int column = 0;  // 0-based, as the machine keeps it
    int row = 0;
    bool operator==(const CursorState&) const = default;
};

class CellEncoder {
public:
    explicit CellEncoder(ColourDepth depth = ColourDepth::TrueColour, PaletteForm form = PaletteForm::Osc4)
        : depth_(depth), form_(form) {
        Invalidate();
    }

    ColourDepth Depth() const { return depth_; }
    PaletteForm Form() const { return form_; }
    void SetDepth(ColourDepth depth, PaletteForm form = PaletteForm::Osc4) {
        depth_ = depth;
        form_ = form;
        Invalidate();
    }
    // The terminal fills cleared cells with the current background (bce);
    // `wholeTerminal`: it is exactly 80x25, so clearing all of it touches no
    // cell outside the game's screen.
    void SetBackgroundErase(bool backgroundErase, bool wholeTerminal) {
        backgroundErase_ = backgroundErase;
        wholeTerminal_ = wholeTerminal;
    }

    // Forgets what the terminal shows (after a resize, a suspend, a clear): the
    // next frame draws every cell and sets colours, palette and cursor afresh.
    void Invalidate();

    // A full repaint: clears the screen and draws it all. Where the terminal
    // erases in the current background, the clear is made in the background
    // most blank cells have, and those blanks are not sent again.
    void EncodeRepaint(const pc::CellMemory& cells, const pc::VgaDac& dac, CursorState cursor, std::string& out);

    // Appends to `out` the bytes that make the terminal show these cells
    // through this palette, with the cursor as given. Appends nothing when the
    // terminal already shows exactly that.
    void EncodeFrame(const pc::CellMemory& cells, const pc::VgaDac& dac, CursorState cursor, std::string& out);

    // The screen as 25 lines printed one under the other from the cursor's
    // line, for the normal screen after the game leaves the alternate one: the
    // rows scroll the terminal as text would, and colours are reset before
    // each line end so that no new line is tinted. The cursor ends at the end
    // of the last row.
    static void EncodeAsLines(const pc::CellMemory& cells, const pc::VgaDac& dac, ColourDepth depth, std::string& out,
                              PaletteForm form = PaletteForm::Osc4);

    // Number of cells written by the last EncodeFrame (for tests and the benchmark).
    int LastCellsWritten() const { return lastCellsWritten_; }

private:
    // What one cell of the terminal shows: the glyph and the resolved colours
    // (0xRRGGBB, a 256-colour index, or in palette depth the colour number).
    // kUnknown: not known.
    struct Shown {
        char32_t glyph = 0;
        std::uint32_t fg = 0;
        std::uint32_t bg = 0;
    };
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;

    struct Pen {
        std::uint32_t fg = kUnknown;
        std::uint32_t bg = kUnknown;
    };

    struct Target {
        char32_t glyph;
        std::uint8_t byte;
        std::uint32_t fg;
        std::uint32_t bg;
        bool fgMatters;  // a blank shows only its background
    };

    void ResolvePalette(const pc::VgaDac& dac);
    // Palette depth: the one sequence that sets the entries that changed.
    void EmitPalette(const pc::VgaDac& dac, std::string& out);
    void AppendSgrFor(std::string& out, std::uint32_t fg, bool setFg, std::uint32_t bg, bool setBg) const;
    Target TargetAt(const pc::CellMemory& cells, int index, CursorState cursor) const;
    bool Differs(const Target& t, const Shown& s) const;
    // Bytes needed to draw `t` with the pen in `pen` (the pen is updated).
    int CellCost(const Target& t, Pen& pen) const;
    void EmitCell(const Target& t, int index, std::string& out);
    void EmitMove(int column, int row, std::string& out);

    ColourDepth depth_;
    PaletteForm form_;
    bool backgroundErase_ = false;
    bool wholeTerminal_ = false;
    std::array<std::uint32_t, 16> paletteShown_{};  // palette depth: the terminal's entry for each colour number
    std::array<Shown, pc::kColumns * pc::kRows> front_{};
    Pen pen_;
    int cursorColumn_ = -1;  // where the terminal's cursor is; -1: unknown
    int cursorRow_ = -1;
    int cursorShown_ = -1;  // 0 hidden, 1 shown, -1 unknown
    std::array<std::uint32_t, 16> fgColour_{};
    std::array<std::uint32_t, 8> bgColour_{};
    int lastCellsWritten_ = 0;
};

// Appends a 38;2 / 48;2 (38;5 / 48;5; or in palette depth 30-37 / 90-97 and
// 40-47) colour pair or single part as one SGR. Bright foregrounds in palette
// depth are 90-97, never bold, which many terminals would also show in a bold
// face; the Linux console takes bold for bright, so there it is 1 or 22 with 30-37.
void AppendSgr(std::string& out, ColourDepth depth, std::uint32_t fg, bool setFg, std::uint32_t bg, bool setBg,
               PaletteForm form = PaletteForm::Osc4);
void AppendNumber(std::string& out, unsigned value);

}  // namespace host
