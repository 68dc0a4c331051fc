// Feeds arbitrary texts to the saved date-time reader, as a damaged save would. It may refuse a
// text but never crash, and a date-time it accepts must save and read back as the same instant.
// The same bytes also make a date-time to save: whatever is written must read back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"

namespace {

// Far past both ends of the calendar the text can hold, yet well inside the tick range.
constexpr std::int64_t kTickLimit = 4'000'000'000'000'000;

// A date-time from the first bytes: any instant within the limit, either side of years 1..9999.
engine::DateTime dateFrom(const std::uint8_t* data, std::size_t size) {
    std::int64_t raw = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    return engine::DateTime::fromTicks(raw % kTickLimit);
}

void checkWriteThenRead(const engine::DateTime& date) {
    DateUtility::saveDateTime("written", date);
    const std::string text = engine::PrefStore::getString("written");
    const std::optional<engine::DateTime> read = DateUtility::fromSavedText(text);
    if (!read) std::abort();
    const engine::DateTime first{1, 1, 1};
    const engine::DateTime last{9999, 12, 31, 23, 59, 59};
    engine::DateTime expected = date;
    expected.millisecond = 0;
    if (date < first) expected = first;
    if (date > last) expected = last;
    if (!(*read == expected)) std::abort();
}

}  // namespace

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

    checkWriteThenRead(dateFrom(data, size));
    return 0;
}
