// Laying a score out as a RAD 1.0 module.
#include "score.h"

namespace tune {

namespace {

// Turns a parsed Score into the bytes of a module, written front to back into one growing vector.
// BuildModule lays down the header, instruments and order list, reserves a table of pattern
// offsets, then fills that table while AppendPattern adds the lines of one pattern after another.
// The packing helpers shift without masking, so each field must already lie in the range
// ParseScore enforces.
std::uint8_t OperatorByte20(const Operator& op) {
    return static_cast<std::uint8_t>((op.tremolo << 7) | (op.vibrato << 6) | (op.hold << 5) | (op.ksr << 4) | op.mult);
}
std::uint8_t OperatorByte40(const Operator& op) { return static_cast<std::uint8_t>((op.ksl << 6) | op.level); }
std::uint8_t OperatorByte60(const Operator& op) { return static_cast<std::uint8_t>((op.attack << 4) | op.decay); }
std::uint8_t OperatorByte80(const Operator& op) { return static_cast<std::uint8_t>((op.sustain << 4) | op.release); }

void AppendPattern(const Pattern& pattern, std::vector<std::uint8_t>& out) {
    // Line 63 always closes the pattern, with an empty entry if nothing else
    // is there, so that no player reads on into the next pattern's lines.
    for (int line = 0; line < kLines; ++line) {
        const auto& row = pattern.cells[line];
        int lastChannel = -1;
        // The end mark sits on the last channel entry, so that channel has to be known before the
        // first entry is written.
        for (int c = 0; c < kChannels; ++c) {
            if (row[c].used) lastChannel = c;
        }
        const bool closing = line == kLines - 1;
        if (lastChannel < 0 && !closing) continue;
        out.push_back(static_cast<std::uint8_t>(line | (closing ? 0x80 : 0)));
        if (lastChannel < 0) {
            // Channel 8 with the end bit, then no note, instrument or effect.
            out.insert(out.end(), {0x88, 0x00, 0x00});
            continue;
        }
        for (int c = 0; c <= lastChannel; ++c) {
            const Cell& cell = row[c];
            if (!cell.used) continue;
            out.push_back(static_cast<std::uint8_t>(c | (c == lastChannel ? 0x80 : 0)));
            // The instrument's fifth bit goes on top of this byte and the other four into the
            // next: instrument 19, block 4, note 12 gives 0xCC, then 3 in the high half.
            out.push_back(static_cast<std::uint8_t>(((cell.instrument & 0x10) << 3) | (cell.block << 4) | cell.note));
            out.push_back(static_cast<std::uint8_t>(((cell.instrument & 0x0F) << 4) | cell.effect));
            if (cell.effect != 0) out.push_back(static_cast<std::uint8_t>(cell.parameter));
        }
    }
}

}  // namespace

std::vector<std::uint8_t> BuildModule(const Score& score) {
    static const char kSignature[] = "RAD by REALiTY!!";
    std::vector<std::uint8_t> out(kSignature, kSignature + 16);
    out.push_back(0x10);
    const bool described = !score.description.empty();
    out.push_back(static_cast<std::uint8_t>(score.speed | (score.slowTiming ? 0x40 : 0) | (described ? 0x80 : 0)));
    if (described) {
        for (char c : score.description) out.push_back(c == '\n' ? 0x01 : static_cast<std::uint8_t>(c));
        out.push_back(0x00);
    }
    for (const Instrument& instrument : score.instruments) {
        const Operator& m = instrument.modulator;
        const Operator& c = instrument.carrier;
        out.push_back(static_cast<std::uint8_t>(instrument.number));
        out.insert(out.end(), {OperatorByte20(c), OperatorByte20(m), OperatorByte40(c), OperatorByte40(m),
                               OperatorByte60(c), OperatorByte60(m), OperatorByte80(c), OperatorByte80(m),
                               static_cast<std::uint8_t>((instrument.feedback << 1) | (instrument.additive ? 1 : 0)),
                               static_cast<std::uint8_t>(c.wave), static_cast<std::uint8_t>(m.wave)});
    }
    // Zero ends the instrument list, which is why instrument numbers start at 1.
    out.push_back(0x00);
    out.push_back(static_cast<std::uint8_t>(score.orders.size()));
    for (int entry : score.orders) out.push_back(static_cast<std::uint8_t>(entry));
    // Kept as an index because the vector may reallocate while patterns are appended. Two bytes
    // for each of 32 patterns; an absent pattern keeps offset 0.
    const std::size_t table = out.size();
    out.resize(out.size() + 64, 0);
    for (int number = 0; number < static_cast<int>(score.patterns.size()); ++number) {
        if (!score.patterns[number].present) continue;
        const std::size_t offset = out.size();
        out[table + 2 * number] = static_cast<std::uint8_t>(offset & 0xFF);
        out[table + 2 * number + 1] = static_cast<std::uint8_t>(offset >> 8);
        AppendPattern(score.patterns[number], out);
    }
    return out;
}

}  // namespace tune
