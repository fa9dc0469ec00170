/*
 * Turns typed keys into a line of text, and such a line into a number. ReadText takes one key
 * after another, keeping its string and the echo on screen in step until Enter. TextToInt works on
 * the text alone and reports no error, so a caller can't tell a typed 0 from a refused entry.
 */
#include "shell/text_entry.h"

#include "pc/keys.h"

namespace shell {

std::string ReadText(screen::TextConsole& console, std::size_t maxLength) {
    std::string text;
    std::uint8_t key = 0;
    do {
        key = screen::TextConsole::UpperAscii(console.GetKey());
        // On an empty text Backspace fails both tests, so nothing left of the field is erased.
        if (key == pc::chr::kBackspace && !text.empty()) {
            text.pop_back();
            console.SetForeground(screen::kLightBlue);
            console.PutChar(pc::chr::kBackspace);
            console.PutChar(pc::chr::kSpace);
            console.PutChar(pc::chr::kBackspace);
        } else if (key != pc::chr::kBackspace && key != pc::chr::kEnter && text.size() < maxLength) {
            text += static_cast<char>(key);
            console.PutChar(key);
        }
    } while (key != pc::chr::kEnter);
    return text;
}

namespace {
int DigitValue(char c, int base) {
    // Starting at `base` makes a character that no branch matches fail the final test.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}
}  // namespace

std::int32_t TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return 0;  // no digits
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return 0;
        // The limit is checked after each digit and before the sign, so 64 bits can't overflow and
        // "-2147483648" gives 0.
        value = value * base + digit;
        // A number too long for the result is no number either.
        if (value > INT32_MAX) return 0;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace shell
