#include "pc/adlib.h"

namespace pc {

namespace {

// The YM3812 reads back 110 in the low status bits; only the top three count.
constexpr std::uint8_t kStatusLowBits = 0x06;

// Time of a timer's k-th overflow after its start, rounded up to the next PIT
// tick, computed from the start each time so that no rounding builds up.
std::uint64_t OverflowPit(std::uint64_t startPit, std::uint64_t periodNumerator, std::uint64_t k) {
    return startPit + (k * periodNumerator + 999999) / 1000000;
}

}  // namespace

AdlibCard::AdlibCard(Machine& machine, OplSink* sink) : machine_(machine), sink_(sink) {
    timer1_.unitUs = 80;
    timer2_.unitUs = 320;
}

AdlibCard::~AdlibCard() { Detach(); }

void AdlibCard::Attach() {
    machine_.AttachPorts(kAdlibIndexPort, kAdlibDataPort, this);
    attached_ = true;
}

void AdlibCard::Detach() {
    if (!attached_) return;
    machine_.AttachPorts(kAdlibIndexPort, kAdlibDataPort, nullptr);
    attached_ = false;
}

std::uint8_t AdlibCard::In(std::uint16_t) {
    // Both ports read the status on an AdLib; the data port is write-only.
    return Status();
}

void AdlibCard::Out(std::uint16_t port, std::uint8_t value) {
    if (port == kAdlibIndexPort) {
        index_ = value;
    } else {
        WriteRegister(index_, value);
    }
}

void AdlibCard::WriteRegister(std::uint8_t index, std::uint8_t value) {
    ++writeCount_;
    if (index == 0x04) {
        WriteTimerControl(value);
    } else {
        registers_[index] = value;
    }
    if (sink_) sink_->OplWrite(machine_.NowPit(), index, value);
}

// Register 4: bit 7 resets the flags (and nothing else), bits 6 and 5 mask
// timers 1 and 2, bits 0 and 1 start and stop them.
void AdlibCard::WriteTimerControl(std::uint8_t value) {
    const std::uint64_t nowPit = machine_.NowPit();
    UpdateTimer(timer1_, nowPit);
    UpdateTimer(timer2_, nowPit);
    if (value & 0x80) {
        timer1_.expired = false;
        timer2_.expired = false;
        return;
    }
    registers_[4] = value;
    struct Bits {
        ChipTimer& timer;
        std::uint8_t maskBit;
        std::uint8_t startBit;
        std::uint8_t presetRegister;
    };
    for (const Bits& bits : {Bits{timer1_, 0x40, 0x01, 0x02}, Bits{timer2_, 0x20, 0x02, 0x03}}) {
        ChipTimer& timer = bits.timer;
        const bool start = (value & bits.startBit) != 0;
        if (start && !timer.running) {
            // The counter loads its preset, counts up and overflows at 256,
            // then reloads and goes on.
            timer.running = true;
            timer.startPit = nowPit;
            timer.periodNumerator = (256u - registers_[bits.presetRegister]) * timer.unitUs * kPitHz;
            timer.nextOverflow = 1;
        } else if (!start) {
            timer.running = false;
        }
        timer.masked = (value & bits.maskBit) != 0;
        // A masked timer raises no flag; masking also clears one that is up.
        if (timer.masked) timer.expired = false;
    }
}

void AdlibCard::UpdateTimer(ChipTimer& timer, std::uint64_t nowPit) {
    if (!timer.running) return;
    if (OverflowPit(timer.startPit, timer.periodNumerator, timer.nextOverflow) > nowPit) return;
    // One or more overflows have passed; only an unmasked one raises the flag.
    if (!timer.masked) timer.expired = true;
    std::uint64_t k = (nowPit - timer.startPit) * 1000000 / timer.periodNumerator;
    while (OverflowPit(timer.startPit, timer.periodNumerator, k) > nowPit) --k;
    timer.nextOverflow = k + 1;
}

std::uint8_t AdlibCard::Status() {
    const std::uint64_t nowPit = machine_.NowPit();
    UpdateTimer(timer1_, nowPit);
    UpdateTimer(timer2_, nowPit);
    std::uint8_t status = kStatusLowBits;
    if (timer1_.expired) status |= kOplStatusTimer1;
    if (timer2_.expired) status |= kOplStatusTimer2;
    if (timer1_.expired || timer2_.expired) status |= kOplStatusIrq;
    return status;
}

}  // namespace pc
