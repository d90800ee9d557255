#pragma once

namespace engine::inline core {

/// Has every thread allocate from the one heap. Pictures are read and halved on helper threads, and each such thread
/// would otherwise keep a heap of its own, where what they freed stayed resident and nothing else could use it: in a
/// large level, more than 20 MB. Call it before the threads start.
void ShareOneHeap();

}
