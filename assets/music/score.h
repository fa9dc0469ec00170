// The tune's text score and its compilation into a RAD 1.0 module. The
// notation is described in README.md beside the score.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tune {

constexpr int kChannels = 9;
constexpr int kLines = 64;
constexpr int kLinesPerBar = 16;

struct Operator {
    int mult = 1, level = 0, ksl = 0, attack = 15, decay = 0, sustain = 0, release = 0, wave = 0;
    bool tremolo = false, vibrato = false, hold = false, ksr = false;
};

struct Instrument {
    int number = 0;
    std::string name;
    Operator modulator, carrier;
    int feedback = 0;
    bool additive = false;
};

// What one channel does on one line.
struct Cell {
    bool used = false;
    int note = 0;   // 1..12, 15 key off, 0 none
    int block = 0;  // 0..7
    int instrument = 0;
    int effect = 0;
    int parameter = 0;
    int sourceLine = 0;  // where in the score it came from, for messages
};

struct Pattern {
    bool present = false;
    std::string label;
    std::array<std::array<Cell, kChannels>, kLines> cells{};
};

struct Score {
    std::string description;
    int speed = 6;
    bool slowTiming = false;
    std::vector<Instrument> instruments;
    std::array<Pattern, 32> patterns{};
    std::vector<int> orders;  // pattern numbers, or 0x80 + entry for a jump
};

// Reads a score; on failure returns false with "line N: what" in `error`.
bool ParseScore(const std::string& text, Score& score, std::string& error);

// The module's bytes, laid out as every RAD 1.0 player reads them.
std::vector<std::uint8_t> BuildModule(const Score& score);

}  // namespace tune
