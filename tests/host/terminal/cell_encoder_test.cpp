/*
 * Drives CellEncoder with cell memory and a DAC and judges most of its output by effect: a model
 * terminal consumes the bytes and its screen is compared with the machine's. The fixture keeps one
 * encoder and one terminal for a whole test, so every frame is encoded against what the earlier
 * ones left on the screen, and bytes that were not fed would put the two out of step. Later tests
 * compare exact escape strings, where the shortest form matters. The last two check colour
 * matching and the choice of colour depth, which need no screen.
 */
#include "host/terminal/cell_encoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/terminal/colour_depth.h"
#include "vterm_screen.h"

namespace {

using host::CellEncoder;
using host::ColourDepth;
using host::CursorState;
using terminal_test::CountDifferences;
using terminal_test::VtScreen;

// A cell is two bytes, character then attribute, stored row by row: column 4 of row 2 is cell 164,
// bytes 328 and 329. Coordinates are not range-checked here.
void SetCell(pc::CellMemory& cells, int column, int row, std::uint8_t byte, std::uint8_t attribute) {
    cells[2 * (row * pc::kColumns + column)] = byte;
    cells[2 * (row * pc::kColumns + column) + 1] = attribute;
}

void Fill(pc::CellMemory& cells, std::uint8_t byte, std::uint8_t attribute) {
    for (int i = 0; i < pc::kColumns * pc::kRows; ++i)
        SetCell(cells, i % pc::kColumns, i / pc::kColumns, byte, attribute);
}

// Runs of block art, shades and text in changing colours, like the pictures.
void FillBusy(pc::CellMemory& cells, std::uint32_t seed = 7) {
    static const std::uint8_t kGlyphs[] = {' ',  0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDF, 0xDD,
                                           0xDE, 0xFA, 0xFE, 'A',  'r',  '#',  0xFF};
    int i = 0;
    while (i < pc::kColumns * pc::kRows) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same picture on every
        // platform and a failure can be repeated.
        seed = seed * 1103515245u + 12345u;
        const int run = 1 + static_cast<int>((seed >> 16) % 12);
        const std::uint8_t glyph = kGlyphs[(seed >> 8) % sizeof kGlyphs];
        // The mask leaves bit 7, the blink bit, clear, so backgrounds stay within 0 to 7.
        const auto attribute = static_cast<std::uint8_t>((seed >> 20) & 0x7F);
        // The second bound cuts the last run at the end of the screen, since a run of up to 12
        // cells may start in the final column.
        for (int k = 0; k < run && i < pc::kColumns * pc::kRows; ++k, ++i)
            SetCell(cells, i % pc::kColumns, i / pc::kColumns, glyph, attribute);
    }
}

// Palette entries 0-63 scaled to a fade level, as the fader writes them.
void SetFadeLevel(pc::VgaDac& dac, const std::array<pc::Rgb6, 64>& saved, int level) {
    // Scales the saved palette, not the current one, because the division drops remainders and
    // level 0 loses everything. A saved 21 at level 40 becomes 840 / 63 = 13; level 63 gives 21
    // back.
    for (int i = 0; i < 64; ++i) {
        dac.SetEntry(i, pc::Rgb6{static_cast<std::uint8_t>(saved[i].red * level / 63),
                                 static_cast<std::uint8_t>(saved[i].green * level / 63),
                                 static_cast<std::uint8_t>(saved[i].blue * level / 63)});
    }
}

std::array<pc::Rgb6, 64> SavedPalette(const pc::VgaDac& dac) {
    std::array<pc::Rgb6, 64> saved{};
    for (int i = 0; i < 64; ++i) saved[i] = dac.Entry(i);
    return saved;
}

// Every byte is printable text or part of a sequence the encoder itself
// makes: CSI with digits, ';' and '?' and one of its own final letters.
::testing::AssertionResult OnlyOwnControls(const std::string& out, bool allowLineEnds) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (b == 0x1B) {
            if (i + 1 >= out.size() || out[i + 1] != '[')
                return ::testing::AssertionFailure() << "ESC not CSI at " << i;
            // Skips the parameters to the final letter. In ESC [ 1 ; 5 H starting at 0, j goes
            // from 2 to 5, and the outer loop resumes after the H. A sequence cut off by the end
            // of the output is a failure too.
            std::size_t j = i + 2;
            while (j < out.size() &&
                   (std::isdigit(static_cast<unsigned char>(out[j])) || out[j] == ';' || out[j] == '?'))
                ++j;
            if (j >= out.size() || std::string_view("HmCDAJhl").find(out[j]) == std::string_view::npos)
                return ::testing::AssertionFailure() << "unexpected sequence at " << i;
            i = j;
        } else if (b < 0x20 || b == 0x7F) {
            if (allowLineEnds && (b == '\r' || b == '\n')) continue;
            return ::testing::AssertionFailure() << "control byte " << int(b) << " at " << i;
        } else if (b >= 0x80) {
            std::size_t pos = i;
            // Besides undecodable bytes, U+0080 to U+009F are refused: they are control characters
            // even when encoded as valid UTF-8, and some terminals obey them.
            const char32_t cp = art::DecodeUtf8(out, pos);
            if (cp == 0xFFFD || (cp >= 0x80 && cp <= 0x9F))
                return ::testing::AssertionFailure() << "bad character at " << i;
            // DecodeUtf8 left pos one past the character; the loop's own increment makes up for
            // the one taken off.
            i = pos - 1;
        }
    }
    return ::testing::AssertionSuccess();
}

class EncoderTest : public ::testing::TestWithParam<ColourDepth> {
protected:
    // Must stay the first member: cells and dac are references into it, and members are
    // initialised in declaration order.
    pc::Machine machine;
    pc::CellMemory& cells = machine.Cells();
    pc::VgaDac& dac = machine.Dac();
    VtScreen vt;
    CellEncoder encoder{GetParam()};

    // Feeds the terminal at once, so it holds what the encoder believes it holds. The result
    // contains this frame's bytes alone, which lets a test measure or inspect them.
    std::string Frame(CursorState cursor = {}) {
        std::string out;
        encoder.EncodeFrame(cells, dac, cursor, out);
        vt.Feed(out);
        return out;
    }
    void ExpectSameScreen() {
        std::string report;
        EXPECT_EQ(CountDifferences(vt, cells, dac, GetParam(), &report), 0) << report;
    }
};

TEST_P(EncoderTest, FullRepaintShowsEveryCell) {
    FillBusy(cells);
    const std::string out = Frame();
    ExpectSameScreen();
    // For 2000 cells these limits allow an average of 20 bytes a cell in 24-bit colour and 15 in
    // the 256-colour form.
    EXPECT_LT(out.size(), GetParam() == ColourDepth::TrueColour ? 40000u : 30000u);
    EXPECT_TRUE(Frame().empty()) << "nothing changed: nothing to send";
}

TEST_P(EncoderTest, AFadeStepRepaintsThroughThePalette) {
    FillBusy(cells, 99);
    const auto saved = SavedPalette(dac);
    // Holds neighbouring levels, where a component moves by one at most, then a jump up from
    // black. Each step is encoded against the screen of the step before.
    for (const int level : {63, 33, 32, 1, 0, 40}) {
        SCOPED_TRACE(level);
        SetFadeLevel(dac, saved, level);
        Frame();
        ExpectSameScreen();
    }
}

TEST_P(EncoderTest, OnlyCellsWhoseColourChangedAreWritten) {
    // Red (colour 4) every tenth cell, blue elsewhere; then red alone changes.
    for (int r = 0; r < pc::kRows; ++r)
        for (int c = 0; c < pc::kColumns; ++c)
            SetCell(cells, c, r, c % 10 == 3 ? 0xDB : ' ', c % 10 == 3 ? 0x14 : 0x10);
    Frame();
    // No cell byte changes here, so the encoder has to compare the colours that cells resolve to,
    // not the cell memory alone.
    dac.SetEntry(4, pc::Rgb6{50, 10, 10});
    Frame();
    // Columns 3, 13 and so on to 73 use colour 4: eight a row, 200 in all.
    EXPECT_EQ(encoder.LastCellsWritten(), 8 * pc::kRows);
    ExpectSameScreen();
}

TEST_P(EncoderTest, CellsHoldingAnyByteNeverBecomeControls) {
    // 2000 cells pass through all 256 characters, Esc and the other control codes included.
    // Multiplying by 7, an odd number, also reaches all 256 attributes, half of them with the
    // blink bit set.
    for (int i = 0; i < pc::kColumns * pc::kRows; ++i)
        SetCell(cells, i % pc::kColumns, i / pc::kColumns, static_cast<std::uint8_t>(i),
                static_cast<std::uint8_t>(i * 7));
    const std::string out = Frame(CursorState{true, 79, 24});
    EXPECT_TRUE(OnlyOwnControls(out, false));
    ExpectSameScreen();  // and the blink bit is not shown: colours as for attribute & 0x7F
}

TEST_P(EncoderTest, TheCursorIsWhereAndAsTheMachineSays) {
    FillBusy(cells);
    Frame(CursorState{true, 9, 4});
    EXPECT_TRUE(vt.CursorVisible());
    EXPECT_EQ(vt.CursorColumn(), 9);
    EXPECT_EQ(vt.CursorRow(), 4);
    SetCell(cells, 0, 0, 'Z', 0x0F);
    Frame(CursorState{true, 9, 4});
    EXPECT_EQ(vt.CursorColumn(), 9) << "drawing elsewhere puts the cursor back";
    // Only the visibility differs from the frame before, so the hiding has to be sent without any
    // cell to draw.
    Frame(CursorState{false, 9, 4});
    EXPECT_FALSE(vt.CursorVisible());
    ExpectSameScreen();
}

TEST_P(EncoderTest, InvalidateRepaintsEverything) {
    FillBusy(cells);
    Frame();
    vt.Feed("\x1b[0m\x1b[2J");  // the terminal lost its contents (a resize, a suspend)
    // Without this call the next frame would be empty, since neither the cells nor the DAC changed
    // and the encoder cannot see the terminal's loss.
    encoder.Invalidate();
    Frame();
    ExpectSameScreen();
}

}  // namespace

namespace host {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the enum's own
// namespace.
void PrintTo(ColourDepth depth, std::ostream* os) {
    *os << (depth == ColourDepth::TrueColour ? "TrueColour" : "Cube256");
}
}  // namespace host

namespace {

INSTANTIATE_TEST_SUITE_P(BothDepths, EncoderTest, ::testing::Values(ColourDepth::TrueColour, ColourDepth::Cube256),
                         [](const auto& depth) {
                             return depth.param == ColourDepth::TrueColour ? "TrueColour" : "Cube256";
                         });

TEST(CellEncoder, SmallChangesSendOnlyWhatChanged) {
    pc::Machine machine;
    Fill(machine.Cells(), ' ', 0x07);
    CellEncoder encoder(ColourDepth::TrueColour);
    std::string out;
    // Brings the encoder's picture of the terminal up to date; the strings compared below are
    // differences from this frame.
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);

    // One yellow letter: a move, the foreground alone (the background is the same black), the glyph.
    SetCell(machine.Cells(), 4, 2, 'X', 0x0E);
    out.clear();
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    // Column 4 of row 2, counted from zero, is sent as row 3, column 5, because terminal positions
    // start at one.
    EXPECT_EQ(out, "\x1b[3;5H\x1b[38;2;255;255;85mX");

    // Two letters with a gap of two blanks: the blanks are sent again, which
    // is shorter than moving over them.
    SetCell(machine.Cells(), 4, 2, 'A', 0x0E);
    SetCell(machine.Cells(), 7, 2, 'B', 0x0E);
    out.clear();
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    // The cursor stood just right of the X, so one step left reaches column 4. Yellow is still in
    // force, and a blank shows no foreground, so no colour is sent. Two blanks cost two bytes, ESC
    // [ 2 C four.
    EXPECT_EQ(out, "\x1b[DA  B");

    // Far apart: a jump.
    SetCell(machine.Cells(), 20, 2, 'C', 0x0E);
    SetCell(machine.Cells(), 70, 2, 'D', 0x0E);
    out.clear();
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    // B in column 7 left the cursor at 8, and 20 - 8 = 12. C left it at 21, and 70 - 21 = 49.
    EXPECT_EQ(out, "\x1b[12CC\x1b[49CD");
}

TEST(CellEncoder, TheLastScreenAsLinesOnTheNormalScreen) {
    pc::Machine machine;
    FillBusy(machine.Cells(), 3);
    std::string out;
    CellEncoder::EncodeAsLines(machine.Cells(), machine.Dac(), ColourDepth::TrueColour, out);
    EXPECT_TRUE(OnlyOwnControls(out, true));

    // A wider and taller terminal with a shell line above: the picture goes
    // below it, and nothing right of column 80 is tinted.
    VtScreen vt(30, 100);
    // Leaves the cursor at the start of row 1 with automatic wrapping off, the state in which the
    // lines are then drawn.
    vt.Feed("$ textrally\r\n\x1b[?7l");
    vt.Feed(out);
    std::string report;
    EXPECT_EQ(CountDifferences(vt, machine.Cells(), machine.Dac(), ColourDepth::TrueColour, &report, 1), 0) << report;
    EXPECT_EQ(vt.RowText(0).substr(0, 11), "$ textrally");
    for (int r = 1; r <= 25; ++r) EXPECT_TRUE(vt.At(90, r).defaultBg) << r;
    // The picture fills rows 1 to 25, and the cursor stays on its last row: a line end after it
    // would give 26.
    EXPECT_EQ(vt.CursorRow(), 25);
}

TEST(CellEncoder, NearestOf256Colours) {
    // The colour cube is 16 + 36r + 6g + b over the levels 0, 95, 135, 175, 215 and 255. Here 16 +
    // 180 + 12 = 208, which is 255, 135, 0.
    EXPECT_EQ(host::NearestCube256(255, 128, 0), 208);
    EXPECT_EQ(host::NearestCube256(0, 0, 170), 19);
    EXPECT_EQ(host::NearestCube256(0, 0, 0), 16);
    EXPECT_EQ(host::NearestCube256(255, 255, 255), 231);
    // The grey ramp starts at 232 with 8 and rises by 10, so 244 is exactly 128, nearer than the
    // cube's 135.
    EXPECT_EQ(host::NearestCube256(128, 128, 128), 244);
    // The sixteen standard colours come out within a few steps of themselves.
    pc::VgaDac dac;
    for (int n = 0; n < 16; ++n) {
        const pc::Rgb6& c = dac.TextColour(n);
        const std::uint8_t r = pc::VgaDac::To8Bit(c.red), g = pc::VgaDac::To8Bit(c.green),
                           b = pc::VgaDac::To8Bit(c.blue);
        const std::uint32_t near = host::Cube256Rgb(host::NearestCube256(r, g, b));
        // The cast comes before the subtraction because near is unsigned, and a component below r
        // would wrap to a huge value.
        EXPECT_LE(std::abs(int(near >> 16) - r), 20) << n;
        EXPECT_LE(std::abs(int((near >> 8) & 0xFF) - g), 20) << n;
        EXPECT_LE(std::abs(int(near & 0xFF) - b), 20) << n;
    }
}

TEST(ColourDepth, DetectionOrder) {
    using host::ChooseColourDepth;
    using host::TerminalTraits;
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"truecolor", "xterm", false, 8}), ColourDepth::TrueColour);
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"24bit", "screen", false, 8}), ColourDepth::TrueColour);
    // Differs from the later tmux-256color case in the third field alone, which is enough to lift
    // the same name and count to 24-bit colour.
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "tmux-256color", true, 256}), ColourDepth::TrueColour);
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "xterm-direct", false, -1}), ColourDepth::TrueColour);
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "xterm-kitty", false, 256}), ColourDepth::TrueColour);
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "foot", false, 256}), ColourDepth::TrueColour);
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "tmux-256color", false, 256}), ColourDepth::Cube256);
    // Even a count of 8 yields the 256-colour form.
    EXPECT_EQ(ChooseColourDepth(TerminalTraits{"", "linux", false, 8}), ColourDepth::Cube256);
}

}  // namespace
