/*
 * Feeds terminal input bytes to a KeyDecoder and compares the events that come out, key presses
 * being pairs of character and scan code. Most cases are table rows: each runs through a fresh
 * decoder in one Feed and a late Tick, and the events are compared as text. The later tests keep
 * one decoder across several calls and choose the clock values themselves, because the caller
 * supplies the time and the gaps decide how a lone Esc, a cut sequence or a CR LF pair resolves.
 * No test really waits.
 */
#include "host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/keys.h"

namespace {

using host::KeyDecoder;
using Event = KeyDecoder::Event;
using Kind = Event::Kind;

Event Key(std::uint8_t charCode, std::uint8_t scanCode) {
    Event e;
    e.key = pc::KeyEvent{charCode, scanCode};
    return e;
}
// Character code 0 marks a key that has no character and is known by its scan code alone.
Event Ext(std::uint8_t scanCode) { return Key(0, scanCode); }
// The key keeps its default value, and Describe prints it as well, so an event of this kind that
// carried a stray key would not match.
Event Of(Kind kind) {
    Event e;
    e.kind = kind;
    return e;
}

namespace scan = pc::scan;
namespace chr = pc::chr;
const Event kUp = Ext(scan::kUp), kDown = Ext(scan::kDown), kLeft = Ext(scan::kLeft), kRight = Ext(scan::kRight);
const Event kHome = Ext(scan::kHome), kEnd = Ext(scan::kEnd), kPgUp = Ext(scan::kPgUp), kPgDn = Ext(scan::kPgDn);
const Event kIns = Ext(scan::kIns), kDel = Ext(scan::kDel);
// Relies on the scan codes of F1 to F10 being consecutive: F(1) is kF1 itself and F(10) is kF1 +
// 9.
Event F(int n) { return Ext(static_cast<std::uint8_t>(scan::kF1 - 1 + n)); }
const Event kEnter = Key(chr::kEnter, scan::kEnter), kEsc = Key(chr::kEsc, scan::kEsc);
const Event kBackspace = Key(chr::kBackspace, scan::kBackspace), kTab = Key(chr::kTab, scan::kTab);

// Text makes a mismatch readable in the test log. It leaves out mode and value, so a mode report
// has to be compared with == instead.
std::string Describe(const std::vector<Event>& events) {
    std::string s;
    for (const auto& e : events) {
        s += "[" + std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.key.charCode) + "/" +
             std::to_string(e.key.scanCode) + "]";
    }
    return s;
}

// All bytes in one read, then enough silence for anything pending to resolve.
std::vector<Event> Decode(const std::string& bytes) {
    // A new decoder for each input, so an unfinished sequence in one row cannot affect the next.
    // The argument is the Esc timeout in milliseconds.
    KeyDecoder decoder(30);
    std::vector<Event> out;
    decoder.Feed(bytes, 1000, out);
    // Four seconds after the bytes, well beyond the 30 ms timeout, so a trailing Esc has become a
    // key and a half sequence is gone.
    decoder.Tick(5000, out);
    return out;
}

struct Case {
    const char* what;
    // A std::string, not a pointer, because one row holds a NUL byte, which would end a C string,
    // and another is built at run time.
    std::string bytes;
    std::vector<Event> keys;
};

void CheckTable(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = Decode(c.bytes);
        // EXPECT rather than ASSERT, so a bad row does not hide the rows after it; the trace names
        // the row.
        EXPECT_EQ(Describe(got), Describe(c.keys));
    }
}

TEST(KeyDecoder, EveryTerminalsCursorAndEditingKeys) {
    // The parameter after the semicolon is one plus a mask of Shift 1, Alt 2 and Ctrl 4, so 1;5C
    // is Ctrl-Right; cursor keys ignore it. In the CSI u form it matters: 99 is the letter c, and
    // with 5 it becomes the break key. The number after a colon is the event type, 1 for a press
    // and 3 for a release.
    CheckTable({
        // xterm, normal and application cursor mode (tmux sends the same)
        {"xterm Up", "\x1b[A", {kUp}},
        {"xterm Down", "\x1b[B", {kDown}},
        {"xterm Left", "\x1b[D", {kLeft}},
        {"xterm Right", "\x1b[C", {kRight}},
        {"xterm Home", "\x1b[H", {kHome}},
        {"xterm End", "\x1b[F", {kEnd}},
        {"app Up", "\x1bOA", {kUp}},
        {"app Down", "\x1bOB", {kDown}},
        {"app Left", "\x1bOD", {kLeft}},
        {"app Right", "\x1bOC", {kRight}},
        {"app Home", "\x1bOH", {kHome}},
        {"app End", "\x1bOF", {kEnd}},
        {"PgUp", "\x1b[5~", {kPgUp}},
        {"PgDn", "\x1b[6~", {kPgDn}},
        {"Ins", "\x1b[2~", {kIns}},
        {"Del", "\x1b[3~", {kDel}},
        // tmux and the Linux console
        {"tmux Home", "\x1b[1~", {kHome}},
        {"tmux End", "\x1b[4~", {kEnd}},
        // rxvt
        {"rxvt Home", "\x1b[7~", {kHome}},
        {"rxvt End", "\x1b[8~", {kEnd}},
        {"rxvt shift Up", "\x1b[a", {kUp}},
        {"rxvt ctrl Left", "\x1bOd", {kLeft}},
        // modifiers: the same key
        {"Shift-Up", "\x1b[1;2A", {kUp}},
        {"Ctrl-Right", "\x1b[1;5C", {kRight}},
        {"Alt-Down", "\x1b[1;3B", {kDown}},
        {"Ctrl-PgUp", "\x1b[5;5~", {kPgUp}},
        {"Shift-Home", "\x1b[1;2H", {kHome}},
        {"Shift-F1", "\x1b[1;2P", {F(1)}},
        {"Shift-Tab", "\x1b[Z", {Ext(scan::kTab)}},
        // kitty: a release is not a press; Esc and Ctrl-C as CSI u
        {"kitty Up release", "\x1b[1;1:3A", {}},
        {"kitty Up press", "\x1b[1;1:1A", {kUp}},
        {"kitty Esc", "\x1b[27u", {kEsc}},
        {"kitty Ctrl-C", "\x1b[99;5u", {Of(Kind::Break)}},
        {"kitty a", "\x1b[97u", {Key('a', scan::kA)}},
    });
}

TEST(KeyDecoder, EveryTerminalsFunctionKeys) {
    // The numbers before a tilde have a gap, 15 for F5 but 17 for F6, so no single offset maps
    // them. In the Linux console's form the second bracket lies in the range of CSI final bytes;
    // ending the sequence there would type the letter that follows.
    CheckTable({
        {"xterm F1", "\x1bOP", {F(1)}},  {"xterm F2", "\x1bOQ", {F(2)}},   {"xterm F3", "\x1bOR", {F(3)}},
        {"xterm F4", "\x1bOS", {F(4)}},  {"xterm F5", "\x1b[15~", {F(5)}}, {"F6", "\x1b[17~", {F(6)}},
        {"F7", "\x1b[18~", {F(7)}},      {"F8", "\x1b[19~", {F(8)}},       {"F9", "\x1b[20~", {F(9)}},
        {"F10", "\x1b[21~", {F(10)}},    {"linux F1", "\x1b[[A", {F(1)}},  {"linux F2", "\x1b[[B", {F(2)}},
        {"linux F3", "\x1b[[C", {F(3)}}, {"linux F4", "\x1b[[D", {F(4)}},  {"linux F5", "\x1b[[E", {F(5)}},
        {"rxvt F1", "\x1b[11~", {F(1)}}, {"rxvt F2", "\x1b[12~", {F(2)}},  {"rxvt F3", "\x1b[13~", {F(3)}},
        {"rxvt F4", "\x1b[14~", {F(4)}}, {"kitty F1", "\x1b[P", {F(1)}},   {"kitty F2", "\x1b[Q", {F(2)}},
        {"kitty F4", "\x1b[S", {F(4)}},
    });
}

TEST(KeyDecoder, ApplicationKeypad) {
    // The digits run from p for 0, so u is 5. They keep the characters of the main keys but have
    // the keypad's scan codes, except that Enter and the slash report the codes of the main keys.
    CheckTable({
        {"KP0", "\x1bOp", {Key('0', scan::kKeypad0)}},
        {"KP1", "\x1bOq", {Key('1', scan::kKeypad1)}},
        {"KP2", "\x1bOr", {Key('2', scan::kKeypad2)}},
        {"KP3", "\x1bOs", {Key('3', scan::kKeypad3)}},
        {"KP4", "\x1bOt", {Key('4', scan::kKeypad4)}},
        {"KP5", "\x1bOu", {Key('5', scan::kKeypad5)}},
        {"KP6", "\x1bOv", {Key('6', scan::kKeypad6)}},
        {"KP7", "\x1bOw", {Key('7', scan::kKeypad7)}},
        {"KP8", "\x1bOx", {Key('8', scan::kKeypad8)}},
        {"KP9", "\x1bOy", {Key('9', scan::kKeypad9)}},
        {"KP Enter", "\x1bOM", {kEnter}},
        {"KP +", "\x1bOk", {Key('+', scan::kKeypadPlus)}},
        {"KP -", "\x1bOm", {Key('-', scan::kKeypadMinus)}},
        {"KP *", "\x1bOj", {Key('*', scan::kKeypadStar)}},
        {"KP /", "\x1bOo", {Key('/', scan::kSlash)}},
        {"KP .", "\x1bOn", {Key('.', scan::kKeypadDot)}},
    });
}

TEST(KeyDecoder, OrdinaryAndControlKeys) {
    // Case changes the character, not the scan code. H is character 72, the number that is also
    // the scan code of Up, so the two fields must never be mixed up. A control character is the
    // letter's place in the alphabet, 0x11 being Q, but several of them have a key or a meaning of
    // their own. An Esc followed by an ordinary key gives both keys, Esc first.
    CheckTable({
        {"a", "a", {Key('a', scan::kA)}},
        {"A", "A", {Key('A', scan::kA)}},
        {"capital H reads as 72", "H", {Key(scan::kUp, scan::kH)}},
        {"space", " ", {Key(chr::kSpace, scan::kSpace)}},
        {"digit", "5", {Key('5', scan::k5)}},
        {"CR", "\r", {kEnter}},
        {"LF", "\n", {kEnter}},
        {"CR LF is one Enter", "\r\n", {kEnter}},
        {"CR CR", "\r\r", {kEnter, kEnter}},
        {"LF LF", "\n\n", {kEnter, kEnter}},
        {"DEL", "\x7f", {kBackspace}},
        {"^H", "\x08", {kBackspace}},
        {"Tab", "\t", {kTab}},
        {"Ctrl-A", "\x01", {Key(1, scan::kA)}},
        {"Ctrl-Q", "\x11", {Key(0x11, scan::kQ)}},
        {"Ctrl-C is the break key", "\x03", {Of(Kind::Break)}},
        {"Ctrl-Z suspends", "\x1a", {Of(Kind::Suspend)}},
        {"NUL is dropped", std::string(1, '\0'), {}},
        {"lone Esc", "\x1b", {kEsc}},
        {"Esc Esc", "\x1b\x1b", {kEsc, kEsc}},
        {"Esc then a key", "\x1bx", {kEsc, Key('x', scan::kX)}},
        {"Esc then Ctrl-C", "\x1b\x03", {kEsc, Of(Kind::Break)}},
    });
}

TEST(KeyDecoder, Utf8IsMappedToCodePage437OrDropped) {
    // Mapped characters carry scan code 0. A byte that breaks off a sequence is decoded afresh, so
    // the letter after a cut one is still typed. C0 AF would be a slash in too many bytes, ED A0
    // 80 is U+D800 and F4 90 80 80 is U+110000; all are refused. The literals are split before a
    // letter from a to f because a hex escape would absorb it.
    CheckTable({
        {"e acute", "\xc3\xa9", {Key(0x82, 0)}},
        {"medium shade", "\xe2\x96\x92", {Key(0xB1, 0)}},
        {"no CP437 glyph (euro)", "\xe2\x82\xac", {}},
        {"symbol of a control byte (left arrow) is not Esc", "\xe2\x86\x90", {}},
        {"cut two-byte",
         "\xc3"
         "a",
         {Key('a', scan::kA)}},
        {"cut three-byte",
         "\xe2\x96"
         "b",
         {Key('b', scan::kB)}},
        {"stray continuation",
         "\x80\xbf"
         "c",
         {Key('c', scan::kC)}},
        {"overlong slash", "\xc0\xaf", {}},
        {"overlong three-byte", "\xe0\x80\xaf", {}},
        {"surrogate", "\xed\xa0\x80", {}},
        {"beyond Unicode", "\xf4\x90\x80\x80", {}},
        {"invalid lead",
         "\xff\xfe"
         "d",
         {Key('d', scan::kD)}},
        {"cut at the end", "\xe2\x96", {}},
        {"8-bit Alt-x", "\xc3\xb8", {}},  // no CP437 glyph: dropped
    });
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    // The letter after each sequence shows where the dropping ends: taking too much would lose it,
    // too little would type pieces of the sequence. Ctrl-C and Esc end an unfinished sequence and
    // still count themselves. Pasted text goes up to its end marker, including the Enter and the
    // cursor key inside it.
    CheckTable({
        {"unknown CSI", "\x1b[99Xa", {Key('a', scan::kA)}},
        {"unknown tilde", "\x1b[99~a", {Key('a', scan::kA)}},
        {"DA1 reply", "\x1b[?62;22ca", {Of(Kind::DeviceAttributes), Key('a', scan::kA)}},
        {"focus in", "\x1b[Ia", {Key('a', scan::kA)}},
        {"unknown SS3", "\x1bOZa", {Key('a', scan::kA)}},
        {"OSC with BEL", "\x1b]11;rgb:0000/0000/0000\x07q", {Key('q', scan::kQ)}},
        {"OSC with ST", "\x1b]0;title\x1b\\q", {Key('q', scan::kQ)}},
        {"run-away CSI", "\x1b[" + std::string(200, '1') + "Aq", {Key('q', scan::kQ)}},
        {"CSI broken by Ctrl-C", "\x1b[1;\x03", {Of(Kind::Break)}},
        {"CSI broken by Esc", "\x1b[1\x1b[B", {kDown}},
        {"half CSI at the end", "\x1b[1;5", {}},
        {"bracketed paste", "\x1b[200~hello\r\x1b[A\x1b[201~x", {Key('x', scan::kX)}},
    });
}

TEST(KeyDecoder, TheTerminalsModeReports) {
    // The reply has the form CSI ? mode ; value $ y, where 2 says that the mode is known and
    // currently off.
    Event report = Of(Kind::ModeReport);
    report.mode = 2026;
    report.value = 2;
    const auto got = Decode("\x1b[?2026;2$y");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], report);
}

TEST(KeyDecoder, ALoneEscWaitsForSilence) {
    KeyDecoder decoder(30);
    std::vector<Event> out;
    decoder.Feed("\x1b", 100, out);
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(decoder.HasPending());
    // The deadline is the arrival time plus the timeout, 100 + 30. At 129 the Esc may still begin
    // a sequence; the deadline itself already counts as silence.
    EXPECT_EQ(decoder.PendingDeadlineMs(), 130u);
    decoder.Tick(129, out);
    EXPECT_TRUE(out.empty());
    decoder.Tick(130, out);
    EXPECT_EQ(Describe(out), Describe({kEsc}));
    EXPECT_FALSE(decoder.HasPending());
}

TEST(KeyDecoder, SequencesCutBetweenReads) {
    const std::vector<std::vector<std::string>> splits = {
        {"\x1b", "[A"},
        {"\x1b[", "A"},
        {"\x1b[1;", "5A"},
        {"\x1bO", "P"},
        {"\x1b[1", "5~"},
        {"\x1b[", "[B"},
        {"\x1b[20", "0~paste\x1b[2", "01~"},
    };
    // Matched to splits by index, so both lists need the same order and length. The last entry is
    // empty because both markers of the paste are cut and its text must still vanish.
    const std::vector<std::vector<Event>> expected = {{kUp}, {kUp}, {kUp}, {F(1)}, {F(5)}, {F(2)}, {}};
    for (std::size_t i = 0; i < splits.size(); ++i) {
        SCOPED_TRACE(i);
        KeyDecoder decoder(30);
        std::vector<Event> out;
        std::uint64_t now = 1000;
        for (const auto& part : splits[i]) {
            decoder.Feed(part, now, out);
            now += 10;  // within the Esc timeout
            // This Tick comes before the deadline and must leave the half sequence pending;
            // flushing it would turn the first part into an Esc.
            decoder.Tick(now, out);
        }
        decoder.Tick(now + 5000, out);
        EXPECT_EQ(Describe(out), Describe(expected[i]));
    }
}

TEST(KeyDecoder, SilenceEndsAHalfSequenceWithoutTypingIt) {
    KeyDecoder decoder(30);
    std::vector<Event> out;
    decoder.Feed("\x1b[1;", 0, out);
    // Past the deadline of 30. A lone Esc would become a key now, but a sequence that got further
    // yields nothing, neither an Esc nor the characters after it.
    decoder.Tick(40, out);
    EXPECT_TRUE(out.empty());
    decoder.Feed("A", 41, out);  // a new key, not the end of the old sequence
    EXPECT_EQ(Describe(out), Describe({Key('A', scan::kA)}));
}

TEST(KeyDecoder, CrAndALateLfAreTwoEnters) {
    KeyDecoder decoder(30);
    std::vector<Event> out;
    decoder.Feed("\r", 0, out);
    decoder.Feed("\n", 5, out);  // the pair, split across reads
    // Four bytes give three Enters: the line feed 5 ms after its CR belongs to it, while the one
    // 400 ms later does not.
    decoder.Feed("\r", 100, out);
    decoder.Feed("\n", 500, out);  // a separate key press
    EXPECT_EQ(Describe(out), Describe({kEnter, kEnter, kEnter}));
}

TEST(KeyDecoder, FloodOfRandomBytesKeepsDecoding) {
    // Whatever came before, the decoder recovers: after silence a plain key is a plain key.
    std::uint32_t seed = 12345;
    KeyDecoder decoder(30);
    std::vector<Event> out;
    std::string junk;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Takes eight of the upper bits, as the low bits of such a generator repeat with short
        // periods. Esc and broken UTF-8 can turn up anywhere.
        junk.push_back(static_cast<char>(seed >> 23));
    }
    decoder.Feed(junk, 0, out);
    decoder.Tick(2000, out);  // ends even a paste that never closed
    // What the junk decoded to is not judged, only the state it leaves behind.
    out.clear();
    decoder.Feed("z", 2001, out);
    EXPECT_EQ(Describe(out), Describe({Key('z', scan::kZ)}));
}

}  // namespace
