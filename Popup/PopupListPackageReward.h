#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AssetData/PackageItem.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

// The rewards of a claim or a package, one line at a time: with alsoSaveReward every line goes
// into its store when the data is set, before anything shows; the currency counters redraw when
// the popup has closed. Lines appear 0.3 s after the data, 0.09 s (and a frame) apart.
class PopupListPackageReward : public Popup {
public:
    static constexpr float kFirstDelay = 0.3f;
    static constexpr float kLineDelay = 0.09f;
    static constexpr std::string_view kAmountFormat = "+{0}";

    // Authored: the chip made per line (an icon image, and a text for the amount) and where.
    engine::Handle<engine::SceneObject> prefabChip;
    engine::Handle<engine::SceneObject> gridLayout;
    engine::Handle<engine::Text> textDescription;

    std::vector<PackageItem> listReward;
    std::string description;
    bool alsoSaveReward = false;

    void setData(std::vector<PackageItem> rewards, const std::string& text, bool saveReward);

protected:
    void onPopupAction(PopupAction action) override;

private:
    static engine::Routine showListReward(PopupListPackageReward* self);
    void showReward(const PackageItem& line);
};

}  // namespace Quorin
