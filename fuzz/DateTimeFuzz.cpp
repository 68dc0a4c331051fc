// Feeds arbitrary texts to the saved date-time reader, as a damaged save would. It may refuse a
// text but never crash, and a date-time it accepts must save and read back as the same instant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::Log::Level, std::string_view, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::DateTime> read = DateUtility::fromSavedText(text);
    if (read) {
        const std::string saved = DateUtility::toSavedText(*read);
        const std::optional<engine::DateTime> again = DateUtility::fromSavedText(saved);
        if (!again || !(*again == *read) || DateUtility::toSavedText(*again) != saved) std::abort();
    }

    // The same text as a stored entry, through the store's reader.
    engine::PrefStore::setString("date", std::string(text));
    const engine::DateTime fallback{2000, 1, 1};
    const engine::DateTime stored = DateUtility::getSavedDateTime("date", fallback);
    if (!(stored == (read ? *read : fallback))) std::abort();
    return 0;
}
