#include "Engine/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::Result FileLock::tryAcquire(const std::string& path, std::unique_ptr<FileLock>& out, std::string& reason) {
    // Not through a link, and never blocking on something that is not a file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return Result::Failed;
    }
    // flock, not fcntl: its locks belong to the open file, so they exclude within one process too
    // and are not dropped when some other descriptor of the file is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::InUse;
        reason = std::strerror(error);
        return Result::Failed;
    }
    out.reset(new FileLock(fd));
    return Result::Acquired;
}

FileLock::~FileLock() { ::close(fd_); }

}  // namespace engine
