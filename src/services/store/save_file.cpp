#include "services/store/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/files.h"

namespace services::inline store {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// A big-endian number in the file's header.
uint32_t HeaderNumber(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (size_t index = at; index < at + length && index < bytes.size(); ++index)
        number = number << 8 | static_cast<uint8_t>(bytes[index]);
    return number;
}

/// Cuts the file to its whole pages, and puts blank ones where those that its header counts are missing. SQLite would
/// read a page that was cut short as though it ended in zeros, which makes up keys and changes values, and it reads
/// nothing at all of a file with fewer pages than its tree points to; a blank page is only a page that is lost.
void WholePages(std::string& bytes) {
    constexpr size_t kLeastPage = 512;
    constexpr size_t kMostPage = 65536;
    constexpr size_t kMostBytes = 64 << 20;
    size_t pageSize = HeaderNumber(bytes, 16, 2);
    // The largest size does not fit in two bytes, and is written as 1.
    if (pageSize == 1) pageSize = kMostPage;
    if (pageSize < kLeastPage || !std::has_single_bit(pageSize)) return bytes.clear();
    const size_t counted = std::min<size_t>(HeaderNumber(bytes, 28, 4) * pageSize, kMostBytes);
    bytes.resize(bytes.size() / pageSize * pageSize);
    if (counted > bytes.size()) bytes.resize(counted, '\0');
}

}

class SaveFile::Statement {
public:
    Statement(SaveFile& file, const char* sql) : file(file) {
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;

    void Bind(int index, int value) { file.Check(sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { file.Check(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& value) {
        file.Check(sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    /// Whether it gave a row. Once it has not, it is ready to run again.
    bool Step() {
        if (file.Check(sqlite3_step(handle)) == SQLITE_ROW) return true;
        sqlite3_reset(handle);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : "";
    }

    std::optional<StoreValue> Value(int column) const {
        using Limits = std::numeric_limits<int>;
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<int64_t>(sqlite3_column_int64(handle, column), Limits::min(), Limits::max()));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    SaveFile& file;
    sqlite3_stmt* handle = nullptr;
};

SaveFile::SaveFile(const std::filesystem::path& file) : SaveFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    Execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

SaveFile::SaveFile(const std::filesystem::path& file, int flags) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

StoreValues SaveFile::Salvage(const std::filesystem::path& file) {
    const std::filesystem::path copy = file.string() + "-salvage";
    StoreValues values;
    try {
        std::string bytes = ReadFile(file);
        WholePages(bytes);
        if (bytes.empty()) return {};
        WriteFile(copy, bytes);
        SaveFile damaged(copy, SQLITE_OPEN_READONLY);
        // The rows come in the order of their keys, up to the first page that is missing or makes no sense; from both
        // ends, that leaves out only what lies between the first and the last such page.
        for (const char* sql :
             {"SELECT key, value FROM store ORDER BY key", "SELECT key, value FROM store ORDER BY key DESC"}) {
            try {
                for (Statement rows(damaged, sql); rows.Step();) {
                    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
                }
            } catch (const SaveError&) {
            }
        }
    } catch (const std::runtime_error&) {
    }
    std::error_code absent;
    std::filesystem::remove(copy, absent);
    return values;
}

StoreValues SaveFile::Read() {
    // SQLite reads a page that was cut short as though it ended in zeros, and its quick check does not look at what the
    // cells hold, so a save cut off inside a page would open with keys made up of what was left of them.
    const auto number = [this](const char* pragma) {
        Statement statement(*this, pragma);
        const auto value = statement.Step() ? statement.Value(0) : std::nullopt;
        const int* held = value ? std::get_if<int>(&*value) : nullptr;
        return held ? uintmax_t(std::max(*held, 0)) : 0;
    };
    const uintmax_t pages = number("PRAGMA page_count"), pageSize = number("PRAGMA page_size");
    std::error_code unknown;
    const uintmax_t bytes = std::filesystem::file_size(sqlite3_db_filename(database.get(), "main"), unknown);
    if (pageSize > 0 && !unknown && (bytes % pageSize != 0 || bytes < pages * pageSize)) {
        throw SaveError("the file is cut short", true);
    }

    Statement check(*this, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") throw SaveError(check.Text(0), true);

    StoreValues values;
    for (Statement rows(*this, "SELECT key, value FROM store"); rows.Step();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void SaveFile::Write(const StoreChanges& changes) {
    try {
        Execute("BEGIN IMMEDIATE");
        Statement put(*this, "INSERT OR REPLACE INTO store VALUES (?, ?)");
        Statement remove(*this, "DELETE FROM store WHERE key = ?");
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? put : remove;
            statement.Bind(1, key);
            if (value) std::visit([&](const auto& held) { put.Bind(2, held); }, *value);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const SaveError&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int SaveFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our SQL is fixed, so a plain error means that the tables are not ours.
    throw SaveError(sqlite3_errmsg(database.get()),
                    result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

}
