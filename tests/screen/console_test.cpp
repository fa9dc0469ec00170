/*
 * Drives the text console through a rig with a machine, a headless host and a console, and reads
 * the outcome back from the cells, the cursor and the key queue. Columns and rows count from 1 on
 * a screen of 80 by 25, and an attribute byte holds the background in its high half and the
 * foreground in its low half. Cursor, colours and queued keys carry over from one call to the
 * next, so loops over cases build a new rig each time round.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_rig.h"

TEST(TextConsole, MoveCursorOutsideTheScreenIsIgnored) {
    // One coordinate of each pair is just past an edge, so a check missing on a single side shows.
    const std::pair<int, int> outside[] = {{0, 10}, {81, 10}, {10, 26}, {10, 0}};
    for (const auto& [column, row] : outside) {
        Rig rig;
        // A known place away from the home corner, so that ignoring the move can be told from
        // clamping or homing.
        rig.console.MoveCursor(5, 7);
        rig.console.MoveCursor(column, row);
        EXPECT_EQ(rig.Cursor(), std::make_pair(5, 7)) << column << "," << row;
        rig.console.PutChar('X');
        EXPECT_EQ(rig.Char(5, 7), 'X');
    }
}

TEST(TextConsole, WritingColumn80MovesToTheNextRow) {
    Rig rig;
    rig.console.MoveCursor(80, 3);
    rig.console.PutChar('A');
    EXPECT_EQ(rig.Char(80, 3), 'A');
    // The wrap comes with the write itself and not with the next character: 80,3 becomes 1,4 at
    // once.
    EXPECT_EQ(rig.Cursor(), std::make_pair(1, 4));
}

TEST(TextConsole, ControlBytes) {
    struct Case {
        int column;
        std::uint8_t byte;
        int expectedColumn;
    };
    // Backspace moves left without erasing and stops at column 1; CR goes home.
    const Case cases[] = {{1, 8, 1}, {5, 8, 4}, {40, 13, 1}};
    for (const auto& c : cases) {
        Rig rig;
        rig.console.MoveCursor(c.column, 10);
        const auto before = rig.machine.Cells();
        rig.console.PutChar(c.byte);
        EXPECT_EQ(rig.Cursor(), std::make_pair(c.expectedColumn, 10)) << int(c.byte);
        EXPECT_EQ(rig.machine.Cells(), before) << "no cell changes for byte " << int(c.byte);
    }
    Rig rig;
    rig.console.MoveCursor(7, 10);
    // A line feed keeps the column, so 7,10 becomes 7,11.
    rig.console.PutChar(10);
    EXPECT_EQ(rig.Cursor(), std::make_pair(7, 11));
    rig.console.PutChar(7);
    EXPECT_EQ(rig.host.Beeps(), 1u);
    EXPECT_EQ(rig.Cursor(), std::make_pair(7, 11));
    // 24 is a glyph (the up arrow), not a control byte.
    rig.console.PutChar(24);
    EXPECT_EQ(rig.Char(7, 11), 24);
}

TEST(TextConsole, LineFeedOnRow25ScrollsInTheCurrentColours) {
    Rig rig;
    rig.console.MoveCursor(1, 2);
    rig.console.PutText("second");
    rig.console.SetBackground(4);
    rig.console.MoveCursor(80, 25);
    rig.console.PutChar('Z');  // the one write that scrolls
    // The old row 2 is now row 1, and the Z written on row 25 stands on row 24.
    EXPECT_EQ(rig.Char(1, 1), 's');
    EXPECT_EQ(rig.Char(80, 24), 'Z');
    EXPECT_EQ(rig.Char(40, 25), ' ');
    // The new bottom row takes background 4 with the foreground 7 in force, which makes 0x47.
    EXPECT_EQ(rig.Attr(40, 25), 0x47);
    EXPECT_EQ(rig.Cursor(), std::make_pair(1, 25));
}

TEST(TextConsole, ColoursAreSetPiecewise) {
    Rig rig;
    rig.console.SetBackground(4);
    rig.console.SetForeground(14);
    // 4 in the high half and 14 in the low half make 0x4E; each setter leaves the other's half
    // alone.
    EXPECT_EQ(rig.console.Attribute(), 0x4E);
    rig.console.SetBackground(0);
    EXPECT_EQ(rig.console.Attribute(), 0x0E);
    rig.console.SetBackground(15);  // only the low three bits count
    // 15 & 7 is 7, so the high half is 7 and the blink bit stays clear.
    EXPECT_EQ(rig.console.Attribute(), 0x7E);
}

TEST(TextConsole, ClearScreenUsesTheBackgroundAndHomesTheCursor) {
    for (const int background : {7, 0}) {
        Rig rig;
        rig.console.MoveCursor(30, 12);
        rig.console.SetBackground(background);
        rig.console.ClearScreen();
        EXPECT_EQ(rig.Cursor(), std::make_pair(1, 1));
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                ASSERT_EQ(rig.Char(column, row), ' ');
                // The blanks carry foreground 7: 0x77 on background 7 and 0x07 on background 0.
                ASSERT_EQ(rig.Attr(column, row), (background << 4) | 7);
            }
    }
}

TEST(TextConsole, CopyToCellsLeavesCursorAndColours) {
    Rig rig;
    rig.console.MoveCursor(10, 5);
    rig.console.SetForeground(15);
    pc::CellMemory picture;
    // Cells are byte pairs, the character first and the attribute second, so the loop steps by
    // two.
    for (int i = 0; i < pc::kCellBytes; i += 2) {
        picture[i] = 0xDB;
        picture[i + 1] = 0x1C;
    }
    rig.console.CopyToCells(picture.data());
    EXPECT_EQ(rig.machine.Cells(), picture);
    EXPECT_EQ(rig.Cursor(), std::make_pair(10, 5));
    rig.console.PutText("ok");
    EXPECT_EQ(rig.Attr(10, 5), 0x0F);  // the current colours, not the picture's
}

TEST(TextConsole, PutNumber) {
    const std::pair<long, const char*> cases[] = {
        {-5, "-5"}, {0, "0"}, {9999, "9999"}, {-999, "-999"}, {32767, "32767"}};
    for (const auto& [value, text] : cases) {
        Rig rig;
        rig.console.MoveCursor(1, 1);
        rig.console.PutNumber(value);
        EXPECT_EQ(rig.host.RowText(1).substr(0, std::string(text).size()), text);
        // The cursor ends right after the last digit, which rules out padding: -999 leaves it at
        // column 5.
        EXPECT_EQ(rig.Cursor().first, 1 + static_cast<int>(std::string(text).size()));
    }
}

TEST(TextConsole, ExtendedKeyArrivesAsZeroThenScanCode) {
    Rig rig;
    rig.host.Type(Extended(pc::scan::kUp));
    rig.host.Type(host::CharKey('H'));
    EXPECT_EQ(rig.console.GetKey(), 0);
    // An extended key takes two GetKey calls, and between them the second half must count as
    // waiting.
    EXPECT_TRUE(rig.console.KeyWaiting());
    EXPECT_EQ(rig.console.GetKey(), pc::scan::kUp);
    EXPECT_EQ(rig.console.GetKey(), pc::scan::kUp);  // a capital H is the same code
    EXPECT_EQ(rig.host.NowUs(), 0u);                 // nothing waited
}

TEST(TextConsole, KeyWaitingNeverConsumes) {
    Rig rig;
    rig.machine.PushKey(host::CharKey('x'));
    EXPECT_TRUE(rig.console.KeyWaiting());
    EXPECT_TRUE(rig.console.KeyWaiting());
    EXPECT_EQ(rig.console.GetKey(), 'x');
    EXPECT_FALSE(rig.console.KeyWaiting());
}

TEST(TextConsole, KeyboardBufferHoldsFifteenKeys) {
    Rig rig;
    // Twenty keys, a to t, meet room for fifteen: a to o are kept and the later ones are dropped.
    for (int i = 0; i < 20; ++i) rig.machine.PushKey(host::CharKey(static_cast<std::uint8_t>('a' + i)));
    EXPECT_EQ(rig.machine.QueuedKeyCount(), pc::kKeyBufferSize);
    std::string read;
    while (rig.machine.KeyQueued()) read += static_cast<char>(rig.console.GetKey());
    EXPECT_EQ(read, "abcdefghijklmno");
}

TEST(TextConsole, BreakKeyPrintsCaretCAndEndsWith255ThroughTheExitHandlers) {
    Rig rig;
    // The handler captures nothing and gets a null context, so it counts in a static, set to 0
    // again in case the test is repeated in one process.
    static int handlerRuns;
    handlerRuns = 0;
    rig.machine.SetExitProcedure(pc::ExitProcedure{[](pc::Machine&, void*) { ++handlerRuns; }, nullptr});
    rig.console.MoveCursor(5, 10);
    // This q is never delivered: the break ends the program first and empties the queue.
    rig.machine.PushKey(host::CharKey('q'));
    rig.machine.PressBreak();
    try {
        rig.console.GetKey();
        FAIL() << "the program should have ended";
    } catch (const host::ProgramEnded& end) {
        EXPECT_EQ(end.status, 255);
    }
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_EQ(rig.Char(5, 10), '^');
    EXPECT_EQ(rig.Char(6, 10), 'C');
    EXPECT_EQ(rig.Cursor(), std::make_pair(1, 11));
    EXPECT_FALSE(rig.machine.KeyQueued());
}

TEST(TextConsole, HideAndShowKeepTheCursorShape) {
    Rig rig;
    rig.machine.SetCursorShape(0x0D, 0x0E);
    rig.console.HideCursor();
    EXPECT_FALSE(rig.machine.CursorVisible());
    EXPECT_EQ(rig.machine.CursorEndLine(), 0x0E);
    rig.console.ShowCursor();
    EXPECT_TRUE(rig.machine.CursorVisible());
    EXPECT_EQ(rig.machine.CursorStartLine(), 0x0D);
    EXPECT_EQ(rig.machine.CursorEndLine(), 0x0E);
}

TEST(TextConsole, RunTimeServices) {
    Rig rig;
    std::set<int> seen;
    // Enough draws for both values to turn up; the bound itself, here 2, must never come back.
    for (int i = 0; i < 200; ++i) seen.insert(rig.console.RandomBelow(2));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    for (int i = 0; i < 1000; ++i) ASSERT_LT(rig.console.RandomBelow(15), 15);
    EXPECT_EQ(screen::TextConsole::UpperAscii('y'), 'Y');
    // '{' comes right after 'z' and 0x82 lies beyond ASCII, so neither may be taken for a small
    // letter.
    for (const std::uint8_t unchanged : {std::uint8_t{'Y'}, std::uint8_t{'5'}, std::uint8_t{0x82}, std::uint8_t{'{'}})
        EXPECT_EQ(screen::TextConsole::UpperAscii(unchanged), unchanged);
}

TEST(TextConsole, StartingColoursComeFromTheCellUnderTheCursor) {
    pc::Machine machine;
    // Byte 1 is the attribute of the top left cell. It is set before the console is built, because
    // the console takes its starting colours from it; 0x9E without the top bit is 0x1E.
    machine.Cells()[1] = 0x9E;  // blink bit set
    host::HeadlessHost host(machine);
    screen::TextConsole console(machine);
    EXPECT_EQ(console.Attribute(), 0x1E);
}
