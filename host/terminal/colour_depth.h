// Which colours the terminal can show: 24-bit RGB or the 256-colour palette.
#pragma once

#include <string_view>

#include "host/terminal/cell_encoder.h"

namespace host {

// What a terminal tells about itself.
struct TerminalTraits {
    std::string_view colorTerm;    // $COLORTERM
    std::string_view term;         // $TERM
    bool terminfoRgb = false;      // terminfo's RGB flag, or tmux's Tc
    int terminfoColours = -1;      // terminfo's colors, -1 when unknown
    bool backgroundErase = false;  // terminfo's bce: cleared cells take the current background
};

// Reads the environment, and terminfo where the build has it.
TerminalTraits ReadTerminalTraits();

// A colour mode asked for by name ("palette", "24bit"/"truecolor"/"truecolour",
// "256"; anything else: none), as TEXTRALLY_COLOUR and --colours= give it.
enum class ColourRequest { None, Palette, TrueColour, Cube256 };
ColourRequest ParseColourRequest(std::string_view name);

// The Linux console: it cannot answer a query, and sets its palette with its
// own ESC ] P form.
bool IsLinuxConsole(std::string_view term);

// In this order: COLORTERM truecolor/24bit; the terminfo flag; a TERM known
// for 24-bit colour (…direct, kitty, alacritty, foot); else the 256-colour
// palette (also for terminals that announce fewer: they get its nearest
// colours, which even the Linux console maps to its own sixteen).
ColourDepth ChooseColourDepth(const TerminalTraits& traits);

// Reads the environment (and terminfo, where the build has it). The variable
// TEXTRALLY_COLOUR = "24bit" / "truecolor" or "256" overrides the result.
// (Palette depth needs the terminal's answer: the terminal host decides it.)
ColourDepth DetectColourDepth();

}  // namespace host
