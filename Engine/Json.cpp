#include "Engine/Json.h"

#include "Engine/FileText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>

namespace engine {

using nlohmann::json;

std::string JsonError::text() const {
    std::string out;
    for (const std::string* part : {&file, &where, &message}) {
        if (part->empty()) continue;
        if (!out.empty()) out += ": ";
        out += *part;
    }
    return out;
}

namespace {

// Content is shallow; a limit keeps hostile nesting from exhausting the stack of code that
// recurses over a document.
constexpr std::size_t kMaxDepth = 512;

// Builds the document like the library's own parser, but reports every failure (also number
// overflow, which the library raises without a position) with the byte where it stopped.
class DomBuilder final : public nlohmann::json_sax<json> {
public:
    json root;
    bool failed = false;
    bool tooDeep = false;
    std::optional<std::string> duplicateKey;  // set when an object names a key twice
    std::size_t failedAt = 0;  // 1-based count of bytes read
    std::string failure;

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t&) override { return false; }  // JSON text has no binary values
    bool start_object(std::size_t) override { return open(json::object()); }
    bool key(string_t& k) override {
        json& object = *stack_.back();
        // The library would let the last one win; a repeated key is almost always an authoring slip.
        if (object.contains(k)) {
            duplicateKey = k;
            return false;
        }
        target_ = &object[k];
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        failed = true;
        failedAt = position;
        failure = e.what();
        return false;
    }

private:
    template <class V>
    json* place(V&& v) {
        if (stack_.empty()) {
            root = json(std::forward<V>(v));
            return &root;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(json(std::forward<V>(v)));
            return &top.back();
        }
        *target_ = json(std::forward<V>(v));
        return target_;
    }
    template <class V>
    bool put(V&& v) {
        place(std::forward<V>(v));
        return true;
    }
    bool open(json&& container) {
        if (stack_.size() >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }

    std::vector<json*> stack_;
    json* target_ = nullptr;
};

// Reads the text like a pointer while counting the bytes the parser has taken, so a stop the
// parser does not report (a repeated key) can still be placed.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char* start = nullptr;
    std::size_t* taken = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        *taken = static_cast<std::size_t>(at - start);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
};

// The library's messages start with an id and its own position; the position is given separately.
std::string plainMessage(std::string what) {
    if (!what.empty() && what[0] == '[') {
        std::size_t close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        std::size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
    }
    return what;
}

// Keeps a message printable and short: the library quotes the text it last read, which may be a
// whole unterminated string or hold bytes that are not UTF-8.
std::string tidy(const std::string& message) {
    constexpr std::size_t kLimit = 200;
    std::string out;
    for (std::size_t i = 0; i < message.size() && out.size() < kLimit;) {
        unsigned char c = static_cast<unsigned char>(message[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        bool valid = len > 0 && i + len <= message.size();
        for (std::size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(message[i + k]) >> 6) == 0x2;
        if (valid) {
            out.append(message, i, len);
            i += len;
        } else {
            out += '?';
            ++i;
        }
    }
    if (out.size() >= kLimit) out += "...";
    return out;
}

std::string lineAndColumn(std::string_view text, std::size_t bytesRead) {
    std::size_t end = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    std::size_t column = (bytesRead > 0 ? bytesRead : 1) - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the key whose closing quote is the last byte taken begins: its opening quote.
std::size_t keyStart(std::string_view text, std::size_t taken) {
    std::size_t close = std::min(taken, text.size());
    while (close > 0 && text[close - 1] != '"') --close;
    if (close < 2) return 0;
    for (std::size_t j = close - 1; j-- > 0;) {
        if (text[j] != '"') continue;
        std::size_t slashes = 0;
        while (j > slashes && text[j - 1 - slashes] == '\\') ++slashes;
        if (slashes % 2 == 0) return j;
    }
    return 0;
}

}  // namespace

std::optional<json> Json::parseText(std::string_view text, const std::string& fileLabel, JsonError& error) {
    error = JsonError{fileLabel, "", ""};
    try {
        DomBuilder builder;
        std::size_t taken = 0;
        const CountingIterator first{text.data(), text.data(), &taken};
        const CountingIterator last{text.data() + text.size(), text.data(), &taken};
        bool ok = json::sax_parse(first, last, &builder);
        if (ok && !builder.failed && !builder.duplicateKey) return std::move(builder.root);
        if (builder.duplicateKey) {
            error.where = lineAndColumn(text, keyStart(text, taken) + 1);
            error.message = tidy("duplicate key '" + *builder.duplicateKey + "'");
        } else if (builder.tooDeep) {
            error.message = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else {
            error.where = lineAndColumn(text, builder.failedAt);
            error.message = tidy(plainMessage(builder.failure));
        }
    } catch (const std::exception& e) {
        error.message = tidy(plainMessage(e.what()));
    }
    return std::nullopt;
}

std::optional<json> Json::parseFile(const std::string& path, JsonError& error) {
    error = JsonError{path, "", ""};
    std::string text, reason;
    switch (readFileText(path, text, reason)) {
        case FileReadResult::CannotOpen: error.message = "cannot open: " + reason; return std::nullopt;
        case FileReadResult::CannotRead: error.message = "cannot read: " + reason; return std::nullopt;
        case FileReadResult::NotRegular:
        case FileReadResult::TooLarge: error.message = "refused: " + reason; return std::nullopt;
        case FileReadResult::Ok: break;
    }
    return parseText(text, path, error);
}

namespace jsondetail {

std::string describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case json::value_t::string: return "string";
        case json::value_t::array: return "array";
        case json::value_t::object: return "object";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return v.dump();
        default: return "binary data";
    }
}

namespace {

template <class I>
bool convertWhole(const json& v, I& out, std::string& why) {
    if (!v.is_number_integer()) {
        why = "expected a whole number, got " + describe(v);
        return false;
    }
    bool fits;
    if (v.is_number_unsigned()) {
        fits = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    } else {
        std::int64_t s = v.get<std::int64_t>();
        fits = s >= 0 ? static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                      : std::numeric_limits<I>::is_signed &&
                            s >= static_cast<std::int64_t>(std::numeric_limits<I>::min());
    }
    if (!fits) {
        why = "expected a whole number from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
              std::to_string(std::numeric_limits<I>::max()) + ", got " + describe(v);
        return false;
    }
    out = v.is_number_unsigned() ? static_cast<I>(v.get<std::uint64_t>()) : static_cast<I>(v.get<std::int64_t>());
    return true;
}

}  // namespace

bool convert(const json& v, bool& out, std::string& why) {
    if (!v.is_boolean()) {
        why = "expected true or false, got " + describe(v);
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool convert(const json& v, int& out, std::string& why) { return convertWhole(v, out, why); }
bool convert(const json& v, unsigned& out, std::string& why) { return convertWhole(v, out, why); }
bool convert(const json& v, long& out, std::string& why) { return convertWhole(v, out, why); }
bool convert(const json& v, unsigned long& out, std::string& why) { return convertWhole(v, out, why); }
bool convert(const json& v, long long& out, std::string& why) { return convertWhole(v, out, why); }
bool convert(const json& v, unsigned long long& out, std::string& why) { return convertWhole(v, out, why); }

bool convert(const json& v, double& out, std::string& why) {
    if (!v.is_number()) {
        why = "expected a number, got " + describe(v);
        return false;
    }
    out = v.get<double>();
    return true;
}

bool convert(const json& v, float& out, std::string& why) {
    double d;
    if (!convert(v, d, why)) return false;
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        why = "expected a number within the range of a float, got " + describe(v);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool convert(const json& v, std::string& out, std::string& why) {
    if (!v.is_string()) {
        why = "expected a string, got " + describe(v);
        return false;
    }
    out = v.get_ref<const std::string&>();
    return true;
}

}  // namespace jsondetail

struct JsonReader::Context {
    std::string file;
    std::vector<JsonError>* errors;
};

struct JsonReader::Node {
    const json* value = nullptr;
    std::string path;
    bool inert = false;          // missing or unusable: reads nothing, reports nothing
    bool shapeReported = false;  // "expected an object" said once per record
    bool finished = false;
    std::set<std::string, std::less<>> readKeys;
    std::vector<std::shared_ptr<Node>> children;
};

namespace {
const json& nullValue() {
    static const json v;
    return v;
}
}  // namespace

JsonReader::JsonReader(const json& value, std::string file, std::string path, std::vector<JsonError>& errors)
    : context_(std::make_shared<Context>(Context{std::move(file), &errors})), node_(std::make_shared<Node>()) {
    node_->value = &value;
    node_->path = std::move(path);
    errorsAtStart_ = errors.size();
}

JsonReader::JsonReader(std::shared_ptr<Context> context, std::shared_ptr<Node> node)
    : context_(std::move(context)), node_(std::move(node)), errorsAtStart_(context_->errors->size()) {}

void JsonReader::report(std::string where, std::string message) {
    context_->errors->push_back(JsonError{context_->file, std::move(where), std::move(message)});
}

std::string JsonReader::keyPath(std::string_view key) const {
    return node_->path.empty() ? std::string(key) : node_->path + "." + std::string(key);
}

bool JsonReader::broken() const { return node_->inert || !node_->value->is_object(); }

const json* JsonReader::field(std::string_view key, bool required) {
    Node& n = *node_;
    if (n.inert) return nullptr;
    if (!n.value->is_object()) {
        if (!n.shapeReported) report(n.path, "expected an object, got " + jsondetail::describe(*n.value));
        n.shapeReported = true;
        return nullptr;
    }
    n.readKeys.emplace(key);
    auto it = n.value->find(std::string(key));
    if (it != n.value->end()) return &*it;
    if (required) report(keyPath(key), "missing required field '" + std::string(key) + "'");
    return nullptr;
}

bool JsonReader::has(std::string_view key) const {
    return !node_->inert && node_->value->is_object() && node_->value->contains(std::string(key));
}

JsonReader JsonReader::child(std::string_view key) {
    auto node = std::make_shared<Node>();
    node->path = keyPath(key);
    const json* v = field(key, true);
    node->value = v ? v : &nullValue();
    node->inert = !v;
    node_->children.push_back(node);
    return JsonReader(context_, node);
}

JsonReader JsonReader::element(std::size_t index) {
    auto node = std::make_shared<Node>();
    node->path = node_->path + "[" + std::to_string(index) + "]";
    node->value = &nullValue();
    node->inert = true;
    Node& n = *node_;
    if (n.inert) {
    } else if (!n.value->is_array()) {
        if (!n.shapeReported) report(n.path, "expected an array, got " + jsondetail::describe(*n.value));
        n.shapeReported = true;
    } else if (index >= n.value->size()) {
        report(node->path, "no such element; the array has " + std::to_string(n.value->size()));
    } else {
        node->value = &(*n.value)[index];
        node->inert = false;
    }
    node_->children.push_back(node);
    return JsonReader(context_, node);
}

std::size_t JsonReader::size() const {
    if (node_->inert || !(node_->value->is_array() || node_->value->is_object())) return 0;
    return node_->value->size();
}

const std::string& JsonReader::path() const { return node_->path; }

void JsonReader::fail(std::string_view key, std::string message) {
    report(key.empty() ? node_->path : keyPath(key), std::move(message));
}

bool JsonReader::finish() {
    std::vector<Node*> pending{node_.get()};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        if (n->finished) continue;
        n->finished = true;
        if (!n->inert && !n->shapeReported && n->value->is_object())
            for (auto it = n->value->begin(); it != n->value->end(); ++it)
                if (!n->readKeys.count(it.key())) report(n->path, "unknown key '" + it.key() + "'");
        for (auto c = n->children.rbegin(); c != n->children.rend(); ++c) pending.push_back(c->get());
    }
    return context_->errors->size() == errorsAtStart_;
}

}  // namespace engine
