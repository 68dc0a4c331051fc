/*
 * Registers the builders of the reward icons, the chip and the reward popups. Each builder hangs
 * pictures, labels and buttons under the root and gives its component the ones it will write to or
 * switch at run time. Later siblings lie over earlier ones, so a panel is added before its
 * content. The reward list loads the chip template in its builder, so the chip is registered ahead
 * of it; the other popups here load nothing.
 */
#include "Popup/RewardTemplates.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemText.h"
#include "Game/PrefabCatalog.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/ItemResourceHeroCard.h"
#include "Popup/ItemResourceRelic.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupCumulativeReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupQuickReward.h"
#include "Popup/UiTimedCumulativeReward.h"

#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// Returns the panel so that a caller can adjust it, as claimReward does with its image. Content
// goes on the root, not on the panel, so call this before adding any.
SceneObject* panel(SceneObject& root, Vector2 size, Vector2 at = {0, 0}) {
    return picture(root, "Panel", size, at, "RewardPanel", true)->owner();
}

// A hero-card or relic icon: the grade frame with the item's picture inside, the amount below, and
// a tap that opens the description bubble (relics fill it with their effect).
template <typename Icon>
void cardIcon(RewardType type) {
    const std::string path = PrefabCatalog::joinPath(PrefabCatalog::kFolderItemResource, toString(type));
    // The type is captured by value, since the builder can run after this function has returned.
    engine::TemplateStore::registerTemplate(path, [type](SceneObject& root) {
        root.rect().size = {140, 140};
        auto* frame = root.addComponent<engine::Image>();
        frame->sprite = PrefabCatalog::getSpriteRewardIcon(type);
        auto* icon = root.addComponent<Icon>();
        icon->frame = frame;
        icon->icon = picture(root, "Icon", {110, 110}, {0, 0}, PrefabCatalog::getSpriteRewardIcon(type));
        icon->textAmount = label(root, "Amount", {180, 48}, {0, -96}, 38);
        // The bubble is 150 high and centred at 170, so it spans 95 to 245 and clears the icon's
        // top edge at 70. Being added after the icon and the amount, it lies over them.
        SceneObject* bubble = picture(root, "Description", {420, 150}, {0, 170}, "RewardDescription")->owner();
        auto* text = bubble->addComponent<ItemText>();
        text->textContent = label(*bubble, "Text", {400, 140}, {0, 0}, 28);
        bubble->setActive(false);
        icon->groupDescription = text;
        const engine::Handle<Icon> handle(icon);  // retargeted into each copy
        root.addComponent<engine::Button>()->onClick.add([handle] {
            if (Icon* i = handle.get()) i->onClick();
        });
    });
}

void rewardChip() {
    engine::TemplateStore::registerTemplate(std::string(RewardTemplates::kPathRewardChip), [](SceneObject& root) {
        root.rect().size = {180, 200};
        auto* chip = root.addComponent<ILvPackageReward>();
        // The shift of 20 makes room for the amount under a card icon: centred in the holder, its
        // label sits at 20 - 96 = -76 and reaches down to -100, the bottom edge of the 200 high
        // chip.
        chip->iconHolder = box(root, "IconHolder", {140, 140}, {0, 20});
    });
}

void listPackageReward() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupListPackageReward>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupListPackageReward>();
        popup->hideOnTouchOut = true;
        popup->prefabChip = engine::TemplateStore::load(std::string(RewardTemplates::kPathRewardChip));
        panel(root, {900, 900});
        popup->textDescription = label(root, "Description", {800, 90}, {0, 360}, 52, "Rewards");
        SceneObject* grid = box(root, "Grid", {800, 560}, {0, 20});
        // The cell must match the chip's own 180 by 200. Four cells fit across, 4 * 180 + 3 * 16 =
        // 768 of 800, and two rows take 416 of 560, so eight chips fit in the box.
        auto* layout = grid->addComponent<engine::GridLayoutGroup>();
        layout->cellSize = {180, 200};
        layout->spacing = {16, 16};
        popup->gridLayout = grid;
        button<Popup>(root, "ButtonOk", {320, 120}, {0, -360}, popup, &Popup::Close, "OK", "RewardButton");
    });
}

void openChest() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupOpenChest>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupOpenChest>();
        // The popup gets this box as well as the node, so it can move or scale the chest without
        // knowing which of the three models is on.
        SceneObject* chest = box(root, "Chest", {420, 420}, {0, 40});
        auto* model = chest->addComponent<ItemNode3>();
        model->item1 = picture(*chest, "Normal", {420, 420}, {0, 0}, "ChestNormal")->owner();
        model->item2 = picture(*chest, "Premium", {420, 420}, {0, 0}, "ChestPremium")->owner();
        model->item3 = picture(*chest, "Special", {420, 420}, {0, 0}, "ChestSpecial")->owner();
        model->item2->setActive(false);
        model->item3->setActive(false);
        popup->nodeChestModel = model;
        popup->chest = chest;
        // Centred on the same point as the chest but 640 wide against 420, so the burst reaches
        // 110 past it on each side. It stays off until the popup shows it.
        SceneObject* fx = picture(root, "FxExplosion", {640, 640}, {0, 40}, "ChestExplosion")->owner();
        fx->setActive(false);
        popup->fxExplosion = fx;
    });
}

void claimReward() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupClaimReward>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupClaimReward>();
        // A tap anywhere takes the reward.
        SceneObject* catcher = filling(root, "Touch");
        // Fully transparent, yet still a target for taps: the image gives the button its area over
        // the whole screen.
        catcher->addComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
        const engine::Handle<PopupClaimReward> handle(popup);
        catcher->addComponent<engine::Button>()->onClick.add([handle] {
            if (PopupClaimReward* p = handle.get()) p->onClick();
        });
        // The panel lies over the touch catcher and would take the taps in the middle of the
        // screen; with raycastTarget off they go through to it.
        panel(root, {700, 600})->getComponent<engine::Image>()->raycastTarget = false;
        label(root, "Title", {640, 80}, {0, 220}, 52, "Reward");
        picture(root, "IconGold", {200, 200}, {0, 40}, "Sprites/RewardIcons/Gold");
        // These three icons are stacked on the gold one's spot, and the popup keeps each of them
        // so that it can choose which shows.
        popup->iconDiamond = picture(root, "IconDiamond", {200, 200}, {0, 40}, "Sprites/RewardIcons/Diamond")->owner();
        popup->iconEnergy = picture(root, "IconEnergy", {200, 200}, {0, 40}, "Sprites/RewardIcons/Stamina")->owner();
        popup->iconFreeAdTicket =
            picture(root, "IconFreeAdTicket", {200, 200}, {0, 40}, "Sprites/RewardIcons/FreeAdTicket")->owner();
        popup->textAmount = label(root, "Amount", {640, 80}, {0, -120}, 56);
        label(root, "Hint", {640, 50}, {0, -220}, 30, "Tap to continue");
    });
}

void quickReward() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupQuickReward>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupQuickReward>();
        panel(root, {860, 820});
        label(root, "Title", {760, 80}, {0, 320}, 52, "Quick reward");
        // This text is not kept in a field, so the hours named here have to be changed by hand
        // along with the time the popup grants.
        label(root, "Caption", {760, 60}, {0, 230}, 34, "Five hours of production at once");
        picture(root, "IconGold", {140, 140}, {-180, 80}, "Sprites/RewardIcons/Gold");
        popup->textRewardGold = label(root, "RewardGold", {300, 60}, {-180, -30}, 44);
        picture(root, "IconMagicRune", {140, 140}, {180, 80}, "Sprites/RewardIcons/MagicRune");
        popup->textRewardMagicRune = label(root, "RewardMagicRune", {300, 60}, {180, -30}, 44);
        popup->buttonPurchase = button(root, "ButtonPurchase", {460, 150}, {0, -200}, popup, &PopupQuickReward::onClickButtonPurchase, "30 Diamonds", "RewardButtonBuy");
        // Raised by 25 to leave the lower part of the button to the limit text at -40.
        popup->buttonPurchase->m_Text->owner()->setAnchoredPosition({0, 25});
        popup->textLimit = label(*popup->buttonPurchase->owner(), "Limit", {440, 44}, {0, -40}, 28);
        button<Popup>(root, "ButtonClose", {110, 110}, {380, 360}, popup, &Popup::Close, "X", "RewardButtonClose");
    });
}

void cumulativeReward() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupCumulativeReward>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupCumulativeReward>();
        panel(root, {860, 980});
        label(root, "Title", {760, 80}, {0, 400}, 52, "Idle reward");
        // Positions inside are relative to this box, so the time at y 280 stands at 240 on the
        // screen. The claim and quick reward buttons call the widget on it; only the close button
        // calls the popup.
        SceneObject* body = box(root, "Widget", {860, 820}, {0, -40});
        auto* widget = body->addComponent<UiTimedCumulativeReward>();
        label(*body, "TimeCaption", {760, 50}, {0, 340}, 32, "Time piled up (16 h at most)");
        widget->textTime = label(*body, "Time", {760, 70}, {0, 280}, 50);
        picture(*body, "IconGold", {140, 140}, {-180, 140}, "Sprites/RewardIcons/Gold");
        widget->textRewardGold = label(*body, "RewardGold", {300, 60}, {-180, 30}, 44);
        widget->textProduceRateGold = label(*body, "RateGold", {300, 44}, {-180, -20}, 30);
        picture(*body, "IconMagicRune", {140, 140}, {180, 140}, "Sprites/RewardIcons/MagicRune");
        widget->textRewardMagicRune = label(*body, "RewardMagicRune", {300, 60}, {180, 30}, 44);
        widget->textProduceRateMagicRune = label(*body, "RateMagicRune", {300, 44}, {180, -20}, 30);
        widget->buttonGet = button(*body, "ButtonGet", {360, 140}, {-200, -200}, widget, &UiTimedCumulativeReward::onClickButtonGet, "Claim", "RewardButtonBuy");
        button(*body, "ButtonQuickReward", {360, 140}, {200, -200}, widget, &UiTimedCumulativeReward::onClickButtonQuickReward, "Quick reward", "RewardButton");
        button<Popup>(root, "ButtonClose", {110, 110}, {380, 440}, popup, &Popup::Close, "X", "RewardButtonClose");
    });
}

}  // namespace

void RewardTemplates::registerAll() {
    cardIcon<ItemResourceHeroCard>(RewardType::Hero);
    cardIcon<ItemResourceRelic>(RewardType::Relic);
    rewardChip();
    listPackageReward();
    openChest();
    claimReward();
    quickReward();
    cumulativeReward();
}

}  // namespace Quorin
