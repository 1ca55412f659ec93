#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace dustup {

/// What a file of the system's own is, such as "a named pipe", by the type bits of its mode.
const char* KindOf(uint32_t mode);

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

    /// True while the file that `now` marks is the one marked, wherever its bytes have gone since.
    bool IsSameFileAs(const FileMark& now) const;

private:
    static constexpr size_t kHeadBytes = 32;

    bool exists = false;
    uintmax_t device = 0;
    uintmax_t inode = 0;
    uintmax_t size = 0;
    std::string head;
};

}  // namespace dustup
