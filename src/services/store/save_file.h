#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "services/prelude.h"

struct sqlite3;

namespace services::inline store {

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
/// New values by key; an empty one deletes its key.
using StoreChanges = std::map<std::string, std::optional<StoreValue>>;

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The fault is in the file's contents, not in reaching it.
    bool damaged;
};

/// The SQLite database behind the store. Everything here throws `SaveError`.
class SaveFile {
public:
    /// Makes the file if there is none.
    explicit SaveFile(const std::filesystem::path& file);

    /// What can still be read of a damaged file, which is left as it is. Never throws.
    static StoreValues Salvage(const std::filesystem::path& file);

    StoreValues Read();
    /// All of the changes, or none.
    void Write(const StoreChanges& changes);

private:
    class Statement;

    SaveFile(const std::filesystem::path& file, int flags);

    void Execute(const char* sql);
    int Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}
