// The terminal's palette as the test sees it: libvterm ignores OSC 4, so the
// test keeps the 16 entries itself from the bytes the game writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/vga_dac.h"

namespace terminal_test {

struct PaletteModel {
    std::array<std::uint32_t, 16> entry{};  // 0xRRGGBB by the terminal's index
    int sequences = 0;                      // OSC 4 sequences seen
    int entriesSet = 0;

    // Takes every "ESC ] 4 ; i ; rgb:RR/GG/BB ..." (BEL-ended) in the bytes.
    void Feed(std::string_view bytes) {
        for (std::size_t at = bytes.find("\x1b]4;"); at != std::string_view::npos; at = bytes.find("\x1b]4;", at + 1)) {
            const std::size_t end = bytes.find('\a', at);
            if (end == std::string_view::npos) return;
            ++sequences;
            std::string_view body = bytes.substr(at + 4, end - at - 4);
            while (!body.empty()) {
                // index ; rgb:R/G/B with 1-4 hex digits a channel, scaled to 8 bits.
                const std::size_t semi = body.find(';');
                const int index = std::stoi(std::string(body.substr(0, semi)));
                const std::size_t next = body.find(';', semi + 1);
                std::string_view colourText =
                    body.substr(semi + 5, next == std::string_view::npos ? std::string_view::npos : next - semi - 5);
                std::uint32_t rgb = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    const std::size_t slash = colourText.find('/');
                    const std::string digits(colourText.substr(0, slash));
                    const unsigned long max = (1ul << (4 * digits.size())) - 1;
                    rgb = (rgb << 8) |
                          static_cast<std::uint32_t>((std::stoul(digits, nullptr, 16) * 255 + max / 2) / max);
                    colourText.remove_prefix(slash == std::string_view::npos ? colourText.size() : slash + 1);
                }
                entry[static_cast<std::size_t>(index & 15)] = rgb;
                ++entriesSet;
                body.remove_prefix(next == std::string_view::npos ? body.size() : next + 1);
            }
        }
    }
};

// The colour a text colour number shows on the PC now.
inline std::uint32_t DacColour(const pc::VgaDac& dac, int colourNumber) {
    const pc::Rgb6& c = dac.TextColour(colourNumber);
    return (std::uint32_t{pc::VgaDac::To8Bit(c.red)} << 16) | (std::uint32_t{pc::VgaDac::To8Bit(c.green)} << 8) |
           pc::VgaDac::To8Bit(c.blue);
}

}  // namespace terminal_test
