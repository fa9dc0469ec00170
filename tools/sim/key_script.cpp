/*
 * Turns the text of a key script into calls on the headless host, line by line and in script
 * order, before any of it is played. The first word of a line picks the host call and the rest are
 * its arguments. The first bad line stops the loading with a numbered message, and keys from the
 * lines above it stay with the host.
 */
#include "tools/sim/key_script.h"

#include <sstream>
#include <vector>

namespace sim {

namespace {
constexpr long kLatestAtMs = 24L * 60 * 60 * 1000;
}

bool LoadKeyScript(const std::string& text, host::HeadlessHost& host, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#') continue;
        if (command == "text") {
            std::string rest;
            std::getline(words, rest);
            // Reading the command stops at the space after it, so just that one goes: "text  a"
            // still types a space first.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            host.TypeText(rest);
        } else if (command == "keys" || command == "burst") {
            // Names are all looked up before any key is handed over, so a bad name drops the whole
            // line.
            std::vector<pc::KeyEvent> keys;
            std::string name;
            while (words >> name) {
                const auto key = host::KeyByName(name);
                if (!key) return fail("unknown key \"" + name + "\"");
                keys.push_back(*key);
            }
            if (command == "burst")
                host.TypeBurst(keys);
            else
                for (const auto& key : keys) host.Type(key);
        } else if (command == "at") {
            long ms = -1;
            std::string name;
            if (!(words >> ms) || ms < 0 || !(words >> name)) return fail("expected: at MS KEY");
            // Virtual time is stepped through, not skipped: a day of it is
            // minutes of stepping, which is as far as a script may reach.
            if (ms > kLatestAtMs)
                return fail("at " + std::to_string(ms) + ": later than a day of virtual time (" +
                            std::to_string(kLatestAtMs) + " ms)");
            const auto key = host::KeyByName(name);
            if (!key) return fail("unknown key \"" + name + "\"");
            // Widened before multiplying: 86400000 ms is 86400000000 us, too much for 32 bits.
            host.TypeAt(static_cast<std::uint64_t>(ms) * 1000, *key);
        } else if (command == "break") {
            host.BreakNext();
        } else {
            return fail("unknown command \"" + command + "\"");
        }
    }
    return true;
}

}  // namespace sim
