#include "engine/platform/desktop/file_claim.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/desktop/save_error.h"

namespace dustup {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

}  // namespace

std::optional<std::string> KindOfNonFile(const std::filesystem::path& path) {
    struct stat found {};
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
    if (now.device != device || now.inode != inode) return "replaced";
    if (now.size < size) return fmt::format("cut from {} bytes to {}", size, now.size);
    if (now.head != head) return "written over";
    return std::nullopt;
}

FileClaim::FileClaim(const std::filesystem::path& path) {
    // Opening a pipe or a device could wait for ever or set something off, so only a file is opened.
    if (std::optional<std::string> kind = KindOfNonFile(path)) throw NotAFile(*kind);
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    const int refusal = errno;
    if (descriptor < 0 && (refusal == EACCES || refusal == EROFS))
        descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // With no file to read either, the reason is why none could be made.
    if (descriptor < 0) throw SaveError(std::strerror(errno == ENOENT ? refusal : errno), false);
    // It may have been swapped for something else in between.
    struct stat found {};
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(descriptor);
        throw NotAFile(KindOf(found.st_mode));
    }
    // Where the file system has no such locks, the game goes on without.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw SaveInUse(fmt::format("the save {} is in use by another copy of the game", path.string()));
    }
}

FileClaim::~FileClaim() { close(descriptor); }

bool FileClaim::IsDeleted() const {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && status.st_nlink == 0;
}

uintmax_t FileClaim::Size() const {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? static_cast<uintmax_t>(status.st_size) : 0;
}

void FileClaim::Empty() const {
    if (ftruncate(descriptor, 0) != 0) throw SaveError(std::strerror(errno), false, true);
}

}  // namespace dustup
