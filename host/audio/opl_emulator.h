// The OPL2 emulators the sound output can run: AdPlug's builds of Nuked OPL3,
// DOSBox's OPL and MAME's YM3812, behind one small interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

enum class OplCore {
    Nuked,   // Nuked OPL3 in its OPL2 mode: modelled on the chip's die, the most faithful and the dearest
    Dosbox,  // DOSBox's OPL: close to the chip and very cheap; the default
    Mame,    // MAME's YM3812
};

constexpr OplCore kDefaultOplCore = OplCore::Dosbox;

const char* OplCoreName(OplCore core);
// "nuked", "dosbox" or "mame"; false for anything else.
bool ParseOplCore(const std::string& name, OplCore& core);

class OplEmulator {
public:
    virtual ~OplEmulator() = default;
    virtual void Write(std::uint8_t index, std::uint8_t value) = 0;
    // Renders `frames` mono samples.
    virtual void Render(std::int16_t* out, int frames) = 0;
};

std::unique_ptr<OplEmulator> MakeOplEmulator(OplCore core, int sampleRateHz);

}  // namespace host
