/*
 * Turns demo events into lines of text and back. Event lines hold the calls and milliseconds since
 * the event before, and a repeated line is shortened, so writer and parser both keep running
 * totals and the last full line. ParseDemo checks the first line, reads the header up to "events",
 * then feeds ParseEvent until an end event, damage or the end of the text. A wrong first line is
 * an error, while later damage keeps what was read and returns true. Changes to the line format
 * must be made in EventWriter::Line and ParseEvent alike.
 */
#include "host/demo/demo_format.h"

#include <charconv>

#include "pc/keys.h"

namespace demo {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendNumber(std::string& out, std::uint64_t value) {
    // Room enough: the largest 64-bit value has 20 digits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    out += kHex[value >> 4];
    out += kHex[value & 0x0F];
}

// The words of one line, separated by single blanks.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        // Two blanks in a row give an empty word, which Number refuses; one blank at the end of
        // the line adds no word.
        const std::size_t blank = line.find(' ');
        words.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) break;
        line.remove_prefix(blank + 1);
    }
    return words;
}

template <typename T>
bool Number(std::string_view word, T& value, int base = 10) {
    if (word.empty()) return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // The whole word must be used up, so "12x" fails, as does a value too large for T.
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool HexByte(std::string_view word, std::uint8_t& value) { return word.size() == 2 && Number(word, value, 16); }

// A printable character typed with its own key is written as itself.
bool WrittenAsCharacter(pc::KeyEvent key) {
    // The blank is left out because it separates words, and scan code 0 because it cannot stand
    // for a key of its own.
    return key.charCode > ' ' && key.charCode < 0x7F && key.scanCode == pc::ScanCodeOfCharacter(key.charCode) &&
           key.scanCode != 0;
}

bool ParseKey(std::string_view word, pc::KeyEvent& key) {
    if (word.size() == 1) {
        key = pc::KeyEvent{static_cast<std::uint8_t>(word[0]),
                           pc::ScanCodeOfCharacter(static_cast<std::uint8_t>(word[0]))};
        // The same test as in the writer, so a character the writer would have put in hex is
        // refused in this short form.
        return WrittenAsCharacter(key);
    }
    // The long form is character, colon, scan code, in two hex digits each: "0d:1c" gives 13 and
    // 28.
    return word.size() == 5 && word[2] == ':' && HexByte(word.substr(0, 2), key.charCode) &&
           HexByte(word.substr(3), key.scanCode);
}

// One event line; false when it is not one.
bool ParseEvent(std::string_view line, std::uint64_t& call, std::uint64_t& ms, DemoEvent& event) {
    const std::vector<std::string_view> w = Words(line);
    std::uint64_t calls = 0, elapsedMs = 0;
    if (w.size() < 2 || !Number(w[0], calls) || !Number(w[1], elapsedMs)) return false;
    // The totals move once both numbers are read: at call 100, a line starting "5 20" puts the
    // event at call 105, 20 ms after the last.
    call += calls;
    ms += elapsedMs;
    event = DemoEvent{};
    event.call = call;
    event.timeMs = ms;
    // A mark has no letter of its own; the two numbers alone make it one.
    if (w.size() == 2) {
        event.kind = EventKind::Mark;
        return true;
    }
    const std::string_view what = w[2];
    if (what == "k" && w.size() == 4) {
        event.kind = EventKind::Key;
        return ParseKey(w[3], event.key);
    }
    if (what == "b" && w.size() == 3) {
        event.kind = EventKind::Break;
        return true;
    }
    if (what == "t" && w.size() == 5) {
        event.kind = EventKind::Clock;
        return Number(w[3], event.clock.hundredthsOfDay) && Number(w[4], event.clock.nowPit);
    }
    if (what == "h" && w.size() == 4) {
        event.kind = EventKind::Hold;
        return Number(w[3], event.heldMs);
    }
    if (what == "end" && w.size() == 4) {
        event.kind = EventKind::End;
        return Number(w[3], event.status);
    }
    return false;
}

}  // namespace

std::string HeaderText(const DemoHeader& header) {
    std::string text(kMagic);
    text += ' ';
    AppendNumber(text, static_cast<std::uint64_t>(header.formatVersion));
    text += "\ngame ";
    text += header.gameVersion;
    text += header.soundCard ? "\ncard yes\n" : "\ncard no\n";
    text += "events\n";
    return text;
}

// Events must come in order of call and time, since the unsigned differences would wrap otherwise.
// After an event at call 100 and 2000 ms, the key "a" at 105 and 2020 gives "5 20 k a". The result
// refers to a member, so use it before the next call.
const std::string& EventWriter::Line(const DemoEvent& event) {
    line_.clear();
    AppendNumber(line_, event.call - lastCall_);
    line_ += ' ';
    AppendNumber(line_, event.timeMs - lastMs_);
    lastCall_ = event.call;
    lastMs_ = event.timeMs;
    switch (event.kind) {
    case EventKind::Key:
        line_ += " k ";
        if (WrittenAsCharacter(event.key)) {
            line_ += static_cast<char>(event.key.charCode);
            break;
        }
        AppendHexByte(line_, event.key.charCode);
        line_ += ':';
        AppendHexByte(line_, event.key.scanCode);
        break;
    case EventKind::Break:
        line_ += " b";
        break;
    case EventKind::Clock:
        line_ += " t ";
        AppendNumber(line_, event.clock.hundredthsOfDay);
        line_ += ' ';
        AppendNumber(line_, event.clock.nowPit);
        break;
    case EventKind::Hold:
        line_ += " h ";
        AppendNumber(line_, event.heldMs);
        break;
    case EventKind::Mark:
        break;
    case EventKind::End:
        line_ += " end ";
        // Not AppendNumber, which takes an unsigned value and would lose a minus sign.
        line_ += std::to_string(event.status);
        break;
    }
    line_ += '\n';
    // A line like the one before (a key held down, a quiet second) is "=".
    if (line_ == previous_) return repeat_;
    previous_ = line_;
    return line_;
}

bool ParseDemo(std::string_view text, Demo& demo, std::string& error) {
    demo = Demo{};
    std::size_t lineNumber = 0;
    // Takes the next whole line; false at the end, or before a last line without its newline.
    std::string_view line;
    bool halfLine = false;
    auto next = [&] {
        if (text.empty()) return false;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            // The unfinished text stays in place, and the flag lets the end of ParseDemo tell a
            // cut from a clean end.
            halfLine = true;
            return false;
        }
        line = text.substr(0, end);
        // Lets a file with CR LF line ends be read as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text.remove_prefix(end + 1);
        ++lineNumber;
        return true;
    };

    const std::string magic(kMagic);
    // The blank is part of the comparison, so a longer word that merely begins with the magic is
    // refused. Empty text fails here too.
    if (!next() || line.substr(0, magic.size() + 1) != magic + " ") {
        error = "this is not a textrally demo (it does not start with \"" + magic + "\")";
        return false;
    }
    if (!Number(line.substr(magic.size() + 1), demo.header.formatVersion)) {
        error = "this demo's format version cannot be read (\"" + std::string(line) + "\")";
        return false;
    }
    if (demo.header.formatVersion != kFormatVersion) {
        error = "this demo is in format " + std::to_string(demo.header.formatVersion) +
                ", and this textrally plays format " + std::to_string(kFormatVersion) + " only";
        return false;
    }
    bool eventsFollow = false;
    while (next()) {
        if (line == "events") {
            eventsFollow = true;
            break;
        }
        if (line.substr(0, 5) == "game ")
            demo.header.gameVersion = std::string(line.substr(5));
        else if (line == "card yes")
            demo.header.soundCard = true;
        else if (line == "card no")
            demo.header.soundCard = false;
        // Other header lines are notes for people and are passed over.
    }
    if (!eventsFollow) {
        demo.damage = "the demo ends inside its header";
        return true;
    }
    std::uint64_t call = 0, ms = 0;
    std::string previous;
    while (next()) {
        DemoEvent event;
        // The differences of the previous line are added again: "5 20 k a" followed by two "="
        // gives calls 5, 10 and 15. A "=" with no event line before it is passed to ParseEvent as
        // it stands and is refused there.
        if (line == "=" && !previous.empty())
            line = previous;
        else
            previous = std::string(line);
        if (!ParseEvent(line, call, ms, event)) {
            // Events read so far stay in `demo.events`. The line number counts header lines too,
            // and the quote stops at 40 characters.
            demo.damage =
                "line " + std::to_string(lineNumber) + " is damaged (\"" + std::string(line.substr(0, 40)) + "\")";
            return true;
        }
        demo.events.push_back(event);
        // Text after the end event is not looked at, so a cut-off line there is not reported.
        if (event.kind == EventKind::End) return true;
    }
    // A demo that stops after a whole line without an end event is not marked as damaged.
    if (halfLine) demo.damage = "its last line is cut off";
    return true;
}

}  // namespace demo
