#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Quaternion.h"
#include "Engine/Vector.h"

// Richer values kept in the preference store, which holds only ints, floats and strings: arrays
// as one string entry each, plus single bools, 64-bit ints, vectors, quaternions and colours.
//
// Saved format (fixed: it is what the player's device holds):
// - Numeric arrays: Base64 of [type byte][each component as 4 bytes, least significant first]
//   (ints as two's complement, floats as IEEE 754 single bits). An empty array is the type byte.
// - Bool arrays: Base64 of [2][count as 4 bytes LE][bits, element i at bit i % 8 of byte 5 + i / 8].
// - String arrays: Base64 of [3][one length byte per string, in UTF-16 units], then kSeparator,
//   then the strings concatenated.
// - Bool: the int 1 or 0. Long: two ints under key + kLowSuffix and key + kHighSuffix.
//   Vectors, quaternions, colours: a float array of their components.
//
// Reads never fail: an absent key reads as empty (or the given default), and an unusable entry
// (wrong element type, a length that does not fit the type, text that is not Base64) reads as
// empty, is logged with its key and is left unchanged.
//
// Setters only stage the entry; Save() (or the caller's own PrefStore::save) makes it durable.
// Every setter but SetLong returns false when it wrote nothing. Main thread only.
class PrefsIntArray {
public:
    enum class ArrayType : std::uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7,
    };

    // Not a Base64 character, so the first one in a string-array entry ends its header.
    static constexpr char kSeparator = '|';
    static constexpr const char* kLowSuffix = "_lowBits";
    static constexpr const char* kHighSuffix = "_highBits";
    // Longest string a string array can hold, in UTF-16 units: its length is one byte.
    static constexpr std::size_t kMaxStringUnits = 255;

    static bool SetIntArray(const std::string& key, std::span<const std::int32_t> values);
    static std::vector<std::int32_t> GetIntArray(const std::string& key);
    // The default array only for an absent key; a negative size gives an empty one.
    static std::vector<std::int32_t> GetIntArray(const std::string& key, std::int32_t defaultValue, int defaultSize);

    static bool SetFloatArray(const std::string& key, std::span<const float> values);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);

    static bool SetVector2Array(const std::string& key, std::span<const engine::Vector2> values);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key, engine::Vector2 defaultValue,
                                                        int defaultSize);

    static bool SetVector3Array(const std::string& key, std::span<const engine::Vector3> values);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key, engine::Vector3 defaultValue,
                                                        int defaultSize);

    static bool SetQuaternionArray(const std::string& key, std::span<const engine::Quaternion> values);
    static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key);
    static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key,
                                                              engine::Quaternion defaultValue, int defaultSize);

    static bool SetColorArray(const std::string& key, std::span<const engine::Color> values);
    static std::vector<engine::Color> GetColorArray(const std::string& key);
    static std::vector<engine::Color> GetColorArray(const std::string& key, engine::Color defaultValue,
                                                    int defaultSize);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    // Refused (false, nothing written, the old entry kept) when a string is longer than
    // kMaxStringUnits or is not valid UTF-8: its length could not be read back.
    static bool SetStringArray(const std::string& key, std::span<const std::string> values);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);

    static bool SetBool(const std::string& key, bool value);
    // True exactly when the stored int is 1.
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetLong(const std::string& key, std::int64_t value);
    // Each half read with the matching half of the default.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

    static bool SetVector2(const std::string& key, engine::Vector2 value);
    static bool SetVector3(const std::string& key, engine::Vector3 value);
    static bool SetQuaternion(const std::string& key, engine::Quaternion value);
    static bool SetColor(const std::string& key, engine::Color value);
    // The forms with a default return it for an absent key. Otherwise the stored float array is
    // read: too few floats give the zero vector, the identity quaternion or the all-zero colour.
    static engine::Vector2 GetVector2(const std::string& key, engine::Vector2 defaultValue);
    static engine::Vector3 GetVector3(const std::string& key);
    static engine::Vector3 GetVector3(const std::string& key, engine::Vector3 defaultValue);
    static engine::Quaternion GetQuaternion(const std::string& key);
    static engine::Quaternion GetQuaternion(const std::string& key, engine::Quaternion defaultValue);
    static engine::Color GetColor(const std::string& key);
    static engine::Color GetColor(const std::string& key, engine::Color defaultValue);

    // Logs the key with the name of its stored element type; nothing for an absent or empty entry.
    static void ShowArrayType(const std::string& key);

    // Commits the staged entries; false when the store could not.
    static bool Save();
};
