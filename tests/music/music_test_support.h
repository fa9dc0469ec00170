// Test rig for the music: a machine on virtual time, an AdLib card whose
// writes are recorded, and a way to write small RAD 1.0 modules by hand.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "music/music_player.h"
#include "music/music_snapshot.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace musictest {

struct ProgramEnded {
    int status;
};

// Waits advance virtual time at once and fire the interrupts due inside them.
class VirtualHost : public pc::HostInterface {
public:
    explicit VirtualHost(pc::Machine& machine) : machine_(machine) { machine.AttachHost(this); }
    void Sleep(std::uint32_t microseconds) override { AdvancePit(pc::Machine::MicrosecondsToPit(microseconds)); }
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { throw ProgramEnded{status}; }

    void AdvancePit(std::uint64_t pit) { machine_.AdvanceTo(machine_.NowPit() + pit); }
    void AdvanceSeconds(double seconds) { AdvancePit(static_cast<std::uint64_t>(seconds * pc::kPitHz)); }
    // Runs time up to and including the next timer interrupt.
    void NextInterrupt() { machine_.AdvanceTo(machine_.NextTimerInterruptPit()); }

private:
    pc::Machine& machine_;
};

// A host whose clock never moves: the chip's timer can never run out.
class FrozenHost : public pc::HostInterface {
public:
    void Sleep(std::uint32_t) override {}
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { throw ProgramEnded{status}; }
};

struct OplWriteRecord {
    std::uint64_t timePit;
    std::uint8_t index;
    std::uint8_t value;
};

class RecordingSink : public pc::OplSink {
public:
    void OplWrite(std::uint64_t timePit, std::uint8_t index, std::uint8_t value) override {
        writes.push_back(OplWriteRecord{timePit, index, value});
    }
    std::vector<OplWriteRecord> writes;
};

// Machine, recorded card on the bus, virtual host and the music player.
struct MusicRig {
    MusicRig() { card.Attach(); }

    // The register file after each of the next `ticks` timer interrupts.
    std::vector<std::array<std::uint8_t, 256>> RunTicks(int ticks);
    std::uint8_t Reg(int index) const { return card.Register(static_cast<std::uint8_t>(index)); }
    music::MusicSnapshot Look() const { return player.Inspect(); }

    pc::Machine machine;
    RecordingSink sink;
    pc::AdlibCard card{machine, &sink};
    VirtualHost host{machine};
    music::MusicPlayer player{machine};
};

// --- writing modules ---------------------------------------------------------

struct Entry {
    int channel;
    int block = 0;
    int note = 0;  // 1..12, 15 key off, 0 none
    int instrument = 0;
    int effect = 0;
    int parameter = 0;
};

struct Line {
    int line;
    std::vector<Entry> entries;
};

// One 11-byte instrument in file order (carrier first in each pair).
using InstrumentBytes = std::array<std::uint8_t, 11>;

// An FM instrument whose carrier level is `carrierLevel`, sustaining.
InstrumentBytes TestInstrument(std::uint8_t carrierLevel = 5);

struct ModuleLayout {
    int speed = 6;
    bool slowTiming = false;
    const char* description = nullptr;
    std::map<int, InstrumentBytes> instruments;  // by number 1..31
    std::vector<std::uint8_t> orders{0};
    std::map<int, std::vector<Line>> patterns;  // lines in ascending order
    // Raw pattern data instead of `patterns`, for layouts the writer refuses.
    std::map<int, std::vector<std::uint8_t>> rawPatterns;
};

// The pattern's bytes: the last line carries the last-line bit.
std::vector<std::uint8_t> PatternBytes(const std::vector<Line>& lines);
// A whole module, with the full 16-byte signature that other players ask for.
std::vector<std::uint8_t> BuildModule(const ModuleLayout& layout);

// Linear pitch of a channel as the slides count it (344 steps a block).
int LinearPitch(std::uint8_t a0, std::uint8_t b0);

}  // namespace musictest
