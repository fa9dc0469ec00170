// The AdLib card: a YM3812 (OPL2) behind ports 0x388 (index on write, status
// on read) and 0x389 (data). The card keeps the chip's register file and its two
// timers, which count the machine's own time, so the classic timer test finds
// it. The sound itself is made elsewhere: every register write is handed on to
// an OplSink (an emulator feeding the sound output, or a recorder in tests).
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine.h"

namespace pc {

constexpr std::uint16_t kAdlibIndexPort = 0x388;
constexpr std::uint16_t kAdlibDataPort = 0x389;

// Status register bits.
constexpr std::uint8_t kOplStatusIrq = 0x80;
constexpr std::uint8_t kOplStatusTimer1 = 0x40;
constexpr std::uint8_t kOplStatusTimer2 = 0x20;

// Whoever turns register writes into sound. `timePit` is the machine's time of
// the write: inside a timer interrupt, the interrupt's own time.
class OplSink {
public:
    virtual ~OplSink() = default;
    virtual void OplWrite(std::uint64_t timePit, std::uint8_t index, std::uint8_t value) = 0;
};

class AdlibCard : public PortDevice {
public:
    AdlibCard(Machine& machine, OplSink* sink);
    ~AdlibCard() override;
    AdlibCard(const AdlibCard&) = delete;
    AdlibCard& operator=(const AdlibCard&) = delete;

    // Puts the card on the bus at 0x388-0x389, or takes it off again (a PC
    // without a card reads 0xFF there).
    void Attach();
    void Detach();

    std::uint8_t In(std::uint16_t port) override;
    void Out(std::uint16_t port, std::uint8_t value) override;

    // The register file as last written (the real chip cannot be read back;
    // this is for the sound output and for tests).
    std::uint8_t Register(std::uint8_t index) const { return registers_[index]; }
    std::uint8_t SelectedIndex() const { return index_; }
    std::uint64_t WriteCount() const { return writeCount_; }

private:
    struct ChipTimer {
        std::uint64_t unitUs = 0;  // one count: 80 µs for timer 1, 320 µs for timer 2
        bool running = false;
        bool masked = false;
        bool expired = false;  // the status flag
        std::uint64_t startPit = 0;
        std::uint64_t periodNumerator = 0;  // one overflow period in PIT ticks, times 1000000
        std::uint64_t nextOverflow = 1;     // number of the next overflow since the start
    };

    void WriteRegister(std::uint8_t index, std::uint8_t value);
    void WriteTimerControl(std::uint8_t value);
    static void UpdateTimer(ChipTimer& timer, std::uint64_t nowPit);
    std::uint8_t Status();

    Machine& machine_;
    OplSink* sink_;
    bool attached_ = false;
    std::array<std::uint8_t, 256> registers_{};
    std::uint8_t index_ = 0;
    std::uint64_t writeCount_ = 0;
    ChipTimer timer1_;
    ChipTimer timer2_;
};

}  // namespace pc
