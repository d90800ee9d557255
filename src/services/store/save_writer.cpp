/*
 * Passes batches of changes from the calling thread to a worker thread that writes them. The two
 * share the waiting changes and the counters under one mutex, and one condition variable wakes
 * either side. An urgent request raises `urged`, and the worker brings `answered` up to it after a
 * try.
 */
#include "services/store/save_writer.h"

#include <utility>

#include "engine/core/log.h"

namespace services::inline store {
namespace {

constexpr std::chrono::milliseconds kGathering{500};

}

SaveWriter::SaveWriter(std::function<void(const StoreChanges&)> write)
    : write(std::move(write)), thread(&SaveWriter::Work, this) {}

SaveWriter::~SaveWriter() {
    // `Work` returns on `stopping` without writing, so what is waiting must go first.
    Wait();
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWriter::Submit(StoreChanges changes, bool urgent) {
    const std::scoped_lock lock(mutex);
    // Merging keeps the keys that are there already, which are the newer.
    changes.merge(waiting);
    waiting = std::move(changes);
    urged += urgent;
    changed.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex);
    const uint64_t ticket = ++urged;
    changed.notify_all();
    changed.wait(lock, [&] { return answered >= ticket; });
}

void SaveWriter::Work() {
    std::unique_lock lock(mutex);
    const auto mustAct = [&] { return stopping || urged > answered; };
    while (true) {
        changed.wait(lock, [&] { return mustAct() || !waiting.empty(); });
        // Lets later batches join this one, unless an urgent request or the end cuts it short.
        changed.wait_for(lock, kGathering, mustAct);
        if (stopping) return;

        StoreChanges batch = std::exchange(waiting, {});
        // Read together with the batch: a request made during the write gets a higher number and
        // waits for the next round.
        const uint64_t ticket = urged;
        lock.unlock();
        const bool written = batch.empty() || TryWrite(batch);
        lock.lock();
        if (!written) waiting.merge(batch);
        // Counts a failed try too, or `Wait` would hang while the disk refuses.
        answered = ticket;
        changed.notify_all();
    }
}

bool SaveWriter::TryWrite(const StoreChanges& changes) {
    try {
        write(changes);
        failing = false;
    } catch (const SaveError& error) {
        if (!std::exchange(failing, true))
            LogError("The game could not be saved, and will keep trying: {}", error.what());
    }
    return !failing;
}

}
