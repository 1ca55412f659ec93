#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace dustup {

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

    /// True while `path` names the file that is held, which another program may have moved elsewhere.
    bool IsAt(const std::filesystem::path& path) const;

    uintmax_t Size() const;

    /// All that the file holds, read without opening it again: closing another descriptor of the file would
    /// let go of SQLite's locks on it. Empty if it cannot be read.
    std::string Contents() const;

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
