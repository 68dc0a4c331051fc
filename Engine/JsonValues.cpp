#include "Engine/JsonValues.h"

namespace engine {

namespace {

// The deepest nesting of brackets outside texts; stops counting once past the limit.
std::size_t nestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inText = false, escaped = false;
    for (char c : text) {
        if (inText) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
            continue;
        }
        if (c == '"') inText = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

}  // namespace

std::optional<Value> JsonValues::read(std::string_view text, std::string& error) {
    if (nestingDepth(text, kMaxDepth) > kMaxDepth) {
        error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::parse_error& e) {
        // The library's own message quotes the text it read; only the place is given.
        error = "not valid JSON (stopped at byte " + std::to_string(e.byte) + ")";
    } catch (const std::exception&) {
        error = "not valid JSON";
    }
    return std::nullopt;
}

std::string JsonValues::write(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine
