// The host on a pseudo-terminal that answers like a terminal: it asks for the
// palette at start, keeps the keys typed meanwhile, draws in palette mode
// where the terminal answered, and gives the palette back on every way out.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "host/terminal/terminal_host.h"
#include "palette_model.h"

namespace {

using host::ColourDepth;
using host::TerminalHost;
using host::TerminalOptions;

// Both ends of one 80 by 25 pseudo-terminal: the host runs on the slave, while the test reads and
// types on the master. A failed setup or a short write aborts the whole run, because no
// expectation would mean anything after it.
struct Pty {
    int master = -1;
    int slave = -1;
    Pty() {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) std::abort();
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    void Type(const std::string& bytes) const {
        if (::write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    }
    // Only the first poll waits for waitMs; after a read it drops to 0, so the loop takes what is
    // already there and returns. Drain(50) waits at most 50 ms for output to begin, and silence
    // gives an empty string.
    std::string Drain(int waitMs = 0) const {
        std::string out;
        char buffer[65536];
        pollfd p{master, POLLIN, 0};
        while (::poll(&p, 1, waitMs) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
            waitMs = 0;
        }
        return out;
    }
};

// The answers of a terminal like xterm to the query, with `typed` keys among them.
std::string XtermAnswers(const std::string& typedBefore, const std::string& typedBetween) {
    std::string answers = typedBefore;
    // Entry 5 has three different channels, so swapped channels or a shifted index would show up
    // in the restored palette. typedBetween lands after entry 7, and the device attributes reply
    // closes the answers, as its request closes the query.
    for (int i = 0; i < 16; ++i) {
        answers += "\x1b]4;" + std::to_string(i) + ";rgb:" + (i == 5 ? "1234/5678/9abc" : "cdcd/0000/0000") + "\a";
        if (i == 7) answers += typedBetween;
    }
    return answers + "\x1b[?64;1;2c";
}
// Has to match XtermAnswers digit for digit: all 16 entries in one sequence with a single BEL,
// each channel with the four digits it was reported with.
const char* const kXtermRestore =
    "\x1b]4;0;rgb:cdcd/0000/0000;1;rgb:cdcd/0000/0000;2;rgb:cdcd/0000/0000;3;rgb:cdcd/0000/0000;4;rgb:cdcd/0000/0000;"
    "5;rgb:1234/5678/9abc;6;rgb:cdcd/0000/0000;7;rgb:cdcd/0000/0000;8;rgb:cdcd/0000/0000;9;rgb:cdcd/0000/0000;"
    "10;rgb:cdcd/0000/0000;11;rgb:cdcd/0000/0000;12;rgb:cdcd/0000/0000;13;rgb:cdcd/0000/0000;14;rgb:cdcd/0000/0000;"
    "15;rgb:cdcd/0000/0000\a";

// Plays the terminal: answers the query once it has been asked.
class Responder {
public:
    // The answering needs a thread of its own because OpenOnFds waits for the reply on the test's
    // thread. The loop gives up after five seconds, or at the next turn once Join sets stop_.
    Responder(const Pty& pty, std::string answers) : pty_(pty), answers_(std::move(answers)) {
        thread_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop_ && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
                written_ += pty_.Drain(10);
                // The search runs over everything collected so far, since the request may arrive
                // split over two reads. It ends the query, so by then the palette requests have
                // come in too.
                if (written_.find("\x1b[c") != std::string::npos) {
                    if (!answers_.empty()) pty_.Type(answers_);
                    // Returning here leaves later output in the pty for the test to drain. With
                    // empty answers the thread ends just the same, which plays the silent
                    // terminal.
                    return;
                }
            }
        });
    }
    ~Responder() { Join(); }
    std::string Join() {
        // written_ has no lock: the thread alone touches it until join returns, and only then is
        // it read. A second call, such as the destructor's, finds nothing to join and is harmless.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return written_;
    }

private:
    // Held by reference, so the Pty has to be declared before the Responder and outlive its
    // thread.
    const Pty& pty_;
    std::string answers_;
    std::string written_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Has to be constructed before the host is opened or the child forked. The variables are not put
// back afterwards; each test sets its own, and values inherited from the shell are overwritten or
// cleared.
class EnvTerm {
public:
    explicit EnvTerm(const char* term, const char* colorTerm = nullptr) {
        ::setenv("TERM", term, 1);
        ::unsetenv("TEXTRALLY_COLOUR");
        if (colorTerm)
            ::setenv("COLORTERM", colorTerm, 1);
        else
            ::unsetenv("COLORTERM");
    }
};

TEST(PaletteDetection, TheTerminalsAnswerChoosesTheMode) {
    struct Case {
        const char* what;
        const char* term;
        TerminalOptions::Colour colour;
        std::string answers;  // empty: silent
        ColourDepth depth;
        // Whether the request for entry 0 must appear among the bytes written while opening.
        bool asked;
    };
    const Case cases[] = {
        {"xterm answers all 16", "xterm", TerminalOptions::Colour::Auto, XtermAnswers("", ""), ColourDepth::Palette,
         true},
        {"tmux 3.3a: DA1 only", "tmux-256color", TerminalOptions::Colour::Auto, "\x1b[?1;2c", ColourDepth::Cube256,
         true},
        {"some entries only", "xterm", TerminalOptions::Colour::Auto, "\x1b]4;1;rgb:00/00/00\a\x1b[?1;2c",
         ColourDepth::Cube256, true},
        {"silent terminal", "xterm-direct", TerminalOptions::Colour::Auto, "", ColourDepth::TrueColour, true},
        {"24-bit forced: not asked", "xterm", TerminalOptions::Colour::TrueColour, "", ColourDepth::TrueColour, false},
        {"palette forced on a silent terminal", "xterm", TerminalOptions::Colour::Palette, "", ColourDepth::Palette,
         true},
        {"the Linux console: known by name, never asked", "linux", TerminalOptions::Colour::Auto, "",
         ColourDepth::Palette, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvTerm env(c.term);
        Pty pty;
        Responder responder(pty, c.answers);
        pc::Machine machine;
        TerminalOptions options;
        options.colour = c.colour;
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        // The host is declared after the pty and the machine, so it is destroyed first, while the
        // slave is still open.
        auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, options, error);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(host) << error;
        EXPECT_EQ(host->Depth(), c.depth);
        // Joined before the frame is drained further down, so that two readers never share the
        // master and split the output between them.
        const std::string written = responder.Join();
        EXPECT_EQ(written.find("\x1b]4;0;?") != std::string::npos, c.asked);
        if (c.asked && c.answers.empty()) {
            // Applies to the silent terminal and to the palette forced on one. Only the lower
            // bound is checked, with 5 ms of tolerance, and a reply time of -1 stands for no
            // reply.
            EXPECT_GE(took, std::chrono::milliseconds(host::kPaletteReplyTimeoutMs - 5));  // waited out, no more
            EXPECT_EQ(host->PaletteReplyUs(), -1);
        }
        // A device attributes reply alone counts as an answer here, even though it leaves the
        // depth at Cube256.
        if (!c.answers.empty()) {
            EXPECT_GE(host->PaletteReplyUs(), 0);
        }
        if (std::string(c.term) == "linux") {
            EXPECT_EQ(written.find("2026"), std::string::npos);
        }
        machine.AttachHost(host.get());
        host->Poll();
        const std::string frame = pty.Drain(50);
        // The Linux console is left out because it sets colours with ESC ] P, which the model does
        // not look for. Its own check below expects entry 0 set to 000000 in that form.
        if (c.depth == ColourDepth::Palette && std::string(c.term) != "linux") {
            terminal_test::PaletteModel model;
            model.Feed(frame);
            // entriesSet counts assignments, not distinct entries, so setting one entry twice in
            // the first frame would fail as well.
            EXPECT_EQ(model.entriesSet, 16);
            EXPECT_EQ(frame.find("38;2"), std::string::npos);
        }
        if (std::string(c.term) == "linux") {
            EXPECT_NE(frame.find("\x1b]P0000000"), std::string::npos);
        }
    }
}

TEST(PaletteDetection, KeysTypedWhileTheTerminalAnswersArriveInOrder) {
    EnvTerm env("xterm");
    Pty pty;
    // Four keys surround the replies: "a" and Down before entry 0, "b" after entry 7 and "c" after
    // the device attributes, where it may be read together with the end of the reply.
    Responder responder(pty, XtermAnswers("a\x1b[B", "b") + "c");
    pc::Machine machine;
    std::string error;
    auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, TerminalOptions{}, error);
    ASSERT_TRUE(host) << error;
    machine.AttachHost(host.get());
    EXPECT_EQ(host->Depth(), ColourDepth::Palette);
    host->Sleep(40000);
    ASSERT_EQ(machine.QueuedKeyCount(), 4u);
    EXPECT_EQ(machine.PopKey().charCode, 'a');
    // Scan code 80 is the Down key, sent as ESC [ B.
    EXPECT_EQ(machine.PopKey().scanCode, 80);
    EXPECT_EQ(machine.PopKey().charCode, 'b');
    EXPECT_EQ(machine.PopKey().charCode, 'c');
}

// --- ways out, each in a child that owns the terminal; the parent answers the query ---

struct Outcome {
    // The raw waitpid status, to be taken apart with WIFEXITED and its relatives. It stays 0 when
    // the child had to be killed for taking too long, but that run has already recorded a failure.
    int status = 0;
    std::string output;
};

// `stopped`: where the output stood when the child stopped (Ctrl-Z); it is
// continued then, and `afterStop` typed.
template <typename Body>
Outcome RunChild(Pty& pty, Body body, const std::string& typed = "", std::size_t* stopped = nullptr,
                 const std::string& afterStop = "") {
    // The child runs the host and the parent plays the terminal in its loop below. The body is
    // expected to end the process itself: exit code 90 means the host did not open in palette
    // mode, 91 that the body returned.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pty.master);
        ::setpgid(0, 0);  // a group of its own, so that a stop is not refused
        pc::Machine machine;
        std::string error;
        auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, TerminalOptions{}, error);
        if (!host || host->Depth() != ColourDepth::Palette) ::_exit(90);
        machine.AttachHost(host.get());
        // Each cell is a character byte followed by an attribute byte. 0x1E is colour 14, yellow,
        // on background 1, blue.
        for (int i = 0; i < pc::kColumns * pc::kRows; ++i) {
            machine.Cells()[2 * i] = static_cast<std::uint8_t>('a' + i % 26);
            machine.Cells()[2 * i + 1] = static_cast<std::uint8_t>(0x1E);
        }
        // Blue 30 of 63 becomes 121, or 0x79, in eight bits. The tests look for that value to tell
        // the game's blue from the terminal's own.
        machine.Dac().SetEntry(1, pc::Rgb6{0, 0, 30});
        host->Sleep(1000);
        body(machine, *host);
        ::_exit(91);
    }
    Outcome outcome;
    bool answered = false, typedYet = typed.empty();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        outcome.output += pty.Drain();
        if (!answered && outcome.output.find("\x1b[c") != std::string::npos) {
            pty.Type(XtermAnswers("", ""));
            answered = true;
        }
        // Keys wait until the host has hidden the cursor, so they arrive after startup and not
        // among the palette replies.
        if (answered && !typedYet && outcome.output.find("\x1b[?25l") != std::string::npos) {
            pty.Type(typed);
            typedYet = true;
        }
        int status = 0;
        // WNOHANG keeps the loop draining, so the child cannot block on a full pty; WUNTRACED
        // makes a stop visible as well as an end.
        const pid_t got = ::waitpid(pid, &status, WNOHANG | WUNTRACED);
        if (got == pid && WIFSTOPPED(status) && stopped) {
            // What the child wrote before stopping is collected first, so that the recorded size
            // is exactly the border between the output before the stop and after it.
            outcome.output += pty.Drain();
            *stopped = outcome.output.size();
            ::kill(pid, SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pty.Type(afterStop);
            continue;
        }
        if (got == pid) {
            outcome.status = status;
            break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the child did not end";
            break;
        }
        pollfd p{pty.master, POLLIN, 0};
        ::poll(&p, 1, 10);
    }
    // Picks up what was written between the last drain and the end of the child. The parent's own
    // open slave keeps the pty from hanging up meanwhile.
    outcome.output += pty.Drain();
    return outcome;
}

// The palette the output leaves the terminal with.
terminal_test::PaletteModel LastPalette(const std::string& output) {
    terminal_test::PaletteModel model;
    // Sequences are applied in order, so later ones overwrite earlier ones.
    model.Feed(output);
    return model;
}

TEST(PaletteRestore, EveryWayOutGivesTheTerminalItsPaletteBack) {
    struct Case {
        const char* what;
        void (*end)(pc::Machine&, TerminalHost&);
        bool signalled;
        int code;
    };
    const Case cases[] = {
        {"quit", [](pc::Machine&, TerminalHost& host) { host.Terminate(0); }, false, 0},
        {"break", [](pc::Machine&, TerminalHost& host) { host.Terminate(255); }, false, 255},
        {"SIGTERM", [](pc::Machine&, TerminalHost&) { ::raise(SIGTERM); }, true, SIGTERM},
        {"SIGINT", [](pc::Machine&, TerminalHost&) { ::raise(SIGINT); }, true, SIGINT},
        {"SIGSEGV", [](pc::Machine&, TerminalHost&) { ::raise(SIGSEGV); }, true, SIGSEGV},
        {"abort", [](pc::Machine&, TerminalHost&) { std::abort(); }, true, SIGABRT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvTerm env("xterm", "truecolor");
        Pty pty;
        const Outcome o = RunChild(pty, c.end);
        // A signal has to end the child as that signal; turning it into an ordinary exit code
        // would fail here.
        ASSERT_EQ(WIFSIGNALED(o.status), c.signalled) << o.status;
        EXPECT_EQ(c.signalled ? WTERMSIG(o.status) : WEXITSTATUS(o.status), c.code);
        const std::size_t restore = o.output.rfind(kXtermRestore);
        ASSERT_NE(restore, std::string::npos);
        // Nothing sets the palette after it was given back.
        EXPECT_EQ(o.output.find("\x1b]4;", restore + 1), std::string::npos);
        if (c.signalled) {
            // The 12 bytes before the palette are ESC [?2026l (8) and ESC [0m (4). The comparison
            // runs to the end of the output, so nothing may follow the return to the normal
            // screen.
            EXPECT_EQ(o.output.substr(restore - 12),
                      std::string("\x1b[?2026l\x1b[0m") + kXtermRestore + "\x1b[?7h\x1b[?25h\x1b[?1049l");
        } else {
            // The closing picture on the normal screen, in 24-bit colour of its own.
            const std::size_t normal = o.output.find("\x1b[?1049l", restore);
            ASSERT_NE(normal, std::string::npos);
            // Yellow on the blue set in RunChild, 30 scaled to 121. It has to be spelled out, as
            // the palette entries are the terminal's again by now.
            EXPECT_NE(o.output.find("\x1b[38;2;255;255;85;48;2;0;0;121m", normal), std::string::npos);
        }
    }
}

TEST(PaletteRestore, SuspendGivesThePaletteBackAndContinuingSetsTheGamesAgain) {
    EnvTerm env("xterm");
    Pty pty;
    std::size_t stopped = 0;
    const Outcome o = RunChild(
        pty,
        [](pc::Machine& machine, TerminalHost& host) {
            while (!machine.KeyQueued()) host.Sleep(10000);
            host.Terminate(0);
        },
        "\x1a", &stopped, "q");
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
    // Stays 0 if Ctrl-Z reached the body as a key, because that would end its loop without a stop.
    ASSERT_GT(stopped, 0u) << "the child never stopped";
    const std::string untilStop = o.output.substr(0, stopped);
    const std::string restore = std::string("\x1b[?2026l\x1b[0m") + kXtermRestore + "\x1b[?7h\x1b[?25h\x1b[?1049l";
    ASSERT_GE(untilStop.size(), restore.size());
    EXPECT_EQ(untilStop.substr(untilStop.size() - restore.size()), restore);
    // Back in the game: its own palette, all of it, before the screen is drawn again.
    const std::size_t end = o.output.rfind(kXtermRestore);
    ASSERT_GT(end, stopped) << "given back again at the end";
    // (Nothing drawn on the normal screen before the game's is back.)
    EXPECT_EQ(o.output.find("\x1b[?1049h", stopped), stopped);
    // The slice ends before the last restore, so the model counts only what the game set after
    // continuing.
    const auto game = LastPalette(o.output.substr(stopped, end - stopped));
    EXPECT_EQ(game.sequences, 1);
    EXPECT_EQ(game.entriesSet, 16);
    // Blue is colour 1 on the PC but entry 4 in the terminal's order.
    EXPECT_EQ(game.entry[4], 0x000079u);
}

}  // namespace
