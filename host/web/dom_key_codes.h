// The browser's names for physical keys (KeyboardEvent.code: "KeyA",
// "ArrowUp", "Numpad7", ...) as the USB HID usages they stand for, so that
// the page reaches the PC keyboard through the same table as the window
// (host/keyboard: usage -> PC key -> what the BIOS buffers).
#pragma once

#include <string_view>

namespace host::web {

// The keyboard page's usage for a KeyboardEvent.code, or 0 for a name with
// no PC key (media keys, "Unidentified", the empty string).
int HidUsageOfCode(std::string_view code);

}  // namespace host::web
