/*
 * Registers the layouts of two popups, each as a callback that fills the root object it is handed.
 * The callback adds the popup component, builds a panel of pictures, labels and buttons, and
 * stores the parts that change at run time in the popup's own fields. Buttons are bound to methods
 * of that same popup, so the component has to exist before them. Parts that depend on the hero or
 * the card start hidden or empty here and wait for the popup to fill them.
 */
#include "Popup/HeroTemplates.h"

#include "Engine/ParticleEffect.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PrefabCatalog.h"
#include "Popup/HeroScreenParts.h"
#include "Popup/TemplateParts.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupNewCard.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using P = HeroScreenParts;

// Makes a picture whose object name doubles as its sprite name and puts a timed effect on it. It
// is placed at the parent's centre, so both callers move it onto their card picture afterwards.
engine::ParticleEffect* effect(SceneObject& parent, const char* name, engine::Vector2 size, float seconds) {
    SceneObject* o = TemplateParts::picture(parent, name, size, {0, 0}, name)->owner();
    auto* fx = o->addComponent<engine::ParticleEffect>();
    fx->duration = seconds;
    fx->deactivateAtEnd = true;  // shown only while it plays
    o->setActive(false);
    return fx;
}

// The path comes from the popup's type, so the template must be looked up through the same
// getPathPopup call.
void heroInfo() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupHeroInfo>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupHeroInfo>();
        popup->hideOnTouchOut = true;
        SceneObject* panel = TemplateParts::picture(root, "Panel", {900, 1300}, {0, 0}, "HeroInfoPanel", true)->owner();
        // At 560 wide the name ends at x = 280, while the close button begins at x = 340.
        popup->textName = TemplateParts::label(*panel, "Name", {560, 80}, {0, 560}, 56);  // clear of the close button
        popup->textGrade = TemplateParts::label(*panel, "Grade", {700, 50}, {0, 490}, 36);
        // The aura shares the card picture's centre and is larger on both axes (460x560 against
        // 380x480), so it shows as a rim around it. It stays off until the popup turns it on.
        SceneObject* aura = TemplateParts::picture(*panel, "FxAuraLegendary", {460, 560}, {0, 190}, "HeroInfoAura")->owner();
        aura->setActive(false);
        popup->fxAuraLegendary = aura;
        popup->imageCard = TemplateParts::picture(*panel, "ImageCard", {380, 480}, {0, 190}, "");
        popup->fxUpgrade = effect(*panel, "FxUpgrade", {420, 520}, 0.8f);
        popup->fxUpgrade->owner()->setAnchoredPosition({0, 190});
        popup->textDescription = TemplateParts::label(*panel, "Description", {760, 100}, {0, -120}, 30);
        SceneObject* rank = TemplateParts::box(*panel, "Rank", {760, 120}, {0, -250});
        popup->cardRank1 = TemplateParts::picture(*rank, "CardRank1", {90, 110}, {-250, 0}, "");
        popup->textRank = TemplateParts::label(*rank, "TextRank", {200, 60}, {0, 0}, 40);
        popup->cardRank2 = TemplateParts::picture(*rank, "CardRank2", {90, 110}, {250, 0}, "");
        popup->textStar = TemplateParts::label(*panel, "TextStar", {300, 50}, {0, -340}, 30);

        // Get and Use occupy the same rectangle, so only one of them may be active at a time. The
        // same holds for Upgrade and its maximum-level button on the right.
        popup->buttonGet = TemplateParts::button(*panel, "ButtonGet", {380, 130}, {-200, -520}, popup, &PopupHeroInfo::onClickButtonGet,
                                     "Get", "HeroInfoButtonGet")
                               ->owner();
        popup->buttonUse = TemplateParts::button(*panel, "ButtonUse", {380, 130}, {-200, -520}, popup, &PopupHeroInfo::onClickButtonUse,
                                     "Use", "HeroInfoButtonUse")
                               ->owner();
        // The button's own caption is left empty because it needs two rows: the word above (y from
        // -5 to 55) and the gold cost below (y from -55 to -5).
        engine::Button* upgrade = TemplateParts::button(*panel, "ButtonUpgrade", {380, 130}, {200, -520}, popup,
                                            &PopupHeroInfo::onClickButtonUpgrade, "", "HeroInfoButtonUpgrade");
        TemplateParts::label(*upgrade->owner(), "Label", {380, 60}, {0, 25}, 40, "Upgrade");
        TemplateParts::picture(*upgrade->owner(), "GoldIcon", {44, 44}, {-70, -30}, "Sprites/RewardIcons/Gold");
        popup->textUpgradeCost = TemplateParts::label(*upgrade->owner(), "Cost", {200, 50}, {30, -30}, 34);
        popup->buttonUpgrade = upgrade->owner();
        // A plain button takes no handler: it only states that the level is at its maximum.
        popup->buttonUpgradeMax = TemplateParts::plainButton(*panel, "ButtonUpgradeMax", {380, 130}, {200, -520}, "Max level",
                                                 "HeroInfoButtonMax")
                                      ->owner();
        // All four start hidden, so no wrong choice shows before the popup knows the hero's state.
        for (const auto& b : {popup->buttonGet, popup->buttonUse, popup->buttonUpgrade, popup->buttonUpgradeMax})
            b->setActive(false);
        // Close belongs to the base class, so the button is typed on Popup and the derived pointer
        // converts to it.
        TemplateParts::button<Popup>(*panel, "ButtonClose", {100, 100}, {390, 590}, popup, &Popup::Close, "X", "HeroInfoButtonClose");
    });
}

void newCard() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupNewCard>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupNewCard>();
        SceneObject* panel = TemplateParts::picture(root, "Panel", {800, 1000}, {0, 0}, "NewCardPanel", true)->owner();
        TemplateParts::label(*panel, "Title", {700, 80}, {0, 420}, 52, "New hero!");
        popup->fxOpen = effect(*panel, "FxOpen", {520, 640}, 0.6f);
        popup->fxOpen->owner()->setAnchoredPosition({0, 60});
        // The picture starts with the card's back, and the name label below is hidden with it, so
        // the hero is not given away before the card is opened.
        popup->imageCard = TemplateParts::picture(*panel, "ImageCard", {400, 520}, {0, 60}, "NewCardBack");
        popup->textCardName = TemplateParts::label(*panel, "CardName", {700, 70}, {0, -260}, 48);
        popup->textCardName->owner()->setActive(false);
        SceneObject* buttons = TemplateParts::box(*panel, "Buttons", {380, 130}, {0, -400});
        // The three items share one place, and the node's state picks between them: Open, OK or
        // nothing.
        auto* node = buttons->addComponent<ItemNode3>();
        node->item1 = TemplateParts::button(*buttons, "ButtonOpen", {380, 130}, {0, 0}, popup, &PopupNewCard::onClickButtonOpen, "Open",
                                "NewCardButtonOpen")
                          ->owner();
        node->item2 = TemplateParts::button(*buttons, "ButtonOk", {380, 130}, {0, 0}, popup, &PopupNewCard::onClickButtonOk, "OK",
                                "NewCardButtonOk")
                          ->owner();
        // An empty filler stands for the state in which neither button shows.
        node->item3 = TemplateParts::filling(*buttons, "None");
        // Set only after all three items are assigned, so the state applies to each of them. The
        // popup starts on Open.
        node->setState(TriState::State1);
        popup->nodeButtonOpen_Ok = node;
    });
}

}  // namespace

void HeroTemplates::registerAll() {
    heroInfo();
    newCard();
}

}  // namespace Quorin
