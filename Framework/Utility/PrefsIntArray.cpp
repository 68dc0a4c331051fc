/*
 * Turns typed arrays and small values into entries of the preference store and back. An array
 * setter builds a byte block that opens with its element type, encodes it as Base64 and stages it
 * as one string; the getter decodes the text, checks length and type and only then rebuilds the
 * elements. Ints and the float-based types share one path of 32-bit words, while bool and string
 * arrays have layouts of their own. Single vectors, quaternions and colours travel as float
 * arrays, and single bools and 64-bit ints go straight into int entries. State lives in the store
 * alone, and writes stay staged until it is saved.
 */
#include "Framework/Utility/PrefsIntArray.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/TextUnits.h"

namespace {

using engine::PrefStore;
using ArrayType = PrefsIntArray::ArrayType;

constexpr std::string_view kTopic = "PrefsIntArray";
// A character's position is its 6-bit value; base64Value is the inverse by ranges, so the two must
// change together.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 3 bytes become 4 characters of 6 bits each; a remainder of 1 or 2 bytes is filled up with
// '='. The single byte 1, which is an empty int array, becomes "AQ==".
std::string toBase64(std::string_view bytes) {
    std::string out;
    // The exact final size, with a started group counted as whole: 5 bytes give (5 + 2) / 3 * 4 =
    // 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts through unsigned char keep a byte above 127 from being sign-extended over the
        // bits of its neighbours.
        const std::uint32_t n = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16 |
                                std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        // n has 24 bits, so this shift leaves at most 63 and needs no mask, unlike the next two.
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // 0, 1 or 2 bytes are left. One byte needs two characters and "==", two bytes need three
    // characters and "=".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        if (rest == 2) n |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The 6-bit value of a character, or -1 outside the alphabet. '=' gives -1 too, which is how
// fromBase64 rejects padding in the wrong place.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard padded Base64 without line breaks; none for anything else.
std::optional<std::string> fromBase64(std::string_view text) {
    // Encoded text comes in whole groups of four. An empty text passes and decodes to an empty
    // block, so callers test for that separately.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The text has at least four characters here, so looking at the last but one stays in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // Only the last one or two positions of the last group may be padding, and they count
            // as zero bits. In "====" the padding is 2, so the first '=' is looked up as a
            // character and the text is refused.
            const bool pad = last && j >= 4 - padding;
            const int v = pad ? 0 : base64Value(text[i + j]);
            if (v < 0) return std::nullopt;
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>(n >> 16);
        // Padding tells how many bytes of the last group are real: 2 leaves one byte, 1 leaves
        // two. Without these conditions the block would gain zero bytes and fail the length
        // checks.
        if (!last || padding < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (!last || padding < 1) out += static_cast<char>(n & 0xFF);
    }
    return out;
}

// The names stand in the numeric order of ArrayType, since the stored byte is the index. A byte of
// 8 or more gives an empty view, which ShowArrayType reports as an unknown type.
std::string_view typeName(std::uint8_t type) {
    static constexpr std::array<std::string_view, 8> names = {"Float",   "Int32",   "Bool",       "String",
                                                              "Vector2", "Vector3", "Quaternion", "Color"};
    return type < names.size() ? names[type] : std::string_view{};
}

// A warning, while a decoded block with the wrong length or type is reported as an error.
void logNotBase64(const std::string& key) {
    engine::Log::report(engine::Log::Level::Warning, kTopic, "entry '" + key + "' is not Base64 text; it reads as empty");
}

void logBadLength(const std::string& key) {
    engine::Log::report(engine::Log::Level::Error, kTopic, "entry '" + key + "' has a length that does not fit its element type");
}

// Names the type the reader asked for, not the one found in the entry; ShowArrayType tells the
// latter.
void logWrongType(const std::string& key, ArrayType expected) {
    engine::Log::report(engine::Log::Level::Error, kTopic, "entry '" + key + "' is not an array of " +
                                   std::string(typeName(static_cast<std::uint8_t>(expected))));
}

// The entry's block; none (logged) when its text is not Base64.
std::optional<std::string> readBlock(const std::string& key) {
    std::optional<std::string> block = fromBase64(PrefStore::getString(key));
    if (!block) logNotBase64(key);
    return block;
}

// Shifts rather than copies memory, so the byte order is the same on every machine: 258 is
// appended as 2, 1, 0, 0.
void putWord(std::string& block, std::uint32_t word) {
    for (int b = 0; b < 4; ++b) block += static_cast<char>((word >> (8 * b)) & 0xFF);
}

// Inverse of putWord. The caller must have checked that four bytes exist from `at`, as nothing is
// checked here.
std::uint32_t wordAt(std::string_view block, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t b = 0; b < 4; ++b) word |= std::uint32_t{static_cast<unsigned char>(block[at + b])} << (8 * b);
    return word;
}

// The last step of the array setters. As it returns true whatever happens, a false from a setter
// comes from a check made before this call.
bool store(const std::string& key, const std::string& text) {
    // The store stages every write; nothing here can be refused.
    PrefStore::setString(key, text);
    return true;
}

// Shared writer of ints and float-based types. The int array {1} becomes the bytes 1, 1, 0, 0, 0
// and is stored as "AQEAAAA=".
bool setWords(const std::string& key, ArrayType type, std::span<const std::uint32_t> words) {
    std::string block(1, static_cast<char>(type));
    block.reserve(1 + 4 * words.size());
    for (std::uint32_t w : words) putWord(block, w);
    return store(key, toBase64(block));
}

// The components of every element in order; empty for an absent or unusable entry.
std::vector<std::uint32_t> getWords(const std::string& key, ArrayType type, std::size_t components) {
    // Absence is normal and stays silent; the other ways to an empty result are logged.
    if (!PrefStore::hasKey(key)) return {};
    const std::optional<std::string> block = readBlock(key);
    if (!block) return {};
    // The empty test must come first, because size() - 1 would wrap around on an empty block. What
    // follows the type byte must be whole elements: with 3 components an element takes 12 bytes,
    // so a block of 25 holds two and one of 24 is refused.
    if (block->empty() || (block->size() - 1) % (4 * components) != 0) {
        logBadLength(key);
        return {};
    }
    // Reached only when the length fits, so an entry with both faults is logged for its length.
    if (static_cast<std::uint8_t>((*block)[0]) != static_cast<std::uint8_t>(type)) {
        logWrongType(key, type);
        return {};
    }
    // Counts components, not elements: two elements of 3 components give 6 words.
    std::vector<std::uint32_t> words((block->size() - 1) / 4);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = wordAt(*block, 1 + 4 * i);
    return words;
}

// Left undefined, so that using setFloats or getFloats with an element type or component count
// without a specialisation does not compile.
template <class T, std::size_t N>
struct Layout;

// Per element type: how many floats it is made of and how they are taken out and put back.
template <>
struct Layout<float, 1> {
    static constexpr ArrayType type = ArrayType::Float;
    static std::array<float, 1> split(float v) { return {v}; }
    static float join(const float* f) { return f[0]; }
};
template <>
struct Layout<engine::Vector2, 2> {
    static constexpr ArrayType type = ArrayType::Vector2;
    static std::array<float, 2> split(engine::Vector2 v) { return {v.x, v.y}; }
    static engine::Vector2 join(const float* f) { return {f[0], f[1]}; }
};
template <>
struct Layout<engine::Vector3, 3> {
    static constexpr ArrayType type = ArrayType::Vector3;
    static std::array<float, 3> split(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    static engine::Vector3 join(const float* f) { return {f[0], f[1], f[2]}; }
};
// The component order belongs to the saved format. Changing it in split and join alike would still
// misread entries already stored, without any error.
template <>
struct Layout<engine::Quaternion, 4> {
    static constexpr ArrayType type = ArrayType::Quaternion;
    static std::array<float, 4> split(engine::Quaternion v) { return {v.x, v.y, v.z, v.w}; }
    static engine::Quaternion join(const float* f) { return {f[0], f[1], f[2], f[3]}; }
};
// Has the same width as the quaternion layout, so only the type byte keeps one from being read as
// the other.
template <>
struct Layout<engine::Color, 4> {
    static constexpr ArrayType type = ArrayType::Color;
    static std::array<float, 4> split(engine::Color v) { return {v.r, v.g, v.b, v.a}; }
    static engine::Color join(const float* f) { return {f[0], f[1], f[2], f[3]}; }
};

// Flattens the elements into one run of words, so two Vector2 values become x, y, x, y. The bits
// are stored as they are, with no rounding through text.
template <class T, std::size_t N>
bool setFloats(const std::string& key, std::span<const T> values) {
    std::vector<std::uint32_t> words;
    words.reserve(values.size() * N);
    for (const T& v : values)
        for (float f : Layout<T, N>::split(v)) words.push_back(std::bit_cast<std::uint32_t>(f));
    return setWords(key, Layout<T, N>::type, words);
}

// getWords returns either nothing or a multiple of N words, so taking N at a time cannot run past
// the end.
template <class T, std::size_t N>
std::vector<T> getFloats(const std::string& key) {
    const std::vector<std::uint32_t> words = getWords(key, Layout<T, N>::type, N);
    std::vector<T> out;
    out.reserve(words.size() / N);
    for (std::size_t i = 0; i < words.size(); i += N) {
        std::array<float, N> f;
        for (std::size_t c = 0; c < N; ++c) f[c] = std::bit_cast<float>(words[i + c]);
        out.push_back(Layout<T, N>::join(f.data()));
    }
    return out;
}

// The key's presence alone decides. An entry that exists but is unusable gives what `read`
// returns, an empty array, and not the default.
template <class T, class Read>
std::vector<T> orDefault(const std::string& key, const T& defaultValue, int defaultSize, Read read) {
    if (PrefStore::hasKey(key)) return read(key);
    // Clamped before the cast, since a negative size would turn into a huge unsigned one.
    return std::vector<T>(static_cast<std::size_t>(std::max(defaultSize, 0)), defaultValue);
}

// next() moves pos forward, so the loop has no step of its own. Results from kRawByte up count as
// bytes that form no character.
bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (TextUnits::next(text, pos) >= TextUnits::kRawByte) return false;
    return true;
}

// The bytes of `text` from `pos` that make exactly `units` UTF-16 units; none when the text ends
// first or a character would straddle the count.
std::optional<std::string_view> cutUnits(std::string_view text, std::size_t pos, std::size_t units) {
    const std::size_t start = pos;
    std::size_t used = 0;
    // A length of 0 skips the loop and gives an empty piece, even at the very end of the text.
    while (used < units) {
        if (pos >= text.size()) return std::nullopt;
        const char32_t c = TextUnits::next(text, pos);
        // Characters from 0x10000 up take a surrogate pair in UTF-16, hence two units; a raw byte
        // counts as one.
        used += c >= 0x10000 && c < TextUnits::kRawByte ? 2 : 1;
    }
    // With 1 unit wanted and a two-unit character next, used jumps to 2; cutting there would shift
    // every later string.
    if (used != units) return std::nullopt;
    return text.substr(start, pos - start);
}

}  // namespace

// Conversion to unsigned is modulo 2^32 and keeps the two's complement bits: -1 is stored as
// 0xFFFFFFFF and GetIntArray turns it back into -1.
bool PrefsIntArray::SetIntArray(const std::string& key, std::span<const std::int32_t> values) {
    std::vector<std::uint32_t> words(values.begin(), values.end());
    return setWords(key, ArrayType::Int32, words);
}

std::vector<std::int32_t> PrefsIntArray::GetIntArray(const std::string& key) {
    const std::vector<std::uint32_t> words = getWords(key, ArrayType::Int32, 1);
    return {words.begin(), words.end()};
}

std::vector<std::int32_t> PrefsIntArray::GetIntArray(const std::string& key, std::int32_t defaultValue,
                                                     int defaultSize) {
    // The lambda selects the one-argument overload; the bare overloaded name could not be deduced
    // as Read. The other getters with a default do the same.
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetIntArray(k); });
}

// SetVector2, SetVector3, SetQuaternion and SetColor store through here too, so their entries
// carry the Float type byte.
bool PrefsIntArray::SetFloatArray(const std::string& key, std::span<const float> values) {
    return setFloats<float, 1>(key, values);
}

std::vector<float> PrefsIntArray::GetFloatArray(const std::string& key) { return getFloats<float, 1>(key); }

std::vector<float> PrefsIntArray::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetFloatArray(k); });
}

bool PrefsIntArray::SetVector2Array(const std::string& key, std::span<const engine::Vector2> values) {
    return setFloats<engine::Vector2, 2>(key, values);
}

std::vector<engine::Vector2> PrefsIntArray::GetVector2Array(const std::string& key) {
    return getFloats<engine::Vector2, 2>(key);
}

std::vector<engine::Vector2> PrefsIntArray::GetVector2Array(const std::string& key, engine::Vector2 defaultValue,
                                                            int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetVector2Array(k); });
}

bool PrefsIntArray::SetVector3Array(const std::string& key, std::span<const engine::Vector3> values) {
    return setFloats<engine::Vector3, 3>(key, values);
}

std::vector<engine::Vector3> PrefsIntArray::GetVector3Array(const std::string& key) {
    return getFloats<engine::Vector3, 3>(key);
}

std::vector<engine::Vector3> PrefsIntArray::GetVector3Array(const std::string& key, engine::Vector3 defaultValue,
                                                            int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetVector3Array(k); });
}

// Components are stored as given; nothing is normalised on the way in or out.
bool PrefsIntArray::SetQuaternionArray(const std::string& key, std::span<const engine::Quaternion> values) {
    return setFloats<engine::Quaternion, 4>(key, values);
}

std::vector<engine::Quaternion> PrefsIntArray::GetQuaternionArray(const std::string& key) {
    return getFloats<engine::Quaternion, 4>(key);
}

std::vector<engine::Quaternion> PrefsIntArray::GetQuaternionArray(const std::string& key,
                                                                  engine::Quaternion defaultValue, int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetQuaternionArray(k); });
}

bool PrefsIntArray::SetColorArray(const std::string& key, std::span<const engine::Color> values) {
    return setFloats<engine::Color, 4>(key, values);
}

std::vector<engine::Color> PrefsIntArray::GetColorArray(const std::string& key) {
    return getFloats<engine::Color, 4>(key);
}

std::vector<engine::Color> PrefsIntArray::GetColorArray(const std::string& key, engine::Color defaultValue,
                                                        int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetColorArray(k); });
}

// Packs eight elements to a byte behind an explicit count, since the byte length alone cannot tell
// how many bits of the last byte are in use. {true, false, true} becomes 2, then 3, 0, 0, 0, then
// 5.
bool PrefsIntArray::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    // GetBoolArray reads the count as a signed 32-bit number, so a larger one would come back
    // negative and be refused.
    if (values.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        engine::Log::error(kTopic, "bool array for '" + key + "' is too long to store");
        return false;
    }
    // 1 type byte, 4 count bytes and the bits rounded up to whole bytes: 9 elements need 5 + 2 =
    // 7. The block starts zeroed, so only true elements have to be written.
    std::string block(5 + (values.size() + 7) / 8, '\0');
    block[0] = static_cast<char>(ArrayType::Bool);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[5 + i / 8] = static_cast<char>(static_cast<unsigned char>(block[5 + i / 8]) | 1u << (i % 8));
    const auto count = static_cast<std::uint32_t>(values.size());
    // Least significant byte first, as wordAt expects.
    for (std::size_t b = 0; b < 4; ++b) block[1 + b] = static_cast<char>((count >> (8 * b)) & 0xFF);
    return store(key, toBase64(block));
}

std::vector<bool> PrefsIntArray::GetBoolArray(const std::string& key) {
    if (!PrefStore::hasKey(key)) return {};
    const std::optional<std::string> block = readBlock(key);
    if (!block) return {};
    // The size test comes first because the type byte and the count are read without further
    // checks. A block under 5 bytes is logged as a wrong type, not as a bad length.
    if (block->size() < 5 || static_cast<std::uint8_t>((*block)[0]) != static_cast<std::uint8_t>(ArrayType::Bool)) {
        logWrongType(key, ArrayType::Bool);
        return {};
    }
    const auto count = static_cast<std::int32_t>(wordAt(*block, 1));
    // A written entry holds exactly the bytes its count needs; a count beyond them (or below
    // zero) is damage, and honouring it would let a few bytes ask for gigabytes.
    if (count < 0 || static_cast<std::size_t>(count) > 8 * (block->size() - 5)) {
        logBadLength(key);
        return {};
    }
    std::vector<bool> out(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (static_cast<unsigned char>((*block)[5 + i / 8]) >> (i % 8) & 1u) != 0;
    return out;
}

std::vector<bool> PrefsIntArray::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetBoolArray(k); });
}

// Lengths go into the Base64 header and the texts follow it unencoded: {"ab", "c"} gives the bytes
// 3, 2, 1 and the entry "AwIB|abc". Every string is checked before the one store call, so a
// refusal leaves no partial entry.
bool PrefsIntArray::SetStringArray(const std::string& key, std::span<const std::string> values) {
    std::string header(1, static_cast<char>(ArrayType::String));
    header.reserve(1 + values.size());
    std::size_t total = 0;
    for (const std::string& s : values) {
        if (!isValidUtf8(s)) {
            engine::Log::error(kTopic, "string array for '" + key + "' holds a text that is not UTF-8");
            return false;
        }
        // Units differ from bytes: a two-byte accented letter is one unit. The limit applies to
        // units, while `total` adds up bytes for the reservation.
        const std::size_t units = TextUnits::utf16Length(s);
        if (units > kMaxStringUnits) {
            engine::Log::error(kTopic, "string array for '" + key + "' holds a text of 256 units or more");
            return false;
        }
        header += static_cast<char>(units);
        total += s.size();
    }
    std::string text = toBase64(header);
    text.reserve(text.size() + 1 + total);
    // A text may contain this character itself, because the reader looks only for the first one
    // and takes the texts by length.
    text += kSeparator;
    for (const std::string& s : values) text += s;
    return store(key, text);
}

// Splits the entry at the first separator, decodes the lengths before it and walks through the
// texts after it. One piece that cannot be cut discards the strings already read.
std::vector<std::string> PrefsIntArray::GetStringArray(const std::string& key) {
    if (!PrefStore::hasKey(key)) return {};
    const std::string text = PrefStore::getString(key);
    const std::size_t separator = text.find(kSeparator);
    // Even an array without strings has a type byte, which encodes to four characters, so an
    // earlier separator cannot end a header.
    if (separator == std::string::npos || separator < 4) {
        engine::Log::report(engine::Log::Level::Error, kTopic, "entry '" + key + "' is not a string array");
        return {};
    }
    const std::optional<std::string> header = fromBase64(std::string_view(text).substr(0, separator));
    if (!header) {
        logNotBase64(key);
        return {};
    }
    if (header->empty() || static_cast<std::uint8_t>((*header)[0]) != static_cast<std::uint8_t>(ArrayType::String)) {
        logWrongType(key, ArrayType::String);
        return {};
    }
    std::vector<std::string> out;
    out.reserve(header->size() - 1);
    std::size_t pos = separator + 1;
    // Starts at 1 to skip the type byte; each further byte is one string's length, read as
    // unsigned so that 128 to 255 stay positive.
    for (std::size_t i = 1; i < header->size(); ++i) {
        const std::optional<std::string_view> cut = cutUnits(text, pos, static_cast<unsigned char>((*header)[i]));
        if (!cut) {
            engine::Log::report(engine::Log::Level::Error, kTopic, "entry '" + key + "' ends inside one of its strings");
            return {};
        }
        out.emplace_back(*cut);
        // Moves on by bytes, although the length was given in units. The separator was skipped
        // once, and nothing stands between the strings.
        pos += cut->size();
    }
    return out;
}

std::vector<std::string> PrefsIntArray::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                       int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetStringArray(k); });
}

bool PrefsIntArray::SetBool(const std::string& key, bool value) {
    PrefStore::setInt(key, value ? 1 : 0);
    return true;
}

bool PrefsIntArray::GetBool(const std::string& key) { return PrefStore::getInt(key, 0) == 1; }

// The default matters only for an absent key: a stored 2 reads as false even when the default is
// true.
bool PrefsIntArray::GetBool(const std::string& key, bool defaultValue) {
    return PrefStore::getInt(key, defaultValue ? 1 : 0) == 1;
}

// The low half is cut off by the unsigned cast and the high half keeps the sign: -2 is stored as
// low -2 and high -1.
void PrefsIntArray::SetLong(const std::string& key, std::int64_t value) {
    PrefStore::setInt(key + kLowSuffix, static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    PrefStore::setInt(key + kHighSuffix, static_cast<std::int32_t>(value >> 32));
}

std::int64_t PrefsIntArray::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::int32_t low =
        PrefStore::getInt(key + kLowSuffix, static_cast<std::int32_t>(static_cast<std::uint32_t>(defaultValue)));
    const std::int32_t high = PrefStore::getInt(key + kHighSuffix, static_cast<std::int32_t>(defaultValue >> 32));
    // The low half must be widened as unsigned, or a set top bit would subtract 2^32. For low -2
    // and high -1 this gives -4294967296 + 4294967294 = -2.
    return std::int64_t{high} * (std::int64_t{1} << 32) + std::int64_t{static_cast<std::uint32_t>(low)};
}

// The entry is a plain float array, so GetVector2Array refuses it for its type, while
// GetFloatArray reads it.
bool PrefsIntArray::SetVector2(const std::string& key, engine::Vector2 value) {
    const float f[] = {value.x, value.y};
    return SetFloatArray(key, f);
}

bool PrefsIntArray::SetVector3(const std::string& key, engine::Vector3 value) {
    const float f[] = {value.x, value.y, value.z};
    return SetFloatArray(key, f);
}

bool PrefsIntArray::SetQuaternion(const std::string& key, engine::Quaternion value) {
    const float f[] = {value.x, value.y, value.z, value.w};
    return SetFloatArray(key, f);
}

bool PrefsIntArray::SetColor(const std::string& key, engine::Color value) {
    const float f[] = {value.r, value.g, value.b, value.a};
    return SetFloatArray(key, f);
}

engine::Vector2 PrefsIntArray::GetVector2(const std::string& key, engine::Vector2 defaultValue) {
    if (!PrefStore::hasKey(key)) return defaultValue;
    const std::vector<float> f = GetFloatArray(key);
    // Only too few floats are refused; from a longer array the first two are taken.
    return f.size() < 2 ? engine::Vector2{} : engine::Vector2{f[0], f[1]};
}

// An absent key gives an empty array and so the zero vector too; the form with a default tells
// absence apart.
engine::Vector3 PrefsIntArray::GetVector3(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 3 ? engine::Vector3{} : engine::Vector3{f[0], f[1], f[2]};
}

engine::Vector3 PrefsIntArray::GetVector3(const std::string& key, engine::Vector3 defaultValue) {
    return PrefStore::hasKey(key) ? GetVector3(key) : defaultValue;
}

// Falls back to the identity, because four zeros would not be a rotation.
engine::Quaternion PrefsIntArray::GetQuaternion(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 4 ? engine::Quaternion::identity() : engine::Quaternion{f[0], f[1], f[2], f[3]};
}

engine::Quaternion PrefsIntArray::GetQuaternion(const std::string& key, engine::Quaternion defaultValue) {
    return PrefStore::hasKey(key) ? GetQuaternion(key) : defaultValue;
}

// The fallback has alpha 0 as well, so it is fully transparent and not opaque black.
engine::Color PrefsIntArray::GetColor(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 4 ? engine::Color{0, 0, 0, 0} : engine::Color{f[0], f[1], f[2], f[3]};
}

engine::Color PrefsIntArray::GetColor(const std::string& key, engine::Color defaultValue) {
    return PrefStore::hasKey(key) ? GetColor(key) : defaultValue;
}

void PrefsIntArray::ShowArrayType(const std::string& key) {
    const std::string text = PrefStore::getString(key);
    if (text.empty()) return;
    // A string array is Base64 only up to its separator.
    const std::optional<std::string> block = fromBase64(std::string_view(text).substr(0, text.find(kSeparator)));
    if (!block) {
        logNotBase64(key);
        return;
    }
    if (block->empty()) return;
    const auto type = static_cast<std::uint8_t>((*block)[0]);
    const std::string_view name = typeName(type);
    // A type byte without a name is shown by its number, so 9 is logged as "unknown type 9".
    engine::Log::info(kTopic, key + ": " + (name.empty() ? "unknown type " + std::to_string(type) : std::string(name)));
}

bool PrefsIntArray::Save() { return PrefStore::save(); }
