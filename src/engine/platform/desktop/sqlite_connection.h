#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"

struct sqlite3;

namespace dustup {

/// One connection to an SQLite file that holds the game's table. Every operation throws `SaveError` when it
/// fails.
class Database {
public:
    enum class Access {
        Write,     ///< Creates the file if there is none.
        Read,      ///< With the log beside the file.
        FileOnly,  ///< Reads the file alone, heeding no lock and making nothing beside it.
    };

    /// The log of changes is folded into the file once it holds this many pages, and is then cut back to
    /// `kLogBytes`. A frame's commit writes two or three pages of a save of some twelve kilobytes, so the log
    /// stays near 64 KB however long the game is played.
    static constexpr int kLogPages = 16;
    static constexpr int kLogBytes = 64 << 10;

    /// The longest path of a save that SQLite opens, with the longest name that it gives a file beside it.
    static constexpr size_t kLongestPath = 512 - std::char_traits<char>::length("-journal");

    /// Whatever `file` holds, SQLite takes it for the name of a file, never for an address or for memory. A
    /// patient connection waits a moment for another program that has the file locked as it is opened; no
    /// connection waits once it is ready for writing.
    Database(const std::filesystem::path& file, Access access, bool patient = true);

    bool IsReadOnly() const;

    /// The first statement also rolls back whatever a crash left half done.
    bool HasTables();

    void CreateTable();

    /// Throws a damaged `SaveError` for a file whose pages do not fit together or whose table is not the
    /// game's.
    PrefValues ReadAll();

    /// What a damaged file still gives.
    struct Salvage {
        PrefValues values;
        int unread = 0;        ///< Rows that the index of keys lists but that could not be read.
        bool unknown = false;  ///< Rows may have been lost that no index could count.
    };

    /// Every row of the table that still reads, row by row, skipping the pages that do not. Throws a damaged
    /// `SaveError` where no table of the game's reads at all.
    Salvage ReadWhatReads();

    void PrepareForWriting();

    /// Writes `keys` in one transaction, deleting those that `values` lacks. With `whole`, every other key is
    /// deleted too, so that the file holds `values` alone.
    void Write(const PrefValues& values, const std::set<std::string>& keys, bool whole);

    void RollBack();

    void SetCheckpointOnClose(bool enabled);

    /// Folds the whole log into the file and cuts the log to nothing, which frees the room that it held.
    void FoldLog();

private:
    void CheckSchema();
    struct Probe {
        bool reads = false;
        std::optional<int64_t> row;  ///< None past the last row.
    };
    bool ReadRows(PrefValues& values, std::set<std::string>& keys);
    Probe ProbeFrom(int64_t from);
    std::optional<int64_t> FirstRowThatReadsAfter(int64_t failing);
    std::vector<std::vector<std::string>> RowsOf(const char* sql);
    void Execute(const char* sql);

    struct Close {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Close> connection;
};

}  // namespace dustup
