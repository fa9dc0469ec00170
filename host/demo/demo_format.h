// A demo: every input the machine took during one game, as text lines that
// can be read, diffed and mailed with a bug report.
//
//   textrally demo 1            magic and format version
//   game 1.0.0                  the version of the game that recorded it
//   card yes                    whether a sound card was on the bus
//   events
//   <calls> <ms> [what]         one line per event, to the end
//
// <calls> is how many times the game has waited, read a key or polled the
// keyboard since the last event; <ms> how many milliseconds of the machine's
// time have passed since it. Both count from the start of the game, so the
// stamp of a key is the game's own progress: a replay puts it in the keyboard
// buffer at the same wait, read or poll, however fast or slow the replay runs.
// [what] is one of
//   k CC:SS        a key into the keyboard buffer: character and scan code, in hex;
//   k C            a printable character typed with its own key, as itself
//                  (k q is k 71:10)
//   b              the break key (Ctrl-C)
//   t HUNDREDTHS PIT   a reading of the clock: the time of day in hundredths of a
//                  second and the timer's position in PIT ticks, as the game got them
//   h MS           the call before was held this long (a terminal too small to
//                  show the game, or the game stopped with Ctrl-Z)
//   end STATUS     the game ended with this exit status
// and a line with nothing after the stamp only says that the game was still
// running then: one comes after every second of play without other events.
// A line "=" stands for a line like the one before it (a key held down, a
// quiet second).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/input_tap.h"

namespace demo {

constexpr std::string_view kMagic = "textrally demo";
constexpr int kFormatVersion = 1;

struct DemoHeader {
    int formatVersion = kFormatVersion;
    std::string gameVersion;
    bool soundCard = false;
};

enum class EventKind : std::uint8_t { Key, Break, Clock, Hold, Mark, End };

struct DemoEvent {
    EventKind kind = EventKind::Mark;
    std::uint64_t call = 0;    // the number of the wait, read or poll, counted from 1 (0: before the first)
    std::uint64_t timeMs = 0;  // the machine's time, from its start
    pc::KeyEvent key;          // Key
    pc::ClockReading clock;    // Clock
    std::uint64_t heldMs = 0;  // Hold
    int status = 0;            // End
};

struct Demo {
    DemoHeader header;
    std::vector<DemoEvent> events;
    // Whether the demo records the game's end; a demo without it was cut short.
    bool Complete() const { return !events.empty() && events.back().kind == EventKind::End; }
    // Set when reading stopped before the end of the file: a damaged or half-written line.
    std::string damage;
};

// The header lines, up to and including "events".
std::string HeaderText(const DemoHeader& header);

// Turns events into lines, each stamped relative to the one before.
class EventWriter {
public:
    // The line for `event`, with its newline.
    const std::string& Line(const DemoEvent& event);

private:
    std::uint64_t lastCall_ = 0;
    std::uint64_t lastMs_ = 0;
    std::string line_;
    std::string previous_;
    const std::string repeat_ = "=\n";
};

// Reads a demo. Returns false, with a message for the user in `error`, when the
// text is no demo or one of another format version. A demo whose events stop
// early (a half-written last line, a damaged one) is read up to there, and
// `damage` says where.
bool ParseDemo(std::string_view text, Demo& demo, std::string& error);

// The time an event list covers, in milliseconds.
inline std::uint64_t DemoLengthMs(const Demo& demo) { return demo.events.empty() ? 0 : demo.events.back().timeMs; }

}  // namespace demo
