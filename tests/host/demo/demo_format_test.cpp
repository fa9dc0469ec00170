// The demo's text: what a reader refuses, and what it reads of a damaged file.
#include "host/demo/demo_format.h"

#include <gtest/gtest.h>

namespace {

// Checks the demo text in both directions: events go through the writer and come back through
// ParseDemo, then hand-written texts probe the parser's limits. ParseDemo has two kinds of bad
// outcome. It returns false with an error when the first line is not a demo of the format it
// plays; for trouble further down it returns true, keeps the events read so far and describes the
// trouble in the damage field.
TEST(DemoFormat, EveryEventComesBackAsWritten) {
    std::vector<demo::DemoEvent> events(9);
    events[0].kind = demo::EventKind::Key;
    events[0].key = {0x00, 0x48};
    events[1].kind = demo::EventKind::Break;
    events[1].call = 3;
    events[1].timeMs = 70;
    events[2].kind = demo::EventKind::Clock;
    events[2].call = 3;
    events[2].timeMs = 70;
    events[2].clock = {8639999, 123456789012ull};
    events[3].kind = demo::EventKind::Hold;
    events[3].call = 900;
    events[3].timeMs = 99000;
    events[3].heldMs = 5000;
    // A mark has no letter of its own: it is written as the two steps alone, here 950 - 900 = 50
    // calls and 100000 - 99000 = 1000 ms.
    events[4].kind = demo::EventKind::Mark;
    events[4].call = 950;
    events[4].timeMs = 100000;
    events[5].kind = demo::EventKind::Mark;  // a line like the one before
    events[5].call = 1000;
    events[5].timeMs = 101000;
    events[6].kind = demo::EventKind::Key;  // a character with its own key
    events[6].call = 1001;
    events[6].timeMs = 101001;
    events[6].key = {'q', 0x10};
    events[7].kind = demo::EventKind::Key;  // and one typed otherwise (Alt, a keypad)
    events[7].call = 1002;
    events[7].timeMs = 101002;
    events[7].key = {'8', 0x48};
    events[8].kind = demo::EventKind::End;
    events[8].call = 1002;
    events[8].timeMs = 101003;
    events[8].status = 255;
    std::string text = demo::HeaderText(demo::DemoHeader{demo::kFormatVersion, "1.2.3", true});
    // One writer must serve the whole list, because each line holds the steps in call and time
    // since the event before, and a repeated line shrinks to "=".
    demo::EventWriter writer;
    for (const auto& e : events) text += writer.Line(e);
    EXPECT_EQ(text.substr(text.find("events\n")),
              "events\n0 0 k 00:48\n3 70 b\n0 0 t 8639999 123456789012\n"
              "897 98930 h 5000\n50 1000\n=\n1 1 k q\n1 1 k 38:48\n0 1 end 255\n");

    demo::Demo d;
    std::string error;
    ASSERT_TRUE(demo::ParseDemo(text, d, error)) << error;
    EXPECT_EQ(d.header.gameVersion, "1.2.3");
    EXPECT_TRUE(d.header.soundCard);
    EXPECT_TRUE(d.damage.empty());
    EXPECT_TRUE(d.Complete());
    // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(d.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto &a = d.events[i], &b = events[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.call, b.call) << i;
        EXPECT_EQ(a.timeMs, b.timeMs) << i;
        EXPECT_EQ(a.key.charCode, b.key.charCode) << i;
        EXPECT_EQ(a.key.scanCode, b.key.scanCode) << i;
        EXPECT_EQ(a.clock, b.clock) << i;
        EXPECT_EQ(a.heldMs, b.heldMs) << i;
        EXPECT_EQ(a.status, b.status) << i;
    }
}

TEST(DemoFormat, AnotherFormatOrNoDemoIsRefusedWithAClearMessage) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"textrally demo 2\ngame 9.0.0\ncard no\nevents\n0 0 end 0\n",
         "this demo is in format 2, and this textrally plays format 1 only"},
        {"textrally demo 0\nevents\n", "this demo is in format 0, and this textrally plays format 1 only"},
        {"textrally demo x1\nevents\n", "format version cannot be read"},
        {"P3\n80 25\n", "this is not a textrally demo"},
        {"", "this is not a textrally demo"},
    };
    for (const auto& c : cases) {
        demo::Demo d;
        std::string error;
        EXPECT_FALSE(demo::ParseDemo(c.text, d, error)) << c.text;
        // Looks for the message anywhere in the error, so text around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(DemoFormat, ADamagedDemoIsReadUpToTheDamage) {
    const std::string head = "textrally demo 1\ngame 1.0.0\ncard no\nnote: any other line\nevents\n0 0 k 20:39\n";
    struct Case {
        std::string rest;
        std::size_t events;
        const char* damage;
    } cases[] = {
        {"5 90 k 0d:1c\n3 40 k 0d", 2, "its last line is cut off"},
        {"5 90 k 0d:1c\n3 40 k 0d1c\n2 2 b\n", 2, "line 8 is damaged"},
        {"5 90 z\n", 1, "line 7 is damaged"},
        {"5 -90\n", 1, "line 7 is damaged"},
        {"5 90 k 0d:1c\n", 2, ""},
    };
    for (const auto& c : cases) {
        demo::Demo d;
        std::string error;
        ASSERT_TRUE(demo::ParseDemo(head + c.rest, d, error)) << error;
        EXPECT_EQ(d.events.size(), c.events) << c.rest;
        EXPECT_EQ(d.damage.substr(0, std::string(c.damage).size()), c.damage) << c.rest;
        // Holds for the undamaged last case too, as its text has no end line.
        EXPECT_FALSE(d.Complete());
    }
    demo::Demo d;
    std::string error;
    ASSERT_TRUE(demo::ParseDemo("textrally demo 1\ngame 1.0.0\n", d, error));
    EXPECT_EQ(d.damage, "the demo ends inside its header");
}

}  // namespace
