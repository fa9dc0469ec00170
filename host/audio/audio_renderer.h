// The sound output's clock and mixer, without any device: the machine's time
// follows the samples rendered. Each buffer is split at the timer interrupts,
// which run at their own sample, so the register writes of a music tick land
// exactly there, whatever the buffer size.
//
// Render runs on one thread (the audio callback); OplWrite may come from any
// thread as long as writers never overlap, which holding the machine's
// interrupt lock around every card access guarantees.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "host/audio/opl_emulator.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace host {

class AudioRenderer : public pc::OplSink {
public:
    // Sample 0 is the machine's time now.
    AudioRenderer(pc::Machine& machine, std::unique_ptr<OplEmulator> emulator, int sampleRateHz);

    // Renders the next `frames` mono samples, firing the timer interrupts
    // that fall inside them, and leaves the machine's clock at their end.
    void Render(std::int16_t* out, int frames);

    void OplWrite(std::uint64_t timePit, std::uint8_t index, std::uint8_t value) override;

    int SampleRateHz() const { return sampleRateHz_; }
    std::uint64_t SamplesRendered() const { return samplesRendered_.load(std::memory_order_acquire); }
    // Writes not yet handed to the emulator.
    std::uint64_t PendingWrites() const;
    // Writes lost because the queue was full (never, unless nothing renders).
    std::uint64_t DroppedWrites() const { return droppedWrites_.load(std::memory_order_relaxed); }

    // The sample at which something at `pit` is heard (the first one at or
    // after it), and the machine time of a sample.
    std::uint64_t SampleAtPit(std::uint64_t pit) const;
    std::uint64_t PitAtSample(std::uint64_t sample) const;

private:
    struct Write {
        std::uint8_t index;
        std::uint8_t value;
    };
    static constexpr std::uint64_t kQueueSize = 16384;

    void ApplyWrites();

    pc::Machine& machine_;
    std::unique_ptr<OplEmulator> emulator_;
    const int sampleRateHz_;
    const std::uint64_t originPit_;
    std::atomic<std::uint64_t> samplesRendered_{0};

    std::array<Write, kQueueSize> queue_{};
    std::atomic<std::uint64_t> queueHead_{0};  // next slot a writer fills
    std::atomic<std::uint64_t> queueTail_{0};  // next slot the renderer applies
    std::atomic<std::uint64_t> droppedWrites_{0};
};

}  // namespace host
