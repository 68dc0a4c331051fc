/*
 * Builds the texts that stores save under: a root word, joined once by init to its children's
 * words, then an item id per entry.
 */
#include "Helper/PrefKey.h"

#include <utility>

#include "Engine/Log.h"

namespace Quorin {

PrefKey::PrefKey(PrefKeyRoot root) : key(toString(root)) {}

PrefKey::PrefKey(std::string text) : key(std::move(text)) {}

void PrefKey::init(std::span<const PrefKey> childPrefKeys) {
    if (composed_) {
        engine::Log::error("PrefKey", "key '" + key + "' is already composed; left as it is");
        return;
    }
    composed_ = true;
    // Added even when there are no children: "CurrentPick" alone becomes "CurrentPick_", so
    // dropping it would move saved entries.
    key += kSeparator;
    for (const PrefKey& child : childPrefKeys) key += child.key;
}

std::vector<PrefKey> PrefKey::addTo(std::span<const PrefKey> array) const {
    std::vector<PrefKey> out(array.begin(), array.end());
    out.push_back(*this);
    return out;
}

std::string PrefKey::itemKey(std::int32_t id) const {
    std::string out = key;
    out += kSeparator;
    out += std::to_string(id);
    return out;
}

}  // namespace Quorin
