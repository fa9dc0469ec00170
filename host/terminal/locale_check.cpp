/*
 * Gathers the locale's codeset and the environment's settings into a LocaleTraits, has TakesUtf8
 * judge them without further lookups, and turns a no into the error message.
 */
#include "host/terminal/locale_check.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>

namespace host {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "UTF-8", "utf8", "en_GB.UTF-8@euro"...
bool NamesUtf8(std::string_view name) {
    // "en_GB.UTF-8@euro" folds to "engb.utf8@euro", so one substring search copes with case,
    // hyphens and suffixes.
    std::string folded;
    for (const char c : name)
        if (c != '-' && c != '_') folded += Lower(c);
    return folded.find("utf8") != std::string::npos;
}

std::string_view Env(const char* name) {
    // Unset and empty variables both give an empty view, so CheckUtf8Locale falls through to the
    // next name for either.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

bool TakesUtf8(const LocaleTraits& traits) {
    if (traits.utf8Override == "1") return true;
    if (traits.localeSet) return NamesUtf8(traits.codeset);
    // A failed setlocale leaves the previous locale in force, so its codeset says nothing about
    // the one asked for.
    return NamesUtf8(traits.requested);
}

std::string CheckUtf8Locale() {
    LocaleTraits traits;
    traits.localeSet = std::setlocale(LC_CTYPE, "") != nullptr;
    traits.codeset = ::nl_langinfo(CODESET);
    traits.requested = Env("LC_ALL");
    if (traits.requested.empty()) traits.requested = Env("LC_CTYPE");
    if (traits.requested.empty()) traits.requested = Env("LANG");
    traits.utf8Override = Env("TEXTRALLY_UTF8");
    if (TakesUtf8(traits)) return {};
    return "the game draws in UTF-8, and the locale's character set is " + std::string(traits.codeset) +
           "; start it under a UTF-8 locale (LANG=C.UTF-8 textrally), or with TEXTRALLY_UTF8=1 if the terminal is "
           "UTF-8 anyway";
}

}  // namespace host
