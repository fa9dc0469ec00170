#include "host/terminal/key_decoder.h"

#include <array>

#include "art/cp437.h"
#include "pc/keys.h"

namespace host {

namespace {

using Event = KeyDecoder::Event;

// A sequence longer than this is not a key: it is cut and forgotten.
constexpr std::size_t kMaxSequenceBytes = 32;
constexpr std::size_t kMaxStringBytes = 256;
// A paste whose end marker never comes stops swallowing keys after this much silence.
constexpr std::uint64_t kPasteSilenceMs = 1000;

constexpr std::string_view kPasteEnd = "\x1b[201~";

Event KeyOf(std::uint8_t charCode, std::uint8_t scanCode) {
    Event e;
    e.key = pc::KeyEvent{charCode, scanCode};
    return e;
}
Event Extended(std::uint8_t scanCode) { return KeyOf(pc::chr::kNone, scanCode); }
Event Signal(Event::Kind kind) {
    Event e;
    e.kind = kind;
    return e;
}
Event Printable(std::uint8_t c) { return KeyOf(c, pc::ScanCodeOfCharacter(c)); }

// Parameters of a CSI sequence: the first number of each field (-1 when
// missing) and the second sub-field of the second one (the kitty protocol's
// event type: 1 press, 2 repeat, 3 release).
struct CsiParams {
    char privateMarker = 0;
    bool hasIntermediate = false;
    std::string intermediates;
    std::array<int, 4> values{-1, -1, -1, -1};
    int count = 0;
    int eventType = 1;
};

CsiParams ParseCsi(const std::string& body) {
    CsiParams p;
    std::size_t i = 0;
    if (!body.empty() && (body[0] == '?' || body[0] == '<' || body[0] == '=' || body[0] == '>'))
        p.privateMarker = body[i++];
    int field = 0;
    int subField = 0;
    long number = -1;
    auto endNumber = [&] {
        if (field < 4 && subField == 0) p.values[field] = static_cast<int>(number);
        if (field == 1 && subField == 1 && number >= 0) p.eventType = static_cast<int>(number);
        number = -1;
    };
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (c >= '0' && c <= '9') {
            if (number < 0) number = 0;
            if (number < 100000) number = number * 10 + (c - '0');
        } else if (c == ';') {
            endNumber();
            ++field;
            subField = 0;
        } else if (c == ':') {
            endNumber();
            ++subField;
        } else if (c >= 0x20 && c <= 0x2F) {
            p.hasIntermediate = true;
            p.intermediates.push_back(c);
        }
    }
    endNumber();
    p.count = field + 1;
    return p;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "CSI n ~" keys (and rxvt's "n ^", "n @" with Ctrl held).
bool TildeKey(int n, Event& e) {
    switch (n) {
    case 1:
    case 7:
        e = Extended(pc::scan::kHome);
        return true;
    case 2:
        e = Extended(pc::scan::kIns);
        return true;
    case 3:
        e = Extended(pc::scan::kDel);
        return true;
    case 4:
    case 8:
        e = Extended(pc::scan::kEnd);
        return true;
    case 5:
        e = Extended(pc::scan::kPgUp);
        return true;
    case 6:
        e = Extended(pc::scan::kPgDn);
        return true;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        e = Extended(static_cast<std::uint8_t>(pc::scan::kF1 + (n - 11)));
        return true;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        e = Extended(static_cast<std::uint8_t>(pc::scan::kF1 + 5 + (n - 17)));
        return true;
    case 23:
        e = Extended(pc::scan::kF11);
        return true;
    case 24:
        e = Extended(pc::scan::kF12);
        return true;
    default:
        return false;
    }
}

// Final letters shared by CSI and SS3: cursor keys, Home, End, F1-F4.
bool LetterKey(std::uint8_t final, Event& e) {
    switch (final) {
    case 'A':
    case 'a':
        e = Extended(pc::scan::kUp);
        return true;
    case 'B':
    case 'b':
        e = Extended(pc::scan::kDown);
        return true;
    case 'C':
    case 'c':
        e = Extended(pc::scan::kRight);
        return true;
    case 'D':
    case 'd':
        e = Extended(pc::scan::kLeft);
        return true;
    case 'H':
        e = Extended(pc::scan::kHome);
        return true;
    case 'F':
        e = Extended(pc::scan::kEnd);
        return true;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        e = Extended(static_cast<std::uint8_t>(pc::scan::kF1 + (final - 'P')));
        return true;
    default:
        return false;
    }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::uint64_t nowMs, std::vector<Event>& out) {
    for (const char c : bytes) {
        // A LF counts as the second half of CR LF only when it follows at once.
        if (afterCr_ && nowMs > lastByteMs_ + static_cast<std::uint64_t>(escTimeoutMs_)) afterCr_ = false;
        lastByteMs_ = nowMs;
        Byte(static_cast<std::uint8_t>(c), out);
    }
}

bool KeyDecoder::HasPending() const { return state_ != State::Ground; }

std::uint64_t KeyDecoder::PendingDeadlineMs() const {
    return lastByteMs_ + (state_ == State::Paste ? kPasteSilenceMs : static_cast<std::uint64_t>(escTimeoutMs_));
}

void KeyDecoder::Tick(std::uint64_t nowMs, std::vector<Event>& out) {
    if (state_ == State::Ground || nowMs < PendingDeadlineMs()) return;
    // Silence: an Esc with nothing after it was the Esc key; a half sequence,
    // string or character is dropped whole, never typed as keys.
    if (state_ == State::Escape) out.push_back(KeyOf(pc::chr::kEsc, pc::scan::kEsc));
    Reset();
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<Event>& out) {
    switch (state_) {
    case State::Ground:
        GroundByte(b, out);
        return;

    case State::Utf8:
        if ((b & 0xC0) == 0x80) {
            codePoint_ = (codePoint_ << 6) | (b & 0x3F);
            if (--utf8Left_ > 0) return;
            Reset();
            const char32_t cp = codePoint_;
            if (cp < utf8Min_ || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;  // overlong or invalid
            const auto cp437 = art::UnicodeToCp437(cp);
            // Symbols that stand for control bytes in code page 437 (an arrow
            // for Esc, a note for CR) are not typed as those keys.
            if (cp437 && *cp437 >= 0x20 && *cp437 != 0x7F) out.push_back(KeyOf(*cp437, 0));
            return;
        }
        Reset();  // broken: drop what came so far, and look at this byte afresh
        GroundByte(b, out);
        return;

    case State::Escape:
        switch (b) {
        case '[':
            state_ = State::Csi;
            return;
        case 'O':
            state_ = State::Ss3;
            return;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
            state_ = State::String;
            stringBytes_ = 0;
            oscString_ = b == ']';
            sequence_.clear();
            return;
        case 0x1B:
            out.push_back(KeyOf(pc::chr::kEsc, pc::scan::kEsc));  // Esc Esc: the first one is a key
            return;
        default:
            // Esc and then a key (how many terminals send Alt+key): both keys.
            out.push_back(KeyOf(pc::chr::kEsc, pc::scan::kEsc));
            Reset();
            GroundByte(b, out);
            return;
        }

    case State::Csi:
    case State::Ss3:
        if (b == '[' && state_ == State::Csi && sequence_.empty()) {
            state_ = State::LinuxFunction;  // the Linux console's F1-F5: ESC [ [ A..E
            return;
        }
        if (b >= 0x20 && b <= 0x3F) {
            sequence_.push_back(static_cast<char>(b));
            if (sequence_.size() > kMaxSequenceBytes) {
                // Run-away: forget it, and swallow the rest of it up to its end.
                sequence_.clear();
                state_ = State::CsiIgnore;
            }
            return;
        }
        if (b >= 0x40 && b <= 0x7E) {
            const State was = state_;
            if (was == State::Csi)
                DispatchCsi(b, out);
            else
                DispatchSs3(b, out);
            if (state_ == was) Reset();
            return;
        }
        // A control byte or non-ASCII in the middle: the sequence was broken off.
        Reset();
        GroundByte(b, out);
        return;

    case State::CsiIgnore:
        if (b >= 0x20 && b <= 0x3F) return;
        Reset();
        if (b < 0x40 || b > 0x7E) GroundByte(b, out);
        return;

    case State::LinuxFunction:
        if (b >= 'A' && b <= 'E') {
            out.push_back(Extended(static_cast<std::uint8_t>(pc::scan::kF1 + (b - 'A'))));
            Reset();
            return;
        }
        Reset();
        if (b < 0x20 || b >= 0x7F) GroundByte(b, out);
        return;

    case State::String:
        if (b == 0x07) {
            EndString(out);
        } else if (b == 0x1B) {
            state_ = State::StringEscape;
        } else if (++stringBytes_ > kMaxStringBytes) {
            Reset();
        } else if (oscString_) {
            sequence_.push_back(static_cast<char>(b));
        }
        return;

    case State::StringEscape:
        if (b == '\\') {
            EndString(out);  // string terminator
            return;
        }
        // An Esc that does not end the string starts something new.
        Reset();
        state_ = State::Escape;
        Byte(b, out);
        return;

    case State::Paste:
        PasteByte(b);
        return;
    }
}

void KeyDecoder::GroundByte(std::uint8_t b, std::vector<Event>& out) {
    if (b == 0x1B) {
        state_ = State::Escape;
        sequence_.clear();
        return;
    }
    if (b < 0x20 || b == 0x7F) {
        ControlByte(b, out);
        return;
    }
    afterCr_ = false;
    if (b < 0x80) {
        out.push_back(Printable(b));
        return;
    }
    // The first byte of a UTF-8 character; anything else is dropped.
    if (b >= 0xC2 && b <= 0xDF) {
        utf8Left_ = 1;
        utf8Min_ = 0x80;
        codePoint_ = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        utf8Left_ = 2;
        utf8Min_ = 0x800;
        codePoint_ = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        utf8Left_ = 3;
        utf8Min_ = 0x10000;
        codePoint_ = b & 0x07;
    } else {
        return;
    }
    state_ = State::Utf8;
}

void KeyDecoder::ControlByte(std::uint8_t b, std::vector<Event>& out) {
    const bool crBefore = afterCr_;
    afterCr_ = false;
    switch (b) {
    case 0x00:
        return;  // Ctrl-Space: no PC key gives this
    case 0x03:
        out.push_back(Signal(Event::Kind::Break));
        return;
    case 0x1A:
        out.push_back(Signal(Event::Kind::Suspend));
        return;
    case 0x0D:
        out.push_back(KeyOf(pc::chr::kEnter, pc::scan::kEnter));
        afterCr_ = true;
        return;
    case 0x0A:
        if (!crBefore) out.push_back(KeyOf(pc::chr::kEnter, pc::scan::kEnter));
        return;
    case 0x08:
    case 0x7F:
        out.push_back(KeyOf(pc::chr::kBackspace, pc::scan::kBackspace));
        return;
    case 0x09:
        out.push_back(KeyOf(pc::chr::kTab, pc::scan::kTab));
        return;
    case 0x1C:
        out.push_back(KeyOf(0x1C, pc::scan::kBackslash));
        return;  // Ctrl-backslash
    case 0x1D:
        out.push_back(KeyOf(0x1D, pc::scan::kRightBracket));
        return;  // Ctrl-]
    case 0x1E:
        out.push_back(KeyOf(0x1E, pc::scan::k6));
        return;  // Ctrl-6
    case 0x1F:
        out.push_back(KeyOf(0x1F, pc::scan::kMinus));
        return;  // Ctrl-minus
    default:
        // Ctrl and a letter: the letter's key with the control code.
        if (b >= 0x01 && b <= 0x1A)
            out.push_back(KeyOf(b, pc::ScanCodeOfCharacter(static_cast<std::uint8_t>('a' + b - 1))));
        return;
    }
}

void KeyDecoder::DispatchCsi(std::uint8_t final, std::vector<Event>& out) {
    const CsiParams p = ParseCsi(sequence_);
    if (p.privateMarker == '?' && p.intermediates == "$" && final == 'y') {
        Event e = Signal(Event::Kind::ModeReport);
        e.mode = p.values[0];
        e.value = p.values[1];
        out.push_back(e);
        return;
    }
    if (p.privateMarker == '?' && !p.hasIntermediate && final == 'c') {
        out.push_back(Signal(Event::Kind::DeviceAttributes));
        return;
    }
    if (p.privateMarker != 0 || p.hasIntermediate) return;  // replies and things we never asked for
    if (p.eventType == 3) return;                           // a key released
    Event e;
    if (LetterKey(final, e)) {
        out.push_back(e);
        return;
    }
    switch (final) {
    case 'Z':
        out.push_back(Extended(pc::scan::kTab));  // Shift-Tab
        return;
    case '~':
    case '^':
    case '@':
        if (p.values[0] == 200) {
            state_ = State::Paste;  // pasted text is not typed: swallow it up to the end marker
            sequence_.clear();
            pasteMatch_ = 0;
            return;
        }
        if (TildeKey(p.values[0], e)) out.push_back(e);
        return;
    case 'u': {
        // The kitty keyboard protocol: CSI code ; modifiers u.
        const int code = p.values[0];
        const int modifiers = p.values[1] > 0 ? p.values[1] - 1 : 0;
        const bool ctrl = (modifiers & 4) != 0;
        if (ctrl && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'))) {
            ControlByte(static_cast<std::uint8_t>((code | 0x20) - 'a' + 1), out);
        } else if (code == pc::chr::kEsc) {
            out.push_back(KeyOf(pc::chr::kEsc, pc::scan::kEsc));
        } else if (code == pc::chr::kEnter || code == pc::chr::kTab || code == 127 || code == pc::chr::kBackspace) {
            ControlByte(static_cast<std::uint8_t>(code), out);
        } else if (code >= 0x20 && code < 0x7F) {
            out.push_back(Printable(static_cast<std::uint8_t>(code)));
        }
        return;
    }
    default:
        return;  // unknown: dropped whole
    }
}

void KeyDecoder::DispatchSs3(std::uint8_t final, std::vector<Event>& out) {
    Event e;
    if (LetterKey(final, e)) {
        out.push_back(e);
        return;
    }
    // The numeric keypad in application mode.
    struct Keypad {
        std::uint8_t final, charCode, scanCode;
    };
    using namespace pc::scan;
    static constexpr Keypad kKeypad[] = {
        {'p', '0', kKeypad0},    {'q', '1', kKeypad1},    {'r', '2', kKeypad2},
        {'s', '3', kKeypad3},    {'t', '4', kKeypad4},    {'u', '5', kKeypad5},
        {'v', '6', kKeypad6},    {'w', '7', kKeypad7},    {'x', '8', kKeypad8},
        {'y', '9', kKeypad9},    {'k', '+', kKeypadPlus}, {'m', '-', kKeypadMinus},
        {'j', '*', kKeypadStar}, {'o', '/', kSlash},      {'n', '.', kKeypadDot},
        {'l', ',', kComma},      {'X', '=', kEquals},     {'M', pc::chr::kEnter, kEnter},
    };
    for (const auto& k : kKeypad) {
        if (k.final == final) {
            out.push_back(KeyOf(k.charCode, k.scanCode));
            return;
        }
    }
}

void KeyDecoder::EndString(std::vector<Event>& out) {
    // Of all the strings a terminal sends, only a palette entry's colour is
    // taken: "4;index;rgb:R/G/B". Everything else ends here, unseen.
    const std::string_view text = sequence_;
    if (oscString_ && text.substr(0, 2) == "4;") {
        const std::size_t semicolon = text.find(';', 2);
        const std::string_view number = text.substr(2, semicolon == std::string_view::npos ? 0 : semicolon - 2);
        int index = 0;
        bool digits = !number.empty() && number.size() <= 3;
        for (const char c : number) {
            if (c < '0' || c > '9') digits = false;
            index = index * 10 + (c - '0');
        }
        Event e = Signal(Event::Kind::PaletteReport);
        if (digits && index <= 255 && ParsePaletteColour(text.substr(semicolon + 1), e.colour)) {
            e.mode = index;
            out.push_back(e);
        }
    }
    Reset();
}

std::uint8_t PaletteColour::Channel8(int channel) const {
    const unsigned max = (1u << (4 * digits[static_cast<std::size_t>(channel)])) - 1;
    return static_cast<std::uint8_t>((value[static_cast<std::size_t>(channel)] * 255u + max / 2) / max);
}

bool ParsePaletteColour(std::string_view colourText, PaletteColour& colour) {
    if (colourText.substr(0, 4) != "rgb:") return false;
    colourText.remove_prefix(4);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const std::size_t end = channel < 2 ? colourText.find('/') : colourText.size();
        if (end == std::string_view::npos || end == 0 || end > 4) return false;
        unsigned value = 0;
        for (std::size_t i = 0; i < end; ++i) {
            const int digit = HexDigit(colourText[i]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        colour.value[channel] = static_cast<std::uint16_t>(value);
        colour.digits[channel] = static_cast<std::uint8_t>(end);
        colourText.remove_prefix(channel < 2 ? end + 1 : end);
    }
    return true;
}

void KeyDecoder::PasteByte(std::uint8_t b) {
    if (static_cast<char>(b) == kPasteEnd[pasteMatch_]) {
        if (++pasteMatch_ == kPasteEnd.size()) Reset();
        return;
    }
    pasteMatch_ = (b == 0x1B) ? 1 : 0;
}

}  // namespace host
