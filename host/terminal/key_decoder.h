// Turns the bytes a terminal sends for key presses into PC keyboard events:
// the character code and scan code the BIOS would store for the same key.
// Pure: no I/O, and time comes in as an argument, so every case is testable.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine.h"

namespace host {

// A colour as a terminal writes it in rgb:R/G/B form: each channel with the
// number of hex digits it came with (1-4), so that it can be given back exactly.
struct PaletteColour {
    std::array<std::uint16_t, 3> value{};
    std::array<std::uint8_t, 3> digits{};
    bool operator==(const PaletteColour&) const = default;
    // The channel scaled to 0-255.
    std::uint8_t Channel8(int channel) const;
};

// Reads "rgb:R/G/B" (1-4 hex digits a channel); nothing else is taken.
bool ParsePaletteColour(std::string_view colourText, PaletteColour& colour);

class KeyDecoder {
public:
    struct Event {
        enum class Kind {
            Key,               // `key` goes into the keyboard buffer
            Break,             // Ctrl-C: the break key
            Suspend,           // Ctrl-Z: stop the game and give the terminal back for now
            ModeReport,        // the terminal answered a mode query (DECRPM): `mode`, `value`
            PaletteReport,     // the terminal told a palette entry (OSC 4): entry `mode`, its `colour`
            DeviceAttributes,  // the terminal answered the device attributes request (DA1)
        };
        Kind kind = Kind::Key;
        pc::KeyEvent key{};
        int mode = 0;
        int value = 0;
        PaletteColour colour{};
        bool operator==(const Event& o) const {
            return kind == o.kind && key.charCode == o.key.charCode && key.scanCode == o.key.scanCode &&
                   mode == o.mode && value == o.value && colour == o.colour;
        }
    };

    explicit KeyDecoder(int escTimeoutMs = 30) : escTimeoutMs_(escTimeoutMs) {}

    // Decodes bytes read at nowMs and appends the events they complete. A
    // sequence cut at the end of the bytes stays pending for the next call.
    void Feed(std::string_view bytes, std::uint64_t nowMs, std::vector<Event>& out);
    // Time passed with no input: once escTimeoutMs of silence has passed, a
    // pending lone Esc becomes the Esc key and anything else half-received is
    // dropped.
    void Tick(std::uint64_t nowMs, std::vector<Event>& out);
    // When Tick has something to resolve, if anything is pending.
    bool HasPending() const;
    std::uint64_t PendingDeadlineMs() const;

private:
    enum class State { Ground, Escape, Csi, Ss3, CsiIgnore, LinuxFunction, String, StringEscape, Paste, Utf8 };

    void Byte(std::uint8_t byte, std::vector<Event>& out);
    void GroundByte(std::uint8_t byte, std::vector<Event>& out);
    void ControlByte(std::uint8_t byte, std::vector<Event>& out);
    void DispatchCsi(std::uint8_t final, std::vector<Event>& out);
    void DispatchSs3(std::uint8_t final, std::vector<Event>& out);
    void PasteByte(std::uint8_t byte);
    void EndString(std::vector<Event>& out);
    void Reset() {
        state_ = State::Ground;
        sequence_.clear();
    }

    int escTimeoutMs_;
    State state_ = State::Ground;
    std::string sequence_;  // parameter and intermediate bytes of the sequence being read
    std::size_t stringBytes_ = 0;
    bool oscString_ = false;  // the string is an OSC, whose text is kept in sequence_
    char32_t codePoint_ = 0;  // UTF-8 being assembled
    int utf8Left_ = 0;
    char32_t utf8Min_ = 0;
    std::size_t pasteMatch_ = 0;  // bytes of the paste end marker matched so far
    bool afterCr_ = false;        // the last byte was a CR: a LF right after it is the same Enter
    std::uint64_t lastByteMs_ = 0;
};

}  // namespace host
