// The game draws its code-page-437 glyphs as UTF-8. Under a locale that is not
// UTF-8 the terminal would show them as mojibake, so the game says what it
// needs instead of starting.
#pragma once

#include <string>
#include <string_view>

namespace host {

// What the environment says about the terminal's character set.
struct LocaleTraits {
    bool localeSet = false;         // setlocale(LC_CTYPE, "") succeeded
    std::string_view codeset;       // nl_langinfo(CODESET) after it
    std::string_view requested;     // $LC_ALL, else $LC_CTYPE, else $LANG: what the user asked for
    std::string_view utf8Override;  // $TEXTRALLY_UTF8
};

// True when the terminal can be taken to show UTF-8: the locale's codeset is
// UTF-8; or the locale asked for is a UTF-8 one that this system lacks (the
// user's terminal is UTF-8, only the locale data is missing); or
// TEXTRALLY_UTF8=1 says so.
bool TakesUtf8(const LocaleTraits& traits);

// Consults the locale (sets LC_CTYPE from the environment). Empty when the
// game can draw; else the one-line message that says why not and what to do.
std::string CheckUtf8Locale();

}  // namespace host
