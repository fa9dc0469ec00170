// Counts the program's heap allocations while switched on, to show that the
// timer's work allocates nothing.
#pragma once

namespace musictest {

void CountAllocations(bool on);
int AllocationsCounted();

}  // namespace musictest
