// AdPlug's RAD player (Crad2Player) as an independent oracle: it plays the
// same module and its register writes are mapped back to the OPL2 layout, so
// that the two players can be compared register image by register image.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace musictest {

using RegisterImage = std::array<std::uint8_t, 256>;

struct TickTrace {
    RegisterImage image{};            // at the end of the tick
    std::array<int, 9> keyOns{};      // key-on edges of each channel during the tick
    std::array<bool, 256> written{};  // registers written during the tick
};

struct PlayTrace {
    RegisterImage start{};  // before the first tick
    std::vector<TickTrace> ticks;
};

// Plays `ticks` ticks with AdPlug; false if AdPlug refuses the module.
bool TraceAdplug(const std::vector<std::uint8_t>& module, int ticks, PlayTrace& trace);
// Plays `ticks` ticks with our player through the machine and the card.
PlayTrace TraceOurs(const std::vector<std::uint8_t>& module, int ticks);

// The first difference between two traces, as text, or "" when they agree:
// every register either player wrote, pitch compared as the slides count it,
// and the key-on edges of every tick.
std::string FirstDifference(const PlayTrace& ours, const PlayTrace& theirs);

}  // namespace musictest
