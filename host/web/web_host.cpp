#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>

#include "host/web/dom_key_codes.h"
#include "host/web/web_audio.h"

// --- the page's side (host/web/page.js holds the rest) ------------------------

// JavaScript inside: the C++ formatter would mangle it.
// clang-format off
// Blocks the game until `ms` have passed or the page wakes it (a key, the tab
// shown again); a negative `ms` waits for the page alone.
EM_JS(void, web_wait, (int ms), {
    Asyncify.handleSleep(function (wakeUp) {
        var done = false;
        var timer = 0;
        var wake = function () {
            if (done) return;
            done = true;
            if (timer) clearTimeout(timer);
            if (Module.textrallyWake === wake) Module.textrallyWake = null;
            wakeUp();
        };
        Module.textrallyWake = wake;
        if (ms >= 0) timer = setTimeout(wake, ms);
    });
});

// Rows y0..y1 (pixels) of the framebuffer at `pixels` (RGBA bytes) onto the canvas.
EM_JS(void, web_draw, (const void* pixels, int width, int height, int y0, int y1), {
    var canvas = Module.canvas;
    if (!canvas) return;
    if (!Module.textrallyContext) Module.textrallyContext = canvas.getContext('2d', {alpha : false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.textrallyContext.putImageData(new ImageData(bytes, width, height), 0, 0, 0, y0, width, y1 - y0);
});

EM_JS(void, web_ended, (int status), {
    if (Module.textrallyEnded) Module.textrallyEnded(status);
});

// Milliseconds since local midnight, for the BIOS's time of day.
EM_JS(double, web_ms_since_midnight, (), {
    var now = new Date();
    var midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
    return now - midnight;
});
// clang-format on

namespace host::web {

namespace {

// At most one frame per VGA frame (70 Hz).
constexpr std::uint64_t kMinPresentIntervalUs = 14000;
// The longest a wait sleeps before it looks again.
constexpr std::uint64_t kLongestWaitUs = 100000;
// A gap longer than this between two looks at the clock (a throttled or
// frozen page) is not played through: the game takes it as a pause.
constexpr std::uint64_t kLongestStepUs = 250000;
// An audio callback that has not come for this long has stopped.
constexpr std::uint64_t kAudioSilenceUs = 300000;
// A game that only polls still lets the page run this often.
constexpr std::uint64_t kPollYieldUs = 10000;

std::uint64_t PageNowUs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

}  // namespace

WebHost::WebHost(pc::Machine& machine) : machine_(machine), renderer_(9, pixels::PixelOrder::Abgr) {
    machine_.AttachHost(this);
    const double ms = web_ms_since_midnight();
    machine_.SetBiosTickCount(
        static_cast<std::uint32_t>(ms * 1000.0 * static_cast<double>(pc::kPitHz) / (65536.0 * 1000000.0)));
    lastSyncUs_ = NowUs();
    RebaseClock();
}

void WebHost::AttachAudio(WebAudio* audio) {
    audio_ = audio;
    RebaseClock();
}

std::uint64_t WebHost::NowUs() const {
    const std::uint64_t page = PageNowUs();
    const std::uint64_t hidden = hiddenTotalUs_ + (hidden_ ? page - hiddenSinceUs_ : 0);
    return page - hidden;
}

void WebHost::RebaseClock() {
    baseUs_ = NowUs();
    basePit_ = machine_.NowPit();
    baseSample_ = audio_ ? audio_->SamplesRendered() : 0;
}

void WebHost::SyncClock() {
    std::uint64_t now = NowUs();
    if (now > lastSyncUs_ + kLongestStepUs) {
        // The page was held up (a throttled timer, a debugger): skip the gap.
        hiddenTotalUs_ += now - lastSyncUs_ - kLongestStepUs;
        now = NowUs();
    }
    lastSyncUs_ = now;
    if (audio_ && audio_->Pulling()) {
        if (now < audio_->LastPullUs() + kAudioSilenceUs) return;  // the callback keeps the time
        audio_->Stopped();
        RebaseClock();
    }
    const std::uint64_t elapsedUs = now > baseUs_ ? now - baseUs_ : 0;
    if (audio_) {
        audio_->RenderUnheardTo(baseSample_ + elapsedUs * static_cast<std::uint64_t>(audio_->SampleRateHz()) / 1000000);
    } else {
        machine_.AdvanceTo(basePit_ + elapsedUs * pc::kPitHz / 1000000);
    }
}

void WebHost::AudioStopped() {
    if (!audio_) return;
    audio_->Stopped();
    RebaseClock();
}

void WebHost::VisibilityChanged(bool hidden) {
    if (hidden == hidden_) return;
    const std::uint64_t page = PageNowUs();
    if (hidden) {
        hiddenSinceUs_ = page;
        repeatKey_ = {};
    } else {
        hiddenTotalUs_ += page - hiddenSinceUs_;
        lastSyncUs_ = NowUs();
        forceRedraw_ = true;
    }
    hidden_ = hidden;
}

bool WebHost::BlinkOn(std::uint64_t nowUs) const { return pixels::CursorBlinkOn(nowUs); }

void WebHost::Sleep(std::uint32_t microseconds) { Run(Until::Deadline, NowUs() + microseconds); }

void WebHost::WaitForKey() { Run(Until::Key, ~0ull); }

void WebHost::Poll() { Run(Until::Poll, ~0ull); }

void WebHost::Run(Until until, std::uint64_t deadlineUs) {
    for (;;) {
        SyncClock();
        const std::uint64_t now = NowUs();
        RepeatKeys(now);
        Present(false);
        // A break ends every wait at once, so that the console can act on it.
        if (machine_.BreakPending()) return;
        switch (until) {
        case Until::Deadline:
            if (now >= deadlineUs) return;
            break;
        case Until::Key:
            if (machine_.KeyQueued()) return;
            break;
        case Until::Poll:
            if (now < lastYieldUs_ + kPollYieldUs) return;
            lastYieldUs_ = now;
            web_wait(0);
            return;
        }
        Wait(deadlineUs);
    }
}

void WebHost::Wait(std::uint64_t deadlineUs) {
    const std::uint64_t now = NowUs();
    std::uint64_t wake = std::min(deadlineUs, now + kLongestWaitUs);
    if (repeatKey_) wake = std::min(wake, nextRepeatUs_);
    if (machine_.CursorVisible())
        wake = std::min(wake, (now / pixels::kCursorBlinkHalfPeriodUs + 1) * pixels::kCursorBlinkHalfPeriodUs);
    if (shownGeneration_ != machine_.DisplayGeneration() || shownDacGeneration_ != machine_.Dac().Generation())
        wake = std::min(wake, lastPresentUs_ + kMinPresentIntervalUs);
    lastYieldUs_ = now;
    if (hidden_) {
        web_wait(-1);  // nothing moves until the tab is shown again
        return;
    }
    const std::uint64_t waitUs = wake > now ? wake - now : 0;
    web_wait(static_cast<int>((waitUs + 999) / 1000));
}

void WebHost::Present(bool force) {
    if (hidden_ && !force) return;
    const std::uint64_t now = NowUs();
    const std::uint64_t generation = machine_.DisplayGeneration();
    const std::uint64_t dacGeneration = machine_.Dac().Generation();
    const bool blink = machine_.CursorVisible() && BlinkOn(now);
    const bool changed =
        forceRedraw_ || generation != shownGeneration_ || dacGeneration != shownDacGeneration_ || blink != shownBlink_;
    if (!changed) return;
    if (!force && !forceRedraw_ && now < lastPresentUs_ + kMinPresentIntervalUs) return;
    const double start = emscripten_get_now();
    if (forceRedraw_) renderer_.Invalidate();
    forceRedraw_ = false;
    shownGeneration_ = generation;
    shownDacGeneration_ = dacGeneration;
    shownBlink_ = blink;
    renderer_.Render(machine_.Cells(), machine_.Dac(), pixels::CursorOf(machine_, blink));
    const std::uint32_t dirty = renderer_.DirtyRows();
    if (dirty) {
        int first = 0, last = pc::kRows - 1;
        while (!(dirty & (1u << first))) ++first;
        while (!(dirty & (1u << last))) --last;
        web_draw(renderer_.Pixels().data(), renderer_.Width(), renderer_.Height(), first * pixels::kGlyphHeight,
                 (last + 1) * pixels::kGlyphHeight);
        lastDrawUs_ = static_cast<std::uint64_t>((emscripten_get_now() - start) * 1000.0);
        drawUs_ += lastDrawUs_;
        ++frames_;
    }
    lastPresentUs_ = now;
}

void WebHost::KeyDown(std::string_view code, const keyboard::Modifiers& modifiers, bool repeat) {
    repeatModifiers_ = modifiers;
    // The PC's own typematic repeats keys, not the browser's.
    if (repeat || ended_) return;
    const keyboard::PcKey key = keyboard::FromHidUsage(HidUsageOfCode(code));
    if (!key) return;
    // The last key pressed repeats, a shift key too (which gives nothing), as on the PC.
    repeatKey_ = key;
    nextRepeatUs_ = NowUs() + keyboard::kTypematicDelayUs;
    Deliver(key, modifiers);
}

void WebHost::KeyUp(std::string_view code, const keyboard::Modifiers& modifiers) {
    repeatModifiers_ = modifiers;
    if (keyboard::FromHidUsage(HidUsageOfCode(code)) == repeatKey_) repeatKey_ = {};
}

void WebHost::FocusLost() { repeatKey_ = {}; }

void WebHost::Deliver(keyboard::PcKey key, const keyboard::Modifiers& modifiers) {
    const keyboard::Translation t = keyboard::Translate(key, modifiers);
    if (keyboard::DeliverTo(machine_, t)) repeatKey_ = {};
}

void WebHost::RepeatKeys(std::uint64_t nowUs) {
    if (!repeatKey_ || nowUs < nextRepeatUs_) return;
    Deliver(repeatKey_, repeatModifiers_);
    nextRepeatUs_ += keyboard::kTypematicPeriodUs;
    // A game that was busy gets one repeat, not a burst of them.
    if (nextRepeatUs_ < nowUs) nextRepeatUs_ = nowUs + keyboard::kTypematicPeriodUs;
}

void WebHost::Terminate(int status) {
    // The exit handlers have run (the music's silenced the chip and put the
    // timer back). The last screen stays; the page says the game has ended
    // and lets the sound die away.
    ended_ = true;
    repeatKey_ = {};
    forceRedraw_ = true;
    Present(true);
    web_ended(status);
    // The machine stops; only the cursor's blink goes on, as on the PC's screen.
    for (;;) {
        Present(false);
        if (machine_.CursorVisible() && !hidden_) {
            const std::uint64_t now = NowUs();
            const std::uint64_t next = (now / pixels::kCursorBlinkHalfPeriodUs + 1) * pixels::kCursorBlinkHalfPeriodUs;
            web_wait(static_cast<int>((next - now + 999) / 1000));
        } else {
            web_wait(-1);
        }
    }
}

}  // namespace host::web
