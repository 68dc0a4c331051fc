#include "Popup/PopupTemplates.h"

#include <optional>
#include <string>

#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Framework/Ui/Toast.h"
#include "Game/PrefabCatalog.h"
#include "Popup/BattleChoiceTemplates.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupCollection.h"
#include "Popup/PopupConfirmSellSpell.h"
#include "Popup/PopupCumulativeReward.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupDungeonStage.h"
#include "Popup/PopupEventAttendance.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupNewCard.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupQuickReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupRemoveAd.h"
#include "Popup/PopupResearchDetail.h"
#include "Popup/PopupResearchHero.h"
#include "Popup/PopupResearchSpell.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSelectStage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSoulRitual.h"
#include "Popup/PopupSpellInfo.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupTower.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/WorldTemplates.h"

namespace Quorin {

namespace {

using engine::SceneObject;

template <typename T>
void bare(const std::optional<std::string>& customId = std::nullopt) {
    const std::string path = PrefabCatalog::getPathPopup<T>(customId);
    engine::TemplateStore::registerTemplate(path, [path](SceneObject& root) {
        root.rect().stretch = true;
        root.addComponent<T>();
        // Until the screen is built: a panel that shows which popup this is.
        SceneObject* panel = SceneObject::create("Panel", &root).get();
        panel->rect().size = {900, 1200};
        panel->addComponent<engine::Image>()->sprite = path;
    });
}

engine::Text* label(SceneObject& parent, const char* name) {
    return SceneObject::create(name, &parent)->addComponent<engine::Text>();
}

// A button with its label; a click calls `onClick` on the dialog of the copy it is part of.
engine::Text* dialogButton(SceneObject& root, Dialog* dialog, const char* name, void (Dialog::*onClick)()) {
    SceneObject* object = SceneObject::create(name, &root).get();
    object->addComponent<engine::Image>();
    engine::Handle<Dialog> target(dialog);  // retargeted into each copy
    object->addComponent<engine::Button>()->onClick.add([target, onClick] {
        if (Dialog* d = target.get()) (d->*onClick)();
    });
    return label(*object, "Label");
}

// A button whose click calls `onClick` on the popup of the copy it is part of.
template <typename P>
SceneObject* popupButton(SceneObject& root, P* popup, const char* name, void (P::*onClick)()) {
    SceneObject* object = SceneObject::create(name, &root).get();
    object->addComponent<engine::Image>();
    engine::Handle<P> target(popup);  // retargeted into each copy
    object->addComponent<engine::Button>()->onClick.add([target, onClick] {
        if (P* p = target.get()) (p->*onClick)();
    });
    return object;
}

// An on/off switch: the node with its two looks, and a button that calls `onToggle`.
template <typename P>
ItemNode* toggleNode(SceneObject& root, P* popup, const char* name, void (P::*onToggle)()) {
    SceneObject* object = popupButton(root, popup, name, onToggle);
    auto* node = object->addComponent<ItemNode>();
    node->itemPositive = SceneObject::create("On", object);
    node->itemNegative = SceneObject::create("Off", object);
    return node;
}

void bossAppear() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupBossAppear>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupBossAppear>();
        popup->hasPrivateBackground = true;
        // A banner across the upper field, over the battle.
        SceneObject* title = SceneObject::create("Title", &root).get();
        title->rect().size = {1000, 170};
        title->setAnchoredPosition({0, 330});
        auto* banner = title->addComponent<engine::Image>();
        banner->sprite = "HudBannerPanel";
        banner->raycastTarget = false;
        popup->textTitle = title->addComponent<engine::Text>();
        popup->textTitle->fontSize = 64;
        popup->textTitle->alignment = engine::TextAlignment::Center;
        popup->textTitle->raycastTarget = false;
        // Pops in, holds, and shrinks away: the banner closes when both are done.
        auto* in = title->addComponent<TweenAnimation>();
        in->from = engine::Vector3::zero();
        in->to = engine::Vector3::one();
        in->duration = 0.4f;
        in->ease = engine::Ease::OutBack;
        auto* out = title->addComponent<TweenAnimation>();
        out->from = engine::Vector3::one();
        out->to = engine::Vector3::zero();
        out->delay = 1.6f;
        out->duration = 0.3f;
        out->ease = engine::Ease::InBack;
        popup->listTween = {in, out};
    });
}

void ingameToast() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupIngameToast>(), [](SceneObject& root) {
        auto* popup = root.addComponent<PopupIngameToast>();
        popup->hasPrivateBackground = true;
        // A strip in the middle of the field that lets touches through to the battle.
        root.rect().size = {860, 120};
        root.setAnchoredPosition({0, 150});
        auto* panel = root.addComponent<engine::Image>();
        panel->sprite = "HudToastPanel";
        panel->raycastTarget = false;
        popup->textContent = label(root, "Content");
        SceneObject* content = popup->textContent->owner();
        content->rect().size = {820, 110};
        popup->textContent->fontSize = 38;
        popup->textContent->alignment = engine::TextAlignment::Center;
        popup->textContent->raycastTarget = false;
    });
}

void roundWarning() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRoundWarning>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRoundWarning>();
        popup->hasPrivateBackground = true;
        popup->textRound = label(root, "Round");
        popup->textRound->text = "Enemies grow stronger!";
    });
}

void gamePaused() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupGamePaused>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupGamePaused>();
        label(root, "Title")->text = "Paused";
        popupButton(root, popup, "ButtonContinue", &PopupGamePaused::onClickButtonContinue);
        popupButton(root, popup, "ButtonClose", &PopupGamePaused::onClickButtonClose);
        popupButton(root, popup, "ButtonQuit", &PopupGamePaused::onClickButtonQuit);
        popup->nodeMusic = toggleNode(root, popup, "Music", &PopupGamePaused::onToggleSettingMusic);
        popup->nodeSound = toggleNode(root, popup, "Sound", &PopupGamePaused::onToggleSettingSound);
        popup->nodeVibration = toggleNode(root, popup, "Vibration", &PopupGamePaused::onToggleSettingVibration);
    });
}

void gameSpeedBoost() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupGameSpeedBoost>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupGameSpeedBoost>();
        popup->textGuide = label(root, "Guide");
        popup->textGuide->text = "Watch an ad to play at x3. After {0} boosts, x3 stays for good.";
        popupButton(root, popup, "ButtonWatch", &PopupGameSpeedBoost::onClickButtonWatch);
        popupButton<Popup>(root, popup, "ButtonClose", &Popup::Close);
    });
}

void dialog(std::string_view id, bool twoButtons) {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<Dialog>(std::string(id)),
                                            [twoButtons](SceneObject& root) {
                                                auto* d = root.addComponent<Dialog>();
                                                d->textTitle = label(root, "Title");
                                                d->textContent = label(root, "Content");
                                                d->textButtonLeft =
                                                    dialogButton(root, d, "ButtonLeft", &Dialog::onClickButtonLeft);
                                                if (twoButtons)
                                                    d->textButtonRight =
                                                        dialogButton(root, d, "ButtonRight", &Dialog::onClickButtonRight);
                                            });
}

void hub() {
    engine::TemplateStore::registerTemplate(std::string(PopupTemplates::kHubPath), [](SceneObject& root) {
        root.addComponent<engine::Canvas>()->sortOrder = 100;
        root.addComponent<BackPressHandler>();
        SceneObject* transition = SceneObject::create("SceneTransition", &root).get();
        transition->rect().stretch = true;
        auto* group = transition->addComponent<engine::CanvasGroup>();
        transition->addComponent<engine::Image>()->color = engine::Color::black();
        // A strip low in the middle of the screen that lets touches through to what is under it.
        SceneObject* toastObject = SceneObject::create("Toast", &root).get();
        toastObject->rect().size = {900, 110};
        toastObject->setAnchoredPosition({0, -420});
        auto* toastPanel = toastObject->addComponent<engine::Image>();
        toastPanel->sprite = "ToastPanel";
        toastPanel->raycastTarget = false;
        auto* toast = toastObject->addComponent<Toast>();
        toast->canvasGroup = toastObject->addComponent<engine::CanvasGroup>();
        SceneObject* message = SceneObject::create("Message", toastObject).get();
        message->rect().size = {860, 100};
        toast->textMessage = message->addComponent<engine::Text>();
        toast->textMessage->fontSize = 38;
        toast->textMessage->alignment = engine::TextAlignment::Center;
        toast->textMessage->raycastTarget = false;
        toastObject->setActive(false);
        auto* hubComponent = root.addComponent<CanvasGlobal>();
        // Popups go straight under the canvas, beside the dim backgrounds made for them.
        hubComponent->canvasTransform = &root;
        hubComponent->groupSceneTransition = group;
        hubComponent->toast = toast;
    });
}

}  // namespace

void PopupTemplates::registerAll() {
    hub();
    bossAppear();
    ingameToast();
    roundWarning();
    gamePaused();
    gameSpeedBoost();
    BattleChoiceTemplates::registerAll();
    WorldTemplates::registerAll();

    bare<PopupDailyReward>();
    bare<PopupNickName>();
    bare<PopupBlackMarket>();
    bare<PopupNewCard>();
    bare<PopupRating>();
    bare<PopupDailyDeal>();
    bare<PopupQuest>();
    bare<PopupSetting>();
    bare<PopupCollection>();
    bare<PopupTower>();
    bare<PopupResearchHero>();
    bare<PopupQuickReward>();
    bare<PopupFreeAdTicket>();
    bare<PopupCumulativeReward>();
    bare<PopupBuyStamina>();
    bare<PopupListEvent>();
    bare<PopupResult>();
    bare<PopupResearchSpell>();

    bare<PopupHeroInfo>();
    bare<PopupConfirmSellSpell>();
    bare<PopupClaimReward>();
    bare<PopupUpgradeSkill>();
    bare<PopupSpellInfo>();
    bare<PopupOpenChest>();
    bare<PopupSoulRitual>();
    bare<PopupResearchDetail>();
    bare<PopupRemoveAd>();
    bare<PopupEventAttendance>(std::string(CanvasGlobal::kKeyAttendance7Day));
    bare<PopupEventAttendance>(std::string(CanvasGlobal::kKeyAttendance14Day));
    bare<PopupBuyIapPackage>(std::string(CanvasGlobal::kKeyStarterPack));
    bare<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket));
    bare<Popup>(std::string(CanvasGlobal::kKeyLoadingBlocker));
    bare<Popup>(std::string(CanvasGlobal::kKeyTutorialSummonHero));

    dialog(CanvasGlobal::kKeyDialogOneButton, false);
    dialog(CanvasGlobal::kKeyDialogTwoButton, true);
    dialog(CanvasGlobal::kKeyDialogConfirmAdBooster, true);
}

}  // namespace Quorin
