#pragma once

#include <cstddef>

namespace services::inline rooms {

/// Memory for ENet's small blocks: its packets, their bytes and its commands, several for every datagram and message.
/// Each thread keeps free lists of its own, a few sizes up to 2 KiB, so that a burst costs a few instructions a block
/// where malloc, whose own lists hold seven of a size, sorts its bins. Larger blocks are malloc's.
namespace small_blocks {

/// Null only when malloc has nothing left, which ENet then reports as it would.
void* Allocate(size_t bytes);
/// Takes back a block of `Allocate` from any thread, or null.
void Free(void* block);

}

}
