#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/save_file.h"

namespace dustup {
namespace {

namespace fs = std::filesystem;

/// The save itself, and the files in which SQLite keeps its latest changes.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};
/// The files that SQLite opens beside the save as it needs them.
constexpr const char* kSuffixesBeside[] = {"-wal", "-shm", "-journal"};
/// How long a start waits for another program that has the file locked. A frame never waits.
constexpr int kOpenPatienceMs = 1000;
/// The one table. A file that holds any other shape of it is not a save, however its statement was written.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// The log of changes is folded into the file once it holds this many pages, and is then cut back to
/// `kLogBytes`. A frame's commit writes two or three pages of a save of some twelve kilobytes, so the log
/// stays near 64 KB however long the game is played.
constexpr int kLogPages = 16;
constexpr int kLogBytes = 64 << 10;
/// A write that fails with less room than a full log left, on the disk or under the limit on a file's size,
/// failed for want of room.
constexpr uintmax_t kLeastRoom = kLogBytes;

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool damaged, bool failedToStore = false)
        : std::runtime_error(reason), damaged(damaged), failedToStore(failedToStore) {}

    bool damaged;        ///< The contents are at fault, not the access to them.
    bool failedToStore;  ///< The system refused to store something, perhaps for want of room.
};

/// Another copy of the game has the save open. The game does not start.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Check(int status, sqlite3* connection) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the file lacks our table.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    const bool failedToStore = (status & 0xff) == SQLITE_IOERR || (status & 0xff) == SQLITE_FULL;
    throw SaveError(sqlite3_errmsg(connection), damaged, failedToStore);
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
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

/// Nought for a file that is missing.
uintmax_t SizeOf(const fs::path& path) {
    std::error_code missing;
    const uintmax_t size = fs::file_size(path, missing);
    return missing ? 0 : size;
}

bool IsMissingOrEmpty(const fs::path& path) { return SizeOf(path) == 0; }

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

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

/// The game's own hold on its save, taken before SQLite opens the file and given up after it has closed it.
/// Its lock keeps a second copy of the game off the file, and goes with the process however that ends. It is
/// a lock on the whole open file (`flock`), which SQLite's record locks on the same file neither meet nor
/// lose.
class FileClaim {
public:
    /// Throws `SaveInUse`, `NotAFile`, or `SaveError` for a file that cannot be opened.
    explicit FileClaim(const fs::path& path) {
        // Opening a pipe or a device could wait for ever or set something off, so only a file is opened.
        struct stat found {};
        if (stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) throw NotAFile(found.st_mode);
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
        const int refusal = errno;
        if (descriptor < 0 && (refusal == EACCES || refusal == EROFS))
            descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // With no file to read either, the reason is why none could be made.
        if (descriptor < 0) throw SaveError(std::strerror(errno == ENOENT ? refusal : errno), false);
        // It may have been swapped for something else in between.
        if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
            close(descriptor);
            throw NotAFile(found.st_mode);
        }
        // Where the file system has no such locks, the game goes on without.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw SaveInUse(fmt::format("the save {} is in use by another copy of the game", path.string()));
        }
    }
    ~FileClaim() { close(descriptor); }
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    /// True once the file has been deleted: what is written into it then reaches no one.
    bool IsDeleted() const {
        struct stat status {};
        return fstat(descriptor, &status) == 0 && status.st_nlink == 0;
    }

    uintmax_t Size() const {
        struct stat status {};
        return fstat(descriptor, &status) == 0 ? static_cast<uintmax_t>(status.st_size) : 0;
    }

    void Empty() const {
        if (ftruncate(descriptor, 0) != 0) throw SaveError(std::strerror(errno), false, true);
    }

    /// A path that holds something other than a file.
    class NotAFile : public std::runtime_error {
    public:
        explicit NotAFile(mode_t mode)
            : std::runtime_error(fmt::format("it is {}, not a file", KindOf(mode))) {}
    };

private:
    int descriptor = -1;
};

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
        // Set before the first access, this keeps the index of the log in the game's memory rather than in a
        // file mapped beside the save, which another program could cut short under it. It also keeps other
        // programs from reading, and so from holding the log open while it grows. `FileClaim` already keeps
        // other copies of the game out.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

    /// The first statement also rolls back whatever a crash left half done.
    bool HasTables() { return Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step(); }

    void CreateTable() { Execute(kCreateTable); }

    PrefValues ReadAll() {
        Statement check(connection.get(), "PRAGMA integrity_check(1)");
        if (!check.Step() || check.Text(0) != "ok") throw SaveError("its pages do not fit together", true);
        CheckSchema();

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

    void SetCheckpointOnClose(bool enabled) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

    /// Folds the whole log into the file and cuts the log to nothing, which frees the room that it held.
    void FoldLog() {
        Check(sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                        nullptr),
              connection.get());
    }

private:
    /// Only the game's table and the index of its key, besides the statistics that SQLite gathers for its
    /// query planner. A table of another shape reads values wrongly or refuses them, and a trigger or a view
    /// on it can swallow writes without an error.
    void CheckSchema() {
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
    std::vector<std::vector<std::string>> RowsOf(const char* sql) {
        std::vector<std::vector<std::string>> rows;
        for (Statement row(connection.get(), sql); row.Step();) {
            std::vector<std::string>& columns = rows.emplace_back();
            for (int column = 0; column < row.Columns(); ++column) columns.push_back(row.Text(column));
        }
        return rows;
    }

    void Execute(const char* sql) {
        Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

/// What stands beside the save that is no file, if anything does. SQLite opens those files as it needs them,
/// and opening a pipe would wait for ever.
std::optional<std::string> NoFileBeside(const fs::path& path) {
    for (const char* suffix : kSuffixesBeside) {
        const fs::path file = WithSuffix(path, suffix);
        struct stat found {};
        if (stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
            return fmt::format("{} beside it is {}, not a file", file.filename().string(),
                               KindOf(found.st_mode));
    }
    return std::nullopt;
}

class SqliteSaveFile final : public SaveFile {
public:
    explicit SqliteSaveFile(fs::path path) : path(std::move(path)) {}

    PrefValues Load() override;
    bool Store(const PrefValues& values, const std::set<std::string>& keys) override;

private:
    PrefValues OpenAndRead();
    PrefValues ReadWithoutWriting() const;
    void ReplaceDamagedFile(std::string_view damage);
    void NoticeHarm();
    void Write(const PrefValues& values, const std::set<std::string>& keys);
    void WriteAnew(const PrefValues& values);
    void WarnOnce(std::string_view reason);
    std::string ReasonFor(const std::runtime_error& error) const;
    std::optional<std::string> RoomThatRanOut() const;

    fs::path path;
    std::unique_ptr<FileClaim> claim;
    std::unique_ptr<Database> database;  ///< Closed before the claim is let go.
    uintmax_t sizeLeft = 0;              ///< The file's size when the game last wrote to it.
    bool rewriteDue = false;             ///< Until the whole state has gone into a new file.
    std::set<std::string, std::less<>> said;
};

PrefValues SqliteSaveFile::Load() {
    try {
        return OpenAndRead();
    } catch (const FileClaim::NotAFile& error) {
        LogWarning(
            "The save {} cannot be opened ({}). It is left alone, and the game starts fresh without keeping "
            "its progress.",
            path.string(), error.what());
        return {};
    } catch (const SaveError& error) {
        if (error.damaged) {
            ReplaceDamagedFile(error.what());
            return {};
        }
        WarnOnce(ReasonFor(error));
        return ReadWithoutWriting();
    }
}

bool SqliteSaveFile::Store(const PrefValues& values, const std::set<std::string>& keys) {
    if (!database && !rewriteDue) return false;
    try {
        if (!rewriteDue) NoticeHarm();
        if (rewriteDue) {
            WriteAnew(values);
            rewriteDue = false;
        } else {
            Write(values, keys);
        }
        sizeLeft = claim->Size();
        return true;
    } catch (const std::runtime_error& error) {
        if (database) database->RollBack();
        WarnOnce(ReasonFor(error));
        return false;
    }
}

PrefValues SqliteSaveFile::OpenAndRead() {
    std::error_code ignored;  // Opening reports a folder that could not be made.
    fs::create_directories(path.parent_path(), ignored);

    claim = std::make_unique<FileClaim>(path);
    if (std::optional<std::string> reason = NoFileBeside(path)) throw SaveError(*reason, false);
    auto opened = std::make_unique<Database>(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (opened->IsReadOnly()) throw SaveError("it is read-only", false);
    // A save cut down to a few bytes also has no tables, but it must not pass for a new one.
    if (!opened->HasTables() && IsMissingOrEmpty(path)) opened->CreateTable();
    PrefValues values = opened->ReadAll();
    opened->PrepareForWriting();
    database = std::move(opened);
    sizeLeft = claim->Size();
    return values;
}

PrefValues SqliteSaveFile::ReadWithoutWriting() const {
    // Read the ordinary way, a read-only save would get a read-only log beside it, and be stuck with that.
    const bool hasLog = !IsMissingOrEmpty(WithSuffix(path, "-wal")) && !NoFileBeside(path);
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

/// Another program may have deleted the file or cut it short since the game last wrote to it. Either way,
/// what the game writes into it then is lost, and the whole state must go into a new file.
void SqliteSaveFile::NoticeHarm() {
    if (claim->IsDeleted()) {
        LogWarning("The save {} was deleted while the game ran. The game writes it anew.", path.string());
        rewriteDue = true;
        return;
    }
    const uintmax_t size = claim->Size();
    if (size >= sizeLeft) return;
    LogWarning("The save {} was cut from {} bytes to {} while the game ran. The game writes it anew.",
               path.string(), sizeLeft, size);
    rewriteDue = true;
    // Folded into what is left of the file, the log would make a damaged one of it. What is left is the
    // game's own, and all of it is in memory.
    database->SetCheckpointOnClose(false);
    database.reset();
    fs::remove(WithSuffix(path, "-wal"));
    claim->Empty();
}

/// A commit that fails for want of room is tried once more after the log has been folded into the file and
/// cut to nothing, which frees the room that the log held.
void SqliteSaveFile::Write(const PrefValues& values, const std::set<std::string>& keys) {
    try {
        database->Write(values, keys);
    } catch (const SaveError& error) {
        if (!error.failedToStore || !RoomThatRanOut()) throw;
        database->RollBack();
        database->FoldLog();
        database->Write(values, keys);
    }
}

/// Once the save is gone or spoiled, the whole of the game's state goes into a new one, and is tried again at
/// each commit until it is written.
void SqliteSaveFile::WriteAnew(const PrefValues& values) {
    database.reset();
    claim.reset();
    OpenAndRead();
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    Write(values, keys);
}

/// SQLite calls a full disk "disk I/O error" where it meets it in the log's index, and a file at the limit on
/// its size always, so the reason is read from the disk.
std::string SqliteSaveFile::ReasonFor(const std::runtime_error& error) const {
    const auto* failure = dynamic_cast<const SaveError*>(&error);
    if (!failure || !failure->failedToStore) return error.what();
    return RoomThatRanOut().value_or(error.what());
}

/// Whether the disk or the limit on a file's size has too little room left for the log to grow, if either
/// has.
std::optional<std::string> SqliteSaveFile::RoomThatRanOut() const {
    std::error_code unknown;
    const fs::space_info disk = fs::space(path.has_parent_path() ? path.parent_path() : ".", unknown);
    // A file system with no room at all, like the one that shows the system's processes, holds no files.
    if (!unknown && disk.capacity > 0 && disk.available < kLeastRoom) return "the disk is full";
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        uintmax_t largest = 0;
        for (const char* suffix : kFileSuffixes)
            largest = std::max(largest, SizeOf(WithSuffix(path, suffix)));
        if (largest + kLeastRoom > limit.rlim_cur) return "the file has grown to the largest size allowed";
    }
    return std::nullopt;
}

void SqliteSaveFile::WarnOnce(std::string_view reason) {
    if (!said.emplace(reason).second) return;
    LogWarning("The save {} cannot be written ({}). The game goes on, but new progress may not be kept.",
               path.string(), reason);
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::At(const fs::path& path) {
    return std::make_unique<SqliteSaveFile>(path);
}

}  // namespace dustup
