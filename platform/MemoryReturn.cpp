#include "platform/MemoryReturn.h"

#include <malloc.h>

void ReturnLargeBlocksAtOnce() {
    // Fixed, the threshold no longer grows with each large block freed, which would let
    // the next large blocks come from the heap and stay there.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}
