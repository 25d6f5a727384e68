#pragma once

#include <cstddef>

// The C library keeps memory that the program frees for its own reuse. Bus messages of
// megabytes, or a burst of thousands of queued commands, would leave the program at its
// peak size for good.

// Blocks of a megabyte and more are taken from the system and returned to it on their
// own, whatever sizes came before. Called once at start.
void ReturnLargeBlocksAtOnce();

// Hands the freed memory that the C library keeps back to the system, when it holds at
// least `worthReturning` bytes of it; true if it did. For the end of a burst of work:
// the memory handed back costs page faults when it is used again.
bool ReturnFreedMemory(std::size_t worthReturning);
