// The hidden inputs the closing picture lists on its last text row.
#pragma once

#include <cstdint>

namespace shell {

// The main menu's hidden word, held as five letters compared one key at a
// time, never as one stored text.
constexpr std::uint8_t kHiddenLetter1 = 'k';
constexpr std::uint8_t kHiddenLetter2 = 'a';
constexpr std::uint8_t kHiddenLetter3 = 'z';
constexpr std::uint8_t kHiddenLetter4 = 'o';
constexpr std::uint8_t kHiddenLetter5 = 'o';

// The rounds field's special entries.
constexpr std::int16_t kDeathMatchNumber = 482;
constexpr std::int16_t kAnimationNumber = 64;
constexpr std::int16_t kEndProgramNumber = 9999;

}  // namespace shell
