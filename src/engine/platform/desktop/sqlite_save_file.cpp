#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/desktop/file_claim.h"
#include "engine/platform/desktop/file_status.h"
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

/// True for a file, or a link to one.
bool IsFile(const fs::path& path) {
    std::error_code missing;
    return fs::is_regular_file(path, missing);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// `path` with ".WHY-N" after it, for the first N that no file has.
fs::path UnusedName(const fs::path& path, std::string_view why) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(path, fmt::format(".{}-{}", why, number));
        if (!fs::exists(fs::symlink_status(name))) return name;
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

/// Read the ordinary way, a read-only save would get a read-only log beside it, and be stuck with that.
Database::Access AccessToRead(const fs::path& path) {
    const bool hasLog = !IsMissingOrEmpty(WithSuffix(path, "-wal")) && !NoFileBeside(path);
    return hasLog ? Database::Access::Read : Database::Access::FileOnly;
}

/// What another program did to the save or its log since the game last wrote to them.
struct Harm {
    enum class To {
        Name,  ///< The name leads elsewhere, or nowhere: whatever stands there now is another program's.
        File,  ///< The file at the name holds what another program wrote into it.
        Cut,   ///< The file was cut short, and what is left is the game's.
        Log,
    };
    To to;
    std::string said;
};

class SqliteSaveFile final : public SaveFile {
public:
    explicit SqliteSaveFile(fs::path path) : path(std::move(path)) {}

    PrefValues Load() override;
    bool Store(const PrefValues& values, const std::set<std::string>& keys) override;

private:
    PrefValues OpenAndRead(bool patient = true);
    std::optional<PrefValues> ReadWithoutWriting() const;
    Database::Salvage ReadWhatReads() const;
    PrefValues ReplaceDamagedFile(std::string_view damage);
    fs::path MoveAside(std::string_view why) const;
    std::optional<Harm> HarmSinceLastCommit() const;
    void LetGo(const Harm& harm);
    void Write(const PrefValues& values, const std::set<std::string>& keys, bool whole = false);
    void SetAsideTableThatRefused(const PrefValues& values, std::string_view refusal);
    void WriteAnew(const PrefValues& values);
    void WriteWhole(const PrefValues& values);
    void MarkWhatWasLeft();
    bool LogIsOurs() const;
    void WarnOnce(std::string_view reason);
    std::string ReasonFor(const std::runtime_error& error) const;
    std::optional<std::string> RoomThatRanOut() const;

    fs::path path;
    std::unique_ptr<FileClaim> claim;
    std::unique_ptr<Database> database;  ///< Closed before the claim is let go.
    std::string contentsLeft;            ///< What the file held when the game last wrote to it.
    FileMark logLeft;                    ///< The log as the game last left it.
    bool rewriteDue = false;             ///< Until the whole state has gone into the file, opened anew.
    bool setAsideDue = false;            ///< Until what another program put at the name has been moved away.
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
        if (error.damaged) return ReplaceDamagedFile(error.what());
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
        if (!rewriteDue) {
            if (std::optional<Harm> harm = HarmSinceLastCommit()) {
                LogWarning("{} while the game ran. The game writes it anew.", harm->said);
                LetGo(*harm);
            } else if (keys.empty()) {
                return true;
            }
        }
        if (rewriteDue) {
            WriteAnew(values);
            rewriteDue = false;
        } else {
            Write(values, keys);
        }
        MarkWhatWasLeft();
        return true;
    } catch (const std::runtime_error& error) {
        if (database) {
            database->RollBack();
            // A commit that fails may still have folded the log into the file, or begun the log anew.
            MarkWhatWasLeft();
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
    opened->PrepareForWriting();
    database = std::move(opened);
    MarkWhatWasLeft();
    return values;
}

std::optional<PrefValues> SqliteSaveFile::ReadWithoutWriting() const {
    try {
        return Database(path, AccessToRead(path)).ReadAll();
    } catch (const SaveError&) {
        return std::nullopt;
    }
}

Database::Salvage SqliteSaveFile::ReadWhatReads() const {
    try {
        return Database(path, AccessToRead(path)).ReadWhatReads();
    } catch (const SaveError&) {
        return {};
    }
}

/// A save that still gives rows is played on from them: they go whole into the new file at once.
PrefValues SqliteSaveFile::ReplaceDamagedFile(std::string_view damage) {
    const Database::Salvage found = ReadWhatReads();
    try {
        const fs::path aside = MoveAside("damaged");
        if (found.values.empty()) {
            LogWarning("The save {} is damaged ({}). It is kept as {}, and the game starts fresh.",
                       path.string(), damage, aside.string());
        } else {
            LogWarning(
                "The save {} is damaged ({}). It is kept as {}, and the game plays on from the {} {} "
                "that could be read{}.",
                path.string(), damage, aside.string(), found.values.size(),
                found.values.size() == 1 ? "row" : "rows",
                found.unknown
                    ? fmt::format("; {} could not be",
                                  found.unread > 0 ? fmt::format("at least {}", found.unread) : "some")
                : found.unread > 0 ? fmt::format("; {} could not be", found.unread)
                                   : "");
        }
        OpenAndRead();
        if (!found.values.empty()) WriteWhole(found.values);
    } catch (const std::runtime_error& error) {
        WarnOnce(fmt::format("it is damaged and cannot be replaced: {}", error.what()));
        // Played on from memory, what was read is written at the first commit that can.
        rewriteDue = !found.values.empty();
    }
    return found.values;
}

/// Moves the file and those beside it to an unused name, which it returns. What stands there that is no file
/// is left alone.
fs::path SqliteSaveFile::MoveAside(std::string_view why) const {
    fs::path aside = UnusedName(path, why);
    for (const char* suffix : kFileSuffixes) {
        const fs::path file = WithSuffix(path, suffix);
        if (IsFile(file)) fs::rename(file, WithSuffix(aside, suffix));
    }
    return aside;
}

/// Compares the file at the save's name, and its log, with what the game left there at its last commit.
std::optional<Harm> SqliteSaveFile::HarmSinceLastCommit() const {
    const std::string save = path.string();
    if (!claim->IsAt(path)) {
        const char* what = IsFile(path) ? "replaced" : claim->IsDeleted() ? "deleted" : "moved away";
        return Harm{Harm::To::Name, fmt::format("The save {} was {}", save, what)};
    }
    if (const std::string contents = claim->Contents(); contents != contentsLeft) {
        if (contents.size() < contentsLeft.size() && contentsLeft.starts_with(contents)) {
            return Harm{Harm::To::Cut, fmt::format("The save {} was cut from {} bytes to {}", save,
                                                   contentsLeft.size(), contents.size())};
        }
        return Harm{Harm::To::File, fmt::format("The save {} was written over", save)};
    }
    if (std::optional<std::string> logHarm = logLeft.HarmSeenIn(FileMark::Of(WithSuffix(path, "-wal"))))
        return Harm{Harm::To::Log, fmt::format("The log of the save {} was {}", save, *logHarm)};
    return std::nullopt;
}

/// Closes the save so that it can be written anew, whole. The game's log is folded into the file that the
/// game holds, wherever that is now, only where both are as it left them: folded into what another program
/// wrote, or from a log cut short, it would make a damaged file of it. SQLite itself folds nothing into a
/// file that has been moved.
void SqliteSaveFile::LetGo(const Harm& harm) {
    const fs::path log = WithSuffix(path, "-wal");
    const bool logIsOurs = LogIsOurs();
    if (harm.to == Harm::To::Name && logIsOurs && !logLeft.HarmSeenIn(FileMark::Of(log))) {
        try {
            database->FoldLog();
        } catch (const SaveError&) {
            // The file elsewhere keeps what was folded into it before.
        }
    }
    database->SetCheckpointOnClose(false);
    database.reset();
    std::error_code ignored;
    switch (harm.to) {
        case Harm::To::Name:
        case Harm::To::File:
            // Another program's log goes aside with its file.
            if (logIsOurs) fs::remove(log, ignored);
            claim.reset();
            setAsideDue = IsFile(path);
            break;
        case Harm::To::Cut:
        case Harm::To::Log:
            // The file is then read as the log was last folded into it, or, cut short itself, emptied; all of
            // it is in memory.
            if (!KindOfNonFile(log)) fs::remove(log, ignored);
            if (harm.to == Harm::To::Cut) claim->Empty();
            break;
    }
    rewriteDue = true;
}

/// A commit that fails for want of room is tried once more after the log has been folded into the file and
/// cut to nothing, which frees the room that the log held. A table that refuses a value by a rule of its own
/// is not the game's.
void SqliteSaveFile::Write(const PrefValues& values, const std::set<std::string>& keys, bool whole) {
    try {
        database->Write(values, keys, whole);
    } catch (const SaveError& error) {
        if (error.refused) return SetAsideTableThatRefused(values, error.what());
        if (!error.failedToStore || !RoomThatRanOut()) throw;
        database->RollBack();
        database->FoldLog();
        database->Write(values, keys, whole);
    }
}

/// The table is kept aside with all that it took, and the whole state goes into a table of the game's.
void SqliteSaveFile::SetAsideTableThatRefused(const PrefValues& values, std::string_view refusal) {
    database->RollBack();
    database.reset();
    claim.reset();
    const fs::path aside = MoveAside("damaged");
    LogWarning(
        "The save {} refused a value ({}), so its table is not the game's. It is kept as {}, and the "
        "game writes the save anew.",
        path.string(), refusal, aside.string());
    WriteAnew(values);
}

/// Once the save is gone or spoiled, or another program has let go of it, the file is made to hold the whole
/// of the game's state and nothing else. It is tried again at each commit until it is written, and no commit
/// waits for another program.
void SqliteSaveFile::WriteAnew(const PrefValues& values) {
    database.reset();
    claim.reset();
    if (setAsideDue) {
        LogWarning("What stood at {} is kept as {}.", path.string(), MoveAside("found").string());
        setAsideDue = false;
    }
    try {
        OpenAndRead(false);
    } catch (const SaveError& error) {
        if (!error.damaged) throw;
        // Another program put a file that is no save in its place since. The whole state is in memory.
        const fs::path aside = MoveAside("found");
        LogWarning(
            "The save {} found in play is damaged ({}). It is kept as {}, and the game writes it anew.",
            path.string(), error.what(), aside.string());
        OpenAndRead(false);
    }
    WriteWhole(values);
}

void SqliteSaveFile::WriteWhole(const PrefValues& values) {
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    Write(values, keys, true);
    MarkWhatWasLeft();
}

void SqliteSaveFile::MarkWhatWasLeft() {
    contentsLeft = claim ? claim->Contents() : std::string();
    logLeft = FileMark::Of(WithSuffix(path, "-wal"));
}

/// True while the log at the save's name is the one that the game's connection writes.
bool SqliteSaveFile::LogIsOurs() const {
    return logLeft.IsSameFileAs(FileMark::Of(WithSuffix(path, "-wal")));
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
