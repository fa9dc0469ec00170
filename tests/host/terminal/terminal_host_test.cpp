// The host on a pseudo-terminal: what the game types, waits and draws, and
// how the terminal is left on every way out.
#include "host/terminal/terminal_host.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "pc/keys.h"
#include "screen/text_console.h"
#include "vterm_screen.h"

namespace {

using host::TerminalHost;
using host::TerminalOptions;
using terminal_test::CountDifferences;
using terminal_test::VtScreen;

// Runs the terminal host on one end of a pseudo-terminal while the test holds the other, typing
// bytes as a person would and reading back what the host draws. The HostTest and HostSize cases
// keep host and test in one process. The HostExit cases fork, because the way out ends the
// process, and judge the child by its wait status, its output and the terminal settings it leaves
// on the slave. Output is replayed through VtScreen and compared with the machine's cell memory,
// so drained bytes must be fed in the order they came.
struct Pty {
    int master = -1;
    int slave = -1;
    explicit Pty(int columns = 80, int rows = 25) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(rows);
        if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) std::abort();
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    // ASSERT_EQ returns only from Type, not from the calling test: after a short write the failure
    // is recorded but the test goes on.
    void Type(const std::string& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // Nothing here makes the pseudo-terminal the controlling terminal of the test process, so the
    // kernel does not send it SIGWINCH for the new size. The caller raises the signal itself.
    void Resize(int columns, int rows) const {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(rows);
        ::ioctl(master, TIOCSWINSZ, &ws);
    }
    // Everything the program wrote so far.
    std::string Drain() const {
        std::string out;
        char buffer[65536];
        pollfd p{master, POLLIN, 0};
        // The zero timeout makes this take what is there and return, with an empty string when
        // nothing was written. A hang-up without data, or a failed read, ends the loop as well.
        while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }
};

// Joins the mode flags and the control characters into one string, so that a before and an after
// compare with a single EXPECT_EQ. The control characters go in as raw bytes with an explicit
// length, since zero bytes among them would otherwise cut the string short.
std::string TermiosImage(int fd) {
    termios t{};
    ::tcgetattr(fd, &t);
    return std::to_string(t.c_iflag) + "/" + std::to_string(t.c_oflag) + "/" + std::to_string(t.c_cflag) + "/" +
           std::to_string(t.c_lflag) + "/" + std::string(reinterpret_cast<const char*>(t.c_cc), NCCS);
}

// True colour is fixed here because the tests compare cells as RGB values worked out from the
// machine's DAC.
TerminalOptions TestOptions() {
    TerminalOptions o;
    o.colour = TerminalOptions::Colour::TrueColour;
    return o;
}

class HostTest : public ::testing::Test {
protected:
    // The order of these three matters: members are destroyed in reverse, so the host goes first,
    // while the machine it was opened on and the terminal's descriptors still exist.
    Pty pty;
    pc::Machine machine;
    std::unique_ptr<TerminalHost> host;
    void SetUp() override { Open(); }
    // A failed ASSERT_TRUE leaves only Open, but GoogleTest skips the test body after a fatal
    // failure in SetUp, so no test runs with a null host.
    void Open() {
        std::string error;
        host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, TestOptions(), error);
        ASSERT_TRUE(host) << error;
        machine.AttachHost(host.get());
    }
};

TEST_F(HostTest, KeysTypedReachTheKeyboardBuffer) {
    // Nine bytes make four keys: x, the three-byte sequence for Down, the three-byte sequence for
    // F1, and CR LF, which must count as one Enter.
    pty.Type("x\x1b[B\x1bOP\r\n");
    host->WaitForKey();
    host->Poll();
    ASSERT_EQ(machine.QueuedKeyCount(), 4u);
    EXPECT_EQ(machine.PopKey().charCode, 'x');
    EXPECT_EQ(machine.PopKey().scanCode, pc::scan::kDown);
    EXPECT_EQ(machine.PopKey().scanCode, pc::scan::kF1);
    EXPECT_EQ(machine.PopKey().charCode, pc::chr::kEnter);
}

// ESC is also the first byte of the arrow and function key sequences, so the host can take it for
// the Esc key only after a pause with nothing behind it. Only a lower bound is checked, so a slow
// machine cannot fail the test.
TEST_F(HostTest, ALoneEscArrivesAfterTheTimeout) {
    pty.Type("\x1b");
    const auto start = std::chrono::steady_clock::now();
    host->WaitForKey();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
    ASSERT_TRUE(machine.KeyQueued());
    EXPECT_EQ(machine.PopKey().charCode, pc::chr::kEsc);
}

TEST_F(HostTest, ABufferOfFifteenKeysDropsTheRest) {
    // Forty keys are far more than the buffer holds. The sleep has to take them in and the count
    // has to stop at kKeyBufferSize.
    pty.Type(std::string(40, 'a'));
    host->Sleep(5000);
    EXPECT_EQ(machine.QueuedKeyCount(), pc::kKeyBufferSize);
}

TEST_F(HostTest, CtrlCIsTheBreakKeyAndEndsAWaitEarly) {
    pty.Type("\x03");
    const auto start = std::chrono::steady_clock::now();
    // Sleep counts in microseconds: two seconds are asked for and less than one is allowed, so
    // only a wait cut short by the break passes.
    host->Sleep(2000000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_TRUE(machine.BreakPending());
    host->WaitForKey();  // returns at once while the break is pending
}

TEST_F(HostTest, TimePassesAndTheTimerInterruptFires) {
    const std::uint64_t pitBefore = machine.NowPit();
    const std::uint32_t ticksBefore = machine.BiosTickCount();
    const auto start = std::chrono::steady_clock::now();
    host->Sleep(120000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(119));
    EXPECT_GE(machine.NowPit() - pitBefore, pc::Machine::MicrosecondsToPit(119000));
    EXPECT_GT(ticksBefore, 0u);                            // set from the time of day
    // One tick lasts about 54.9 ms, so 120 ms covers two whole periods (109.8 ms) wherever in a
    // period the sleep began.
    EXPECT_GE(machine.BiosTickCount() - ticksBefore, 2u);  // the BIOS clock's interrupt, 18.2 a second
}

TEST_F(HostTest, WithAnExternalClockTheWaitsOnlyWait) {
    host->SetExternalClock(true);
    const std::uint64_t pitBefore = machine.NowPit();
    host->Sleep(30000);
    EXPECT_EQ(machine.NowPit(), pitBefore) << "the audio thread's clock, not ours";
    host->SetExternalClock(false);
    host->Sleep(30000);
    // The first sleep left the counter where it was, so pitBefore still marks the start and only
    // the second 30 ms should count. The lower bound leaves 1 ms of slack, the upper one leaves
    // room for a busy machine.
    EXPECT_GE(machine.NowPit() - pitBefore, pc::Machine::MicrosecondsToPit(29000));
    EXPECT_LT(machine.NowPit() - pitBefore, pc::Machine::MicrosecondsToPit(500000))
        << "no jump for the time it was away";
}

TEST_F(HostTest, WhatTheGameDrewIsShownBeforeItWaits) {
    // A cell is two bytes, character then attribute. Attribute 0x1E is foreground 14 on background
    // 1, so the later change to DAC entry 1 alters how this cell looks without touching cell
    // memory.
    machine.Cells()[0] = 0xDB;
    machine.Cells()[1] = 0x1E;
    machine.SetCursorPosition(0, 17);
    machine.SetCursorShape(6, 7);
    host->Sleep(1000);
    VtScreen vt;
    vt.Feed(pty.Drain());
    EXPECT_TRUE(vt.AltScreen());
    EXPECT_EQ(CountDifferences(vt, machine.Cells(), machine.Dac(), host::ColourDepth::TrueColour), 0);
    EXPECT_TRUE(vt.CursorVisible());
    EXPECT_EQ(vt.CursorRow(), 17);

    // A palette step shows at the next wait, with no other change.
    machine.Dac().SetEntry(1, pc::Rgb6{0, 0, 20});
    host->Poll();
    // Drain takes the bytes out of the terminal, so they are kept: one copy serves both the check
    // that something was written and the feed below.
    const std::string step = pty.Drain();
    EXPECT_FALSE(step.empty());
    // Fed to the same emulator as the first drawing, because an update may carry just what changed
    // and make sense only on top of it.
    vt.Feed(step);
    EXPECT_EQ(CountDifferences(vt, machine.Cells(), machine.Dac(), host::ColourDepth::TrueColour), 0);
    host->Poll();
    EXPECT_TRUE(pty.Drain().empty()) << "no change, nothing written";
}

TEST(HostSize, ASmallTerminalShowsWhatItNeedsAndResumesWhenResized) {
    // One row short of the 25 the game needs.
    Pty pty(80, 24);
    pc::Machine machine;
    std::string error;
    auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, TestOptions(), error);
    ASSERT_TRUE(host) << error;
    machine.AttachHost(host.get());

    pty.Type("a");
    host->Sleep(20000);  // time goes on; the key is not taken
    EXPECT_FALSE(machine.KeyQueued());
    // VtScreen takes rows first, while Pty takes columns first.
    VtScreen vt(24, 80);
    vt.Feed(pty.Drain());
    std::string shown;
    // The rows are joined because the test asks only that the message is shown, not where.
    for (int r = 0; r < 24; ++r) shown += vt.RowText(r);
    EXPECT_NE(shown.find("needs 80\u00D725, this terminal is 80\u00D724"), std::string::npos) << shown;

    // A poll holds the game until the terminal is large enough.
    std::thread resizer([&] {
        // Poll blocks the test's own thread, so the resize has to come from another one, late
        // enough for Poll to be waiting by then.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.Resize(80, 25);
        ::kill(::getpid(), SIGWINCH);
    });
    const auto start = std::chrono::steady_clock::now();
    host->Poll();
    // The thread may begin its 100 ms shortly before start is read, hence the 10 ms of slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    resizer.join();
    EXPECT_FALSE(host->TooSmall());
    // A new emulator sees only what was written since the last Drain. No differences therefore
    // means that the host painted the whole screen again, not just the cells that changed.
    VtScreen big(25, 80);
    big.Feed(pty.Drain());
    EXPECT_EQ(CountDifferences(big, machine.Cells(), machine.Dac(), host::ColourDepth::TrueColour), 0);
}

// --- ways out: each runs in a child process that owns the pseudo-terminal ---

struct Outcome {
    // The raw status from waitpid, to be read with WIFEXITED, WIFSIGNALED and their kin. It stays
    // 0 when the child had to be killed, and the failure recorded in RunChild tells that case
    // apart.
    int status = 0;
    std::string output;
};

// Runs body on a host in a forked child and gathers its output until it ends. The body is expected
// to end the process itself: exit code 91 means that it returned, 90 that the host did not open.
// The parent keeps its own slave descriptor open, so the line does not hang up when the child ends
// and the settings left behind can still be read.
template <typename Body>
Outcome RunChild(Pty& pty, Body body, const std::string& typed = "", TerminalOptions options = TestOptions()) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pty.master);
        pc::Machine machine;
        std::string error;
        auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, options, error);
        // _exit, not return: the child is a copy of the test process and must not go on to run
        // tests or destroy the parent's objects.
        if (!host) ::_exit(90);
        machine.AttachHost(host.get());
        body(machine, *host);
        ::_exit(91);
    }
    Outcome outcome;
    bool typedYet = typed.empty();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Emptied on every pass, because a terminal holds a limited amount of output. A child that
        // filled it would block in write and never end.
        outcome.output += pty.Drain();
        // Type only once the game has the terminal in its raw mode (it has
        // written to it): before that, Ctrl-C would be the line discipline's.
        if (!typedYet && !outcome.output.empty()) {
            pty.Type(typed);
            typedYet = true;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            outcome.status = status;
            break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // ASSERT and FAIL need a function that returns void, so the failure is recorded
            // without leaving and the loop is ended by hand.
            ADD_FAILURE() << "the child did not end";
            break;
        }
        // Wakes as soon as there is output, and after 10 ms at the latest, so that a child that
        // ended silently is noticed too.
        pollfd p{pty.master, POLLIN, 0};
        ::poll(&p, 1, 10);
    }
    // The child may write its last bytes, the restore sequence among them, between the Drain above
    // and its exit.
    outcome.output += pty.Drain();
    return outcome;
}

// Gives the same screen on every call, so the parent can draw on a machine of its own what the
// child drew on another. Neither 7 nor 26 divides 80, so neighbouring rows differ and a screen
// shifted by a row would show. Cell 80, the start of row 1, gets 'c' (80 % 26 = 2) with attribute
// 0x27 (80 % 3 = 2).
void DrawClosingScreen(pc::Machine& machine) {
    for (int i = 0; i < pc::kColumns * pc::kRows; ++i) {
        machine.Cells()[2 * i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0xB2 : 'a' + i % 26);
        machine.Cells()[2 * i + 1] = static_cast<std::uint8_t>(0x07 + (i % 3) * 0x10);
    }
    machine.SetCursorPosition(0, 17);
    machine.SetCursorShape(6, 7);
}

TEST(HostExit, QuitLeavesTheLastScreenOnTheNormalScreenAndTheTtyAsItWas) {
    Pty pty;
    // Read before the child opens its host, which changes these settings on the same terminal.
    const std::string before = TermiosImage(pty.slave);
    // After the fork the child's memory is its own, so the parent needs this second machine to
    // compare with.
    pc::Machine reference;
    DrawClosingScreen(reference);
    const Outcome o = RunChild(pty, [&](pc::Machine& machine, TerminalHost& host) {
        // The hooks run first, while the game's screen is still up.
        host.AddShutdownHook([&pty] { ASSERT_EQ(::write(pty.slave, "HOOK", 4), 4); });
        DrawClosingScreen(machine);
        host.Sleep(1000);
        host.Terminate(0);
    });
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
    EXPECT_EQ(TermiosImage(pty.slave), before);

    VtScreen vt;
    vt.Feed(o.output);
    EXPECT_FALSE(vt.AltScreen());
    std::string report;
    EXPECT_EQ(CountDifferences(vt, reference.Cells(), reference.Dac(), host::ColourDepth::TrueColour, &report), 0)
        << report;
    EXPECT_TRUE(vt.CursorVisible());
    EXPECT_EQ(vt.CursorRow(), 17);
    EXPECT_EQ(vt.CursorColumn(), 0);
    // The shell's text after the game comes in the terminal's own colours.
    vt.Feed("$ ");
    // The cursor was left at column 0 of row 17, so the prompt starts in this cell.
    EXPECT_TRUE(vt.At(0, 17).defaultFg);
    EXPECT_TRUE(vt.At(0, 17).defaultBg);
    EXPECT_NE(o.output.rfind("\x1b[?7h"), std::string::npos);
    // The hook writes to the same terminal as the host, so positions in the output give the order
    // of events. The second sequence is the one that leaves the alternate screen.
    EXPECT_LT(o.output.find("HOOK"), o.output.find("\x1b[?1049l"));
}

// The game may end on a screen it cleared light grey on black: then the
// terminal is left cleared in its own colours, the cursor shown at the top left.
TEST(HostExit, AClearedLastScreenLeavesAClearedTerminal) {
    for (const bool alternateScreen : {true, false}) {
        Pty pty;
        const std::string before = TermiosImage(pty.slave);
        TerminalOptions options = TestOptions();
        options.alternateScreen = alternateScreen;
        const Outcome o = RunChild(
            pty,
            [](pc::Machine& machine, TerminalHost& host) {
                // A full screen is shown first, so that anything the later clear fails to remove
                // would be seen.
                DrawClosingScreen(machine);
                host.Sleep(1000);
                screen::TextConsole console(machine);
                console.SetForeground(7);
                console.SetBackground(0);
                console.ClearScreen();
                console.ShowCursor();
                host.Terminate(0);
            },
            "", options);
        const char* mode = alternateScreen ? "alternate screen" : "normal screen";
        ASSERT_TRUE(WIFEXITED(o.status)) << mode;
        EXPECT_EQ(WEXITSTATUS(o.status), 0) << mode;
        EXPECT_EQ(TermiosImage(pty.slave), before) << mode;
        VtScreen vt;
        // Fed ahead of the child's output, so that without the alternate screen the text would
        // still stand there if the exit did not clear it.
        vt.Feed("$ textrally\r\n");  // what the shell showed before
        vt.Feed(o.output);
        EXPECT_FALSE(vt.AltScreen()) << mode;
        for (int r = 0; r < pc::kRows; ++r)
            for (int c = 0; c < pc::kColumns; ++c) {
                const auto cell = vt.At(c, r);
                ASSERT_EQ(cell.glyph, U' ') << mode << " " << c << "," << r;
                // Black painted as a colour would fail here: the background has to be the
                // terminal's own.
                ASSERT_TRUE(cell.defaultBg) << mode << " " << c << "," << r;
            }
        EXPECT_TRUE(vt.CursorVisible()) << mode;
        EXPECT_EQ(vt.CursorRow(), 0) << mode;
        EXPECT_EQ(vt.CursorColumn(), 0) << mode;
        vt.Feed("$ ");
        EXPECT_TRUE(vt.At(0, 0).defaultFg) << mode;
    }
}

TEST(HostExit, TheBreakKeyEndsTheProgramWith255) {
    Pty pty;
    const std::string before = TermiosImage(pty.slave);
    const Outcome o = RunChild(
        pty,
        [](pc::Machine& machine, TerminalHost&) {
            screen::TextConsole console(machine);
            // Also gives RunChild the output it waits for before it types Ctrl-C.
            console.ClearScreen();
            console.GetKey();  // ^C, then the exit chain, then Terminate(255)
        },
        "\x03");
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 255);
    EXPECT_EQ(TermiosImage(pty.slave), before);
    VtScreen vt;
    vt.Feed(o.output);
    // The echo stands at the top left, and the cursor one row below shows that a new line followed
    // it.
    EXPECT_EQ(vt.RowText(0).substr(0, 2), "^C");
    EXPECT_EQ(vt.CursorRow(), 1);
}

struct SignalCase {
    const char* what;
    // 0 marks the real-time signal, whose number is worked out as SIGRTMIN + 1 where the status is
    // checked.
    int signal;
    void (*cause)();
};

TEST(HostExit, SignalsAndCrashesRestoreTheTerminal) {
    const SignalCase cases[] = {
        {"SIGTERM", SIGTERM, [] { ::raise(SIGTERM); }},
        {"SIGINT", SIGINT, [] { ::raise(SIGINT); }},
        {"SIGQUIT", SIGQUIT, [] { ::raise(SIGQUIT); }},
        {"abort", SIGABRT, [] { std::abort(); }},
        {"segfault", SIGSEGV, [] { ::raise(SIGSEGV); }},
        {"std::terminate", SIGABRT, [] { std::terminate(); }},
        // A hang-up with the terminal still open gets the display back too.
        {"SIGHUP, terminal open", SIGHUP, [] { ::raise(SIGHUP); }},
        {"SIGUSR1", SIGUSR1, [] { ::raise(SIGUSR1); }},
        {"SIGUSR2", SIGUSR2, [] { ::raise(SIGUSR2); }},
        {"SIGALRM", SIGALRM, [] { ::raise(SIGALRM); }},
        {"SIGPIPE", SIGPIPE, [] { ::raise(SIGPIPE); }},
        {"SIGXCPU", SIGXCPU, [] { ::raise(SIGXCPU); }},
        {"SIGXFSZ", SIGXFSZ, [] { ::raise(SIGXFSZ); }},
        {"SIGSYS", SIGSYS, [] { ::raise(SIGSYS); }},
        {"SIGTRAP", SIGTRAP, [] { ::raise(SIGTRAP); }},
        {"SIGPROF", SIGPROF, [] { ::raise(SIGPROF); }},
        {"SIGVTALRM", SIGVTALRM, [] { ::raise(SIGVTALRM); }},
        {"a real-time signal", 0, [] { ::raise(SIGRTMIN + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pty pty;
        const std::string before = TermiosImage(pty.slave);
        const Outcome o = RunChild(pty, [&](pc::Machine& machine, TerminalHost& host) {
            DrawClosingScreen(machine);
            host.Sleep(1000);
            c.cause();
        });
        // The process must die of the signal itself, not exit with a code after cleaning up, so
        // that its parent sees the true cause.
        ASSERT_TRUE(WIFSIGNALED(o.status));
        EXPECT_EQ(WTERMSIG(o.status), c.signal != 0 ? c.signal : SIGRTMIN + 1);
        EXPECT_EQ(TermiosImage(pty.slave), before);
        // In order: end a synchronized update, reset colours and attributes, turn line wrap on,
        // show the cursor, leave the alternate screen.
        const std::string restore = "\x1b[?2026l\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
        // Without this check a shorter output would make the unsigned subtraction below wrap and
        // substr throw.
        ASSERT_GE(o.output.size(), restore.size());
        // Compared with the very end of the output, so nothing may be written after the restore.
        EXPECT_EQ(o.output.substr(o.output.size() - restore.size()), restore);
    }
}

TEST(HostExit, ATerminalThatHangsUpEndsTheGame) {
    Pty pty;
    const pid_t pid = ::fork();
    // Forked by hand because the parent has to close the master while the child runs. The child
    // closes its copy too: the line hangs up only when the last one is gone.
    if (pid == 0) {
        ::close(pty.master);
        pc::Machine machine;
        std::string error;
        auto host = TerminalHost::OpenOnFds(machine, pty.slave, pty.slave, TestOptions(), error);
        if (!host) ::_exit(90);
        machine.AttachHost(host.get());
        for (;;) host->WaitForKey();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty.Drain();
    ::close(pty.master);
    // Keeps the destructor from closing the same descriptor number a second time.
    pty.master = -1;
    int status = 0;
    bool ended = false;
    // Up to 300 tries 10 ms apart, so about three seconds for the child to notice.
    for (int i = 0; i < 300 && !ended; ++i) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the game kept waiting on a terminal that is gone";
    }
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(HostOpen, WithoutATerminalSaysSo) {
    // A pipe has working descriptors that are not a terminal, so opening must give a null host and
    // a message that says why.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pc::Machine machine;
    std::string error;
    auto host = TerminalHost::OpenOnFds(machine, fds[0], fds[1], TestOptions(), error);
    EXPECT_FALSE(host);
    EXPECT_NE(error.find("terminal"), std::string::npos);
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
