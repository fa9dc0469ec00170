/*
 * Wraps three AdPlug chip classes as mono OplEmulators and maps the core names to them.
 * MakeOplEmulator picks the wrapper; the two cores that can render mono share a template, while
 * Nuked gets its own class to reduce stereo to one side.
 */
#include "host/audio/opl_emulator.h"

#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>
#include <adplug/wemuopl.h>

#include <algorithm>
#include <array>

namespace host {

namespace {

// The mono cores render straight into the output.
template <typename Chip>
class MonoEmulator : public OplEmulator {
public:
    // The flags ask AdPlug for 16-bit samples and no stereo, which is what lets `update` write
    // directly to a mono buffer.
    explicit MonoEmulator(int sampleRateHz) : chip_(sampleRateHz, true, false) {}
    void Write(std::uint8_t index, std::uint8_t value) override { chip_.write(index, value); }
    void Render(std::int16_t* out, int frames) override { chip_.update(out, frames); }

private:
    Chip chip_;
};

// Nuked always renders both sides; in OPL2 mode they are the same.
class NukedEmulator : public OplEmulator {
public:
    explicit NukedEmulator(int sampleRateHz) : chip_(sampleRateHz) {}
    void Write(std::uint8_t index, std::uint8_t value) override { chip_.write(index, value); }
    void Render(std::int16_t* out, int frames) override {
        while (frames > 0) {
            // The scratch buffer holds 1024 stereo frames, so a request for 3000 runs as 1024,
            // 1024 and 952.
            const int n = std::min(frames, static_cast<int>(stereo_.size() / 2));
            chip_.update(stereo_.data(), n);
            for (int i = 0; i < n; ++i) out[i] = stereo_[2 * i];
            out += n;
            frames -= n;
        }
    }

private:
    CNemuopl chip_;
    std::array<short, 2 * 1024> stereo_{};
};

}  // namespace

const char* OplCoreName(OplCore core) {
    switch (core) {
    case OplCore::Nuked:
        return "nuked";
    case OplCore::Dosbox:
        return "dosbox";
    case OplCore::Mame:
        return "mame";
    }
    return "?";
}

bool ParseOplCore(const std::string& name, OplCore& core) {
    // Compares with OplCoreName's own spellings, so the two cannot disagree. Case matters, and
    // `core` keeps its value when nothing matches.
    for (OplCore candidate : {OplCore::Nuked, OplCore::Dosbox, OplCore::Mame}) {
        if (name == OplCoreName(candidate)) {
            core = candidate;
            return true;
        }
    }
    return false;
}

std::unique_ptr<OplEmulator> MakeOplEmulator(OplCore core, int sampleRateHz) {
    switch (core) {
    case OplCore::Nuked:
        return std::make_unique<NukedEmulator>(sampleRateHz);
    case OplCore::Dosbox:
        return std::make_unique<MonoEmulator<CWemuopl>>(sampleRateHz);
    case OplCore::Mame:
        return std::make_unique<MonoEmulator<CEmuopl>>(sampleRateHz);
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

}  // namespace host
