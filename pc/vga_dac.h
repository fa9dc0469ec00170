// The VGA's colour look-up table (DAC): 256 entries of 6-bit red, green and
// blue, reached through ports 0x3C7 (read index), 0x3C8 (write index) and 0x3C9
// (data, three components per entry, the index advancing after each third).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "pc/port_device.h"

namespace pc {

struct Rgb6 {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb6&) const = default;
};

constexpr std::uint16_t kDacReadIndexPort = 0x3C7;
constexpr std::uint16_t kDacWriteIndexPort = 0x3C8;
constexpr std::uint16_t kDacDataPort = 0x3C9;

// The attribute controller's text-mode mapping: colour number -> DAC entry
// (0-5, 20, 7, 56-63).
constexpr std::array<std::uint8_t, 16> kTextColourDacEntry = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

class VgaDac : public PortDevice {
public:
    VgaDac() { PowerOn(); }
    // The BIOS's mode-3 palette: the EGA's 64 colours in entries 0-63.
    void PowerOn();

    std::uint8_t In(std::uint16_t port) override;
    void Out(std::uint16_t port, std::uint8_t value) override;
    // Called after every write to the data port: the screen may look different.
    void OnDataWrite(std::function<void()> changed) { dataWritten_ = std::move(changed); }

    const Rgb6& Entry(int index) const { return entries_[index & 0xFF]; }
    void SetEntry(int index, Rgb6 colour) {
        entries_[index & 0xFF] = colour;
        ++generation_;
    }
    // The colour a text colour number (0-15) is shown in right now.
    const Rgb6& TextColour(int colourNumber) const { return entries_[kTextColourDacEntry[colourNumber & 15]]; }
    // Counts changes, so that a host repaints only when the palette moved.
    std::uint64_t Generation() const { return generation_; }
    // Data-port accesses since power-on (for tests of the index protocol).
    std::uint64_t DataWrites() const { return dataWrites_; }
    std::uint64_t DataReads() const { return dataReads_; }

    // 6-bit component to 8-bit, as a VGA's converter spreads it.
    static std::uint8_t To8Bit(std::uint8_t component6) {
        return static_cast<std::uint8_t>((component6 << 2) | (component6 >> 4));
    }

private:
    std::array<Rgb6, 256> entries_{};
    std::uint8_t readIndex_ = 0;
    std::uint8_t writeIndex_ = 0;
    int readComponent_ = 0;
    int writeComponent_ = 0;
    Rgb6 pendingWrite_{};
    std::uint64_t generation_ = 0;
    std::uint64_t dataWrites_ = 0;
    std::uint64_t dataReads_ = 0;
    std::function<void()> dataWritten_;
};

}  // namespace pc
