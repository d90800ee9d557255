#include "services/store/save_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace services::inline store {
namespace {

constexpr int kBusyTimeoutMs = 2000;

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

SaveFile::SaveFile(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    Execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoreValues SaveFile::Read() {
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
