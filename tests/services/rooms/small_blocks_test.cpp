#include "services/rooms/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace services {
namespace {

/// Blocks of one length, each filled with a byte of its own.
std::vector<uint8_t*> Filled(size_t length, size_t count) {
    std::vector<uint8_t*> blocks;
    for (size_t i = 0; i < count; ++i) {
        auto* block = static_cast<uint8_t*>(small_blocks::Allocate(length));
        std::memset(block, static_cast<int>(i + 1), length);
        blocks.push_back(block);
    }
    return blocks;
}

TEST(SmallBlocksTest, EveryBlockHoldsWhatWasAskedForBesideTheOthersAndIsTakenBackForTheNext) {
    // Each side of every size, and past the largest; the second round comes from what the first gave back.
    for (int round = 0; round < 2; ++round) {
        for (size_t length : {1, 63, 64, 65, 100, 1000, 2048, 2049, 5000}) {
            auto blocks = Filled(length, 8);
            for (size_t i = 0; i < blocks.size(); ++i) {
                EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % alignof(std::max_align_t), 0u);
                for (size_t at = 0; at < length; ++at) ASSERT_EQ(blocks[i][at], i + 1) << length << " at " << at;
            }
            for (uint8_t* block : blocks) small_blocks::Free(block);
        }
    }
    small_blocks::Free(nullptr);
}

TEST(SmallBlocksTest, ABlockMayBeFreedOnAnotherThreadWhichGivesBackWhatItKeptAsItEnds) {
    auto blocks = Filled(100, 1000);
    std::thread([&] {
        for (uint8_t* block : blocks) small_blocks::Free(block);
        auto again = Filled(100, 1000);
        for (uint8_t* block : again) small_blocks::Free(block);
    }).join();
    // What this thread takes now is its own, and whole.
    auto mine = Filled(100, 10);
    for (uint8_t* block : mine) small_blocks::Free(block);
}

}
}
