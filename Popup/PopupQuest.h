#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/PopupSingleton.h"

namespace Quorin {

class PanelQuest;

// The quest screen: the daily and the weekly tab, each a PanelQuest with its quests, points and
// milestone chests. Opens on the daily tab; the rows are made once per opening, at its first frame.
class PopupQuest : public PopupSingleton<PopupQuest> {
public:
    engine::Handle<PanelQuest> panelDaily;
    engine::Handle<PanelQuest> panelWeekly;

    // Does nothing: every quest is claimed on its own row.
    void onClickClaimAll() {}

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
