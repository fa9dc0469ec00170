// The page's keys: the browser's KeyboardEvent.code names reach the same PC
// keys the window gives for the same physical keys.
#include "host/web/dom_key_codes.h"

#include <gtest/gtest.h>

#include "host/keyboard/pc_keyboard.h"
#include "pc/keys.h"

namespace {

using host::keyboard::FromHidUsage;
using host::keyboard::PcKey;
using host::web::HidUsageOfCode;
// Checks the way from a browser's key name to a PC key in its two steps: HidUsageOfCode turns the
// name into a USB HID usage number, and FromHidUsage turns that into a prefix and a scan code. One
// test takes a table of names through both steps; the other checks that unknown names stop at the
// first with usage 0.
constexpr std::uint8_t kE0 = pc::scan::kExtendedPrefix;  // the grey keys' prefix

struct CodeCase {
    const char* code;
    PcKey key;
};

TEST(PageKeys, EachCodeNameIsItsPcKey) {
    // A key is a prefix and a scan code, and both count: ArrowUp and Numpad8 share 0x48 and differ
    // only in the E0 prefix, as do Enter and NumpadEnter with 0x1C.
    const CodeCase cases[] = {
        {"KeyA", {0, 0x1E}},
        {"KeyQ", {0, 0x10}},
        {"KeyZ", {0, 0x2C}},
        {"KeyM", {0, 0x32}},
        {"Digit1", {0, 0x02}},
        {"Digit9", {0, 0x0A}},
        {"Digit0", {0, 0x0B}},
        {"Escape", {0, 0x01}},
        {"Enter", {0, 0x1C}},
        {"Backspace", {0, 0x0E}},
        {"Tab", {0, 0x0F}},
        {"Space", {0, 0x39}},
        {"Minus", {0, 0x0C}},
        {"Equal", {0, 0x0D}},
        {"BracketLeft", {0, 0x1A}},
        {"Backslash", {0, 0x2B}},
        {"Semicolon", {0, 0x27}},
        {"Quote", {0, 0x28}},
        {"Backquote", {0, 0x29}},
        {"Slash", {0, 0x35}},
        {"IntlBackslash", {0, 0x56}},
        {"F1", {0, 0x3B}},
        {"F10", {0, 0x44}},
        {"F12", {0, 0x58}},
        {"ArrowUp", {kE0, 0x48}},
        {"ArrowDown", {kE0, 0x50}},
        {"ArrowLeft", {kE0, 0x4B}},
        {"ArrowRight", {kE0, 0x4D}},
        {"Insert", {kE0, 0x52}},
        {"Delete", {kE0, 0x53}},
        {"Home", {kE0, 0x47}},
        {"End", {kE0, 0x4F}},
        {"PageUp", {kE0, 0x49}},
        {"PageDown", {kE0, 0x51}},
        {"NumpadEnter", {kE0, 0x1C}},
        {"NumpadDivide", {kE0, 0x35}},
        {"Numpad7", {0, 0x47}},
        {"Numpad8", {0, 0x48}},
        {"Numpad5", {0, 0x4C}},
        {"Numpad2", {0, 0x50}},
        {"Numpad0", {0, 0x52}},
        {"NumpadDecimal", {0, 0x53}},
        {"NumpadSubtract", {0, 0x4A}},
        {"NumpadAdd", {0, 0x4E}},
        {"NumpadMultiply", {0, 0x37}},
        {"ShiftLeft", {0, 0x2A}},
        {"ShiftRight", {0, 0x36}},
        {"ControlLeft", {0, 0x1D}},
        {"ControlRight", {kE0, 0x1D}},
        {"AltLeft", {0, 0x38}},
        {"CapsLock", {0, 0x3A}},
        {"NumLock", {0, 0x45}},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(FromHidUsage(HidUsageOfCode(c.code)), c.key) << c.code;
    }
}

TEST(PageKeys, NamesWithNoPcKeyGiveNothing) {
    // Most of these are near misses: a bare stem, one character too many, or the wrong case. They
    // catch a lookup that matches only the start of a name or ignores case.
    for (const char* code : {"", "Unidentified", "Key", "KeyAB", "Keya", "Digit", "Digit10", "F13", "MediaPlayPause",
                             "AudioVolumeUp", "arrowup"}) {
        EXPECT_EQ(HidUsageOfCode(code), 0) << code;
    }
}

}  // namespace
