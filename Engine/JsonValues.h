#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A nested value of a JSON text: maps (keeping their keys' order), lists, texts, numbers, truth
// values and null.
using Value = nlohmann::ordered_json;

// The generic reader and writer between JSON text and nested values.
// - read never throws: a text that is not one JSON value (also an empty text, trailing garbage,
//   nesting deeper than kMaxDepth) gives none and an error naming the byte where it stopped; the
//   error never quotes the text, which may hold secrets.
// - A key given twice in an object keeps its last value.
// - write gives compact JSON with maps in their own order; invalid UTF-8 in a text is replaced,
//   never thrown on.
class JsonValues {
public:
    static constexpr std::size_t kMaxDepth = 256;

    static std::optional<Value> read(std::string_view text, std::string& error);
    static std::string write(const Value& value);
};

}  // namespace engine
