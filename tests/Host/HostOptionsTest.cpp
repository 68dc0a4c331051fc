/*
 * Feeds argument lists to parseHostOptions and checks the result, which carries an error text
 * beside the options read. An empty error means the list was accepted, so the options are looked
 * at only after that. Malformed lists need only some error, while the last test pins the exact
 * wording.
 */
#include "Host/HostOptions.h"

#include <gtest/gtest.h>

namespace host {

TEST(HostOptions, ReadsEveryOption) {
    auto p = parseHostOptions({"--frames", "10", "--seed", "7", "--data-dir", "/d", "--content-dir", "/c",
                               "--trace", "--frame-time", "0.5", "--headless", "--screenshot", "700:/tmp/a.png",
                               "--screenshot", "0:b:c.png", "--battle", "12", "--hero", "3"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.frames, 10);
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.dataDir, "/d");
    EXPECT_EQ(p.options.contentDir, "/c");
    EXPECT_TRUE(p.options.trace);
    EXPECT_DOUBLE_EQ(p.options.frameTime, 0.5);
    EXPECT_EQ(p.options.battle, 12);
    EXPECT_EQ(p.options.hero, 3);
    EXPECT_TRUE(p.options.headless);
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(p.options.screenshots.size(), 2u);
    EXPECT_EQ(p.options.screenshots[0].frame, 700);
    EXPECT_EQ(p.options.screenshots[0].path, "/tmp/a.png");
    // Only the first colon splits frame from path: "0:b:c.png" is frame 0 and path "b:c.png".
    EXPECT_EQ(p.options.screenshots[1].path, "b:c.png");
}

TEST(HostOptions, RejectsBadInput) {
    // Stage 0 and a frame time of 0 are refused, though frame 0 is a valid screenshot frame.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "x"}, {"--frames", "-3"}, {"--seed", "1.5"}, {"--frame-time", "0"}, {"--bogus"},
        {"--battle"}, {"--battle", "0"}, {"--hero", "x"},
        {"--screenshot", "12"}, {"--screenshot", "x:a.png"}, {"--screenshot", "-1:a.png"}, {"--screenshot", "5:"}};
    for (const auto& args : bad) EXPECT_NE(parseHostOptions(args).error, "") << args[0];
}

TEST(HostOptions, RefusesFrameTimesThatAreNoTimeAndEmptyFolders) {
    const struct {
        std::vector<std::string> args;
        // Messages quote the argument as typed: 1e999 overflows a double, yet appears as '1e999'.
        // The finite 1e12 gets the upper-limit message instead.
        const char* error;
    } cases[] = {
        {{"--frame-time", "inf"}, "--frame-time takes a finite number of seconds > 0, not 'inf'"},
        {{"--frame-time", "infinity"}, "--frame-time takes a finite number of seconds > 0, not 'infinity'"},
        {{"--frame-time", "1e999"}, "--frame-time takes a finite number of seconds > 0, not '1e999'"},
        {{"--frame-time", "nan"}, "--frame-time takes a finite number of seconds > 0, not 'nan'"},
        {{"--frame-time", "-0.01"}, "--frame-time takes a finite number of seconds > 0, not '-0.01'"},
        {{"--frame-time", "1e12"}, "--frame-time takes at most 1 second per frame (the game steps 1/120 s), not '1e12'"},
        {{"--frame-time", "1.5"}, "--frame-time takes at most 1 second per frame (the game steps 1/120 s), not '1.5'"},
        {{"--hero", "3"}, "--hero needs --battle"},
        {{"--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
        {{"--content-dir", ""}, "--content-dir takes a folder, not an empty text"},
    };
    // Prints the value, since several cases share an option name; each case therefore needs two
    // arguments.
    for (const auto& c : cases) EXPECT_EQ(parseHostOptions(c.args).error, c.error) << c.args[1];
}

}  // namespace host
