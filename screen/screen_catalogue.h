// The fifty full-screen pictures, numbered 00 to 49, and how one is shown.
#pragma once

#include <cstdint>

#include "screen/text_console.h"

namespace screen {

constexpr int kScreenImageBytes = 4006;  // header of three 16-bit numbers, then 4000 cell bytes
constexpr int kPictureCount = 50;

// The whole ScreenImage of picture `number` (header included).
const std::uint8_t* ScreenImage(int number);
// Whether the build holds real art for that picture; an absent one is blank.
bool PicturePresent(int number);

// Copies the picture's 4000 cell bytes to the screen; cursor, colours and
// palette stay as they are.
void ShowScreenImage(TextConsole& console, int number);

}  // namespace screen
