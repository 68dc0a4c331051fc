#pragma once

#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Framework/Ui/TutorialDirector.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// The one-time tutorial of the first battle, over the battle HUD. While it runs the battle stays
// in the pre-round choice phase (no clock, no rounds); its end starts the defence.
//
// Steps of its template (at least four):
//   0 the HUD's buy-spell, buy-equipment and enemy-count parts and every other part are hidden
//   1 the buy-spell part shows; the step's own free button opens the level-up choice with the
//     three tutorial spells; the spell record moves on (touches reach the game meanwhile)
//   2 the buy-equipment part shows; the step's own free button opens the claim popup with the
//     first Purple piece; the equipment record moves on
//   3 the enemy count shows; leaving this step brings every other part back
// Parts are hidden by their fading group (alpha 0, no touches), so their controllers keep
// listening while hidden. Each step that appears, and the end, is a trace line.
class TutorialGameplay : public TutorialDirector,
                         public EventListener<OnSpellUpdatedEvent>,
                         public EventListener<OnEquipmentAddedEvent> {
public:
    // Its template's name and its key in the preference store.
    static constexpr std::string_view kResourceName = "TutorialGameplay";
    static constexpr int kStepBuySpell = 1;
    static constexpr int kStepBuyEquipment = 2;
    static constexpr int kStepMonsterCount = 3;
    static constexpr SpellId kSpells[] = {SpellId::ForkedLightning, SpellId::BlackScythe, SpellId::BlackHole};

    static TutorialGameplay* instance() { return instance_.get(); }
    // The overlay's template, with its steps' texts and buttons.
    static void registerTemplate();

    // Free, and with no pause of their own: the tutorial already holds the rounds.
    void onClickButtonBuySpell();
    void onClickButtonBuyEquipment();

    void OnEvent(OnSpellUpdatedEvent e) override;
    void OnEvent(OnEquipmentAddedEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void initTut() override;
    void onShowTut(int index) override;
    void onTutAppear(int index) override;
    void onHideTut(int index) override;
    void onEndedOrSkipped() override;

private:
    static inline engine::Handle<TutorialGameplay> instance_;
};

}  // namespace Quorin
