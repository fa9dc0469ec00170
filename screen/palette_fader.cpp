/*
 * Scales a saved copy of the first 64 palette entries, level by level, through the emulated DAC
 * ports. FadeOut takes the copy and FadeIn reuses it, so FadeIn before any FadeOut writes only
 * black. Either call blocks for about 1.3 seconds.
 */
#include "screen/palette_fader.h"

namespace screen {

namespace {
constexpr int kSteps = 64;
constexpr std::uint16_t kStepMs = 20;
}  // namespace

pc::Rgb6 PaletteFader::ReadPaletteEntry(std::uint8_t index) {
    auto& machine = console_.Machine();
    machine.Out(pc::kDacReadIndexPort, index);
    pc::Rgb6 colour;
    colour.red = machine.In(pc::kDacDataPort);
    colour.green = machine.In(pc::kDacDataPort);
    colour.blue = machine.In(pc::kDacDataPort);
    return colour;
}

void PaletteFader::WritePaletteEntry(std::uint8_t index, pc::Rgb6 colour) {
    auto& machine = console_.Machine();
    machine.Out(pc::kDacWriteIndexPort, index);
    machine.Out(pc::kDacDataPort, colour.red);
    machine.Out(pc::kDacDataPort, colour.green);
    machine.Out(pc::kDacDataPort, colour.blue);
}

void PaletteFader::SetPaletteLevel(std::uint8_t level) {
    // scaled = saved x level div 63: level 63 gives the saved colour exactly.
    const auto scale = [level](std::uint8_t saved) {
        // Multiplying first keeps the precision: 42 at level 32 gives 1344 / 63 = 21.
        return static_cast<std::uint8_t>(static_cast<std::uint16_t>(saved * level) / 63);
    };
    // The index is written again for every entry; no reliance on auto-increment.
    for (int index = 0; index < 64; ++index) {
        // Each level starts from the saved colour, not the one on screen, so rounding losses do
        // not add up.
        const pc::Rgb6& saved = savedPalette_[index];
        WritePaletteEntry(static_cast<std::uint8_t>(index),
                          pc::Rgb6{scale(saved.red), scale(saved.green), scale(saved.blue)});
    }
}

void PaletteFader::FadeOut() {
    // Recorded anew on every call: a second FadeOut on a black screen saves black, and FadeIn then
    // brings nothing back.
    for (int index = 0; index < 64; ++index) savedPalette_[index] = ReadPaletteEntry(static_cast<std::uint8_t>(index));
    for (int level = kSteps - 1; level >= 0; --level) {
        SetPaletteLevel(static_cast<std::uint8_t>(level));
        console_.WaitMs(kStepMs);
    }
}

void PaletteFader::FadeIn() {
    for (int level = 0; level < kSteps; ++level) {
        SetPaletteLevel(static_cast<std::uint8_t>(level));
        console_.WaitMs(kStepMs);
    }
}

}  // namespace screen
