#include "Engine/PngFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/PixelCanvas.h"

namespace engine {

namespace {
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
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(be32(file, 16), 3u);
    EXPECT_EQ(be32(file, 20), 2u);
    const std::size_t idat = file.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const std::uint32_t length = be32(file, idat - 4);
    std::vector<unsigned char> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(file.data() + idat + 4), length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    const std::vector<unsigned char> expected = {0, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255,
                                                 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(raw, expected);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    EXPECT_FALSE(writePng(canvas, (dir / "missing" / "shot.png").string()));
    EXPECT_FALSE(writePng(PixelCanvas(), (dir / "empty.png").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace engine
