// Sound in the page: the AdLib card on the machine's bus, AdPlug's DOSBox OPL
// behind it, and the desktop's audio renderer, whose samples the page's Web
// Audio callback pulls. While it pulls, the callback is the machine's clock,
// as the sound device's callback is on the desktop; while it does not (sound
// off, no gesture yet, the tab hidden) the host moves time on by rendering
// the same samples unheard, so the chip and the tune keep their place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/audio_renderer.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace host::web {

class WebAudio {
public:
    WebAudio(pc::Machine& machine, int sampleRateHz);
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    int SampleRateHz() const { return renderer_.SampleRateHz(); }

    // The page's callback: the next `frames` samples as floats in -1..1.
    const float* Pull(int frames, std::uint64_t nowUs);
    bool Pulling() const { return pulling_; }
    std::uint64_t LastPullUs() const { return lastPullUs_; }
    // The page no longer pulls; the host's clock takes over from here.
    void Stopped() { pulling_ = false; }

    // Renders, unheard, up to `sample` (the host's clock in samples).
    void RenderUnheardTo(std::uint64_t sample);
    std::uint64_t SamplesRendered() const { return renderer_.SamplesRendered(); }

private:
    pc::Machine& machine_;
    AudioRenderer renderer_;
    pc::AdlibCard card_;
    std::vector<std::int16_t> mono_;
    std::vector<float> out_;
    bool pulling_ = false;
    std::uint64_t lastPullUs_ = 0;
};

}  // namespace host::web
