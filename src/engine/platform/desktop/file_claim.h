#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace dustup {

/// What stands at `path` if it is something other than a file, such as "a named pipe"; none for a file or for
/// nothing at all.
std::optional<std::string> KindOfNonFile(const std::filesystem::path& path);

/// Enough of a file that the game has written to tell later whether another program has since deleted it,
/// replaced it, cut it short or written over its first bytes. What it wrote further in is not compared.
class FileMark {
public:
    /// Of whatever is at `path` now.
    static FileMark Of(const std::filesystem::path& path);

    /// What has become of the marked file by `now`, such as "deleted", or none while it may be as it was.
    std::optional<std::string> HarmSeenIn(const FileMark& now) const;

private:
    static constexpr size_t kHeadBytes = 32;

    bool exists = false;
    uintmax_t device = 0;
    uintmax_t inode = 0;
    uintmax_t size = 0;
    std::string head;
};

/// The game's own hold on its save, taken before SQLite opens the file and given up after it has closed it.
/// Its lock keeps a second copy of the game off the file, and goes with the process however that ends. It is
/// a lock on the whole open file (`flock`), which SQLite's record locks on the same file neither meet nor
/// lose.
class FileClaim {
public:
    /// Throws `SaveInUse`, `NotAFile`, or `SaveError` for a file that cannot be opened.
    explicit FileClaim(const std::filesystem::path& path);
    ~FileClaim();
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    /// True once the file has been deleted: what is written into it then reaches no one.
    bool IsDeleted() const;

    uintmax_t Size() const;

    /// Throws `SaveError` if the file cannot be cut to nothing.
    void Empty() const;

    /// A path that holds something other than a file.
    class NotAFile : public std::runtime_error {
    public:
        explicit NotAFile(const std::string& kind) : std::runtime_error("it is " + kind + ", not a file") {}
    };

private:
    int descriptor = -1;
};

}  // namespace dustup
