// Sound for the game: the AdLib card on the machine's bus, an OPL emulator
// behind it, and an SDL2 audio device whose callback is the machine's clock.
//
// The app opens it once, right after its terminal host:
//
//   std::string error;
//   auto audio = host::AudioOutput::Open(machine, host::AudioOptions{...}, error);
//   if (audio) terminal->SetExternalClock(true);      // the callback now runs time
//   terminal->AddShutdownHook([&] { audio.reset(); }); // before the process ends
//
// Open returns nullptr, without printing anything, when sound is turned off
// (options.mute, or TEXTRALLY_MUTE=1 in the environment) or when there is no
// usable device; the card is then not on the bus, so the game finds no FM
// chip and runs silent. `error` says why, for whoever wants to know.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_renderer.h"
#include "host/audio/opl_emulator.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace host {

struct AudioOptions {
    bool mute = false;
    int sampleRateHz = 48000;        // a wish: the device's own rate is used if it differs
    int bufferFrames = 512;          // about 11 ms at 48 kHz
    OplCore core = kDefaultOplCore;  // TEXTRALLY_OPL=nuked|dosbox|mame overrides it
};

// How the callback has kept up since the device opened.
struct AudioStats {
    std::uint64_t callbacks = 0;
    std::uint64_t frames = 0;
    // Callbacks that took longer to render than their buffer lasts: each is
    // a gap the listener hears.
    std::uint64_t underruns = 0;
    std::uint64_t maxRenderUs = 0;
    std::uint64_t totalRenderUs = 0;
    std::uint64_t droppedWrites = 0;
};

class AudioOutput {
public:
    static std::unique_ptr<AudioOutput> Open(pc::Machine& machine, const AudioOptions& options, std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Lets what the game last wrote be heard (at most a quarter second), then
    // closes the device and takes the card off the bus. The machine's clock
    // stops with it. Also done by the destructor.
    void Close();

    int SampleRateHz() const { return sampleRateHz_; }
    int BufferFrames() const { return bufferFrames_; }
    OplCore Core() const { return core_; }
    AudioStats Stats() const;

private:
    AudioOutput(pc::Machine& machine, OplCore core, int sampleRateHz, int bufferFrames);
    static void Callback(void* userdata, std::uint8_t* stream, int length);
    void Fill(std::int16_t* stereo, int frames);

    pc::Machine& machine_;
    OplCore core_;
    int sampleRateHz_;
    int bufferFrames_;
    std::unique_ptr<AudioRenderer> renderer_;
    std::unique_ptr<pc::AdlibCard> card_;
    std::uint32_t device_ = 0;
    std::vector<std::int16_t> mono_;

    std::atomic<std::uint64_t> callbacks_{0};
    std::atomic<std::uint64_t> frames_{0};
    std::atomic<std::uint64_t> underruns_{0};
    std::atomic<std::uint64_t> maxRenderUs_{0};
    std::atomic<std::uint64_t> totalRenderUs_{0};
};

}  // namespace host
