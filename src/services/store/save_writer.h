#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "services/store/save_file.h"

namespace services::inline store {

/// Writes batches of changes on a thread of its own, so that the disk never holds up a frame. Batches that come close
/// together are written as one, and what could not be written is tried again.
class SaveWriter {
public:
    explicit SaveWriter(std::function<void(const StoreChanges&)> write);
    /// Makes one last try.
    ~SaveWriter();

    void Submit(StoreChanges changes, bool urgent);
    /// Returns once all that was submitted has been written, or a try at it has failed.
    void Wait();

private:
    void Work();
    bool TryWrite(const StoreChanges& changes);

    std::function<void(const StoreChanges&)> write;
    std::mutex mutex;
    std::condition_variable changed;
    StoreChanges waiting;
    /// Counts the calls for a write at once, and those that have had their try.
    uint64_t urged = 0;
    uint64_t answered = 0;
    bool stopping = false;
    bool failing = false;
    std::thread thread;
};

}
