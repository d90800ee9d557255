/*
 * Keeps the saved values in memory, where they are read and changed, and passes what changed to a
 * writer at the end of a frame. Opening takes a lock on the folder, then reads the file; a damaged
 * one is moved aside and its readable values are set anew. Without a writer, because another game
 * holds the lock or opening failed, play goes on and changes are dropped.
 */
#include "services/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/core/log.h"
#include "services/store/save_writer.h"

namespace services::inline store {
namespace fs = std::filesystem;

/// Held by the one game that may write in a folder. The system lets go of it however that game ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          takenByAnother(flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
    ~FolderLock() { close(descriptor); }
    FolderLock(const FolderLock&) = delete;

    const int descriptor;
    const bool takenByAnother;
};

namespace {

fs::path SetAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fs::path(file).replace_extension(fmt::format("damaged-{}.db", number));
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        std::error_code mostlyAbsent;
        // SQLite's journal moves along with its database, or it could be taken for that of the new
        // file.
        fs::rename(file.string() + "-journal", aside.string() + "-journal", mostlyAbsent);
        return aside;
    }
}

}

Store::Store(const fs::path& folder) {
    const fs::path file = folder / "save.db";
    try {
        fs::create_directories(folder);
        lock = std::make_unique<FolderLock>(folder);
        try {
            Open(file);
        } catch (const SaveError& error) {
            // A file that another game holds must not be moved away under it, so this one goes on
            // unsaved.
            if (!error.damaged || lock->takenByAnother) throw;
            StoreValues salvaged = SaveFile::Salvage(file);
            LogWarning("The save is damaged ({}); it is kept as {}, and {} values of it are carried over.",
                       error.what(), SetAside(file).string(), salvaged.size());
            condition = Condition::Damaged;
            Open(file);
            for (auto& [key, value] : salvaged) Set(key, std::move(value));
        }
    } catch (const std::runtime_error& error) {
        LogError("{}: the save cannot be opened, so nothing will be kept: {}", file.string(), error.what());
        condition = Condition::Unsaved;
    }
}

// The writer is destroyed before the lock, being declared after it, so its last write still
// happens with the folder held.
Store::~Store() {
    OnFrameEnd();
}

void Store::Open(const fs::path& file) {
    const auto save = std::make_shared<SaveFile>(file);
    values = save->Read();
    if (lock->takenByAnother) {
        LogWarning("Another game is using the save; this one plays on a copy that will not be kept.");
        condition = Condition::Unsaved;
    } else {
        writer = std::make_unique<SaveWriter>([save](const StoreChanges& batch) { save->Write(batch); });
    }
}

void Store::Set(std::string_view key, StoreValue value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // Compares the type as well as the value: a float 1 in place of an int 1 is a change.
    if (!added && entry->second == value) return;
    entry->second = value;
    changes[entry->first] = std::move(value);
}

void Store::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changes[std::string(key)].reset();
}

void Store::Commit() {
    OnFrameEnd();
    if (writer) writer->Wait();
}

void Store::OnFrameEnd() {
    // A flush without new changes still goes out, to hurry batches of earlier frames that are
    // waiting.
    if (writer && (flushing || !changes.empty())) writer->Submit(std::move(changes), flushing);
    changes.clear();
    flushing = false;
}

}
