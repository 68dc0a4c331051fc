/*
 * Feeds JSON text and files to the parser and to `JsonReader`, and checks both the values that
 * come out and the exact wording and place of each complaint. Parser tests look at the single
 * `JsonError` filled in by a failed call. Reader tests parse a document first, then pass one
 * `errors` vector to a root reader; child and element readers add to that same vector. Fields are
 * read first and `finish()` is called last, because it also reports the keys that no read asked
 * for.
 */
#include "Engine/Json.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine {
namespace {

using nlohmann::json;

// A helper that returns a value cannot use a fatal ASSERT, so a failed parse is recorded and a
// null document is returned. The calling test then carries on without touching an empty optional.
json parse(const std::string& text) {
    JsonError error;
    std::optional<json> v = Json::parseText(text, "test.json", error);
    EXPECT_TRUE(v.has_value()) << error.text();
    return v.value_or(json());
}

// Used as failure output, so a wrong error count also shows which errors arrived, one per line.
std::string joined(const std::vector<JsonError>& errors) {
    std::string out;
    for (const JsonError& e : errors) out += e.text() + "\n";
    return out;
}

TEST(Json, SyntaxErrorsGiveLineAndColumn) {
    struct Case {
        std::string text;
        std::string where;
        std::string inMessage;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\": tru }", "line 2, column 10", "invalid literal"},
        {"{\"a\": 1", "line 1, column 8", "unexpected end of input"},
        {"", "line 1, column 1", "unexpected end of input"},
        {"[1,\n\n  1e400]", "line 3, column 7", "number overflow"},
        {"{\"a\": 1} x", "line 1, column 10", "expected end of input"},
        {"[\"bad \xff byte\"]", "line 1, column 7", "UTF-8"},
        {"{\"a\": 1,}", "line 1, column 9", "object key"},
    };
    for (const Case& c : cases) {
        // A fresh error for each case, so that text left by the previous case cannot satisfy the
        // checks.
        JsonError error;
        EXPECT_FALSE(Json::parseText(c.text, "broken.json", error).has_value()) << c.text;
        EXPECT_EQ(error.file, "broken.json");
        EXPECT_EQ(error.where, c.where) << c.text;
        EXPECT_NE(error.message.find(c.inMessage), std::string::npos) << error.message;
        // The library starts its own exception texts with this tag; it must not reach the person
        // reading the message.
        EXPECT_EQ(error.message.find("json.exception"), std::string::npos) << error.message;
    }

    JsonError error;
    // Opens a string and never closes it, so the offending token is the whole 100000 characters.
    EXPECT_FALSE(Json::parseText("[\"" + std::string(100000, 'x'), "long.json", error).has_value());
    EXPECT_LT(error.message.size(), 300u);  // the unterminated string is not quoted whole
    // These two bytes can never occur in UTF-8. With its default settings `dump()` throws on
    // invalid UTF-8, so the next check fails if the message repeats them raw.
    EXPECT_FALSE(Json::parseText("[\"\xff\xfe", "bytes.json", error).has_value());
    EXPECT_NO_THROW(json(error.message).dump());  // printable as UTF-8
    // Depth has a limit of its own: 100000 open brackets must end in an ordinary error, not in
    // exhausted stack.
    EXPECT_FALSE(Json::parseText(std::string(100000, '['), "deep.json", error).has_value());
    EXPECT_NE(error.message.find("nested deeper"), std::string::npos);

    EXPECT_EQ((JsonError{"a.json", "line 1, column 2", "bad"}.text()), "a.json: line 1, column 2: bad");
    // With no place given, its separator goes too, so there is no empty gap between file and
    // message.
    EXPECT_EQ((JsonError{"a.json", "", "bad"}.text()), "a.json: bad");
}

TEST(Json, ARepeatedKeyIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        std::string where;
        std::string key;
    };
    const Case cases[] = {
        {"{\"grade\": \"Magic\", \"grade\": \"Mythic\"}", "line 1, column 20", "grade"},
        {"{\"list\": [\n  {\"id\": 1},\n  {\"id\": 2,\n   \"id\": 3}]}", "line 4, column 4", "id"},
        {"{\"a\": 1, \"\\u0061\": 2}", "line 1, column 10", "a"},  // the same key, spelt escaped
        {"{\"x\\\"y\": 1,\n\"x\\\"y\": 2}", "line 2, column 1", "x\"y"},
    };
    for (const Case& c : cases) {
        JsonError error;
        EXPECT_FALSE(Json::parseText(c.text, "dup.json", error).has_value()) << c.text;
        EXPECT_EQ(error.text(), "dup.json: " + c.where + ": duplicate key '" + c.key + "'") << c.text;
    }
    // One key in each of several objects is no repeat.
    EXPECT_EQ(parse("[{\"id\": 1}, {\"id\": 2, \"sub\": {\"id\": 3}}]").size(), 2u);
}

TEST(Json, ParseFileReadsOrSaysWhy) {
    // `mkdtemp` needs the six trailing X characters and overwrites them in place, which is why the
    // path is kept in a mutable string and `dir` holds the real name only after the call.
    std::string dir = (std::filesystem::temp_directory_path() / "json-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string path = dir + "/good.json";
    // The three leading bytes are a UTF-8 byte order mark, which must be skipped. The stream is a
    // temporary, so it is flushed and closed at the end of this statement, before the file is read
    // back.
    std::ofstream(path) << "\xEF\xBB\xBF{\"list\": [1, 2.5, \"x\", null, true]}";

    JsonError error;
    std::optional<json> v = Json::parseFile(path, error);
    ASSERT_TRUE(v.has_value()) << error.text();
    EXPECT_EQ((*v)["list"].size(), 5u);

    EXPECT_FALSE(Json::parseFile(dir + "/absent.json", error).has_value());
    EXPECT_EQ(error.file, dir + "/absent.json");
    EXPECT_NE(error.message.find("cannot open"), std::string::npos);
    EXPECT_FALSE(Json::parseFile(dir, error).has_value());  // a folder
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // Unless the file type is checked first, the test hangs instead of failing.
    ASSERT_EQ(mkfifo((dir + "/pipe.json").c_str(), 0600), 0);
    EXPECT_FALSE(Json::parseFile(dir + "/pipe.json", error).has_value());  // refused, never waited on
    EXPECT_EQ(error.message, "refused: a FIFO");
    std::filesystem::remove_all(dir);
}

enum class Grade { Common, Rare, Epic };

// The lookup handed to the enum reads. An empty result means the name is unknown, which the reader
// turns into an error; matching is exact, including case.
std::optional<Grade> gradeNamed(std::string_view name) {
    if (name == "Common") return Grade::Common;
    if (name == "Rare") return Grade::Rare;
    if (name == "Epic") return Grade::Epic;
    return std::nullopt;
}

// Every key of the document is asked for, so `finish()` has nothing left to report. `extra` and
// `lost` are asked for but absent, which is no error for optional fields.
TEST(JsonReader, ReadsACompleteRecordWithoutComplaint) {
    json doc = parse(R"({
        "id": 7, "big": -9000000000, "flag": true, "speed": 1.5, "range": 3, "name": "Ash",
        "tags": ["a", "b"], "grid": [[1, 2], [3]], "grade": "Epic",
        "stats": {"hp": 100}, "spells": [{"id": 1}, {"id": 2}]
    })");
    std::vector<JsonError> errors;
    JsonReader r(doc, "heroes.json", "heroes[0]", errors);
    // `lost` starts at a value other than zero so that an absent field being overwritten with a
    // default would show. `extra` below starts at `Rare` for the same reason.
    int id = 0, hp = 0, lost = 5;
    // -9000000000 lies outside the 32-bit range, so this read fails if the value passes through an
    // `int` on the way.
    std::int64_t big = 0;
    bool flag = false;
    float speed = 0;
    double range = 0;
    std::string name;
    std::vector<std::string> tags;
    std::vector<std::vector<int>> grid;
    Grade grade = Grade::Common, extra = Grade::Rare;
    EXPECT_TRUE(r.required("id", id));
    EXPECT_TRUE(r.required("big", big));
    EXPECT_TRUE(r.required("flag", flag));
    EXPECT_TRUE(r.required("speed", speed));
    EXPECT_TRUE(r.optional("range", range));  // a whole number serves as a double
    EXPECT_TRUE(r.required("name", name));
    EXPECT_TRUE(r.required("tags", tags));
    EXPECT_TRUE(r.required("grid", grid));
    EXPECT_TRUE(r.requiredEnum("grade", grade, gradeNamed));
    EXPECT_TRUE(r.optionalEnum("extra", extra, gradeNamed));
    EXPECT_TRUE(r.optional("lost", lost));
    EXPECT_TRUE(r.child("stats").required("hp", hp));
    JsonReader spells = r.child("spells");
    // Fatal, because the loop and the ids compared at the end depend on both elements being there.
    ASSERT_EQ(spells.size(), 2u);
    std::vector<int> spellIds;
    for (std::size_t i = 0; i < spells.size(); ++i) {
        int spellId = 0;
        spells.element(i).required("id", spellId);
        spellIds.push_back(spellId);
    }
    EXPECT_TRUE(r.finish()) << joined(errors);
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(id, 7);
    EXPECT_EQ(big, -9000000000LL);
    EXPECT_TRUE(flag);
    EXPECT_EQ(speed, 1.5f);
    EXPECT_EQ(range, 3.0);
    EXPECT_EQ(name, "Ash");
    EXPECT_EQ(tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_EQ(grade, Grade::Epic);
    EXPECT_EQ(extra, Grade::Rare);  // absent: kept
    EXPECT_EQ(lost, 5);
    EXPECT_EQ(hp, 100);
    EXPECT_EQ(spellIds, (std::vector<int>{1, 2}));
}

TEST(JsonReader, WrongValuesAreReportedAndLeaveTheOutputAlone) {
    using Read = std::function<bool(JsonReader&)>;
    // Builds a read whose target type is that of the sample, so `as(0u)` reads an `unsigned` and
    // `as(std::uint64_t{0})` a 64-bit one. The closure owns its copy and is mutable because the
    // read writes into it; comparing with `before` proves that a failed read wrote nothing.
    auto as = [](auto sample) {
        return Read([sample](JsonReader& r) mutable {
            auto before = sample;
            bool ok = r.required("v", sample);
            EXPECT_TRUE(sample == before) << "output changed";
            return ok;
        });
    };
    struct Case {
        const char* value;
        Read read;
        std::string where;
        std::string message;
    };
    // A value of the wrong kind gets a plain message, while a whole number that does not fit gets
    // one with the limits of the target: 3000000000 exceeds the `int` maximum of 2147483647. `2.0`
    // is refused because it is written as a fraction. For arrays the place names the bad element,
    // and the target keeps its old contents even when earlier elements were good: `[1, "x", 3]`
    // leaves `{9}`.
    const Case cases[] = {
        {"\"5\"", as(0), "rec.v", "expected a whole number, got string"},
        {"1.5", as(0), "rec.v", "expected a whole number, got 1.5"},
        {"2.0", as(0), "rec.v", "expected a whole number, got 2.0"},
        {"-1", as(0u), "rec.v", "expected a whole number from 0 to 4294967295, got -1"},
        {"-1", as(std::uint64_t{0}), "rec.v", "expected a whole number from 0 to 18446744073709551615, got -1"},
        {"3000000000", as(0), "rec.v", "expected a whole number from -2147483648 to 2147483647, got 3000000000"},
        {"-3000000000", as(0), "rec.v", "expected a whole number from -2147483648 to 2147483647, got -3000000000"},
        {"9223372036854775808", as(std::int64_t{0}), "rec.v",
         "expected a whole number from -9223372036854775808 to 9223372036854775807, got 9223372036854775808"},
        {"true", as(0), "rec.v", "expected a whole number, got true"},
        {"1", as(false), "rec.v", "expected true or false, got 1"},
        {"1e300", as(0.f), "rec.v", "expected a number within the range of a float, got 1e+300"},
        {"\"1\"", as(0.0), "rec.v", "expected a number, got string"},
        {"null", as(std::string("keep")), "rec.v", "expected a string, got null"},
        {"{}", as(std::vector<int>{9}), "rec.v", "expected an array, got object"},
        {"[1, \"x\", 3]", as(std::vector<int>{9}), "rec.v[1]", "expected a whole number, got string"},
        {"[[1], [2.5]]", as(std::vector<std::vector<int>>{}), "rec.v[1][0]", "expected a whole number, got 2.5"},
        {"\"Epik\"",
         [](JsonReader& r) {
             Grade g = Grade::Rare;
             bool ok = r.requiredEnum("v", g, gradeNamed);
             EXPECT_EQ(g, Grade::Rare);
             return ok;
         },
         "rec.v", "unknown name 'Epik'"},
        {"2", [](JsonReader& r) { Grade g; return r.optionalEnum("v", g, gradeNamed); }, "rec.v",
         "expected a name, got 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        json doc = parse(std::string("{\"v\": ") + c.value + "}");
        std::vector<JsonError> errors;
        JsonReader r(doc, "f.json", "rec", errors);
        EXPECT_FALSE(c.read(r));
        EXPECT_FALSE(r.finish());
        // Exactly one error: a field that was read and refused still counts as asked for, so
        // `finish()` does not list `v` again as unknown.
        ASSERT_EQ(errors.size(), 1u) << joined(errors);
        EXPECT_EQ(errors[0].file, "f.json");
        EXPECT_EQ(errors[0].where, c.where);
        EXPECT_EQ(errors[0].message, c.message);
    }

    // The widest targets take the whole range.
    json doc = parse(R"({"u": 18446744073709551615, "s": -9223372036854775808})");
    std::vector<JsonError> errors;
    // The root path is empty here, so field names stand alone in places, without a leading dot.
    JsonReader r(doc, "f.json", "", errors);
    std::uint64_t u = 0;
    std::int64_t s = 0;
    EXPECT_TRUE(r.required("u", u) && r.required("s", s));
    EXPECT_EQ(u, UINT64_MAX);
    EXPECT_EQ(s, INT64_MIN);
}

// Errors from reads come first, in the order of the reads; unknown keys follow when `finish()`
// runs on the root. That one call covers nested records too: `lvl` is found although the reader
// for `spells[1]` was a temporary and is long gone.
TEST(JsonReader, MissingAndUnknownFieldsAreNamedWithTheirPath) {
    json doc = parse(R"({
        "id": 1, "grde": "Rare",
        "stats": {"hp": "lots", "armour": 2},
        "spells": [{"id": 1}, {"id": 2, "lvl": 3}, {}]
    })");
    std::vector<JsonError> errors;
    JsonReader r(doc, "heroes.json", "heroes[2]", errors);
    int id = 0, hp = -1, grade = -1, n = 0;
    r.required("id", id);
    EXPECT_FALSE(r.required("grade", grade));
    EXPECT_EQ(grade, -1);
    JsonReader stats = r.child("stats");
    EXPECT_FALSE(stats.required("hp", hp));
    // Read only so that `armour` counts as known; otherwise it would join the unknown keys
    // expected below.
    stats.optional("armour", n);
    JsonReader spells = r.child("spells");
    // The third element is an empty object, which gives the missing `id` at `spells[2]`.
    for (std::size_t i = 0; i < spells.size(); ++i) spells.element(i).required("id", n);
    JsonReader missing = r.child("equipment");  // reported once; reads through it say nothing more
    EXPECT_FALSE(missing.required("slot", n));
    missing.child("deeper").required("x", n);
    EXPECT_FALSE(r.finish());

    std::vector<std::string> texts;
    for (const JsonError& e : errors) texts.push_back(e.text());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "heroes.json: heroes[2].grade: missing required field 'grade'",
                         "heroes.json: heroes[2].stats.hp: expected a whole number, got string",
                         "heroes.json: heroes[2].spells[2].id: missing required field 'id'",
                         "heroes.json: heroes[2].equipment: missing required field 'equipment'",
                         "heroes.json: heroes[2]: unknown key 'grde'",
                         "heroes.json: heroes[2].spells[1]: unknown key 'lvl'",
                     }));
}

// A reader over the wrong kind of value complains once and then stays silent, so one mistake in a
// file does not bury the others. The key `a` inside the refused `list` is not reported as unknown
// either.
TEST(JsonReader, ShapeMismatchIsReportedOnce) {
    json doc = parse(R"({"list": {"a": 1}, "record": [1, 2]})");
    std::vector<JsonError> errors;
    JsonReader r(doc, "f.json", "", errors);
    int n = 0;
    JsonReader list = r.child("list");
    list.element(0).required("x", n);
    list.element(1).required("x", n);
    JsonReader record = r.child("record");
    record.required("a", n);
    record.optional("b", n);
    // A second reader over the same value, this time used as the array it is, so only the index is
    // wrong: 5 in an array of 2.
    JsonReader array = r.child("record");
    array.element(5);
    // A caller's own check adds its message under the field's path, and it makes `finish()` fail
    // like any other error.
    r.fail("record", "needs three entries");
    EXPECT_FALSE(r.finish());
    std::vector<std::string> texts;
    for (const JsonError& e : errors) texts.push_back(e.where + ": " + e.message);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "list: expected an array, got object",
                         "record: expected an object, got array",
                         "record[5]: no such element; the array has 2",
                         "record: needs three entries",
                     }));
}

}  // namespace
}  // namespace engine
