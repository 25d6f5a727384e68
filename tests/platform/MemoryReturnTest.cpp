#include "platform/MemoryReturn.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "tests/support/ResidentBytes.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif

}  // namespace

// Small blocks freed among a few that stay: the heap cannot shrink from its top, and only
// the trim returns the pages in between. A burst's queue leaves the heap like this.
TEST(ReturnFreedMemory, GivesBackPagesAmongLiveBlocks) {
    if (kSanitizerAllocator) {
        GTEST_SKIP() << "the sanitizers bring an allocator of their own";
    }
    constexpr std::size_t kBlocks = 1 << 20;
    constexpr std::size_t kKeptEvery = 1024;  // about one block in 64 KiB stays
    constexpr std::int64_t kFreed = 48 << 20;
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) {
        block = std::malloc(48);
        static_cast<char*>(block)[0] = 1;
    }
    for (std::size_t i = 0; i < kBlocks; ++i) {
        if (i % kKeptEvery != 0) {
            std::free(blocks[i]);
        }
    }
    const std::int64_t held = ResidentBytes();
    // Less than asked for: nothing is returned.
    EXPECT_FALSE(ReturnFreedMemory(std::numeric_limits<std::size_t>::max()));
    EXPECT_GT(ResidentBytes(), held - kFreed / 2);
    EXPECT_TRUE(ReturnFreedMemory(std::size_t{1} << 20));
    EXPECT_LT(ResidentBytes(), held - kFreed / 2);
    for (std::size_t i = 0; i < kBlocks; i += kKeptEvery) {
        std::free(blocks[i]);
    }
}
