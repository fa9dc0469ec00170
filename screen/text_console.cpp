/*
 * Keeps the screen as a buffer of character and attribute pairs and serves keys from the machine's
 * keyboard queue. PutText, PutNumber and EndLine all go through PutChar, which stores the pair,
 * advances the cursor and scrolls by way of LineFeed when the bottom row is passed. The cursor
 * lives in the machine and is 0-based there, while MoveCursor takes 1-based positions. Output, key
 * reads and waits also look for a break request, so the program can end inside any of those calls.
 */
#include "screen/text_console.h"

#include <cstring>
#include <string>

#include "pc/keys.h"

namespace screen {

namespace {
constexpr int kColumns = pc::kColumns;
constexpr int kRows = pc::kRows;
}  // namespace

TextConsole::TextConsole(pc::Machine& machine) : machine_(machine) {
    // A cell is two bytes, character first: row 1, column 3 gives 2 * (80 + 3) = 166, with its
    // attribute at 167.
    const int offset = 2 * (kColumns * machine_.CursorRow() + machine_.CursorColumn());
    attribute_ = machine_.Cells()[offset + 1] & 0x7F;
}

void TextConsole::CheckBreak() {
    // The flag is tested first because the "^C" below goes through PutChar, which calls this
    // method again; the nested calls must return at once.
    if (breaking_ || !machine_.Keyboard().TakeBreak()) return;
    // The break key: the keyboard is emptied, "^C" and a line end go to the
    // screen, and the program ends through the exit handlers with status 255.
    breaking_ = true;
    machine_.Keyboard().Clear();
    // The second half of an extended key is held here, not in the keyboard, so clearing the
    // keyboard does not drop it.
    scanPending_ = false;
    PutText("^C");
    EndLine();
    EndProgram(255);
}

void TextConsole::ClearScreen() {
    auto& cells = machine_.Cells();
    for (int i = 0; i < pc::kCellBytes; i += 2) {
        cells[i] = 0x20;
        cells[i + 1] = attribute_;
    }
    machine_.SetCursorPosition(0, 0);
}

void TextConsole::MoveCursor(int column, int row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    machine_.SetCursorPosition(column - 1, row - 1);
}

void TextConsole::SetForeground(Colour colour) {
    // The mask 0x70 keeps the background and clears bit 7: 0x1F with colour 4 becomes 0x14.
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour.Number() & 0x0F));
}

void TextConsole::SetBackground(Colour colour) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour.Number() & 0x07) << 4));
}

void TextConsole::ScrollUp() {
    auto& cells = machine_.Cells();
    // Source and target overlap, hence memmove: 24 rows, 3840 bytes, move up by 160.
    std::memmove(cells.data(), cells.data() + 2 * kColumns, 2 * kColumns * (kRows - 1));
    for (int c = 0; c < kColumns; ++c) {
        cells[2 * (kColumns * (kRows - 1) + c)] = 0x20;
        cells[2 * (kColumns * (kRows - 1) + c) + 1] = attribute_;
    }
    machine_.TouchDisplay();
}

void TextConsole::LineFeed() {
    const int column = machine_.CursorColumn();
    const int row = machine_.CursorRow();
    if (row + 1 >= kRows) {
        ScrollUp();
        machine_.SetCursorPosition(column, kRows - 1);
    } else {
        machine_.SetCursorPosition(column, row + 1);
    }
}

void TextConsole::PutChar(std::uint8_t byte) {
    CheckBreak();
    const int column = machine_.CursorColumn();
    const int row = machine_.CursorRow();
    switch (byte) {
    case pc::chr::kCarriageReturn:
        machine_.SetCursorPosition(0, row);
        return;
    case pc::chr::kLineFeed:
        LineFeed();
        return;
    case pc::chr::kBackspace:
        // Only the cursor moves; the character stays, and column 0 does not lead back to the row
        // above.
        if (column > 0) machine_.SetCursorPosition(column - 1, row);
        return;
    case pc::chr::kBell:
        machine_.Host().Beep();
        return;
    default:
        break;
    }
    auto& cells = machine_.Cells();
    const int offset = 2 * (kColumns * row + column);
    cells[offset] = byte;
    cells[offset + 1] = attribute_;
    // The wrap comes right after the last column is written, so a character in the bottom right
    // cell scrolls the whole screen.
    if (column + 1 >= kColumns) {
        machine_.SetCursorPosition(0, row);
        LineFeed();
    } else {
        machine_.SetCursorPosition(column + 1, row);
    }
}

void TextConsole::PutText(std::string_view text) {
    // Texts are at most 255 bytes long.
    if (text.size() > 255) text = text.substr(0, 255);
    for (const char c : text) PutChar(static_cast<std::uint8_t>(c));
}

void TextConsole::PutNumber(long value) { PutText(std::to_string(value)); }

void TextConsole::EndLine() {
    PutChar(pc::chr::kCarriageReturn);
    PutChar(pc::chr::kLineFeed);
}

// An extended key takes two calls: the up arrow returns 0, then 72. The held scan code is served
// before the queue, so the two halves stay together.
std::uint8_t TextConsole::GetKey() {
    CheckBreak();
    if (scanPending_) {
        scanPending_ = false;
        return pendingScan_;
    }
    while (!machine_.Keyboard().Queued()) {
        machine_.Host().WaitForKey();
        CheckBreak();
    }
    const pc::KeyEvent key = machine_.Keyboard().Pop();
    if (key.charCode != pc::chr::kNone) return key.charCode;
    if (key.scanCode == 0) return pc::chr::kCtrlC;  // both codes 0: the break key's own entry
    pendingScan_ = key.scanCode;
    scanPending_ = true;
    return 0;
}

bool TextConsole::KeyWaiting() {
    CheckBreak();
    if (scanPending_) return true;
    machine_.Host().Poll();
    CheckBreak();
    return machine_.Keyboard().Queued();
}

void TextConsole::WaitMs(std::uint16_t milliseconds) {
    if (milliseconds == 0) return;
    machine_.Host().Sleep(std::uint32_t{milliseconds} * 1000);
    // A host cuts a wait short when the break key is pressed, so that a long
    // pause does not hold the program's end back.
    CheckBreak();
}

void TextConsole::CopyToCells(const std::uint8_t* cells4000) {
    // The source must hold kCellBytes bytes in cell order. The cursor and the current attribute
    // stay as they were.
    std::memcpy(machine_.Cells().data(), cells4000, pc::kCellBytes);
    machine_.TouchDisplay();
}

void TextConsole::HideCursor() {
    // Interrupt 10h: read the shape (function 3), write it back with the
    // start line's "invisible" bit set (function 1); the end line is kept.
    const std::uint8_t start = machine_.CursorStartLine();
    const std::uint8_t end = machine_.CursorEndLine();
    machine_.SetCursorShape(static_cast<std::uint8_t>(start | 0x20), end);
}

void TextConsole::ShowCursor() {
    const std::uint8_t start = machine_.CursorStartLine();
    const std::uint8_t end = machine_.CursorEndLine();
    machine_.SetCursorShape(static_cast<std::uint8_t>(start & 0x1F), end);
}

}  // namespace screen
