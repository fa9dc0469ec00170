// The game in a web page (Emscripten): the emulated PC's text screen drawn by
// the window's renderer (host/pixels) into a canvas, keys from the page's
// keyboard events through the window's PC keyboard (host/keyboard), sound
// from the desktop's audio renderer through Web Audio (web_audio.h).
//
// The game blocks where it always blocks (waits, key reads); under ASYNCIFY
// each of those blocks yields to the browser until a deadline or a key, so
// the page stays alive and the audio callback runs in between. Time is the
// page's own clock (performance.now()) less the time the tab was hidden: a
// hidden tab pauses the game rather than fast-forwarding it afterwards.
//
// When the game ends, its last screen stays on the canvas and the page says
// that it has ended; nothing runs any more but the cursor's blink.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/keyboard/pc_keyboard.h"
#include "host/pixels/text_renderer.h"
#include "pc/machine.h"

namespace host::web {

class WebAudio;

class WebHost : public pc::HostInterface {
public:
    explicit WebHost(pc::Machine& machine);

    // With sound, the machine's time follows the audio while the page pulls it.
    void AttachAudio(WebAudio* audio);

    // pc::HostInterface
    void Sleep(std::uint32_t microseconds) override;
    void WaitForKey() override;
    void Poll() override;
    [[noreturn]] void Terminate(int status) override;

    // --- from the page's event handlers (between the game's steps) ---
    void KeyDown(std::string_view code, const keyboard::Modifiers& modifiers, bool repeat);
    void KeyUp(std::string_view code, const keyboard::Modifiers& modifiers);
    void FocusLost();
    void VisibilityChanged(bool hidden);
    // The page's audio stopped pulling samples: the host's clock takes over.
    void AudioStopped();

    // The game's clock in microseconds: the page's clock less the time hidden.
    std::uint64_t NowUs() const;
    pc::Machine& Machine() { return machine_; }
    WebAudio* Audio() { return audio_; }
    // Microseconds spent drawing frames, and frames drawn.
    std::uint64_t DrawUs() const { return drawUs_; }
    std::uint64_t Frames() const { return frames_; }
    std::uint64_t LastDrawUs() const { return lastDrawUs_; }

private:
    enum class Until { Deadline, Key, Poll };

    void Run(Until until, std::uint64_t deadlineUs);
    void Wait(std::uint64_t deadlineUs);
    void SyncClock();
    void RebaseClock();
    void Present(bool force);
    void Deliver(keyboard::PcKey key, const keyboard::Modifiers& modifiers);
    void RepeatKeys(std::uint64_t nowUs);
    bool BlinkOn(std::uint64_t nowUs) const;

    pc::Machine& machine_;
    WebAudio* audio_ = nullptr;
    pixels::TextRenderer renderer_;

    // The game's clock.
    std::uint64_t hiddenTotalUs_ = 0;
    std::uint64_t hiddenSinceUs_ = 0;  // the page's clock when the tab went hidden
    bool hidden_ = false;
    std::uint64_t lastSyncUs_ = 0;
    // Where the host's own clock took over the machine's time.
    std::uint64_t baseUs_ = 0;
    std::uint64_t basePit_ = 0;
    std::uint64_t baseSample_ = 0;
    std::uint64_t lastYieldUs_ = 0;

    std::uint64_t shownGeneration_ = ~0ull;
    std::uint64_t shownDacGeneration_ = ~0ull;
    bool shownBlink_ = false;
    std::uint64_t lastPresentUs_ = 0;
    bool forceRedraw_ = true;
    std::uint64_t drawUs_ = 0;
    std::uint64_t lastDrawUs_ = 0;
    std::uint64_t frames_ = 0;

    keyboard::PcKey repeatKey_{};
    keyboard::Modifiers repeatModifiers_{};
    std::uint64_t nextRepeatUs_ = 0;
    bool ended_ = false;
};

}  // namespace host::web
