// Fades the whole screen to black and back by scaling the DAC's entries 0-63,
// never touching a cell.
#pragma once

#include <array>
#include <cstdint>

#include "pc/vga_dac.h"
#include "screen/text_console.h"

namespace screen {

class PaletteFader {
public:
    explicit PaletteFader(TextConsole& console) : console_(console) {}

    // Records entries 0-63, then fades them to black in 64 steps of 20 ms.
    void FadeOut();
    // Fades entries 0-63 from black up to the colours the last FadeOut recorded.
    void FadeIn();

    const std::array<pc::Rgb6, 64>& SavedPalette() const { return savedPalette_; }

private:
    pc::Rgb6 ReadPaletteEntry(std::uint8_t index);
    void WritePaletteEntry(std::uint8_t index, pc::Rgb6 colour);
    void SetPaletteLevel(std::uint8_t level);

    TextConsole& console_;
    std::array<pc::Rgb6, 64> savedPalette_{};  // all zero until the first FadeOut
};

}  // namespace screen
