#include "engine/core/heap.h"

#include <malloc.h>

namespace engine::inline core {

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

}
