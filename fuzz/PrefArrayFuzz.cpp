// Feeds arbitrary entry texts to every typed-array reader, as a damaged save would. No reader may
// crash, and whatever one reads must write back and read again as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"

namespace {

using engine::PrefStore;

void check(bool ok) {
    if (!ok) std::abort();
}

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Messages are built but not printed: the store stays in memory (never opened).
    engine::Log::setSink([](engine::Log::Level, std::string_view, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PrefStore::setString("k", text);

    const auto ints = PrefsIntArray::GetIntArray("k");
    PrefsIntArray::SetIntArray("r", ints);
    check(PrefsIntArray::GetIntArray("r") == ints);

    const auto floats = PrefsIntArray::GetFloatArray("k");
    PrefsIntArray::SetFloatArray("r", floats);
    check(sameBits(PrefsIntArray::GetFloatArray("r"), floats));

    const auto v2 = PrefsIntArray::GetVector2Array("k");
    PrefsIntArray::SetVector2Array("r", v2);
    check(sameBits(PrefsIntArray::GetVector2Array("r"), v2));

    const auto v3 = PrefsIntArray::GetVector3Array("k");
    PrefsIntArray::SetVector3Array("r", v3);
    check(sameBits(PrefsIntArray::GetVector3Array("r"), v3));

    const auto quats = PrefsIntArray::GetQuaternionArray("k");
    PrefsIntArray::SetQuaternionArray("r", quats);
    check(sameBits(PrefsIntArray::GetQuaternionArray("r"), quats));

    const auto colours = PrefsIntArray::GetColorArray("k");
    PrefsIntArray::SetColorArray("r", colours);
    check(sameBits(PrefsIntArray::GetColorArray("r"), colours));

    const auto bools = PrefsIntArray::GetBoolArray("k");
    check(PrefsIntArray::SetBoolArray("r", bools));
    check(PrefsIntArray::GetBoolArray("r") == bools);

    // A damaged entry may cut strings that are not UTF-8; those are refused on the way back.
    const auto strings = PrefsIntArray::GetStringArray("k");
    if (PrefsIntArray::SetStringArray("r", strings)) check(PrefsIntArray::GetStringArray("r") == strings);

    PrefsIntArray::GetIntArray("k", 1, 3);
    PrefsIntArray::GetVector2("k", {1, 2});
    PrefsIntArray::GetVector3("k");
    PrefsIntArray::GetQuaternion("k");
    PrefsIntArray::GetColor("k");
    PrefsIntArray::ShowArrayType("k");
    return 0;
}
