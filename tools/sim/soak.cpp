#include "tools/sim/soak.h"

#include <deque>
#include <random>
#include <vector>

#include "host/headless/headless_host.h"
#include "pc/keys.h"
#include "shell/hidden_inputs.h"
#include "shell/shell.h"

namespace sim {

namespace {

// Thrown out of the game when the soak sees a fault.
struct SoakFault {
    std::string what;
};

// Texts for the rounds field: the words and numbers it acts on, a few near
// misses, and entries the field must take as numbers or refuse.
const char* const kRoundsEntries[] = {"QIRM", "ZEBT", "482",  "64",   "MOK", "FUCK",  "CUNT", "SHIT", "DICK", "CRAP",
                                      "BOOB", "CLIT", "qirm", "zebt", "mok", "$1E2",  "$40",  "-0",   "0",    "12 ",
                                      " 12",  "-5",   "$1F",  "X",    "",    "99999", "9999", "$270F"};

const std::uint8_t kExtendedScans[] = {pc::scan::kUp,   pc::scan::kDown, pc::scan::kLeft, pc::scan::kRight,
                                       pc::scan::kHome, pc::scan::kEnd,  pc::scan::kPgUp, pc::scan::kPgDn,
                                       pc::scan::kIns,  pc::scan::kDel,  pc::scan::kF1,   pc::scan::kF5,
                                       pc::scan::kF10,  pc::scan::kF11,  pc::scan::kF12};

class KeyMix {
public:
    KeyMix(std::uint64_t seed, host::HeadlessHost& host) : random_(seed), host_(host) {
        // Now and then a run starts by going straight to the rounds field:
        // the title's key, "options", then "rounds", then an entry.
        if (Chance(3)) QueueRoundsEntry();
    }

    // Whenever the game blocks for a key: a person's pause, then a key.
    void OnKeyWait() {
        if (Chance(8)) host_.AdvanceUs(Below(400) * 1000);
        if (!macro_.empty()) {
            Push(macro_.front());
            macro_.pop_front();
            return;
        }
        Choose(true);
    }

    // At every key read and poll: sometimes a key, sometimes a held one.
    void OnInput() {
        if (holdLeft_ > 0) {
            --holdLeft_;
            Push(holdKey_);
            return;
        }
        if (!host_.Machine().KeyQueued() && Chance(4)) Choose(false);
    }

    std::uint64_t Events() const { return events_; }
    bool Chance(unsigned oneIn) { return random_() % oneIn == 0; }
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }

private:
    void Push(pc::KeyEvent key) {
        host_.Machine().PushKey(key);  // a full buffer drops the key, as the BIOS does
        ++events_;
    }

    void Choose(bool blocking) {
        const std::uint64_t roll = Below(1000);
        if (roll < 550) {
            Push(AnyByte());
        } else if (roll < 800) {
            Push(pc::KeyEvent{pc::chr::kNone, kExtendedScans[Below(sizeof kExtendedScans)]});
        } else if (roll < 850) {
            Push(pc::KeyEvent{pc::chr::kNone, static_cast<std::uint8_t>(Below(256))});
        } else if (roll < 900) {
            Push(host::CharKey(Chance(2) ? pc::chr::kEnter : pc::chr::kEsc));
        } else if (roll < 930) {
            // A burst past the fifteen-key buffer.
            for (std::uint64_t i = 0, n = 10 + Below(20); i < n; ++i) Push(AnyByte());
        } else if (roll < 960) {
            // A key held down: repeated at every look at the keyboard.
            holdKey_ = Chance(2) ? pc::KeyEvent{pc::chr::kNone, kExtendedScans[Below(4)]} : AnyByte();
            holdLeft_ = static_cast<int>(5 + Below(80));
            Push(holdKey_);
        } else if (roll < 980) {
            QueueHiddenWord();
            if (blocking) OnKeyWait();
        } else if (roll < 995) {
            QueueRoundsEntry();
            if (blocking) OnKeyWait();
        } else if (Chance(40)) {
            host_.Machine().PressBreak();
            ++events_;
        } else {
            Push(AnyByte());
        }
    }

    pc::KeyEvent AnyByte() { return host::CharKey(static_cast<std::uint8_t>(Below(256))); }

    void Queue(std::uint8_t c) { macro_.push_back(host::CharKey(c)); }

    void QueueHiddenWord() {
        // Letter by letter from the game's own constants: the soak, like the
        // game, never holds the word as one text.
        Queue(shell::kHiddenLetter1);
        Queue(shell::kHiddenLetter2);
        Queue(shell::kHiddenLetter3);
        Queue(shell::kHiddenLetter4);
        Queue(shell::kHiddenLetter5);
    }

    void QueueRoundsEntry() {
        // From the title: any key, "options" (one down from "play"), Enter;
        // "rounds" (two down from "players"), Enter; the entry, Enter.
        Queue(pc::chr::kSpace);
        macro_.push_back(pc::KeyEvent{pc::chr::kNone, pc::scan::kDown});
        Queue(pc::chr::kEnter);
        macro_.push_back(pc::KeyEvent{pc::chr::kNone, pc::scan::kDown});
        macro_.push_back(pc::KeyEvent{pc::chr::kNone, pc::scan::kDown});
        Queue(pc::chr::kEnter);
        for (const char* c = kRoundsEntries[Below(sizeof kRoundsEntries / sizeof kRoundsEntries[0])]; *c; ++c)
            Queue(static_cast<std::uint8_t>(*c));
        Queue(pc::chr::kEnter);
    }

    std::mt19937_64 random_;
    host::HeadlessHost& host_;
    std::deque<pc::KeyEvent> macro_;
    pc::KeyEvent holdKey_{};
    int holdLeft_ = 0;
    std::uint64_t events_ = 0;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
    SoakReport report;
    // One generator seed per run, drawn from the soak's seed, so that a run
    // replays the same whatever came before it.
    std::mt19937_64 runSeeds(options.seed);
    while (report.events < options.events && !report.failed) {
        ++report.runs;
        pc::Machine machine;
        host::HeadlessHost host(machine);
        KeyMix mix(runSeeds(), host);
        std::uint64_t lastLookUs = 0;
        const std::uint64_t budget = options.events - report.events;
        const auto look = [&] {
            const std::uint64_t gap = host.NowUs() - lastLookUs;
            if (gap > report.longestGapUs) report.longestGapUs = gap;
            lastLookUs = host.NowUs();
            // A long run ends as a person would end it, so the next starts afresh.
            if (mix.Events() >= budget) machine.PressBreak();
        };
        host.onKeyWait = [&](host::HeadlessHost&) {
            look();
            mix.OnKeyWait();
            lastLookUs = host.NowUs();
        };
        host.onInput = [&](host::HeadlessHost&) {
            look();
            mix.OnInput();
        };
        host.onSleep = [&](host::HeadlessHost&, std::uint32_t) {
            const std::uint64_t gap = host.NowUs() - lastLookUs;
            if (gap > kLongestQuietUs)
                throw SoakFault{"the game went " + std::to_string(gap / 1000) +
                                " ms of virtual time without a key read"};
        };
        const auto fail = [&](const std::string& what) {
            report.failed = true;
            report.failure = what + " (seed " + std::to_string(options.seed) + ", run " + std::to_string(report.runs) +
                             ", after " + std::to_string(report.events + mix.Events()) + " events, at " +
                             std::to_string(host.NowUs() / 1000) + " ms of the run)";
            report.lastScreen = host.ScreenText();
        };
        try {
            shell::Shell shell(machine);
            shell.RunProgram();
            fail("the program returned instead of ending");
        } catch (const host::ProgramEnded& end) {
            if (end.status == 0)
                ++report.endedByQuit;
            else if (end.status == 255)
                ++report.endedByBreak;
            else
                fail("the program ended with status " + std::to_string(end.status));
        } catch (const host::ScriptExhausted&) {
            fail("the game waited for a key the soak did not give");
        } catch (const SoakFault& fault) {
            fail(fault.what);
        }
        report.events += mix.Events();
        report.virtualUs += host.NowUs();
    }
    return report;
}

}  // namespace sim
