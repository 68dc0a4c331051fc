// The battle as the screenshot shows it: every thing the player watches is drawn in its look.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/ContentFiles.h"
#include "Engine/Looks.h"
#include "Host/HostApp.h"
#include "tests/Host/TutorialPresentedDataDir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A picture as the game writes it: 8-bit RGBA rows, each led by filter byte 0.
struct Picture {
    std::uint32_t width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // Counts the pixels whose red, green and blue each lie less than 10 steps from the wanted
    // colour; alpha is ignored. A wanted part of 0.5 is 127.5, so bytes 118 to 137 match.
    int countNear(engine::Color c) const {
        const auto near = [](unsigned char v, float want) { return std::abs(v - want * 255) < 10; };
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (near(rgba[i], c.r) && near(rgba[i + 1], c.g) && near(rgba[i + 2], c.b)) ++n;
        return n;
    }
};

// PNG numbers have their highest byte first: 00 00 02 1C reads as 540. The cast stops bytes of 128
// and above from being sign-extended over the upper bits. The caller must make sure that four
// bytes follow at.
std::uint32_t be32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Reads just the form described above Picture; checksums and the colour type are not looked at. A
// file that is too short or does not inflate gives an empty picture, which has no pixels to count.
Picture readPicture(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    Picture p;
    // The 8-byte signature and the 25-byte header chunk make 33. The width starts at 16, after the
    // signature, the chunk length and the chunk type.
    if (file.size() < 33) return p;
    p.width = be32(file, 16), p.height = be32(file, 20);
    std::string deflated;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence the step of
    // 12 + length. The image data may be split over several IDAT chunks that form one zlib stream,
    // so they are joined before inflating.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = be32(file, at);
        if (file.compare(at + 4, 4, "IDAT") == 0) deflated += file.substr(at + 8, length);
        at += 12 + length;
    }
    // One filter byte and four bytes a pixel: a width of 540 gives 2161.
    const std::size_t stride = 1 + 4 * static_cast<std::size_t>(p.width);
    std::vector<unsigned char> raw(stride * p.height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()) != Z_OK) return {};
    // Dropping the first byte of a row is enough only because filter 0 stores the pixels
    // unchanged.
    for (std::size_t y = 0; y < p.height; ++y) p.rgba.insert(p.rgba.end(), raw.begin() + y * stride + 1, raw.begin() + (y + 1) * stride);
    return p;
}

TEST(BattlePicture, TheBattleShowsItsRoadHeroEnemiesBarsAndShots) {
    // The colours to look for come from the looks file, so a changed colour needs no edit here.
    engine::ContentFiles::setRoot(HostApp::resolveContentDir(""));
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(engine::Looks::load("looks.json", errors));

    const fs::path dir = fs::temp_directory_path() / ("quorin-battle-picture-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A first battle would otherwise begin with its tutorial, and frame 870 would show another
    // moment.
    test::presentTutorial(dir / "data");
    // Frame 870: the first enemy of the first round walks the road, hit (its bar shows) under fire.
    const std::string cmd = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --headless --battle 1 --seed 7 --frames 871 --data-dir " +
                            (dir / "data").string() + " --screenshot 870:" + (dir / "battle.png").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const Picture shot = readPicture(dir / "battle.png");
    ASSERT_EQ(shot.width * shot.height * 4, shot.rgba.size());

    const int area = static_cast<int>(shot.width * shot.height);
    // The limits for ground and road grow with the picture: 540x960 has 518400 pixels, so they
    // would be 172800 and 10368.
    EXPECT_GT(shot.countNear(engine::Looks::of("StageGround").color), area / 3) << "the ground fills most of the view";
    EXPECT_GT(shot.countNear(engine::Looks::of("Road").color), area / 50) << "the road";
    EXPECT_GT(shot.countNear(engine::Looks::of("Hero").color), 200) << "the hero";
    EXPECT_GT(shot.countNear(engine::Looks::of("enemies/1").color), 200) << "an enemy";
    EXPECT_GT(shot.countNear(engine::Looks::of("HpBarBack").color), 20) << "its hit-point bar";
    EXPECT_GT(shot.countNear(engine::Looks::of("Pistol").color), 50) << "the hero's shots";
    engine::Looks::clear();
    fs::remove_all(dir);
}

// The window path on a real X server: the virtual one the test command installs.
TEST(BattlePicture, AWindowOnAVirtualDisplayDrawsTheFirstScreen) {
    // A machine without the virtual display skips the test instead of failing it.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    engine::ContentFiles::setRoot(HostApp::resolveContentDir(""));
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(engine::Looks::load("looks.json", errors));

    const fs::path dir = fs::temp_directory_path() / ("quorin-xvfb-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The X libraries keep a few allocations to the end; they are not ours.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 800x1000x24' " +
                            std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --trace --frames 240 --data-dir " + (dir / "data").string() +
                            " --screenshot 239:" + (dir / "first.png").string() + " >" + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The output went to a file so that the window's size can be checked there; the 800x1000
    // screen leaves room for all of it.
    std::ifstream in(dir / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(out.find("host: window 540x960"), std::string::npos) << out;
    const Picture shot = readPicture(dir / "first.png");
    ASSERT_EQ(shot.width * shot.height * 4, shot.rgba.size());
    EXPECT_GT(shot.countNear(engine::Looks::of("SliderFill").color), 1000) << "the loading bar";
    engine::Looks::clear();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace host
