/*
 * Turns the text screen into terminal bytes by comparing each cell with front_, the record of what
 * has been sent. EncodeFrame resolves the colours, makes a Target of every cell, and passes the
 * changed ones through EmitMove and EmitCell, which append bytes and update the cursor, pen_ and
 * front_ in step. EncodeRepaint forgets that record, clears the screen, notes what the clear
 * painted and lets EncodeFrame draw the rest. The record holds as long as the appended bytes reach
 * the terminal whole and in order; after anything else changes the screen, Invalidate must come
 * first.
 */
#include "host/terminal/cell_encoder.h"

#include <algorithm>

#include "art/cp437.h"

namespace host {

namespace {

// Within a row, unchanged cells up to this many between two changed ones may
// be sent again instead of moving the cursor over them, when that is shorter.
constexpr int kMaxResentGap = 4;

// The UTF-8 form of every byte's glyph, built once.
struct GlyphTable {
    std::array<char32_t, 256> glyph{};
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<std::uint8_t, 256> length{};
    GlyphTable() {
        for (int b = 0; b < 256; ++b) {
            glyph[b] = art::Cp437DisplayGlyph(static_cast<std::uint8_t>(b));
            std::string s;
            art::AppendUtf8(s, glyph[b]);
            length[b] = static_cast<std::uint8_t>(s.size());
            // UTF-8 needs at most four bytes for a code point, which is the room each entry has.
            std::copy(s.begin(), s.end(), utf8[b].begin());
        }
    }
    // The entries have no terminating zero, so the stored length decides how many bytes go out.
    void Append(std::string& out, std::uint8_t byte) const { out.append(utf8[byte].data(), length[byte]); }
};

// Built at start-up (the code page table it reads is constant data).
const GlyphTable kGlyphTable;
inline const GlyphTable& Glyphs() { return kGlyphTable; }

// Correct up to 999, enough for colour values up to 255 and screen positions up to 80.
int Digits(unsigned v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; }

// Swaps bits 0 and 2, because the PC keeps blue in bit 0 and red in bit 2 while the terminal has
// them the other way round: 1 becomes 4, and 14 (1110) becomes 11 (1011). Bit 3, the bright bit,
// stays.
constexpr int kAnsiIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Counts what AppendColourPart would write, so the two must change together or EncodeFrame
// compares wrong costs. In 24-bit depth 0xFF8000 is "38;2;255;128;0": 5 + 3 + 1 + 3 + 1 + 1 = 14
// bytes.
int ColourPartLength(ColourDepth depth, PaletteForm form, bool foreground, std::uint32_t colour) {
    if (depth == ColourDepth::Palette) {
        if (!foreground || form == PaletteForm::Osc4) return 2;  // 3N, 9N, 4N
        return colour >= 8 ? 4 : 5;                              // 1;3N, 22;3N
    }
    if (depth == ColourDepth::Cube256) return 5 + Digits(colour);  // 38;5;N
    return 5 + Digits((colour >> 16) & 0xFF) + 1 + Digits((colour >> 8) & 0xFF) + 1 + Digits(colour & 0xFF);
}

// The length of AppendSgr's output for the same arguments. A palette pair such as ESC [ 32;44 m is
// 3 + 2 + 2 and 1 for the semicolon, 8 bytes.
int SgrLength(ColourDepth depth, PaletteForm form, std::uint32_t fg, bool setFg, std::uint32_t bg, bool setBg) {
    if (!setFg && !setBg) return 0;
    int n = 3;  // ESC [ ... m
    if (setFg) n += ColourPartLength(depth, form, true, fg);
    if (setBg) n += ColourPartLength(depth, form, false, bg);
    if (setFg && setBg) n += 1;
    return n;
}

void AppendColourPart(std::string& out, ColourDepth depth, PaletteForm form, bool foreground, std::uint32_t colour) {
    if (depth == ColourDepth::Palette) {
        const int ansi = kAnsiIndex[colour & 15];
        if (!foreground) {
            out += '4';
        } else if (form == PaletteForm::LinuxConsole) {
            // A normal colour needs the 22 to switch off the bold that an earlier bright one left
            // on.
            out += ansi >= 8 ? "1;3" : "22;3";
        } else {
            out += ansi >= 8 ? '9' : '3';
        }
        out += static_cast<char>('0' + (ansi & 7));
        return;
    }
    out += foreground ? "38;" : "48;";
    if (depth == ColourDepth::Cube256) {
        out += "5;";
        AppendNumber(out, colour);
        return;
    }
    out += "2;";
    AppendNumber(out, (colour >> 16) & 0xFF);
    out += ';';
    AppendNumber(out, (colour >> 8) & 0xFF);
    out += ';';
    AppendNumber(out, colour & 0xFF);
}

// Writes the low eight bits as exactly two digits, with a leading zero where needed: 10 gives
// "0a".
void AppendHex2(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += kHex[(value >> 4) & 15];
    out += kHex[value & 15];
}

// The bytes EmitMove needs, without sending them. A negative fromColumn means the position is
// unknown and leaves just the absolute form. From column 10 to 15 on row 4, ESC [ 5 C takes 4
// bytes and ESC [ 5;16 H takes 7, so the result is 4.
int MoveLength(int fromColumn, int fromRow, int column, int row) {
    if (fromRow == row && fromColumn >= 0) {
        if (column == fromColumn) return 0;
        const int n = column > fromColumn ? column - fromColumn : fromColumn - column;
        const int relative = n == 1 ? 3 : 3 + Digits(static_cast<unsigned>(n));  // ESC [ n C or D
        const int absolute = column == 0 ? 3 + Digits(row + 1) : 4 + Digits(row + 1) + Digits(column + 1);
        return std::min(relative, absolute);
    }
    return column == 0 ? 3 + Digits(row + 1) : 4 + Digits(row + 1) + Digits(column + 1);
}

// The top byte stays zero, so a packed colour can never equal kUnknown.
std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

}  // namespace

// Fills the buffer from its end, since the lowest digit comes out first. Ten places hold the
// largest 32-bit value, and testing after the first digit makes zero come out as "0".
void AppendNumber(std::string& out, unsigned value) {
    char digits[10];
    int n = 10;
    do {
        digits[--n] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(digits + n, static_cast<std::size_t>(10 - n));
}

// Both colours are in the form the depth uses; in palette depth that is the text mode's number,
// which is turned into the terminal's index here, so callers must not convert it first.
void AppendSgr(std::string& out, ColourDepth depth, std::uint32_t fg, bool setFg, std::uint32_t bg, bool setBg,
               PaletteForm form) {
    if (!setFg && !setBg) return;
    out += "\x1b[";
    if (setFg) AppendColourPart(out, depth, form, true, fg);
    if (setFg && setBg) out += ';';
    if (setBg) AppendColourPart(out, depth, form, false, bg);
    out += 'm';
}

int AnsiIndexOf(int colourNumber) { return kAnsiIndex[colourNumber & 15]; }

void AppendPaletteSequence(std::string& out, PaletteForm form, const std::pair<int, std::uint32_t>* entries,
                           int count) {
    if (count <= 0) return;
    if (form == PaletteForm::LinuxConsole) {
        // ESC ] P, the entry as one hex digit, then rrggbb: one entry a sequence.
        for (int i = 0; i < count; ++i) {
            // The fixed count of seven hex digits ends this sequence, so no terminator is sent.
            out += "\x1b]P";
            out += "0123456789abcdef"[entries[i].first & 15];
            AppendHex2(out, (entries[i].second >> 16) & 0xFF);
            AppendHex2(out, (entries[i].second >> 8) & 0xFF);
            AppendHex2(out, entries[i].second & 0xFF);
        }
        return;
    }
    // This form takes any number of index and colour pairs in one string, closed by the BEL below.
    // Entry 1 as 0xAA0000 adds ";1;rgb:aa/00/00".
    out += "\x1b]4";
    for (int i = 0; i < count; ++i) {
        out += ';';
        AppendNumber(out, static_cast<unsigned>(entries[i].first));
        out += ";rgb:";
        AppendHex2(out, (entries[i].second >> 16) & 0xFF);
        out += '/';
        AppendHex2(out, (entries[i].second >> 8) & 0xFF);
        out += '/';
        AppendHex2(out, entries[i].second & 0xFF);
    }
    out += '\a';
}

// Finds the best cube colour and the best grey, then takes the one with the smaller squared
// distance; a tie goes to the cube. For 100,100,100 the cube offers 95 (distance 75) and the ramp
// 98 (distance 12), so the result is 232 + 9 = 241.
std::uint8_t NearestCube256(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    // The limits lie halfway between neighbouring levels. From 115 up the levels are 40 apart: 154
    // gives 2 (135) and 155 gives 3 (175).
    auto toCube = [](int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; };
    const int qr = toCube(red), qg = toCube(green), qb = toCube(blue);
    const int cr = kLevels[qr], cg = kLevels[qg], cb = kLevels[qb];
    const int cubeIndex = 16 + 36 * qr + 6 * qg + qb;
    if (cr == red && cg == green && cb == blue) return static_cast<std::uint8_t>(cubeIndex);
    const int average = (red + green + blue) / 3;
    // Rounds to the nearest step of the ramp 8, 18 ... 238: 12 gives step 0 and 13 gives step 1.
    // Without the cap, averages from 243 up would give step 24, past index 255.
    const int greyIndex = average > 238 ? 23 : std::max(0, (average - 3) / 10);
    const int grey = 8 + 10 * greyIndex;
    auto distance = [&](int r, int g, int b) {
        return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
    };
    if (distance(grey, grey, grey) < distance(cr, cg, cb)) return static_cast<std::uint8_t>(232 + greyIndex);
    return static_cast<std::uint8_t>(cubeIndex);
}

std::uint32_t Cube256Rgb(std::uint8_t index) {
    static constexpr std::uint8_t kLevels[6] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const auto v = static_cast<std::uint8_t>(8 + 10 * (index - 232));
        return Pack(v, v, v);
    }
    // Undoes 36 * red + 6 * green + blue: index 110 leaves 94, which is levels 2, 3, 4 or 135,
    // 175, 215. Indexes below 16 come out as black.
    const int i = std::max(0, index - 16);
    return Pack(kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]);
}

// No resolved colour equals kUnknown, so every cell differs by its background alone, and every
// palette entry differs too. The -1 values force an absolute move and an explicit show or hide of
// the cursor.
void CellEncoder::Invalidate() {
    front_.fill(Shown{0, kUnknown, kUnknown});
    paletteShown_.fill(kUnknown);
    pen_ = Pen{};
    cursorColumn_ = -1;
    cursorRow_ = -1;
    cursorShown_ = -1;
}

// Fills the tables TargetAt reads, so it must run before any cell is looked up, and again whenever
// the DAC may have changed.
void CellEncoder::ResolvePalette(const pc::VgaDac& dac) {
    if (depth_ == ColourDepth::Palette) {
        // The cells name the colour; the terminal's palette says what it looks like.
        for (int n = 0; n < 16; ++n) fgColour_[n] = static_cast<std::uint32_t>(n);
        for (int n = 0; n < 8; ++n) bgColour_[n] = static_cast<std::uint32_t>(n);
        return;
    }
    for (int n = 0; n < 16; ++n) {
        const pc::Rgb6& c = dac.TextColour(n);
        const std::uint8_t r = pc::VgaDac::To8Bit(c.red & 63);
        const std::uint8_t g = pc::VgaDac::To8Bit(c.green & 63);
        const std::uint8_t b = pc::VgaDac::To8Bit(c.blue & 63);
        // In 256-colour depth a fade step too small to change the nearest index leaves the cells
        // equal, and nothing is redrawn.
        fgColour_[n] = depth_ == ColourDepth::Cube256 ? NearestCube256(r, g, b) : Pack(r, g, b);
    }
    // Backgrounds are colours 0-7; the blink bit is not shown.
    for (int n = 0; n < 8; ++n) bgColour_[n] = fgColour_[n];
}

// The loop runs in the terminal's order, while the DAC and paletteShown_ go by the text mode's
// number: terminal entry 4 is looked up as colour 1 and sent as 4.
void CellEncoder::EmitPalette(const pc::VgaDac& dac, std::string& out) {
    // Only the DAC entries the 16 colour numbers show; the other 240 are the
    // machine's business and never reach the terminal.
    std::array<std::pair<int, std::uint32_t>, 16> changed{};
    int count = 0;
    for (int ansi = 0; ansi < 16; ++ansi) {
        const int n = kAnsiIndex[ansi];  // the table is its own inverse
        const pc::Rgb6& c = dac.TextColour(n);
        const std::uint32_t rgb =
            Pack(pc::VgaDac::To8Bit(c.red & 63), pc::VgaDac::To8Bit(c.green & 63), pc::VgaDac::To8Bit(c.blue & 63));
        if (paletteShown_[static_cast<std::size_t>(n)] == rgb) continue;
        paletteShown_[static_cast<std::size_t>(n)] = rgb;
        changed[static_cast<std::size_t>(count++)] = {ansi, rgb};
    }
    AppendPaletteSequence(out, form_, changed.data(), count);
}

void CellEncoder::AppendSgrFor(std::string& out, std::uint32_t fg, bool setFg, std::uint32_t bg, bool setBg) const {
    AppendSgr(out, depth_, fg, setFg, bg, setBg, form_);
}

// Each cell is a character byte followed by its attribute. Attribute 0x1E gives foreground 14 on
// background 1, and so does 0x9E, as bit 7 is masked off.
CellEncoder::Target CellEncoder::TargetAt(const pc::CellMemory& cells, int index, CursorState cursor) const {
    const std::uint8_t byte = cells[2 * index];
    const std::uint8_t attribute = cells[2 * index + 1];
    const char32_t glyph = Glyphs().glyph[byte];
    // A blank's foreground cannot be seen, except under a visible cursor
    // (which many terminals draw in the cell's foreground colour).
    const bool underCursor = cursor.visible && index == cursor.row * pc::kColumns + cursor.column;
    return Target{glyph, byte, fgColour_[attribute & 0x0F], bgColour_[(attribute >> 4) & 0x07],
                  glyph != U' ' || underCursor};
}

// A blank whose foreground alone changed counts as equal, until a visible cursor lands on it and
// makes that colour matter.
bool CellEncoder::Differs(const Target& t, const Shown& s) const {
    return s.glyph != t.glyph || s.bg != t.bg || (t.fgMatters && s.fg != t.fg);
}

// Has to make the same colour choices as EmitCell. Passing one pen through several calls prices a
// run of cells, each starting from the colours the last one left.
int CellEncoder::CellCost(const Target& t, Pen& pen) const {
    const bool setFg = t.fgMatters && pen.fg != t.fg;
    const bool setBg = pen.bg != t.bg;
    const int sgr = SgrLength(depth_, form_, t.fg, setFg, t.bg, setBg);
    if (setFg) pen.fg = t.fg;
    if (setBg) pen.bg = t.bg;
    return sgr + Glyphs().length[t.byte];
}

// The terminal's cursor must already be on this cell, since no position is sent here.
void CellEncoder::EmitCell(const Target& t, int index, std::string& out) {
    const bool setFg = t.fgMatters && pen_.fg != t.fg;
    const bool setBg = pen_.bg != t.bg;
    AppendSgrFor(out, t.fg, setFg, t.bg, setBg);
    if (setFg) pen_.fg = t.fg;
    if (setBg) pen_.bg = t.bg;
    Glyphs().Append(out, t.byte);
    // Records the pen and not the target's foreground: a blank is printed in whatever foreground
    // was set, possibly an unknown one, and Differs must see that if the colour matters later.
    front_[index] = Shown{t.glyph, pen_.fg, pen_.bg};
    ++lastCellsWritten_;
    // With autowrap off the cursor stays on the last column; do not count on it.
    const int column = index % pc::kColumns;
    cursorColumn_ = column + 1 < pc::kColumns ? column + 1 : -1;
}

void CellEncoder::EmitMove(int column, int row, std::string& out) {
    if (cursorRow_ == row && cursorColumn_ >= 0 && column != cursorColumn_) {
        const int n = column > cursorColumn_ ? column - cursorColumn_ : cursorColumn_ - column;
        const int relative = n == 1 ? 3 : 3 + Digits(static_cast<unsigned>(n));
        // Passing -1 asks for the absolute length alone; on a tie the relative move is used.
        if (relative <= MoveLength(-1, -1, column, row)) {
            out += "\x1b[";
            if (n > 1) AppendNumber(out, static_cast<unsigned>(n));
            out += column > cursorColumn_ ? 'C' : 'D';
            cursorColumn_ = column;
            return;
        }
    }
    if (cursorRow_ == row && cursorColumn_ == column) return;
    out += "\x1b[";
    // The terminal counts rows and columns from 1.
    AppendNumber(out, static_cast<unsigned>(row + 1));
    if (column != 0) {
        out += ';';
        AppendNumber(out, static_cast<unsigned>(column + 1));
    }
    out += 'H';
    cursorColumn_ = column;
    cursorRow_ = row;
}

void CellEncoder::EncodeFrame(const pc::CellMemory& cells, const pc::VgaDac& dac, CursorState cursor,
                              std::string& out) {
    // Column 80 of row 3 would have the same index as column 0 of row 4, and TargetAt would take
    // the wrong cell as the one under the cursor.
    cursor.column = std::clamp(cursor.column, 0, pc::kColumns - 1);
    cursor.row = std::clamp(cursor.row, 0, pc::kRows - 1);
    ResolvePalette(dac);
    if (depth_ == ColourDepth::Palette) EmitPalette(dac, out);
    lastCellsWritten_ = 0;

    std::array<Target, pc::kColumns> row{};
    std::array<bool, pc::kColumns> changed{};
    for (int r = 0; r < pc::kRows; ++r) {
        bool any = false;
        for (int c = 0; c < pc::kColumns; ++c) {
            const int index = r * pc::kColumns + c;
            // Unchanged cells are kept too, because the gap code below may send them again.
            row[c] = TargetAt(cells, index, cursor);
            changed[c] = Differs(row[c], front_[index]);
            any = any || changed[c];
        }
        if (!any) continue;
        if (cursorShown_ != 0) {
            out += "\x1b[?25l";  // no cursor flying over the screen while it is drawn
            cursorShown_ = 0;
        }
        for (int c = 0; c < pc::kColumns; ++c) {
            if (!changed[c]) continue;
            const int index = r * pc::kColumns + c;
            if (cursorRow_ == r && cursorColumn_ >= 0 && cursorColumn_ < c && c - cursorColumn_ <= kMaxResentGap) {
                // Send the few unchanged cells again, or jump over them: whichever is shorter.
                Pen resent = pen_;
                // The changed cell is part of both sums, as the resent cells may leave other
                // colours in the pen. With two plain letters in the pen's colours between,
                // resending adds 2 bytes and the jump ESC [ 2 C adds 4, so they are sent again.
                int resendCost = 0;
                for (int g = cursorColumn_; g < c; ++g) resendCost += CellCost(row[g], resent);
                resendCost += CellCost(row[c], resent);
                Pen jumped = pen_;
                const int jumpCost = MoveLength(cursorColumn_, cursorRow_, c, r) + CellCost(row[c], jumped);
                if (resendCost <= jumpCost) {
                    for (int g = cursorColumn_; g < c; ++g) EmitCell(row[g], r * pc::kColumns + g, out);
                }
            }
            // Appends nothing when the resent cells have already brought the cursor here.
            EmitMove(c, r, out);
            EmitCell(row[c], index, out);
        }
    }

    // Comes last, because drawing cells moves the terminal's cursor.
    if (cursor.visible) {
        EmitMove(cursor.column, cursor.row, out);
        if (cursorShown_ != 1) {
            out += "\x1b[?25h";
            cursorShown_ = 1;
        }
    } else if (cursorShown_ != 0) {
        out += "\x1b[?25l";
        cursorShown_ = 0;
    }
}

void CellEncoder::EncodeRepaint(const pc::CellMemory& cells, const pc::VgaDac& dac, CursorState cursor,
                                std::string& out) {
    Invalidate();
    // The clear needs bgColour_ before EncodeFrame resolves it again.
    ResolvePalette(dac);
    out += "\x1b[0m";
    pen_ = Pen{};
    // The background most blank cells have; the clear paints it for free (on
    // a larger terminal, at the price of erasing the screen's rows one by one).
    std::array<int, 8> blanks{};
    for (int i = 0; i < pc::kColumns * pc::kRows; ++i)
        if (Glyphs().glyph[cells[2 * i]] == U' ') ++blanks[(cells[2 * i + 1] >> 4) & 7];
    // On a tie the lowest background number is taken.
    const auto most = static_cast<std::size_t>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin());
    // The dearest row costs ESC [ 25 H and ESC [ 80 X, 5 bytes each. Each blank spared saves at
    // least one byte, so erasing by rows pays off above 10 * 25 = 250 blanks.
    constexpr int kRowEraseBytes = 10;
    const bool erase = backgroundErase_ && (wholeTerminal_ || blanks[most] > kRowEraseBytes * pc::kRows);
    if (!erase) {
        // Cleared in the terminal's own colours: every cell is drawn after.
        out += "\x1b[H\x1b[2J";
    } else {
        const std::uint32_t bg = bgColour_[most];
        // Cells beyond the 80x25 screen stay blank in the terminal's own
        // colours: there only the screen's rows are erased in the background.
        if (!wholeTerminal_) out += "\x1b[H\x1b[2J";
        // Must precede the erase, which fills with the background set at that moment.
        AppendSgrFor(out, 0, false, bg, true);
        pen_.bg = bg;
        if (wholeTerminal_) {
            out += "\x1b[H\x1b[2J";
        } else {
            for (int r = 0; r < pc::kRows; ++r) {
                if (r > 0) {
                    out += "\x1b[";
                    AppendNumber(out, static_cast<unsigned>(r + 1));
                    out += 'H';
                }
                // Erases 80 cells without moving the cursor, so the last row leaves it at column 0
                // of row 24.
                out += "\x1b[80X";
            }
        }
        // Blanks on this background now compare equal and are skipped; the unknown foreground
        // still gets one drawn if the visible cursor stands on it.
        front_.fill(Shown{U' ', kUnknown, bg});
    }
    cursorColumn_ = 0;
    cursorRow_ = erase && !wholeTerminal_ ? pc::kRows - 1 : 0;
    EncodeFrame(cells, dac, cursor, out);
}

// Works on an encoder of its own, so no live front buffer is touched. In palette depth the cells
// carry just colour numbers; no palette sequence is appended.
void CellEncoder::EncodeAsLines(const pc::CellMemory& cells, const pc::VgaDac& dac, ColourDepth depth, std::string& out,
                                PaletteForm form) {
    CellEncoder encoder(depth, form);
    encoder.ResolvePalette(dac);
    for (int r = 0; r < pc::kRows; ++r) {
        // A fresh pen for each row, since the reset at the end of the row before dropped its
        // colours.
        Pen pen;
        for (int c = 0; c < pc::kColumns; ++c) {
            const Target t = encoder.TargetAt(cells, r * pc::kColumns + c, CursorState{});
            const bool setFg = t.fgMatters && pen.fg != t.fg;
            const bool setBg = pen.bg != t.bg;
            AppendSgr(out, depth, t.fg, setFg, t.bg, setBg, form);
            if (setFg) pen.fg = t.fg;
            if (setBg) pen.bg = t.bg;
            Glyphs().Append(out, t.byte);
        }
        out += "\x1b[0m";
        if (r + 1 < pc::kRows) out += "\r\n";
    }
}

}  // namespace host
