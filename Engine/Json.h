#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One problem in a JSON text: the file, the place ("line 3, column 7" or "heroes[2].grade") and
// what is wrong.
struct JsonError {
    std::string file;
    std::string where;
    std::string message;

    std::string text() const;  // "file: where: message", empty parts left out
};

// Parsing never throws: bad input gives none and fills the error with a line and column.
class Json {
public:
    static std::optional<nlohmann::json> parseText(std::string_view text, const std::string& fileLabel,
                                                   JsonError& error);
    static std::optional<nlohmann::json> parseFile(const std::string& path, JsonError& error);
};

namespace jsondetail {
// Strict conversions: no number from a string, no fraction into a whole number, no value outside the
// target's range. False with the reason, leaving out untouched.
bool convert(const nlohmann::json& v, bool& out, std::string& why);
bool convert(const nlohmann::json& v, int& out, std::string& why);
bool convert(const nlohmann::json& v, unsigned& out, std::string& why);
bool convert(const nlohmann::json& v, long& out, std::string& why);
bool convert(const nlohmann::json& v, unsigned long& out, std::string& why);
bool convert(const nlohmann::json& v, long long& out, std::string& why);
bool convert(const nlohmann::json& v, unsigned long long& out, std::string& why);
bool convert(const nlohmann::json& v, float& out, std::string& why);
bool convert(const nlohmann::json& v, double& out, std::string& why);
bool convert(const nlohmann::json& v, std::string& out, std::string& why);
std::string describe(const nlohmann::json& v);
}  // namespace jsondetail

// Strict reading of one content record. Every problem is collected into the error list, naming the
// file, the record path and the field; nothing throws. A field that is missing or of the wrong type
// leaves its output untouched. finish() reports the keys that were never read, so a misspelt field
// is an error rather than a silent default. The json must outlive the reader and its children.
//
//   JsonReader r(doc, "heroes.json", "heroes[2]", errors);
//   r.required("id", hero.id);
//   r.optional("grade", hero.grade);
//   r.finish();
class JsonReader {
public:
    JsonReader(const nlohmann::json& value, std::string file, std::string path, std::vector<JsonError>& errors);

    // False when missing or unusable (reported).
    template <class T>
    bool required(std::string_view key, T& out) {
        const nlohmann::json* v = field(key, true);
        return v && readValue(*v, out, keyPath(key));
    }
    // True when absent (out kept) or read; false when present but unusable (reported).
    template <class T>
    bool optional(std::string_view key, T& out) {
        const nlohmann::json* v = field(key, false);
        return !v ? !broken() : readValue(*v, out, keyPath(key));
    }
    // Enumerations by name; lookup: std::optional<E>(std::string_view), none for an unknown name.
    template <class E, class Lookup>
    bool requiredEnum(std::string_view key, E& out, Lookup&& lookup) {
        const nlohmann::json* v = field(key, true);
        return v && readEnum(*v, out, lookup, keyPath(key));
    }
    template <class E, class Lookup>
    bool optionalEnum(std::string_view key, E& out, Lookup&& lookup) {
        const nlohmann::json* v = field(key, false);
        return !v ? !broken() : readEnum(*v, out, lookup, keyPath(key));
    }

    bool has(std::string_view key) const;
    // A required nested object or array. When missing it is reported and the returned reader is
    // inert: it reads nothing and reports nothing more.
    JsonReader child(std::string_view key);
    // An element of this array; out of range or not an array is reported and gives an inert reader.
    JsonReader element(std::size_t index);
    std::size_t size() const;  // elements of an array, keys of an object
    const std::string& path() const;

    // Reports a problem the caller found (a value out of its allowed range): at this record when
    // key is empty, else at its field.
    void fail(std::string_view key, std::string message);
    // Reports the unknown keys of this record and of every reader made from it. True when this
    // reader saw no error since it was made.
    bool finish();

private:
    struct Node;
    struct Context;
    JsonReader(std::shared_ptr<Context> context, std::shared_ptr<Node> node);

    const nlohmann::json* field(std::string_view key, bool required);
    bool broken() const;  // not an object: fields cannot be read at all
    std::string keyPath(std::string_view key) const;
    void report(std::string where, std::string message);

    template <class T>
    bool readValue(const nlohmann::json& v, T& out, const std::string& where) {
        std::string why;
        if (jsondetail::convert(v, out, why)) return true;
        report(where, std::move(why));
        return false;
    }
    template <class T>
    bool readValue(const nlohmann::json& v, std::vector<T>& out, const std::string& where) {
        if (!v.is_array()) {
            report(where, "expected an array, got " + jsondetail::describe(v));
            return false;
        }
        std::vector<T> items;
        items.reserve(v.size());
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            T item{};
            ok = readValue(v[i], item, where + "[" + std::to_string(i) + "]") && ok;
            items.push_back(std::move(item));
        }
        if (ok) out = std::move(items);
        return ok;
    }
    template <class E, class Lookup>
    bool readEnum(const nlohmann::json& v, E& out, Lookup& lookup, const std::string& where) {
        if (!v.is_string()) {
            report(where, "expected a name, got " + jsondetail::describe(v));
            return false;
        }
        const std::string& name = v.get_ref<const std::string&>();
        std::optional<E> value = lookup(std::string_view(name));
        if (!value) {
            report(where, "unknown name '" + name + "'");
            return false;
        }
        out = *value;
        return true;
    }

    std::shared_ptr<Context> context_;
    std::shared_ptr<Node> node_;
    std::size_t errorsAtStart_;
};

}  // namespace engine
