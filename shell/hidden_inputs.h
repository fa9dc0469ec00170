// The hidden inputs the closing picture lists on its last text row.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace shell {

// The main menu's hidden word, held as five letters compared one key at a
// time, never as one stored text.
constexpr std::uint8_t kHiddenLetter1 = 'k';
constexpr std::uint8_t kHiddenLetter2 = 'a';
constexpr std::uint8_t kHiddenLetter3 = 'z';
constexpr std::uint8_t kHiddenLetter4 = 'o';
constexpr std::uint8_t kHiddenLetter5 = 'o';

// The rounds field's special entries. The field upper-cases what is typed, so
// the words are compared in capitals and count in any case.
constexpr std::array<std::string_view, 7> kRefusedWords = {"FUCK", "CUNT", "SHIT", "DICK", "CRAP", "BOOB", "CLIT"};
constexpr std::string_view kArtGroupWord = "MOK";       // the art group's logo
constexpr std::string_view kPromptColourWord = "QIRM";  // the prompt-colour screen
constexpr std::string_view kGameColourWord = "ZEBT";    // the game-colour screen
constexpr std::int16_t kDeathMatchNumber = 482;
constexpr std::int16_t kAnimationNumber = 64;
constexpr std::int16_t kEndProgramNumber = 9999;

}  // namespace shell
