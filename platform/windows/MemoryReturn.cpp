#include "platform/MemoryReturn.h"

// The Windows heap takes large blocks from the system and returns them by itself.
void ReturnLargeBlocksAtOnce() {}
