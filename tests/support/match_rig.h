// A match on the headless host, with its console and fader, for the match's
// tests; and a few readers of the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/headless/headless_host.h"
#include "match/match.h"
#include "pc/keys.h"
#include "pc/machine.h"
#include "screen/palette_fader.h"
#include "screen/screen_catalogue.h"
#include "screen/text_console.h"

namespace testing_match {

inline match::MatchConfig ConfigFor(const bool* onePlayer) {
    match::MatchConfig config;
    config.onePlayer = onePlayer;
    return config;
}

// `len` cells of a row from `column` as their raw bytes.
inline std::string Text(const host::HeadlessHost& host, int column, int row, int len) {
    std::string s;
    for (int c = column; c < column + len && c <= pc::kColumns; ++c) s += static_cast<char>(host.CharAt(c, row));
    return s;
}

// Without the blanks at either end.
inline std::string Trimmed(std::string s) {
    const auto blank = [](char c) { return c == ' ' || c == '\0' || c == '\xFF'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t first = 0;
    while (first < s.size() && blank(s[first])) ++first;
    return s.substr(first);
}

// The palette is lit when white shows as white.
inline bool Lit(const pc::Machine& machine) { return machine.Dac().Entry(63).red == 63; }

// Whether the screen shows picture `number`, apart from the cells in `skip`.
template <typename Skip>
bool ShowsPicture(const pc::CellMemory& cells, int number, Skip skip) {
    const std::uint8_t* picture = screen::ScreenImage(number) + 6;
    for (int row = 1; row <= pc::kRows; ++row)
        for (int column = 1; column <= pc::kColumns; ++column) {
            if (skip(column, row)) continue;
            const int offset = 2 * (pc::kColumns * (row - 1) + (column - 1));
            if (cells[offset] != picture[offset] || cells[offset + 1] != picture[offset + 1]) return false;
        }
    return true;
}

struct MatchRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    screen::TextConsole console{machine};
    screen::PaletteFader fader{console};
    bool onePlayer;
    match::Match m;

    explicit MatchRig(bool one = true) : onePlayer(one), m(console, fader, ConfigFor(&onePlayer)) {}

    std::uint8_t Char(int column, int row) const { return host.CharAt(column, row); }
    std::uint8_t Attr(int column, int row) const { return host.AttributeAt(column, row); }
    std::string At(int column, int row, int len) const { return Text(host, column, row, len); }
    void Key(std::uint8_t c) { machine.PushKey(host::CharKey(c)); }
    void Extended(std::uint8_t scan) { machine.PushKey(pc::KeyEvent{pc::chr::kNone, scan}); }
    // Puts the ball somewhere with a direction.
    void Ball(int x, int y, int dx, int dy) {
        m.rally.ballX = static_cast<std::int16_t>(x);
        m.rally.ballY = static_cast<std::int16_t>(y);
        m.rally.ballDx = static_cast<std::int16_t>(dx);
        m.rally.ballDy = static_cast<std::int16_t>(dy);
    }
    // A rally drawn and started with the state as set up.
    void Start() { m.StartRally(); }
    std::optional<match::RallyOutcome> Frame() { return m.RallyFrame(); }
};

}  // namespace testing_match
