// The game in a window: the emulated PC's text screen drawn as a VGA shows it
// (host/pixels), scaled to the window at 4:3 with sharp dots, keys straight
// from the keyboard as PC scan codes (host/keyboard), the same machine and the
// same sound as in a terminal.
//
// Keys the window keeps for itself: Alt+Enter and F11 toggle full screen, F12
// saves a PNG screenshot (the 720x400 image as the VGA draws it) in
// $TEXTRALLY_SCREENSHOT_DIR or the current directory. Ctrl-C and Ctrl-Break
// are the break key. Closing the window ends the game at once through its
// exit handlers (status 0); SIGINT is the break key, SIGTERM and SIGHUP end
// the game as closing does.
//
// When the game itself ends with status 0 its last screen (the closing
// picture) stays in the window, as it would on the PC's screen, until a key
// is pressed or the window is closed.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/keyboard/pc_keyboard.h"
#include "host/pixels/sharp_scaler.h"
#include "host/pixels/text_renderer.h"
#include "pc/machine.h"

namespace host {

struct WindowOptions {
    int fontWidth = 9;  // 9: 720x400 as the VGA; 8: 640x400
    bool fullScreen = false;
};

class WindowHost : public pc::HostInterface {
public:
    // Opens the window. On failure returns nullptr and a one-line message in `error`.
    static std::unique_ptr<WindowHost> Open(pc::Machine& machine, const WindowOptions& options, std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // pc::HostInterface
    void Sleep(std::uint32_t microseconds) override;
    void WaitForKey() override;
    void Poll() override;
    [[noreturn]] void Terminate(int status) override;

    // True: another thread (the audio callback) drives machine.AdvanceTo, and
    // the waits here only wait.
    void SetExternalClock(bool external);
    // Run by Terminate before the window closes (closing the audio device).
    void AddShutdownHook(std::function<void()> hook);

    // Bytes of pixels sent to the texture (or the window) so far, and frames presented.
    std::uint64_t UploadedBytes() const { return uploadedBytes_; }
    std::uint64_t PresentedFrames() const { return presentedFrames_; }
    // True when the window is drawn by the CPU (no GPU, or a GPU emulated in software).
    bool DrawsWithCpu() const { return sdlRenderer_ == nullptr; }

private:
    enum class Until { Deadline, Key, Poll };
    using Clock = std::chrono::steady_clock;

    WindowHost(pc::Machine& machine, const WindowOptions& options);
    bool Start(std::string& error);
    bool CreateTextures();
    void Run(Until until, Clock::time_point deadline);
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void KeyDown(const SDL_KeyboardEvent& key);
    void Deliver(keyboard::PcKey key);
    void RepeatKeys(Clock::time_point now);
    void HandleSignals();
    [[noreturn]] void EndByWindow(int status);
    void WaitUntil(Clock::time_point wake);
    void Present(bool force);
    void Composite();
    void UploadRows(std::uint32_t dirtyRows);
    void DrawOnSurface(std::uint32_t dirtyRows);
    void ToggleFullScreen();
    void SaveScreenshot();
    bool BlinkOn(Clock::time_point now) const;
    Clock::time_point NextBlinkTime(Clock::time_point now) const;
    void SyncClock();
    Clock::time_point NextInterruptTime() const;
    [[noreturn]] void HoldLastScreen(int status);
    [[noreturn]] void CloseAndExit(int status);

    pc::Machine& machine_;
    WindowOptions options_;
    pixels::TextRenderer renderer_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;  // null: the CPU draws on the window's surface
    pixels::SharpScaler scaler_;
    int surfaceW_ = 0;
    int surfaceH_ = 0;
    std::vector<std::uint32_t> converted_;
    SDL_Texture* frame_ = nullptr;   // the framebuffer, streamed
    SDL_Texture* scaled_ = nullptr;  // the framebuffer blown up by whole numbers
    int scaledW_ = 0;
    int scaledH_ = 0;
    bool scaledStale_ = true;
    std::vector<std::function<void()>> shutdownHooks_;

    Clock::time_point start_;
    std::uint64_t startPit_ = 0;
    std::atomic<bool> externalClock_{false};

    std::uint64_t shownGeneration_ = ~0ull;
    std::uint64_t shownDacGeneration_ = ~0ull;
    bool shownBlink_ = false;
    bool needComposite_ = true;
    Clock::time_point lastPresent_{};
    std::uint64_t uploadedBytes_ = 0;
    std::uint64_t presentedFrames_ = 0;

    keyboard::PcKey repeatKey_{};
    Clock::time_point nextRepeat_{};
    bool holding_ = false;  // the game has ended; the last screen stays up
    bool anyKeyPressed_ = false;
};

}  // namespace host
