/*
 * Checks how arrays and small values are turned into text or ints in PrefStore, and how they read
 * back after a restart. Each test gets a fresh store file in its own temporary directory, and a
 * log sink that keeps every message with its level. Setters only stage a value; restart saves,
 * closes and reopens the store, so a read after it sees what reached the file. The tests keep
 * three cases apart: an absent key gives the default, a usable entry wins over it, and a damaged
 * array reads as empty with a message naming the key.
 */
#include "Framework/Utility/PrefsIntArray.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Log;
using engine::PrefStore;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class PrefsIntArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer that
        // ends in them; pattern then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "prefsarray-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        PrefStore::close();
        ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
        logWasEnabled = Log::enabled();
        Log::setEnabled(true);
        // The sink refers to this fixture, so TearDown has to replace it first. The message is
        // copied because a string_view does not own its text.
        Log::setSink([this](Log::Level level, std::string_view, std::string_view message) {
            logs.push_back({level, std::string(message)});
        });
    }
    void TearDown() override {
        Log::setSink({});
        Log::setEnabled(logWasEnabled);
        // The store has its file inside dir, so it is closed before the directory goes.
        PrefStore::close();
        // With an error_code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // What a restart sees: only what was saved.
    void restart() {
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(PrefsIntArray::Save());
        PrefStore::close();
        ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    }

    bool loggedWith(const std::string& text) const {
        for (const auto& l : logs)
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }

    struct Line {
        Log::Level level;
        std::string message;
    };
    fs::path dir, file;
    std::vector<Line> logs;
    // gtest runs TearDown even when an ASSERT stops SetUp early, so the flag needs a value before
    // SetUp has read the real one.
    bool logWasEnabled = true;
};

// Builds valid UTF-8 with 2 * emoji + ascii UTF-16 units in 4 * emoji + ascii bytes. For example
// (127, 1) gives 255 units in 509 bytes, which separates a limit on units from a limit on bytes.
std::string utf16Units(int emoji, int ascii) {
    std::string s;
    for (int i = 0; i < emoji; ++i) s += "\xF0\x9F\x98\x80";  // two units each
    return s + std::string(static_cast<std::size_t>(ascii), 'a');
}

// Writing and reading back would still pass if both sides changed together. These literal texts
// pin the stored form itself, so a failure here may mean that entries already saved no longer read
// the same.
TEST_F(PrefsIntArrayTest, StoredTextsAreTheSavedFormat) {
    const struct {
        const char* name;
        std::function<bool()> write;
        const char* text;
    } cases[] = {
        {"ints 1, 256", [] { return PrefsIntArray::SetIntArray("k", std::vector<std::int32_t>{1, 256}); },
         "AQEAAAAAAQAA"},
        {"no ints", [] { return PrefsIntArray::SetIntArray("k", {}); }, "AQ=="},
        {"int -1", [] { return PrefsIntArray::SetIntArray("k", std::vector<std::int32_t>{-1}); }, "Af////8="},
        {"int extremes",
         [] {
             return PrefsIntArray::SetIntArray("k", std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(),
                                                                             std::numeric_limits<std::int32_t>::max()});
         },
         "AQAAAID///9/"},
        {"floats", [] { return PrefsIntArray::SetFloatArray("k", std::vector<float>{-2.5f, 0.5f}); }, "AAAAIMAAAAA/"},
        {"vector2s", [] { return PrefsIntArray::SetVector2Array("k", std::vector<Vector2>{{1, 2}}); }, "BAAAgD8AAABA"},
        {"vector3s", [] { return PrefsIntArray::SetVector3Array("k", std::vector<Vector3>{{1, 2, 3}}); },
         "BQAAgD8AAABAAABAQA=="},
        {"quaternions", [] { return PrefsIntArray::SetQuaternionArray("k", std::vector<Quaternion>{{0, 0, 0, 1}}); },
         "BgAAAAAAAAAAAAAAAAAAgD8="},
        {"colours", [] { return PrefsIntArray::SetColorArray("k", std::vector<Color>{{1, 0.5f, 0, 1}}); },
         "BwAAgD8AAAA/AAAAAAAAgD8="},
        // Nine bools take 7 bytes: the ninth is bit 0 of byte 6.
        {"nine bools",
         [] { return PrefsIntArray::SetBoolArray("k", {true, false, false, false, false, false, false, false, true}); },
         "AgkAAAABAQ=="},
        {"three bools", [] { return PrefsIntArray::SetBoolArray("k", {true, false, true}); }, "AgMAAAAF"},
        {"no bools", [] { return PrefsIntArray::SetBoolArray("k", {}); }, "AgAAAAA="},
        {"strings", [] { return PrefsIntArray::SetStringArray("k", std::vector<std::string>{"ab", "c"}); },
         "AwIB|abc"},
        // Lengths count UTF-16 units: é is one, the emoji two.
        {"strings beyond ASCII",
         [] { return PrefsIntArray::SetStringArray("k", std::vector<std::string>{"\xC3\xA9", utf16Units(1, 0)}); },
         "AwEC|\xC3\xA9\xF0\x9F\x98\x80"},
        {"empty strings", [] { return PrefsIntArray::SetStringArray("k", std::vector<std::string>{"", ""}); },
         "AwAA|"},
        {"no strings", [] { return PrefsIntArray::SetStringArray("k", {}); }, "Aw==|"},
        {"vector3 value", [] { return PrefsIntArray::SetVector3("k", {1, 2, 3}); }, "AAAAgD8AAABAAABAQA=="},
        {"float value", [] { return PrefsIntArray::SetFloatArray("k", std::vector<float>{1}); }, "AAAAgD8="},
    };
    for (const auto& c : cases) {
        // Clear the key between cases, or a write that stores nothing would be compared with the
        // previous case's text.
        PrefStore::deleteAll();
        EXPECT_TRUE(c.write()) << c.name;
        EXPECT_EQ(PrefStore::getString("k"), c.text) << c.name;
    }
}

// A long is stored as two ints under the key plus a suffix, low half and high half, and nothing is
// stored under the bare key.
TEST_F(PrefsIntArrayTest, SingleBoolsAndLongsAreInts) {
    PrefsIntArray::SetBool("on", true);
    PrefsIntArray::SetBool("off", false);
    // Shifting binds tighter than |, so this is 0x123456789ABCDEF0. The low half is above the
    // int32 maximum and comes back as a negative int, hence the cast below.
    PrefsIntArray::SetLong("big", std::int64_t{0x12345678} << 32 | 0x9ABCDEF0);
    EXPECT_EQ(PrefStore::getInt("on", -1), 1);
    EXPECT_EQ(PrefStore::getInt("off", -1), 0);
    EXPECT_EQ(PrefStore::getInt(std::string("big") + PrefsIntArray::kLowSuffix),
              static_cast<std::int32_t>(0x9ABCDEF0u));
    EXPECT_EQ(PrefStore::getInt(std::string("big") + PrefsIntArray::kHighSuffix), 0x12345678);
    EXPECT_FALSE(PrefStore::hasKey("big"));
}

TEST_F(PrefsIntArrayTest, EveryKindReadsBackAfterARestart) {
    // A quiet NaN with extra payload bits. NaN is unequal to itself and -0 equals 0, so the floats
    // are compared by their bits further down.
    const float nan = std::bit_cast<float>(0x7FC01234u);
    const std::vector<std::int32_t> ints{0, -1, 7, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};
    const std::vector<float> floats{0.f, -0.f, 1.5f, std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::denorm_min(), nan};
    const std::vector<Vector2> v2{{1, -2}, {0.25f, 1e30f}};
    const std::vector<Vector3> v3{{1, 2, 3}, {-4, 5, -6}};
    const std::vector<Quaternion> quats{{0.1f, 0.2f, 0.3f, 0.9f}};
    const std::vector<Color> colours{{1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0}};
    std::vector<bool> bools;
    // 17 flags need three bytes at eight to a byte, so this crosses two byte boundaries; every
    // third one is true, from 0 to 15.
    for (int i = 0; i < 17; ++i) bools.push_back(i % 3 == 0);
    // Strings that contain the separator, are empty at either end, or have the full 255 units must
    // all survive, so the reader cannot split the texts at |.
    const std::vector<std::string> strings{"", "with|bars|", utf16Units(127, 1), "\xC3\xA9t\xC3\xA9", ""};
    // Values whose halves differ in kind: 1 << 32 has an empty low half, and -1 has all bits set
    // in both.
    const std::int64_t longs[] = {0, -1, std::int64_t{1} << 32, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()};

    EXPECT_TRUE(PrefsIntArray::SetIntArray("ints", ints));
    EXPECT_TRUE(PrefsIntArray::SetIntArray("noInts", {}));
    EXPECT_TRUE(PrefsIntArray::SetFloatArray("floats", floats));
    EXPECT_TRUE(PrefsIntArray::SetVector2Array("v2", v2));
    EXPECT_TRUE(PrefsIntArray::SetVector3Array("v3", v3));
    EXPECT_TRUE(PrefsIntArray::SetQuaternionArray("quats", quats));
    EXPECT_TRUE(PrefsIntArray::SetColorArray("colours", colours));
    EXPECT_TRUE(PrefsIntArray::SetBoolArray("bools", bools));
    EXPECT_TRUE(PrefsIntArray::SetStringArray("strings", strings));
    EXPECT_TRUE(PrefsIntArray::SetBool("bool", true));
    for (std::size_t i = 0; i < std::size(longs); ++i) PrefsIntArray::SetLong("long" + std::to_string(i), longs[i]);
    EXPECT_TRUE(PrefsIntArray::SetVector2("vector2", {3, 4}));
    EXPECT_TRUE(PrefsIntArray::SetVector3("vector3", {5, 6, 7}));
    EXPECT_TRUE(PrefsIntArray::SetQuaternion("quat", {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(PrefsIntArray::SetColor("colour", {0.1f, 0.2f, 0.3f, 0.4f}));
    restart();

    EXPECT_EQ(PrefsIntArray::GetIntArray("ints"), ints);
    EXPECT_TRUE(PrefsIntArray::GetIntArray("noInts").empty());
    const std::vector<float> readFloats = PrefsIntArray::GetFloatArray("floats");
    ASSERT_EQ(readFloats.size(), floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(readFloats[i]), std::bit_cast<std::uint32_t>(floats[i])) << i;
    EXPECT_EQ(PrefsIntArray::GetVector2Array("v2"), v2);
    EXPECT_EQ(PrefsIntArray::GetVector3Array("v3"), v3);
    const std::vector<Quaternion> readQuats = PrefsIntArray::GetQuaternionArray("quats");
    ASSERT_EQ(readQuats.size(), 1u);
    EXPECT_EQ(readQuats[0].x, 0.1f);
    EXPECT_EQ(readQuats[0].w, 0.9f);
    EXPECT_EQ(PrefsIntArray::GetColorArray("colours"), colours);
    EXPECT_EQ(PrefsIntArray::GetBoolArray("bools"), bools);
    EXPECT_EQ(PrefsIntArray::GetStringArray("strings"), strings);
    EXPECT_TRUE(PrefsIntArray::GetBool("bool"));
    for (std::size_t i = 0; i < std::size(longs); ++i)
        EXPECT_EQ(PrefsIntArray::GetLong("long" + std::to_string(i)), longs[i]) << longs[i];
    EXPECT_EQ(PrefsIntArray::GetVector2("vector2", {}), Vector2(3, 4));
    EXPECT_EQ(PrefsIntArray::GetVector3("vector3"), Vector3(5, 6, 7));
    const Quaternion q = PrefsIntArray::GetQuaternion("quat");
    EXPECT_EQ(q.x, 0.5f);
    EXPECT_EQ(q.w, 0.5f);
    EXPECT_EQ(PrefsIntArray::GetColor("colour"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // Logging is on and the sink keeps every level, so this shows that well-formed entries read
    // without any message, the empty array included.
    EXPECT_TRUE(logs.empty());
}

// Entries a damaged or older save may hold. Each reads as empty, says which key, and stays as it
// was; none stops a start.
TEST_F(PrefsIntArrayTest, UnusableEntriesReadAsEmpty) {
    // Each case stores one entry, reads it through one getter and names part of the expected
    // message. The reader returns only a size, so getters of different element types fit one
    // table.
    const struct {
        const char* name;
        const char* text;  // null: the key holds the int 5
        std::function<std::size_t()> read;
        const char* logged;
    } cases[] = {
        {"ints read as floats", "AQEAAAAAAQAA", [] { return PrefsIntArray::GetFloatArray("k").size(); },
         "not an array of Float"},
        {"floats read as vector2s", "AAAAgD8=", [] { return PrefsIntArray::GetVector2Array("k").size(); },
         "does not fit"},
        {"three bytes", "AQAA", [] { return PrefsIntArray::GetIntArray("k").size(); }, "does not fit"},
        {"empty text", "", [] { return PrefsIntArray::GetIntArray("k").size(); }, "does not fit"},
        {"an int entry", nullptr, [] { return PrefsIntArray::GetIntArray("k").size(); }, "does not fit"},
        {"not Base64", "not base64!", [] { return PrefsIntArray::GetIntArray("k").size(); }, "not Base64"},
        {"Base64 cut short", "AQE", [] { return PrefsIntArray::GetColorArray("k").size(); }, "not Base64"},
        {"padding inside", "AQ==AQ==", [] { return PrefsIntArray::GetIntArray("k").size(); }, "not Base64"},
        {"bools not Base64", "Ag*AAAA=", [] { return PrefsIntArray::GetBoolArray("k").size(); }, "not Base64"},
        {"bools too short", "Ag==", [] { return PrefsIntArray::GetBoolArray("k").size(); }, "not an array of Bool"},
        {"ints read as bools", "AQEAAAAAAQAA", [] { return PrefsIntArray::GetBoolArray("k").size(); },
         "not an array of Bool"},
        {"bool count past its bytes", "AhAAAAAB", [] { return PrefsIntArray::GetBoolArray("k").size(); },
         "does not fit"},
        {"negative bool count", "Av////8=", [] { return PrefsIntArray::GetBoolArray("k").size(); }, "does not fit"},
        {"strings without separator", "AwIBabc", [] { return PrefsIntArray::GetStringArray("k").size(); },
         "not a string array"},
        {"separator too early", "Aw|abc", [] { return PrefsIntArray::GetStringArray("k").size(); },
         "not a string array"},
        {"string header not Base64", "Aw#B|abc", [] { return PrefsIntArray::GetStringArray("k").size(); },
         "not Base64"},
        {"ints read as strings", "AQ==|abc", [] { return PrefsIntArray::GetStringArray("k").size(); },
         "not an array of String"},
        {"strings past the end", "AwU=|ab", [] { return PrefsIntArray::GetStringArray("k").size(); }, "ends inside"},
        {"second string past the end", "AwEC|ab", [] { return PrefsIntArray::GetStringArray("k").size(); },
         "ends inside"},
        {"string splitting a character", "AwE=|\xF0\x9F\x98\x80",
         [] { return PrefsIntArray::GetStringArray("k").size(); }, "ends inside"},
        {"corrupt with a default size", "###", [] { return PrefsIntArray::GetIntArray("k", 0, 6).size(); },
         "not Base64"},
    };
    Log::setEnabled(false);  // as after start-up: damaged entries are still reported
    for (const auto& c : cases) {
        PrefStore::deleteAll();
        if (c.text)
            PrefStore::setString("k", c.text);
        else
            PrefStore::setInt("k", 5);
        // Written by an earlier run: the reads happen after a fresh open.
        restart();
        // Cleared after the restart, so that only messages from the read itself count.
        logs.clear();
        // The last case asks for a default of six elements and still gets none: the default is for
        // absent keys, not for damaged ones.
        EXPECT_EQ(c.read(), 0u) << c.name;
        EXPECT_TRUE(loggedWith("'k'")) << c.name;
        EXPECT_TRUE(loggedWith(c.logged)) << c.name;
        if (c.text)
            EXPECT_EQ(PrefStore::getString("k"), c.text) << c.name;
        else
            EXPECT_EQ(PrefStore::getInt("k"), 5) << c.name;
    }
}

TEST_F(PrefsIntArrayTest, NotBase64IsAWarning) {
    PrefStore::setString("formation", "%%%%");
    EXPECT_TRUE(PrefsIntArray::GetIntArray("formation").empty());
    // Exactly one message: the failed decode is reported once, and no later check adds a second
    // line. The ASSERT also guards the indexing below.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, Log::Level::Warning);
    EXPECT_NE(logs[0].message.find("'formation'"), std::string::npos);
}

TEST_F(PrefsIntArrayTest, DefaultsOnlyForAbsentKeys) {
    EXPECT_EQ(PrefsIntArray::GetIntArray("absent", 0, 6), std::vector<std::int32_t>(6, 0));
    EXPECT_EQ(PrefsIntArray::GetFloatArray("absent", 1.5f, 2), (std::vector<float>{1.5f, 1.5f}));
    EXPECT_EQ(PrefsIntArray::GetVector2Array("absent", {1, 2}, 2), (std::vector<Vector2>{{1, 2}, {1, 2}}));
    EXPECT_EQ(PrefsIntArray::GetBoolArray("absent", true, 3), std::vector<bool>(3, true));
    EXPECT_EQ(PrefsIntArray::GetStringArray("absent", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsIntArray::GetColorArray("absent", Color::black(), 1), std::vector<Color>{Color::black()});
    // A negative size gives an empty array rather than a huge one.
    EXPECT_TRUE(PrefsIntArray::GetIntArray("absent", 3, -2).empty());
    EXPECT_TRUE(PrefsIntArray::GetIntArray("absent").empty());
    EXPECT_TRUE(PrefsIntArray::GetStringArray("absent").empty());

    // A stored array, also an empty one, wins over the default.
    PrefsIntArray::SetIntArray("stored", {});
    EXPECT_TRUE(PrefsIntArray::GetIntArray("stored", 0, 6).empty());

    EXPECT_FALSE(PrefsIntArray::GetBool("absent"));
    EXPECT_TRUE(PrefsIntArray::GetBool("absent", true));
    // 2 reads as false even when the default is true: the key exists, so the default plays no
    // part, and not every nonzero int counts as true.
    PrefStore::setInt("two", 2);
    EXPECT_FALSE(PrefsIntArray::GetBool("two"));
    EXPECT_FALSE(PrefsIntArray::GetBool("two", true));

    // High half -3, low half 0xFFFFFFF0. The low literal is unsigned, so widening it fills the
    // upper bits with zeros and leaves the -3 intact.
    const std::int64_t def = std::int64_t{-3} << 32 | 0xFFFFFFF0u;
    EXPECT_EQ(PrefsIntArray::GetLong("absent", def), def);
    EXPECT_EQ(PrefsIntArray::GetLong("absent"), 0);
    // Each half falls back on its own: a low half alone keeps the default's high half.
    PrefStore::setInt(std::string("half") + PrefsIntArray::kLowSuffix, 1);
    EXPECT_EQ(PrefsIntArray::GetLong("half", def), (std::int64_t{-3} << 32) + 1);
}

TEST_F(PrefsIntArrayTest, SingleValuesFromShortOrAbsentEntries) {
    // Three floats are enough for a Vector2 or a Vector3 but too few for a Quaternion or a Color,
    // and those types react differently to a short entry.
    const float three[] = {1, 2, 3};
    PrefsIntArray::SetFloatArray("three", three);
    PrefStore::setString("corrupt", "!!");

    EXPECT_EQ(PrefsIntArray::GetVector2("absent", {7, 8}), Vector2(7, 8));
    EXPECT_EQ(PrefsIntArray::GetVector2("three", {7, 8}), Vector2(1, 2));
    // The key exists, so its damaged entry gives zeros and not the default (7, 8).
    EXPECT_EQ(PrefsIntArray::GetVector2("corrupt", {7, 8}), Vector2(0, 0));
    EXPECT_EQ(PrefsIntArray::GetVector3("absent"), Vector3(0, 0, 0));
    EXPECT_EQ(PrefsIntArray::GetVector3("absent", {1, 1, 1}), Vector3(1, 1, 1));
    EXPECT_EQ(PrefsIntArray::GetVector3("three", {9, 9, 9}), Vector3(1, 2, 3));

    // One float short: the result is the identity rotation, not (1, 2, 3) with a filled-in w.
    const Quaternion fromThree = PrefsIntArray::GetQuaternion("three");
    EXPECT_EQ(fromThree.x, 0.f);
    EXPECT_EQ(fromThree.y, 0.f);
    EXPECT_EQ(fromThree.z, 0.f);
    EXPECT_EQ(fromThree.w, 1.f);
    EXPECT_EQ(PrefsIntArray::GetQuaternion("absent", {1, 2, 3, 4}).x, 1.f);
    // A short colour becomes all zeros, alpha included, and does not keep the three channels that
    // are there.
    EXPECT_EQ(PrefsIntArray::GetColor("three"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(PrefsIntArray::GetColor("corrupt", Color::white()), (Color{0, 0, 0, 0}));
    EXPECT_EQ(PrefsIntArray::GetColor("absent", Color::white()), Color::white());
}

TEST_F(PrefsIntArrayTest, StringArraysRefuseTextsTheyCouldNotReadBack) {
    // The earlier value has to survive each refused write, so it is stored before the first case
    // and again after each accepted one.
    EXPECT_TRUE(PrefsIntArray::SetStringArray("k", std::vector<std::string>{"old"}));
    // The limit is 255 UTF-16 units per string, not bytes or characters: 127 emoji and one letter
    // make 2 * 127 + 1 = 255 and fit, while 128 emoji make 256 and do not.
    const struct {
        const char* name;
        std::string text;
        bool stored;
    } cases[] = {
        {"255 units", std::string(255, 'x'), true},
        {"255 units with pairs", utf16Units(127, 1), true},
        {"256 units", std::string(256, 'x'), false},
        {"256 units with pairs", utf16Units(128, 0), false},
        {"not UTF-8", "ab\xFF", false},
        {"a lead byte alone", "\xE2", false},
    };
    for (const auto& c : cases) {
        logs.clear();
        // The bad text comes second, after a valid one, so a refusal must reject the array as a
        // whole and leave nothing half written.
        const std::vector<std::string> array{"first", c.text};
        EXPECT_EQ(PrefsIntArray::SetStringArray("k", array), c.stored) << c.name;
        if (c.stored) {
            EXPECT_EQ(PrefsIntArray::GetStringArray("k"), array) << c.name;
            PrefsIntArray::SetStringArray("k", std::vector<std::string>{"old"});
        } else {
            EXPECT_EQ(PrefsIntArray::GetStringArray("k"), std::vector<std::string>{"old"}) << c.name;
            EXPECT_TRUE(loggedWith("'k'")) << c.name;
        }
    }
}

TEST_F(PrefsIntArrayTest, ShowArrayTypeNamesTheStoredType) {
    PrefsIntArray::SetIntArray("ints", std::vector<std::int32_t>{1});
    PrefsIntArray::SetStringArray("strings", std::vector<std::string>{"a|b"});
    // A single quaternion is stored as a plain float array, which is why its type shows as Float
    // below.
    PrefsIntArray::SetQuaternion("quat", {});
    PrefStore::setString("empty", "");
    PrefStore::setString("odd", "CQ==");
    PrefStore::setString("broken", "@@");
    // An absent key and an empty text both stay silent, while a text that does not decode is
    // reported.
    const struct {
        const char* key;
        const char* logged;  // null: nothing
    } cases[] = {
        {"ints", "ints: Int32"},     {"strings", "strings: String"}, {"quat", "quat: Float"},
        {"odd", "unknown type 9"},   {"broken", "not Base64"},       {"empty", nullptr},
        {"absent", nullptr},
    };
    for (const auto& c : cases) {
        logs.clear();
        PrefsIntArray::ShowArrayType(c.key);
        if (c.logged)
            EXPECT_TRUE(loggedWith(c.logged)) << c.key;
        else
            EXPECT_TRUE(logs.empty()) << c.key;
    }
}

TEST_F(PrefsIntArrayTest, SettersStageUntilSave) {
    PrefsIntArray::SetIntArray("ints", std::vector<std::int32_t>{4});
    // Closed without a Save, so the staged value is lost and the key is missing after the reopen.
    PrefStore::close();
    ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    EXPECT_FALSE(PrefStore::hasKey("ints"));

    PrefsIntArray::SetIntArray("ints", std::vector<std::int32_t>{4});
    restart();
    EXPECT_EQ(PrefsIntArray::GetIntArray("ints"), std::vector<std::int32_t>{4});
}

}  // namespace
