/*
 * Replaces the program's global new and delete with malloc and free, counting calls to this new
 * while the switch is on; switching on restarts the count, switching off keeps it.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<int> counted{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace musictest {

void CountAllocations(bool on) {
    if (on) counted = 0;
    counting = on;
}
int AllocationsCounted() { return counted.load(); }

}  // namespace musictest
