#include "Host/BattleAutoplay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status;
    std::string out;
};

// The real binary on a fresh data folder.
RunResult runBattle(const std::string& args, int index) {
    const fs::path dir = fs::temp_directory_path() / ("quorin-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    fs::remove_all(dir);
    const std::string out = dir.string() + ".out";
    const std::string cmd = std::string(QUORIN_TEST_BINARY_DIR) + "/quorin --headless " + args + " --data-dir " + (dir / "data").string() +
                            " >" + out + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    fs::remove_all(dir);
    fs::remove(out);
    return {status, text};
}

std::string lastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

TEST(BattleAutoplay, OneSeedPlaysTheSameBattleByteForByte) {
    const RunResult a = runBattle("--battle 1 --seed 7 --trace", 1);
    const RunResult b = runBattle("--battle 1 --seed 7 --trace", 2);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(b.status, 0);
    EXPECT_EQ(a.out, b.out);
    // The level-up policy learns and levels spells enough to win the first stage.
    EXPECT_EQ(lastLine(a.out).rfind("autoplay: result win round 20/20", 0), 0u) << lastLine(a.out);
    for (const char* event : {"round 1 start", "spawn normal", "kill normal", "level-up", "pause", "resume", "result "})
        EXPECT_NE(a.out.find(event), std::string::npos) << event;
    // A first battle: the tutorial is played through, with its free spell and gear, before the
    // first round; then the policy draws a fate, buys gear, sells a spell and changes the speed.
    const auto at = [&a](const char* event) { return a.out.find(event); };
    for (const char* event : {"tutorial buy spell", "tutorial buy equipment", "tutorial end"})
        EXPECT_LT(at(event), at("round 1 start")) << event;
    for (const char* event : {"buy fate", "claim fate", "buy equipment price", "sell spell", "confirm sale price",
                              "speed x"})
        EXPECT_NE(at(event), std::string::npos) << event;
}

TEST(BattleAutoplay, TheFrameCapQuitsTheBattleAndAnUnknownStageIsRefused) {
    // A first battle: its tutorial comes before the rounds.
    const RunResult capped = runBattle("--battle 1 --seed 7 --frames 2200", 3);
    EXPECT_EQ(capped.status, 0);
    EXPECT_EQ(lastLine(capped.out), "autoplay: result lose round 1/20 kills 4 complete 5%");
    EXPECT_NE(runBattle("--battle 999 --seed 7", 4).status, 0);
}

}  // namespace
}  // namespace host
