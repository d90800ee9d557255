/*
 * Limits glibc to one allocation arena; elsewhere it does nothing.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine::inline core {

void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}
