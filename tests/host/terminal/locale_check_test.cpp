/*
 * Checks by table when TakesUtf8 accepts a terminal, from plain values alone, without setting a
 * locale in the process.
 */
#include "host/terminal/locale_check.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char* what;
    host::LocaleTraits traits;
    bool utf8;
};

TEST(LocaleCheck, OnlyAUtf8TerminalIsDrawnOn) {
    // The last two rows differ in the locale name alone: when the first field is false, the name
    // decides, not the codeset, and the spelling utf8 counts too.
    const LocaleCase cases[] = {
        {"a UTF-8 locale", {true, "UTF-8", "C.UTF-8", ""}, true},
        {"the C locale", {true, "ANSI_X3.4-1968", "", ""}, false},
        {"a Latin-1 locale", {true, "ISO-8859-1", "de_DE", ""}, false},
        {"the C locale, overridden", {true, "ANSI_X3.4-1968", "C", "1"}, true},
        {"an override that is not 1", {true, "ANSI_X3.4-1968", "C", "yes"}, false},
        // The user asked for UTF-8 but the system lacks that locale's data.
        {"a missing UTF-8 locale", {false, "ANSI_X3.4-1968", "en_GB.utf8", ""}, true},
        {"a missing Latin-1 locale", {false, "ANSI_X3.4-1968", "en_GB.ISO-8859-1", ""}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(host::TakesUtf8(c.traits), c.utf8) << c.what;
}

}  // namespace
