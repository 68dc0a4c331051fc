#include "Popup/PopupTemplates.h"

#include <optional>
#include <string>

#include "Engine/AudioClip.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Framework/Ui/Toast.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemResource.h"
#include "Game/PrefabCatalog.h"
#include "Popup/BattleChoiceTemplates.h"
#include "Popup/HeroTemplates.h"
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
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupListPackageReward.h"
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
#include "Popup/ILvPackageReward.h"
#include "Popup/PanelResultReward.h"
#include "Popup/ILvResultHero.h"
#include "Popup/ItemResultReward.h"
#include "Popup/TemplateParts.h"
#include "Popup/UiResultPlayerDeck.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSelectStage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSoulRitual.h"
#include "Popup/PopupSpellInfo.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupTower.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/ResearchTemplates.h"
#include "Popup/TowerCollectionTemplates.h"
#include "Popup/ILvUpgradeSkill.h"
#include "Framework/Ui/IconImageText.h"
#include "Popup/LaunchTemplates.h"
#include "Popup/QuestEventTemplates.h"
#include "Popup/RewardTemplates.h"
#include "Popup/ShopTemplates.h"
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

// Laid out on the design canvas (1080 wide), positions from the screen's centre.
SceneObject* box(SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
    SceneObject* o = SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

engine::Text* textBox(SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at, float fontSize) {
    auto* text = box(parent, name, size, at)->addComponent<engine::Text>();
    text->alignment = engine::TextAlignment::Center;
    text->fontSize = fontSize;
    return text;
}

// A picture in its look (content/looks.json, by the sprite name) with a centred caption.
SceneObject* captioned(SceneObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                       engine::Vector2 at, const char* caption, float fontSize) {
    SceneObject* o = box(parent, name, size, at);
    o->addComponent<engine::Image>()->sprite = sprite;
    textBox(*o, "Label", size, {0, 0}, fontSize)->text = caption;
    return o;
}

// A text button: its look, its caption and a click that calls `onClick` on the copy's popup.
template <typename P>
ButtonText* captionedButton(SceneObject& parent, P* popup, const char* name, const char* sprite, engine::Vector2 size,
                            engine::Vector2 at, const char* caption, void (P::*onClick)()) {
    SceneObject* o = box(parent, name, size, at);
    o->addComponent<engine::Image>()->sprite = sprite;
    auto* button = o->addComponent<ButtonText>();
    button->m_Text = textBox(*o, "Label", size, {0, 0}, 40);
    button->m_Text->text = caption;
    button->m_Text->raycastTarget = false;
    engine::Handle<P> target(popup);  // retargeted into each copy
    button->onClick.add([target, onClick] {
        if (P* p = target.get()) (p->*onClick)();
    });
    return button;
}

// One reward icon per reward type (ItemResources/<type>): the type's picture with the amount
// below it. Icons registered by another screen are left as they are.
void rewardIcons() {
    for (const auto& entry : EnumTable<RewardType>::entries) {
        const std::string path =
            PrefabCatalog::joinPath(PrefabCatalog::kFolderItemResource, std::string(entry.name));
        if (engine::TemplateStore::has(path)) continue;
        const RewardType type = entry.value;
        engine::TemplateStore::registerTemplate(path, [type](SceneObject& root) {
            root.rect().size = {140, 140};
            root.addComponent<engine::Image>()->sprite = PrefabCatalog::getSpriteRewardIcon(type);
            auto* icon = root.addComponent<ItemResource>();
            icon->textAmount = textBox(root, "Amount", {180, 48}, {0, -96}, 38);
        });
    }
}

// The result's reward chip, kept inactive beside the rows: the list is made of package reward rows.
void resultRewardChip(SceneObject& parent) {
    SceneObject* o = TemplateParts::box(parent, "ResultRewardChip", {180, 180}, {0, 0});
    o->setActive(false);
    o->addComponent<ItemResultReward>()->iconHolder = TemplateParts::box(*o, "IconHolder", {140, 140}, {0, 0});
}

// The player's strip: avatar, nickname and level on the left, the battle's hero card on the right.
UiResultPlayerDeck* resultPlayerDeck(SceneObject& parent, engine::Vector2 at) {
    SceneObject* strip = TemplateParts::box(parent, "PlayerDeck", {820, 140}, at);
    strip->addComponent<engine::Image>()->sprite = "ResultPlayerDeck";
    auto* deck = strip->addComponent<UiResultPlayerDeck>();
    deck->avatar = TemplateParts::picture(*strip, "Avatar", {110, 110}, {-340, 0}, "");
    deck->textName = TemplateParts::label(*strip, "Name", {420, 56}, {-50, 26}, 40, {}, engine::TextAlignment::Left);
    deck->textLevel = TemplateParts::label(*strip, "Level", {420, 44}, {-50, -32}, 32, {}, engine::TextAlignment::Left);
    SceneObject* card = TemplateParts::box(*strip, "Hero", {110, 110}, {340, 0});
    auto* hero = card->addComponent<ILvResultHero>();
    hero->imageCard = TemplateParts::picture(*card, "Card", {110, 110}, {0, 0}, "");
    deck->listItemHero.emplace_back(hero);
    return deck;
}

void result() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupResult>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupResult>();
        SceneObject* panel = box(root, "Panel", {940, 1560}, {0, -40});
        panel->addComponent<engine::Image>()->sprite = "ResultPanel";

        auto* banner = box(*panel, "WinDefeat", {760, 170}, {0, 640})->addComponent<ItemNode>();
        banner->itemPositive = captioned(*banner->owner(), "Win", "ResultBannerWin", {760, 170}, {0, 0}, "Victory!", 76);
        banner->itemNegative =
            captioned(*banner->owner(), "Defeat", "ResultBannerDefeat", {760, 170}, {0, 0}, "Defeat", 76);
        popup->nodeWin_Defeat = banner;

        popup->textStage = textBox(*panel, "Stage", {820, 64}, {0, 500}, 48);
        popup->textDifficulty = textBox(*panel, "Difficulty", {820, 52}, {0, 440}, 38);
        SceneObject* stats = box(*panel, "Stats", {820, 120}, {0, 330});
        stats->addComponent<engine::Image>()->sprite = "ResultStats";
        textBox(*stats, "WaveCaption", {400, 44}, {-200, 26}, 32)->text = "Waves";
        textBox(*stats, "KillCaption", {400, 44}, {200, 26}, 32)->text = "Enemies defeated";
        popup->textReachingWave = textBox(*stats, "ReachingWave", {400, 56}, {-200, -24}, 44);
        popup->textKilledCount = textBox(*stats, "KilledCount", {400, 56}, {200, -24}, 44);

        SceneObject* rewards = box(*panel, "Rewards", {820, 420}, {0, 20});
        rewards->addComponent<engine::Image>()->sprite = "ResultRewardArea";
        textBox(*rewards, "Caption", {820, 50}, {0, 170}, 36)->text = "Rewards";
        auto* panelReward = rewards->addComponent<PanelResultReward>();
        SceneObject* layout = box(*rewards, "LayoutItemReward", {780, 340}, {0, -30});
        auto* grid = layout->addComponent<engine::GridLayoutGroup>();
        grid->cellSize = {180, 180};
        grid->spacing = {16, 20};
        grid->padding = {16, 0, 10, 0};
        panelReward->layoutItemReward = layout;
        SceneObject* row = box(*rewards, "RowTemplate", {180, 180}, {0, 0});
        row->setActive(false);
        auto* chip = row->addComponent<ILvPackageReward>();
        chip->iconHolder = box(*row, "IconHolder", {140, 140}, {0, 20});
        panelReward->rowTemplate = chip;
        popup->panelReward = panelReward;
        resultRewardChip(*rewards);
        popup->playerDeck = resultPlayerDeck(*panel, {0, -270});

        popup->textDoubleLimit = textBox(*panel, "DoubleLimit", {820, 50}, {0, -410}, 34);
        popup->buttonDouble =
            captionedButton(*panel, popup, "ButtonDouble", "ResultButtonDouble", {620, 120}, {0, -510},
                            "Double rewards (Ad)", &PopupResult::onClickButtonDoubleReward);

        captionedButton(*panel, popup, "ButtonConfirm", "ResultButtonLobby", {380, 120}, {-210, -700}, "Lobby",
                        &PopupResult::onClickButtonConfirm);
        auto* leave = box(*panel, "NextStageRetry", {380, 120}, {210, -700})->addComponent<ItemNode>();
        leave->itemPositive = captionedButton(*leave->owner(), popup, "ButtonNextStage", "ResultButtonNext", {380, 120},
                                              {0, 0}, "Next stage", &PopupResult::onClickButtonNextStage)
                                  ->owner();
        leave->itemNegative = captionedButton(*leave->owner(), popup, "ButtonRetry", "ResultButtonNext", {380, 120},
                                              {0, 0}, "Retry", &PopupResult::onClickButtonRetry)
                                  ->owner();
        popup->nodeNextStage_Retry = leave;
    });
}

// The class marker: a diamond in the class colour with the class name beside it.
IconImageText* classMarker(SceneObject& parent, engine::Vector2 at) {
    SceneObject* marker = box(parent, "MarkerClass", {200, 44}, at);
    auto* markerIcon = box(*marker, "Icon", {36, 36}, {-80, 0})->addComponent<engine::Image>();
    markerIcon->sprite = "UpgradeClassMarker";
    markerIcon->raycastTarget = false;
    auto* markerClass = marker->addComponent<IconImageText>();
    markerClass->icon = markerIcon;
    markerClass->textContent = textBox(*marker, "Text", {150, 44}, {20, 0}, 28);
    markerClass->textContent->raycastTarget = false;
    return markerClass;
}

// A card: its frame, the awakening frame over it, the spell's icon, name, level, class marker and
// effect; a tap anywhere on it picks it.
ILvUpgradeSkill* upgradeCard(SceneObject& parent, const char* name, engine::Vector2 at) {
    constexpr engine::Vector2 kCard{310, 560};
    SceneObject* o = box(parent, name, kCard, at);
    o->addComponent<engine::Image>()->sprite = "UpgradeCard";
    auto* card = o->addComponent<ILvUpgradeSkill>();
    card->canvasGroup = o->addComponent<engine::CanvasGroup>();
    SceneObject* awaken = box(*o, "FrameAwaken", kCard, {0, 0});
    awaken->addComponent<engine::Image>()->sprite = "UpgradeCardAwaken";
    awaken->getComponent<engine::Image>()->raycastTarget = false;
    awaken->setActive(false);
    card->frameAwaken = awaken;
    auto* icon = box(*o, "Icon", {170, 170}, {0, 150})->addComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    card->icon = icon;
    card->textName = textBox(*o, "Name", {290, 56}, {0, 30}, 32);
    card->textLevel = textBox(*o, "Level", {290, 44}, {0, -20}, 32);
    IconImageText* markerClass = classMarker(*o, {0, -70});
    card->markerClass = markerClass;
    card->textEffect = textBox(*o, "Effect", {280, 170}, {0, -180}, 26);
    for (engine::Text* t : {card->textName.get(), card->textLevel.get(), card->textEffect.get(),
                            markerClass->textContent.get()})
        t->raycastTarget = false;
    engine::Handle<ILvUpgradeSkill> target(card);  // retargeted into each copy
    o->addComponent<engine::Button>()->onClick.add([target] {
        if (ILvUpgradeSkill* c = target.get()) c->onClick();
    });
    return card;
}

void upgradeSkill() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupUpgradeSkill>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupUpgradeSkill>();
        popup->canvasGroup = root.addComponent<engine::CanvasGroup>();
        captioned(root, "Title", "UpgradeTitle", {760, 130}, {0, 480}, "Choose a spell", 60);
        for (int i = 0; i < 3; ++i)
            popup->listItem.emplace_back(
                upgradeCard(root, ("Card" + std::to_string(i)).c_str(), {-340.0f + 340.0f * static_cast<float>(i), 60}));
        popup->buttonRefreshFree = captionedButton(root, popup, "ButtonRefreshFree", "UpgradeButtonRefresh", {380, 120},
                                                   {-210, -360}, "Refresh", &PopupUpgradeSkill::onClickButtonRefreshFree);
        popup->textCountRefresh = textBox(root, "CountRefresh", {380, 50}, {-210, -450}, 34);
        popup->buttonRefreshAd = captionedButton(root, popup, "ButtonRefreshAd", "UpgradeButtonAd", {380, 120},
                                                 {210, -360}, "Refresh (Ad)", &PopupUpgradeSkill::onClickButtonRefreshAd);
    });
}

void spellInfo() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSpellInfo>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSpellInfo>();
        SceneObject* panel = box(root, "Panel", {820, 960}, {0, 0});
        panel->addComponent<engine::Image>()->sprite = "SpellInfoPanel";
        auto* icon = box(*panel, "Icon", {220, 220}, {0, 260})->addComponent<engine::Image>();
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        popup->icon = icon;
        // The name's row is laid out again whenever the name changes.
        SceneObject* nameRow = box(*panel, "NameRow", {760, 64}, {0, 110});
        nameRow->addComponent<engine::HorizontalLayoutGroup>()->spacing = 16;
        popup->textName = textBox(*nameRow, "Name", {560, 64}, {0, 0}, 46);
        popup->textLevel = textBox(*nameRow, "Level", {160, 64}, {0, 0}, 38);
        popup->markerClass = classMarker(*panel, {0, 40});
        popup->textEffect = textBox(*panel, "Effect", {740, 200}, {0, -100}, 32);
        popup->buttonSell = captionedButton(*panel, popup, "ButtonSell", "SpellInfoButtonSell", {380, 120}, {-200, -300},
                                            "Sell", &PopupSpellInfo::onClickButtonSell);
        popup->buttonSell->m_Text->owner()->rect().size = {380, 60};
        popup->buttonSell->m_Text->owner()->setAnchoredPosition({0, 22});
        popup->textSellingPrice = textBox(*popup->buttonSell->owner(), "Price", {380, 50}, {0, -30}, 34);
        popup->textSellingPrice->raycastTarget = false;
        SceneObject* cannot = box(*panel, "MarkerCannotSold", {740, 50}, {0, -410});
        textBox(*cannot, "Label", {740, 50}, {0, 0}, 30)->text = "The hero's own spell cannot be sold";
        cannot->setActive(false);
        popup->markerCannotSold = cannot;
        captionedButton<Popup>(*panel, popup, "ButtonClose", "SpellInfoButtonClose", {380, 120}, {200, -300}, "Close",
                               &Popup::Close);
        for (engine::Text* t : {popup->textName.get(), popup->textLevel.get(), popup->textEffect.get()})
            t->raycastTarget = false;
    });
}

void confirmSellSpell() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupConfirmSellSpell>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupConfirmSellSpell>();
        SceneObject* panel = box(root, "Panel", {760, 460}, {0, 0});
        panel->addComponent<engine::Image>()->sprite = "SellConfirmPanel";
        popup->textPrice = textBox(*panel, "Price", {680, 160}, {0, 80}, 40);
        popup->textPrice->raycastTarget = false;
        captionedButton(*panel, popup, "ButtonConfirm", "SellConfirmOk", {300, 120}, {-170, -120}, "Sell",
                        &PopupConfirmSellSpell::onClickButtonConfirm);
        captionedButton<Popup>(*panel, popup, "ButtonClose", "SellConfirmCancel", {300, 120}, {170, -120}, "Cancel",
                               &Popup::Close);
    });
}

// Five stars in a row, each a button passing its index, over the rate and feedback buttons.
void rating() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRating>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRating>();
        constexpr int kStars = 5;
        constexpr float kStarSize = 150, kStarGap = 20;
        for (int i = 0; i < kStars; ++i) {
            const std::string name = "Star" + std::to_string(i);
            SceneObject* o = box(root, name.c_str(), {kStarSize, kStarSize},
                                 {(i - (kStars - 1) / 2.0f) * (kStarSize + kStarGap), 120});
            o->addComponent<engine::Image>()->sprite = "RatingStarButton";
            auto* star = o->addComponent<RatingStar>();
            star->negative = box(*o, "Unlit", {kStarSize, kStarSize}, {0, 0});
            star->negative->addComponent<engine::Image>()->sprite = "RatingStarUnlit";
            star->positive = box(*o, "Lit", {kStarSize, kStarSize}, {0, 0});
            star->positive->addComponent<engine::Image>()->sprite = "RatingStarLit";
            engine::Handle<PopupRating> target(popup);  // retargeted into each copy
            o->addComponent<engine::Button>()->onClick.add([target, i] {
                if (PopupRating* p = target.get()) p->onTriggerStar(i);
            });
            popup->stars.emplace_back(star);
            const std::string clip = "rating_star_" + std::to_string(i + 1);
            engine::AudioClipRef sound = engine::AudioClips::find(clip);
            popup->ratingSounds.push_back(sound ? sound : engine::AudioClips::add(clip, 0.5f));
        }
        textBox(root, "Title", {900, 100}, {0, 320}, 56)->text = "Enjoying the game?";
        popup->textTapStar = box(root, "TextTapStar", {900, 80}, {0, -40});
        popup->textTapStar->addComponent<engine::Text>()->text = "Tap a star to rate";
        popup->textDoRate = box(root, "TextDoRate", {900, 80}, {0, -40});
        popup->textDoRate->addComponent<engine::Text>()->text = "Thank you! Please rate us";
        popup->textDoFeedback = box(root, "TextDoFeedback", {900, 80}, {0, -40});
        popup->textDoFeedback->addComponent<engine::Text>()->text = "Tell us how we can do better";
        auto* node = box(root, "Buttons", {600, 120}, {0, -200})->addComponent<ItemNode>();
        node->itemPositive = captionedButton(*node->owner(), popup, "ButtonRate", "RatingButtonRate", {420, 120}, {0, 0},
                                             "Rate", &PopupRating::onClickButtonRate)
                                 ->owner();
        node->itemNegative = captionedButton(*node->owner(), popup, "ButtonFeedback", "RatingButtonFeedback", {420, 120},
                                             {0, 0}, "Send feedback", &PopupRating::onClickButtonSendFeedback)
                                 ->owner();
        popup->nodeButtonRate_Feedback = node;
        captionedButton<Popup>(root, popup, "ButtonClose", "RatingButtonClose", {100, 100}, {420, 420}, "X", &Popup::Close);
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
    RewardTemplates::registerAll();
    LaunchTemplates::registerAll();
    rewardIcons();
    result();
    upgradeSkill();
    spellInfo();
    confirmSellSpell();
    WorldTemplates::registerAll();
    HeroTemplates::registerAll();
    ShopTemplates::registerAll();
    ResearchTemplates::registerAll();
    TowerCollectionTemplates::registerAll();
    QuestEventTemplates::registerAll();

    rating();

    bare<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket));
    bare<Popup>(std::string(CanvasGlobal::kKeyLoadingBlocker));
    bare<Popup>(std::string(CanvasGlobal::kKeyTutorialSummonHero));

    dialog(CanvasGlobal::kKeyDialogOneButton, false);
    dialog(CanvasGlobal::kKeyDialogTwoButton, true);
    dialog(CanvasGlobal::kKeyDialogConfirmAdBooster, true);
}

}  // namespace Quorin
