/*
 * Runs one module through AdPlug's player and through ours, and reduces both to the same kind of
 * trace: an OPL2 register image, the registers written and the key-on edges for each tick.
 * AdPlug's writes are caught by a logging chip and translated from its two-bank layout, while ours
 * are read from the rig's sink after each interrupt. Both streams pass through Apply, so edges are
 * counted by one rule. FirstDifference then walks the two traces in step and words the first
 * mismatch.
 */
#include "adplug_oracle.h"

#include <adplug/fprovide.h>
#include <adplug/opl.h>
#include <adplug/rad2.h>
#include <binstr.h>

#include <cstdio>

#include "music_test_support.h"

namespace musictest {

namespace {

constexpr int kChannels = 9;
// A channel's carrier sits three slots above its modulator, so the modulator tables are enough to
// find both operators.
constexpr int kOurModulator[kChannels] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

// AdPlug 2.3.3 plays RAD 1.0 through its OPL3 layout: channels 0-2 on bank 0,
// 3-8 on bank 1, each at these register nibbles and operator slots.
constexpr int kBank[kChannels] = {0, 0, 0, 1, 1, 1, 1, 1, 1};
constexpr int kNibble[kChannels] = {3, 4, 5, 3, 4, 5, 6, 7, 8};
// Slots and nibbles repeat between the banks, so a channel is known only by bank and number
// together: nibble 3 is channel 0 on bank 0 but channel 3 on bank 1.
constexpr int kTheirModulator[kChannels] = {0x08, 0x09, 0x0A, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

// The OPL2 register an AdPlug write stands for, or -1 for the writes to
// operators and halves that a nine-voice OPL2 tune does not have.
int ToOpl2(int bank, int reg) {
    const int high = reg & 0xF0;
    // The limit of 8 on the low digit lets 0xBD fall through to the chip-wide registers below.
    // Bank 0 register 0xA3 becomes 0xA0, bank 1 register 0xA3 stays 0xA3.
    if ((high == 0xA0 || high == 0xB0 || high == 0xC0) && (reg & 0x0F) <= 8) {
        for (int c = 0; c < kChannels; ++c) {
            if (kBank[c] == bank && kNibble[c] == (reg & 0x0F)) return high | c;
        }
        return -1;
    }
    if ((reg >= 0x20 && reg <= 0x95) || (reg >= 0xE0 && reg <= 0xF5)) {
        // The top three bits pick the operator register group, the low five the slot. Bank 0
        // register 0x4B splits into 0x40 and slot 0x0B, which is channel 0's carrier, so it
        // becomes 0x43.
        const int base = reg & 0xE0;
        const int slot = reg & 0x1F;
        for (int c = 0; c < kChannels; ++c) {
            if (kBank[c] != bank) continue;
            if (slot == kTheirModulator[c]) return base + kOurModulator[c];
            if (slot == kTheirModulator[c] + 3) return base + kOurModulator[c] + 3;
        }
        return -1;
    }
    if (bank == 0 && (reg == 0x01 || reg == 0x08 || reg == 0xBD)) return reg;
    return -1;
}

// Serves the module from memory whatever file name is asked for. It keeps only a reference, so the
// bytes must outlive it; each stream from open is freed by close.
class MemoryProvider : public CFileProvider {
public:
    explicit MemoryProvider(const std::vector<std::uint8_t>& data) : data_(data) {}
    binistream* open(std::string) const override {
        return new binisstream(const_cast<std::uint8_t*>(data_.data()), data_.size());
    }
    void close(binistream* stream) const override { delete stream; }

private:
    const std::vector<std::uint8_t>& data_;
};

// Applies one OPL2 write to a tick's trace.
void Apply(TickTrace& tick, int reg, std::uint8_t value) {
    if ((reg & 0xF0) == 0xC0) value &= 0x0F;  // AdPlug adds the OPL3 panning bits
    // An edge needs the old image, so this test must come before the store below. 0x11 then 0x31
    // counts as a key-on, 0x31 then 0x35 does not; an off and on within one tick still counts,
    // though the final image hides it.
    if ((reg & 0xF0) == 0xB0 && (reg & 0x0F) < kChannels && !(tick.image[reg] & 0x20) && (value & 0x20)) {
        ++tick.keyOns[reg & 0x0F];
    }
    tick.image[reg] = value;
    tick.written[reg] = true;
}

class LoggingOpl : public Copl {
public:
    void write(int reg, int value) override {
        const int mapped = ToOpl2(currChip, reg);
        if (mapped >= 0) Apply(current, mapped, static_cast<std::uint8_t>(value));
    }
    // Nothing is cleared here, so the image is just the sum of the writes.
    void init() override {}
    TickTrace current;
};

// The voice registers of the nine channels' operators, and the channels' C0.
bool IsCompared(int reg) {
    if (reg >= 0xC0 && reg <= 0xC8) return true;
    const int base = reg & 0xE0;
    if (base != 0x20 && base != 0x40 && base != 0x60 && base != 0x80 && base != 0xE0) return false;
    const int slot = reg - base;
    // Operator slots come in groups of six with gaps of two: 0x06, 0x07, 0x0E and 0x0F belong to
    // no operator.
    return slot <= 0x15 && slot % 8 < 6;
}

std::string Hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

}  // namespace

bool TraceAdplug(const std::vector<std::uint8_t>& module, int ticks, PlayTrace& trace) {
    LoggingOpl opl;
    Crad2Player player(&opl);
    if (!player.load("module.rad", MemoryProvider(module))) return false;
    // Writes made while loading belong to the start image, not to the first tick.
    trace.start = opl.current.image;
    trace.ticks.clear();
    for (int t = 0; t < ticks; ++t) {
        // Only the per-tick records are cleared; the image carries over, since a register keeps
        // its value until it is written again.
        opl.current.keyOns = {};
        opl.current.written = {};
        // The result is ignored, so the trace goes on past the point where the song loops.
        player.update();
        trace.ticks.push_back(opl.current);
    }
    return true;
}

PlayTrace TraceOurs(const std::vector<std::uint8_t>& module, int ticks) {
    MusicRig rig;
    rig.player.InstallMusicTimer();
    rig.player.StartMusic(module.data());
    PlayTrace trace;
    TickTrace current;
    for (int r = 0; r < 256; ++r) current.image[r] = rig.Reg(r);
    trace.start = current.image;
    // Skips the writes made by installing and starting, which the start image already holds.
    std::size_t seen = rig.sink.writes.size();
    for (int t = 0; t < ticks; ++t) {
        current.keyOns = {};
        current.written = {};
        rig.host.NextInterrupt();
        for (; seen < rig.sink.writes.size(); ++seen) {
            Apply(current, rig.sink.writes[seen].index, rig.sink.writes[seen].value);
        }
        trace.ticks.push_back(current);
    }
    return trace;
}

std::string FirstDifference(const PlayTrace& ours, const PlayTrace& theirs) {
    std::array<bool, 256> written{};
    const std::size_t ticks = std::min(ours.ticks.size(), theirs.ticks.size());
    for (std::size_t t = 0; t < ticks; ++t) {
        const TickTrace& a = ours.ticks[t];
        const TickTrace& b = theirs.ticks[t];
        // Once either side has written a register it stays under comparison, so a write that one
        // player leaves out shows up too. Registers neither has touched may differ from the start
        // on.
        for (int r = 0; r < 256; ++r) written[r] = written[r] || a.written[r] || b.written[r];
        const std::string at = "tick " + std::to_string(t) + ": ";
        for (int r = 0; r < 256; ++r) {
            if (written[r] && IsCompared(r) && a.image[r] != b.image[r]) {
                return at + "register " + Hex(r) + " ours " + Hex(a.image[r]) + ", AdPlug " + Hex(b.image[r]);
            }
        }
        // A0 and B0 are left out of the byte comparison above and judged here as key bit and
        // pitch.
        for (int c = 0; c < kChannels; ++c) {
            if (!written[0xA0 + c] && !written[0xB0 + c]) continue;
            const int keyA = a.image[0xB0 + c] & 0x20;
            const int keyB = b.image[0xB0 + c] & 0x20;
            const int pitchA = LinearPitch(a.image[0xA0 + c], a.image[0xB0 + c]);
            const int pitchB = LinearPitch(b.image[0xA0 + c], b.image[0xB0 + c]);
            if (keyA != keyB || pitchA != pitchB) {
                return at + "channel " + std::to_string(c) + " key " + (keyA ? "on" : "off") + " pitch " +
                       std::to_string(pitchA) + " ours, key " + (keyB ? "on" : "off") + " pitch " +
                       std::to_string(pitchB) + " AdPlug";
            }
            if (a.keyOns[c] != b.keyOns[c]) {
                return at + "channel " + std::to_string(c) + " keyed on " + std::to_string(a.keyOns[c]) +
                       " times ours, " + std::to_string(b.keyOns[c]) + " AdPlug";
            }
        }
    }
    // Checked last, so that a real mismatch in the shared ticks is reported first.
    if (ours.ticks.size() != theirs.ticks.size()) return "the traces differ in length";
    return "";
}

}  // namespace musictest
