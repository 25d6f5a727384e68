#pragma once

// The C library keeps memory that the program frees for its own reuse. Bus messages of
// megabytes would leave the program at its peak size for good.

// Blocks of a megabyte and more are taken from the system and returned to it on their
// own, whatever sizes came before. Called once at start.
void ReturnLargeBlocksAtOnce();
