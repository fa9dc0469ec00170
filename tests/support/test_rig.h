// A machine on the headless host with a console on it, for the frame's tests.
#pragma once

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "pc/keys.h"
#include "pc/machine.h"
#include "screen/text_console.h"

struct Rig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    screen::TextConsole console{machine};

    std::uint8_t Char(int column, int row) const { return host.CharAt(column, row); }
    std::uint8_t Attr(int column, int row) const { return host.AttributeAt(column, row); }
    std::pair<int, int> Cursor() const { return {console.CursorColumn(), console.CursorRow()}; }
};

inline pc::KeyEvent Extended(std::uint8_t scan) { return pc::KeyEvent{pc::chr::kNone, scan}; }
