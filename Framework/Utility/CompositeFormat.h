#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Framework/Utility/FormatCulture.h"

// One value handed to a composite format: nothing, a truth value, an integer (keeping the width
// of its type), a float, a double or a text.
class FormatArg {
public:
    enum class Kind { None, Bool, Signed, Unsigned, Float, Double, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : kind_(Kind::Bool), signed_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    FormatArg(T value) : bits_(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* value) : kind_(value ? Kind::Text : Kind::None), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

    Kind kind() const { return kind_; }

    // Appends the value written by `format` (the part after the colon of a placeholder, empty
    // when absent). Texts and truth values ignore the format. False when a number cannot take it.
    bool appendTo(std::string& out, std::string_view format, const FormatCulture& culture) const;

private:
    Kind kind_ = Kind::None;
    int bits_ = 64;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    float float_ = 0;
    double double_ = 0;
    std::string text_;
};

// Composite formatting: literal text with numbered placeholders {index[,alignment][:format]}.
// "{{" and "}}" stand for single braces. A positive alignment pads on the left to that many
// UTF-16 units, a negative one on the right.
class CompositeFormat {
public:
    // Appends the filled `format` to `out`. False when the format is malformed or a placeholder
    // has no argument or a format its argument cannot take; `out` then holds a partial result.
    static bool append(std::string& out, std::string_view format, std::span<const FormatArg> args,
                       const FormatCulture& culture);
};
