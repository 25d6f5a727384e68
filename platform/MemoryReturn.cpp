#include "platform/MemoryReturn.h"

#include <malloc.h>

void ReturnLargeBlocksAtOnce() {
    // Fixed, the threshold no longer grows with each large block freed, which would let
    // the next large blocks come from the heap and stay there.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

bool ReturnFreedMemory(std::size_t worthReturning) {
    // Small blocks freed between live ones stay in the heap: only a trim returns the
    // whole pages among them, in every thread's heap.
    if (mallinfo2().fordblks < worthReturning) {
        return false;
    }
    malloc_trim(0);
    return true;
}
