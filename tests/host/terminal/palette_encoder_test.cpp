// The encoder in palette depth: cells name the colour, the terminal's palette
// holds the DAC's colours, and a DAC change is one sequence of the entries it
// changed. And the cheaper clear where the terminal erases in the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "host/terminal/cell_encoder.h"
#include "palette_model.h"
#include "vterm_screen.h"

namespace {

using host::CellEncoder;
using host::ColourDepth;
using host::PaletteForm;
using terminal_test::DacColour;
using terminal_test::PaletteModel;
using terminal_test::VtScreen;

// Takes the cell's index, row times 80 plus column, and writes its character and attribute bytes.
void SetCell(pc::CellMemory& cells, int index, std::uint8_t byte, std::uint8_t attribute) {
    cells[2 * index] = byte;
    cells[2 * index + 1] = attribute;
}

void FillBusy(pc::CellMemory& cells, std::uint32_t seed = 11) {
    // The blank is listed twice to make blank runs more frequent, and the codes of NUL and Esc are
    // included to show that cells holding them still draw as glyphs.
    static const std::uint8_t kGlyphs[] = {' ', ' ', 0xB0, 0xB2, 0xDB, 0xDC, 0xDF, 'A', 'r', 0xFF, 0x00, 0x1B};
    int i = 0;
    while (i < pc::kColumns * pc::kRows) {
        seed = seed * 1103515245u + 12345u;
        const int run = 1 + static_cast<int>((seed >> 16) % 9);
        const std::uint8_t glyph = kGlyphs[(seed >> 8) % sizeof kGlyphs];
        const auto attribute = static_cast<std::uint8_t>((seed >> 20) & 0x7F);
        for (int k = 0; k < run && i < pc::kColumns * pc::kRows; ++k, ++i) SetCell(cells, i, glyph, attribute);
    }
}

void SetFadeLevel(pc::VgaDac& dac, const std::array<pc::Rgb6, 64>& saved, int level) {
    for (int i = 0; i < 64; ++i) {
        // Colour numbers look up entries below 64, number 6 for instance entry 20, so scaling
        // these 64 fades every text colour on the screen.
        dac.SetEntry(i, pc::Rgb6{static_cast<std::uint8_t>(saved[i].red * level / 63),
                                 static_cast<std::uint8_t>(saved[i].green * level / 63),
                                 static_cast<std::uint8_t>(saved[i].blue * level / 63)});
    }
}

// What a person sees: every cell's glyph, and its colours through the palette
// the terminal was given (no 24-bit colour, no bold).
int Differences(const VtScreen& vt, const PaletteModel& model, const pc::Machine& machine, std::string* report) {
    int differences = 0;
    for (int r = 0; r < pc::kRows; ++r) {
        for (int c = 0; c < pc::kColumns; ++c) {
            const int i = r * pc::kColumns + c;
            const std::uint8_t byte = machine.Cells()[2 * i];
            const std::uint8_t attribute = machine.Cells()[2 * i + 1];
            // The terminal's colour numbers differ from the machine's: red is 4 here and 1 there.
            // So numbers are not compared with each other; each is looked up, one in the model's
            // palette and one in the DAC, and the resulting colours must agree. A blank's
            // foreground is ignored because nobody can see it.
            const auto seen = vt.At(c, r);
            const char32_t glyph = art::Cp437DisplayGlyph(byte);
            // (An erased cell's foreground is the default one, which libvterm keeps as RGB.)
            const bool ok = (glyph == U' ' || !seen.rgb) && !seen.defaultBg && seen.glyph == glyph && seen.bg < 8 &&
                            model.entry[seen.bg] == DacColour(machine.Dac(), (attribute >> 4) & 7) &&
                            (glyph == U' ' || (!seen.defaultFg &&
                                               model.entry[seen.fg & 15] == DacColour(machine.Dac(), attribute & 15)));
            // Describes the first three bad cells but counts them all. A null report asks for the
            // count alone.
            if (!ok && report && differences < 3)
                *report +=
                    "cell " + std::to_string(c) + "," + std::to_string(r) + " attr " + std::to_string(attribute) + "\n";
            differences += ok ? 0 : 1;
        }
    }
    return differences;
}

// Exactly one palette sequence and nothing else.
bool OnePaletteSequence(const std::string& out) {
    // The prefix test has to come first: on an empty string it fails and stops the chain before
    // back(), which needs at least one character.
    return out.rfind("\x1b]4;", 0) == 0 && out.back() == '\a' && std::count(out.begin(), out.end(), '\x1b') == 1 &&
           std::count(out.begin(), out.end(), '\a') == 1;
}

TEST(PaletteEncoder, FadesAreOnePaletteSequenceOfTheChangedEntriesAndNoCell) {
    pc::Machine machine;
    FillBusy(machine.Cells());
    CellEncoder encoder(ColourDepth::Palette);
    VtScreen vt;
    PaletteModel model;
    std::string out;
    // The first frame must also load the palette, all 16 entries in one sequence, or the colour
    // numbers in the cells would mean whatever the terminal had before.
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    vt.Feed(out);
    model.Feed(out);
    EXPECT_EQ(model.sequences, 1);
    EXPECT_EQ(model.entriesSet, 16);
    // 38; would introduce an extended foreground colour and the next two searches look for bold.
    // Bright colours have to come from the codes 90 to 97 here.
    EXPECT_EQ(out.find("38;"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[1m"), std::string::npos);
    EXPECT_EQ(out.find(";1m"), std::string::npos);
    std::string report;
    EXPECT_EQ(Differences(vt, model, machine, &report), 0) << report;

    // Down a whole fade and back, then a step that changes a few entries.
    std::array<pc::Rgb6, 64> saved{};
    // Saved before the first fade, so every level is computed from full brightness and the final
    // 63 restores it exactly.
    for (int i = 0; i < 64; ++i) saved[static_cast<std::size_t>(i)] = machine.Dac().Entry(i);
    for (const int level : {62, 40, 33, 32, 1, 0, 17, 63}) {
        SCOPED_TRACE(level);
        std::array<std::uint32_t, 16> before{};
        // Taken before the DAC changes, to count how many of the 16 colours really move. Black
        // stays at zero on every level and must not be sent, so the count is below 16.
        for (int n = 0; n < 16; ++n) before[static_cast<std::size_t>(n)] = DacColour(machine.Dac(), n);
        SetFadeLevel(machine.Dac(), saved, level);
        int changed = 0;
        for (int n = 0; n < 16; ++n)
            changed += before[static_cast<std::size_t>(n)] != DacColour(machine.Dac(), n) ? 1 : 0;
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        EXPECT_EQ(encoder.LastCellsWritten(), 0);
        // Holds for each step because white always moves: from level 33 to 32 its components go
        // from 33 to 32.
        EXPECT_TRUE(OnePaletteSequence(out)) << out;
        const int entriesBefore = model.entriesSet;
        vt.Feed(out);
        model.Feed(out);
        EXPECT_EQ(model.entriesSet - entriesBefore, changed);
        EXPECT_EQ(Differences(vt, model, machine, nullptr), 0);
    }
}

TEST(PaletteEncoder, OnlyTheShownEntriesReachTheTerminalInEitherForm) {
    struct Case {
        PaletteForm form;
        const char* step;   // DAC entries 1 and 20 (colour numbers 1 and 6, the terminal's 4 and 3)
        const char* cells;  // bright red, red, bright red on black
    };
    // The terminal swaps the places of red and blue, so number 1 becomes 4 and number 6 becomes 3;
    // entries go out in the terminal's order. Six-bit values widen as v * 4 + v / 16: 10, 20, 30
    // become 40, 81, 121, in hex 28, 51, 79. The console form holds one entry, a hex digit and six
    // more, and has no terminator.
    const Case cases[] = {
        {PaletteForm::Osc4, "\x1b]4;3;rgb:28/51/79;4;rgb:00/00/51\a", "\x1b[91;40ma\x1b[31mb\x1b[91mc"},
        {PaletteForm::LinuxConsole, "\x1b]P3285179\x1b]P4000051", "\x1b[1;31;40ma\x1b[22;31mb\x1b[1;31mc"},
    };
    for (const auto& c : cases) {
        pc::Machine machine;
        for (int i = 0; i < pc::kColumns * pc::kRows; ++i) SetCell(machine.Cells(), i, ' ', 0x00);
        SetCell(machine.Cells(), 0, 'a', 0x0C);
        SetCell(machine.Cells(), 1, 'b', 0x04);
        SetCell(machine.Cells(), 2, 'c', 0x0C);
        CellEncoder encoder(ColourDepth::Palette, c.form);
        std::string out;
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        // Bright red is 91 in the first form. The console form uses bold with 31 instead, so plain
        // red needs 22 to take the bold off again.
        EXPECT_NE(out.find(c.cells), std::string::npos) << out;

        machine.Dac().SetEntry(1, pc::Rgb6{0, 0, 20});
        machine.Dac().SetEntry(20, pc::Rgb6{10, 20, 30});
        machine.Dac().SetEntry(6, pc::Rgb6{63, 0, 0});  // tracked, not shown by any colour number
        machine.Dac().SetEntry(100, pc::Rgb6{63, 0, 0});
        out.clear();
        // Four DAC writes lie between the two frames, yet the exact comparison below allows only
        // the two that a colour number shows.
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        EXPECT_EQ(out, c.step);

        machine.Dac().SetEntry(6, pc::Rgb6{0, 63, 0});
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        EXPECT_EQ(out, "");

        // A cell that changes is drawn without any palette; forgetting the terminal sends all 16 again.
        SetCell(machine.Cells(), 5, 'x', 0x04);
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        // Both forms of palette sequence begin with these two bytes, so one search rules out
        // either.
        EXPECT_EQ(out.find("\x1b]"), std::string::npos);
        EXPECT_EQ(encoder.LastCellsWritten(), 1);
        // Forgets the palette as well as the cells, since a terminal that lost its contents may
        // have lost its colours too.
        encoder.Invalidate();
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        if (c.form == PaletteForm::Osc4) {
            PaletteModel model;
            model.Feed(out);
            EXPECT_EQ(model.sequences, 1);
            EXPECT_EQ(model.entriesSet, 16);
        } else {
            std::size_t sequences = 0;
            // Here each entry is a sequence of its own, so a full palette is 16 of them, where the
            // other form needs one. Searching on from at + 1 avoids finding the same one again.
            for (std::size_t at = out.find("\x1b]P"); at != std::string::npos; at = out.find("\x1b]P", at + 1))
                ++sequences;
            EXPECT_EQ(sequences, 16u);
        }
    }
}

TEST(BackgroundErase, TheClearPaintsTheCommonBackgroundAndItsBlanksAreNotSent) {
    struct Case {
        const char* what;
        bool backgroundErase;
        bool wholeTerminal;
    };
    const Case cases[] = {
        {"no bce", false, false}, {"bce, 80x25", true, true}, {"bce, a larger terminal", true, false}};
    for (const ColourDepth depth : {ColourDepth::TrueColour, ColourDepth::Palette}) {
        // Filled in the order of cases, so index 0 is the size without background erase, against
        // which the other two are measured.
        std::size_t bytes[3] = {};
        for (std::size_t k = 0; k < 3; ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(c.what);
            pc::Machine machine;
            // The blue band then replaces the first six rows: 480 cells, 54 with an x and 426
            // blank, which need not be sent if the clear is already blue.
            FillBusy(machine.Cells());
            // A blue band with text on it.
            for (int i = 0; i < 6 * pc::kColumns; ++i) SetCell(machine.Cells(), i, i % 9 ? ' ' : 'x', 0x1F);
            CellEncoder encoder(depth);
            encoder.SetBackgroundErase(c.backgroundErase, c.wholeTerminal);
            // Two rows and four columns larger than the picture. The next line leaves a blue
            // background in force and a mark in the very last cell, so a repaint that cleared
            // before resetting the colours would tint the margin.
            VtScreen vt(27, 84);
            vt.Feed("\x1b[44mstale text everywhere\x1b[27;84H#");
            std::string out;
            encoder.EncodeRepaint(machine.Cells(), machine.Dac(), {}, out);
            vt.Feed(out);
            bytes[k] = out.size();
            std::string report;
            if (depth == ColourDepth::TrueColour) {
                EXPECT_EQ(terminal_test::CountDifferences(vt, machine.Cells(), machine.Dac(), depth, &report), 0)
                    << report;
            } else {
                // A fresh model knows no colours, so the repaint has to carry the whole palette by
                // itself.
                PaletteModel model;
                model.Feed(out);
                EXPECT_EQ(Differences(vt, model, machine, &report), 0) << report;
            }
            if (!c.wholeTerminal) {
                // Beyond the game's screen: blank in the terminal's own colours.
                EXPECT_TRUE(vt.At(82, 3).defaultBg);
                // The cell below the picture; the check before it looked to the right of the blue
                // band, and the next one looks where the mark was.
                EXPECT_TRUE(vt.At(82, 26).defaultBg);
                EXPECT_EQ(vt.At(83, 26).glyph, U' ');
            }
        }
        // The saving must hold both when the clear covers the whole terminal and when the area
        // outside the picture has to keep the default colours.
        EXPECT_LT(bytes[1], bytes[0]);
        EXPECT_LT(bytes[2], bytes[0]);
    }

    // The start-up screen, all blank: the clear is all of it.
    pc::Machine machine;
    for (int i = 0; i < pc::kColumns * pc::kRows; ++i) SetCell(machine.Cells(), i, ' ', 0x07);
    CellEncoder encoder(ColourDepth::TrueColour);
    encoder.SetBackgroundErase(true, true);
    std::string out;
    encoder.EncodeRepaint(machine.Cells(), machine.Dac(), {}, out);
    // In order: reset, black background, home, clear, hide the cursor. The background has to be
    // set before the clear that spreads it. The grey foreground of 0x07 is not sent because no
    // glyph would show it.
    EXPECT_EQ(out, "\x1b[0m\x1b[48;2;0;0;0m\x1b[H\x1b[2J\x1b[?25l");
}

}  // namespace
