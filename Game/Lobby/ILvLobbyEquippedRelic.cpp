/*
 * Keeps one relic slot in step with two events: a change to its relic rewrites the level, and a
 * change of selection toggles the frame. `setData` does the full redraw, and a tap passes the
 * relic to UiLobbySelectedRelic, whose relic the frame is compared with.
 */
#include "Game/Lobby/ILvLobbyEquippedRelic.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/LobbyRelicState.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Game/Lobby/UiLobbySelectedRelic.h"

namespace Quorin {

void ILvLobbyEquippedRelic::onEnable() {
    EventListening::StartEventListener<OnRelicDataChanged>(this);
    EventListening::StartEventListener<OnSelectingItemChanged>(this);
}

void ILvLobbyEquippedRelic::onDisable() {
    EventListening::StopEventListener<OnRelicDataChanged>(this);
    EventListening::StopEventListener<OnSelectingItemChanged>(this);
}

void ILvLobbyEquippedRelic::setData(std::shared_ptr<RelicAsset> relic) {
    relicAsset_ = std::move(relic);
    if (engine::Image* i = icon.get()) {
        i->owner()->setActive(relicAsset_ != nullptr);
        if (relicAsset_) i->sprite = relicAsset_->icon;
    }
    if (engine::Text* t = textLevel.get()) t->owner()->setActive(relicAsset_ != nullptr);
    updateUi();
    // Needed for an empty slot too: `updateUi` returns early there, and this call is what turns
    // the frame off.
    updateSelection();
}

void ILvLobbyEquippedRelic::updateUi() {
    if (!relicAsset_) return;
    if (engine::Text* t = textLevel.get())
        t->text = NumberFormatter::formatLevel(LobbyRelicState::levelOf(relicAsset_->id), UiLobbyHeroStat::kLevelPrefix);
}

void ILvLobbyEquippedRelic::updateSelection() {
    const UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance();
    // The slot's own relic is tested first; otherwise an empty slot would match a panel that also
    // holds none.
    if (engine::SceneObject* f = frameSelecting.get())
        f->setActive(relicAsset_ && selected && selected->relicAsset() == relicAsset_);
}

void ILvLobbyEquippedRelic::onClick() {
    if (!relicAsset_) return;
    if (UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance()) selected->setData(relicAsset_);
}

void ILvLobbyEquippedRelic::OnEvent(OnRelicDataChanged e) {
    if (relicAsset_ && e.relicAsset == relicAsset_.get()) updateUi();
}

}  // namespace Quorin
