/*
 * Checks that a lock file has one holder at a time, that destroying the holder's FileLock frees
 * it, and that links and folders are refused.
 */
#include "Engine/FileLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FileLock, OneHolderAtATimeUntilItIsReleased) {
    std::string pattern = (fs::temp_directory_path() / "filelock-XXXXXX").string();
    // mkdtemp writes the real folder name over the X's in place, so dir can be built only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string path = (dir / "run.lock").string();

    std::unique_ptr<FileLock> first, second;
    std::string reason;
    ASSERT_EQ(FileLock::tryAcquire(path, first, reason), FileLock::Result::Acquired) << reason;
    EXPECT_EQ(FileLock::tryAcquire(path, second, reason), FileLock::Result::InUse);
    EXPECT_EQ(second, nullptr);
    first.reset();
    EXPECT_EQ(FileLock::tryAcquire(path, second, reason), FileLock::Result::Acquired) << reason;
    EXPECT_TRUE(fs::is_regular_file(path));

    // Only a regular file of its own: not through a link, not a folder.
    fs::create_symlink(path, dir / "link.lock");
    std::unique_ptr<FileLock> other;
    // The link leads to the file that second still holds, so Failed instead of InUse shows that
    // the link itself is refused.
    EXPECT_EQ(FileLock::tryAcquire((dir / "link.lock").string(), other, reason), FileLock::Result::Failed);
    fs::create_directory(dir / "folder");
    EXPECT_EQ(FileLock::tryAcquire((dir / "folder").string(), other, reason), FileLock::Result::Failed);
    EXPECT_FALSE(reason.empty());
    second.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
