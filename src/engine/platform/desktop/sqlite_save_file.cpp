#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/log.h"
#include "engine/platform/save_file.h"

namespace dustup {
namespace {

namespace fs = std::filesystem;

/// The save itself, and the files in which SQLite keeps its latest changes.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};
/// How long a start waits for another program that has the file locked. A frame never waits.
constexpr int kOpenPatienceMs = 1000;
/// The log of changes is folded into the file once it holds this many pages, and is then cut back to
/// `kLogBytes`. A frame's commit writes two or three pages of a save of some twelve kilobytes, so the log
/// stays near 64 KB however long the game is played.
constexpr int kLogPages = 16;
constexpr int kLogBytes = 64 << 10;

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

    bool damaged;  ///< The contents are at fault, not the access to them.
};

void Check(int status, sqlite3* connection) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the file lacks our table.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw SaveError(sqlite3_errmsg(connection), damaged);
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
    void Run(const Values&... values) {
        int index = 0;
        (Check(Bind(++index, values), connection), ...);
        Step();
        sqlite3_reset(statement);
    }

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
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

bool IsMissingOrEmpty(const fs::path& path) {
    std::error_code error;
    return fs::file_size(path, error) == 0 || error;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

fs::path UnusedDamagedName(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(path, fmt::format(".damaged-{}", number));
        if (!fs::exists(name)) return name;
    }
}

/// A name under which SQLite reads the file without making any other beside it.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return uri + "?immutable=1";
}

/// One connection. Every operation throws `SaveError` when it fails.
class Database {
public:
    Database(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(status, opened);
        sqlite3_busy_timeout(opened, kOpenPatienceMs);
        // Until the file has proved sound, closing must not write to it.
        SetCheckpointOnClose(false);
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

    /// The first statement also rolls back whatever a crash left half done.
    bool HasTables() { return Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step(); }

    void CreateTable() { Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"); }

    PrefValues ReadAll() {
        Statement check(connection.get(), "PRAGMA integrity_check(1)");
        if (!check.Step() || check.Text(0) != "ok") throw SaveError("its pages do not fit together", true);

        PrefValues values;
        for (Statement row(connection.get(), "SELECT key, value FROM prefs"); row.Step();) {
            if (std::optional<PrefValue> value = row.Value(1)) values.emplace(row.Text(0), std::move(*value));
        }
        return values;
    }

    void PrepareForWriting() {
        SetCheckpointOnClose(true);
        Execute(fmt::format(
                    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}; "
                    "PRAGMA journal_size_limit = {}",
                    kLogPages, kLogBytes)
                    .c_str());
        sqlite3_busy_timeout(connection.get(), 0);
    }

    void Write(const PrefValues& values, const std::set<std::string>& keys) {
        Execute("BEGIN IMMEDIATE");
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

    void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    void Execute(const char* sql) {
        Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
    }
    void SetCheckpointOnClose(bool enabled) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

class SqliteSaveFile final : public SaveFile {
public:
    explicit SqliteSaveFile(fs::path path) : path(std::move(path)) {}

    PrefValues Load() override;
    bool Store(const PrefValues& values, const std::set<std::string>& keys) override;

private:
    PrefValues OpenAndRead();
    PrefValues ReadWithoutWriting() const;
    void ReplaceDamagedFile(std::string_view damage);
    void WarnOnce(std::string_view reason);

    fs::path path;
    std::unique_ptr<Database> database;
    bool warned = false;
};

PrefValues SqliteSaveFile::Load() {
    try {
        return OpenAndRead();
    } catch (const SaveError& error) {
        if (error.damaged) {
            ReplaceDamagedFile(error.what());
            return {};
        }
        WarnOnce(error.what());
        return ReadWithoutWriting();
    }
}

bool SqliteSaveFile::Store(const PrefValues& values, const std::set<std::string>& keys) {
    if (!database) return false;
    try {
        database->Write(values, keys);
        return true;
    } catch (const SaveError& error) {
        database->RollBack();
        WarnOnce(error.what());
        return false;
    }
}

PrefValues SqliteSaveFile::OpenAndRead() {
    std::error_code ignored;  // Opening reports a folder that could not be made.
    fs::create_directories(path.parent_path(), ignored);

    auto opened = std::make_unique<Database>(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (opened->IsReadOnly()) throw SaveError("it is read-only", false);
    // A save cut down to a few bytes also has no tables, but it must not pass for a new one.
    if (!opened->HasTables() && IsMissingOrEmpty(path)) opened->CreateTable();
    PrefValues values = opened->ReadAll();
    opened->PrepareForWriting();
    database = std::move(opened);
    return values;
}

PrefValues SqliteSaveFile::ReadWithoutWriting() const {
    // Read the ordinary way, a read-only save would get a read-only log beside it, and be stuck with that.
    const bool hasLog = !IsMissingOrEmpty(WithSuffix(path, "-wal"));
    try {
        return Database(hasLog ? path.string() : ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
            .ReadAll();
    } catch (const SaveError&) {
        return {};
    }
}

void SqliteSaveFile::ReplaceDamagedFile(std::string_view damage) {
    try {
        const fs::path aside = UnusedDamagedName(path);
        for (const char* suffix : kFileSuffixes) {
            const fs::path file = WithSuffix(path, suffix);
            if (fs::exists(file)) fs::rename(file, WithSuffix(aside, suffix));
        }
        LogWarning("The save {} is damaged ({}). It is kept as {}, and the game starts fresh.", path.string(),
                   damage, aside.string());
        OpenAndRead();
    } catch (const std::runtime_error& error) {
        WarnOnce(fmt::format("it is damaged and cannot be replaced: {}", error.what()));
    }
}

void SqliteSaveFile::WarnOnce(std::string_view reason) {
    if (std::exchange(warned, true)) return;
    LogWarning("The save {} cannot be written ({}). The game goes on, but new progress may not be kept.",
               path.string(), reason);
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::At(const fs::path& path) {
    return std::make_unique<SqliteSaveFile>(path);
}

}  // namespace dustup
