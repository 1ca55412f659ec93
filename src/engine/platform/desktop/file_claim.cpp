#include "engine/platform/desktop/file_claim.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/desktop/file_status.h"
#include "engine/platform/desktop/save_error.h"

namespace dustup {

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

bool FileClaim::IsAt(const std::filesystem::path& path) const {
    struct stat held {
    }, named{};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

uintmax_t FileClaim::Size() const {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? static_cast<uintmax_t>(status.st_size) : 0;
}

std::string FileClaim::Contents() const {
    std::string contents(Size(), '\0');
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t read =
            pread(descriptor, contents.data() + done, contents.size() - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        done += static_cast<size_t>(read);
    }
    contents.resize(done);
    return contents;
}

void FileClaim::Empty() const {
    if (ftruncate(descriptor, 0) != 0) throw SaveError(std::strerror(errno), false, true);
}

}  // namespace dustup
