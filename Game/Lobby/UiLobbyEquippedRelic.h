#pragma once

#include <memory>
#include <vector>

#include "AssetData/RelicAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/Lobby/ILvLobbyEquippedRelic.h"

namespace Quorin {

// The row of the equipped formation's slots, filled from the relic store at its first frame.
class UiLobbyEquippedRelic : public engine::Component {
public:
    std::vector<engine::Handle<ILvLobbyEquippedRelic>> listItemEquipped;  // in slot order

    // Shows `relic` (none: empty) in slot `index`; nothing outside the row.
    void showSlot(int index, std::shared_ptr<RelicAsset> relic);
    // The slot view showing a relic of that id; none when no slot does.
    ILvLobbyEquippedRelic* slotShowing(std::int32_t relicId) const;

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
