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
constexpr std::uint8_t kF11 = 133, kF12 = 134;  // INT 16h function 10h codes
}  // namespace scan

}  // namespace pc
