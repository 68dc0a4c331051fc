/*
 * Draws names for made-up profiles from a fixed list and fetches the default avatar from the
 * registry.
 */
#include "Helper/UserNameGenerator.h"

#include <cctype>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Random.h"
#include "Framework/Utility/ListUtility.h"

namespace Quorin {

std::string UserNameGenerator::getRandomUserName() {
    static const std::vector<std::string_view> names(kNames.begin(), kNames.end());
    std::string name(ListUtility::sampleOne(names));
    // Lowers the copy, so kNames stays as it is. The unsigned char cast matters because tolower is
    // undefined for negative char values.
    if (engine::Random::range(0.f, 1.f) < 0.5f)
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string UserNameGenerator::getDefaultAvatarSprite() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->defaultAvatar : std::string();
}

}  // namespace Quorin
