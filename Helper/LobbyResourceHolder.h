#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/SingletonBehaviour.h"

namespace Quorin {

// The lobby's holder of shared pictures and records, set in the lobby scene; it exists only
// while the lobby is loaded. The content fills an entry for every key asked for.
class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
public:
    std::map<BuffType, std::string> mapResearchIcon;  // resource names of the bonus icons
    std::map<SpellClass, std::string> mapClassIcon;   // resource names of the class icons
    std::vector<std::shared_ptr<EventAttendanceAsset>> listEventAttendanceAsset;
};

}  // namespace Quorin
