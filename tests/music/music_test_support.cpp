/*
 * Gives the music tests their input and their view of the result. Line and Entry lists become
 * pattern bytes, BuildModule wraps those in a whole module, and RunTicks lets a started player run
 * on and copies the card's registers after each interrupt. LinearPitch turns a channel's two pitch
 * registers into one number that tests can subtract. The writer checks none of its input, so
 * values must already fit their bit fields.
 */
#include "music_test_support.h"

#include <cstring>

namespace musictest {

std::vector<std::array<std::uint8_t, 256>> MusicRig::RunTicks(int ticks) {
    std::vector<std::array<std::uint8_t, 256>> images;
    for (int t = 0; t < ticks; ++t) {
        host.NextInterrupt();
        std::array<std::uint8_t, 256> image{};
        for (int r = 0; r < 256; ++r) image[r] = Reg(r);
        images.push_back(image);
    }
    return images;
}

InstrumentBytes TestInstrument(std::uint8_t carrierLevel) {
    // carrier/modulator: 20, 40, 60, 80 pairs, then C0, then the waveforms
    return InstrumentBytes{0x21, 0x21, carrierLevel, 0x20, 0xF2, 0xF3, 0x24, 0x25, 0x06, 0x00, 0x00};
}

std::vector<std::uint8_t> PatternBytes(const std::vector<Line>& lines) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        out.push_back(static_cast<std::uint8_t>(line.line | (i + 1 == lines.size() ? 0x80 : 0)));
        for (std::size_t e = 0; e < line.entries.size(); ++e) {
            const Entry& entry = line.entries[e];
            out.push_back(static_cast<std::uint8_t>(entry.channel | (e + 1 == line.entries.size() ? 0x80 : 0)));
            // The instrument number is split: its bit 4 becomes bit 7 here, its low four bits the
            // upper half of the next byte. Instrument 17 at block 4, note 1 gives 0xC1, then 0x10
            // if there is no effect.
            out.push_back(
                static_cast<std::uint8_t>(((entry.instrument & 0x10) << 3) | (entry.block << 4) | entry.note));
            out.push_back(static_cast<std::uint8_t>(((entry.instrument & 0x0F) << 4) | entry.effect));
            if (entry.effect != 0) out.push_back(static_cast<std::uint8_t>(entry.parameter));
        }
    }
    return out;
}

std::vector<std::uint8_t> BuildModule(const ModuleLayout& layout) {
    const char* signature = "RAD by REALiTY!!";
    std::vector<std::uint8_t> out(signature, signature + 16);
    out.push_back(0x10);
    out.push_back(
        static_cast<std::uint8_t>(layout.speed | (layout.slowTiming ? 0x40 : 0) | (layout.description ? 0x80 : 0)));
    if (layout.description) {
        out.insert(out.end(), layout.description, layout.description + std::strlen(layout.description));
        out.push_back(0);
    }
    for (const auto& [number, bytes] : layout.instruments) {
        out.push_back(static_cast<std::uint8_t>(number));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(layout.orders.size()));
    out.insert(out.end(), layout.orders.begin(), layout.orders.end());
    // A pattern's offset is known only when it is appended, so 32 zeroed two-byte slots are kept
    // here and filled later, low byte first. A number that is never placed keeps offset 0.
    const std::size_t table = out.size();
    out.resize(out.size() + 64, 0);
    auto place = [&](int number, const std::vector<std::uint8_t>& bytes) {
        out[table + 2 * number] = static_cast<std::uint8_t>(out.size() & 0xFF);
        out[table + 2 * number + 1] = static_cast<std::uint8_t>(out.size() >> 8);
        out.insert(out.end(), bytes.begin(), bytes.end());
    };
    for (const auto& [number, lines] : layout.patterns) place(number, PatternBytes(lines));
    for (const auto& [number, bytes] : layout.rawPatterns) place(number, bytes);
    return out;
}

// Makes pitches comparable across blocks: F-number 0x2AE in one block equals 0x156 in the next, as
// 686 - 342 = 344.
int LinearPitch(std::uint8_t a0, std::uint8_t b0) {
    const int block = (b0 >> 2) & 7;
    const int fNumber = ((b0 & 3) << 8) | a0;
    return block * 344 + fNumber - 0x156;
}

}  // namespace musictest
