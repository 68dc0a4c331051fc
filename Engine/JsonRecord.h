#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/JsonValues.h"

namespace engine {

// The typed JSON reader and writer of records whose keys are their field names. A record lists
// its fields once, in order, for both directions:
//   struct State {
//       int code = 0;
//       std::string msg;
//       template <class V> void fields(V& v) { v("code", code); v("msg", msg); }
//   };
// Rules:
// - A record is one JSON object whose keys are exactly the field names; a key the record lacks is
//   ignored, and a missing key (or null) leaves the field at its initial value.
// - An empty text yields no record and no error. Any other text that is not one JSON object, or
//   that holds a field of the wrong type (a number for a text, a fraction or an out-of-range number
//   for an integer), is rejected whole: no record, and an error naming the field, never quoting
//   the text.
// - Field types: bool, int32, int64, double, text, a nested record, std::optional of any of these
//   (initially none) and std::vector of any of these (a JSON array).
// - The writer writes every field in its listed order; an empty optional is written as null.
template <class T>
struct JsonRead {
    std::optional<T> record;  // none for an empty text or a rejected one
    std::string error;        // empty unless rejected
    bool ok() const { return error.empty(); }
};

namespace jsonrecord {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

class Reader;

template <class T>
bool readValue(const Value& v, T& out, const std::string& where, std::string& error);

class Reader {
public:
    Reader(const Value& object, const std::string& path, std::string& error)
        : object_(object), path_(path), error_(error) {}
    template <class F>
    void operator()(const char* key, F& field) {
        if (!error_.empty()) return;
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return;
        readValue(*it, field, path_.empty() ? std::string(key) : path_ + "." + key, error_);
    }

private:
    const Value& object_;
    const std::string& path_;
    std::string& error_;
};

class Writer {
public:
    explicit Writer(Value& object) : object_(object) {}
    template <class F>
    void operator()(const char* key, const F& field);

private:
    Value& object_;
};

inline bool fail(std::string& error, const std::string& where, const char* expected, const Value& v) {
    error = where + ": expected " + expected + ", got " + v.type_name();
    return false;
}

template <class I>
bool readInteger(const Value& v, I& out, const std::string& where, std::string& error, const char* name) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            error = where + ": " + std::to_string(u) + " is out of the " + name + " range";
            return false;
        }
        out = static_cast<I>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            s > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            error = where + ": " + std::to_string(s) + " is out of the " + name + " range";
            return false;
        }
        out = static_cast<I>(s);
        return true;
    }
    return fail(error, where, name, v);
}

template <class T>
bool readValue(const Value& v, T& out, const std::string& where, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return fail(error, where, "a truth value", v);
        out = v.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return readInteger(v, out, where, error, "32-bit integer");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return readInteger(v, out, where, error, "64-bit integer");
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.is_number()) return fail(error, where, "a number", v);
        out = v.get<double>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return fail(error, where, "a text", v);
        out = v.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!readValue(v, inner, where, error)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) return fail(error, where, "a list", v);
        T items;
        items.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            typename T::value_type item{};
            if (!v[i].is_null() && !readValue(v[i], item, where + "[" + std::to_string(i) + "]", error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        if (!v.is_object()) return fail(error, where, "an object", v);
        Reader reader(v, where, error);
        out.fields(reader);
        return error.empty();
    }
}

template <class T>
Value toValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                  std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return Value(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? toValue(*value) : Value(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Value list = Value::array();
        for (const auto& item : value) list.push_back(toValue(item));
        return list;
    } else {
        Value object = Value::object();
        Writer writer(object);
        // fields() lists references for both directions; the writer only reads them.
        const_cast<T&>(value).fields(writer);
        return object;
    }
}

template <class F>
void Writer::operator()(const char* key, const F& field) {
    object_[key] = toValue(field);
}

}  // namespace jsonrecord

class JsonRecord {
public:
    template <class T>
    static JsonRead<T> read(std::string_view text) {
        JsonRead<T> result;
        if (text.empty()) return result;
        std::optional<Value> doc = JsonValues::read(text, result.error);
        if (!doc) return result;
        return fromValue<T>(*doc);
    }
    // The same from an already parsed value.
    template <class T>
    static JsonRead<T> fromValue(const Value& doc) {
        JsonRead<T> result;
        if (!doc.is_object()) {
            result.error = std::string("expected one JSON object, got ") + doc.type_name();
            return result;
        }
        T record{};
        if (jsonrecord::readValue(doc, record, "", result.error)) result.record = std::move(record);
        return result;
    }
    template <class T>
    static Value toValue(const T& record) {
        return jsonrecord::toValue(record);
    }
    template <class T>
    static std::string write(const T& record) {
        return JsonValues::write(jsonrecord::toValue(record));
    }
};

}  // namespace engine
