#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/prefs.h"

namespace dustup {

/// Where `Prefs` are kept: an SQLite file, or in a browser an entry of its storage. No trouble with it stops
/// the game, and none costs the player what is stored.
class SaveFile {
public:
    static std::unique_ptr<SaveFile> At(const std::filesystem::path& path);

    /// Why no save can be kept at `path`, such as "a path of 600 bytes, and a save's path may be at most
    /// 504"; none where one can.
    static std::optional<std::string> WhyNoSaveAt(const std::filesystem::path& path);
    virtual ~SaveFile() = default;

    /// Opens or creates the file and returns what it holds. A damaged file is moved aside for a fresh one.
    /// A file that could not be read is never written.
    virtual PrefValues Load() = 0;

    /// Writes `keys` in one transaction, deleting those that `values` lacks. With no keys, writes only where
    /// the whole state must be written anew. False if nothing was written.
    virtual bool Store(const PrefValues& values, const std::set<std::string>& keys) = 0;
};

}  // namespace dustup
