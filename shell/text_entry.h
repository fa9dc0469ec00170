// Typed input: the echoed line of the rounds field, and the number it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/text_console.h"

namespace shell {

// Reads keys up to Enter, upper-cased and echoed at the cursor in the caller's
// colours; at most `maxLength` of them are kept, the rest are dropped unseen.
// Backspace erases the last one. An extended key is two characters, its 0 and
// its scan code, like any other.
std::string ReadText(screen::TextConsole& console, std::size_t maxLength);

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal
// digits, and nothing after them. Anything else, and the empty text, is 0.
std::int32_t TextToInt(std::string_view text);

}  // namespace shell
