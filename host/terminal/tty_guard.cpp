#include "host/terminal/tty_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace host::tty {

namespace {

// Every signal whose default action ends the process: the terminal is
// restored, then the signal's own default action is taken, so the parent sees
// the signal as the cause. (The real-time signals end it too; they are added
// at run time, their numbers are not constants.) SIGKILL cannot be caught;
// SIGPIPE cannot come from our own writes, since a terminal that is gone
// answers EIO, so one sent from outside ends the game like the others.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGBUS,   SIGFPE,  SIGILL,
                                  SIGABRT, SIGUSR1, SIGUSR2,   SIGALRM, SIGPIPE, SIGXCPU,  SIGXFSZ, SIGSYS,
                                  SIGTRAP, SIGPROF, SIGVTALRM, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr int kOtherSignals[] = {SIGWINCH, SIGCONT, SIGTSTP};
// Room for the display's undo and a full palette's restore.
constexpr std::size_t kMaxRestoreBytes = 4096;
// How long a restore may wait for a terminal that is there but not reading.
constexpr int kRestoreWaitMs = 500;

// Everything here is reached from signal handlers: plain data and lock-free atomics.
struct Guard {
    std::atomic<bool> armed{false};
    std::atomic<bool> restored{false};
    std::atomic<bool> hungUp{false};
    std::atomic<bool> resized{false};
    std::atomic<bool> resumed{false};
    int ttyFd = -1;
    int outFd = -1;
    termios saved{};
    char restore[kMaxRestoreBytes] = {};
    std::size_t restoreBytes = 0;
    int wakeRead = -1;
    int wakeWrite = -1;
    struct sigaction previous[NSIG];  // by signal number
    std::terminate_handler previousTerminate = nullptr;
    bool atexitRegistered = false;
};

Guard guard;

static_assert(std::atomic<bool>::is_always_lock_free);

// The terminal has hung up: its other end is closed. Only this, never the
// signal alone, is a reason to leave the display as it is.
bool TerminalGone(int fd) {
    pollfd p{fd, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        return ready < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }
}

// Writes what the terminal takes; gives up when it is gone or takes nothing
// for a while (a stopped terminal must not hold the process forever).
void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, kRestoreWaitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return;
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;  // the terminal is gone or refuses: nothing more to do
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

template <typename Each>
void ForEachEndingSignal(Each each) {
    for (const int s : kEndingSignals) each(s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) each(s);
}

void Wake() {
    if (guard.wakeWrite < 0) return;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(guard.wakeWrite, &c, 1);  // full pipe: already awake
}

void EndingSignal(int signal) {
    const int savedErrno = errno;
    // A hang-up may come with the terminal still open (kill -HUP): the
    // restore looks at the terminal itself.
    RestoreTerminal();
    // SA_RESETHAND has put the default action back: take it.
    ::raise(signal);
    errno = savedErrno;
}

void StopSignal(int) {
    const int savedErrno = errno;
    Suspend();
    errno = savedErrno;
}

void OtherSignal(int signal) {
    const int savedErrno = errno;
    if (signal == SIGWINCH) guard.resized.store(true);
    if (signal == SIGCONT) guard.resumed.store(true);
    Wake();
    errno = savedErrno;
}

void Install(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, previous);
}

void InstallStopHandler() { Install(SIGTSTP, &StopSignal, SA_RESTART, nullptr); }

void TerminateHandler() {
    RestoreTerminal();
    if (guard.previousTerminate) guard.previousTerminate();
    std::abort();
}

void AtExit() { RestoreTerminal(); }

}  // namespace

termios RawMode(const termios& saved) {
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    return raw;
}

std::string EnterSequence(bool alternateScreen) {
    std::string s;
    if (alternateScreen) s += "\x1b[?1049h";
    s += "\x1b[?25l\x1b[?7l\x1b[0m\x1b[H\x1b[2J";
    return s;
}

std::string RestoreSequence(bool alternateScreen, std::string_view palette) {
    std::string s = "\x1b[?2026l\x1b[0m";
    s += palette;
    s += "\x1b[?7h\x1b[?25h";
    if (alternateScreen) s += "\x1b[?1049l";
    return s;
}

bool Arm(int ttyFd, int outFd, const termios& saved, std::string_view restore, std::string& error) {
    if (guard.armed.load()) {
        error = "the terminal is already in use by this program";
        return false;
    }
    if (restore.size() > kMaxRestoreBytes) {
        error = "internal: restore sequence too long";
        return false;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    guard.wakeRead = pipeFds[0];
    guard.wakeWrite = pipeFds[1];
    guard.ttyFd = ttyFd;
    guard.outFd = outFd;
    guard.saved = saved;
    std::memcpy(guard.restore, restore.data(), restore.size());
    guard.restoreBytes = restore.size();
    guard.restored.store(false);
    guard.hungUp.store(false);
    guard.resized.store(false);
    guard.resumed.store(false);

    ForEachEndingSignal([](int s) { Install(s, &EndingSignal, SA_RESETHAND, &guard.previous[s]); });
    Install(SIGWINCH, &OtherSignal, SA_RESTART, &guard.previous[SIGWINCH]);
    Install(SIGCONT, &OtherSignal, SA_RESTART, &guard.previous[SIGCONT]);
    Install(SIGTSTP, &StopSignal, SA_RESTART, &guard.previous[SIGTSTP]);
    guard.previousTerminate = std::set_terminate(&TerminateHandler);
    if (!guard.atexitRegistered) {
        std::atexit(&AtExit);
        guard.atexitRegistered = true;
    }
    guard.armed.store(true);
    return true;
}

bool SetRestore(std::string_view restore) {
    if (restore.size() > kMaxRestoreBytes) return false;
    // No handler may see the bytes half copied.
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    guard.restoreBytes = 0;
    std::memcpy(guard.restore, restore.data(), restore.size());
    guard.restoreBytes = restore.size();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return true;
}

void Disarm() {
    if (!guard.armed.exchange(false)) return;
    ForEachEndingSignal([](int s) { ::sigaction(s, &guard.previous[s], nullptr); });
    for (const int s : kOtherSignals) ::sigaction(s, &guard.previous[s], nullptr);
    std::set_terminate(guard.previousTerminate);
    ::close(guard.wakeRead);
    ::close(guard.wakeWrite);
    guard.wakeRead = guard.wakeWrite = -1;
}

bool Armed() { return guard.armed.load(); }

void RestoreTerminal() {
    if (!guard.armed.load() || guard.restored.exchange(true)) return;
    // A terminal that hung up may block or fail on writes: skip them. One
    // that is still there gets the display back, whatever the signal was.
    if (!guard.hungUp.load() && !TerminalGone(guard.outFd)) WriteAll(guard.outFd, guard.restore, guard.restoreBytes);
    ::tcsetattr(guard.ttyFd, TCSAFLUSH, &guard.saved);
}

void Reentered() { guard.restored.store(false); }

void Suspend() {
    if (!guard.armed.load()) return;
    RestoreTerminal();
    // Stop with the default action, then come back here when continued. (In
    // an orphaned process group the stop is refused and we simply go on.)
    Install(SIGTSTP, SIG_DFL, 0, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGTSTP);
    InstallStopHandler();
    guard.resumed.store(true);
    Wake();
}

bool TakeResized() { return guard.resized.exchange(false); }
bool TakeResumed() { return guard.resumed.exchange(false); }
bool HungUp() { return guard.hungUp.load(); }
void NoteHangUp() { guard.hungUp.store(true); }
int WakeFd() { return guard.wakeRead; }

void DrainWake() {
    char buffer[64];
    while (guard.wakeRead >= 0 && ::read(guard.wakeRead, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace host::tty
