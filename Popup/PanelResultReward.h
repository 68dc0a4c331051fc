#pragma once

#include <functional>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Popup/ILvPackageReward.h"

namespace Quorin {

// The result's reward rows: one chip per line, made under layoutItemReward from the row template,
// revealed one by one (on game time; the routines stop with the panel's object).
class PanelResultReward : public engine::Component {
public:
    static constexpr float kRowInterval = 0.2f;
    static constexpr float kDoubleInterval = 0.15f;

    engine::Handle<engine::SceneObject> layoutItemReward;
    engine::Handle<ILvPackageReward> rowTemplate;  // a template (never shown itself)

    const std::vector<engine::Handle<ILvPackageReward>>& listItemReward() const { return listItemReward_; }

    // Row i appears 0.2 × (i + 1) s from now, filled with line i.
    void showReward(std::vector<PackageItem> listReward);
    // Every row whose line is among listAdditionalReward (type and item id) claims once more,
    // 0.15 s apart, rows not yet shown included as soon as they are; then onComplete.
    void showDoubleReward(std::vector<PackageItem> listAdditionalReward, std::function<void()> onComplete);

private:
    static engine::Routine revealRows(PanelResultReward* self, std::vector<PackageItem> listReward);
    static engine::Routine doubleRows(PanelResultReward* self, std::vector<PackageItem> listAdditionalReward,
                                      std::function<void()> onComplete);

    std::vector<engine::Handle<ILvPackageReward>> listItemReward_;
    std::size_t expectedRows_ = 0;
};

}  // namespace Quorin
