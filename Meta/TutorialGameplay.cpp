/*
 * Builds the tutorial overlay as a template and drives the battle HUD's parts from its steps. The
 * template holds one inactive panel per entry of the step table, and the base director calls the
 * hooks here as steps show, appear and hide. On the two free-button steps a click normally just
 * opens a popup, and the step advances when the matching spell or equipment event arrives. The
 * step constants, the table and the panel order share one index, so they must change together.
 */
#include "Meta/TutorialGameplay.h"

#include <algorithm>
#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/TouchDownOneTime.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/GameplayUiHolder.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/IngameResourceHolder.h"
#include "Meta/BattleHud.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr std::string_view kLogTopic = "TutorialGameplay";

// The template, on the design canvas (1080 wide): a hint box in the field between the HUD's
// bands, and each free button over the HUD button it stands for (see BattleHud).
constexpr Vector2 kHintBox{900, 300};
constexpr Vector2 kHintAt{0, 430};  // above the hero
constexpr Vector2 kHintText{840, 200};
constexpr Vector2 kHintTextAt{0, 30};
constexpr float kHintFont = 44;
constexpr Vector2 kTapText{600, 50};
// Measured from the hint box's centre: 50 high at -115, the line spans -140 to -90. That keeps it
// inside the box, whose lower edge is at -150, and 20 below the text, which ends at -70.
constexpr Vector2 kTapAt{0, -115};
constexpr float kTapFont = 30;
constexpr Vector2 kBuySpellButton{300, 80};
constexpr Vector2 kBuySpellAt{115, -95};
constexpr Vector2 kBuyEquipmentButton{150, 80};
// Half the band's height reaches its top edge, so the button's centre lies 50 above the band;
// being 80 high, it clears that edge by 10.
constexpr Vector2 kBuyEquipmentAt{355, BattleHud::kBottomBandHeight / 2 + 50};
constexpr Vector2 kEnemyCountAt{-420, -30};
constexpr Vector2 kMarker{70, 70};
// With an 80-high button and a 70-high marker, 90 between centres leaves a gap of 15 (90 - 40 -
// 35).
constexpr float kMarkerGap = 90;  // from the pointed part's centre to the marker's
constexpr float kFirstStepDelay = 0.5f;

struct StepText {
    const char* hint;
    bool pauseSerie;
};
// The game's own texts, one per step.
constexpr StepText kSteps[] = {
    {"Enemies walk the road toward your base. Hold them back with your spells!", false},
    {"Tap the button to learn your first spell. This one is free!", true},
    {"Now take your first piece of gear, also free. Gear makes your spells stronger.", true},
    {"Watch the enemy count: too many on the road and the base falls.", false},
    {"Coins from each kill buy more spells and gear. Good luck!", false},
};
// The highest step constant must be a valid index into the table: five entries against index 3
// passes, while cutting the table to three would stop the build.
static_assert(std::size(kSteps) > TutorialGameplay::kStepMonsterCount);
constexpr const char* kTapHint = "Tap to continue";
constexpr const char* kBuySpellCaption = "Free spell";
constexpr const char* kBuyEquipmentCaption = "Free gear";

// Shows or hides a HUD part by its fading group, so that its controllers stay enabled.
void setShown(const engine::Handle<SceneObject>& part, bool shown) {
    if (!part) return;
    auto* group = part->getComponent<engine::CanvasGroup>();
    // The group is added on first use, so a HUD part needs no preparation to be hidden; later
    // calls find and reuse it.
    if (!group) group = part->addComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksTouches = shown;
}

// A band of the design width held against a screen edge, as the HUD's bands are.
SceneObject* band(SceneObject& panel, const char* name, UiEdgeAnchor::Edge edge, float height) {
    SceneObject* o = TemplateParts::box(panel, name, {1080, height}, {0, 0});
    o->addComponent<UiEdgeAnchor>(edge, 0.0f);
    return o;
}

// A marker beside the part a step points at.
void marker(SceneObject& parent, Vector2 at) { TemplateParts::picture(parent, "Marker", kMarker, at, "TutorialMarker"); }

void buildTemplate(SceneObject& root) {
    root.rect().stretch = true;
    // Added before the panels are built, since each panel registers its item here and the free
    // buttons are wired to this component.
    auto* tutorial = root.addComponent<TutorialGameplay>();
    SceneObject* catcher = SceneObject::create("TouchCatcher", &root).get();
    catcher->rect().stretch = true;
    auto* touch = catcher->addComponent<TouchDownOneTime>();
    touch->image = catcher->addComponent<engine::Image>();
    touch->image->sprite = "TutorialShade";
    tutorial->touchReceiver = touch;
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        SceneObject* panel = SceneObject::create("Step" + std::to_string(i), &root).get();
        panel->rect().stretch = true;
        auto* item = panel->addComponent<TutorialItem>();
        item->delay = i == 0 ? kFirstStepDelay : 0;
        item->pauseSerie = kSteps[i].pauseSerie;
        item->canvasGroup = panel->addComponent<engine::CanvasGroup>();
        SceneObject* hint = TemplateParts::picture(*panel, "Hint", kHintBox, kHintAt, "TutorialHint")->owner();
        TemplateParts::label(*hint, "Text", kHintText, kHintTextAt, kHintFont, kSteps[i].hint);
        // Steps 1 and 2 set pauseSerie and get no tap line, because they advance through their
        // event and not through a tap.
        if (!kSteps[i].pauseSerie) TemplateParts::label(*hint, "Tap", kTapText, kTapAt, kTapFont, kTapHint);
        if (static_cast<int>(i) == TutorialGameplay::kStepBuySpell) {
            SceneObject* bottom = band(*panel, "Bottom", UiEdgeAnchor::Edge::Bottom, BattleHud::kBottomBandHeight);
            TemplateParts::button(*bottom, "ButtonBuySpell", kBuySpellButton, kBuySpellAt, tutorial,
                                  &TutorialGameplay::onClickButtonBuySpell, kBuySpellCaption, "TutorialButton");
            marker(*bottom, {kBuySpellAt.x, kBuySpellAt.y + kMarkerGap});
        } else if (static_cast<int>(i) == TutorialGameplay::kStepBuyEquipment) {
            SceneObject* bottom = band(*panel, "Bottom", UiEdgeAnchor::Edge::Bottom, BattleHud::kBottomBandHeight);
            TemplateParts::button(*bottom, "ButtonBuyEquipment", kBuyEquipmentButton, kBuyEquipmentAt, tutorial,
                                  &TutorialGameplay::onClickButtonBuyEquipment, kBuyEquipmentCaption, "TutorialButton");
            marker(*bottom, {kBuyEquipmentAt.x, kBuyEquipmentAt.y + kMarkerGap});
        } else if (static_cast<int>(i) == TutorialGameplay::kStepMonsterCount) {
            SceneObject* top = band(*panel, "Top", UiEdgeAnchor::Edge::Top, BattleHud::kTopBandHeight);
            // The count sits near the screen's top, so the marker goes below it, at y -120 (-30 -
            // 90); the two button markers go above theirs.
            marker(*top, {kEnemyCountAt.x, kEnemyCountAt.y - kMarkerGap});
        }
        // Panels start inactive and are appended in table order, so an item's position in
        // tutorialItems equals its step number.
        panel->setActive(false);
        tutorial->tutorialItems.emplace_back(item);
    }
}

}  // namespace

void TutorialGameplay::registerTemplate() {
    const std::string path(kResourceName);
    // The check makes repeated calls harmless: the template is registered under its name once.
    if (!engine::TemplateStore::has(path)) engine::TemplateStore::registerTemplate(path, buildTemplate);
}

void TutorialGameplay::onEnable() {
    instance_ = this;
    EventListening::StartEventListener<OnSpellUpdatedEvent>(this);
    EventListening::StartEventListener<OnEquipmentAddedEvent>(this);
}

void TutorialGameplay::onDisable() {
    EventListening::StopEventListener<OnSpellUpdatedEvent>(this);
    EventListening::StopEventListener<OnEquipmentAddedEvent>(this);
}

void TutorialGameplay::initTut() {
    TutorialDirector::initTut();
    if (GcBastovar* director = GcBastovar::instance()) director->setGamePhase(BattlePhase::FeaturingMeta);
}

void TutorialGameplay::onShowTut(int index) {
    // The HUD is hidden once, with step 0; the later steps bring the parts back, so hiding again
    // here would undo them.
    if (index != 0) return;
    if (GameplayUiHolder* holder = GameplayUiHolder::instance()) {
        setShown(holder->uiBuySpell, false);
        setShown(holder->uiBuyEquipment, false);
        setShown(holder->uiMonsterCount, false);
        for (const auto& part : holder->listOtherUi) setShown(part, false);
    }
}

void TutorialGameplay::onTutAppear(int index) {
    // Traced before the holder is looked up, so the step is recorded even when there is no HUD to
    // change.
    BattleTrace::line("tutorial step " + std::to_string(index));
    GameplayUiHolder* holder = GameplayUiHolder::instance();
    if (!holder) return;
    if (index == kStepBuySpell) setShown(holder->uiBuySpell, true);
    if (index == kStepBuyEquipment) setShown(holder->uiBuyEquipment, true);
    if (index == kStepMonsterCount) setShown(holder->uiMonsterCount, true);
}

void TutorialGameplay::onHideTut(int index) {
    // By now steps 1 to 3 have each restored their own part, which leaves just the remaining list
    // to show.
    if (index != kStepMonsterCount) return;
    if (GameplayUiHolder* holder = GameplayUiHolder::instance())
        for (const auto& part : holder->listOtherUi) setShown(part, true);
}

void TutorialGameplay::onEndedOrSkipped() {
    TutorialDirector::onEndedOrSkipped();
    BattleTrace::line("tutorial end");
    if (GcBastovar* director = GcBastovar::instance()) director->setGamePhase(BattlePhase::Defense);
}

void TutorialGameplay::OnEvent(OnSpellUpdatedEvent) {
    // The step test keeps spell changes at other times from skipping ahead: one arriving during
    // step 3 does nothing here.
    if (currentStep == kStepBuySpell) checkToShowNextTut();
}

void TutorialGameplay::OnEvent(OnEquipmentAddedEvent) {
    if (currentStep == kStepBuyEquipment) checkToShowNextTut();
}

void TutorialGameplay::onClickButtonBuySpell() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!hub || !registry) return;
    // Each entry pairs a spell with its first upgrade. The pointer aims into the spell's own list
    // but shares the spell's ownership, so the spell stays alive as long as the offer does; that
    // list must not be resized meanwhile.
    std::vector<std::shared_ptr<SpellUpgradeAsset>> offered;
    // Offers follow the registry's order, not that of kSpells. Null spells and those without
    // upgrades are dropped, so if one of the three has none, two are offered.
    for (const auto& spell : registry->listSpellAsset)
        if (spell && !spell->listUpgradeAsset.empty() && std::ranges::find(kSpells, spell->spellId) != std::end(kSpells))
            offered.emplace_back(spell, &spell->listUpgradeAsset.front());
    if (offered.empty()) {
        // Nothing to offer: the step moves on rather than hold the battle for good.
        engine::Log::error(kLogTopic, "none of the tutorial's spells is in the content pack");
        checkToShowNextTut();
        return;
    }
    // The step is not advanced here; it waits for OnSpellUpdatedEvent.
    hub->showPopupUpgradeSkill(WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>>(offered));
}

void TutorialGameplay::onClickButtonBuyEquipment() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (!hub || !holder) return;
    const auto& pool = holder->listEquipmentAsset;
    // Takes the first match in pool order and skips null entries, so the dereference below reaches
    // a real piece once the end check has passed.
    const auto purple = std::ranges::find_if(pool, [](const auto& e) { return e && e->grade == GradeColor::Purple; });
    if (purple == pool.end()) {
        engine::Log::error(kLogTopic, "no Purple piece in the battle's equipment pool");
        // Without a piece no equipment event would follow from this click, so the step is moved on
        // by hand.
        checkToShowNextTut();
        return;
    }
    hub->showPopupClaimEquipment(*purple);
}

}  // namespace Quorin
