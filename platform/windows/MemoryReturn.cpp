#include "platform/MemoryReturn.h"

// The Windows heap takes large blocks from the system and returns them by itself, and
// decommits long runs of free pages on its own.
void ReturnLargeBlocksAtOnce() {}

bool ReturnFreedMemory(std::size_t) {
    return false;
}
