#pragma once

#include <memory>
#include <string>

namespace engine {

// An advisory lock on one file, held while the object lives (and so, when kept for the whole run,
// for the process's life; the system drops it if the process dies). Two holders of the same file
// exclude each other, also within one process. The file is created when missing and never removed:
// removing it would let a third copy lock a new file while the second still holds the old one.
class FileLock {
public:
    enum class Result { Acquired, InUse, Failed };

    // Locks `path` without waiting. InUse when another holder has it; Failed (with the system's
    // reason) when the file cannot be opened or is not a regular file.
    static Result tryAcquire(const std::string& path, std::unique_ptr<FileLock>& out, std::string& reason);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
