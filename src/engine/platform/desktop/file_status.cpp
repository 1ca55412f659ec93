/*
 * Examines files by path and tells what has happened to one since it was last looked at.
 * FileMark::Of records a file's identity, size and first bytes, and HarmSeenIn compares such a
 * mark with a later one.
 */
#include "engine/platform/desktop/file_status.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dustup {

const char* KindOf(uint32_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

std::optional<std::string> KindOfNonFile(const std::filesystem::path& path) {
    struct stat found {};
    // A path that cannot be examined, such as a missing one, also gives nothing. Links are
    // followed, so a link to a folder counts as a folder.
    if (stat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return std::nullopt;
    return KindOf(found.st_mode);
}

FileMark FileMark::Of(const std::filesystem::path& path) {
    FileMark mark;
    struct stat found {};
    // Opening a pipe could wait for ever.
    if (stat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return mark;
    mark.exists = true;
    mark.device = found.st_dev;
    mark.inode = found.st_ino;
    mark.size = static_cast<uintmax_t>(found.st_size);
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file that cannot be opened still has its identity and size marked, with an empty head.
    if (descriptor < 0) return mark;
    mark.head.resize(kHeadBytes);
    const ssize_t read = pread(descriptor, mark.head.data(), kHeadBytes, 0);
    mark.head.resize(read > 0 ? static_cast<size_t>(read) : 0);
    close(descriptor);
    return mark;
}

std::optional<std::string> FileMark::HarmSeenIn(const FileMark& now) const {
    if (!exists) return std::nullopt;
    if (!now.exists) return "deleted";
    if (!IsSameFileAs(now)) return "replaced";
    // Growth is no harm: from 100 bytes, 60 is reported as cut, while 140 with the same head
    // passes.
    if (now.size < size) return fmt::format("cut from {} bytes to {}", size, now.size);
    if (now.head != head) return "written over";
    return std::nullopt;
}

bool FileMark::IsSameFileAs(const FileMark& now) const {
    // Inode numbers are unique only within one device, so both must match.
    return exists && now.exists && now.device == device && now.inode == inode;
}

}  // namespace dustup
