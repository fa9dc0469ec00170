// The module player: a RAD 1.0 tune turned into OPL2 register writes, one
// tick at a time, through the AdLib card's ports. It reads the module where it
// lies and allocates nothing after Load.
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine.h"

namespace music {

constexpr int kFmChannels = 9;
constexpr int kPatternLines = 64;

// Settling reads of the status port around each register write.
constexpr int kReadsAfterIndex = 6;
constexpr int kReadsAfterData = 22;
constexpr int kReadsAfterDataDetect = 35;

// Where a tune stands: the order-list entry, its pattern and the next line.
struct TunePosition {
    int order = 0;
    int pattern = 0;
    int line = 0;
    int speed = 0;
    int countdown = 0;
};

class RadPlayer {
public:
    explicit RadPlayer(pc::Machine& machine) : machine_(machine) {}

    // The AdLib timer test: present exactly when the chip's timer 1 raises
    // its flags within 80 ms. Blocks for those 80 ms.
    bool DetectFmChip();
    // Keys off all nine voices and leaves every voice register quiet.
    void SilenceFmChip();
    // One register write with its settling reads. Takes the interrupt lock,
    // so a write from the main thread never splits one of the timer's.
    void WriteFmRegister(std::uint8_t index, std::uint8_t value, int readsAfterData = kReadsAfterData);

    // Prepares to play `module` from its first order-list entry; the header's
    // signature and version must have been checked. Not to be called while
    // ticks run.
    void Load(const std::uint8_t* module);
    // One tick of the tune.
    void PlayTick();

    TunePosition Position() const;
    const std::uint8_t* Module() const { return module_; }

private:
    struct Channel {
        std::uint8_t b0 = 0;     // shadow of B0+c: key, block, F-number high bits
        std::uint8_t a0 = 0;     // shadow of A0+c: F-number low byte
        std::uint8_t old43 = 0;  // shadow of the carrier's KSL/TL, the channel's volume
        int portaSlide = 0;      // per-tick pitch change of 1xx/2xx
        int volumeSlide = 0;     // per-tick volume change of Axx/5xx (positive = down)
        bool toneSlideOn = false;
        int toneSlideSpeed = 1;
        int toneSlideTarget = 0;
    };

    // Processes one channel entry of a line; returns true for a pattern break.
    bool ProcessEntry(int channel, std::uint8_t noteByte, std::uint8_t instEffect, std::uint8_t parameter);
    void LoadInstrument(int channel, int instrument);
    void RunEffects();
    void SetVolume(int channel, int volume);
    int LinearPitch(int channel) const;
    void WritePitch(int channel, int linear);
    void NextOrder();
    void EnterOrder(int order);
    void BreakTo(int line);
    static const std::uint8_t* SkipLine(const std::uint8_t* line);

    pc::Machine& machine_;
    const std::uint8_t* module_ = nullptr;
    std::array<const std::uint8_t*, 32> instruments_{};  // by number 1..31
    const std::uint8_t* orders_ = nullptr;
    int orderCount_ = 0;
    const std::uint8_t* patternTable_ = nullptr;

    int speed_ = 0;
    int countdown_ = 0;
    int line_ = 0;
    int order_ = 0;
    int pattern_ = 0;
    const std::uint8_t* nextLine_ = nullptr;  // the pattern's next stored line, or none
    std::array<Channel, kFmChannels> channels_{};
};

}  // namespace music
