#include "host/keyboard/pc_keyboard.h"

#include "pc/keys.h"

namespace host::keyboard {

namespace {

// What the BIOS returns in AX for a key of the main block and keypad: the scan
// code in the high byte, the character in the low one; 0 where it puts
// nothing in the buffer. Indexed by make code.
struct BiosCodes {
    std::uint16_t normal, shift, ctrl, alt;
};

constexpr BiosCodes kMainBlock[0x59] = {
    {0, 0, 0, 0},                      // 00
    {0x011B, 0x011B, 0x011B, 0},       // 01 Esc
    {0x0231, 0x0221, 0, 0x7800},       // 02 1 !
    {0x0332, 0x0340, 0x0300, 0x7900},  // 03 2 @
    {0x0433, 0x0423, 0, 0x7A00},       // 04 3 #
    {0x0534, 0x0524, 0, 0x7B00},       // 05 4 $
    {0x0635, 0x0625, 0, 0x7C00},       // 06 5 %
    {0x0736, 0x075E, 0x071E, 0x7D00},  // 07 6 ^
    {0x0837, 0x0826, 0, 0x7E00},       // 08 7 &
    {0x0938, 0x092A, 0, 0x7F00},       // 09 8 *
    {0x0A39, 0x0A28, 0, 0x8000},       // 0A 9 (
    {0x0B30, 0x0B29, 0, 0x8100},       // 0B 0 )
    {0x0C2D, 0x0C5F, 0x0C1F, 0x8200},  // 0C - _
    {0x0D3D, 0x0D2B, 0, 0x8300},       // 0D = +
    {0x0E08, 0x0E08, 0x0E7F, 0},       // 0E Backspace
    {0x0F09, 0x0F00, 0, 0},            // 0F Tab
    {0x1071, 0x1051, 0x1011, 0x1000},  // 10 q
    {0x1177, 0x1157, 0x1117, 0x1100},  // 11 w
    {0x1265, 0x1245, 0x1205, 0x1200},  // 12 e
    {0x1372, 0x1352, 0x1312, 0x1300},  // 13 r
    {0x1474, 0x1454, 0x1414, 0x1400},  // 14 t
    {0x1579, 0x1559, 0x1519, 0x1500},  // 15 y
    {0x1675, 0x1655, 0x1615, 0x1600},  // 16 u
    {0x1769, 0x1749, 0x1709, 0x1700},  // 17 i
    {0x186F, 0x184F, 0x180F, 0x1800},  // 18 o
    {0x1970, 0x1950, 0x1910, 0x1900},  // 19 p
    {0x1A5B, 0x1A7B, 0x1A1B, 0},       // 1A [ {
    {0x1B5D, 0x1B7D, 0x1B1D, 0},       // 1B ] }
    {0x1C0D, 0x1C0D, 0x1C0A, 0},       // 1C Enter
    {0, 0, 0, 0},                      // 1D Ctrl
    {0x1E61, 0x1E41, 0x1E01, 0x1E00},  // 1E a
    {0x1F73, 0x1F53, 0x1F13, 0x1F00},  // 1F s
    {0x2064, 0x2044, 0x2004, 0x2000},  // 20 d
    {0x2166, 0x2146, 0x2106, 0x2100},  // 21 f
    {0x2267, 0x2247, 0x2207, 0x2200},  // 22 g
    {0x2368, 0x2348, 0x2308, 0x2300},  // 23 h
    {0x246A, 0x244A, 0x240A, 0x2400},  // 24 j
    {0x256B, 0x254B, 0x250B, 0x2500},  // 25 k
    {0x266C, 0x264C, 0x260C, 0x2600},  // 26 l
    {0x273B, 0x273A, 0, 0},            // 27 ; :
    {0x2827, 0x2822, 0, 0},            // 28 ' "
    {0x2960, 0x297E, 0, 0},            // 29 ` ~
    {0, 0, 0, 0},                      // 2A left Shift
    {0x2B5C, 0x2B7C, 0x2B1C, 0},       // 2B \ |
    {0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},  // 2C z
    {0x2D78, 0x2D58, 0x2D18, 0x2D00},  // 2D x
    {0x2E63, 0x2E43, 0x2E03, 0x2E00},  // 2E c
    {0x2F76, 0x2F56, 0x2F16, 0x2F00},  // 2F v
    {0x3062, 0x3042, 0x3002, 0x3000},  // 30 b
    {0x316E, 0x314E, 0x310E, 0x3100},  // 31 n
    {0x326D, 0x324D, 0x320D, 0x3200},  // 32 m
    {0x332C, 0x333C, 0, 0},            // 33 , <
    {0x342E, 0x343E, 0, 0},            // 34 . >
    {0x352F, 0x353F, 0, 0},            // 35 / ?
    {0, 0, 0, 0},                      // 36 right Shift
    {0x372A, 0x372A, 0, 0},            // 37 keypad *
    {0, 0, 0, 0},                      // 38 Alt
    {0x3920, 0x3920, 0x3920, 0x3920},  // 39 Space
    {0, 0, 0, 0},                      // 3A Caps Lock
    {0x3B00, 0x5400, 0x5E00, 0x6800},  // 3B F1
    {0x3C00, 0x5500, 0x5F00, 0x6900},  // 3C F2
    {0x3D00, 0x5600, 0x6000, 0x6A00},  // 3D F3
    {0x3E00, 0x5700, 0x6100, 0x6B00},  // 3E F4
    {0x3F00, 0x5800, 0x6200, 0x6C00},  // 3F F5
    {0x4000, 0x5900, 0x6300, 0x6D00},  // 40 F6
    {0x4100, 0x5A00, 0x6400, 0x6E00},  // 41 F7
    {0x4200, 0x5B00, 0x6500, 0x6F00},  // 42 F8
    {0x4300, 0x5C00, 0x6600, 0x7000},  // 43 F9
    {0x4400, 0x5D00, 0x6700, 0x7100},  // 44 F10
    {0, 0, 0, 0},                      // 45 Num Lock
    {0, 0, 0, 0},                      // 46 Scroll Lock
    // The keypad: `normal` is its cursor-key meaning, `shift` its digit.
    {0x4700, 0x4737, 0x7700, 0},       // 47 7 Home
    {0x4800, 0x4838, 0, 0},            // 48 8 Up
    {0x4900, 0x4939, 0x8400, 0},       // 49 9 PgUp
    {0x4A2D, 0x4A2D, 0, 0},            // 4A keypad -
    {0x4B00, 0x4B34, 0x7300, 0},       // 4B 4 Left
    {0, 0x4C35, 0, 0},                 // 4C 5
    {0x4D00, 0x4D36, 0x7400, 0},       // 4D 6 Right
    {0x4E2B, 0x4E2B, 0, 0},            // 4E keypad +
    {0x4F00, 0x4F31, 0x7500, 0},       // 4F 1 End
    {0x5000, 0x5032, 0, 0},            // 50 2 Down
    {0x5100, 0x5133, 0x7600, 0},       // 51 3 PgDn
    {0x5200, 0x5230, 0, 0},            // 52 0 Ins
    {0x5300, 0x532E, 0, 0},            // 53 . Del
    {0, 0, 0, 0},                      // 54
    {0, 0, 0, 0},                      // 55
    {0x565C, 0x567C, 0x561C, 0},       // 56 the ISO keyboard's extra \ |
    {0x8500, 0x8700, 0x8900, 0x8B00},  // 57 F11
    {0x8600, 0x8800, 0x8A00, 0x8C00},  // 58 F12
};

bool IsLetter(std::uint8_t make) {
    return (make >= pc::scan::kQ && make <= pc::scan::kP) || (make >= pc::scan::kA && make <= pc::scan::kL) ||
           (make >= pc::scan::kZ && make <= pc::scan::kM);
}

bool IsKeypadDigitKey(std::uint8_t make) {
    return make >= pc::scan::kHome && make <= pc::scan::kDel && make != pc::scan::kKeypadMinus &&
           make != pc::scan::kKeypadPlus;
}

Translation KeyOf(std::uint16_t ax) {
    if (ax == 0) return {};
    return Translation{Translation::Kind::Key,
                       pc::KeyEvent{static_cast<std::uint8_t>(ax & 0xFF), static_cast<std::uint8_t>(ax >> 8)}};
}

// USB HID usage (keyboard page) -> PC key. Usages 4-29 are the letters A-Z.
constexpr std::uint8_t kLetterMake[26] = {
    pc::scan::kA, pc::scan::kB, pc::scan::kC, pc::scan::kD, pc::scan::kE, pc::scan::kF, pc::scan::kG,
    pc::scan::kH, pc::scan::kI, pc::scan::kJ, pc::scan::kK, pc::scan::kL, pc::scan::kM, pc::scan::kN,
    pc::scan::kO, pc::scan::kP, pc::scan::kQ, pc::scan::kR, pc::scan::kS, pc::scan::kT, pc::scan::kU,
    pc::scan::kV, pc::scan::kW, pc::scan::kX, pc::scan::kY, pc::scan::kZ,
};

struct UsageKey {
    int usage;
    PcKey key;
};

constexpr UsageKey kUsages[] = {
    {40, {0, pc::scan::kEnter}},
    {41, {0, pc::scan::kEsc}},
    {42, {0, pc::scan::kBackspace}},
    {43, {0, pc::scan::kTab}},
    {44, {0, pc::scan::kSpace}},
    {45, {0, pc::scan::kMinus}},
    {46, {0, pc::scan::kEquals}},
    {47, {0, pc::scan::kLeftBracket}},
    {48, {0, pc::scan::kRightBracket}},
    {49, {0, pc::scan::kBackslash}},
    {50, {0, pc::scan::kBackslash}},  // the ISO keyboard's key left of Enter
    {51, {0, pc::scan::kSemicolon}},
    {52, {0, pc::scan::kApostrophe}},
    {53, {0, pc::scan::kBackquote}},
    {54, {0, pc::scan::kComma}},
    {55, {0, pc::scan::kPeriod}},
    {56, {0, pc::scan::kSlash}},
    {57, {0, pc::scan::kCapsLock}},
    {68, {0, pc::scan::kF11Make}},
    {69, {0, pc::scan::kF12Make}},  // F11, F12: the keyboard's own make codes
    {70, {pc::scan::kExtendedPrefix, 0x37}},
    {71, {0, pc::scan::kScrollLock}},
    {72, {pc::scan::kPausePrefix, 0x45}},  // Pause
    {73, {pc::scan::kExtendedPrefix, pc::scan::kIns}},
    {74, {pc::scan::kExtendedPrefix, pc::scan::kHome}},
    {75, {pc::scan::kExtendedPrefix, pc::scan::kPgUp}},
    {76, {pc::scan::kExtendedPrefix, pc::scan::kDel}},
    {77, {pc::scan::kExtendedPrefix, pc::scan::kEnd}},
    {78, {pc::scan::kExtendedPrefix, pc::scan::kPgDn}},
    {79, {pc::scan::kExtendedPrefix, pc::scan::kRight}},
    {80, {pc::scan::kExtendedPrefix, pc::scan::kLeft}},
    {81, {pc::scan::kExtendedPrefix, pc::scan::kDown}},
    {82, {pc::scan::kExtendedPrefix, pc::scan::kUp}},
    {83, {0, pc::scan::kNumLock}},
    {84, {pc::scan::kExtendedPrefix, pc::scan::kSlash}},
    {85, {0, pc::scan::kKeypadStar}},
    {86, {0, pc::scan::kKeypadMinus}},
    {87, {0, pc::scan::kKeypadPlus}},
    {88, {pc::scan::kExtendedPrefix, pc::scan::kEnter}},
    {89, {0, pc::scan::kEnd}},
    {90, {0, pc::scan::kDown}},
    {91, {0, pc::scan::kPgDn}},
    {92, {0, pc::scan::kLeft}},
    {93, {0, pc::scan::kKeypad5}},
    {94, {0, pc::scan::kRight}},
    {95, {0, pc::scan::kHome}},
    {96, {0, pc::scan::kUp}},
    {97, {0, pc::scan::kPgUp}},
    {98, {0, pc::scan::kIns}},
    {99, {0, pc::scan::kDel}},
    {100, {0, 0x56}},                          // the ISO keyboard's extra key
    {101, {pc::scan::kExtendedPrefix, 0x5D}},  // Menu
    // The keypad = and , of some keyboards: the PC has them only in the main block.
    {103, {0, pc::scan::kEquals}},
    {133, {0, pc::scan::kComma}},
    {224, {0, pc::scan::kCtrl}},
    {225, {0, pc::scan::kLeftShift}},
    {226, {0, pc::scan::kAlt}},
    {227, {pc::scan::kExtendedPrefix, 0x5B}},
    {228, {pc::scan::kExtendedPrefix, pc::scan::kCtrl}},
    {229, {0, pc::scan::kRightShift}},
    {230, {pc::scan::kExtendedPrefix, pc::scan::kAlt}},
    {231, {pc::scan::kExtendedPrefix, 0x5C}},
};

}  // namespace

PcKey FromHidUsage(int usage) {
    if (usage >= 4 && usage <= 29) return PcKey{0, kLetterMake[usage - 4]};
    if (usage >= 30 && usage <= 39) return PcKey{0, static_cast<std::uint8_t>(pc::scan::k1 + (usage - 30))};  // 1-9, 0
    if (usage >= 58 && usage <= 67) return PcKey{0, static_cast<std::uint8_t>(pc::scan::kF1 + (usage - 58))};
    for (const auto& u : kUsages)
        if (u.usage == usage) return u.key;
    return {};
}

bool IsModifier(PcKey key) {
    if (key.prefix == pc::scan::kPausePrefix) return false;
    switch (key.make) {
    case pc::scan::kCtrl:
    case pc::scan::kAlt:
        return true;
    case pc::scan::kLeftShift:
    case pc::scan::kRightShift:
    case pc::scan::kCapsLock:
    case pc::scan::kNumLock:
    case pc::scan::kScrollLock:
        return key.prefix == 0;
    default:
        return false;
    }
}

Translation Translate(PcKey key, const Modifiers& m) {
    if (!key || IsModifier(key)) return {};
    if (key.prefix == pc::scan::kPausePrefix) {
        // Pause: with Ctrl it is Break.
        if (m.ctrl) return Translation{Translation::Kind::Break, {}};
        return {};
    }
    if (key.prefix == pc::scan::kExtendedPrefix) {
        switch (key.make) {
        case pc::scan::kEnter:  // keypad Enter
            if (m.alt) return {};
            return KeyOf(m.ctrl ? 0x1C0A : 0x1C0D);
        case pc::scan::kSlash:  // keypad /
            if (m.alt || m.ctrl) return {};
            return KeyOf(0x352F);
        default:
            break;
        }
        // The grey cursor keys: always their cursor meaning, whatever Num Lock says.
        if (IsKeypadDigitKey(key.make) && key.make != pc::scan::kKeypad5) {
            const BiosCodes& codes = kMainBlock[key.make];
            if (m.alt) return {};
            return KeyOf(m.ctrl ? codes.ctrl : codes.normal);
        }
        return {};  // Print Screen, the Windows and Menu keys
    }
    if (key.make >= sizeof kMainBlock / sizeof kMainBlock[0]) return {};
    const BiosCodes& codes = kMainBlock[key.make];
    if (m.ctrl && !m.alt && key.make == pc::scan::kC) return Translation{Translation::Kind::Break, {}};
    if (m.alt) return KeyOf(codes.alt);
    if (m.ctrl) return KeyOf(codes.ctrl);
    bool shifted = m.shift;
    if (IsLetter(key.make) && m.capsLock) shifted = !shifted;
    if (IsKeypadDigitKey(key.make) && m.numLock) shifted = !shifted;
    return KeyOf(shifted ? codes.shift : codes.normal);
}

bool DeliverTo(pc::Machine& machine, const Translation& translation) {
    switch (translation.kind) {
    case Translation::Kind::Key:
        // Deliberate: a full keyboard buffer drops the key, as the BIOS does.
        machine.PushKey(translation.key);
        return false;
    case Translation::Kind::Break:
        machine.PressBreak();
        return true;
    case Translation::Kind::None:
        break;
    }
    return false;
}

}  // namespace host::keyboard
