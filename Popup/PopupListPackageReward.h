#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ILvPackageReward;

// The rewards of a claim or a package, one chip (ILvPackageReward) a line: with alsoSaveReward
// every line goes into its store when the data is set, before anything shows; the currency
// counters redraw when the popup has closed. Chips appear 0.3 s after the data, 0.09 s (and a
// frame) apart, in list order; chips of an earlier use go when new data comes.
class PopupListPackageReward : public Popup {
public:
    static constexpr float kFirstDelay = 0.3f;
    static constexpr float kLineDelay = 0.09f;

    // Authored: the chip made per line (its root holds an ILvPackageReward) and the grid it goes in.
    engine::Handle<engine::SceneObject> prefabChip;
    engine::Handle<engine::SceneObject> gridLayout;
    engine::Handle<engine::Text> textDescription;

    std::vector<PackageItem> listReward;
    std::string description;
    bool alsoSaveReward = false;

    // An empty text keeps the template's description.
    void setData(std::vector<PackageItem> rewards, const std::string& text, bool saveReward);
    // The chips shown so far, in list order.
    std::vector<ILvPackageReward*> chips() const;

protected:
    void onPopupAction(PopupAction action) override;

private:
    static engine::Routine showListReward(PopupListPackageReward* self);
    void showReward(const PackageItem& line);
};

}  // namespace Quorin
