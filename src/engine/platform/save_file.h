#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/prefs.h"

namespace dustup {

/// The SQLite file behind `Prefs`. No trouble with it stops the game, and none costs the player what is on
/// the disk.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();

    /// Opens or creates the file and returns what it holds. A damaged file is moved aside for a fresh one.
    /// A file that could not be read is never written.
    PrefValues Load();

    /// Writes `keys` in one transaction, deleting those that `values` lacks. False if nothing was written.
    bool Store(const PrefValues& values, const std::set<std::string>& keys);

private:
    class Database;

    PrefValues OpenAndRead();
    PrefValues ReadWithoutWriting() const;
    void ReplaceDamagedFile(std::string_view damage);
    void WarnOnce(std::string_view reason);

    std::filesystem::path path;
    std::unique_ptr<Database> database;
    bool warned = false;
};

}  // namespace dustup
