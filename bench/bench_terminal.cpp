// What the terminal host sends for the screens the game shows, next to a plain
// row-wise encoder: a full repaint, one fade step, a prompt frame, a menu
// cursor move; and how long encoding a fade step takes.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>

#include "art/cp437.h"
#include "host/terminal/cell_encoder.h"
#include "pc/machine.h"
#include "screen/screen_banks.h"

namespace {

using host::CellEncoder;
using host::ColourDepth;

// The plain way: every row with a change is sent whole after a CUP, with
// one SGR (both colours) wherever the colours change; always 24-bit.
class RowWiseReference {
public:
    std::size_t Encode(const pc::CellMemory& cells, const pc::VgaDac& dac) {
        std::array<std::uint32_t, 16> colour{};
        for (int n = 0; n < 16; ++n) {
            const pc::Rgb6& c = dac.TextColour(n);
            colour[n] = (std::uint32_t{pc::VgaDac::To8Bit(c.red)} << 16) | (std::uint32_t{pc::VgaDac::To8Bit(c.green)} << 8) |
                        pc::VgaDac::To8Bit(c.blue);
        }
        std::string out;
        for (int r = 0; r < pc::kRows; ++r) {
            std::array<std::uint64_t, pc::kColumns> row{};
            for (int c = 0; c < pc::kColumns; ++c) {
                const std::uint8_t byte = cells[2 * (r * pc::kColumns + c)];
                const std::uint8_t attribute = cells[2 * (r * pc::kColumns + c) + 1];
                row[c] = (std::uint64_t{byte} << 48) | (std::uint64_t{colour[attribute & 15]} << 24) | colour[(attribute >> 4) & 7];
            }
            if (valid_ && row == shown_[r]) continue;
            shown_[r] = row;
            out += "\x1b[";
            host::AppendNumber(out, static_cast<unsigned>(r + 1));
            out += ";1H";
            for (int c = 0; c < pc::kColumns; ++c) {
                const std::uint32_t fg = (row[c] >> 24) & 0xFFFFFF, bg = row[c] & 0xFFFFFF;
                if (fg != fg_ || bg != bg_) {
                    host::AppendSgr(out, ColourDepth::TrueColour, fg, true, bg, true);
                    fg_ = fg;
                    bg_ = bg;
                }
                art::AppendUtf8(out, art::Cp437DisplayGlyph(static_cast<std::uint8_t>(row[c] >> 48)));
            }
        }
        valid_ = true;
        return out.size();
    }

private:
    std::array<std::array<std::uint64_t, pc::kColumns>, pc::kRows> shown_{};
    bool valid_ = false;
    std::uint32_t fg_ = 0xFFFFFFFF, bg_ = 0xFFFFFFFF;
};

void SetCell(pc::CellMemory& cells, int column, int row, std::uint8_t byte, std::uint8_t attribute) {
    cells[2 * (row * pc::kColumns + column)] = byte;
    cells[2 * (row * pc::kColumns + column) + 1] = attribute;
}

// A busy stand-in for a picture the catalogue does not hold: block art, shades and text.
void SyntheticPicture(pc::CellMemory& cells, std::uint32_t seed) {
    static const std::uint8_t kGlyphs[] = {' ', ' ', 0xB0, 0xB1, 0xB2, 0xDB, 0xDB, 0xDC, 0xDF, 0xFA, 'e', 'x', 0xFF};
    int i = 0;
    while (i < pc::kColumns * pc::kRows) {
        seed = seed * 1103515245u + 12345u;
        const int run = 2 + static_cast<int>((seed >> 16) % 10);
        const std::uint8_t glyph = kGlyphs[(seed >> 8) % sizeof kGlyphs];
        const auto attribute = static_cast<std::uint8_t>((seed >> 20) & 0x7F);
        for (int k = 0; k < run && i < pc::kColumns * pc::kRows; ++k, ++i)
            SetCell(cells, i % pc::kColumns, i / pc::kColumns, glyph, attribute);
    }
}

// Picture 37 or 39 as the game shows it.
bool LoadPicture(pc::CellMemory& cells, int number) {
    if (assets::kScreenPresent[number]) {
        std::memcpy(cells.data(), assets::kScreenBank4 + (number - 37) * assets::kScreenImageBytes + 6, pc::kCellBytes);
        return true;
    }
    SyntheticPicture(cells, static_cast<std::uint32_t>(number));
    return false;
}

void SetFadeLevel(pc::VgaDac& dac, const std::array<pc::Rgb6, 64>& saved, int level) {
    for (int i = 0; i < 64; ++i) {
        dac.SetEntry(i, pc::Rgb6{static_cast<std::uint8_t>(saved[i].red * level / 63),
                                 static_cast<std::uint8_t>(saved[i].green * level / 63),
                                 static_cast<std::uint8_t>(saved[i].blue * level / 63)});
    }
}

std::array<pc::Rgb6, 64> Saved(const pc::VgaDac& dac) {
    std::array<pc::Rgb6, 64> saved{};
    for (int i = 0; i < 64; ++i) saved[i] = dac.Entry(i);
    return saved;
}

std::size_t EncodeOurs(CellEncoder& encoder, const pc::Machine& machine) {
    std::string out;
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    return out.size();
}

void BM_FullRepaint(benchmark::State& state) {
    const int picture = static_cast<int>(state.range(0));
    const auto depth = state.range(1) ? ColourDepth::Cube256 : ColourDepth::TrueColour;
    pc::Machine machine;
    const bool real = LoadPicture(machine.Cells(), picture);
    CellEncoder encoder(depth);
    std::string out;
    for (auto _ : state) {
        encoder.Invalidate();
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    RowWiseReference reference;
    state.counters["bytes"] = static_cast<double>(out.size());
    state.counters["reference_bytes"] = static_cast<double>(reference.Encode(machine.Cells(), machine.Dac()));
    state.counters["real_picture"] = real ? 1 : 0;
}

void BM_FadeStep(benchmark::State& state) {
    const int picture = static_cast<int>(state.range(0));
    const auto depth = state.range(1) ? ColourDepth::Cube256 : ColourDepth::TrueColour;
    pc::Machine machine;
    const bool real = LoadPicture(machine.Cells(), picture);
    const auto saved = Saved(machine.Dac());
    CellEncoder encoder(depth);
    RowWiseReference reference;

    // Level 33 on screen, then the step to 32.
    SetFadeLevel(machine.Dac(), saved, 33);
    EncodeOurs(encoder, machine);
    reference.Encode(machine.Cells(), machine.Dac());
    SetFadeLevel(machine.Dac(), saved, 32);
    const std::size_t ours = EncodeOurs(encoder, machine);
    const std::size_t theirs = reference.Encode(machine.Cells(), machine.Dac());

    // Timed: steps back and forth between the two levels.
    int level = 33;
    std::string out;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SetFadeLevel(machine.Dac(), saved, level);
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
        level = level == 33 ? 32 : 33;
    }
    const double stepUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(ours);
    state.counters["reference_bytes"] = static_cast<double>(theirs);
    state.counters["pct_of_20ms"] = stepUs / 20000.0 * 100.0;
    state.counters["real_picture"] = real ? 1 : 0;
}

// The continue prompt: a band of light moves over the text on row 25, nine cells recoloured a frame.
void BM_PromptFrame(benchmark::State& state) {
    pc::Machine machine;
    LoadPicture(machine.Cells(), 37);
    const std::string text = "Press any key to continue";
    const int first = 28;
    for (std::size_t i = 0; i < text.size(); ++i)
        SetCell(machine.Cells(), first + static_cast<int>(i), 24, static_cast<std::uint8_t>(text[i]), 0x08);
    CellEncoder encoder;
    RowWiseReference reference;
    EncodeOurs(encoder, machine);
    reference.Encode(machine.Cells(), machine.Dac());

    int band = 0;
    std::size_t ours = 0, theirs = 0;
    const int frames = 16;
    // Each frame nine neighbouring cells change colour; the band then moves on.
    auto frame = [&] {
        for (int k = 0; k < 9; ++k) {
            const int column = first + (band + k) % static_cast<int>(text.size());
            std::uint8_t& attribute = machine.Cells()[2 * (24 * pc::kColumns + column) + 1];
            attribute = attribute == 0x08 ? 0x0F : attribute == 0x0F ? 0x07 : 0x08;
        }
        band = (band + 9) % static_cast<int>(text.size());
    };
    for (int f = 0; f < frames; ++f) {
        frame();
        ours += EncodeOurs(encoder, machine);
        theirs += reference.Encode(machine.Cells(), machine.Dac());
    }
    std::string out;
    for (auto _ : state) {
        frame();
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(ours) / frames;
    state.counters["reference_bytes"] = static_cast<double>(theirs) / frames;
}

// The menu cursor moves from "play" to "options": two labels recoloured.
void BM_MenuCursorMove(benchmark::State& state) {
    pc::Machine machine;
    LoadPicture(machine.Cells(), 37);
    const char* labels[] = {"play", "options", "opponents", "credits", "quit"};
    auto draw = [&](int cursor) {
        for (int i = 0; i < 5; ++i)
            for (int k = 0; labels[i][k]; ++k)
                SetCell(machine.Cells(), 35 + k, 9 + 2 * i, static_cast<std::uint8_t>(labels[i][k]), i == cursor ? 0x4F : 0x70);
    };
    CellEncoder encoder;
    RowWiseReference reference;
    draw(0);
    EncodeOurs(encoder, machine);
    reference.Encode(machine.Cells(), machine.Dac());
    draw(1);
    const std::size_t ours = EncodeOurs(encoder, machine);
    const std::size_t theirs = reference.Encode(machine.Cells(), machine.Dac());
    int cursor = 1;
    std::string out;
    for (auto _ : state) {
        cursor = cursor == 1 ? 0 : 1;
        draw(cursor);
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(ours);
    state.counters["reference_bytes"] = static_cast<double>(theirs);
}

// Arguments: picture number, 0 = 24-bit / 1 = 256 colours.
BENCHMARK(BM_FullRepaint)->Args({37, 0})->Args({39, 0})->Args({37, 1})->Args({39, 1});
BENCHMARK(BM_FadeStep)->Args({37, 0})->Args({39, 0})->Args({37, 1})->Args({39, 1});
BENCHMARK(BM_PromptFrame);
BENCHMARK(BM_MenuCursorMove);

}  // namespace

BENCHMARK_MAIN();
