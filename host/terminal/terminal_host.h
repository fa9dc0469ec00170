// The default way to play: the emulated PC on the terminal the game was
// started from. Its 80x25 screen is drawn at the terminal's top-left through
// the VGA palette in 24-bit colour (or the 256-colour palette), keys become PC
// keyboard events, real time drives the machine's clock, and the terminal is
// given back exactly as it was found however the program ends.
//
// A terminal smaller than 80x25 shows "needs 80×25, this terminal is W×H" in
// place of the screen until it is made large enough. Meanwhile time goes on
// (waits return after their time, so music and fades keep their pace) but the
// game is held at its next key read or key poll, and keys other than Ctrl-C
// and Ctrl-Z are not taken: nobody can see what they would do.
#pragma once

#include <termios.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/terminal/cell_encoder.h"
#include "host/terminal/colour_depth.h"
#include "host/terminal/key_decoder.h"
#include "host/terminal/terminal_palette.h"
#include "pc/machine.h"

namespace host {

struct TerminalOptions {
    bool alternateScreen = true;
    // Auto: TEXTRALLY_COLOUR when it names a mode, else the terminal's palette
    // where it answers for it (or is the Linux console), else 24-bit or 256.
    enum class Colour { Auto, TrueColour, Cube256, Palette } colour = Colour::Auto;
    int escTimeoutMs = 30;
};

class TerminalHost : public pc::HostInterface {
public:
    // Opens the terminal: stdin/stdout when both are one, else /dev/tty.
    // Refuses a dumb terminal and a locale that is not UTF-8 (locale_check.h).
    // On failure returns nullptr and a message for the user in `error`, which
    // does not name the program (the caller does).
    static std::unique_ptr<TerminalHost> Open(pc::Machine& machine, const TerminalOptions& options, std::string& error);
    // The same on given descriptors (inFd must be a terminal; outFd may be the same).
    static std::unique_ptr<TerminalHost> OpenOnFds(pc::Machine& machine, int inFd, int outFd,
                                                   const TerminalOptions& options, std::string& error);
    ~TerminalHost() override;
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    // pc::HostInterface
    void Sleep(std::uint32_t microseconds) override;
    void WaitForKey() override;
    void Poll() override;
    void Beep() override;
    [[noreturn]] void Terminate(int status) override;

    // True: another thread (the audio callback) drives machine.AdvanceTo, and
    // the waits here only wait.
    void SetExternalClock(bool external);
    // Run by Terminate before the terminal is given back (closing the audio device).
    void AddShutdownHook(std::function<void()> hook);
    // Asked by Terminate, after the hooks: a line for the user, printed to
    // stderr below the game's last screen once the terminal is given back.
    void SetExitNote(std::function<std::string()> note) { exitNote_ = std::move(note); }

    ColourDepth Depth() const { return encoder_.Depth(); }
    // How long the terminal took to answer the palette query at start, in
    // microseconds; -1 when it was not asked or did not answer in time.
    long PaletteReplyUs() const { return paletteReplyUs_; }
    bool TooSmall() const { return tooSmall_; }
    bool SynchronizedOutput() const { return synchronizedOutput_; }

private:
    enum class Until { Deadline, Key, Poll };
    using Clock = std::chrono::steady_clock;

    TerminalHost(pc::Machine& machine, int inFd, int outFd, bool ownsFd, const TerminalOptions& options);
    bool Start(std::string& error);
    void ChooseColours(const TerminalTraits& traits, ColourRequest request);
    void AwaitPaletteReply();
    void Run(Until until, Clock::time_point deadline);
    void ReadInput(bool& hangUp);
    void Deliver(const std::vector<KeyDecoder::Event>& events);
    void HandleSignals();
    void Resume();
    void CheckSize();
    void Present();
    void ShowTooSmall();
    void EnterTerminal();
    [[noreturn]] void HangUp();
    void SyncClock();
    Clock::time_point NextInterruptTime() const;
    std::uint64_t NowMs() const;
    void Write(std::string_view bytes);
    [[noreturn]] void RestoreAndExit(int status, const std::string& lastBytes, const std::string& note = {});

    pc::Machine& machine_;
    int inFd_;
    int outFd_;
    bool ownsFd_;
    TerminalOptions options_;
    CellEncoder encoder_;
    KeyDecoder decoder_;
    termios saved_{};
    std::string restoreSequence_;
    TerminalPalette terminalPalette_;                   // as the terminal reported it at start
    std::string paletteRestore_;                        // empty unless the game sets the terminal's palette
    ColourDepth linesDepth_ = ColourDepth::TrueColour;  // the closing picture's colours
    bool backgroundErase_ = false;
    long paletteReplyUs_ = -1;
    std::vector<KeyDecoder::Event> held_;  // typed while the terminal was being asked
    std::vector<std::function<void()>> shutdownHooks_;
    std::function<std::string()> exitNote_;
    std::vector<KeyDecoder::Event> events_;
    std::string frame_;

    Clock::time_point start_;
    std::uint64_t startPit_ = 0;
    std::atomic<bool> externalClock_{false};

    int columns_ = 0;  // 0: not known (then assumed large enough)
    int rows_ = 0;
    bool tooSmall_ = false;
    bool tooSmallShown_ = false;
    bool needFullRepaint_ = true;
    bool synchronizedOutput_ = false;
    bool active_ = false;
    std::uint64_t shownGeneration_ = ~0ull;
    std::uint64_t shownDacGeneration_ = ~0ull;
};

}  // namespace host
