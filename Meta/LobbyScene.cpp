/*
 * Assembles the lobby in code: a Lobby object with the startup and stamina components and the
 * filled resource holder, then a canvas with background, pager, HUD, bottom bar and music. build()
 * runs once through these steps, and the small helpers above it each make one piece, wire its
 * components and hand back what the caller still has to link. The parts meet in LobbyMainPanel,
 * whose page views and bar items share the index order of kPageNames. The canvas stays inactive
 * until the links are set, so the order of steps matters.
 */
#include "Meta/LobbyScene.h"

#include <array>
#include <string>

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/NotificationNode.h"
#include "Framework/Ui/UiResourceCoin.h"
#include "Framework/Ui/UiButtonSetting.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Framework/Ui/UiResourceMagicRune.h"
#include "Framework/Ui/UiResourceStamina.h"
#include "Framework/Ui/UiResourceTimeRune.h"
#include "Framework/Utility/MusicPlayer.h"
#include "Framework/Utility/SceneNames.h"
#include "Game/Lobby/ButtonHeroTab.h"
#include "Game/Lobby/HudDirector.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/LobbyResourceHolder.h"
#include "Game/Lobby/PageHero.h"
#include "Game/Lobby/PageHeroSubHero.h"
#include "Game/Lobby/PageRelic.h"
#include "Game/Lobby/PageResearch.h"
#include "Game/Lobby/PageShop.h"
#include "Game/Lobby/PageWorld.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Game/Lobby/UiUserProfile.h"
#include "Helper/StaminaRecoverMeta.h"
#include "Meta/LobbyHeroPages.h"
#include "Meta/LobbyRewardEntrances.h"
#include "Meta/MetaCumulativeReward.h"
#include "Meta/PickNameMeta.h"
#include "Meta/ResearchPageLayout.h"
#include "Meta/UiButtonSelectDungeon.h"
#include "Meta/FreeAdTicketMeta.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Meta/QuitGameMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Meta/ShopPageLayout.h"
#include "Meta/UiButtonSelectStage.h"
#include "Meta/UiStaminaCountdown.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using Edge = UiEdgeAnchor::Edge;

constexpr float kWidth = LobbyMainPanel::DESIGN_WIDTH;
// This and the bar height also serve as insets for page content, so changing either one moves the
// page layouts along with the HUD or bar.
constexpr float kHudHeight = 200;
constexpr float kBarHeight = 220;
constexpr float kHandPadding = 6;
// Length given to a lobby music clip that is not registered yet.
constexpr float kMusicSeconds = 120;

// The position in this list is the page index used by page(), barItem(), the x positions and
// panel->pageViews. The strings also go into object names, labels and sprite names: index 1 gives
// PageRelic, LobbyPage/Relic and LobbyBarIcon/Relic, so renaming an entry also changes the art
// that is looked up.
constexpr std::array<const char*, 5> kPageNames{"Hero", "Relic", "World", "Research", "Shop"};

// Base of the pieces below: centre is the anchored position under the parent, and size goes
// straight into the rect. Callers pass a height of 0 where they add a filling UiEdgeAnchor next.
SceneObject* node(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->setAnchoredPosition(centre);
    o->rect().size = size;
    return o;
}

// Returns the component and not the object, so callers go through owner() to add children or
// further components.
engine::Image* image(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size, std::string sprite) {
    auto* i = node(name, parent, centre, size)->addComponent<engine::Image>();
    i->sprite = std::move(sprite);
    return i;
}

engine::Text* text(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size, std::string value,
                   float fontSize, engine::TextAlignment alignment = engine::TextAlignment::Center) {
    auto* t = node(name, parent, centre, size)->addComponent<engine::Text>();
    t->text = std::move(value);
    t->fontSize = fontSize;
    t->alignment = alignment;
    // Many labels lie on top of a button's image; not being a raycast target lets the tap reach
    // that button.
    t->raycastTarget = false;
    return t;
}

// Taps on a counter open the Shop page.
void openShopOnClick(SceneObject& counter) {
    // The panel is looked up at the moment of the tap, so nothing is captured here and a tap while
    // there is no panel does nothing.
    counter.addComponent<engine::Button>()->onClick.add([] {
        if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
    });
}

// Works for any component type with a textValue member that accepts a text. The x is the counter's
// centre, measured from the middle of the HUD block. The icon is no raycast target, so the
// background image takes the taps for the Shop button.
template <typename Counter>
void counter(SceneObject* hud, const char* name, float x, const char* icon) {
    constexpr Vector2 kSize{200, 70};
    SceneObject* o = image(name, hud, {x, 0}, kSize, "LobbyCounter")->owner();
    image("Icon", o, {-70, 0}, {56, 56}, icon)->raycastTarget = false;
    auto* value = text("Value", o, {25, 0}, {130, 60}, "0", 34, engine::TextAlignment::Right);
    openShopOnClick(*o);
    o->addComponent<Counter>()->textValue = value;
}

// Stamina, with the time to its next step under it; a tap opens the stamina purchase.
void staminaCounter(SceneObject* hud, float x) {
    constexpr Vector2 kSize{200, 70};
    SceneObject* o = image("Stamina", hud, {x, 0}, kSize, "LobbyCounter")->owner();
    image("Icon", o, {-70, 0}, {56, 56}, "Sprites/RewardIcons/Stamina")->raycastTarget = false;
    auto* c = o->addComponent<UiResourceStamina>();
    c->textValue = text("Value", o, {25, 0}, {130, 60}, "0", 34, engine::TextAlignment::Right);
    // The handler keeps a handle instead of the raw pointer, so a tap after the component is gone
    // gets null and is ignored.
    const engine::Handle<UiResourceStamina> target(c);
    o->addComponent<engine::Button>()->onClick.add([target] {
        if (UiResourceStamina* s = target.get()) s->onClick();
    });
    // The counter is 70 high, so its lower edge is at -35; this text is 36 high around -55,
    // reaches up to -37 and so clears it.
    o->addComponent<UiStaminaCountdown>()->textTime = text("Countdown", o, {0, -55}, {200, 36}, "", 26);
}

// The player's badge: level, name and the bar of the level's progress.
void profile(SceneObject* hud) {
    SceneObject* o = image("Profile", hud, {-320, 0}, {400, 160}, "LobbyProfile")->owner();
    auto* user = o->addComponent<UiUserProfile>();
    image("LevelBadge", o, {-140, 0}, {100, 100}, "LobbyLevelBadge");
    user->textLevel = text("Level", o, {-140, 0}, {100, 100}, "", 30);
    user->textName = text("Name", o, {55, 35}, {270, 50}, "", 36, engine::TextAlignment::Left);
    auto* bar = node("LevelBar", o, {55, -25}, {270, 30})->addComponent<engine::Slider>();
    // The panel parts are only linked here; the texts start empty and wait for UiUserProfile to
    // fill them.
    user->levelProgressBar = bar;
    user->textLevelProgress = text("Progress", o, {55, -25}, {270, 30}, "", 22);
}

// One HUD block per page kind: the profile and the counters that page spends from (the Research
// page's research costs gold and runes, the World page's stages stamina).
SceneObject* hudBlock(SceneObject* hud, const char* name, bool diamond, bool magicRune, bool timeRune,
                      bool stamina = false) {
    SceneObject* o = image(name, hud, {0, 0}, {kWidth, kHudHeight}, "LobbyHud")->owner();
    profile(o);
    counter<UiResourceCoin>(o, "Coin", 430, "Sprites/RewardIcons/Gold");
    // Counters fill up from right to left in steps of 210: coins stand at 430, the first optional
    // one at 220, the next at 10. The Shop block gets diamonds at 220 and magic runes at 10. A
    // third optional counter would land at -200, on top of the profile, which spans -520 to -120.
    float x = 220;
    if (diamond) {
        counter<UiResourceDiamond>(o, "Diamond", x, "Sprites/RewardIcons/Diamond");
        x -= 210;
    }
    if (magicRune) {
        counter<UiResourceMagicRune>(o, "MagicRune", x, "Sprites/RewardIcons/MagicRune");
        x -= 210;
    }
    // Time runes and stamina compete for the last place, and time runes win if both are asked for.
    // Neither moves x on, so nothing can follow them without another step.
    if (timeRune) counter<UiResourceTimeRune>(o, "TimeRune", x, "Sprites/RewardIcons/TimeRune");
    else if (stamina) staminaCounter(o, x);
    return o;
}

// Makes one block for each LobbyHudKind used here and files it in the director's map, which is how
// a block is found by kind later.
HudDirector* buildHud(SceneObject* canvas) {
    SceneObject* hud = node("Hud", canvas, {0, 0}, {kWidth, kHudHeight});
    hud->addComponent<UiEdgeAnchor>(Edge::Top, 0);
    auto* director = hud->addComponent<HudDirector>();
    director->mapHud[LobbyHudKind::Hero] = hudBlock(hud, "HudHero", true, false, false);
    director->mapHud[LobbyHudKind::Relic] = hudBlock(hud, "HudRelic", true, false, false);
    director->mapHud[LobbyHudKind::Battle] = hudBlock(hud, "HudBattle", true, false, false, true);
    director->mapHud[LobbyHudKind::Research] = hudBlock(hud, "HudResearch", false, true, true);
    director->mapHud[LobbyHudKind::Shop] = hudBlock(hud, "HudShop", true, true, false);
    // The blocks lie at the same spot and would cover one another, so a single one starts active.
    for (const auto& [kind, block] : director->mapHud) block->setActive(kind == LobbyHudKind::Battle);
    // The settings button, under the counters on every page.
    SceneObject* setting = image("ButtonSetting", hud, {kWidth / 2 - 70, -kHudHeight / 2 - 60}, {100, 100},
                                 "LobbyButtonSetting")->owner();
    text("Label", setting, {0, 0}, {100, 100}, "Set", 30);
    auto* settingButton = setting->addComponent<UiButtonSetting>();
    const engine::Handle<UiButtonSetting> target(settingButton);
    setting->addComponent<engine::Button>()->onClick.add([target] {
        if (UiButtonSetting* b = target.get()) b->onClick();
    });
    return director;
}

// The hero page's one tab and the hero list it shows.
void heroTabs(SceneObject* page, PageHero& hero) {
    // The list has to exist before the tab, because the tab's button is linked to hero.subPageHero
    // at the end. Its insets are 200 + 120 = 320 at the top, leaving room for the HUD and the tab
    // row, and 220 at the bottom for the bar.
    SceneObject* list = node("SubHero", page, {0, 0}, {kWidth, 0});
    list->addComponent<UiEdgeAnchor>(Edge::Fill, kHudHeight + 120, kBarHeight);
    hero.subPageHero = list->addComponent<PageHeroSubHero>();

    SceneObject* tab = image("TabHeroes", page, {-380, 0}, {280, 90}, "LobbyTab")->owner();
    tab->addComponent<UiEdgeAnchor>(Edge::Top, kHudHeight + 15);
    tab->addComponent<engine::Button>();
    auto* item = tab->addComponent<ItemNode>();
    // The two underlines share one position and size, one for each state of the ItemNode.
    item->itemPositive = image("On", tab, {0, -40}, {240, 8}, "LobbyTabOn")->owner();
    item->itemNegative = image("Off", tab, {0, -40}, {240, 8}, "LobbyTabOff")->owner();
    text("Label", tab, {0, 0}, {280, 90}, "Heroes", 36);
    auto* button = tab->addComponent<ButtonHeroTab>();
    button->nodeTab = item;
    button->subLayout = hero.subPageHero;
}

// Makes the frame common to the pages: background, title and a NotificationNode next to the Page
// component. Later steps fetch that node with getComponent and use it without a null check, so a
// page must be made through here. The index has to lie within kPageNames.
template <typename Page>
Page* page(SceneObject* content, int index, float x) {
    const std::string name = kPageNames[static_cast<std::size_t>(index)];
    SceneObject* o = image("Page" + name, content, {x, 0}, {kWidth, 0}, "LobbyPage/" + name)->owner();
    o->addComponent<UiEdgeAnchor>(Edge::Fill, 0);
    text("Title", o, {0, 120}, {kWidth, 140}, name, 96);
    auto* view = o->addComponent<Page>();
    o->addComponent<NotificationNode>();
    return view;
}

// Expects a page made by page<PageWorld>(), since it reads both the PageWorld and the
// NotificationNode from it. The battle button calls into PageWorld, while the reward entrances get
// the node to hang their own red dots under.
void worldEnterButton(SceneObject* page) {
    SceneObject* o = image("ButtonBattle", page, {0, -260}, {460, 150}, "ButtonBattle")->owner();
    const engine::Handle<PageWorld> world(page->getComponent<PageWorld>());
    o->addComponent<engine::Button>()->onClick.add([world] {
        if (PageWorld* w = world.get()) w->onClickButtonEnter();
    });
    text("Label", o, {0, 0}, {460, 150}, "Battle", 56);
    UiButtonSelectStage::create(*page)->setAnchoredPosition({-230, -460});
    UiButtonSelectDungeon::create(*page)->setAnchoredPosition({230, -460});
    LobbyRewardEntrances::build(*page, page->getComponent<NotificationNode>());
    // The idle reward's entrance, hidden until it opens.
    SceneObject* idle = image("ButtonIdleReward", page, {360, 160}, {260, 120}, "WorldEntrance")->owner();
    text("Label", idle, {0, 0}, {260, 120}, "Idle reward", 36);
    auto* entrance = idle->addComponent<MetaCumulativeReward>();
    const engine::Handle<MetaCumulativeReward> target(entrance);
    idle->addComponent<engine::Button>()->onClick.add([target] {
        if (MetaCumulativeReward* e = target.get()) e->onClick();
    });
}

// Builds one button of the bottom bar and links its parts into the item. Position and width are
// left at 0, so only the height is decided here.
LobbyPageScrollbarItem* barItem(SceneObject* bar, int index) {
    const std::string name = kPageNames[static_cast<std::size_t>(index)];
    auto* background = image("Item" + name, bar, {0, 0}, {0, kBarHeight}, "LobbyBarButton");
    background->color.a = 0;  // the bar and the hand show through; it only takes the taps
    SceneObject* o = background->owner();
    auto* item = o->addComponent<LobbyPageScrollbarItem>();
    item->buttonClick = o->addComponent<engine::Button>();
    // Only the icon hangs under the scaler; the label and the lock are its siblings, so scaling it
    // leaves them at their own size.
    SceneObject* scaler = node("Scaler", o, {0, 25}, {100, 100});
    image("Icon", scaler, {0, 0}, {100, 100}, "LobbyBarIcon/" + name)->raycastTarget = false;
    item->scaler = scaler;
    item->textPageLabel = text("Label", o, {0, -70}, {180, 50}, name, 34);
    item->focusLabelColor = engine::Color{1, 0.86f, 0.35f, 1};
    SceneObject* lock = image("Lock", o, {38, 62}, {48, 48}, "LobbyBarLock")->owner();
    lock->setActive(false);
    item->iconLocked = lock;
    return item;
}

// Makes a player that loops its clip but does not start by itself, as playManually is set. The
// settings follow reset(), so that call cannot touch them.
MusicPlayer* music(SceneObject* parent, const std::string& name) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->addComponent<engine::AudioSource>();
    auto* player = o->addComponent<MusicPlayer>();
    player->reset();
    player->playManually = true;
    const std::string clipName = "Music/Lobby" + name;
    // A clip already registered under the name is reused, so building the lobby again does not add
    // it twice. The name Relic, for example, looks up Music/LobbyRelic.
    player->soundBuilder.clip = engine::AudioClips::find(clipName);
    if (!player->soundBuilder.clip) player->soundBuilder.clip = engine::AudioClips::add(clipName, kMusicSeconds);
    player->soundBuilder.loop = true;
    return player;
}

// Without a PersistenceAsset the attendance list stays as it was, while the icon maps are still
// filled. Icon paths are made from the enumerator names, so renaming a BuffType or SpellClass
// entry also changes the sprite it points to.
void fillResourceHolder(LobbyResourceHolder& holder) {
    if (const PersistenceAsset* registry = PersistenceAsset::instance())
        holder.listEventAttendanceAsset = registry->listEventAttendanceAsset;
    for (const auto& entry : enumEntries<BuffType>())
        holder.mapResearchIcon[entry.value] = "Sprites/ResearchIcons/" + std::string(entry.name);
    for (const auto& entry : enumEntries<SpellClass>())
        holder.mapClassIcon[entry.value] = "Sprites/ClassIcons/" + std::string(entry.name);
}

}  // namespace

// Only hands build over to the scene manager; no object is made until the scene is built.
void LobbyScene::registerScene() { engine::SceneManager::registerScene(std::string(SceneNames::lobby), build); }

// Creates everything in the current scene. The lobby object comes first, so the resource holder is
// filled and the tower models are registered before any page is laid out.
void LobbyScene::build() {
    SceneObject* lobby = SceneObject::create("Lobby").get();
    lobby->addComponent<StaminaRecoverMeta>();
    // The launch popups go through the lobby's popup queue, one after another.
    lobby->addComponent<PopupQueueMeta>();
    lobby->addComponent<FreeAdTicketMeta>();
    lobby->addComponent<StartupPopupQueuingMeta>();
    lobby->addComponent<ShowingRatingMeta>();
    lobby->addComponent<QuitGameMeta>();
    lobby->addComponent<PickNameMeta>();
    fillResourceHolder(*SceneObject::create("LobbyResourceHolder", lobby)->addComponent<LobbyResourceHolder>());
    ResearchPageLayout::registerTowerModels();

    // Made inactive, then switched on at once, so the panel finds its parts linked when created.
    SceneObject* canvas = SceneObject::create("LobbyCanvas").get();
    canvas->setActive(false);
    canvas->addComponent<engine::Canvas>();
    auto* group = canvas->addComponent<engine::CanvasGroup>();
    SceneObject* background = image("Background", canvas, {0, 0}, {0, 0}, "LobbyBackground")->owner();
    background->rect().stretch = true;

    SceneObject* pager = node("PageScroll", canvas, {0, 0}, {kWidth, 0});
    pager->addComponent<UiEdgeAnchor>(Edge::Fill, 0);
    auto* scroll = pager->addComponent<ScrollRectBase>();
    scroll->vertical = false;
    const int count = static_cast<int>(kPageNames.size());
    // Pages are centred on this node, so with 5 pages of width 1080 it starts at 1080 * 4 / 2 =
    // 2160. The first page sits at -2160 inside it and therefore appears in the middle of the
    // screen.
    SceneObject* content = node("Pages", pager, {kWidth * static_cast<float>(count - 1) / 2, 0}, {kWidth, 0});
    content->addComponent<UiEdgeAnchor>(Edge::Fill, 0);
    scroll->content = content;

    auto* panel = canvas->addComponent<LobbyMainPanel>();
    panel->scrollView = scroll;
    panel->cellMatch = pager;
    panel->canvasGroup = group;
    panel->extendScrollbarMainPage = true;
    panel->scrollbarHandPadding = kHandPadding;
    // Centre of page i within the content node: (i - 2) * 1080 for five pages, so page 0 is at
    // -2160, page 2 at 0 and page 4 at 2160. It must agree with the start position of the content
    // above.
    const auto x = [](int i) { return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kWidth; };
    PageHero* hero = page<PageHero>(content, 0, x(0));
    // Has to run before buildHeroList, which is given the owner of the subPageHero created here.
    heroTabs(hero->owner(), *hero);
    LobbyHeroPages::buildHeroList(*hero->subPageHero->owner(), scroll);
    // The views are appended in index order, because the loops below reach them by index.
    panel->pageViews.emplace_back(hero);
    PageRelic* relic = page<PageRelic>(content, 1, x(1));
    LobbyHeroPages::buildRelicPage(*relic->owner(), scroll, kHudHeight, kBarHeight);
    panel->pageViews.emplace_back(relic);
    PageWorld* world = page<PageWorld>(content, 2, x(2));
    worldEnterButton(world->owner());
    ResearchPageLayout::buildTowerAndCollection(*world->owner());
    panel->pageViews.emplace_back(world);
    PageResearch* research = page<PageResearch>(content, 3, x(3));
    ResearchPageLayout::buildResearchPage(*research->owner());
    panel->pageViews.emplace_back(research);
    PageShop* shop = page<PageShop>(content, 4, x(4));
    ShopPageLayout::build(*shop, *scroll);
    panel->pageViews.emplace_back(shop);
    // The start page glides in from the first; the others show as they become current.
    for (int i = 1; i < count; ++i) panel->pageViews[static_cast<std::size_t>(i)]->owner()->setActive(false);

    // Placed after the pages and before the bar, and not linked to the panel here.
    buildHud(canvas);

    SceneObject* bar = image("Bar", canvas, {0, 0}, {kWidth, kBarHeight}, "LobbyBar")->owner();
    bar->addComponent<UiEdgeAnchor>(Edge::Bottom, 0);
    panel->scrollBarHand = image("Hand", bar, {0, 0}, {0, kBarHeight - 20}, "LobbyBarHand")->owner();
    // Needs pageViews to be complete already, since each button is paired with the page at the
    // same index. Adding a page means adding a name, a view and its position together.
    for (int i = 0; i < count; ++i) {
        LobbyPageScrollbarItem* item = barItem(bar, i);
        panel->scrollBarItems.emplace_back(item);
        // The page's red dot sits on its button.
        SceneObject* dot = image("Dot", item->owner(), {-40, 70}, {30, 30}, "NotificationDot")->owner();
        // Hidden until the page's NotificationNode, linked on the next line, has something to
        // show.
        dot->setActive(false);
        panel->pageViews[static_cast<std::size_t>(i)]->getComponent<NotificationNode>()->iconAlarm = dot;
    }

    SceneObject* audio = SceneObject::create("Music", canvas).get();
    panel->bgmRelic = music(audio, "Relic");
    panel->bgmBattle = music(audio, "Battle");
    panel->bgmResearch = music(audio, "Research");

    // Must stay the last step: the panel's page views, bar items, hand and music are all linked by
    // now.
    canvas->setActive(true);
}

}  // namespace Quorin
