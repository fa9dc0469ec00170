/*
 * Keys leave in the order they arrived.
 */
#include "pc/keyboard_buffer.h"

#include <cassert>

namespace pc {

bool KeyboardBuffer::Push(KeyEvent key) {
    if (keys_.size() >= kKeyBufferSize) return false;
    keys_.push_back(key);
    return true;
}

KeyEvent KeyboardBuffer::Pop() {
    // Callers must check Queued() first; an empty deque has no front.
    assert(!keys_.empty());
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace pc
