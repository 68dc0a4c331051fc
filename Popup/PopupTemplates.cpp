/*
 * Registers builders for the popup hub and a set of popups, each under the path its screen is
 * looked up by. A builder receives an empty root, adds the popup's component, makes the pictures,
 * labels and buttons below it and stores the parts the popup needs in the component's fields.
 * Handles captured by click callbacks point at the template's own component and are retargeted
 * when a copy is made. Positions are offsets from the parent's centre with y upwards, and later
 * siblings draw over earlier ones, so the order of creation is also the drawing order.
 */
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
#include "Popup/GetDungeonTicketTemplate.h"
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
#include "Popup/TemplateParts.h"
#include "Popup/WorldTemplates.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// Registers a placeholder that holds just the component T and a panel. Both uses below pass Popup
// itself, so the custom id is what keeps their paths apart; without one the path comes from the
// type alone, and two placeholders of the same type would share it.
template <typename T>
void bare(const std::optional<std::string>& customId = std::nullopt) {
    // Worked out here because the builder captures nothing: it needs the type T but not the path.
    const std::string path = PrefabCatalog::getPathPopup<T>(customId);
    engine::TemplateStore::registerTemplate(path, [](SceneObject& root) {
        root.rect().stretch = true;
        root.addComponent<T>();
        // Until the screen is built: a panel that shows which popup this is.
        picture(root, "Panel", {900, 1200}, {0, 0}, "PopupPanel", true);
    });
}

void bossAppear() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupBossAppear>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupBossAppear>();
        // Set on the three popups laid over the battle, which are this one, the ingame toast and
        // the round warning. The other builders leave the component's default.
        popup->hasPrivateBackground = true;
        // A banner across the upper field, over the battle.
        SceneObject* title = picture(root, "Title", {1000, 170}, {0, 330}, "HudBannerPanel")->owner();
        popup->textTitle = label(*title, "Text", {940, 150}, {0, 0}, 64);
        // Pops in, holds, and shrinks away: the banner closes when both are done.
        auto* in = title->addComponent<TweenAnimation>();
        // Counted from a common start, the growth ends at 0.4, the shrink begins at 1.6 and is
        // over at 1.9, so the title stands at full size for 1.2. Raising the first duration above
        // 1.6 would make the two tweens work on the scale at the same time.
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
        // Both tweens sit on the title, not on the root, so the popup reaches them through this
        // list.
        popup->listTween = {in, out};
    });
}

void ingameToast() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupIngameToast>(), [](SceneObject& root) {
        auto* popup = root.addComponent<PopupIngameToast>();
        popup->hasPrivateBackground = true;
        // A strip in the middle of the field that lets touches through to the battle.
        root.rect().size = {860, 120};
        // The root is itself the strip, so it is not stretched as the other popups are: its own
        // size and position decide where the toast appears.
        root.setAnchoredPosition({0, 150});
        auto* panel = root.addComponent<engine::Image>();
        panel->sprite = "HudToastPanel";
        panel->raycastTarget = false;
        popup->textContent = label(root, "Content", {820, 110}, {0, 0}, 38);
    });
}

void roundWarning() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRoundWarning>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRoundWarning>();
        popup->hasPrivateBackground = true;
        // A banner across the upper field that lets touches through to the battle.
        SceneObject* banner = picture(root, "Banner", {1000, 170}, {0, 330}, "HudWarningPanel")->owner();
        // The label starts with its words already in place, unlike the boss title above, which
        // starts without any. The handle lets the popup write something else.
        popup->textRound = label(*banner, "Round", {940, 150}, {0, 0}, 60, "Enemies grow stronger!");
    });
}

void gamePaused() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupGamePaused>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupGamePaused>();
        SceneObject* panel = picture(root, "Panel", {820, 1040}, {0, 0}, "PopupPanel", true)->owner();
        label(*panel, "Title", {600, 100}, {0, 420}, 64, "Paused");
        // Popup is named as the template argument because Close belongs to the base class: the
        // derived pointer converts to it, while deducing the type from both the pointer and the
        // member would give two different answers. The other close buttons use the same form.
        button<Popup>(*panel, "ButtonClose", {100, 100}, {350, 460}, popup, &Popup::Close, "X", "PopupButtonClose");
        constexpr Vector2 kSwitch{620, 120};
        // The three switches share one size and stand 150 apart, at 250, 100 and -50; at a height
        // of 120 that leaves 30 between them.
        popup->nodeMusic = toggle(*panel, "Music", kSwitch, {0, 250}, popup, &PopupGamePaused::onToggleSettingMusic,
                                  "Music", "PopupSwitchOn", "PopupSwitchOff");
        popup->nodeSound = toggle(*panel, "Sound", kSwitch, {0, 100}, popup, &PopupGamePaused::onToggleSettingSound,
                                  "Sound", "PopupSwitchOn", "PopupSwitchOff");
        popup->nodeVibration = toggle(*panel, "Vibration", kSwitch, {0, -50}, popup,
                                      &PopupGamePaused::onToggleSettingVibration, "Vibration", "PopupSwitchOn",
                                      "PopupSwitchOff");
        // The state word is a child of each half of the switch, so it comes and goes with that
        // half and nobody has to rewrite it on a change. The loop must follow the toggle calls,
        // since it uses the halves they fill in. At x 230 the word spans 170 to 290, inside the
        // switch's right edge at 310.
        for (ItemNode* node : {popup->nodeMusic.get(), popup->nodeSound.get(), popup->nodeVibration.get()}) {
            label(*node->itemPositive, "State", {120, 60}, {230, 0}, 34, "On");
            label(*node->itemNegative, "State", {120, 60}, {230, 0}, 34, "Off");
        }
        button(*panel, "ButtonContinue", {560, 130}, {0, -240}, popup, &PopupGamePaused::onClickButtonContinue,
               "Continue", "PopupButtonOk");
        button(*panel, "ButtonQuit", {560, 130}, {0, -400}, popup, &PopupGamePaused::onClickButtonQuit, "Quit battle",
               "PopupButtonQuit");
    });
}

void gameSpeedBoost() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupGameSpeedBoost>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupGameSpeedBoost>();
        SceneObject* panel = picture(root, "Panel", {820, 720}, {0, 0}, "PopupPanel", true)->owner();
        label(*panel, "Title", {600, 100}, {0, 270}, 60, "Speed x3");
        button<Popup>(*panel, "ButtonClose", {100, 100}, {350, 300}, popup, &Popup::Close, "X", "PopupButtonClose");
        // The text is stored with its {0} placeholder still in it, so the count has to be put in
        // through textGuide before the sentence reads properly.
        popup->textGuide = label(*panel, "Guide", {740, 260}, {0, 50}, 40,
                                 "Watch an ad to play at x3. After {0} boosts, x3 stays for good.");
        button(*panel, "ButtonWatch", {460, 130}, {0, -240}, popup, &PopupGameSpeedBoost::onClickButtonWatch,
               "Watch ad", "PopupButtonOk");
    });
}

// One reward icon per reward type (ItemResources/<type>): the type's picture with the amount
// below it. Icons registered by another screen are left as they are.
void rewardIcons() {
    // Walks the enum's own table, so a reward type added there gets an icon template without a
    // change here, provided getSpriteRewardIcon knows a picture for it.
    for (const auto& entry : EnumTable<RewardType>::entries) {
        const std::string path =
            PrefabCatalog::joinPath(PrefabCatalog::kFolderItemResource, std::string(entry.name));
        if (engine::TemplateStore::has(path)) continue;
        // Copied out so that the builder captures the value itself: the loop's entry is a
        // reference that ends with each pass, while the stored builder can outlive it.
        const RewardType type = entry.value;
        engine::TemplateStore::registerTemplate(path, [type](SceneObject& root) {
            root.rect().size = {140, 140};
            root.addComponent<engine::Image>()->sprite = PrefabCatalog::getSpriteRewardIcon(type);
            auto* icon = root.addComponent<ItemResource>();
            // The label hangs outside the root's 140 square: the picture ends at -70 and the label
            // covers -72 to -120. A list that places these icons has to leave that room below
            // them.
            icon->textAmount = label(root, "Amount", {180, 48}, {0, -96}, 38);
        });
    }
}

// The result's reward chip, kept inactive beside the rows: the list is made of package reward rows.
void resultRewardChip(SceneObject& parent) {
    // Switched off after creation, so it takes no part in the picture until something turns a chip
    // on. The holder is 140 wide in a 180 box, which leaves 20 on each side for the chip's edge.
    SceneObject* o = TemplateParts::box(parent, "ResultRewardChip", {180, 180}, {0, 0});
    o->setActive(false);
    o->addComponent<ItemResultReward>()->iconHolder = TemplateParts::box(*o, "IconHolder", {140, 140}, {0, 0});
}

// The player's strip: avatar, nickname and level on the left, the battle's hero card on the right.
UiResultPlayerDeck* resultPlayerDeck(SceneObject& parent, engine::Vector2 at) {
    // The parts are laid out to stay clear of each other on a strip reaching from -410 to 410: the
    // avatar covers -395 to -285, the two text lines -260 to 160 and the hero card 285 to 395.
    // Widening the texts by more than 25 a side would run them into the avatar.
    SceneObject* strip = TemplateParts::box(parent, "PlayerDeck", {820, 140}, at);
    strip->addComponent<engine::Image>()->sprite = "ResultPlayerDeck";
    auto* deck = strip->addComponent<UiResultPlayerDeck>();
    deck->avatar = TemplateParts::picture(*strip, "Avatar", {110, 110}, {-340, 0}, "");
    deck->textName = TemplateParts::label(*strip, "Name", {420, 56}, {-50, 26}, 40, {}, engine::TextAlignment::Left);
    deck->textLevel = TemplateParts::label(*strip, "Level", {420, 44}, {-50, -32}, 32, {}, engine::TextAlignment::Left);
    SceneObject* card = TemplateParts::box(*strip, "Hero", {110, 110}, {340, 0});
    auto* hero = card->addComponent<ILvResultHero>();
    hero->imageCard = TemplateParts::picture(*card, "Card", {110, 110}, {0, 0}, "");
    // The deck keeps its heroes in a list, and this template gives it exactly one entry. Code that
    // fills the deck has to cope with that length.
    deck->listItemHero.emplace_back(hero);
    return deck;
}

// The result screen from top to bottom: outcome banner, stage and difficulty, battle figures,
// rewards, player strip, then the ways out. Heights are fixed by hand against a panel reaching
// from 780 to -780, so making one block taller means moving the ones below it; the reward area
// ends at -190 and the player strip starts at -200, for instance.
void result() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupResult>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupResult>();
        SceneObject* panel = box(root, "Panel", {940, 1560}, {0, -40});
        panel->addComponent<engine::Image>()->sprite = "ResultPanel";

        // Victory and defeat are two complete banners in the same place under one ItemNode. They
        // must not be shown together, as the defeat banner is made later and would cover the
        // other.
        auto* banner = box(*panel, "WinDefeat", {760, 170}, {0, 640})->addComponent<ItemNode>();
        banner->itemPositive = captioned(*banner->owner(), "Win", {760, 170}, {0, 0}, "ResultBannerWin", "Victory!", 76)->owner();
        banner->itemNegative =
            captioned(*banner->owner(), "Defeat", {760, 170}, {0, 0}, "ResultBannerDefeat", "Defeat", 76)->owner();
        popup->nodeWin_Defeat = banner;

        popup->textStage = label(*panel, "Stage", {820, 64}, {0, 500}, 48);
        popup->textDifficulty = label(*panel, "Difficulty", {820, 52}, {0, 440}, 38);
        SceneObject* stats = box(*panel, "Stats", {820, 120}, {0, 330});
        stats->addComponent<engine::Image>()->sprite = "ResultStats";
        label(*stats, "WaveCaption", {400, 44}, {-200, 26}, 32)->text = "Waves";
        label(*stats, "KillCaption", {400, 44}, {200, 26}, 32)->text = "Enemies defeated";
        // The captions above are fixed words and are not kept, while the two figures below them
        // are stored in the popup because they differ from battle to battle.
        popup->textReachingWave = label(*stats, "ReachingWave", {400, 56}, {-200, -24}, 44);
        popup->textKilledCount = label(*stats, "KilledCount", {400, 56}, {200, -24}, 44);

        SceneObject* rewards = box(*panel, "Rewards", {820, 420}, {0, 20});
        rewards->addComponent<engine::Image>()->sprite = "ResultRewardArea";
        label(*rewards, "Caption", {820, 50}, {0, 170}, 36)->text = "Rewards";
        auto* panelReward = rewards->addComponent<PanelResultReward>();
        SceneObject* layout = box(*rewards, "LayoutItemReward", {780, 340}, {0, -30});
        auto* grid = layout->addComponent<engine::GridLayoutGroup>();
        grid->cellSize = {180, 180};
        grid->spacing = {16, 20};
        grid->padding = {16, 0, 10, 0};
        // The grid object is handed over as the parent for the rows, so whatever is put into it
        // gets a 180 square cell from the layout group.
        panelReward->layoutItemReward = layout;
        // The row to copy stands in the reward area and not in the grid, so it never takes up a
        // cell of its own. It is inactive, which means a copy made from it has to be switched on
        // before it can be seen. Its size equals the grid's cell.
        SceneObject* row = box(*rewards, "RowTemplate", {180, 180}, {0, 0});
        row->setActive(false);
        auto* chip = row->addComponent<ILvPackageReward>();
        chip->iconHolder = box(*row, "IconHolder", {140, 140}, {0, 20});
        panelReward->rowTemplate = chip;
        popup->panelReward = panelReward;
        resultRewardChip(*rewards);
        popup->playerDeck = resultPlayerDeck(*panel, {0, -270});

        // The limit text is separate from the button below it, and both are kept by the popup, so
        // each can be changed or hidden without the other.
        popup->textDoubleLimit = label(*panel, "DoubleLimit", {820, 50}, {0, -410}, 34);
        popup->buttonDouble = button(*panel, "ButtonDouble", {620, 120}, {0, -510}, popup,
                                     &PopupResult::onClickButtonDoubleReward, "Double rewards (Ad)", "ResultButtonDouble", 40);

        button(*panel, "ButtonConfirm", {380, 120}, {-210, -700}, popup, &PopupResult::onClickButtonConfirm, "Lobby",
               "ResultButtonLobby", 40);
        // The slot beside the lobby button holds two buttons of equal size, next stage and retry,
        // and the node chooses between them. Each has its own handler, so the choice of the
        // visible half also decides what a tap does.
        auto* leave = box(*panel, "NextStageRetry", {380, 120}, {210, -700})->addComponent<ItemNode>();
        leave->itemPositive = button(*leave->owner(), "ButtonNextStage", {380, 120}, {0, 0}, popup,
                                     &PopupResult::onClickButtonNextStage, "Next stage", "ResultButtonNext", 40)
                                  ->owner();
        leave->itemNegative = button(*leave->owner(), "ButtonRetry", {380, 120}, {0, 0}, popup, &PopupResult::onClickButtonRetry, "Retry", "ResultButtonNext", 40)
                                  ->owner();
        popup->nodeNextStage_Retry = leave;
    });
}

// The class marker: a diamond in the class colour with the class name beside it.
IconImageText* classMarker(SceneObject& parent, engine::Vector2 at) {
    // Shared by the upgrade cards and the spell info popup, so a change in size shows in both.
    // Within its 200 width the icon covers -98 to -62 and the text -55 to 95.
    SceneObject* marker = box(parent, "MarkerClass", {200, 44}, at);
    auto* markerIcon = box(*marker, "Icon", {36, 36}, {-80, 0})->addComponent<engine::Image>();
    markerIcon->sprite = "UpgradeClassMarker";
    // The icon and the text take no touches, so a tap on the marker goes to whatever lies behind
    // it; on an upgrade card that is the card's own button.
    markerIcon->raycastTarget = false;
    auto* markerClass = marker->addComponent<IconImageText>();
    markerClass->icon = markerIcon;
    markerClass->textContent = label(*marker, "Text", {150, 44}, {20, 0}, 28);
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
    // A group for each card, besides the one on the popup's root, so a single card can be faded
    // without touching its neighbours.
    card->canvasGroup = o->addComponent<engine::CanvasGroup>();
    // Made right after the card's own picture and before the icon and texts, so it covers the
    // frame but not the content. It starts inactive, so a card looks ordinary until its awakening
    // frame is switched on.
    SceneObject* awaken = box(*o, "FrameAwaken", kCard, {0, 0});
    awaken->addComponent<engine::Image>()->sprite = "UpgradeCardAwaken";
    awaken->getComponent<engine::Image>()->raycastTarget = false;
    awaken->setActive(false);
    card->frameAwaken = awaken;
    auto* icon = box(*o, "Icon", {170, 170}, {0, 150})->addComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    card->icon = icon;
    card->textName = label(*o, "Name", {290, 56}, {0, 30}, 32);
    card->textLevel = label(*o, "Level", {290, 44}, {0, -20}, 32);
    IconImageText* markerClass = classMarker(*o, {0, -70});
    card->markerClass = markerClass;
    card->textEffect = label(*o, "Effect", {280, 170}, {0, -180}, 26);
    // Together with the icon and the frame above, this leaves the card's own image as the one that
    // catches touches. A label left with raycasts on would take the taps that fall on it.
    for (engine::Text* t : {card->textName.get(), card->textLevel.get(), card->textEffect.get(),
                            markerClass->textContent.get()})
        t->raycastTarget = false;
    engine::Handle<ILvUpgradeSkill> target(card);  // retargeted into each copy
    // The callback holds a handle, not the raw pointer, and checks it on each click, so a card
    // that no longer exists is passed over.
    o->addComponent<engine::Button>()->onClick.add([target] {
        if (ILvUpgradeSkill* c = target.get()) c->onClick();
    });
    return card;
}

void upgradeSkill() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupUpgradeSkill>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupUpgradeSkill>();
        // Sits on the root, so it covers the title, the cards and the refresh buttons at once.
        popup->canvasGroup = root.addComponent<engine::CanvasGroup>();
        captioned(root, "Title", {760, 130}, {0, 480}, "UpgradeTitle", "Choose a spell", 60)->owner();
        // Card centres fall at -340, 0 and 340; with cards 310 wide that leaves gaps of 30.
        // listItem therefore runs from left to right. The name's characters belong to a temporary
        // string that lasts until the statement ends, so upgradeCard must not keep the pointer.
        for (int i = 0; i < 3; ++i)
            popup->listItem.emplace_back(
                upgradeCard(root, ("Card" + std::to_string(i)).c_str(), {-340.0f + 340.0f * static_cast<float>(i), 60}));
        popup->buttonRefreshFree = button(root, "ButtonRefreshFree", {380, 120}, {-210, -360}, popup, &PopupUpgradeSkill::onClickButtonRefreshFree, "Refresh", "UpgradeButtonRefresh", 40);
        // The count stands below the free button but is not its child, so hiding the button leaves
        // the count on screen unless it is hidden as well.
        popup->textCountRefresh = label(root, "CountRefresh", {380, 50}, {-210, -450}, 34);
        popup->buttonRefreshAd = button(root, "ButtonRefreshAd", {380, 120}, {210, -360}, popup, &PopupUpgradeSkill::onClickButtonRefreshAd, "Refresh (Ad)", "UpgradeButtonAd", 40);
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
        // The group places the name and the level side by side, which is why both are created at
        // {0, 0}. Their widths and the spacing add up to 560 + 16 + 160 = 736, within the row's
        // 760.
        nameRow->addComponent<engine::HorizontalLayoutGroup>()->spacing = 16;
        popup->textName = label(*nameRow, "Name", {560, 64}, {0, 0}, 46);
        popup->textLevel = label(*nameRow, "Level", {160, 64}, {0, 0}, 38);
        popup->markerClass = classMarker(*panel, {0, 40});
        popup->textEffect = label(*panel, "Effect", {740, 200}, {0, -100}, 32);
        popup->buttonSell = button(*panel, "ButtonSell", {380, 120}, {-200, -300}, popup, &PopupSpellInfo::onClickButtonSell,
                                   "Sell", "SpellInfoButtonSell", 40);
        // Makes room for the price: the caption, made for the whole button, is cut to 60 high and
        // lifted into the upper half. The button helper must have set m_Text by this point.
        popup->buttonSell->m_Text->owner()->rect().size = {380, 60};
        popup->buttonSell->m_Text->owner()->setAnchoredPosition({0, 22});
        // A child of the button, so the price is hidden and moved with it. It takes no touches,
        // which lets a tap on the number count as a tap on the button.
        popup->textSellingPrice = label(*popup->buttonSell->owner(), "Price", {380, 50}, {0, -30}, 34);
        popup->textSellingPrice->raycastTarget = false;
        SceneObject* cannot = box(*panel, "MarkerCannotSold", {740, 50}, {0, -410});
        label(*cannot, "Label", {740, 50}, {0, 0}, 30)->text = "The hero's own spell cannot be sold";
        // Inactive at first, as a spell is taken to be sellable until the popup says otherwise.
        // The marker lies below both buttons, so it can appear without moving them.
        cannot->setActive(false);
        popup->markerCannotSold = cannot;
        button<Popup>(*panel, "ButtonClose", {380, 120}, {200, -300}, popup, &Popup::Close, "Close", "SpellInfoButtonClose", 40);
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
        // The label is created without words, so the popup has to write the whole question, price
        // included, through textPrice.
        popup->textPrice = label(*panel, "Price", {680, 160}, {0, 80}, 40);
        popup->textPrice->raycastTarget = false;
        button(*panel, "ButtonConfirm", {300, 120}, {-170, -120}, popup, &PopupConfirmSellSpell::onClickButtonConfirm, "Sell", "SellConfirmOk", 40);
        button<Popup>(*panel, "ButtonClose", {300, 120}, {170, -120}, popup, &Popup::Close, "Cancel", "SellConfirmCancel", 40);
    });
}

// Five stars in a row, each a button passing its index, over the rate and feedback buttons.
void rating() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRating>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRating>();
        // First, so it draws under the stars and buttons.
        picture(root, "Panel", {1000, 800}, {0, 100}, "RatingPanel", true);
        // The row is centred by measuring each index from the middle one: (i - 2) * 170 gives
        // -340, -170, 0, 170 and 340. Because the formula uses kStars, another count would stay
        // centred too, though the panel is 1000 wide and five stars already take 830.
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
            // Made after the unlit picture and at the same size, so a lit star hides the unlit one
            // behind it.
            star->positive = box(*o, "Lit", {kStarSize, kStarSize}, {0, 0});
            star->positive->addComponent<engine::Image>()->sprite = "RatingStarLit";
            engine::Handle<PopupRating> target(popup);  // retargeted into each copy
            // The index is captured by value, so each star reports its own number, 0 to 4, and not
            // the loop's last one.
            o->addComponent<engine::Button>()->onClick.add([target, i] {
                if (PopupRating* p = target.get()) p->onTriggerStar(i);
            });
            popup->stars.emplace_back(star);
            // Clip names count from 1 while the indexes count from 0: star 0 plays rating_star_1.
            // A clip already known by that name is used as it is, and one is added just when the
            // search finds none, so ratingSounds gets an entry for each star and stays in step
            // with stars.
            const std::string clip = "rating_star_" + std::to_string(i + 1);
            engine::AudioClipRef sound = engine::AudioClips::find(clip);
            popup->ratingSounds.push_back(sound ? sound : engine::AudioClips::add(clip, 0.5f));
        }
        label(root, "Title", {900, 100}, {0, 320}, 56)->text = "Enjoying the game?";
        // The three messages are stacked in one place, so they are stored as objects that can be
        // switched on and off, and just one should be visible at a time. Nothing is hidden here;
        // that is left to the popup.
        popup->textTapStar = label(root, "TextTapStar", {900, 80}, {0, -40}, 44, "Tap a star to rate")->owner();
        popup->textDoRate = label(root, "TextDoRate", {900, 80}, {0, -40}, 44, "Thank you! Please rate us")->owner();
        popup->textDoFeedback = label(root, "TextDoFeedback", {900, 80}, {0, -40}, 44, "Tell us how we can do better")->owner();
        // Rate and feedback share one slot under a node, in the same way as the two buttons in the
        // result's corner.
        auto* node = box(root, "Buttons", {600, 120}, {0, -200})->addComponent<ItemNode>();
        node->itemPositive = button(*node->owner(), "ButtonRate", {420, 120}, {0, 0}, popup, &PopupRating::onClickButtonRate,
                                    "Rate", "RatingButtonRate", 40)
                                 ->owner();
        node->itemNegative = button(*node->owner(), "ButtonFeedback", {420, 120}, {0, 0}, popup, &PopupRating::onClickButtonSendFeedback, "Send feedback", "RatingButtonFeedback", 40)
                                 ->owner();
        popup->nodeButtonRate_Feedback = node;
        button<Popup>(root, "ButtonClose", {100, 100}, {420, 420}, popup, &Popup::Close, "X", "RatingButtonClose", 40);
    });
}

// One Dialog layout serves several keys: the id picks the path, and twoButtons picks the
// arrangement. The flag is captured by value and the id is turned into a string at once, so the
// stored builder depends on neither argument's lifetime.
void dialog(std::string_view id, bool twoButtons) {
    engine::TemplateStore::registerTemplate(
        PrefabCatalog::getPathPopup<Dialog>(std::string(id)), [twoButtons](SceneObject& root) {
            root.rect().stretch = true;
            auto* d = root.addComponent<Dialog>();
            SceneObject* panel = picture(root, "Panel", {860, 640}, {0, 0}, "PopupPanel", true)->owner();
            d->textTitle = label(*panel, "Title", {780, 90}, {0, 240}, 54);
            d->textContent = label(*panel, "Content", {780, 300}, {0, 40}, 38);
            constexpr Vector2 kButton{340, 130};
            // With two buttons the left one is centred at -190 and the right one at 190; being 340
            // wide, they leave 40 between them. A lone button moves to the middle and keeps the
            // left role, so its taps still go to onClickButtonLeft.
            d->textButtonLeft = button(*panel, "ButtonLeft", kButton, {twoButtons ? -190.0f : 0.0f, -220}, d,
                                       &Dialog::onClickButtonLeft, "OK", "PopupButtonOk")
                                    ->uiText();
            // In the one-button form textButtonRight is left unset, so code that writes the right
            // caption has to check it first.
            if (twoButtons)
                d->textButtonRight = button(*panel, "ButtonRight", kButton, {190, -220}, d, &Dialog::onClickButtonRight,
                                            "Cancel", "PopupButtonClose")
                                         ->uiText();
        });
}

void hub() {
    engine::TemplateStore::registerTemplate(std::string(PopupTemplates::kHubPath), [](SceneObject& root) {
        // The order value places this canvas relative to others, and whatever the hub holds moves
        // with it.
        root.addComponent<engine::Canvas>()->sortOrder = 100;
        root.addComponent<BackPressHandler>();
        // Created before the toast, so a message can still be read on top of the black cover. The
        // image gives the colour, and the group gives one handle on the opacity of the whole
        // cover.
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
        toast->textMessage = label(*toastObject, "Message", {860, 100}, {0, 0}, 38);
        // Switched off once its parts are in place, so no empty strip shows before the first
        // message.
        toastObject->setActive(false);
        // Added last because its fields need the transition group and the toast to exist already.
        auto* hubComponent = root.addComponent<CanvasGlobal>();
        // Popups go straight under the canvas, beside the dim backgrounds made for them.
        hubComponent->canvasTransform = &root;
        hubComponent->groupSceneTransition = group;
        hubComponent->toast = toast;
    });
}

}  // namespace

// Fills the template store for the whole popup layer: the builders above and those of the sibling
// template groups. It has to run before a popup is opened from one of these paths.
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
    // Comes after the three groups above, so an icon path that one of them has registered is found
    // and kept. Moved ahead of them, the plain icons would be registered first.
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

    GetDungeonTicketTemplate::registerTemplate();
    // These two have a key but no class of their own, so plain Popup components stand in for them.
    bare<Popup>(std::string(CanvasGlobal::kKeyLoadingBlocker));
    bare<Popup>(std::string(CanvasGlobal::kKeyTutorialSummonHero));

    // The confirm dialog for the ad booster has the same layout as the two-button one but a path
    // of its own.
    dialog(CanvasGlobal::kKeyDialogOneButton, false);
    dialog(CanvasGlobal::kKeyDialogTwoButton, true);
    dialog(CanvasGlobal::kKeyDialogConfirmAdBooster, true);
}

}  // namespace Quorin
