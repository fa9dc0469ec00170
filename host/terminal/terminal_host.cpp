#include "host/terminal/terminal_host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "host/local_time/local_time.h"
#include "host/terminal/colour_depth.h"
#include "host/terminal/locale_check.h"
#include "host/terminal/tty_guard.h"

namespace host {

namespace {

constexpr int kReadChunk = 4096;

// Columns a UTF-8 text takes (every character here is one column wide).
int TextColumns(const std::string& text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void AppendCursorTo(std::string& out, int row, int column) {
    out += "\x1b[";
    AppendNumber(out, static_cast<unsigned>(row));
    out += ';';
    AppendNumber(out, static_cast<unsigned>(column));
    out += 'H';
}

// Whether the game's last screen is cleared: blank glyphs on black only.
bool ScreenCleared(const pc::CellMemory& cells) {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        const std::uint8_t glyph = cells[i];
        if ((glyph != ' ' && glyph != 0 && glyph != 0xFF) || (cells[i + 1] & 0x70) != 0) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::Open(pc::Machine& machine, const TerminalOptions& options,
                                                 std::string& error) {
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) {
        error = "the game needs a full-screen terminal, and this one says it is \"dumb\" (TERM=dumb)";
        return nullptr;
    }
    error = CheckUtf8Locale();
    if (!error.empty()) return nullptr;
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
        return OpenOnFds(machine, STDIN_FILENO, STDOUT_FILENO, options, error);
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("the game needs a terminal to play in, and cannot open /dev/tty: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<TerminalHost> host(new TerminalHost(machine, fd, fd, true, options));
    if (!host->Start(error)) return nullptr;
    return host;
}

std::unique_ptr<TerminalHost> TerminalHost::OpenOnFds(pc::Machine& machine, int inFd, int outFd,
                                                      const TerminalOptions& options, std::string& error) {
    std::unique_ptr<TerminalHost> host(new TerminalHost(machine, inFd, outFd, false, options));
    if (!host->Start(error)) return nullptr;
    return host;
}

TerminalHost::TerminalHost(pc::Machine& machine, int inFd, int outFd, bool ownsFd, const TerminalOptions& options)
    : machine_(machine),
      inFd_(inFd),
      outFd_(outFd),
      ownsFd_(ownsFd),
      options_(options),
      decoder_(std::max(1, options.escTimeoutMs)) {}

TerminalHost::~TerminalHost() {
    if (active_) {
        tty::RestoreTerminal();
        tty::Disarm();
    }
    if (ownsFd_) ::close(inFd_);
}

bool TerminalHost::Start(std::string& error) {
    if (::tcgetattr(inFd_, &saved_) != 0) {
        error = std::string("the game needs a terminal to play in: ") + std::strerror(errno);
        return false;
    }
    const TerminalTraits traits = ReadTerminalTraits();
    const bool linuxConsole = IsLinuxConsole(traits.term);
    ColourRequest request = ColourRequest::None;
    switch (options_.colour) {
    case TerminalOptions::Colour::TrueColour:
        request = ColourRequest::TrueColour;
        break;
    case TerminalOptions::Colour::Cube256:
        request = ColourRequest::Cube256;
        break;
    case TerminalOptions::Colour::Palette:
        request = ColourRequest::Palette;
        break;
    case TerminalOptions::Colour::Auto: {
        const char* forced = std::getenv("TEXTRALLY_COLOUR");
        request = ParseColourRequest(forced ? forced : "");
        break;
    }
    }
    backgroundErase_ = traits.backgroundErase;
    restoreSequence_ = tty::RestoreSequence(options_.alternateScreen);
    if (!tty::Arm(inFd_, outFd_, saved_, restoreSequence_, error)) return false;
    active_ = true;

    const termios raw = tty::RawMode(saved_);
    if (::tcsetattr(inFd_, TCSANOW, &raw) != 0) {
        error = std::string("cannot set up the terminal: ") + std::strerror(errno);
        tty::Disarm();
        active_ = false;
        return false;
    }
    std::string enter = tty::EnterSequence(options_.alternateScreen);
    // Ask whether frames may be drawn as one synchronized update; the answer
    // comes later with the keys. The Linux console would print the query.
    if (!linuxConsole) enter += "\x1b[?2026$p";
    // Ask for the palette, unless a mode without it was asked for.
    const bool askPalette = !linuxConsole && (request == ColourRequest::None || request == ColourRequest::Palette);
    if (askPalette) enter += PaletteQuery();
    start_ = Clock::now();
    startPit_ = machine_.NowPit();
    Write(enter);
    if (askPalette) AwaitPaletteReply();
    ChooseColours(traits, request);

    // Power-on: the BIOS clock starts from the time of day.
    machine_.SetBiosTickCount(BiosTicksNow());
    CheckSize();
    // Keys typed while the terminal answered, in the order they came.
    events_.swap(held_);
    Deliver(events_);
    return true;
}

void TerminalHost::AwaitPaletteReply() {
    const Clock::time_point asked = Clock::now();
    const Clock::time_point deadline = asked + std::chrono::milliseconds(kPaletteReplyTimeoutMs);
    std::vector<KeyDecoder::Event> events;
    for (;;) {
        const Clock::duration left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;  // too slow: take it as no answer
        pollfd p{inFd_, POLLIN, 0};
        const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
        const int ready = ::poll(&p, 1, static_cast<int>(leftMs));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        if (!(p.revents & POLLIN)) return;  // hung up: the game's loop will see it
        char buffer[kReadChunk];
        const ssize_t n = ::read(inFd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), NowMs(), events);
        bool answered = false;
        for (const auto& e : events) {
            if (e.kind == KeyDecoder::Event::Kind::PaletteReport)
                terminalPalette_.Take(e);
            else if (e.kind == KeyDecoder::Event::Kind::DeviceAttributes)
                answered = true;
            else
                held_.push_back(e);
        }
        events.clear();
        if (answered) {
            paletteReplyUs_ =
                static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - asked).count());
            return;
        }
    }
}

void TerminalHost::ChooseColours(const TerminalTraits& traits, ColourRequest request) {
    const bool linuxConsole = IsLinuxConsole(traits.term);
    const ColourDepth withoutPalette = request == ColourRequest::TrueColour ? ColourDepth::TrueColour
                                       : request == ColourRequest::Cube256  ? ColourDepth::Cube256
                                                                            : ChooseColourDepth(traits);
    // Palette depth where the terminal gave all 16 entries (so that they can be
    // given back), or on the Linux console, which cannot tell but can be reset.
    const bool palette = request == ColourRequest::Palette ||
                         (request == ColourRequest::None && (linuxConsole || terminalPalette_.Complete()));
    if (!palette) {
        encoder_.SetDepth(withoutPalette);
        linesDepth_ = withoutPalette;
        return;
    }
    const PaletteForm form = linuxConsole ? PaletteForm::LinuxConsole : PaletteForm::Osc4;
    const std::string restorePalette = PaletteRestore(terminalPalette_, form);
    const std::string restore = tty::RestoreSequence(options_.alternateScreen, restorePalette);
    if (!tty::SetRestore(restore)) {
        encoder_.SetDepth(withoutPalette);
        linesDepth_ = withoutPalette;
        return;
    }
    restoreSequence_ = restore;
    paletteRestore_ = restorePalette;
    encoder_.SetDepth(ColourDepth::Palette, form);
    // The closing picture outlives the game's palette: it is printed in colours
    // of its own, so that the user's palette, once back, cannot tint it. The
    // Linux console would map 24-bit colours to its sixteen anyway, and its
    // reset palette is the text mode's: there the colour numbers are right.
    linesDepth_ = linuxConsole ? ColourDepth::Palette : withoutPalette;
}

void TerminalHost::SetExternalClock(bool external) {
    if (!external && externalClock_.load()) {
        // Take the clock back from where the other thread left it.
        start_ = Clock::now();
        startPit_ = machine_.NowPit();
    }
    externalClock_.store(external);
}

void TerminalHost::AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

std::uint64_t TerminalHost::NowMs() const {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
}

void TerminalHost::SyncClock() {
    if (externalClock_.load()) return;
    const auto elapsedUs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count());
    machine_.AdvanceTo(startPit_ + elapsedUs * pc::kPitHz / 1000000);
}

TerminalHost::Clock::time_point TerminalHost::NextInterruptTime() const {
    const std::uint64_t next = machine_.NextTimerInterruptPit();
    if (next <= startPit_) return start_;
    // Rounded up, so that the clock has reached the interrupt when we wake.
    const std::uint64_t us = ((next - startPit_) * 1000000 + pc::kPitHz - 1) / pc::kPitHz;
    return start_ + std::chrono::microseconds(us);
}

void TerminalHost::Sleep(std::uint32_t microseconds) {
    // The deadline counts from the call, so drawing the frame is part of the wait.
    Run(Until::Deadline, Clock::now() + std::chrono::microseconds(microseconds));
}

void TerminalHost::WaitForKey() { Run(Until::Key, Clock::time_point::max()); }

void TerminalHost::Poll() { Run(Until::Poll, Clock::time_point::max()); }

void TerminalHost::Beep() {
    if (!tty::HungUp()) Write("\a");
}

void TerminalHost::Run(Until until, Clock::time_point deadline) {
    bool wakeReadable = true;
    for (;;) {
        if (wakeReadable) HandleSignals();
        bool hangUp = false;
        ReadInput(hangUp);
        if (hangUp) HangUp();
        if (decoder_.HasPending()) {
            decoder_.Tick(NowMs(), events_);
            Deliver(events_);
        }
        SyncClock();
        Present();

        // A break ends every wait at once, so that the console can act on it.
        if (machine_.BreakPending()) return;
        switch (until) {
        case Until::Deadline:
            if (Clock::now() >= deadline) return;
            break;
        case Until::Key:
            if (!tooSmall_ && machine_.KeyQueued()) return;
            break;
        case Until::Poll:
            if (!tooSmall_) return;
            break;
        }

        Clock::time_point wake = deadline;
        if (decoder_.HasPending())
            wake = std::min(wake, start_ + std::chrono::milliseconds(decoder_.PendingDeadlineMs()));
        if (!externalClock_.load()) wake = std::min(wake, NextInterruptTime());
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (wake != Clock::time_point::max()) {
            const auto left = std::max(Clock::duration::zero(), wake - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
            timeout.tv_nsec = static_cast<long>(ns % 1000000000);
            timeoutPtr = &timeout;
        }
        pollfd fds[2] = {{inFd_, POLLIN, 0}, {tty::WakeFd(), POLLIN, 0}};
        const int ready = ::ppoll(fds, 2, timeoutPtr, nullptr);
        wakeReadable = ready < 0 || (fds[1].revents & POLLIN) != 0;
        if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            // The terminal is gone; take what it still sent (a last Ctrl-C, say), then end.
            bool ignored = false;
            ReadInput(ignored);
            HangUp();
        }
    }
}

void TerminalHost::ReadInput(bool& hangUp) {
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t n = ::read(inFd_, buffer, sizeof buffer);
        if (n > 0) {
            decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), NowMs(), events_);
            Deliver(events_);
            if (n < static_cast<ssize_t>(sizeof buffer)) return;
            continue;
        }
        // With VMIN and VTIME 0 a read of nothing returns 0 too; a hang-up
        // shows in poll() and as EIO.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) hangUp = true;  // EIO: the terminal is gone
        return;
    }
}

void TerminalHost::Deliver(const std::vector<KeyDecoder::Event>& events) {
    using Kind = KeyDecoder::Event::Kind;
    for (const auto& e : events) {
        switch (e.kind) {
        case Kind::Key:
            // Deliberate: a full keyboard buffer drops the key, as the BIOS
            // does, so a held key cannot build up lag. While the screen cannot
            // be shown, keys are not taken.
            if (!tooSmall_) machine_.PushKey(e.key);
            break;
        case Kind::Break:
            machine_.PressBreak();
            break;
        case Kind::Suspend:
            tty::Suspend();  // returns when the game is continued
            break;
        case Kind::ModeReport:
            if (e.mode == 2026 && (e.value == 1 || e.value == 2)) synchronizedOutput_ = true;
            break;
        case Kind::PaletteReport:
        case Kind::DeviceAttributes:
            break;  // an answer that came too late to count
        }
    }
    events_.clear();
}

void TerminalHost::HandleSignals() {
    tty::DrainWake();
    if (tty::TakeResumed()) Resume();
    if (tty::TakeResized()) CheckSize();
}

void TerminalHost::Resume() {
    EnterTerminal();
    columns_ = rows_ = -1;  // look again: the size may have changed while stopped
    CheckSize();
}

void TerminalHost::EnterTerminal() {
    const termios raw = tty::RawMode(saved_);
    ::tcsetattr(inFd_, TCSANOW, &raw);
    Write(tty::EnterSequence(options_.alternateScreen));
    tty::Reentered();
    encoder_.Invalidate();
    needFullRepaint_ = true;
    tooSmallShown_ = false;
}

void TerminalHost::CheckSize() {
    winsize ws{};
    int columns = 0, rows = 0;
    if (::ioctl(outFd_, TIOCGWINSZ, &ws) == 0 || ::ioctl(inFd_, TIOCGWINSZ, &ws) == 0) {
        columns = ws.ws_col;
        rows = ws.ws_row;
    }
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    // A size of 0 means the terminal does not say: assume it fits.
    tooSmall_ = columns > 0 && rows > 0 && (columns < pc::kColumns || rows < pc::kRows);
    tooSmallShown_ = false;
    needFullRepaint_ = true;  // terminals reflow or clear on resize: draw it all again
}

void TerminalHost::Present() {
    if (tty::HungUp()) return;
    // Continued after a stop: the game's screen (and palette) first, or this
    // frame would land on the normal screen.
    if (tty::TakeResumed()) Resume();
    if (tooSmall_) {
        if (!tooSmallShown_) ShowTooSmall();
        return;
    }
    const std::uint64_t generation = machine_.DisplayGeneration();
    const std::uint64_t dacGeneration = machine_.Dac().Generation();
    if (!needFullRepaint_ && generation == shownGeneration_ && dacGeneration == shownDacGeneration_) return;
    shownGeneration_ = generation;
    shownDacGeneration_ = dacGeneration;

    frame_.clear();
    if (synchronizedOutput_) frame_ += "\x1b[?2026h";
    const std::size_t start = frame_.size();
    const CursorState cursor{machine_.CursorVisible(), machine_.CursorColumn(), machine_.CursorRow()};
    if (needFullRepaint_) {
        // Cells beyond the 80x25 screen stay blank in the terminal's own colours.
        encoder_.SetBackgroundErase(backgroundErase_, columns_ == pc::kColumns && rows_ == pc::kRows);
        encoder_.EncodeRepaint(machine_.Cells(), machine_.Dac(), cursor, frame_);
        needFullRepaint_ = false;
    } else {
        encoder_.EncodeFrame(machine_.Cells(), machine_.Dac(), cursor, frame_);
    }
    if (frame_.size() == start) return;
    if (synchronizedOutput_) frame_ += "\x1b[?2026l";
    Write(frame_);
}

void TerminalHost::ShowTooSmall() {
    const std::string size = std::to_string(columns_) + "\u00D7" + std::to_string(rows_);
    const std::string message = "needs 80\u00D725, this terminal is " + size;
    std::vector<std::string> lines;
    if (TextColumns(message) <= columns_)
        lines = {message};
    else
        lines = {"needs 80\u00D725,", "this terminal is " + size};
    std::string out = "\x1b[?2026l\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
    const int top = std::max(1, (rows_ - static_cast<int>(lines.size())) / 2 + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int column = std::max(1, (columns_ - TextColumns(lines[i])) / 2 + 1);
        AppendCursorTo(out, top + static_cast<int>(i), column);
        out += lines[i];
    }
    Write(out);
    tooSmallShown_ = true;
    encoder_.Invalidate();
    needFullRepaint_ = true;
}

void TerminalHost::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(outFd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EIO) tty::NoteHangUp();
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TerminalHost::HangUp() {
    // The terminal is gone: nothing can be shown or typed any more. End as a
    // hang-up does, after the shutdown hooks (closing the audio device).
    tty::NoteHangUp();
    for (auto& hook : shutdownHooks_) hook();
    tty::RestoreTerminal();
    tty::Disarm();
    ::signal(SIGHUP, SIG_DFL);
    ::raise(SIGHUP);
    ::_exit(128 + SIGHUP);
}

void TerminalHost::Terminate(int status) {
    Present();
    for (auto& hook : shutdownHooks_) {
        try {
            hook();
        } catch (...) {
            // The terminal is given back whatever a hook does.
        }
    }
    const std::string note = exitNote_ ? exitNote_() : std::string();
    // The terminal's own palette first, so that nothing after is tinted by the game's.
    std::string out = "\x1b[?2026l\x1b[0m" + paletteRestore_;
    // A note goes below the screen: the cursor ends on its last row.
    const int column = note.empty() ? std::clamp(machine_.CursorColumn(), 0, pc::kColumns - 1) : 0;
    const int row = note.empty() ? std::clamp(machine_.CursorRow(), 0, pc::kRows - 1) : pc::kRows - 1;
    if (ScreenCleared(machine_.Cells())) {
        // The game cleared its screen on the way out: the terminal is left
        // cleared in its own colours, with the cursor where the game put it.
        if (options_.alternateScreen) out += "\x1b[?1049l";
        out += "\x1b[H\x1b[2J";
        AppendCursorTo(out, row + 1, column + 1);
    } else if (options_.alternateScreen || tooSmall_) {
        // The game's last screen stays on the normal screen, printed there
        // line by line (so what was above it scrolls away as text would), with
        // the cursor where the game left it: the shell's prompt starts there.
        if (options_.alternateScreen) out += "\x1b[?1049l";
        out += "\r";
        CellEncoder::EncodeAsLines(machine_.Cells(), machine_.Dac(), linesDepth_, out, encoder_.Form());
        out += "\r";
        if (row < pc::kRows - 1) {
            out += "\x1b[";
            AppendNumber(out, static_cast<unsigned>(pc::kRows - 1 - row));
            out += 'A';
        }
        if (column > 0) {
            out += "\x1b[";
            AppendNumber(out, static_cast<unsigned>(column));
            out += 'C';
        }
    } else {
        if (!paletteRestore_.empty()) {
            // The screen stays where it is, drawn again in colours of its own.
            out += "\x1b[H";
            CellEncoder::EncodeAsLines(machine_.Cells(), machine_.Dac(), linesDepth_, out, encoder_.Form());
        }
        AppendCursorTo(out, row + 1, column + 1);
    }
    out += "\x1b[0m\x1b[?7h\x1b[?25h";
    if (!note.empty()) out += "\r\n";
    RestoreAndExit(status, out, note);
}

void TerminalHost::RestoreAndExit(int status, const std::string& lastBytes, const std::string& note) {
    // Nothing may come between the last bytes and the end: no handler's own
    // restore, no stop.
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, nullptr);
    if (!tty::HungUp()) Write(lastBytes);
    ::tcsetattr(inFd_, TCSAFLUSH, &saved_);
    if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
    std::fflush(nullptr);
    // Deliberate: no static destructors, which could race the audio thread.
    ::_exit(status);
}

}  // namespace host
