#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// Name and number conversion of the game's enumerations. Each enumeration specialises
// EnumTable with its type name and one entry per value, in ascending number order.
namespace Quorin {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumTable;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTable<E>::typeName } -> std::convertible_to<std::string_view>;
    EnumTable<E>::entries[0];
};

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> enumEntries() {
    return EnumTable<E>::entries;
}

template <NamedEnum E>
constexpr std::size_t enumCount() {
    return enumEntries<E>().size();
}

template <NamedEnum E>
constexpr std::string_view enumTypeName() {
    return EnumTable<E>::typeName;
}

template <NamedEnum E>
constexpr std::int32_t toNumber(E value) {
    return static_cast<std::int32_t>(value);
}

// The value's name; empty for a number that names no value.
template <NamedEnum E>
constexpr std::string_view toString(E value) {
    for (const auto& entry : enumEntries<E>())
        if (entry.value == value) return entry.name;
    return {};
}

// The value of an exact, case-sensitive name.
template <NamedEnum E>
constexpr std::optional<E> tryParse(std::string_view name) {
    for (const auto& entry : enumEntries<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// The value of a stored number, when the number names one.
template <NamedEnum E>
constexpr std::optional<E> fromNumber(std::int32_t number) {
    for (const auto& entry : enumEntries<E>())
        if (toNumber(entry.value) == number) return entry.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool isDefined(E value) {
    return fromNumber<E>(toNumber(value)).has_value();
}

}  // namespace Quorin
