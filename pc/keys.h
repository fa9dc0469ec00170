// The one vocabulary of keys, as the PC's keyboard and BIOS give them.
//
// A key event in the BIOS buffer is a character code and a scan code. The game
// reads one byte per key: the character of an ordinary key, or 0 followed by
// the scan code of an extended key (arrows, function keys). So the arrows are
// the codes of the capitals "H", "P", "K" and "M".
//
// `pc::chr` names character codes, `pc::scan` names scan codes (set 1 make
// codes of the US PC keyboard; the extended keys' BIOS codes where they differ).
#pragma once

#include <cstdint>

namespace pc {

namespace chr {
constexpr std::uint8_t kNone = 0;  // the first byte of an extended key
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kCarriageReturn = kEnter;  // what Enter types, and what returns the console's cursor
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kSpace = 32;
}  // namespace chr

namespace scan {
// The main block, row by row (set 1 make codes).
constexpr std::uint8_t kEsc = 1;
constexpr std::uint8_t k1 = 2, k2 = 3, k3 = 4, k4 = 5, k5 = 6, k6 = 7, k7 = 8, k8 = 9, k9 = 10, k0 = 11;
constexpr std::uint8_t kMinus = 12, kEquals = 13, kBackspace = 14, kTab = 15;
constexpr std::uint8_t kQ = 16, kW = 17, kE = 18, kR = 19, kT = 20, kY = 21, kU = 22, kI = 23, kO = 24, kP = 25;
constexpr std::uint8_t kLeftBracket = 26, kRightBracket = 27, kEnter = 28, kCtrl = 29;
constexpr std::uint8_t kA = 30, kS = 31, kD = 32, kF = 33, kG = 34, kH = 35, kJ = 36, kK = 37, kL = 38;
constexpr std::uint8_t kSemicolon = 39, kApostrophe = 40, kBackquote = 41, kLeftShift = 42, kBackslash = 43;
constexpr std::uint8_t kZ = 44, kX = 45, kC = 46, kV = 47, kB = 48, kN = 49, kM = 50;
constexpr std::uint8_t kComma = 51, kPeriod = 52, kSlash = 53, kRightShift = 54, kKeypadStar = 55;
constexpr std::uint8_t kAlt = 56, kSpace = 57, kCapsLock = 58;
// Function keys F1-F10 are 59-68; F11 and F12 as the BIOS reports them.
constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63;
constexpr std::uint8_t kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
constexpr std::uint8_t kNumLock = 69, kScrollLock = 70;
// The keypad; the grey cursor keys share these codes.
constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kKeypadMinus = 74;
constexpr std::uint8_t kLeft = 75, kKeypad5 = 76, kRight = 77, kKeypadPlus = 78;
constexpr std::uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
constexpr std::uint8_t kKeypad7 = kHome, kKeypad8 = kUp, kKeypad9 = kPgUp;
constexpr std::uint8_t kKeypad4 = kLeft, kKeypad6 = kRight;
constexpr std::uint8_t kKeypad1 = kEnd, kKeypad2 = kDown, kKeypad3 = kPgDn, kKeypad0 = kIns, kKeypadDot = kDel;
// The 102nd key, between left Shift and Z on international keyboards.
constexpr std::uint8_t kExtraBackslash = 86;
// What F11 and F12 send (set 1 make codes) ...
constexpr std::uint8_t kF11Make = 87, kF12Make = 88;
// ... and what the BIOS puts in the buffer for them (INT 16h function 10h).
constexpr std::uint8_t kF11 = 133, kF12 = 134;
// Keys that send an 0xE0 prefix before the make code of the key they copy:
// the grey cursor keys, right Ctrl and Alt, the keypad's Enter and slash. The
// BIOS buffers them with the codes above (kEnter, kSlash, kUp, ...).
constexpr std::uint8_t kExtendedPrefix = 0xE0;
// Pause sends its make codes after an 0xE1 prefix.
constexpr std::uint8_t kPausePrefix = 0xE1;
// A break code (key released) is the make code with the top bit set.
constexpr std::uint8_t kBreakBit = 0x80;
}  // namespace scan

// The scan code of the key that types character `c` on a US keyboard (with or
// without Shift), so that keys made from text look like real ones; 0 when no
// key types it alone.
constexpr std::uint8_t ScanCodeOfCharacter(std::uint8_t c) {
    constexpr const char* kUnshifted[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
    constexpr const char* kShifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "ZXCVBNM<>?"};
    constexpr std::uint8_t kFirstScan[] = {scan::k1, scan::kQ, scan::kA, scan::kZ};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; kUnshifted[r][i]; ++i) {
            if (static_cast<std::uint8_t>(kUnshifted[r][i]) == c || static_cast<std::uint8_t>(kShifted[r][i]) == c) {
                return static_cast<std::uint8_t>(kFirstScan[r] + i);
            }
        }
    }
    switch (c) {
    case chr::kSpace:
        return scan::kSpace;
    case '\\':
    case '|':
        return scan::kBackslash;
    case chr::kEnter:
        return scan::kEnter;
    case chr::kEsc:
        return scan::kEsc;
    case chr::kBackspace:
        return scan::kBackspace;
    case chr::kTab:
        return scan::kTab;
    default:
        return 0;
    }
}

}  // namespace pc
