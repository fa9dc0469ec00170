// What the terminal answers about its palette, read through the key decoder
// among the keys typed meanwhile; and the bytes that give the palette back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/key_decoder.h"
#include "host/terminal/terminal_palette.h"

namespace {

using host::KeyDecoder;
using host::PaletteColour;
using Event = KeyDecoder::Event;
using Kind = Event::Kind;

// The kind is left at its default, which is what a decoded key is expected to carry.
Event Key(std::uint8_t charCode, std::uint8_t scanCode) {
    Event e;
    e.key = pc::KeyEvent{charCode, scanCode};
    return e;
}
Event Of(Kind kind) {
    Event e;
    e.kind = kind;
    return e;
}
// The entry's index travels in mode. The digit counts matter beside the values: 0xcd means the
// same shade with two digits as 0xcdcd with four, but is given back differently.
Event Report(int index, std::array<std::uint16_t, 3> value, std::array<std::uint8_t, 3> digits) {
    Event e = Of(Kind::PaletteReport);
    e.mode = index;
    e.colour = PaletteColour{value, digits};
    return e;
}
const Event kDa = Of(Kind::DeviceAttributes);

// Events are compared as text, so a failure prints both lists. Index and colour go in for palette
// reports only; for other kinds these fields are not compared.
std::string Describe(const std::vector<Event>& events) {
    std::string s;
    for (const auto& e : events) {
        s += "[" + std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.key.charCode) + "/" +
             std::to_string(e.key.scanCode);
        if (e.kind == Kind::PaletteReport) {
            s += " #" + std::to_string(e.mode);
            for (int c = 0; c < 3; ++c)
                s += " " + std::to_string(e.colour.value[c]) + "/" + std::to_string(e.colour.digits[c]);
        }
        s += "]";
    }
    return s;
}

// Feeds the bytes in pieces of readSize, which must not be 0 or the loop would never advance. The
// last Tick comes at 5000 against 1000 for the reads, so anything the decoder holds back on time
// is settled before the comparison.
std::vector<Event> Decode(const std::string& bytes, std::size_t readSize) {
    KeyDecoder decoder(30);
    std::vector<Event> out;
    for (std::size_t i = 0; i < bytes.size(); i += readSize) decoder.Feed(bytes.substr(i, readSize), 1000, out);
    decoder.Tick(5000, out);
    return out;
}

TEST(PaletteReplies, AreReadAmongTheKeysInEveryForm) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Event> events;
    };
    // An empty list means the bytes are swallowed whole: the letters of "red" must not come out as
    // typed keys. Index 200 is still reported while 256 is dropped, and a reply broken off by ESC
    // [ B must not cost the Down key.
    const Case cases[] = {
        {"xterm: four digits, BEL", "\x1b]4;1;rgb:cdcd/0000/0000\x07", {Report(1, {0xcdcd, 0, 0}, {4, 4, 4})}},
        {"ST terminator", "\x1b]4;12;rgb:5c5c/5c5c/ffff\x1b\\", {Report(12, {0x5c5c, 0x5c5c, 0xffff}, {4, 4, 4})}},
        {"two digits", "\x1b]4;3;rgb:cd/cd/00\x07", {Report(3, {0xcd, 0xcd, 0}, {2, 2, 2})}},
        {"one digit, capitals", "\x1b]4;15;rgb:F/8/0\x07", {Report(15, {15, 8, 0}, {1, 1, 1})}},
        {"mixed widths", "\x1b]4;7;rgb:e5e/e5/e\x07", {Report(7, {0xe5e, 0xe5, 0xe}, {3, 2, 1})}},
        {"an entry past 15 is still a report", "\x1b]4;200;rgb:00/00/00\x07", {Report(200, {0, 0, 0}, {2, 2, 2})}},
        {"DA1 alone: no palette support", "\x1b[?62;22c", {kDa}},
        {"tmux 3.3a: no index", "\x1b]4;rgb:00/00/00\x07", {}},
        {"a name, not rgb:", "\x1b]4;1;red\x07", {}},
        {"#rrggbb is not taken", "\x1b]4;1;#ff0000\x07", {}},
        {"two channels", "\x1b]4;1;rgb:ff/ff\x07", {}},
        {"five digits", "\x1b]4;1;rgb:fffff/0/0\x07", {}},
        {"not hex", "\x1b]4;1;rgb:fg/00/00\x07", {}},
        {"index too large", "\x1b]4;256;rgb:00/00/00\x07", {}},
        {"foreground colour (OSC 10)", "\x1b]10;rgb:ff/ff/ff\x07", {}},
        {"another string (DCS)", "\x1bP4;1;rgb:ff/00/00\x1b\\", {}},
        {"keys typed in between, in order",
         "a\x1b]4;0;rgb:00/00/00\x07"
         "b\x1b]4;1;rgb:cd/00/00\x1b\\\x1b[A\x1b[?1;2c"
         "c",
         {Key('a', 30), Report(0, {0, 0, 0}, {2, 2, 2}), Key('b', 48), Report(1, {0xcd, 0, 0}, {2, 2, 2}), Key(0, 72),
          kDa, Key('c', 46)}},
        {"Esc pressed just before a reply",
         "\x1b\x1b]4;2;rgb:0/c/0\x07",
         {Key(27, 1), Report(2, {0, 12, 0}, {1, 1, 1})}},
        {"a reply cut by a new sequence is dropped", "\x1b]4;5;rgb:cd\x1b[Bx", {Key(0, 80), Key('x', 45)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In one read, and split at every byte across reads.
        EXPECT_EQ(Describe(Decode(c.bytes, c.bytes.size() + 1)), Describe(c.events));
        EXPECT_EQ(Describe(Decode(c.bytes, 1)), Describe(c.events));
        // Reads of seven put the cuts inside sequences and join the end of one item to the start
        // of the next. In the case with keys in between, the first read is "a" and the reply up to
        // the semicolon after its index.
        EXPECT_EQ(Describe(Decode(c.bytes, 7)), Describe(c.events));
    }
}

TEST(PaletteReplies, ChannelsScaleToEightBits) {
    // Each channel is scaled by the largest value its digits can hold: 0xcdcd of 0xffff gives
    // 0xcd, a single f is full and gives 0xff, and 0x80 with two digits stays as it is.
    const PaletteColour c{{0xcdcd, 0xf, 0x80}, {4, 1, 2}};
    EXPECT_EQ(c.Channel8(0), 0xcd);
    EXPECT_EQ(c.Channel8(1), 0xff);
    EXPECT_EQ(c.Channel8(2), 0x80);
}

TEST(TerminalPalette, TheQueryAsksForSixteenEntriesThenTheSentinel) {
    const std::string query = host::PaletteQuery();
    // rfind with position 0 matches only at the start, so this checks how the query begins.
    EXPECT_EQ(query.rfind("\x1b]4;0;?\x07\x1b]4;1;?\x07", 0), 0u);
    EXPECT_NE(query.find("\x1b]4;15;?\x07"), std::string::npos);
    // The device attributes request has to be last: a terminal that ignores the palette requests
    // still answers it, and that reply tells the reader to stop waiting.
    EXPECT_EQ(query.substr(query.size() - 3), "\x1b[c");
}

TEST(TerminalPalette, IsGivenBackAsReportedOrResetWhereNeverReported) {
    host::TerminalPalette palette;
    KeyDecoder decoder;
    std::vector<Event> events;
    std::string replies;
    for (int i = 0; i < 16; ++i) {
        // Entry 9 stays unreported and entry 3 is reported with one digit a channel, so one
        // restore covers a gap and a short form.
        if (i == 9) continue;
        replies += "\x1b]4;" + std::to_string(i) + (i == 3 ? ";rgb:a/b/c\x07" : ";rgb:1234/00ff/abcd\x07");
    }
    decoder.Feed(replies, 0, events);
    for (const auto& e : events) palette.Take(e);
    EXPECT_FALSE(palette.Complete());
    const std::string restore = host::PaletteRestore(palette, host::PaletteForm::Osc4);
    // One sequence for the known entries, with their digits as reported, one reset for the rest.
    EXPECT_EQ(restore.rfind("\x1b]4;0;rgb:1234/00ff/abcd;1;rgb:1234", 0), 0u);
    // a/b/c comes back unwidened, with neither zeros nor repeated digits added.
    EXPECT_NE(restore.find(";3;rgb:a/b/c;4;"), std::string::npos);
    EXPECT_EQ(restore.find(";9;rgb"), std::string::npos);
    EXPECT_EQ(restore.substr(restore.find("\x1b]104")), "\x1b]104;9\x07");
    // One BEL ends the sequence that sets the known entries and the other ends the reset.
    EXPECT_EQ(std::count(restore.begin(), restore.end(), '\x07'), 2);

    // Feed appends to the vector, so without this at(0) would be the old report for entry 0.
    events.clear();
    decoder.Feed("\x1b]4;9;rgb:00/00/00\x07", 0, events);
    palette.Take(events.at(0));
    EXPECT_TRUE(palette.Complete());
    EXPECT_EQ(host::PaletteRestore(palette, host::PaletteForm::Osc4).find("104"), std::string::npos);
    // With nothing reported, all 16 entries are reset by index and no colour is set.
    EXPECT_EQ(host::PaletteRestore(host::TerminalPalette{}, host::PaletteForm::Osc4),
              "\x1b]104;0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15\x07");
    // The console's reset names no entries, so it is the same even for a complete palette.
    EXPECT_EQ(host::PaletteRestore(palette, host::PaletteForm::LinuxConsole), "\x1b]R");
}

}  // namespace
