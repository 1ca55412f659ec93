#include "engine/platform/desktop/sqlite_connection.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/platform/desktop/save_error.h"

namespace dustup {
namespace {

/// How long a patient opening waits for another program that has the file locked.
constexpr int kOpenPatienceMs = 1000;
/// The one table. A file that holds any other shape of it is not a save, however its statement was written.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

void Check(int status, sqlite3* connection) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the file lacks our table.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    const bool failedToStore = (status & 0xff) == SQLITE_IOERR || (status & 0xff) == SQLITE_FULL;
    SaveError error(sqlite3_errmsg(connection), damaged, failedToStore);
    error.refused = (status & 0xff) == SQLITE_CONSTRAINT;
    error.locked = (status & 0xff) == SQLITE_BUSY || (status & 0xff) == SQLITE_LOCKED;
    throw error;
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), connection);
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True while there is a row to read.
    bool Step() {
        const int status = sqlite3_step(statement);
        Check(status, connection);
        return status == SQLITE_ROW;
    }

    template <class... Values>
    void BindAll(const Values&... values) {
        int index = 0;
        (Check(Bind(++index, values), connection), ...);
    }

    template <class... Values>
    void Run(const Values&... values) {
        BindAll(values...);
        Step();
        sqlite3_reset(statement);
    }

    int64_t Int64(int column) const { return sqlite3_column_int64(statement, column); }

    int Columns() const { return sqlite3_column_count(statement); }
    bool IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
    }

    /// None for what the game could not have written.
    std::optional<PrefValue> Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 value = sqlite3_column_int64(statement, column);
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) break;
                return static_cast<int>(value);
            }
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_TEXT: return Text(column);
            default: break;
        }
        return std::nullopt;
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement, index, value); }
    int Bind(int index, int64_t value) { return sqlite3_bind_int64(statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const std::filesystem::path& file, Access access, bool patient) {
    // SQLite reads the address as a URI, so that a read-only file can be read as it stands. An absolute path
    // keeps a name such as ":memory:" from being taken for memory, and every byte is escaped, so that none
    // of "?", "#" or "%" is read as a part of the address.
    std::string address = "file:";
    for (const char c : std::filesystem::absolute(file).string())
        address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    if (access == Access::FileOnly) address += "?immutable=1";
    const int flags = SQLITE_OPEN_URI | (access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                                 : SQLITE_OPEN_READONLY);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(status, opened);
    sqlite3_busy_timeout(opened, patient ? kOpenPatienceMs : 0);
    // Until the file has proved sound, closing must not write to it.
    SetCheckpointOnClose(false);
    // Set before the first access, this keeps the index of the log in the game's memory rather than in a
    // file mapped beside the save, which another program could cut short under it. It also keeps other
    // programs from reading, and so from holding the log open while it grows. `FileClaim` already keeps
    // other copies of the game out.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

bool Database::HasTables() { return Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step(); }

void Database::CreateTable() { Execute(kCreateTable); }

Database::Salvage Database::ReadWhatReads() {
    Salvage salvage;
    std::set<std::string> keys;
    const bool skipped = ReadRows(salvage.values, keys);
    // The index of keys is a tree of its own, so it can count the rows on the table's damaged pages. Where
    // it is damaged itself, an entry whose row is on a page that reads is none of those.
    try {
        for (Statement entry(connection.get(),
                             "SELECT key, rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1");
             entry.Step();)
            salvage.unread += keys.count(entry.Text(0)) == 0 && !ProbeFrom(entry.Int64(1)).reads ? 1 : 0;
    } catch (const SaveError&) {
        salvage.unknown = skipped;
    }
    return salvage;
}

/// Reads the rows, and where a damaged page stops that, reads them again in the order of their rowids, going
/// on past each damaged page from the first row after it that reads. True if anything was passed over.
bool Database::ReadRows(PrefValues& values, std::set<std::string>& keys) {
    const auto take = [&](const Statement& row, int column) {
        keys.insert(row.Text(column));
        if (std::optional<PrefValue> value = row.Value(column + 1)) values.emplace(row.Text(column), *value);
    };
    try {
        for (Statement row(connection.get(), "SELECT key, value FROM prefs"); row.Step();) take(row, 0);
        return false;
    } catch (const SaveError& error) {
        if (!error.damaged) throw;
    }
    constexpr const char* kByRowid = "SELECT rowid, key, value FROM prefs WHERE rowid >= ? ORDER BY rowid";
    // Only a table with rowids can be read on past a damaged page; any other keeps what it gave before it.
    try {
        Statement{connection.get(), kByRowid};
    } catch (const SaveError& error) {
        if (!error.damaged || keys.empty()) throw;
        return true;
    }
    bool skipped = false;
    for (int64_t next = std::numeric_limits<int64_t>::min();;) {
        try {
            Statement row(connection.get(), kByRowid);
            row.BindAll(next);
            while (row.Step()) {
                take(row, 1);
                if (row.Int64(0) == std::numeric_limits<int64_t>::max()) return skipped;
                next = row.Int64(0) + 1;
            }
            return skipped;
        } catch (const SaveError& error) {
            if (!error.damaged) throw;
            skipped = true;
            // Only the row's own value may be damaged, on a page of its own.
            if (const Probe probe = ProbeFrom(next); probe.reads) {
                if (!probe.row || *probe.row == std::numeric_limits<int64_t>::max()) return skipped;
                next = *probe.row + 1;
            } else if (const std::optional<int64_t> after = FirstRowThatReadsAfter(next)) {
                next = *after;
            } else {
                return skipped;
            }
        }
    }
}

/// The first row at or after `from`, if a look-up of it reads.
Database::Probe Database::ProbeFrom(int64_t from) {
    try {
        Statement row(connection.get(), "SELECT rowid FROM prefs WHERE rowid >= ? ORDER BY rowid LIMIT 1");
        row.BindAll(from);
        return row.Step() ? Probe{true, row.Int64(0)} : Probe{true, std::nullopt};
    } catch (const SaveError& error) {
        if (!error.damaged) throw;
        return {false, std::nullopt};
    }
}

/// A look-up lands on the page that would hold its rowid, and fails while that page is damaged. The look-ups
/// leap ahead by growing steps until one lands past the damage, then close in on where it ends, so that no
/// row just after it is passed over.
std::optional<int64_t> Database::FirstRowThatReadsAfter(int64_t failing) {
    constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
    int64_t fails = failing;
    int64_t reads = kLast;
    for (uint64_t step = 1;; step *= 2) {
        if (static_cast<uint64_t>(kLast) - static_cast<uint64_t>(fails) <= step) {
            if (!ProbeFrom(kLast).reads) return std::nullopt;
            break;
        }
        const int64_t at = fails + static_cast<int64_t>(step);
        if (ProbeFrom(at).reads) {
            reads = at;
            break;
        }
        fails = at;
    }
    while (static_cast<uint64_t>(reads) - static_cast<uint64_t>(fails) > 1) {
        const int64_t middle =
            fails + static_cast<int64_t>((static_cast<uint64_t>(reads) - static_cast<uint64_t>(fails)) / 2);
        (ProbeFrom(middle).reads ? reads : fails) = middle;
    }
    return ProbeFrom(reads).row;
}

PrefValues Database::ReadAll() {
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SaveError("its pages do not fit together", true);
    CheckSchema();

    PrefValues values;
    for (Statement row(connection.get(), "SELECT key, value FROM prefs"); row.Step();) {
        if (std::optional<PrefValue> value = row.Value(1)) values.emplace(row.Text(0), std::move(*value));
    }
    return values;
}

void Database::PrepareForWriting() {
    SetCheckpointOnClose(true);
    Execute(
        fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}; "
                    "PRAGMA journal_size_limit = {}",
                    kLogPages, kLogBytes)
            .c_str());
    sqlite3_busy_timeout(connection.get(), 0);
}

void Database::Write(const PrefValues& values, const std::set<std::string>& keys, bool whole) {
    Execute("BEGIN IMMEDIATE");
    if (whole) Execute("DELETE FROM prefs");
    Statement replace(connection.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement remove(connection.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            std::visit([&](const auto& value) { replace.Run(key, value); }, entry->second);
        } else {
            remove.Run(key);
        }
    }
    Execute("COMMIT");
}

void Database::RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::SetCheckpointOnClose(bool enabled) {
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void Database::FoldLog() {
    Check(sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
          connection.get());
}

/// Only the game's table and the index of its key, besides the statistics that SQLite gathers for its query
/// planner. A table of another shape reads values wrongly or refuses them, and a trigger or a view on it can
/// swallow writes without an error.
void Database::CheckSchema() {
    using Rows = std::vector<std::vector<std::string>>;
    const Rows objects = RowsOf(
        "SELECT type, lower(name), lower(tbl_name), sql IS NULL FROM sqlite_master "
        "WHERE NOT (type = 'table' AND name IN ('sqlite_stat1', 'sqlite_stat4')) ORDER BY lower(name)");
    // Each column's name, declared type, whether it may be null, its default, its place in the key and
    // whether it is hidden (a generated column).
    const Rows columns = RowsOf(
        "SELECT lower(name), upper(type), \"notnull\", dflt_value IS NULL, pk, hidden "
        "FROM pragma_table_xinfo('prefs')");
    // Each index on the table, by what made it, and the columns of its key as it compares them.
    const Rows keys = RowsOf(
        "SELECT list.origin, list.\"unique\", list.partial, lower(info.name), upper(info.coll), "
        "info.\"desc\" "
        "FROM pragma_index_list('prefs') AS list, pragma_index_xinfo(list.name) AS info WHERE info.key");
    if (objects !=
            Rows{{"table", "prefs", "prefs", "0"}, {"index", "sqlite_autoindex_prefs_1", "prefs", "1"}} ||
        columns != Rows{{"key", "TEXT", "0", "1", "1", "0"}, {"value", "", "0", "1", "0", "0"}} ||
        keys != Rows{{"pk", "1", "0", "key", "BINARY", "0"}}) {
        throw SaveError("its table is not the game's", true);
    }
}

/// Every row of a query, each column as text.
std::vector<std::vector<std::string>> Database::RowsOf(const char* sql) {
    std::vector<std::vector<std::string>> rows;
    for (Statement row(connection.get(), sql); row.Step();) {
        std::vector<std::string>& columns = rows.emplace_back();
        for (int column = 0; column < row.Columns(); ++column) columns.push_back(row.Text(column));
    }
    return rows;
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
}

}  // namespace dustup
