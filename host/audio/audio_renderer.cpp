#include "host/audio/audio_renderer.h"

#include <algorithm>

namespace host {

AudioRenderer::AudioRenderer(pc::Machine& machine, std::unique_ptr<OplEmulator> emulator, int sampleRateHz)
    : machine_(machine), emulator_(std::move(emulator)), sampleRateHz_(sampleRateHz), originPit_(machine.NowPit()) {}

// Both conversions are exact integer arithmetic from a fixed origin: the
// closed form of stepping interrupt by interrupt with a carried remainder, so
// no rounding ever builds up into drift.
std::uint64_t AudioRenderer::SampleAtPit(std::uint64_t pit) const {
    if (pit <= originPit_) return 0;
    const std::uint64_t elapsed = pit - originPit_;
    return (elapsed * static_cast<std::uint64_t>(sampleRateHz_) + pc::kPitHz - 1) / pc::kPitHz;
}

std::uint64_t AudioRenderer::PitAtSample(std::uint64_t sample) const {
    return originPit_ + sample * pc::kPitHz / static_cast<std::uint64_t>(sampleRateHz_);
}

void AudioRenderer::OplWrite(std::uint64_t, std::uint8_t index, std::uint8_t value) {
    const std::uint64_t head = queueHead_.load(std::memory_order_relaxed);
    if (head - queueTail_.load(std::memory_order_acquire) >= kQueueSize) {
        droppedWrites_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    queue_[head % kQueueSize] = Write{index, value};
    queueHead_.store(head + 1, std::memory_order_release);
}

std::uint64_t AudioRenderer::PendingWrites() const {
    return queueHead_.load(std::memory_order_acquire) - queueTail_.load(std::memory_order_acquire);
}

void AudioRenderer::ApplyWrites() {
    std::uint64_t tail = queueTail_.load(std::memory_order_relaxed);
    const std::uint64_t head = queueHead_.load(std::memory_order_acquire);
    for (; tail != head; ++tail) {
        const Write& write = queue_[tail % kQueueSize];
        emulator_->Write(write.index, write.value);
    }
    queueTail_.store(tail, std::memory_order_release);
}

namespace {

// The tune peaks near -6 dBFS on the bare chip; the mix takes 4 dB of that
// headroom (x1.6, in 1/256 steps), saturating rather than wrapping should a
// crafted module ever go over.
constexpr std::int32_t kMixGainQ8 = 410;

void ApplyMixGain(std::int16_t* samples, int count) {
    for (int i = 0; i < count; ++i) {
        const std::int32_t v = samples[i] * kMixGainQ8 / 256;
        samples[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767));
    }
}

}  // namespace

void AudioRenderer::Render(std::int16_t* out, int frames) {
    std::uint64_t done = samplesRendered_.load(std::memory_order_relaxed);
    int position = 0;
    for (;;) {
        // Whatever was written up to now (by the main thread since the last
        // buffer, or by the interrupt just run) sounds from this sample on.
        ApplyWrites();
        if (position == frames) break;
        const std::uint64_t interruptPit = machine_.NextTimerInterruptPit();
        const std::uint64_t interruptSample = SampleAtPit(interruptPit);
        if (interruptSample <= done) {
            machine_.AdvanceTo(interruptPit);
            continue;
        }
        const int n = static_cast<int>(std::min<std::uint64_t>(frames - position, interruptSample - done));
        emulator_->Render(out + position, n);
        ApplyMixGain(out + position, n);
        position += n;
        done += n;
        samplesRendered_.store(done, std::memory_order_release);
    }
    // The clock stands at the end of the buffer; an interrupt due exactly
    // there runs now and is heard from the next buffer's first sample.
    machine_.AdvanceTo(PitAtSample(done));
}

}  // namespace host
