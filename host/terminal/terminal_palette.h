// The terminal's own 16 palette entries: asked for at start (the answer also
// tells whether the terminal lets a program set its palette), and given back
// on the way out exactly as they were.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/terminal/cell_encoder.h"
#include "host/terminal/key_decoder.h"

namespace host {

// How long the game waits at start for the terminal to answer. The answer
// ends with the device attributes reply, which every terminal gives, so a
// terminal that ignores the palette query costs one round trip, not this.
constexpr int kPaletteReplyTimeoutMs = 100;

struct TerminalPalette {
    std::array<std::optional<PaletteColour>, 16> entries;  // by the terminal's index

    // Notes a palette report (entries past 15 are not ours).
    void Take(const KeyDecoder::Event& report);
    bool Complete() const;
};

// Asks for entries 0-15, then for the device attributes as the end mark.
std::string PaletteQuery();

// The bytes that give the terminal its palette back: the remembered entries
// as they were reported, and a reset (OSC 104) for any never reported; on the
// Linux console its own reset, ESC ] R.
std::string PaletteRestore(const TerminalPalette& palette, PaletteForm form);

}  // namespace host
