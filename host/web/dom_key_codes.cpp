/*
 * Turns a browser's KeyboardEvent code string into a USB HID keyboard usage, by arithmetic for
 * letters and digits and by table lookup for the other keys. It keeps no state, and the result
 * depends on the physical key named, not on the layout or the character typed.
 */
#include "host/web/dom_key_codes.h"

#include <array>

namespace host::web {

namespace {

struct NamedUsage {
    std::string_view code;
    int usage;
};

// The names the UI Events "code" values give the keys of a PC keyboard,
// beside their usages. Letters and digits are worked out below.
constexpr std::array<NamedUsage, 70> kNamed = {{
    {"Enter", 40},
    {"Escape", 41},
    {"Backspace", 42},
    {"Tab", 43},
    {"Space", 44},
    {"Minus", 45},
    {"Equal", 46},
    {"BracketLeft", 47},
    {"BracketRight", 48},
    {"Backslash", 49},
    {"IntlHash", 50},
    {"Semicolon", 51},
    {"Quote", 52},
    {"Backquote", 53},
    {"Comma", 54},
    {"Period", 55},
    {"Slash", 56},
    {"CapsLock", 57},
    {"F1", 58},
    {"F2", 59},
    {"F3", 60},
    {"F4", 61},
    {"F5", 62},
    {"F6", 63},
    {"F7", 64},
    {"F8", 65},
    {"F9", 66},
    {"F10", 67},
    {"F11", 68},
    {"F12", 69},
    {"PrintScreen", 70},
    {"ScrollLock", 71},
    {"Pause", 72},
    {"Insert", 73},
    {"Home", 74},
    {"PageUp", 75},
    {"Delete", 76},
    {"End", 77},
    {"PageDown", 78},
    {"ArrowRight", 79},
    {"ArrowLeft", 80},
    {"ArrowDown", 81},
    {"ArrowUp", 82},
    {"NumLock", 83},
    {"NumpadDivide", 84},
    {"NumpadMultiply", 85},
    {"NumpadSubtract", 86},
    {"NumpadAdd", 87},
    {"NumpadEnter", 88},
    {"Numpad1", 89},
    {"Numpad2", 90},
    {"Numpad3", 91},
    {"Numpad4", 92},
    {"Numpad5", 93},
    {"Numpad6", 94},
    {"Numpad7", 95},
    {"Numpad8", 96},
    {"Numpad9", 97},
    {"Numpad0", 98},
    {"NumpadDecimal", 99},
    {"IntlBackslash", 100},
    {"ContextMenu", 101},
    {"ControlLeft", 224},
    {"ShiftLeft", 225},
    {"AltLeft", 226},
    {"MetaLeft", 227},
    {"ControlRight", 228},
    {"ShiftRight", 229},
    {"AltRight", 230},
    {"MetaRight", 231},
}};

}  // namespace

// Matching is exact and case-sensitive. The length is tested before a character is indexed, so a
// short or empty name is never read past its end. "KeyC" gives 4 + 2 = 6.
int HidUsageOfCode(std::string_view code) {
    // "KeyA".."KeyZ" are usages 4..29; "Digit1".."Digit9" 30..38, "Digit0" 39.
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return 4 + (code[3] - 'A');
    // Zero needs its own case because its usage follows that of 9: "Digit3" gives 30 + 2 = 32,
    // "Digit0" gives 39.
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 39 : 30 + (code[5] - '1');
    // Names are unique in the table, so its order does not affect the result.
    for (const NamedUsage& named : kNamed)
        if (named.code == code) return named.usage;
    // No key above maps to 0, so callers can take it as "unknown".
    return 0;
}

}  // namespace host::web
