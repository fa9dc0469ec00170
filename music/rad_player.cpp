#include "music/rad_player.h"

#include <algorithm>

#include "pc/adlib.h"

namespace music {

namespace {

constexpr std::array<std::uint8_t, kFmChannels> kModulatorOffset = {0x00, 0x01, 0x02, 0x08, 0x09,
                                                                    0x0A, 0x10, 0x11, 0x12};

// F-numbers of C# to C; the C is the one above B of the same block.
constexpr std::array<int, 12> kFNumber = {0x16B, 0x181, 0x198, 0x1B0, 0x1CA, 0x1E5,
                                          0x202, 0x220, 0x241, 0x263, 0x287, 0x2AE};

// Slides work on a linear pitch: 344 steps per block, counted from the C
// (F-number 0x156) just below the block's C#.
constexpr int kStepsPerBlock = 344;
constexpr int kLowestF = 0x156;
// The slides stay inside blocks 0 to 7: from block 0 F 0x156 up to block 7 F 0x2AE.
constexpr int kHighestLinear = 8 * kStepsPerBlock;

int NoteLinear(int block, int note) { return block * kStepsPerBlock + kFNumber[note - 1] - kLowestF; }

}  // namespace

void RadPlayer::WriteFmRegister(std::uint8_t index, std::uint8_t value, int readsAfterData) {
    pc::InterruptsDisabled interruptsDisabled(machine_);
    machine_.Out(pc::kAdlibIndexPort, index);
    for (int i = 0; i < kReadsAfterIndex; ++i) machine_.In(pc::kAdlibIndexPort);
    machine_.Out(pc::kAdlibDataPort, value);
    for (int i = 0; i < readsAfterData; ++i) machine_.In(pc::kAdlibIndexPort);
}

bool RadPlayer::DetectFmChip() {
    auto status = [this] {
        pc::InterruptsDisabled interruptsDisabled(machine_);
        return machine_.In(pc::kAdlibIndexPort);
    };
    WriteFmRegister(0x04, 0x60, kReadsAfterDataDetect);
    WriteFmRegister(0x04, 0x80, kReadsAfterDataDetect);
    const std::uint8_t before = status();
    WriteFmRegister(0x02, 0xFF, kReadsAfterDataDetect);
    WriteFmRegister(0x04, 0x21, kReadsAfterDataDetect);
    machine_.Host().Sleep(80 * 1000);
    const std::uint8_t after = status();
    WriteFmRegister(0x04, 0x60, kReadsAfterDataDetect);
    WriteFmRegister(0x04, 0x80, kReadsAfterDataDetect);
    return (before & 0xE0) == 0x00 && (after & 0xE0) == 0xC0;
}

void RadPlayer::SilenceFmChip() {
    for (int index = 0x20; index <= 0xF5; ++index) {
        // Deliberately not all zeros: the levels go to their quietest and the
        // envelopes to their fastest, so a voice cut off mid-note dies away at
        // once instead of holding a frozen level (a DC offset on an emulator).
        std::uint8_t value = 0x00;
        if (index >= 0x40 && index <= 0x55) value = 0x3F;
        if (index >= 0x60 && index <= 0x95) value = 0xFF;
        WriteFmRegister(static_cast<std::uint8_t>(index), value);
    }
}

void RadPlayer::Load(const std::uint8_t* module) {
    module_ = module;
    const std::uint8_t flags = module[17];
    speed_ = flags & 0x1F;
    const std::uint8_t* p = module + 18;
    if (flags & 0x80) {
        while (*p != 0) ++p;
        ++p;
    }
    instruments_.fill(nullptr);
    while (*p != 0) {
        const int number = *p;
        // Numbers above 31 have no slot; the record is passed over.
        if (number < static_cast<int>(instruments_.size())) instruments_[number] = p + 1;
        p += 12;
    }
    ++p;
    orderCount_ = *p++;
    orders_ = p;
    patternTable_ = p + orderCount_;
    channels_ = {};
    countdown_ = 0;
    line_ = 0;
    // Entry 0 is a pattern; should it be a jump after all, it is followed.
    EnterOrder(0);
}

TunePosition RadPlayer::Position() const { return TunePosition{order_, pattern_, line_, speed_, countdown_}; }

void RadPlayer::EnterOrder(int order) {
    order_ = order;
    nextLine_ = nullptr;
    pattern_ = -1;
    if (orderCount_ == 0) return;
    // Jumps are followed, also onto further jumps, but never round in a circle.
    for (int hops = 0; orders_[order_] >= 0x80; ++hops) {
        const int target = orders_[order_] & 0x7F;
        if (hops >= orderCount_ || target >= orderCount_) return;
        order_ = target;
    }
    pattern_ = orders_[order_];
    if (pattern_ >= 32) return;
    const int offset = patternTable_[2 * pattern_] | (patternTable_[2 * pattern_ + 1] << 8);
    if (offset != 0) nextLine_ = module_ + offset;
}

void RadPlayer::NextOrder() {
    int order = order_ + 1;
    if (order >= orderCount_) order = 0;
    EnterOrder(order);
}

const std::uint8_t* RadPlayer::SkipLine(const std::uint8_t* line) {
    const std::uint8_t* p = line + 1;
    for (;;) {
        const std::uint8_t channelByte = p[0];
        const std::uint8_t instEffect = p[2];
        p += (instEffect & 0x0F) ? 4 : 3;
        if (channelByte & 0x80) return p;
    }
}

void RadPlayer::BreakTo(int line) {
    // A breaking line lasts one tick longer than the others.
    countdown_ = speed_ & 0xFF;
    line_ = line;
    NextOrder();
    while (nextLine_ != nullptr && (nextLine_[0] & 0x7F) < line) {
        const bool last = (nextLine_[0] & 0x80) != 0;
        nextLine_ = last ? nullptr : SkipLine(nextLine_);
    }
}

void RadPlayer::PlayTick() {
    if (module_ == nullptr) return;
    if (countdown_ > 0) {
        --countdown_;
        RunEffects();
        return;
    }
    for (Channel& channel : channels_) {
        channel.portaSlide = 0;
        channel.volumeSlide = 0;
        channel.toneSlideOn = false;
    }
    if (nextLine_ != nullptr && (nextLine_[0] & 0x7F) == line_) {
        const bool lastLine = (nextLine_[0] & 0x80) != 0;
        const std::uint8_t* p = nextLine_ + 1;
        for (;;) {
            const std::uint8_t channelByte = *p++;
            const std::uint8_t noteByte = *p++;
            const std::uint8_t instEffect = *p++;
            const std::uint8_t parameter = (instEffect & 0x0F) ? *p++ : 0;
            const int channel = channelByte & 0x0F;
            if (channel < kFmChannels && ProcessEntry(channel, noteByte, instEffect, parameter)) {
                BreakTo(parameter);
                RunEffects();
                return;
            }
            if (channelByte & 0x80) break;
        }
        // The last stored line ends the pattern: whatever follows in memory
        // belongs to another pattern and is not played.
        nextLine_ = lastLine ? nullptr : p;
    }
    countdown_ = (speed_ - 1) & 0xFF;
    if (++line_ == kPatternLines) {
        line_ = 0;
        NextOrder();
    }
    RunEffects();
}

bool RadPlayer::ProcessEntry(int channel, std::uint8_t noteByte, std::uint8_t instEffect, std::uint8_t parameter) {
    Channel& ch = channels_[channel];
    const int note = noteByte & 0x0F;
    const int block = (noteByte >> 4) & 0x07;
    const int instrument = ((noteByte & 0x80) >> 3) | (instEffect >> 4);
    const int effect = instEffect & 0x0F;
    const std::uint8_t b0Register = static_cast<std::uint8_t>(0xB0 + channel);
    const std::uint8_t a0Register = static_cast<std::uint8_t>(0xA0 + channel);

    if (noteByte != 0) {
        if (effect == 0x3) {
            // A tone slide's note is its target: no key change, no instrument.
            if (note >= 1 && note <= 12) {
                ch.toneSlideTarget = NoteLinear(block, note);
                ch.toneSlideOn = true;
                if (parameter != 0) ch.toneSlideSpeed = parameter;
            }
            return false;
        }
        // Every note retriggers: key off first, block and F-number kept.
        ch.b0 &= ~0x20;
        WriteFmRegister(b0Register, ch.b0);
        if (instrument != 0) LoadInstrument(channel, instrument);
        if (note >= 1 && note <= 12) {
            const int fNumber = kFNumber[note - 1];
            ch.a0 = static_cast<std::uint8_t>(fNumber & 0xFF);
            ch.b0 = static_cast<std::uint8_t>(0x20 | (block << 2) | (fNumber >> 8));
            WriteFmRegister(a0Register, ch.a0);
            WriteFmRegister(b0Register, ch.b0);
        }
        // A key off (15) stops there. Notes 0, 13 and 14 have no pitch: the
        // voice stays keyed off rather than sounding a pitch from nowhere.
    }

    switch (effect) {
    case 0x1:
        ch.portaSlide = parameter;
        break;
    case 0x2:
        ch.portaSlide = -parameter;
        break;
    case 0x3:
        if (parameter != 0) ch.toneSlideSpeed = parameter;
        ch.toneSlideOn = true;
        break;
    case 0x5:
    case 0xA:
        if (parameter >= 1 && parameter <= 49) {
            ch.volumeSlide = parameter;
        } else if (parameter > 50) {
            ch.volumeSlide = -(parameter - 50);
        }
        // 5xx slides the tone as well, at the speed already set.
        if (effect == 0x5) ch.toneSlideOn = true;
        break;
    case 0xC:
        SetVolume(channel, std::min<int>(parameter, 63));
        break;
    case 0xD:
        return parameter < kPatternLines;
    case 0xF:
        speed_ = parameter;
        break;
    default:
        break;
    }
    return false;
}

void RadPlayer::LoadInstrument(int channel, int instrument) {
    const std::uint8_t* data = instruments_[instrument];
    if (data == nullptr) return;
    const std::uint8_t m = kModulatorOffset[channel];
    auto op = [m](int base, int carrier) { return static_cast<std::uint8_t>(base + m + (carrier ? 3 : 0)); };
    WriteFmRegister(op(0x20, 0), data[1]);
    WriteFmRegister(op(0x20, 1), data[0]);
    WriteFmRegister(op(0x40, 0), data[3]);
    WriteFmRegister(op(0x40, 1), data[2]);
    WriteFmRegister(op(0x60, 0), data[5]);
    WriteFmRegister(op(0x60, 1), data[4]);
    WriteFmRegister(op(0x80, 0), data[7]);
    WriteFmRegister(op(0x80, 1), data[6]);
    WriteFmRegister(op(0xE0, 0), data[10]);
    WriteFmRegister(op(0xE0, 1), data[9]);
    WriteFmRegister(static_cast<std::uint8_t>(0xC0 + channel), data[8]);
    channels_[channel].old43 = data[2];
}

// Volume 0..63 on the carrier: its level becomes 63 - volume, KSL kept.
void RadPlayer::SetVolume(int channel, int volume) {
    Channel& ch = channels_[channel];
    ch.old43 = static_cast<std::uint8_t>((ch.old43 & 0xC0) | (63 - volume));
    WriteFmRegister(static_cast<std::uint8_t>(0x43 + kModulatorOffset[channel]), ch.old43);
}

int RadPlayer::LinearPitch(int channel) const {
    const Channel& ch = channels_[channel];
    const int block = (ch.b0 >> 2) & 0x07;
    const int fNumber = ((ch.b0 & 0x03) << 8) | ch.a0;
    return block * kStepsPerBlock + fNumber - kLowestF;
}

void RadPlayer::WritePitch(int channel, int linear) {
    Channel& ch = channels_[channel];
    linear = std::clamp(linear, 0, kHighestLinear);
    int block = linear / kStepsPerBlock;
    int fNumber = linear % kStepsPerBlock + kLowestF;
    if (block > 7) {
        // The top of the range is held as block 7's own C.
        block = 7;
        fNumber += kStepsPerBlock;
    }
    ch.b0 = static_cast<std::uint8_t>((ch.b0 & 0xE0) | (block << 2) | (fNumber >> 8));
    ch.a0 = static_cast<std::uint8_t>(fNumber & 0xFF);
    WriteFmRegister(static_cast<std::uint8_t>(0xB0 + channel), ch.b0);
    WriteFmRegister(static_cast<std::uint8_t>(0xA0 + channel), ch.a0);
}

void RadPlayer::RunEffects() {
    for (int c = 0; c < kFmChannels; ++c) {
        Channel& ch = channels_[c];
        if (ch.portaSlide != 0) WritePitch(c, LinearPitch(c) + ch.portaSlide);
        if (ch.toneSlideOn) {
            const int current = LinearPitch(c);
            int next = current;
            if (current < ch.toneSlideTarget) {
                next = std::min(current + ch.toneSlideSpeed, ch.toneSlideTarget);
            } else if (current > ch.toneSlideTarget) {
                next = std::max(current - ch.toneSlideSpeed, ch.toneSlideTarget);
            }
            if (next == ch.toneSlideTarget) ch.toneSlideOn = false;
            WritePitch(c, next);
        }
        if (ch.volumeSlide != 0) {
            const int volume = std::clamp(63 - (ch.old43 & 0x3F) - ch.volumeSlide, 0, 63);
            SetVolume(c, volume);
        }
    }
}

}  // namespace music
