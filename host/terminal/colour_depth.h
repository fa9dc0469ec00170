// Which colours the terminal can show: 24-bit RGB or the 256-colour palette.
#pragma once

#include <string_view>

#include "host/terminal/cell_encoder.h"

namespace host {

// What a terminal tells about itself.
struct TerminalTraits {
    std::string_view colorTerm;  // $COLORTERM
    std::string_view term;       // $TERM
    bool terminfoRgb = false;    // terminfo's RGB flag, or tmux's Tc
    int terminfoColours = -1;    // terminfo's colors, -1 when unknown
};

// In this order: COLORTERM truecolor/24bit; the terminfo flag; a TERM known
// for 24-bit colour (…direct, kitty, alacritty, foot); else the 256-colour
// palette (also for terminals that announce fewer: they get its nearest
// colours, which even the Linux console maps to its own sixteen).
ColourDepth ChooseColourDepth(const TerminalTraits& traits);

// Reads the environment (and terminfo, where the build has it). The variable
// TEXTRALLY_COLOUR = "24bit" / "truecolor" or "256" overrides the result.
ColourDepth DetectColourDepth();

}  // namespace host
