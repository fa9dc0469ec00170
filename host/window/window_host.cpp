/*
 * Runs the emulated PC in an SDL window. The machine's blocking calls enter Run, a loop that takes
 * in events and signals, repeats keys, moves machine time on, draws what changed and sleeps until
 * something is due. Present renders the text and sends the changed rows to a GPU texture
 * (UploadRows, Composite) or to the window surface (DrawOnSurface), as Start chose. start_ and
 * startPit_ tie wall time to machine time and must be set together. Once holding_ is set, keys no
 * longer reach the machine.
 */
#include "host/window/window_host.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "host/local_time/local_time.h"
#include "host/pixels/png_file.h"
#include "host/window/view_geometry.h"
#include "pc/keys.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

// At most one frame per VGA frame (70 Hz): a game that redraws faster is not
// shown faster, and the display never paces the game.
constexpr auto kMinPresentInterval = std::chrono::milliseconds(14);
// Waits wake at least this often, so that a signal is acted on promptly.
constexpr auto kLongestWait = std::chrono::milliseconds(100);
// A 720x400 image is enlarged to at most 2880x1600 before smoothing; for a bigger view,
// Composite's linear filter does the rest of the enlargement.
constexpr int kMaxPrescale = 4;

// The handlers only set these flags, as little else is allowed inside a signal handler;
// HandleSignals acts on them from the wait loops. Zero means no signal.
volatile sig_atomic_t gBreakSignal = 0;
volatile sig_atomic_t gEndSignal = 0;

void OnBreakSignal(int) { gBreakSignal = 1; }
void OnEndSignal(int signal) { gEndSignal = signal; }

void IgnoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

// Mesa's llvmpipe and softpipe draw OpenGL with the CPU.
bool IsEmulatedGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const auto* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    if (!name) return false;
    return std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software Rasterizer") ||
           std::strstr(name, "swrast");
}

// SDL and the libraries under it may print to stderr while the display opens;
// nothing but the game writes to the terminal.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

keyboard::Modifiers ModifiersOf(Uint16 mod) {
    keyboard::Modifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.capsLock = (mod & KMOD_CAPS) != 0;
    m.numLock = (mod & KMOD_NUM) != 0;
    return m;
}

std::string ScreenshotPath() {
    std::string dir = ".";
    if (const char* d = std::getenv("TEXTRALLY_SCREENSHOT_DIR"); d && *d) dir = d;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // A second shot within the same second gets -2 before the extension, a third -3. The loop
    // stops at the first name stat fails on, so an existing picture is not overwritten.
    for (int n = 1;; ++n) {
        std::string path = dir;
        path.append("/textrally-").append(stamp);
        if (n > 1) path.append("-").append(std::to_string(n));
        path.append(".png");
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return path;
    }
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(pc::Machine& machine, const WindowOptions& options, std::string& error) {
    std::unique_ptr<WindowHost> host(new WindowHost(machine, options));
    if (!host->Start(error)) return nullptr;
    return host;
}

WindowHost::WindowHost(pc::Machine& machine, const WindowOptions& options)
    : machine_(machine), options_(options), renderer_(options.fontWidth == 8 ? 8 : 9, pixels::PixelOrder::Argb) {}

// Textures go before the renderer that owns them, and the renderer before its window. A set
// window_ also stands for the video subsystem being up, so a host whose window was never created
// does not shut it down here.
WindowHost::~WindowHost() {
    if (scaled_) SDL_DestroyTexture(scaled_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool WindowHost::Start(std::string& error) {
    SDL_LogSetOutputFunction(&IgnoreSdlLog, nullptr);
    // Signals are ours: SIGINT is the break key, not a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "textrally");
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        // A window of 4:3 that fits the desktop: 960x720 where there is room.
        int w = 960, h = 720;
        SDL_Rect usable{};
        // A usable area of 1280x768 fails on height (768 < 780) and gets 720x540, still 4:3. If
        // SDL cannot tell the bounds, the larger size stays.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < 1000 || usable.h < 780)) {
            w = 720;
            h = 540;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("textrally", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) {
            // The message is copied before SDL_QuitSubSystem, which could change it. The subsystem
            // is shut here because the destructor does so only when window_ is set.
            error = std::string("cannot open a window: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 320, 240);
        // A GPU scales the image; without one (or with one emulated in
        // software, which burns every core for it) the CPU scales only the
        // rows that changed. No vsync: the game's own waits are the clock.
        const char* draw = std::getenv("TEXTRALLY_WINDOW_DRAW");
        // The value cpu skips the GPU altogether, gpu keeps one even when it is emulated, and
        // anything else, or no value, leaves the choice to IsEmulatedGpu.
        const bool cpuAsked = draw && std::strcmp(draw, "cpu") == 0;
        if (!cpuAsked) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (sdlRenderer_ && !(draw && std::strcmp(draw, "gpu") == 0) && IsEmulatedGpu(sdlRenderer_)) {
            SDL_DestroyRenderer(sdlRenderer_);
            sdlRenderer_ = nullptr;
        }
        if (sdlRenderer_ && !CreateTextures()) {
            SDL_DestroyRenderer(sdlRenderer_);
            sdlRenderer_ = nullptr;
        }
        if (!sdlRenderer_) {
            // Keeps SDL from backing the window surface with a GPU texture, which could bring back
            // the renderer just rejected. The hint matters when the surface is first created, so
            // it comes before SDL_GetWindowSurface.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (!SDL_GetWindowSurface(window_)) {
                error = std::string("cannot draw in the window: ") + SDL_GetError();
                return false;
            }
        }
    }
    // Keys are scan codes; no text-input layer.
    SDL_StopTextInput();
    if (options_.fullScreen) SDL_ShowCursor(SDL_DISABLE);

    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = &OnBreakSignal;
    ::sigaction(SIGINT, &action, nullptr);
    action.sa_handler = &OnEndSignal;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);

    // From here machine time is startPit_ plus the time since start_. The base is taken after the
    // window has opened, so the time spent opening it is not charged to the game.
    start_ = Clock::now();
    startPit_ = machine_.NowPit();
    machine_.SetBiosTickCount(BiosTicksNow());
    Present(true);
    return true;
}

bool WindowHost::CreateTextures() {
    if (scaled_) SDL_DestroyTexture(scaled_);
    if (frame_) SDL_DestroyTexture(frame_);
    scaled_ = nullptr;
    frame_ = nullptr;
    scaledW_ = scaledH_ = 0;
    if (!sdlRenderer_) return false;
    frame_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, renderer_.Width(),
                               renderer_.Height());
    if (!frame_) return false;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    // The new texture has no contents, so what was remembered as shown is forgotten: the ~0
    // generations make the next Present count as a change, and scaledStale_ has the enlarged copy
    // rebuilt.
    renderer_.Invalidate();
    shownGeneration_ = shownDacGeneration_ = ~0ull;
    scaledStale_ = true;
    needComposite_ = true;
    return true;
}

// When the external clock lets go, the base moves to the machine's present time; with the old one,
// SyncClock would ignore how far the external clock had taken the machine. Blinking is measured
// from start_ too, so its phase starts afresh.
void WindowHost::SetExternalClock(bool external) {
    if (!external && externalClock_.load()) {
        start_ = Clock::now();
        startPit_ = machine_.NowPit();
    }
    externalClock_.store(external);
}

void WindowHost::AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

void WindowHost::SyncClock() {
    if (externalClock_.load()) return;
    const auto elapsedUs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count());
    // Computed from the fixed base on each call rather than added up in steps, so the rounding of
    // the division does not accumulate.
    machine_.AdvanceTo(startPit_ + elapsedUs * pc::kPitHz / 1000000);
}

Clock::time_point WindowHost::NextInterruptTime() const {
    const std::uint64_t next = machine_.NextTimerInterruptPit();
    if (next <= startPit_) return start_;
    // Rounded up to a whole microsecond: rounded down, the wait could end just before the
    // interrupt, and SyncClock would then advance to a count short of it.
    const std::uint64_t us = ((next - startPit_) * 1000000 + pc::kPitHz - 1) / pc::kPitHz;
    return start_ + std::chrono::microseconds(us);
}

bool WindowHost::BlinkOn(Clock::time_point now) const {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count();
    return pixels::CursorBlinkOn(static_cast<std::uint64_t>(std::max<long long>(0, us)));
}

Clock::time_point WindowHost::NextBlinkTime(Clock::time_point now) const {
    const auto us = static_cast<std::uint64_t>(
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count()));
    // The next multiple of the half period strictly after now: 2.5 half periods gives 3, and
    // exactly 3 gives 4, so a blink that has just come is not waited for again.
    const std::uint64_t next = (us / pixels::kCursorBlinkHalfPeriodUs + 1) * pixels::kCursorBlinkHalfPeriodUs;
    return start_ + std::chrono::microseconds(next);
}

void WindowHost::Sleep(std::uint32_t microseconds) {
    Run(Until::Deadline, Clock::now() + std::chrono::microseconds(microseconds));
}

void WindowHost::WaitForKey() { Run(Until::Key, Clock::time_point::max()); }

void WindowHost::Poll() { Run(Until::Poll, Clock::time_point::max()); }

// Each pass takes in keys and signals before testing for a way out, so a key that arrived during
// the last sleep ends WaitForKey in the same pass. Poll makes one pass without sleeping, which
// still draws the screen.
void WindowHost::Run(Until until, Clock::time_point deadline) {
    for (;;) {
        PumpEvents();
        HandleSignals();
        const Clock::time_point now = Clock::now();
        RepeatKeys(now);
        SyncClock();
        Present(false);

        // A break ends every wait at once, so that the console can act on it.
        if (machine_.BreakPending()) return;
        switch (until) {
        case Until::Deadline:
            if (Clock::now() >= deadline) return;
            break;
        case Until::Key:
            if (machine_.KeyQueued()) return;
            break;
        case Until::Poll:
            return;
        }
        WaitUntil(deadline);
    }
}

void WindowHost::WaitUntil(Clock::time_point deadline) {
    const Clock::time_point now = Clock::now();
    Clock::time_point wake = std::min(deadline, now + kLongestWait);
    if (!externalClock_.load()) wake = std::min(wake, NextInterruptTime());
    if (repeatKey_) wake = std::min(wake, nextRepeat_);
    if (machine_.CursorVisible()) wake = std::min(wake, NextBlinkTime(now));
    // A change held back by the frame limit has to be drawn once the limit allows, even if nothing
    // else happens.
    if (shownGeneration_ != machine_.DisplayGeneration() || shownDacGeneration_ != machine_.Dac().Generation())
        wake = std::min(wake, lastPresent_ + kMinPresentInterval);
    if (wake <= now) return;
    // Rounded down: with 16.7 ms to go, SDL waits up to 16 ms, Run goes round once, and
    // sleep_until takes the remaining 0.7 ms. Events do not cut that last stretch short, but it is
    // under a millisecond.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count();
    if (ms >= 1) {
        // Wakes for an event or the timeout; whatever remains below a
        // millisecond is slept off below.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
        return;
    }
    std::this_thread::sleep_until(wake);
}

void WindowHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        EndByWindow(0);
    case SDL_KEYDOWN:
        KeyDown(event.key);
        break;
    case SDL_KEYUP:
        // SDL's scan codes are numbered as HID usages, so they go into the table directly.
        // Releasing a key other than the repeating one leaves the repeat running.
        if (keyboard::FromHidUsage(event.key.keysym.scancode) == repeatKey_) repeatKey_ = {};
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            EndByWindow(0);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            repeatKey_ = {};
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            // The text has not changed, so without this flag Present would skip the redraw.
            needComposite_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        CreateTextures();
        break;
    default:
        break;
    }
}

void WindowHost::KeyDown(const SDL_KeyboardEvent& key) {
    // The PC's own typematic repeats keys, not the desktop's.
    if (key.repeat) return;
    const SDL_Scancode code = key.keysym.scancode;
    const Uint16 mod = key.keysym.mod;
    if (code == SDL_SCANCODE_F11 ||
        ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT))) {
        ToggleFullScreen();
        return;
    }
    if (code == SDL_SCANCODE_F12) {
        SaveScreenshot();
        return;
    }
    const keyboard::PcKey pcKey = keyboard::FromHidUsage(code);
    // The last key pressed repeats, a shift key too (which gives nothing), as
    // on the PC.
    repeatKey_ = pcKey;
    nextRepeat_ = Clock::now() + std::chrono::microseconds(keyboard::kTypematicDelayUs);
    Deliver(pcKey);
}

void WindowHost::Deliver(keyboard::PcKey key) {
    // The modifiers are read at each delivery, not kept from the key press, so letting go of shift
    // changes what a held key repeats.
    const keyboard::Translation t = keyboard::Translate(key, ModifiersOf(static_cast<Uint16>(SDL_GetModState())));
    // After the end nothing reaches the machine: a key that translates to something dismisses the
    // held screen, and one that translates to nothing, such as shift, is ignored.
    if (holding_) {
        if (t.kind != keyboard::Translation::Kind::None) anyKeyPressed_ = true;
        return;
    }
    if (keyboard::DeliverTo(machine_, t)) repeatKey_ = {};
}

void WindowHost::RepeatKeys(Clock::time_point now) {
    if (!repeatKey_ || now < nextRepeat_) return;
    Deliver(repeatKey_);
    nextRepeat_ += std::chrono::microseconds(keyboard::kTypematicPeriodUs);
    // A game that was busy gets one repeat, not a burst of them.
    if (nextRepeat_ < now) nextRepeat_ = now + std::chrono::microseconds(keyboard::kTypematicPeriodUs);
}

void WindowHost::HandleSignals() {
    if (gBreakSignal) {
        // Cleared before it is acted on, so that a second SIGINT arriving meanwhile is kept for
        // the next pass. Several that come before this point count as one.
        gBreakSignal = 0;
        if (holding_)
            anyKeyPressed_ = true;
        else
            machine_.PressBreak();
    }
    // The shell's convention for death by signal: SIGTERM, 15, gives 143.
    if (gEndSignal) EndByWindow(128 + gEndSignal);
}

// Closing the window in mid-game sets holding_, then EndProgram reaches Terminate, which because
// of it neither draws a last frame nor waits for a key. Closing it during the hold goes straight
// to CloseAndExit with the game's own exit code.
void WindowHost::EndByWindow(int status) {
    // The exit handlers run (the music's silences the card and puts the timer
    // back), then Terminate closes everything. Already ending: just close.
    if (holding_ || machine_.Ending()) CloseAndExit(holding_ ? machine_.ExitCode() : status);
    holding_ = true;  // no last screen to keep: the player closed it
    machine_.EndProgram(status);
}

void WindowHost::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of two bits, one of them shared with
    // SDL_WINDOW_FULLSCREEN, so the whole mask is compared.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    needComposite_ = true;
}

void WindowHost::SaveScreenshot() {
    // Without this the picture could miss a change that the frame limit was still holding back.
    Present(true);
    pixels::Image image;
    image.width = renderer_.Width();
    image.height = renderer_.Height();
    image.pixels = renderer_.Pixels();
    image.order = renderer_.Order();
    std::string error;
    const std::string path = ScreenshotPath();
    // A failed screenshot is not worth stopping the game for.
    (void)pixels::WritePng(path, image, false, error);
}

// There are three cases: nothing to do, a repaint of unchanged text after the window was exposed
// or resized, and a change in the text, the DAC or the cursor's blink. force lifts only the frame
// limit; it does not redraw an unchanged screen.
void WindowHost::Present(bool force) {
    const Clock::time_point now = Clock::now();
    const std::uint64_t generation = machine_.DisplayGeneration();
    const std::uint64_t dacGeneration = machine_.Dac().Generation();
    const bool blink = machine_.CursorVisible() && BlinkOn(now);
    const bool changed = generation != shownGeneration_ || dacGeneration != shownDacGeneration_ || blink != shownBlink_;
    if (!changed && !needComposite_) return;
    if (changed && !force && now < lastPresent_ + kMinPresentInterval) return;

    if (changed) {
        shownGeneration_ = generation;
        shownDacGeneration_ = dacGeneration;
        shownBlink_ = blink;
        renderer_.Render(machine_.Cells(), machine_.Dac(), pixels::CursorOf(machine_, blink));
        if (sdlRenderer_)
            UploadRows(renderer_.DirtyRows());
        else
            DrawOnSurface(renderer_.DirtyRows());
    } else if (!sdlRenderer_) {
        // No row is dirty, but needComposite_ is set here and makes DrawOnSurface repaint them
        // all.
        DrawOnSurface(0);
    }
    if (sdlRenderer_) Composite();
    needComposite_ = false;
    lastPresent_ = now;
}

void WindowHost::UploadRows(std::uint32_t dirty) {
    // The changed text rows go to the texture, one run of adjacent rows at a time.
    const int rowPixels = pixels::kGlyphHeight;
    // Bit r of the mask is text row r. With dirty = 0b10110, rows 1 and 2 go up as one rectangle
    // and row 4 as another.
    for (int row = 0; row < pc::kRows;) {
        if (!(dirty & (1u << row))) {
            ++row;
            continue;
        }
        int end = row;
        while (end < pc::kRows && (dirty & (1u << end))) ++end;
        const SDL_Rect rect{0, row * rowPixels, renderer_.Width(), (end - row) * rowPixels};
        const std::uint32_t* first = renderer_.Pixels().data() + static_cast<std::size_t>(rect.y * renderer_.Width());
        SDL_UpdateTexture(frame_, &rect, first, renderer_.Width() * 4);
        uploadedBytes_ += static_cast<std::uint64_t>(rect.w) * static_cast<std::uint64_t>(rect.h) * 4;
        row = end;
    }
    if (dirty) scaledStale_ = true;
}

void WindowHost::DrawOnSurface(std::uint32_t dirty) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const window::ViewRect view = window::LetterboxRect(surface->w, surface->h);
    bool whole = needComposite_;
    if (surface->w != surfaceW_ || surface->h != surfaceH_) {
        surfaceW_ = surface->w;
        surfaceH_ = surface->h;
        scaler_.Configure(renderer_.Width(), renderer_.Height(), view.w, view.h);
        whole = true;
    }
    // One bit for each row; this and the shifts below hold only while kRows is under 32.
    if (whole) dirty = (1u << pc::kRows) - 1;
    if (!dirty) return;
    // The renderer's pixels are 0xAARRGGBB, which is the surface's own
    // layout on X11 and most others; anything else is converted.
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int pitch = surface->pitch / 4;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // Only a full redraw clears the surface: a partial one writes inside the view and must leave
    // the other rows as they are.
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    std::uint32_t* origin = pixels + static_cast<std::ptrdiff_t>(view.y) * pitch + view.x;
    std::vector<SDL_Rect> rects;
    const int rowPixels = pixels::kGlyphHeight;
    for (int row = 0; row < pc::kRows;) {
        if (!(dirty & (1u << row))) {
            ++row;
            continue;
        }
        int end = row;
        while (end < pc::kRows && (dirty & (1u << end))) ++end;
        const pixels::SharpScaler::RowRange out =
            scaler_.Scale(renderer_.Pixels().data(), row * rowPixels, end * rowPixels, origin, pitch);
        if (!direct && out.end > out.first) {
            std::uint32_t* band = origin + static_cast<std::ptrdiff_t>(out.first) * pitch;
            SDL_ConvertPixels(view.w, out.end - out.first, SDL_PIXELFORMAT_ARGB8888, band, surface->pitch, format, band,
                              surface->pitch);
        }
        rects.push_back(SDL_Rect{view.x, view.y + out.first, view.w, out.end - out.first});
        uploadedBytes_ += static_cast<std::uint64_t>(view.w) * static_cast<std::uint64_t>(out.end - out.first) * 4;
        row = end;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    ++presentedFrames_;
}

// Scales in two stages. For a 720x400 image in a 960x720 window both factors come to 2, so frame_
// is enlarged with hard edges to 1440x800, and that is smoothed down to 960x720.
void WindowHost::Composite() {
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &outputW, &outputH);
    const window::ViewRect view = window::LetterboxRect(outputW, outputH);
    const window::Prescale scale = window::PrescaleFor(view, renderer_.Width(), renderer_.Height(), kMaxPrescale);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    const SDL_Rect target{view.x, view.y, view.w, view.h};

    const int wantW = renderer_.Width() * scale.x, wantH = renderer_.Height() * scale.y;
    const bool exact = wantW == view.w && wantH == view.h;
    if (!exact && (scale.x > 1 || scale.y > 1) && SDL_RenderTargetSupported(sdlRenderer_)) {
        if (!scaled_ || scaledW_ != wantW || scaledH_ != wantH) {
            if (scaled_) SDL_DestroyTexture(scaled_);
            scaled_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wantW, wantH);
            scaledW_ = wantW;
            scaledH_ = wantH;
            scaledStale_ = true;
            if (scaled_) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
        }
        if (scaled_) {
            if (scaledStale_) {
                SDL_SetRenderTarget(sdlRenderer_, scaled_);
                SDL_RenderCopy(sdlRenderer_, frame_, nullptr, nullptr);
                SDL_SetRenderTarget(sdlRenderer_, nullptr);
                scaledStale_ = false;
            }
            SDL_RenderCopy(sdlRenderer_, scaled_, nullptr, &target);
            SDL_RenderPresent(sdlRenderer_);
            ++presentedFrames_;
            return;
        }
    }
    // An exact multiple (or no render targets): nearest-neighbour straight in.
    SDL_RenderCopy(sdlRenderer_, frame_, nullptr, &target);
    SDL_RenderPresent(sdlRenderer_);
    ++presentedFrames_;
}

// Ends in CloseAndExit on each path. A status of 0 first keeps the last screen up until a key is
// pressed; another status closes at once, as does an end that came from the window or a signal.
void WindowHost::Terminate(int status) {
    if (!holding_) Present(true);
    for (auto& hook : shutdownHooks_) {
        try {
            hook();
        } catch (...) {
            // The window closes whatever a hook does.
        }
    }
    shutdownHooks_.clear();
    if (!holding_ && status == 0) HoldLastScreen(status);
    CloseAndExit(status);
}

void WindowHost::HoldLastScreen(int status) {
    // The game is over and its clock has stopped; the screen stays, the
    // cursor blinks where the game left it, until a key or the window's close.
    holding_ = true;
    repeatKey_ = {};
    // This also keeps WaitUntil from asking for the next timer interrupt. The machine stands
    // still, so that moment would soon lie in the past, each wait would return at once and the
    // loop would spin.
    externalClock_.store(true);
    while (!anyKeyPressed_) {
        PumpEvents();
        HandleSignals();
        Present(false);
        if (anyKeyPressed_) break;
        WaitUntil(Clock::time_point::max());
    }
    CloseAndExit(status);
}

void WindowHost::CloseAndExit(int status) {
    // Deliberate: no static destructors, which could race the audio thread.
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    sdlRenderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // _exit does not flush stdio, so buffered output would be lost without this.
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace host
