// The window's keys: SDL's scan codes through the PC keyboard's table give
// what the terminal gives for every key a terminal can send, and the keys
// only a real keyboard has give what the PC's BIOS gives.
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keyboard/pc_keyboard.h"
#include "host/terminal/key_decoder.h"
#include "host/window/view_geometry.h"
#include "pc/keys.h"

namespace {

using host::keyboard::Modifiers;
using host::keyboard::Translation;
using Kind = Translation::Kind;

// Presses keys by SDL scan code and checks what the PC keyboard's table makes of them. Press can
// hand the code straight to FromHidUsage because SDL numbers its scan codes as USB HID usages;
// Translate then applies the modifiers. The results are held against three measures in turn: the
// scan code table for characters, the terminal's KeyDecoder fed with the bytes for the same key,
// and fixed values for keys a terminal cannot send. The last test stands apart and checks how the
// picture is fitted into the window.
Translation Press(SDL_Scancode code, Modifiers m = {}) {
    return host::keyboard::Translate(host::keyboard::FromHidUsage(code), m);
}

// The flags go by position: Shift, Ctrl, Alt, Caps Lock, Num Lock. All are plain true or false, so
// a changed order in Modifiers would still compile and silently press other keys.
Modifiers Shift() { return Modifiers{true, false, false, false, false}; }
Modifiers Ctrl() { return Modifiers{false, true, false, false, false}; }
Modifiers Alt() { return Modifiers{false, false, true, false, false}; }
Modifiers NumLock() { return Modifiers{false, false, false, false, true}; }

// The US keyboard's printable keys: the key, and what it types without and with Shift.
struct Printable {
    SDL_Scancode code;
    char normal, shifted;
};
std::vector<Printable> UsKeyboard() {
    std::vector<Printable> keys;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // SDL numbers the letter keys from A to Z without gaps, so the index is the distance from
    // SDL_SCANCODE_A. In ASCII a capital lies 32 below its small letter.
    for (std::size_t i = 0; i < letters.size(); ++i)
        keys.push_back({static_cast<SDL_Scancode>(SDL_SCANCODE_A + static_cast<int>(i)), letters[i],
                        static_cast<char>(letters[i] - 32)});
    // 0 comes last because SDL numbers the digit keys 1 to 9 and then 0. The second string follows
    // the same order: index 5 is the 6 key, with '^' above it.
    const std::string digits = "1234567890", shiftedDigits = "!@#$%^&*()";
    for (std::size_t i = 0; i < digits.size(); ++i)
        keys.push_back({static_cast<SDL_Scancode>(SDL_SCANCODE_1 + static_cast<int>(i)), digits[i], shiftedDigits[i]});
    const Printable rest[] = {
        {SDL_SCANCODE_MINUS, '-', '_'},       {SDL_SCANCODE_EQUALS, '=', '+'},
        {SDL_SCANCODE_LEFTBRACKET, '[', '{'}, {SDL_SCANCODE_RIGHTBRACKET, ']', '}'},
        {SDL_SCANCODE_BACKSLASH, '\\', '|'},  {SDL_SCANCODE_SEMICOLON, ';', ':'},
        {SDL_SCANCODE_APOSTROPHE, '\'', '"'}, {SDL_SCANCODE_GRAVE, '`', '~'},
        {SDL_SCANCODE_COMMA, ',', '<'},       {SDL_SCANCODE_PERIOD, '.', '>'},
        {SDL_SCANCODE_SLASH, '/', '?'},       {SDL_SCANCODE_SPACE, ' ', ' '},
    };
    keys.insert(keys.end(), std::begin(rest), std::end(rest));
    return keys;
}

// Uses EXPECT throughout, so one wrong key reports its kind, character and scan code together and
// the remaining cases still run.
void ExpectKey(const Translation& t, std::uint8_t charCode, std::uint8_t scanCode, const std::string& what) {
    EXPECT_EQ(t.kind, Kind::Key) << what;
    EXPECT_EQ(t.key.charCode, charCode) << what;
    EXPECT_EQ(t.key.scanCode, scanCode) << what;
}

TEST(ScanCodes, EveryPrintableCharacterAsTheTerminalTypesIt) {
    int seen = 0;
    for (const Printable& k : UsKeyboard()) {
        for (const bool shift : {false, true}) {
            const char c = shift ? k.shifted : k.normal;
            // char may be signed, while the key's character code and the scan code lookup work on
            // unsigned bytes.
            const auto uc = static_cast<std::uint8_t>(c);
            ExpectKey(Press(k.code, shift ? Shift() : Modifiers{}), uc, pc::ScanCodeOfCharacter(uc), std::string(1, c));
            ++seen;
        }
    }
    // 26 letters, 10 digits and 12 other keys make 48, each pressed with and without Shift. The
    // count guards against a key dropped from the list.
    EXPECT_EQ(seen, 2 * 48);  // all 95 printable ASCII characters, Space twice
}

TEST(ScanCodes, EveryOtherKeyOfTheTerminalGivesTheSameEvent) {
    struct Case {
        const char* bytes;  // what a terminal sends for the key
        SDL_Scancode code;
        Modifiers modifiers;
    };
    // A Ctrl key's byte is its character with only the low five bits kept: '\\' is 0x5C and gives
    // 0x1C. For the 6 key it is the shifted '^', 0x5E, that gives 0x1E, and for the minus key '_',
    // 0x5F, that gives 0x1F.
    const Case cases[] = {
        {"\r", SDL_SCANCODE_RETURN, {}},
        {"\t", SDL_SCANCODE_TAB, {}},
        {"\x7f", SDL_SCANCODE_BACKSPACE, {}},
        {"\x1b[Z", SDL_SCANCODE_TAB, Shift()},
        {"\x1b[A", SDL_SCANCODE_UP, {}},
        {"\x1b[B", SDL_SCANCODE_DOWN, {}},
        {"\x1b[C", SDL_SCANCODE_RIGHT, {}},
        {"\x1b[D", SDL_SCANCODE_LEFT, {}},
        {"\x1b[H", SDL_SCANCODE_HOME, {}},
        {"\x1b[F", SDL_SCANCODE_END, {}},
        {"\x1b[5~", SDL_SCANCODE_PAGEUP, {}},
        {"\x1b[6~", SDL_SCANCODE_PAGEDOWN, {}},
        {"\x1b[2~", SDL_SCANCODE_INSERT, {}},
        {"\x1b[3~", SDL_SCANCODE_DELETE, {}},
        {"\x1bOP", SDL_SCANCODE_F1, {}},
        {"\x1bOQ", SDL_SCANCODE_F2, {}},
        {"\x1bOR", SDL_SCANCODE_F3, {}},
        {"\x1bOS", SDL_SCANCODE_F4, {}},
        {"\x1b[15~", SDL_SCANCODE_F5, {}},
        {"\x1b[17~", SDL_SCANCODE_F6, {}},
        {"\x1b[18~", SDL_SCANCODE_F7, {}},
        {"\x1b[19~", SDL_SCANCODE_F8, {}},
        {"\x1b[20~", SDL_SCANCODE_F9, {}},
        {"\x1b[21~", SDL_SCANCODE_F10, {}},
        {"\x1b[23~", SDL_SCANCODE_F11, {}},
        {"\x1b[24~", SDL_SCANCODE_F12, {}},
        {"\x1c", SDL_SCANCODE_BACKSLASH, Ctrl()},
        {"\x1d", SDL_SCANCODE_RIGHTBRACKET, Ctrl()},
        {"\x1e", SDL_SCANCODE_6, Ctrl()},
        {"\x1f", SDL_SCANCODE_MINUS, Ctrl()},
        // The keypad in application mode is the keypad with Num Lock on.
        {"\x1bOp", SDL_SCANCODE_KP_0, NumLock()},
        {"\x1bOq", SDL_SCANCODE_KP_1, NumLock()},
        {"\x1bOr", SDL_SCANCODE_KP_2, NumLock()},
        {"\x1bOs", SDL_SCANCODE_KP_3, NumLock()},
        {"\x1bOt", SDL_SCANCODE_KP_4, NumLock()},
        {"\x1bOu", SDL_SCANCODE_KP_5, NumLock()},
        {"\x1bOv", SDL_SCANCODE_KP_6, NumLock()},
        {"\x1bOw", SDL_SCANCODE_KP_7, NumLock()},
        {"\x1bOx", SDL_SCANCODE_KP_8, NumLock()},
        {"\x1bOy", SDL_SCANCODE_KP_9, NumLock()},
        {"\x1bOk", SDL_SCANCODE_KP_PLUS, {}},
        {"\x1bOm", SDL_SCANCODE_KP_MINUS, {}},
        {"\x1bOj", SDL_SCANCODE_KP_MULTIPLY, {}},
        {"\x1bOo", SDL_SCANCODE_KP_DIVIDE, {}},
        {"\x1bOn", SDL_SCANCODE_KP_PERIOD, NumLock()},
        {"\x1bOM", SDL_SCANCODE_KP_ENTER, {}},
        {"\x1bOl", SDL_SCANCODE_KP_COMMA, {}},
        {"\x1bOX", SDL_SCANCODE_KP_EQUALS, {}},
    };
    for (const Case& c : cases) {
        // A new decoder for each case, so that no half-read sequence carries over into the next.
        host::KeyDecoder decoder;
        std::vector<host::KeyDecoder::Event> events;
        decoder.Feed(c.bytes, 0, events);
        // Has to stop the test on failure, because events[0] is read next. More than one event
        // would mean that the sequence was taken apart into single keys.
        ASSERT_EQ(events.size(), 1u) << "terminal bytes for key " << c.code;
        ExpectKey(Press(c.code, c.modifiers), events[0].key.charCode, events[0].key.scanCode,
                  "SDL scan code " + std::to_string(c.code));
    }
    // Esc, which a terminal only sends after a pause, and every Ctrl+letter.
    ExpectKey(Press(SDL_SCANCODE_ESCAPE), pc::chr::kEsc, pc::scan::kEsc, "Esc");
    for (int letter = 0; letter < 26; ++letter) {
        const auto code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + letter);
        // Ctrl+C is the break and not a key, and is checked after the loop.
        if (code == SDL_SCANCODE_C) continue;
        // Ctrl+A is 1 and Ctrl+Z is 26.
        const std::uint8_t control = static_cast<std::uint8_t>(letter + 1);
        // The scan code is the letter's own. It keeps Ctrl+M, character 13, apart from Enter, and
        // Ctrl+H, character 8, apart from Backspace.
        ExpectKey(Press(code, Ctrl()), control, pc::ScanCodeOfCharacter(static_cast<std::uint8_t>('a' + letter)),
                  "Ctrl+" + std::string(1, static_cast<char>('A' + letter)));
    }
    EXPECT_EQ(Press(SDL_SCANCODE_C, Ctrl()).kind, Kind::Break);
}

TEST(ScanCodes, KeysNoTerminalCanSendGiveWhatTheBiosGives) {
    struct Case {
        const char* what;
        SDL_Scancode code;
        Modifiers modifiers;
        Kind kind;
        // Looked at only when kind is Key.
        std::uint8_t charCode, scanCode;
    };
    // With Caps Lock on, Shift gives small letters again, and the digit keys are not affected.
    const Modifiers caps{false, false, false, true, false};
    const Modifiers capsShift{true, false, false, true, false};
    // Shift reverses Num Lock on the keypad: with both on, keypad 8 is Up again, and with Shift
    // alone it types '8'.
    const Modifiers numShift{true, false, false, false, true};
    // The character code 0 marks a key that types nothing, so the scan code alone tells which it
    // was. That is why Shift, Ctrl and Alt with a function key give codes other than the plain
    // key's.
    const Case cases[] = {
        {"Shift+F1", SDL_SCANCODE_F1, Shift(), Kind::Key, 0, 0x54},
        {"Ctrl+F1", SDL_SCANCODE_F1, Ctrl(), Kind::Key, 0, 0x5E},
        {"Alt+F10", SDL_SCANCODE_F10, Alt(), Kind::Key, 0, 0x71},
        {"Alt+X", SDL_SCANCODE_X, Alt(), Kind::Key, 0, 0x2D},
        {"Alt+1", SDL_SCANCODE_1, Alt(), Kind::Key, 0, 0x78},
        {"Alt+=", SDL_SCANCODE_EQUALS, Alt(), Kind::Key, 0, 0x83},
        {"Ctrl+Left", SDL_SCANCODE_LEFT, Ctrl(), Kind::Key, 0, 0x73},
        {"Ctrl+Home", SDL_SCANCODE_HOME, Ctrl(), Kind::Key, 0, 0x77},
        {"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, Ctrl(), Kind::Key, 0, 0x84},
        {"Ctrl+Enter", SDL_SCANCODE_RETURN, Ctrl(), Kind::Key, 10, 28},
        {"Ctrl+2", SDL_SCANCODE_2, Ctrl(), Kind::Key, 0, 3},
        {"Ctrl+Backspace", SDL_SCANCODE_BACKSPACE, Ctrl(), Kind::Key, 0x7F, 14},
        {"Shift+Backspace", SDL_SCANCODE_BACKSPACE, Shift(), Kind::Key, 8, 14},
        {"Caps Lock a", SDL_SCANCODE_A, caps, Kind::Key, 'A', 30},
        {"Caps Lock Shift+a", SDL_SCANCODE_A, capsShift, Kind::Key, 'a', 30},
        {"Caps Lock 1", SDL_SCANCODE_1, caps, Kind::Key, '1', 2},
        {"keypad 8", SDL_SCANCODE_KP_8, {}, Kind::Key, 0, 72},
        {"keypad 8, Num Lock and Shift", SDL_SCANCODE_KP_8, numShift, Kind::Key, 0, 72},
        {"keypad 8, Shift", SDL_SCANCODE_KP_8, Shift(), Kind::Key, '8', 72},
        {"keypad 5", SDL_SCANCODE_KP_5, {}, Kind::None, 0, 0},
        {"keypad .", SDL_SCANCODE_KP_PERIOD, {}, Kind::Key, 0, 83},
        {"grey Up, Num Lock on", SDL_SCANCODE_UP, NumLock(), Kind::Key, 0, 72},
        {"grey Del, Shift", SDL_SCANCODE_DELETE, Shift(), Kind::Key, 0, 83},
        {"the ISO key", SDL_SCANCODE_NONUSBACKSLASH, {}, Kind::Key, '\\', 0x56},
        {"the ISO key, Shift", SDL_SCANCODE_NONUSBACKSLASH, Shift(), Kind::Key, '|', 0x56},
        {"Ctrl+Pause", SDL_SCANCODE_PAUSE, Ctrl(), Kind::Break, 0, 0},
        {"Pause", SDL_SCANCODE_PAUSE, {}, Kind::None, 0, 0},
        {"left Shift", SDL_SCANCODE_LSHIFT, {}, Kind::None, 0, 0},
        {"right Alt", SDL_SCANCODE_RALT, {}, Kind::None, 0, 0},
        {"Caps Lock", SDL_SCANCODE_CAPSLOCK, {}, Kind::None, 0, 0},
        {"Print Screen", SDL_SCANCODE_PRINTSCREEN, {}, Kind::None, 0, 0},
        {"a key the PC lacks", SDL_SCANCODE_VOLUMEUP, {}, Kind::None, 0, 0},
    };
    for (const Case& c : cases) {
        const Translation t = Press(c.code, c.modifiers);
        EXPECT_EQ(t.kind, c.kind) << c.what;
        // For None and Break the kind is the whole result, so the zeros in the table are not
        // compared.
        if (c.kind == Kind::Key) ExpectKey(t, c.charCode, c.scanCode, c.what);
    }
    // The physical keys, with the prefixes a PC keyboard sends them with.
    EXPECT_EQ(host::keyboard::FromHidUsage(SDL_SCANCODE_UP), (host::keyboard::PcKey{0xE0, 0x48}));
    // The same scan code as the grey Up above, without the prefix. Translate needs that
    // difference: Num Lock turns this key into the digit 8 and leaves the grey one an arrow.
    EXPECT_EQ(host::keyboard::FromHidUsage(SDL_SCANCODE_KP_8), (host::keyboard::PcKey{0, 0x48}));
    EXPECT_EQ(host::keyboard::FromHidUsage(SDL_SCANCODE_KP_ENTER), (host::keyboard::PcKey{0xE0, 0x1C}));
    EXPECT_EQ(host::keyboard::FromHidUsage(SDL_SCANCODE_RCTRL), (host::keyboard::PcKey{0xE0, 0x1D}));
    // Pause has a prefix of its own, E1, which keeps it apart from Num Lock, the plain 0x45.
    EXPECT_EQ(host::keyboard::FromHidUsage(SDL_SCANCODE_PAUSE), (host::keyboard::PcKey{0xE1, 0x45}));
}

TEST(ViewGeometry, LetterboxesAtFourToThreeAndPrescalesByWholeNumbers) {
    using host::window::LetterboxRect;
    using host::window::PrescaleFor;
    using host::window::ViewRect;
    // Already four to three, so the picture fills the window and there are no bars.
    EXPECT_EQ(LetterboxRect(960, 720), (ViewRect{0, 0, 960, 720}));
    // The height sets the size: 1080 * 4 / 3 = 1440 wide, and the 480 left over is split into 240
    // on each side.
    EXPECT_EQ(LetterboxRect(1920, 1080), (ViewRect{240, 0, 1440, 1080}));  // bars left and right
    // Here the width does: 800 * 3 / 4 = 600 high, with (1000 - 600) / 2 = 200 above and below.
    EXPECT_EQ(LetterboxRect(800, 1000), (ViewRect{0, 200, 800, 600}));     // above and below
    // A window without width gives an empty rectangle.
    EXPECT_EQ(LetterboxRect(0, 600), ViewRect{});
    // Each direction is scaled on its own and rounded up: 960 / 720 is 1.33 and 720 / 400 is 1.8,
    // so both become 2.
    EXPECT_EQ(PrescaleFor(ViewRect{0, 0, 960, 720}, 720, 400, 4), (host::window::Prescale{2, 2}));
    // The width fits exactly and stays at 1, while 540 / 400 = 1.35 becomes 2.
    EXPECT_EQ(PrescaleFor(ViewRect{0, 0, 720, 540}, 720, 400, 4), (host::window::Prescale{1, 2}));
    // The quotients 7.1 and 9.6 are both held to 4, the limit given as the last argument.
    EXPECT_EQ(PrescaleFor(ViewRect{0, 0, 5120, 3840}, 720, 400, 4), (host::window::Prescale{4, 4}));
}

}  // namespace
