/*
 * Checks reading, testing and listing of content files on a real temporary folder. Paths are
 * relative to a global root, and a file is accepted when it is a regular file, lies inside the
 * root after links are followed, and keeps to the size limit. The three calls are held to the same
 * view of a file: what read refuses, exists denies, and what list returns, read accepts. The
 * fixture sets the root for each test and clears it afterwards.
 */
#include "Engine/ContentFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ContentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "content-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in the buffer, so
        // pattern holds the real path from here on.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "content" / "sub");
        // A folder with a file's extension, which a listing of json files has to leave out.
        fs::create_directories(dir / "content" / "folder.json");
        for (const char* name : {"b.json", "a.json", "c.txt", "sub/e.json", "sub/d.json"})
            std::ofstream(dir / "content" / name) << name;
        // This file lies beside the root, so a path that climbs out would find something real to
        // read.
        std::ofstream(dir / "secret.txt") << "outside";
        ContentFiles::setRoot((dir / "content").string());
    }
    void TearDown() override {
        ContentFiles::setRoot("");
        // Removes the links that tests create without following them, so their targets outside the
        // folder are untouched.
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(ContentFilesTest, ReadsFilesUnderTheRoot) {
    // The explicit length keeps the zero byte in the string; together with 0xff it shows that
    // bytes come through unchanged.
    std::string bytes(std::string("x\0\xff", 3));
    std::ofstream(dir / "content" / "sub" / "raw.bin", std::ios::binary) << bytes;
    std::string out, error;
    ASSERT_TRUE(ContentFiles::read("sub/raw.bin", out, error)) << error;
    EXPECT_EQ(out, bytes);
    ASSERT_TRUE(ContentFiles::read("./a.json", out, error)) << error;
    EXPECT_EQ(out, "a.json");
    EXPECT_TRUE(ContentFiles::exists("sub/d.json"));
    EXPECT_FALSE(ContentFiles::exists("sub"));
    EXPECT_FALSE(ContentFiles::exists("absent.json"));

    // A failed read must leave the caller's output alone, so it starts with a value that can be
    // recognised.
    out = "kept";
    EXPECT_FALSE(ContentFiles::read("absent.json", out, error));
    EXPECT_NE(error.find("'absent.json'"), std::string::npos) << error;
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(ContentFiles::read("sub", out, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(ContentFilesTest, RefusesPathsThatLeaveTheRoot) {
    // Some paths climb out directly or through a subfolder, others are absolute or use a
    // backslash. "sub/.." comes back to the root itself, which is no file. The last entry is 6 + 1
    // + 17 = 24 characters with a zero in the middle: a C call would stop at a.json, a file that
    // exists, so the whole string has to be judged.
    const std::string refused[] = {"../secret.txt",
                                   "sub/../../secret.txt",
                                   "..",
                                   "sub/..",
                                   (dir / "secret.txt").string(),
                                   "/etc/hostname",
                                   "..\\secret.txt",
                                   "",
                                   std::string("a.json\0/../../secret.txt", 24)};
    for (const std::string& path : refused) {
        std::string out = "kept", error;
        EXPECT_FALSE(ContentFiles::read(path, out, error)) << path;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out, "kept");
        EXPECT_FALSE(ContentFiles::exists(path)) << path;
    }
    // Listing has no error text to fill, so a refused folder simply gives an empty result.
    EXPECT_TRUE(ContentFiles::list("..", "txt").empty());
    EXPECT_TRUE(ContentFiles::list("/", "").empty());
}

TEST_F(ContentFilesTest, OnlyRegularFilesInsideTheFolderAndWithinTheLimitAreRead) {
    const fs::path content = dir / "content";
    fs::create_symlink(dir / "secret.txt", content / "out.json");
    // This device never reaches an end, so a read that followed the link would not finish by
    // itself.
    fs::create_symlink("/dev/zero", content / "zero.json");
    fs::create_directory_symlink(dir, content / "up");
    // A relative target is resolved from the link's own folder, here content.
    fs::create_symlink("sub/d.json", content / "alias.json");  // stays inside: fine
    // Opening a FIFO for reading normally waits for a writer, so the type must be known before a
    // blocking open or the test would hang.
    ASSERT_EQ(mkfifo((content / "pipe.json").c_str(), 0600), 0);
    {
        // The inner block closes the stream, so the empty file exists before it is resized.
        std::ofstream big(content / "big.json");
    }
    fs::resize_file(content / "big.json", ContentFiles::kMaxFileBytes + 1);  // sparse: nothing written
    {
        std::ofstream edge(content / "edge.json");
    }
    fs::resize_file(content / "edge.json", ContentFiles::kMaxFileBytes);

    // The last message spells out the limit as a number, so a change to kMaxFileBytes has to be
    // made here too.
    const struct {
        const char* path;
        const char* message;
    } refused[] = {
        {"out.json", "'out.json' leads out of the content folder"},
        {"zero.json", "'zero.json' leads out of the content folder"},
        {"up/secret.txt", "'up/secret.txt' leads out of the content folder"},
        {"pipe.json", "'pipe.json' is not a regular file: a FIFO"},
        {"big.json", "'big.json' is larger than the limit of 16777216 bytes"},
    };
    for (const auto& c : refused) {
        std::string out = "kept", error;
        EXPECT_FALSE(ContentFiles::read(c.path, out, error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(out, "kept");
        EXPECT_FALSE(ContentFiles::exists(c.path)) << c.path;
    }
    std::string out, error;
    ASSERT_TRUE(ContentFiles::read("alias.json", out, error)) << error;
    // Each fixture file contains its own name, which proves that the link led to sub/d.json.
    EXPECT_EQ(out, "sub/d.json");
    ASSERT_TRUE(ContentFiles::read("edge.json", out, error)) << error;
    // A file of exactly the limit is still read; one byte more was refused above.
    EXPECT_EQ(out.size(), ContentFiles::kMaxFileBytes);
    // Links follow the same rule in a listing: the one leading outside is left out and the inner
    // one appears.
    const std::vector<std::string> listed = ContentFiles::list("", "json");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "out.json"), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "alias.json"), 1);
}

TEST_F(ContentFilesTest, ListsMatchingFilesSorted) {
    // b.json was created first, so the order comes from sorting. Neither folder.json nor the files
    // in sub appear.
    EXPECT_EQ(ContentFiles::list("", "json"), (std::vector<std::string>{"a.json", "b.json"}));
    // The extension may be given with or without its dot.
    EXPECT_EQ(ContentFiles::list("", ".txt"), (std::vector<std::string>{"c.txt"}));
    EXPECT_EQ(ContentFiles::list("", ""), (std::vector<std::string>{"a.json", "b.json", "c.txt"}));
    // Results are relative to the root, not to the listed folder, and a trailing slash does not
    // double the separator.
    EXPECT_EQ(ContentFiles::list("sub", "json"), (std::vector<std::string>{"sub/d.json", "sub/e.json"}));
    EXPECT_EQ(ContentFiles::list("sub/", "json"), (std::vector<std::string>{"sub/d.json", "sub/e.json"}));
    EXPECT_TRUE(ContentFiles::list("missing", "json").empty());

    // What the list gives, read takes.
    for (const std::string& path : ContentFiles::list("sub", "json")) {
        std::string out, error;
        EXPECT_TRUE(ContentFiles::read(path, out, error)) << error;
    }
}

TEST_F(ContentFilesTest, NothingIsFoundBeforeARootIsSet) {
    // SetUp has already set a root, so it is cleared here; the files are still on disk and must
    // not be found.
    ContentFiles::setRoot("");
    std::string out, error;
    EXPECT_FALSE(ContentFiles::read("a.json", out, error));
    EXPECT_NE(error.find("no content folder"), std::string::npos);
    EXPECT_FALSE(ContentFiles::exists("a.json"));
    EXPECT_TRUE(ContentFiles::list("", "json").empty());
}

}  // namespace
}  // namespace engine
