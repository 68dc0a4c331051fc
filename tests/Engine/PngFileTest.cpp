/*
 * Writes small canvases with writePng and checks both the bytes on disk and the state of the
 * folder around them. The first test picks the PNG apart by hand, from the signature through the
 * size fields to the inflated pixel rows, so it does not depend on a PNG reader. The second puts
 * different things at the target path and checks what is replaced, what is refused and that no
 * temporary file remains. Each test works in its own folder, named with the process id so that
 * parallel runs do not meet.
 */
#include "Engine/PngFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "Engine/PixelCanvas.h"

namespace engine {

namespace {
// Reads four bytes, most significant first, as PNG stores its numbers. The cast to unsigned char
// keeps a byte of 0x80 or more from being sign-extended into the higher bits. The caller must make
// sure that at + 3 is inside the string.
std::uint32_t be32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 | static_cast<unsigned char>(s[at + 3]);
}
}  // namespace

TEST(PngFileTest, WritesTheCanvasPixelsAndRefusesWhatItCannotWrite) {
    PixelCanvas canvas(3, 2);
    canvas.clear({0, 0, 1, 1});
    canvas.fillRect({1, 0, 1, 1}, {1, 0, 0, 1});
    const auto dir = std::filesystem::temp_directory_path() / ("quorin-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(writePng(canvas, path));

    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    // The signature takes 8 bytes and the header chunk 25, so past 33 the width at 16 and the
    // height at 20 can be read.
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(be32(file, 16), 3u);
    EXPECT_EQ(be32(file, 20), 2u);
    const std::size_t idat = file.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A chunk's length stands in the four bytes before its type, and its data follows the type.
    const std::uint32_t length = be32(file, idat - 4);
    // Each of the 2 rows has one filter byte and 3 pixels of 4 bytes, which makes 26 bytes.
    std::vector<unsigned char> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(file.data() + idat + 4), length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    const std::vector<unsigned char> expected = {0, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255,
                                                 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(raw, expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file is left";

    EXPECT_FALSE(writePng(canvas, (dir / "missing" / "shot.png").string()));
    // A canvas without pixels is refused too.
    EXPECT_FALSE(writePng(PixelCanvas(), (dir / "empty.png").string()));
    std::filesystem::remove_all(dir);
}

// Only a regular file or nothing is replaced, and nothing is ever written through a link, not even
// one planted where an older writer put its temporary file.
TEST(PngFileTest, ReplacesOnlyARegularFileAndNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    PixelCanvas canvas(2, 2);
    const fs::path dir = fs::temp_directory_path() / ("quorin-pnglink-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path victim = dir / "victim.txt";
    const auto readVictim = [&] {
        std::ifstream in(victim);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const struct {
        const char* name;
        void (*make)(const fs::path& shot, const fs::path& victim);
        bool written;
    } cases[] = {
        {"nothing there", [](const fs::path&, const fs::path&) {}, true},
        {"a regular file", [](const fs::path& shot, const fs::path&) { std::ofstream(shot) << "old"; }, true},
        {"a link to a file", [](const fs::path& shot, const fs::path& v) { fs::create_symlink(v, shot); }, false},
        {"a dangling link", [](const fs::path& shot, const fs::path& v) { fs::create_symlink(v.string() + "-no", shot); },
         false},
        {"a folder", [](const fs::path& shot, const fs::path&) { fs::create_directory(shot); }, false},
        {"a pipe", [](const fs::path& shot, const fs::path&) { ::mkfifo(shot.c_str(), 0600); }, false},
        {"a link at the old temporary name",
         [](const fs::path& shot, const fs::path& v) { fs::create_symlink(v, shot.string() + ".part"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path shot = dir / "shot.png";
        // Removes a link itself and not its target, and also copes with the folder case. It has to
        // come before the victim is rewritten and the next case is made.
        fs::remove_all(shot);
        fs::remove(shot.string() + ".part");
        std::ofstream(victim) << "keep";
        c.make(shot, victim);
        EXPECT_EQ(writePng(canvas, shot.string()), c.written);
        EXPECT_EQ(readVictim(), "keep");
        // symlink_status does not follow links, so a link to a regular file does not pass for one.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(shot)), c.written);
        int entries = 0;
        // The planted .part link belongs to the case and is not counted as a leftover.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("shot.png.", 0) == 0 && e.path().extension() != ".part") ++entries;
        EXPECT_EQ(entries, 0) << "no temporary file is left";
    }
    fs::remove_all(dir);
}

}  // namespace engine
