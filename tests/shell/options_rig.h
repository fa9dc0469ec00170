// The whole program on the headless host, driven by a key script from the
// title on, for the options and colour screens' tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "pc/machine.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"

namespace shell_test {

// A continue prompt the game showed after start-up: where, and the screen as it was when the
// key that ends it arrived.
struct PromptSeen {
    int column, row;
    pc::CellMemory cells;
};

struct OptionsRig {
    pc::Machine machine;
    host::HeadlessHost host{machine};
    shell::Shell shell{machine};
    std::optional<int> status;
    std::vector<PromptSeen> prompts;

    OptionsRig() {
        host.onScriptedKey = [this](host::HeadlessHost&, const host::ScriptedKey&) {
            if (shell.Menu().labels[0].empty()) return;  // the title's prompt, before any menu
            for (const auto& [column, row] : {std::pair{30, 25}, std::pair{16, 20}})
                if (At(column, row, 25) == "Press any key to continue")
                    prompts.push_back({column, row, machine.Cells()});
        };
        // A prompt or an animation with no key left would wait for ever.
        host.onSleep = [](host::HeadlessHost& h, std::uint32_t) {
            if (h.ScriptLeft() == 0 && !h.Machine().KeyQueued() && h.NowUs() > 4'000'000'000ull)
                throw std::runtime_error("the game waits for a key the script does not have");
        };
    }

    // Named keys separated by blanks ("Down Enter", "q", "Space"); each is read on its own.
    void Keys(const std::string& names, int times = 1) {
        for (int i = 0; i < times; ++i) {
            std::istringstream in(names);
            std::string name;
            while (in >> name) {
                const auto key = host::KeyByName(name);
                if (!key) throw std::invalid_argument("no key named " + name);
                host.Type(*key);
            }
        }
    }
    void Text(const std::string& text) { host.TypeText(text); }
    // From the title to the options menu.
    void ToOptions() { Keys("Space Down Enter"); }
    // To the rounds field and the given entry in it, ended with Enter.
    void EnterRounds(const std::string& entry) {
        Keys("Down Down Enter");
        Text(entry);
        Keys("Enter");
    }

    // Runs the program until the script runs out or the program ends.
    void Run() {
        Catch([&] { shell.RunProgram(); });
    }
    // Goes on with one screen (its cursor and state as they are) after the script ran out.
    void Resume(void (shell::Shell::*screen)()) {
        Catch([&] { (shell.*screen)(); });
    }

    std::string At(int column, int row, int len) const {
        std::string s;
        for (int c = column; c < column + len && c <= pc::kColumns; ++c) s += static_cast<char>(host.CharAt(c, row));
        return s;
    }
    std::uint8_t Attr(int column, int row) const { return host.AttributeAt(column, row); }
    bool Lit() const { return machine.Dac().Entry(63).red == 63; }
    // The row of the menu label drawn white on grey.
    int HighlightedRow() const {
        for (const int row : {3, 8, 14, 20, 23})
            if (Attr(71, row) == 0x7F) return row;
        return 0;
    }
    // Runs part of the program, stopping where it ends or the script runs out.
    template <typename F>
    void Catch(F f) {
        try {
            f();
        } catch (const host::ProgramEnded& end) {
            status = end.status;
        } catch (const host::ScriptExhausted&) {
        }
    }

    // Whether the cells show picture `number`, apart from the rows in `skipRows`.
    static bool Shows(const pc::CellMemory& cells, int number, std::initializer_list<int> skipRows = {}) {
        const std::uint8_t* picture = screen::ScreenImage(number) + 6;
        for (int row = 1; row <= pc::kRows; ++row) {
            if (std::find(skipRows.begin(), skipRows.end(), row) != skipRows.end()) continue;
            for (int i = 2 * pc::kColumns * (row - 1); i < 2 * pc::kColumns * row; ++i)
                if (cells[i] != picture[i]) return false;
        }
        return true;
    }
};

}  // namespace shell_test
