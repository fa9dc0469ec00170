// The BIOS keyboard buffer: the keys typed and not yet read, and the break key.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace pc {

// One entry of the keyboard buffer: the character code and the scan code as the
// BIOS stores them. Extended keys (arrows, function keys) have character 0.
struct KeyEvent {
    std::uint8_t charCode = 0;
    std::uint8_t scanCode = 0;
};

// The BIOS keyboard buffer holds 15 keys; a key typed into a full buffer is lost.
constexpr std::size_t kKeyBufferSize = 15;

class KeyboardBuffer {
public:
    // Puts a key in the buffer; returns false (and drops the key) when full.
    bool Push(KeyEvent key);
    bool Queued() const { return !keys_.empty(); }
    KeyEvent Pop();
    void Clear() { keys_.clear(); }
    std::size_t Count() const { return keys_.size(); }

    // Ctrl-Break: noted here, acted upon by the console at its next key read or write.
    void PressBreak() { breakPressed_.store(true, std::memory_order_release); }
    bool TakeBreak() { return breakPressed_.exchange(false, std::memory_order_acq_rel); }
    bool BreakPending() const { return breakPressed_.load(std::memory_order_acquire); }

private:
    std::deque<KeyEvent> keys_;
    std::atomic<bool> breakPressed_{false};
};

}  // namespace pc
