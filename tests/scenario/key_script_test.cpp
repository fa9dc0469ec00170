/*
 * Feeds small key scripts to the loader, each against a fresh machine and headless host, and
 * checks both the verdict and the wording of the error. A refusal must name what was wrong: the
 * line, the value, or the form that was expected.
 */
#include "tools/sim/key_script.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* script;
    bool loads;
    const char* words;  // in the error
};

TEST(KeyScript, LoadsWhatItCanPlayAndRefusesTheRest) {
    const ScriptCase cases[] = {
        {"keys Enter Down\ntext abc\nburst Up Up\nat 1500 Enter\nbreak\n", true, ""},
        {"at 86400000 Enter\n", true, ""},  // a day of virtual time is the latest
        {"at 86400001 Enter\n", false, "line 1: at 86400001: later than a day"},
        {"# comment\nat 18446744073709551 Enter\n", false, "line 2: at 18446744073709551: later than a day"},
        {"at -1 Enter\n", false, "expected: at MS KEY"},
        {"keys Enter Nope\n", false, "unknown key \"Nope\""},
        {"press Enter\n", false, "unknown command \"press\""},
    };
    for (const auto& c : cases) {
        pc::Machine machine;
        host::HeadlessHost host(machine);
        std::string error;
        EXPECT_EQ(sim::LoadKeyScript(c.script, host, error), c.loads) << c.script;
        // The words may stand anywhere in the error, so a row can leave out the line number.
        EXPECT_NE(error.find(c.words), std::string::npos) << c.script << ": " << error;
    }
}

}  // namespace
