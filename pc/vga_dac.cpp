#include "pc/vga_dac.h"

namespace pc {

void VgaDac::PowerOn() {
    // Entries 0-63: the EGA's colours, index bits rgbRGB (lower case = one
    // third, upper case = two thirds of full intensity). Text colours use
    // entries 0-5, 20, 7 and 56-63 of these.
    for (int i = 0; i < 64; ++i) {
        const auto component = [i](int high, int low) {
            return static_cast<std::uint8_t>(((i >> high) & 1) * 42 + ((i >> low) & 1) * 21);
        };
        entries_[i] = Rgb6{component(2, 5), component(1, 4), component(0, 3)};
    }
    // Entries 64-255 are not used in text mode; a grey ramp stands in for them.
    for (int i = 64; i < 256; ++i) {
        const auto level = static_cast<std::uint8_t>((i - 64) * 63 / 191);
        entries_[i] = Rgb6{level, level, level};
    }
    readIndex_ = writeIndex_ = 0;
    readComponent_ = writeComponent_ = 0;
    ++generation_;
}

std::uint8_t VgaDac::In(std::uint16_t port) {
    if (port != kDacDataPort) return 0xFF;
    ++dataReads_;
    const Rgb6& entry = entries_[readIndex_];
    const std::uint8_t value = readComponent_ == 0 ? entry.red : readComponent_ == 1 ? entry.green : entry.blue;
    if (++readComponent_ == 3) {
        readComponent_ = 0;
        ++readIndex_;
    }
    return value;
}

void VgaDac::Out(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case kDacReadIndexPort:
        readIndex_ = value;
        readComponent_ = 0;
        break;
    case kDacWriteIndexPort:
        writeIndex_ = value;
        writeComponent_ = 0;
        break;
    case kDacDataPort: {
        ++dataWrites_;
        const auto component = static_cast<std::uint8_t>(value & 0x3F);  // a 6-bit converter
        if (writeComponent_ == 0)
            pendingWrite_.red = component;
        else if (writeComponent_ == 1)
            pendingWrite_.green = component;
        else
            pendingWrite_.blue = component;
        if (++writeComponent_ == 3) {
            writeComponent_ = 0;
            entries_[writeIndex_] = pendingWrite_;
            ++writeIndex_;
            ++generation_;
        }
        if (dataWritten_) dataWritten_();
        break;
    }
    default:
        break;
    }
}

}  // namespace pc
