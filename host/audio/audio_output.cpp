/*
 * Plays the game's sound through an SDL2 device whose callback pulls samples from the renderer and
 * so moves the machine's clock along. Open checks the mute settings, opens the device paused,
 * builds the renderer and the card for the rate obtained, and starts playback last. From then on
 * SDL's audio thread goes through Callback to Fill, while the owner may call Stats and Close; the
 * two sides share the renderer and the atomic counters. Close lets the tail of the sound play,
 * stops the device and then detaches the card.
 */
#include "host/audio/audio_output.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace host {

namespace {

// Unset, empty and "0" leave the sound on; other values mute it, even "no" or "00".
bool MutedByEnvironment() {
    const char* mute = std::getenv("TEXTRALLY_MUTE");
    return mute != nullptr && *mute != '\0' && std::strcmp(mute, "0") != 0;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

// Sound libraries like to report a missing device on stderr, which is the
// game's terminal. For as long as one lives, stderr goes nowhere.
class QuietStderr {
public:
    // Swaps the process-wide descriptor, so output from C libraries and other threads is caught
    // too. The flush sends text already buffered to the real stderr first. If dup or open fails,
    // stderr stays as it is.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushed before the restore, so that text buffered meanwhile goes to /dev/null and not to
        // the terminal.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// A failed exchange reloads `seen`, so the loop ends as soon as the stored maximum is at least
// `value`.
void RaiseMax(std::atomic<std::uint64_t>& max, std::uint64_t value) {
    std::uint64_t seen = max.load(std::memory_order_relaxed);
    while (value > seen && !max.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

}  // namespace

AudioOutput::AudioOutput(pc::Machine& machine, OplCore core, int sampleRateHz, int bufferFrames)
    : machine_(machine), core_(core), sampleRateHz_(sampleRateHz), bufferFrames_(bufferFrames) {}

std::unique_ptr<AudioOutput> AudioOutput::Open(pc::Machine& machine, const AudioOptions& options, std::string& error) {
    error.clear();
    if (options.mute || MutedByEnvironment()) {
        error = "sound is turned off";
        return nullptr;
    }
    OplCore core = options.core;
    // An unknown name leaves `core` untouched, so the choice from the options stands.
    if (const char* name = std::getenv("TEXTRALLY_OPL")) ParseOplCore(name, core);

    snd_lib_error_set_handler(&IgnoreAlsaError);
    SDL_LogSetOutputFunction(&IgnoreSdlLog, nullptr);
    // The terminal host handles Ctrl-C and friends; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "textrally");

    SDL_AudioSpec wanted{};
    wanted.freq = options.sampleRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(options.bufferFrames);
    wanted.callback = &AudioOutput::Callback;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = 0;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no sound: ") + SDL_GetError();
            return nullptr;
        }
        // The callback only learns its object once the device is open; it
        // stays paused until then.
        auto output = std::unique_ptr<AudioOutput>(new AudioOutput(machine, core, 0, 0));
        wanted.userdata = output.get();
        // Rate and buffer size may differ from the wish, but SDL converts format and channels
        // itself, so Fill can count on interleaved 16-bit stereo.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (device == 0) {
            // `device_` is still 0 here, so the destructor's Close returns at once and the audio
            // subsystem has to be shut down by hand.
            error = std::string("no sound device: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        output->device_ = device;
        output->sampleRateHz_ = obtained.freq;
        output->bufferFrames_ = obtained.samples;
        // Must not be empty: Fill works in pieces of this size and would loop forever on pieces of
        // 0 frames.
        output->mono_.assign(obtained.samples > 0 ? obtained.samples : 512, 0);
        output->renderer_ =
            std::make_unique<AudioRenderer>(machine, MakeOplEmulator(core, obtained.freq), obtained.freq);
        output->card_ = std::make_unique<pc::AdlibCard>(machine, output->renderer_.get());
        {
            pc::InterruptsDisabled interruptsDisabled(machine);
            output->card_->Attach();
        }
        // Last, because the callback may run from here on and uses the renderer and the buffer set
        // up above.
        SDL_PauseAudioDevice(device, 0);
        return output;
    }
}

AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Close() {
    // Covers both a device that never opened, where `renderer_` is null, and a second call.
    if (device_ == 0) return;
    // Give the last writes (the chip silenced at the end) time to be heard,
    // so the sound stops on silence rather than on a cut-off note.
    const std::uint64_t mark = renderer_->SamplesRendered() + 2 * static_cast<std::uint64_t>(bufferFrames_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while ((renderer_->PendingWrites() > 0 || renderer_->SamplesRendered() < mark) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    {
        QuietStderr quiet;
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = 0;
    pc::InterruptsDisabled interruptsDisabled(machine_);
    card_->Detach();
}

// The counters are read one by one, so a snapshot taken during a callback may count a buffer whose
// frames are not added yet.
AudioStats AudioOutput::Stats() const {
    AudioStats stats;
    stats.callbacks = callbacks_.load(std::memory_order_relaxed);
    stats.frames = frames_.load(std::memory_order_relaxed);
    stats.underruns = underruns_.load(std::memory_order_relaxed);
    stats.maxRenderUs = maxRenderUs_.load(std::memory_order_relaxed);
    stats.totalRenderUs = totalRenderUs_.load(std::memory_order_relaxed);
    stats.droppedWrites = renderer_ ? renderer_->DroppedWrites() : 0;
    return stats;
}

void AudioOutput::Callback(void* userdata, std::uint8_t* stream, int length) {
    auto* self = static_cast<AudioOutput*>(userdata);
    // SDL gives the length in bytes, and a stereo frame takes 4: 2048 bytes are 512 frames.
    self->Fill(reinterpret_cast<std::int16_t*>(stream), length / static_cast<int>(2 * sizeof(std::int16_t)));
}

void AudioOutput::Fill(std::int16_t* stereo, int frames) {
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (done < frames) {
        // A request larger than the buffer is split: 1200 frames with room for 512 become 512, 512
        // and 176.
        const int n = std::min(frames - done, static_cast<int>(mono_.size()));
        renderer_->Render(mono_.data(), n);
        for (int i = 0; i < n; ++i) {
            stereo[2 * (done + i)] = mono_[i];
            stereo[2 * (done + i) + 1] = mono_[i];
        }
        done += n;
    }
    const auto renderUs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    // The time this buffer lasts: 512 frames at 48000 Hz give 10666 us, and a render that took
    // longer counts as an underrun.
    const std::uint64_t bufferUs =
        static_cast<std::uint64_t>(frames) * 1000000 / static_cast<std::uint64_t>(sampleRateHz_);
    callbacks_.fetch_add(1, std::memory_order_relaxed);
    frames_.fetch_add(frames, std::memory_order_relaxed);
    totalRenderUs_.fetch_add(renderUs, std::memory_order_relaxed);
    RaiseMax(maxRenderUs_, renderUs);
    if (renderUs > bufferUs) underruns_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace host
