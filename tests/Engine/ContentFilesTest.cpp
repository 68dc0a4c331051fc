#include "Engine/ContentFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ContentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "content" / "sub");
        fs::create_directories(dir / "content" / "folder.json");
        for (const char* name : {"b.json", "a.json", "c.txt", "sub/e.json", "sub/d.json"})
            std::ofstream(dir / "content" / name) << name;
        std::ofstream(dir / "secret.txt") << "outside";
        ContentFiles::setRoot((dir / "content").string());
    }
    void TearDown() override {
        ContentFiles::setRoot("");
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(ContentFilesTest, ReadsFilesUnderTheRoot) {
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

    out = "kept";
    EXPECT_FALSE(ContentFiles::read("absent.json", out, error));
    EXPECT_NE(error.find("'absent.json'"), std::string::npos) << error;
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(ContentFiles::read("sub", out, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(ContentFilesTest, RefusesPathsThatLeaveTheRoot) {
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
    EXPECT_TRUE(ContentFiles::list("..", "txt").empty());
    EXPECT_TRUE(ContentFiles::list("/", "").empty());
}

TEST_F(ContentFilesTest, ListsMatchingFilesSorted) {
    EXPECT_EQ(ContentFiles::list("", "json"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(ContentFiles::list("", ".txt"), (std::vector<std::string>{"c.txt"}));
    EXPECT_EQ(ContentFiles::list("", ""), (std::vector<std::string>{"a.json", "b.json", "c.txt"}));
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
    ContentFiles::setRoot("");
    std::string out, error;
    EXPECT_FALSE(ContentFiles::read("a.json", out, error));
    EXPECT_NE(error.find("no content folder"), std::string::npos);
    EXPECT_FALSE(ContentFiles::exists("a.json"));
    EXPECT_TRUE(ContentFiles::list("", "json").empty());
}

}  // namespace
}  // namespace engine
