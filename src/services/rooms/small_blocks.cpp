#include "services/rooms/small_blocks.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace services::inline rooms::small_blocks {

namespace {

/// Sizes of 64 to 2,048 bytes, each twice the one before.
constexpr size_t kSizes = 6;
constexpr size_t kSmallest = 64;
constexpr uint8_t kLarge = kSizes;
/// What each thread keeps of a size, at most: enough for a burst of every cat's stream, whose relays alone are a
/// command for each stream and each of its receivers.
constexpr size_t kKeptBytes = 4 << 20;

/// Before each block, which list it goes back to; as long as malloc's alignment, so that the block keeps it.
struct alignas(alignof(std::max_align_t)) Header {
    uint8_t size;
};

struct Unused {
    Unused* next;
};

/// Plain data, so that it is there for as long as the thread is, even for what is freed as the thread ends.
struct Lists {
    std::array<Unused*, kSizes> heads;
    std::array<size_t, kSizes> kept;
    /// Whether the thread's `Closer` has been reached, and whether it has run.
    bool closes;
    bool closed;
};
thread_local Lists lists;

/// Hands back what the thread kept, as it ends; what is freed after that goes to malloc.
struct Closer {
    bool reached = false;
    ~Closer() {
        lists.closed = true;
        for (Unused*& head : lists.heads) {
            while (head) std::free(reinterpret_cast<Header*>(std::exchange(head, head->next)) - 1);
        }
    }
};
thread_local Closer closer;

uint8_t SizeFor(size_t bytes) {
    uint8_t size = 0;
    for (size_t fits = kSmallest; fits < bytes && size < kLarge; fits *= 2) ++size;
    return size;
}

}

void* Allocate(size_t bytes) {
    uint8_t size = SizeFor(bytes);
    if (size < kLarge && lists.heads[size]) {
        Unused* block = lists.heads[size];
        lists.heads[size] = block->next;
        --lists.kept[size];
        // A burst takes thousands of blocks one after another, each long since freed and out of the cache: the next
        // one's link is fetched while ENet fills this one.
        if (block->next) __builtin_prefetch(block->next);
        return block;
    }
    size_t length = size < kLarge ? kSmallest << size : bytes;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + length));
    if (!header) return nullptr;
    header->size = size;
    return header + 1;
}

void Free(void* block) {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    uint8_t size = header->size;
    if (!lists.closes && !lists.closed) {
        // A thread's destructor of it runs at its end only if the thread has reached it.
        lists.closes = true;
        closer.reached = true;
    }
    if (size >= kLarge || lists.closed || lists.kept[size] * (kSmallest << size) >= kKeptBytes) {
        std::free(header);
        return;
    }
    lists.heads[size] = new (block) Unused{lists.heads[size]};
    ++lists.kept[size];
}

}
