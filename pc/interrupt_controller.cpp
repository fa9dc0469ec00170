/*
 * Only the exact end-of-interrupt byte on the command port counts; other writes are ignored.
 */
#include "pc/interrupt_controller.h"

namespace pc {

void InterruptController::Out(std::uint16_t port, std::uint8_t value) {
    if (port == kInterruptControllerPort && value == kEndOfInterrupt) {
        eoiCount_.fetch_add(1, std::memory_order_acq_rel);
    }
}

}  // namespace pc
