#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <climits>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/desktop/file_claim.h"
#include "engine/platform/desktop/save_error.h"
#include "engine/platform/desktop/sqlite_connection.h"
#include "engine/platform/save_file.h"

namespace dustup {
namespace {

namespace fs = std::filesystem;

/// The save itself, and the files in which SQLite keeps its latest changes.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};
/// The files that SQLite opens beside the save as it needs them. It keeps the index of the log (`-shm`) in
/// the game's memory, so whatever stands there is never opened.
constexpr const char* kSuffixesBeside[] = {"-wal", "-journal"};
/// The longest that the game makes of a save's name, for the files beside it and those that it keeps aside.
constexpr std::string_view kLongestSuffix = ".damaged-9999-journal";
/// A write that fails with less room than a full log left, on the disk or under the limit on a file's size,
/// failed for want of room.
constexpr uintmax_t kLeastRoom = Database::kLogBytes;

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

/// The file that `path` names, through every link, as an absolute path. A link that leads nowhere names the
/// file that it would make.
fs::path FileNamedBy(fs::path path) {
    constexpr int kMostLinks = 40;  // As many as the system follows before it gives up.
    std::error_code error;
    path = fs::absolute(path, error);
    for (int link = 0; link < kMostLinks && fs::is_symlink(path, error); ++link)
        path = path.parent_path() / fs::read_symlink(path, error);
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

/// What stands beside the save that is no file, if anything does. SQLite opens those files as it needs them,
/// and opening a pipe would wait for ever.
std::optional<std::string> NoFileBeside(const fs::path& path) {
    for (const char* suffix : kSuffixesBeside) {
        const fs::path file = WithSuffix(path, suffix);
        if (std::optional<std::string> kind = KindOfNonFile(file))
            return fmt::format("{} beside it is {}, not a file", file.filename().string(), *kind);
    }
    return std::nullopt;
}

class SqliteSaveFile final : public SaveFile {
public:
    explicit SqliteSaveFile(fs::path path) : path(std::move(path)) {}

    PrefValues Load() override;
    bool Store(const PrefValues& values, const std::set<std::string>& keys) override;

private:
    PrefValues OpenAndRead(bool patient = true);
    std::optional<PrefValues> ReadWithoutWriting() const;
    void ReplaceDamagedFile(std::string_view damage);
    fs::path MoveAside() const;
    void NoticeHarm();
    void Write(const PrefValues& values, const std::set<std::string>& keys, bool whole = false);
    void WriteAnew(const PrefValues& values);
    void WarnOnce(std::string_view reason);
    std::string ReasonFor(const std::runtime_error& error) const;
    std::optional<std::string> RoomThatRanOut() const;

    fs::path path;
    std::unique_ptr<FileClaim> claim;
    std::unique_ptr<Database> database;  ///< Closed before the claim is let go.
    uintmax_t sizeLeft = 0;              ///< The file's size when the game last wrote to it.
    FileMark logLeft;                    ///< The log as the game last left it.
    bool rewriteDue = false;             ///< Until the whole state has gone into the file, opened anew.
    std::set<std::string, std::less<>> said;
};

PrefValues SqliteSaveFile::Load() {
    // The lock, the checks beside the file and SQLite must all meet the same file, whatever leads to it.
    path = FileNamedBy(path);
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
        std::optional<PrefValues> values = ReadWithoutWriting();
        // Another program that holds the file may let go of it in play. What the game read is then written
        // whole at the first commit after, and what it could not read is never written.
        rewriteDue = error.locked && values;
        return values.value_or(PrefValues{});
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
        logLeft = FileMark::Of(WithSuffix(path, "-wal"));
        return true;
    } catch (const std::runtime_error& error) {
        if (database) {
            database->RollBack();
            // A commit that fails may still have begun the log anew.
            logLeft = FileMark::Of(WithSuffix(path, "-wal"));
        }
        WarnOnce(ReasonFor(error));
        return false;
    }
}

PrefValues SqliteSaveFile::OpenAndRead(bool patient) {
    std::error_code ignored;  // Opening reports a folder that could not be made.
    fs::create_directories(path.parent_path(), ignored);

    claim = std::make_unique<FileClaim>(path);
    if (std::optional<std::string> reason = NoFileBeside(path)) throw SaveError(*reason, false);
    auto opened = std::make_unique<Database>(path, Database::Access::Write, patient);
    if (opened->IsReadOnly()) throw SaveError("it is read-only", false);
    // A save cut down to a few bytes also has no tables, but it must not pass for a new one.
    if (!opened->HasTables() && IsMissingOrEmpty(path)) opened->CreateTable();
    PrefValues values = opened->ReadAll();
    opened->CheckWrites();
    opened->PrepareForWriting();
    database = std::move(opened);
    sizeLeft = claim->Size();
    logLeft = FileMark::Of(WithSuffix(path, "-wal"));
    return values;
}

std::optional<PrefValues> SqliteSaveFile::ReadWithoutWriting() const {
    // Read the ordinary way, a read-only save would get a read-only log beside it, and be stuck with that.
    const bool hasLog = !IsMissingOrEmpty(WithSuffix(path, "-wal")) && !NoFileBeside(path);
    try {
        return Database(path, hasLog ? Database::Access::Read : Database::Access::FileOnly).ReadAll();
    } catch (const SaveError&) {
        return std::nullopt;
    }
}

void SqliteSaveFile::ReplaceDamagedFile(std::string_view damage) {
    try {
        const fs::path aside = MoveAside();
        LogWarning("The save {} is damaged ({}). It is kept as {}, and the game starts fresh.", path.string(),
                   damage, aside.string());
        OpenAndRead();
    } catch (const std::runtime_error& error) {
        WarnOnce(fmt::format("it is damaged and cannot be replaced: {}", error.what()));
    }
}

/// Moves the file and those beside it to an unused name, which it returns.
fs::path SqliteSaveFile::MoveAside() const {
    fs::path aside = UnusedDamagedName(path);
    for (const char* suffix : kFileSuffixes) {
        const fs::path file = WithSuffix(path, suffix);
        if (fs::exists(file)) fs::rename(file, WithSuffix(aside, suffix));
    }
    return aside;
}

/// Another program may have deleted, replaced or cut short the file or its log since the game last wrote to
/// them. Either way, what the game writes then is lost, and the whole state must go into the file anew.
void SqliteSaveFile::NoticeHarm() {
    if (claim->IsDeleted()) {
        LogWarning("The save {} was {} while the game ran. The game writes it anew.", path.string(),
                   fs::is_regular_file(path) ? "replaced" : "deleted");
        rewriteDue = true;
        return;
    }
    const fs::path log = WithSuffix(path, "-wal");
    const uintmax_t size = claim->Size();
    std::string harm;
    if (size < sizeLeft) {
        harm = fmt::format("The save {} was cut from {} bytes to {}", path.string(), sizeLeft, size);
    } else if (std::optional<std::string> logHarm = logLeft.HarmSeenIn(FileMark::Of(log))) {
        harm = fmt::format("The log of the save {} was {}", path.string(), *logHarm);
    } else {
        return;
    }
    LogWarning("{} while the game ran. The game writes it anew.", harm);
    rewriteDue = true;
    // Folded into the file, a log cut short or not the game's would make a damaged file of it. The file is
    // then read as the log was last folded into it, or, cut short itself, emptied; all of it is in memory.
    database->SetCheckpointOnClose(false);
    database.reset();
    std::error_code ignored;
    if (!KindOfNonFile(log)) fs::remove(log, ignored);
    if (size < sizeLeft) claim->Empty();
}

/// A commit that fails for want of room is tried once more after the log has been folded into the file and
/// cut to nothing, which frees the room that the log held.
void SqliteSaveFile::Write(const PrefValues& values, const std::set<std::string>& keys, bool whole) {
    try {
        database->Write(values, keys, whole);
    } catch (const SaveError& error) {
        if (!error.failedToStore || !RoomThatRanOut()) throw;
        database->RollBack();
        database->FoldLog();
        database->Write(values, keys, whole);
    }
}

/// Once the save is gone or spoiled, or another program has let go of it, the file is made to hold the whole
/// of the game's state and nothing else. It is tried again at each commit until it is written, and no commit
/// waits for another program.
void SqliteSaveFile::WriteAnew(const PrefValues& values) {
    database.reset();
    claim.reset();
    try {
        OpenAndRead(false);
    } catch (const SaveError& error) {
        if (!error.damaged) throw;
        // Another program put a file that is no save in its place. The whole state is in memory.
        const fs::path aside = MoveAside();
        LogWarning(
            "The save {} found in play is damaged ({}). It is kept as {}, and the game writes it anew.",
            path.string(), error.what(), aside.string());
        OpenAndRead(false);
    }
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    Write(values, keys, true);
}

/// SQLite calls a file at the limit on its size a "disk I/O error", so the reason for a failure to store is
/// read from the disk and the limit.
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

std::optional<std::string> SaveFile::WhyNoSaveAt(const fs::path& path) {
    const fs::path file = FileNamedBy(path);
    const long longestName = pathconf(file.parent_path().c_str(), _PC_NAME_MAX);
    const size_t longestSaveName =
        static_cast<size_t>(longestName > 0 ? longestName : NAME_MAX) - kLongestSuffix.size();
    if (const size_t name = file.filename().string().size(); name > longestSaveName) {
        return fmt::format(
            "a file of {} bytes, and a save's name may be at most {}, to leave room for the "
            "files kept beside it",
            name, longestSaveName);
    }
    if (const size_t length = file.string().size(); length > Database::kLongestPath)
        return fmt::format("a path of {} bytes, and a save's path may be at most {}", length,
                           Database::kLongestPath);
    return std::nullopt;
}

}  // namespace dustup
