// The text mode in pixels: glyphs, the ninth column, the DAC's colours, what
// a frame redraws, and a whole picture as the game shows it.
#include "host/pixels/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/headless/headless_host.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"

namespace {

using host::pixels::PixelOrder;
using host::pixels::TextCursor;
using host::pixels::TextRenderer;
using host::pixels::VgaFont;

constexpr int kW = 720;

void PutCell(pc::CellMemory& cells, int column, int row, std::uint8_t character, std::uint8_t attribute) {
    cells[static_cast<std::size_t>((row * pc::kColumns + column) * 2)] = character;
    cells[static_cast<std::size_t>((row * pc::kColumns + column) * 2 + 1)] = attribute;
}

std::uint32_t Pixel(const TextRenderer& r, int x, int y) {
    return r.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.Width()) + static_cast<std::size_t>(x)];
}

std::uint32_t Colour(const pc::VgaDac& dac, int number) {
    return host::pixels::PackColour(dac.TextColour(number), PixelOrder::Argb);
}

// The screen drawn dot by dot straight from the rules, nothing cached: what
// the renderer must equal.
std::vector<std::uint32_t> Reference(const pc::CellMemory& cells, const pc::VgaDac& dac) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kW) * 400);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int column = x / 9, row = y / 16, dot = x % 9, line = y % 16;
            const std::size_t at = static_cast<std::size_t>((row * 80 + column) * 2);
            const std::uint8_t c = cells[at], a = cells[at + 1];
            const std::uint8_t bits = VgaFont()[c][static_cast<std::size_t>(line)];
            bool on = false;
            if (dot < 8)
                on = (bits >> (7 - dot)) & 1;
            else
                on = c >= 0xC0 && c <= 0xDF && (bits & 1);
            out[static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)] =
                Colour(dac, on ? (a & 15) : ((a >> 4) & 7));
        }
    }
    return out;
}

TEST(TextRenderer, DrawsAGlyphsDotsInItsColours) {
    pc::CellMemory cells{};
    pc::VgaDac dac;
    PutCell(cells, 3, 2, 'A', 0x1E);  // yellow on blue
    TextRenderer renderer;
    ASSERT_EQ(renderer.Width(), 720);
    ASSERT_EQ(renderer.Height(), 400);
    renderer.Render(cells, dac, TextCursor{});
    const std::uint32_t yellow = 0xFFFFFF55u, blue = 0xFF0000AAu;
    int lit = 0;
    for (int line = 0; line < 16; ++line) {
        for (int dot = 0; dot < 9; ++dot) {
            const bool on = dot < 8 && ((VgaFont()['A'][static_cast<std::size_t>(line)] >> (7 - dot)) & 1);
            lit += on;
            EXPECT_EQ(Pixel(renderer, 3 * 9 + dot, 2 * 16 + line), on ? yellow : blue)
                << "line " << line << " dot " << dot;
        }
    }
    EXPECT_GT(lit, 20);                                          // the font really has an A
    EXPECT_EQ(Pixel(renderer, 3 * 9 - 1, 2 * 16), 0xFF000000u);  // the cell to the left: black
}

TEST(TextRenderer, RepeatsTheEighthColumnOnlyForLineDrawingCharacters) {
    struct Case {
        std::uint8_t character;
        bool repeats;
    };
    // 0xB2 has dots in its eighth column but is not a line-drawing character.
    const Case cases[] = {{0x41, false}, {0xB2, false}, {0xC4, true}, {0xDB, true}, {0xDF, true}, {0xC0, true}};
    for (const Case& c : cases) {
        pc::CellMemory cells{};
        pc::VgaDac dac;
        PutCell(cells, 0, 0, c.character, 0x0F);
        TextRenderer nine(9);
        nine.Render(cells, dac, TextCursor{});
        int eighthLit = 0;
        for (int line = 0; line < 16; ++line) {
            const std::uint32_t eighth = Pixel(nine, 7, line), ninth = Pixel(nine, 8, line);
            eighthLit += eighth == 0xFFFFFFFFu;
            EXPECT_EQ(ninth, c.repeats ? eighth : 0xFF000000u) << std::hex << int(c.character) << " line " << line;
        }
        if (c.character != 0x41) {
            EXPECT_GT(eighthLit, 0) << std::hex << int(c.character);
        }

        TextRenderer eight(8);
        ASSERT_EQ(eight.Width(), 640);
        eight.Render(cells, dac, TextCursor{});
        for (int line = 0; line < 16; ++line)  // the next cell starts right after the eighth dot
            EXPECT_EQ(Pixel(eight, 8, line), 0xFF000000u);
    }
}

TEST(TextRenderer, SpreadsTheDacsSixBitsOverEight) {
    struct Case {
        std::uint8_t six;
        std::uint8_t eight;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 8}, {21, 85}, {31, 125}, {32, 130}, {42, 170}, {62, 251}, {63, 255}};
    for (const Case& c : cases) {
        pc::VgaDac dac;
        // Colour 1 is DAC entry 1, colour 8 entry 56: both go through the attribute mapping.
        dac.SetEntry(1, pc::Rgb6{c.six, 0, 63});
        dac.SetEntry(56, pc::Rgb6{0, c.six, 0});
        pc::CellMemory cells{};
        PutCell(cells, 0, 0, 0xDB, 0x81);  // full block in colour 1 on colour 0; bit 7 not shown
        PutCell(cells, 1, 0, 0xDB, 0x08);
        TextRenderer argb(9, PixelOrder::Argb), abgr(9, PixelOrder::Abgr);
        argb.Render(cells, dac, TextCursor{});
        abgr.Render(cells, dac, TextCursor{});
        EXPECT_EQ(Pixel(argb, 0, 0), 0xFF000000u | std::uint32_t(c.eight) << 16 | 0xFFu) << int(c.six);
        EXPECT_EQ(Pixel(abgr, 0, 0), 0xFF000000u | 0xFFu << 16 | c.eight) << int(c.six);
        EXPECT_EQ(Pixel(argb, 9, 0), 0xFF000000u | std::uint32_t(c.eight) << 8) << int(c.six);
    }
}

TEST(TextRenderer, RedrawsOnlyTheCellsAPaletteStepOrAWriteChanged) {
    pc::CellMemory cells{};
    pc::VgaDac dac;
    for (int i = 0; i < 2000; ++i)  // every colour on every background, in stripes
        PutCell(cells, i % 80, i / 80, static_cast<std::uint8_t>('a' + i % 26), static_cast<std::uint8_t>(i % 128));
    TextRenderer renderer;
    EXPECT_EQ(renderer.Render(cells, dac, TextCursor{}), 2000);
    EXPECT_EQ(renderer.DirtyRows(), (1u << 25) - 1);
    EXPECT_EQ(renderer.Render(cells, dac, TextCursor{}), 0);
    EXPECT_EQ(renderer.DirtyRows(), 0u);

    // Colour 12 (DAC entry 60) dims: only cells drawn in it (as foreground;
    // backgrounds are 0-7) are drawn again.
    dac.SetEntry(60, pc::Rgb6{40, 10, 10});
    int using12 = 0;
    std::uint32_t rows = 0;
    for (int i = 0; i < 2000; ++i)
        if ((i % 128 & 15) == 12) {
            ++using12;
            rows |= 1u << (i / 80);
        }
    EXPECT_EQ(renderer.Render(cells, dac, TextCursor{}), using12);
    EXPECT_EQ(renderer.DirtyRows(), rows);

    // A background colour step reaches the cells with it behind them.
    dac.SetEntry(4, pc::Rgb6{20, 0, 0});
    int using4 = 0;
    for (int i = 0; i < 2000; ++i) using4 += (i % 128 & 15) == 4 || ((i % 128 >> 4) & 7) == 4;
    EXPECT_EQ(renderer.Render(cells, dac, TextCursor{}), using4);

    // One cell written: one cell drawn, its row uploaded.
    PutCell(cells, 79, 24, 'Z', 0x07);
    EXPECT_EQ(renderer.Render(cells, dac, TextCursor{}), 1);
    EXPECT_EQ(renderer.DirtyRows(), 1u << 24);

    // And after all that, no stale dot anywhere.
    EXPECT_EQ(renderer.Pixels(), Reference(cells, dac));
}

TEST(TextRenderer, DrawsTheBlinkingUnderlineCursorInTheCellsForeground) {
    pc::Machine machine;
    machine.SetCursorPosition(5, 3);
    pc::CellMemory cells{};
    PutCell(cells, 5, 3, ' ', 0x1E);
    const TextCursor lit = host::pixels::CursorOf(machine, true);
    EXPECT_TRUE(lit.shown);
    EXPECT_EQ(lit.firstLine, 13);  // the BIOS's 6-7 on the 16-line cell
    EXPECT_EQ(lit.lastLine, 14);
    TextRenderer renderer;
    renderer.Render(cells, machine.Dac(), lit);
    for (int line = 0; line < 16; ++line)
        for (int dot = 0; dot < 9; ++dot)
            EXPECT_EQ(Pixel(renderer, 45 + dot, 48 + line), line == 13 || line == 14 ? 0xFFFFFF55u : 0xFF0000AAu);
    // The dark half of the blink takes it away again, redrawing that one cell.
    EXPECT_EQ(renderer.Render(cells, machine.Dac(), host::pixels::CursorOf(machine, false)), 1);
    EXPECT_EQ(Pixel(renderer, 45, 48 + 13), 0xFF0000AAu);
    // Hidden (start line bit 5): never shown.
    machine.SetCursorShape(0x26, 7);
    EXPECT_FALSE(host::pixels::CursorOf(machine, true).shown);
    EXPECT_FALSE(host::pixels::CursorBlinkOn(host::pixels::kCursorBlinkHalfPeriodUs));
    EXPECT_TRUE(host::pixels::CursorBlinkOn(2 * host::pixels::kCursorBlinkHalfPeriodUs));
}

TEST(TextRenderer, ShowsTheClosingPictureAsThePictureItselfDraws) {
    // The game to its end (quit from the menu): the closing picture on screen, faded in.
    pc::Machine machine;
    host::HeadlessHost headless(machine);
    for (const char* key : {"Space", "Down", "Down", "Down", "Down", "Enter"}) headless.Type(*host::KeyByName(key));
    try {
        shell::Shell(machine).RunProgram();
    } catch (const host::ProgramEnded&) {
    }
    TextRenderer renderer;
    renderer.Render(machine.Cells(), machine.Dac(), TextCursor{});

    pc::CellMemory picture{};
    const std::uint8_t* image = screen::ScreenImage(shell::kClosingPicture) + 6;
    std::copy(image, image + pc::kCellBytes, picture.begin());
    const std::vector<std::uint32_t> expected = Reference(picture, pc::VgaDac{});
    ASSERT_EQ(renderer.Pixels().size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) differing += renderer.Pixels()[i] != expected[i];
    EXPECT_EQ(differing, 0);
    // Not a blank screen that would match anything.
    EXPECT_GT(std::count_if(expected.begin(), expected.end(), [](std::uint32_t p) { return p != 0xFF000000u; }), 20000);
}

}  // namespace
