#pragma once

#include "engine/scene/system.h"
#include "engine/scene/use.h"
#include "services/store/save_file.h"

namespace services::inline store {

class FolderLock;
class SaveWriter;

/// The saved game: integers, floats and strings by key. Reading a key as another type than it has gives the fallback.
/// What one frame writes reaches the disk together, within a second.
class Store : public System {
public:
    enum class Condition {
        Sound,
        /// The save could not be read. It was set aside under another name, and a new one begun with what could be
        /// read of it.
        Damaged,
        /// Another game is using the save, or it cannot be opened: nothing that happens will be kept.
        Unsaved,
    };

    explicit Store(const std::filesystem::path& folder);
    ~Store() override;

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = "") const {
        return Get(key, std::move(fallback));
    }
    bool Has(std::string_view key) const { return values.contains(key); }
    const StoreValues& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, StoreValue value);
    void Delete(std::string_view key);

    /// Has this frame's writes saved as soon as it ends.
    void Flush() { flushing = true; }
    /// Saves now and waits for the disk. For between frames, when the game is paused or quits.
    void Commit();
    Condition GetCondition() const { return condition; }

    void OnFrameEnd() override;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Open(const std::filesystem::path& file);

    StoreValues values;
    StoreChanges changes;
    bool flushing = false;
    Condition condition = Condition::Sound;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<SaveWriter> writer;
};

}
