#pragma once

namespace engine::inline core {

/// Has every thread allocate from the one heap. Pictures are read and halved on helper threads and freed on the main
/// one, and with a heap for each thread, as glibc would have it, every helper's heap would keep the most that it ever
/// held. It holds only for threads that have not allocated yet, so a program calls it first: the save's writer starts
/// its thread before the game is put together, and a window's driver its own.
void ShareOneHeap();

}
