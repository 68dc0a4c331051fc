#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Counting and walking UTF-8 texts by the units the game measures them in: lengths are UTF-16
// code units (a character beyond the basic plane counts two). A byte that is not part of a valid
// UTF-8 sequence counts as one unit and is kept as it is.
class TextUnits {
public:
    // Code points above this mark stand for a raw invalid byte: kRawByte + the byte's value.
    static constexpr char32_t kRawByte = 0x110000;

    static std::size_t utf16Length(std::string_view text);
    // The longest prefix of `text` of at most `units` UTF-16 units. A character whose two units
    // would straddle the limit is left out whole, so the prefix stays valid UTF-8.
    static std::string_view utf16Prefix(std::string_view text, std::size_t units);

    static std::u32string decode(std::string_view text);
    // Appends one code point (or raw byte, see kRawByte) as UTF-8.
    static void append(std::string& out, char32_t c);

    // Reads the code point starting at `pos`, advancing `pos`; invalid bytes yield kRawByte + byte.
    static char32_t next(std::string_view text, std::size_t& pos);
};
