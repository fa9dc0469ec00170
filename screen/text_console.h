// The text console every screen draws on and reads keys from: 80 by 25 cells,
// a cursor, the current colours, the keyboard with its extended keys, waits,
// whole-screen copies, and the run-time services beside it.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/machine.h"

namespace screen {

// The sixteen text colours; backgrounds are 0-7.
using ColourNumber = std::uint8_t;
enum : ColourNumber {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGrey = 7,
    kGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

// A colour as the console and the prompt take it. Like the byte parameter it
// stands for, it keeps the low eight bits of whatever number it is given, so
// that settings held as integers pass straight in.
class Colour {
public:
    constexpr Colour(int number) : number_(static_cast<ColourNumber>(number & 0xFF)) {}
    constexpr ColourNumber Number() const { return number_; }
    bool operator==(const Colour&) const = default;

private:
    ColourNumber number_;
};

class TextConsole {
public:
    // Takes over the machine's screen as it is: the current colours come from
    // the cell under the cursor, without the blink bit.
    explicit TextConsole(pc::Machine& machine);

    pc::Machine& Machine() { return machine_; }

    void ClearScreen();
    void MoveCursor(int column, int row);  // 1-based; outside the screen is ignored
    void SetForeground(Colour colour);     // 0-15
    void SetBackground(Colour colour);     // 0-7; higher numbers keep their low three bits
    void PutChar(std::uint8_t byte);
    void PutText(std::string_view text);
    void PutNumber(long value);
    void EndLine();
    std::uint8_t GetKey();
    bool KeyWaiting();
    void WaitMs(std::uint16_t milliseconds);
    void CopyToCells(const std::uint8_t* cells4000);
    void HideCursor();
    void ShowCursor();

    std::uint8_t Attribute() const { return attribute_; }
    void SetAttribute(std::uint8_t attribute) { attribute_ = attribute; }
    // The cursor, 1-based.
    int CursorColumn() const { return machine_.CursorColumn() + 1; }
    int CursorRow() const { return machine_.CursorRow() + 1; }

    // Run-time services.
    std::uint16_t RandomBelow(std::uint16_t n) { return machine_.Random().NextBelow(n); }
    void SeedRandom() { machine_.SeedRandom(); }
    static std::uint8_t UpperAscii(std::uint8_t byte) {
        return (byte >= 'a' && byte <= 'z') ? static_cast<std::uint8_t>(byte - 'a' + 'A') : byte;
    }
    [[noreturn]] void EndProgram(int status) { machine_.EndProgram(status); }

private:
    // Ctrl-Break ends the program at the next key read or write.
    void CheckBreak();
    void ScrollUp();
    void LineFeed();

    pc::Machine& machine_;
    std::uint8_t attribute_ = 0x07;
    std::uint8_t pendingScan_ = 0;
    bool scanPending_ = false;
    bool breaking_ = false;
};

}  // namespace screen
