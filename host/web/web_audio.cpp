/*
 * Feeds two callers from one renderer: Pull turns its 16-bit samples into floats for the page,
 * while RenderUnheardTo discards them and only moves the sample count on. Both write into mono_,
 * so they have to run one after the other. The card is attached and detached with the machine's
 * interrupts disabled.
 */
#include "host/web/web_audio.h"

#include <algorithm>

#include "host/audio/opl_emulator.h"

namespace host::web {

namespace {
constexpr int kChunkFrames = 1024;
}

WebAudio::WebAudio(pc::Machine& machine, int sampleRateHz)
    : machine_(machine),
      renderer_(machine, MakeOplEmulator(kDefaultOplCore, sampleRateHz), sampleRateHz),
      card_(machine, &renderer_),
      mono_(kChunkFrames),
      out_(kChunkFrames) {
    pc::InterruptsDisabled interruptsDisabled(machine_);
    card_.Attach();
}

WebAudio::~WebAudio() {
    pc::InterruptsDisabled interruptsDisabled(machine_);
    card_.Detach();
}

const float* WebAudio::Pull(int frames, std::uint64_t nowUs) {
    pulling_ = true;
    lastPullUs_ = nowUs;
    frames = std::max(0, frames);
    // The buffers grow but do not shrink, and the returned pointer holds good only until the next
    // Pull, which overwrites or moves them.
    if (static_cast<std::size_t>(frames) > mono_.size()) {
        mono_.resize(static_cast<std::size_t>(frames));
        out_.resize(static_cast<std::size_t>(frames));
    }
    renderer_.Render(mono_.data(), frames);
    for (int i = 0; i < frames; ++i)
        out_[static_cast<std::size_t>(i)] = static_cast<float>(mono_[static_cast<std::size_t>(i)]) / 32768.0f;
    return out_.data();
}

void WebAudio::RenderUnheardTo(std::uint64_t sample) {
    while (renderer_.SamplesRendered() < sample) {
        const std::uint64_t left = sample - renderer_.SamplesRendered();
        const int n = static_cast<int>(std::min<std::uint64_t>(left, mono_.size()));
        renderer_.Render(mono_.data(), n);
    }
}

}  // namespace host::web
