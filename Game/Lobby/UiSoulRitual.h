#pragma once

#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

class SliderText;

// The Research page's entrance to one soul ritual: how far it is bought, and a lock while the
// ritual before it is unfinished. A tap opens the ritual only once it is open. Refreshed at its
// first frame and on every bought level (listening while enabled).
class UiSoulRitual : public engine::Component, public EventListener<OnSoulRitualItemPurchased> {
public:
    static constexpr std::string_view kProgressFormat = "{0}/{1}";

    // Authored.
    RitualType soulRitualType = RitualType::Mage;
    engine::Handle<SliderText> sliderProgress;
    engine::Handle<engine::SceneObject> markerLocked;

    void onClick();
    void refresh();
    void OnEvent(OnSoulRitualItemPurchased e) override;

protected:
    void onEnable() override { EventListening::StartEventListener<OnSoulRitualItemPurchased>(this); }
    void onFirstFrame() override { refresh(); }
    void onDisable() override { EventListening::StopEventListener<OnSoulRitualItemPurchased>(this); }
};

}  // namespace Quorin
