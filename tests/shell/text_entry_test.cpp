// The rounds field's typing and the number read from it.
#include "shell/text_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "pc/keys.h"
#include "screen/text_console.h"

namespace {

// A malformed text gives 0, not the part read so far: blanks may lead, but the one after 12 spoils
// the whole number. The sign comes before the dollar, so -$1E2 is -(256 + 224 + 2) = -482. The
// value alone doesn't tell a refused text from a typed 0.
TEST(TextToInt, BlanksSignDecimalOrDollarHexAndNothingElse) {
    const struct {
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"-0", 0},
        {"X", 0},
        {"12 ", 0},
        {" 12", 12},
        {"-5", -5},
        {"+7", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"$270F", 9999},
        {"  $40", 64},
        {"-$1E2", -482},
        {"$", 0},
        {"-", 0},
        {"+-1", 0},
        {"1-", 0},
        {"$G", 0},
        {"0482", 482},
        {std::string("\0M", 2), 0},  // an arrow key's two bytes
        {"99999999999", 0},          // too long for any number
    };
    for (const auto& c : cases) EXPECT_EQ(shell::TextToInt(c.text), c.value) << '"' << c.text << '"';
}

// Members are built in this order, and host and console both take the machine, so it must be
// declared first.
struct ReadRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    screen::TextConsole console{machine};
    ReadRig() {
        // The field's row holds dots, so untouched cells show.
        console.SetForeground(screen::kWhite);
        console.SetBackground(screen::kBlack);
        console.MoveCursor(1, 16);
        for (int i = 0; i < 40; ++i) console.PutChar('.');
        // The caller's colours: yellow on grey.
        console.SetForeground(screen::kYellow);
        // Differs from the row's white, so a cell's foreground tells what wrote it last: F for the
        // dots, E for an echo in the caller's colour.
        console.SetBackground(screen::kLightGrey);
        console.MoveCursor(11, 16);
    }
};

TEST(ReadText, EchoesUpperCasedUpToTheMaximumAndBackspaceErases) {
    using Keys = std::vector<pc::KeyEvent>;
    // The arrow carries character 0 and its scan code, which ReadText is expected to hand back as
    // two characters, 0 and M.
    const pc::KeyEvent bs = host::CharKey(pc::chr::kBackspace), right{0, pc::scan::kRight};
    const auto text = [](const std::string& s) {
        Keys keys;
        for (const char c : s) keys.push_back(host::CharKey(static_cast<std::uint8_t>(c)));
        return keys;
    };
    const auto with = [](Keys a, const Keys& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* name;
        Keys keys;
        std::string result;
        // Two columns more than the four a text may fill, so an echo past the maximum would show.
        std::string cells;    // columns 11-16 afterwards
        // Backspace's light blue carries over to the next key: after a, b, Backspace, c, column 12
        // holds C in colour 9, not E.
        std::string colours;  // their foregrounds in hex, as the echo left them
        int cursorColumn;
    } cases[] = {
        {"Backspace on an empty text does nothing", with({bs}, text("a")), "A", "A.....",
         "EF"
         "FFFF",
         12},
        {"the fifth key is dropped unseen", text("12345"), "1234", "1234..", "EEEEFF", 15},
        {"letters are upper-cased, nothing else", text("q$z7"), "Q$Z7", "Q$Z7..", "EEEEFF", 15},
        {"Backspace erases in light blue", with(text("ab"), with({bs}, text("c"))), "AC", "AC....", "E9FFFF", 13},
        {"Backspace frees room at the end", with(text("1234"), with({bs}, text("56"))), "1235", "1235..", "EEE9FF", 15},
        {"an extended key is two characters", {right}, std::string("\0M", 2), std::string("\0M....", 6), "EEFFFF", 13},
        {"only the 0 of an arrow fits in the last place", with(text("123"), {right}), std::string("123\0", 4),
         std::string("123\0..", 6), "EEEEFF", 15},
    };
    for (const auto& c : cases) {
        ReadRig rig;
        for (const auto& key : c.keys) rig.host.Type(key);
        // The whole script is queued beforehand, as ReadText takes its keys within one call and
        // returns at Enter.
        rig.host.Type(host::CharKey(pc::chr::kEnter));
        EXPECT_EQ(shell::ReadText(rig.console, 4), c.result) << c.name;
        std::string cells, colours;
        for (int column = 11; column <= 16; ++column) {
            cells += static_cast<char>(rig.host.CharAt(column, 16));
            // The low four bits are the foreground; the background is dropped. Yellow on light
            // grey is 0x7E and gives E.
            colours += "0123456789ABCDEF"[rig.host.AttributeAt(column, 16) & 0x0F];
        }
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(colours, c.colours) << c.name;
        EXPECT_EQ(rig.console.CursorColumn(), c.cursorColumn) << c.name;
        EXPECT_EQ(rig.host.ScriptLeft(), 0u) << c.name << ": Enter ends the reading";
    }
}

}  // namespace
