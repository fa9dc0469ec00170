// What the terminal host sends for the screens the game shows, next to a plain
// row-wise encoder: a full repaint, one fade step, a prompt frame, a menu
// cursor move; and how long encoding a fade step takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "art/cp437.h"
#include "host/terminal/cell_encoder.h"
#include "pc/machine.h"
#include "screen/screen_banks.h"

namespace {

using host::CellEncoder;
using host::ColourDepth;

// The usual row-wise encoder: every row with a change is sent whole after a
// CUP, with one SGR of only the colour that changed (both when both do).
// `palette16`: the ncurses way with 16 colours instead of 24-bit: fg and bg
// as CSIs of their own (setaf / setab), and a fade done with init_color, one
// OSC 4 per colour that changed (ncurses' initc) and not a cell more.
class RowWiseReference {
public:
    explicit RowWiseReference(bool palette16 = false) : palette16_(palette16) {}

    // Returns the bytes this frame adds for a terminal that already shows the previous one. The
    // object remembers the palette, rows and colours it last sent, so a call's size depends on the
    // calls before it, and the first call sends everything.
    std::size_t Encode(const pc::CellMemory& cells, const pc::VgaDac& dac) {
        std::array<std::uint32_t, 16> colour{};
        for (int n = 0; n < 16; ++n) {
            const pc::Rgb6& c = dac.TextColour(n);
            // Packs the DAC's colour as 0xRRGGBB, which fits the 24-bit fields of the row keys
            // built below.
            colour[n] = (std::uint32_t{pc::VgaDac::To8Bit(c.red)} << 16) |
                        (std::uint32_t{pc::VgaDac::To8Bit(c.green)} << 8) | pc::VgaDac::To8Bit(c.blue);
        }
        std::string out;
        if (palette16_) {
            for (int n = 0; n < 16; ++n) {
                // Until valid_ is set the stored palette is just zeros, so the first call sends
                // all 16 entries, black included, instead of trusting the comparison.
                if (valid_ && colour[n] == palette_[n]) continue;
                palette_[n] = colour[n];
                // initc of xterm-256color: ESC ] 4 ; n ; rgb:RR/GG/BB ESC backslash
                const std::pair<int, std::uint32_t> entry{host::AnsiIndexOf(n), colour[n]};
                std::string one;
                host::AppendPaletteSequence(one, host::PaletteForm::Osc4, &entry, 1);
                // The last byte of the appended sequence is overwritten with ESC and a backslash
                // follows, which gives the two-byte terminator described above. Each entry
                // therefore costs one byte more than the sequence as it was appended.
                one.back() = '\x1b';
                out += one + "\\";
            }
        }
        for (int r = 0; r < pc::kRows; ++r) {
            std::array<std::uint64_t, pc::kColumns> row{};
            for (int c = 0; c < pc::kColumns; ++c) {
                const std::uint8_t byte = cells[2 * (r * pc::kColumns + c)];
                const std::uint8_t attribute = cells[2 * (r * pc::kColumns + c) + 1];
                // With palette16_ the key holds the colour number, not its RGB value, so a fade
                // leaves the rows equal to shown_ and costs palette sequences alone. In 24-bit
                // mode the RGB value is in the key, so a fade step makes each row with an altered
                // colour differ.
                const std::uint32_t fg = palette16_ ? attribute & 15u : colour[attribute & 15];
                // The background takes three bits of the attribute. Bit 7 is left out of the key,
                // so a change in that bit alone does not resend the row.
                const std::uint32_t bg = palette16_ ? (attribute >> 4) & 7u : colour[(attribute >> 4) & 7];
                // One cell in one integer: character from bit 48, foreground in bits 24 to 47,
                // background in bits 0 to 23. Comparing two rows is then a plain array comparison.
                row[c] = (std::uint64_t{byte} << 48) | (std::uint64_t{fg} << 24) | bg;
            }
            // shown_ starts as zeros, which could match a real row of zero cells on black. Testing
            // valid_ first makes the first call send all the rows.
            if (valid_ && row == shown_[r]) continue;
            shown_[r] = row;
            out += "\x1b[";
            // Cursor positions in the escape sequence count from 1, so row index 24 is sent as 25.
            host::AppendNumber(out, static_cast<unsigned>(r + 1));
            out += ";1H";
            for (int c = 0; c < pc::kColumns; ++c) {
                const std::uint32_t fg = (row[c] >> 24) & 0xFFFFFF, bg = row[c] & 0xFFFFFF;
                if (palette16_) {
                    if (fg != fg_) host::AppendSgr(out, ColourDepth::Palette, fg, true, 0, false);
                    if (bg != bg_) host::AppendSgr(out, ColourDepth::Palette, 0, false, bg, true);
                } else {
                    // Both colours go through one call, with flags for the halves that changed,
                    // whereas the palette branch makes a separate call for each.
                    host::AppendSgr(out, ColourDepth::TrueColour, fg, fg != fg_, bg, bg != bg_);
                }
                // The terminal keeps its colours between cells, rows and frames, so these are
                // carried over as well. Resetting them per row would add sequences that the
                // terminal does not need.
                fg_ = fg;
                bg_ = bg;
                art::AppendUtf8(out, art::Cp437DisplayGlyph(static_cast<std::uint8_t>(row[c] >> 48)));
            }
        }
        valid_ = true;
        return out.size();
    }

private:
    bool palette16_;
    std::array<std::array<std::uint64_t, pc::kColumns>, pc::kRows> shown_{};
    std::array<std::uint32_t, 16> palette_{};
    bool valid_ = false;
    // No 24-bit colour or colour number can equal 0xFFFFFFFF, so the first cell sent sets both
    // foreground and background.
    std::uint32_t fg_ = 0xFFFFFFFF, bg_ = 0xFFFFFFFF;
};

// Cells are stored row by row as character and attribute pairs. There is no bounds check: the
// caller keeps the column below kColumns and the row below kRows.
void SetCell(pc::CellMemory& cells, int column, int row, std::uint8_t byte, std::uint8_t attribute) {
    cells[2 * (row * pc::kColumns + column)] = byte;
    cells[2 * (row * pc::kColumns + column) + 1] = attribute;
}

// A busy stand-in for a picture the catalogue does not hold: block art, shades and text.
void SyntheticPicture(pc::CellMemory& cells, std::uint32_t seed) {
    // A value listed twice is drawn about twice as often as the others.
    static const std::uint8_t kGlyphs[] = {' ', ' ', 0xB0, 0xB1, 0xB2, 0xDB, 0xDB, 0xDC, 0xDF, 0xFA, 'e', 'x', 0xFF};
    int i = 0;
    while (i < pc::kColumns * pc::kRows) {
        // Unsigned arithmetic wraps modulo 2^32, so a given seed yields the same picture on every
        // run and the byte counts stay comparable. The fields below come from bit 8 upwards
        // because the lowest bits of such a generator repeat after very few steps.
        seed = seed * 1103515245u + 12345u;
        // Runs are 2 to 11 cells long. They give an encoder stretches of equal cells, and they may
        // continue from the end of one row into the next.
        const int run = 2 + static_cast<int>((seed >> 16) % 10);
        const std::uint8_t glyph = kGlyphs[(seed >> 8) % sizeof kGlyphs];
        // The mask keeps bit 7 clear, leaving a foreground of 0 to 15 and a background of 0 to 7.
        const auto attribute = static_cast<std::uint8_t>((seed >> 20) & 0x7F);
        for (int k = 0; k < run && i < pc::kColumns * pc::kRows; ++k, ++i)
            SetCell(cells, i % pc::kColumns, i / pc::kColumns, glyph, attribute);
    }
}

// A picture as the game shows it (a busy stand-in for one the catalogue does not hold).
bool LoadPicture(pc::CellMemory& cells, int number) {
    // The range test has to come first, since it guards the index into kScreenPresent.
    if (number >= 0 && number < 50 && assets::kScreenPresent[number]) {
        // The banks start at pictures 0, 10, 23 and 37, and the offset counts from the bank's own
        // first picture: number 39 is two images into kScreenBank4.
        const std::uint8_t* bank = number < 10   ? assets::kScreenBank1 + number * assets::kScreenImageBytes
                                   : number < 23 ? assets::kScreenBank2 + (number - 10) * assets::kScreenImageBytes
                                   : number < 37 ? assets::kScreenBank3 + (number - 23) * assets::kScreenImageBytes
                                                 : assets::kScreenBank4 + (number - 37) * assets::kScreenImageBytes;
        // The cells begin six bytes into an image; the copy fills the whole cell memory.
        std::memcpy(cells.data(), bank + 6, pc::kCellBytes);
        return true;
    }
    SyntheticPicture(cells, static_cast<std::uint32_t>(number));
    return false;
}

std::vector<int> BuiltInPictures() {
    std::vector<int> numbers;
    for (int n = 0; n < 50; ++n)
        if (assets::kScreenPresent[n]) numbers.push_back(n);
    if (numbers.empty()) numbers = {37, 39};
    return numbers;
}

// Scales from the saved colours and not from the DAC's present ones, so rounding does not build up
// from step to step and the level can rise again. Level 63 restores the saved values. A component
// of 42 becomes 42 * 33 / 63 = 22 at level 33 and 1344 / 63 = 21 at level 32.
void SetFadeLevel(pc::VgaDac& dac, const std::array<pc::Rgb6, 64>& saved, int level) {
    for (int i = 0; i < 64; ++i) {
        dac.SetEntry(i, pc::Rgb6{static_cast<std::uint8_t>(saved[i].red * level / 63),
                                 static_cast<std::uint8_t>(saved[i].green * level / 63),
                                 static_cast<std::uint8_t>(saved[i].blue * level / 63)});
    }
}

// Uses the same packing as the reference encoder's colour table, so equal values mean equal
// colours on screen.
std::uint32_t Rgb(const pc::VgaDac& dac, int colourNumber) {
    const pc::Rgb6& c = dac.TextColour(colourNumber);
    return (std::uint32_t{pc::VgaDac::To8Bit(c.red)} << 16) | (std::uint32_t{pc::VgaDac::To8Bit(c.green)} << 8) |
           pc::VgaDac::To8Bit(c.blue);
}

// Must be called while the DAC still has its full colours, before the first SetFadeLevel, because
// each later level is computed from this copy.
std::array<pc::Rgb6, 64> Saved(const pc::VgaDac& dac) {
    std::array<pc::Rgb6, 64> saved{};
    for (int i = 0; i < 64; ++i) saved[i] = dac.Entry(i);
    return saved;
}

// Any value other than 1 or 2 selects 24-bit colour.
ColourDepth DepthArg(std::int64_t arg) {
    return arg == 2 ? ColourDepth::Palette : arg == 1 ? ColourDepth::Cube256 : ColourDepth::TrueColour;
}

// The buffer is new on each call but the encoder is not: the size returned is the cost of going
// from the frame it encoded last to the machine's present one.
std::size_t EncodeOurs(CellEncoder& encoder, const pc::Machine& machine) {
    std::string out;
    encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
    return out.size();
}

void BM_FullRepaint(benchmark::State& state) {
    const int picture = static_cast<int>(state.range(0));
    const auto depth = DepthArg(state.range(1));
    pc::Machine machine;
    const bool real = LoadPicture(machine.Cells(), picture);
    CellEncoder encoder(depth);
    std::string out;
    for (auto _ : state) {
        // Without this the second iteration would find nothing changed and the loop would time an
        // empty difference instead of a repaint.
        encoder.Invalidate();
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    // A new reference has sent nothing yet, so its one call is a full repaint. It uses 24-bit
    // colour whatever depth is being measured.
    RowWiseReference reference;
    state.counters["bytes"] = static_cast<double>(out.size());
    state.counters["reference_bytes"] = static_cast<double>(reference.Encode(machine.Cells(), machine.Dac()));
    state.counters["real_picture"] = real ? 1 : 0;
}

void BM_FadeStep(benchmark::State& state) {
    const int picture = static_cast<int>(state.range(0));
    const auto depth = DepthArg(state.range(1));
    pc::Machine machine;
    const bool real = LoadPicture(machine.Cells(), picture);
    const auto saved = Saved(machine.Dac());
    CellEncoder encoder(depth);
    RowWiseReference reference;

    // Level 33 on screen, then the step to 32.
    SetFadeLevel(machine.Dac(), saved, 33);
    // Brings both encoders to level 33. These sizes are dropped, as they are full repaints and
    // would hide the cost of the single step measured next.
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
        // The encoders were left at level 32 and the loop starts at 33, so even the first
        // iteration has a real change to encode.
        SetFadeLevel(machine.Dac(), saved, level);
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
        level = level == 33 ? 32 : 33;
    }
    // Mean wall time of an iteration in microseconds, with the DAC update included. It is measured
    // by hand because the percentage below needs the number itself: 100 us would be 0.5 percent of
    // 20 ms.
    const double stepUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                          static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(ours);
    state.counters["reference_bytes"] = static_cast<double>(theirs);
    state.counters["pct_of_20ms"] = stepUs / 20000.0 * 100.0;
    state.counters["real_picture"] = real ? 1 : 0;
}

// The continue prompt: a band of light moves over the text on row 25, nine cells recoloured a frame.
void BM_PromptFrame(benchmark::State& state) {
    pc::Machine machine;
    LoadPicture(machine.Cells(), 37);
    // 25 characters, so the prompt covers columns 28 to 52.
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
        // The band wraps within the text: the first frame changes columns 28 to 36, the second 37
        // to 45, the third 46 to 52 and then 28 and 29. Nine is less than 25, so no cell is hit
        // twice in a frame.
        for (int k = 0; k < 9; ++k) {
            const int column = first + (band + k) % static_cast<int>(text.size());
            std::uint8_t& attribute = machine.Cells()[2 * (24 * pc::kColumns + column) + 1];
            // The three attributes follow each other in a cycle, so a visited cell always gets a
            // different value and each frame has exactly nine changed cells.
            attribute = attribute == 0x08 ? 0x0F : attribute == 0x0F ? 0x07 : 0x08;
        }
        band = (band + 9) % static_cast<int>(text.size());
    };
    for (int f = 0; f < frames; ++f) {
        frame();
        // Both encoders must see every frame, since each one counts differences from the frame it
        // saw last.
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
    // Rewrites all five labels, on every second row from row index 9. Between cursor 0 and 1 just
    // "play" and "options" get new attributes, 4 + 7 = 11 cells; the other labels are written with
    // the values they already have.
    auto draw = [&](int cursor) {
        for (int i = 0; i < 5; ++i)
            for (int k = 0; labels[i][k]; ++k)
                SetCell(machine.Cells(), 35 + k, 9 + 2 * i, static_cast<std::uint8_t>(labels[i][k]),
                        i == cursor ? 0x4F : 0x70);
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
        // Starts from the position left on screen by the measured move, so every iteration moves
        // the cursor and has something to send.
        cursor = cursor == 1 ? 0 : 1;
        draw(cursor);
        out.clear();
        encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(ours);
    state.counters["reference_bytes"] = static_cast<double>(theirs);
}

// Side by side over every built-in picture: the bytes of a full repaint (at
// start, the screen cleared) and the mean bytes of a fade step (a whole
// 64-step fade-out of the picture), min / median / max over the pictures.
// Arguments: 0 palette, 1 24-bit, 2 256 colours (ours, on a terminal that
// erases in the background, as xterm, VTE, kitty, tmux and the Linux console
// do), 3 the row-wise 24-bit reference, 4 the ncurses-style 16-colour one.
// fade_floor: one OSC 4 sequence of the entries each step changed.
void BM_AllPictures(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    std::vector<double> repaint, fade, floor;
    double worstStep = 0;
    for (const int number : BuiltInPictures()) {
        pc::Machine machine;
        LoadPicture(machine.Cells(), number);
        const auto saved = Saved(machine.Dac());
        // Modes 3 and 4 also construct this encoder, but encode() then goes to the reference and
        // leaves it unused.
        CellEncoder encoder(mode == 0   ? ColourDepth::Palette
                            : mode == 2 ? ColourDepth::Cube256
                                        : ColourDepth::TrueColour);
        encoder.SetBackgroundErase(true, true);
        RowWiseReference reference(mode == 4);
        // The reference ignores `full`: it is new for each picture, so its first call is a
        // complete repaint anyway.
        auto encode = [&](bool full) {
            if (mode >= 3) return reference.Encode(machine.Cells(), machine.Dac());
            std::string out;
            if (full)
                encoder.EncodeRepaint(machine.Cells(), machine.Dac(), {}, out);
            else
                encoder.EncodeFrame(machine.Cells(), machine.Dac(), {}, out);
            return out.size();
        };
        // Has to run before the fade, both to measure the picture at full brightness and to give
        // the first step a frame to differ from.
        repaint.push_back(static_cast<double>(encode(true)));
        double total = 0, floorTotal = 0;
        std::array<std::uint32_t, 16> shown{};
        for (int n = 0; n < 16; ++n) shown[static_cast<std::size_t>(n)] = Rgb(machine.Dac(), n);
        // Level 63 is already on screen, so the fade has 63 steps, from 62 down to 0. That is the
        // divisor of the two means below.
        for (int level = 62; level >= 0; --level) {
            SetFadeLevel(machine.Dac(), saved, level);
            const auto bytes = static_cast<double>(encode(false));
            total += bytes;
            worstStep = std::max(worstStep, bytes);
            std::vector<std::pair<int, std::uint32_t>> changed;
            for (int n = 0; n < 16; ++n) {
                const std::uint32_t rgb = Rgb(machine.Dac(), n);
                // A colour can keep its value through a step, as black does through the whole
                // fade, and then adds nothing to the floor.
                if (rgb != shown[static_cast<std::size_t>(n)]) changed.emplace_back(host::AnsiIndexOf(n), rgb);
                shown[static_cast<std::size_t>(n)] = rgb;
            }
            std::string one;
            host::AppendPaletteSequence(one, host::PaletteForm::Osc4, changed.data(), static_cast<int>(changed.size()));
            floorTotal += static_cast<double>(one.size());
        }
        fade.push_back(total / 63);
        floor.push_back(floorTotal / 63);
    }
    for (auto _ : state) benchmark::DoNotOptimize(repaint.data());
    // Takes the vector by value, so sorting leaves the caller's order alone. The values must not
    // be empty; with an even count the median is the upper of the two middle ones, such as index 2
    // of 4.
    auto put = [&](const char* name, std::vector<double> values) {
        std::sort(values.begin(), values.end());
        state.counters[std::string(name) + "_min"] = values.front();
        state.counters[std::string(name) + "_med"] = values[values.size() / 2];
        state.counters[std::string(name) + "_max"] = values.back();
    };
    put("repaint", repaint);
    put("fade", fade);
    state.counters["fade_worst_step"] = worstStep;
    state.counters["fade_floor_med"] = [&] {
        std::sort(floor.begin(), floor.end());
        return floor[floor.size() / 2];
    }();
    state.counters["pictures"] = static_cast<double>(repaint.size());
    static const char* const kNames[] = {"palette", "24-bit", "256 colours", "row-wise 24-bit reference",
                                         "ncurses 16-colour reference"};
    // The mode indexes kNames directly, so the registered arguments must stay within 0 to 4.
    state.SetLabel(kNames[mode]);
}

// Arguments: picture number, 0 = 24-bit / 1 = 256 colours / 2 = palette.
BENCHMARK(BM_AllPictures)->DenseRange(0, 4)->Iterations(1);
BENCHMARK(BM_FullRepaint)->Args({37, 0})->Args({39, 0})->Args({37, 1})->Args({39, 1})->Args({37, 2})->Args({39, 2});
BENCHMARK(BM_FadeStep)->Args({37, 0})->Args({39, 0})->Args({37, 1})->Args({39, 1})->Args({37, 2})->Args({39, 2});
BENCHMARK(BM_PromptFrame);
BENCHMARK(BM_MenuCursorMove);

}  // namespace

BENCHMARK_MAIN();
