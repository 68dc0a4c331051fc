#include "Game/Lobby/LobbyMainPanel.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "Engine/Canvas.h"
#include "Engine/ContentFiles.h"
#include "Engine/Looks.h"
#include "Engine/PixelCanvas.h"
#include "Engine/SceneDrawer.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/UiResourceCoin.h"
#include "Game/Lobby/ButtonHeroTab.h"
#include "Game/Lobby/HudDirector.h"
#include "Host/Window/SdlWindow.h"
#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {

namespace {

using engine::SceneObject;

// Counts the HUD switches the panel raises.
class HudEvents : public EventListener<UpdateLobbyHudEvent> {
public:
    HudEvents() { EventBus::AddListener<UpdateLobbyHudEvent>(this); }
    ~HudEvents() override { EventBus::RemoveListener<UpdateLobbyHudEvent>(this); }
    void OnEvent(UpdateLobbyHudEvent e) override { seen.push_back(e.lobbyHud); }
    std::vector<LobbyHudKind> seen;
};

SceneObject* find(SceneObject* root, const std::string& name) {
    if (root->name() == name) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (SceneObject* hit = find(root->child(i), name)) return hit;
    return nullptr;
}

}  // namespace

TEST_F(LobbyTest, StartsOnTheWorldPageWithItsHudAndKeepsTheBackKey) {
    build();
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    EXPECT_EQ(shownPage(), "PageWorld");
    // Only the page in view stays active once the glide is over.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->pageViews[static_cast<std::size_t>(i)]->owner()->activeSelf(), i == 2) << i;
    SceneObject* canvas = panel->owner();
    for (const char* hud : {"HudHero", "HudRelic", "HudResearch", "HudShop"})
        EXPECT_FALSE(find(canvas, hud)->activeSelf()) << hud;
    EXPECT_TRUE(find(canvas, "HudBattle")->activeSelf());
    // The focused button takes two of the six slots, in the middle of the bar; the hand is under it.
    EXPECT_FLOAT_EQ(panel->pageButtonWidth(), 180);
    EXPECT_FLOAT_EQ(barItem(2)->rectSize().x, 360);
    EXPECT_NEAR(centreOf(*barItem(2)).x, 0, 0.01);
    EXPECT_NEAR(centreOf(*panel->scrollBarHand).x, 0, 0.01);
    EXPECT_NEAR(centreOf(*barItem(3)).x, 180 * 4.5f - 540, 0.01);
    // The hero page's one tab is selected.
    EXPECT_TRUE(ButtonHeroTab::selectedTab() && ButtonHeroTab::selectedTab()->nodeTab->isPositive());

    // The lobby listens to the back key and never takes it.
    EXPECT_EQ(BackPressHandler::top(), static_cast<BackPressListener*>(panel));
    engine::Input::pressBackKey();
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    EXPECT_EQ(BackPressHandler::top(), static_cast<BackPressListener*>(panel));
}

TEST_F(LobbyTest, TheLockedResearchPageShowsItsToastAndADragLandsOnTheNearestOpenPage) {
    for (int reached : {0, 1}) {
        SCOPED_TRACE(reached);
        build(reached);
        settle();
        SceneObject* lock = panel->scrollBarItems[3]->iconLocked.get();
        EXPECT_TRUE(lock->activeSelf());
        traces.clear();
        tapBar(LobbyMainPanel::PAGE_RESEARCH_INDEX);
        settle();
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
        EXPECT_NE(std::find(traces.begin(), traces.end(), "toast: " + LobbyMainPanel::lockedResearchText()), traces.end());
        EXPECT_NE(LobbyMainPanel::lockedResearchText().find('2'), std::string::npos);

        // A fast swipe toward Research from World goes on to the Shop; back from the Shop, to World.
        swipe(-30, 4);
        settle();
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);
        EXPECT_EQ(shownPage(), "PageShop");
        EXPECT_TRUE(find(panel->owner(), "HudShop")->activeSelf());
        swipe(30, 4);
        settle();
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
        EXPECT_EQ(shownPage(), "PageWorld");
        SceneObject::destroy(panel->owner());
        step();
    }
}

TEST_F(LobbyTest, TheResearchPageOpensFromTheSecondReachedStage) {
    build(2);
    settle();
    EXPECT_FALSE(panel->scrollBarItems[3]->iconLocked->activeSelf());
    tapBar(LobbyMainPanel::PAGE_RESEARCH_INDEX);
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_RESEARCH_INDEX);
    EXPECT_EQ(shownPage(), "PageResearch");
    EXPECT_TRUE(find(panel->owner(), "HudResearch")->activeSelf());
}

TEST_F(LobbyTest, GoingToTheCurrentPageOrALockedOneChangesNothing) {
    build(0);
    settle();
    HudEvents events;
    const auto playing = [this] {
        std::vector<bool> out;
        for (MusicPlayer* p : {panel->bgmRelic.get(), panel->bgmBattle.get(), panel->bgmResearch.get()})
            out.push_back(p->audioSource->isPlaying());
        return out;
    };
    const std::vector<bool> before = playing();
    EXPECT_EQ(before, (std::vector<bool>{false, true, false}));
    panel->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
    panel->goToPage(LobbyMainPanel::PAGE_RESEARCH_INDEX);
    panel->goToPage(7);
    settle();
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(playing(), before);
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
}

TEST_F(LobbyTest, EachPageChangePlaysAtMostOneTrack) {
    build(2);
    settle();
    // Hero and relic pages share the relic music, research and shop the research music.
    const struct {
        int page;
        const char* track;
    } moves[] = {{0, "Relic"}, {1, "Relic"}, {3, "Research"}, {4, "Research"}, {2, "Battle"},
                 {4, "Research"}, {1, "Relic"}, {2, "Battle"}};
    for (const auto& m : moves) {
        panel->goToPage(m.page);
        settle();
        std::vector<std::string> playing;
        for (MusicPlayer* p : {panel->bgmRelic.get(), panel->bgmBattle.get(), panel->bgmResearch.get()})
            if (p->audioSource->isPlaying()) playing.push_back(p->owner()->name());
        EXPECT_EQ(playing, std::vector<std::string>{m.track}) << m.page;
    }
}

TEST_F(LobbyTest, AFastSwipeMovesOnePageAndASlowReleaseTheNearest) {
    // Slow moves of 12 units, then a last move of `lastDelta`; pages are 1080 wide.
    const struct {
        int slowMoves;
        float lastDelta;
        int page;
    } cases[] = {
        {10, -12, 2},   // 0.12 of a page: back to World
        {40, -12, 2},   // 0.46 of a page: World is still nearer
        {50, -12, 3},   // 0.57 of a page: Research is nearer
        {120, -12, 3},  // 1.34 pages: still Research
        {160, -12, 4},  // 1.79 pages: the Shop
        {10, -25, 3},   // fast: one page on
        {160, -25, 3},  // fast after 1.8 pages: one page only
        {10, 25, 1},    // fast the other way
    };
    build(2);
    settle();
    for (const auto& c : cases) {
        panel->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
        settle();
        engine::Vector2 at{0, 0};
        engine::Input::pointerDown(at);
        step();
        for (int i = 0; i < c.slowMoves; ++i) {
            at.x += c.lastDelta < 0 ? -12.0f : 12.0f;
            engine::Input::pointerMove(at);
            step();
        }
        at.x += c.lastDelta;
        engine::Input::pointerMove(at);
        engine::Input::pointerUp(at);
        step();
        settle();
        EXPECT_EQ(panel->currentPageIndex(), c.page) << c.slowMoves << " " << c.lastDelta;
        EXPECT_NEAR(panel->scrollView->horizontalNormalizedPosition(), c.page / 4.0f, 1e-4);
    }
}

TEST_F(LobbyTest, CurrencyCountersOpenTheShop) {
    build();
    settle();
    SceneObject* coin = UiResourceCoin::instance()->owner();
    ASSERT_TRUE(coin->activeInHierarchy());
    engine::Input::click(centreOf(*coin));
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);
    engine::Input::click(centreOf(*UiResourceCoin::instance()->owner()));
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);
}

TEST_F(LobbyTest, AResizedScreenKeepsTheHudAtTheTopAndTheBarAtTheBottom) {
    engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(engine::Looks::load("looks.json", errors));
    build();
    settle();
    for (engine::Vector2Int size : {engine::Vector2Int{1080, 2400}, engine::Vector2Int{1440, 1920}}) {
        SCOPED_TRACE(size.x);
        engine::Screen::setSize(size.x, size.y);
        engine::Canvas::fitRootsToScreen();
        step();
        const float top = static_cast<float>(size.y) / 2;
        const engine::Rect hud = engine::uiWorldRect(*find(panel->owner(), "Hud"));
        const engine::Rect bar = engine::uiWorldRect(*find(panel->owner(), "Bar"));
        EXPECT_FLOAT_EQ(hud.yMax(), top);
        EXPECT_FLOAT_EQ(bar.y, -top);
        EXPECT_FLOAT_EQ(bar.width, 1080);
        EXPECT_FLOAT_EQ(engine::uiWorldRect(*panel->pageViews[2]->owner()).height, static_cast<float>(size.y));

        // Drawn: the World page in the middle, the bar's hand under the World button.
        engine::PixelCanvas pixels(size.x / 2, size.y / 2);
        engine::SceneDrawer(pixels).draw();
        const auto at = [&pixels, size](float x, float y) {
            return pixels.pixel(static_cast<int>(x / 2 + static_cast<float>(size.x) / 4),
                                static_cast<int>(static_cast<float>(size.y) / 4 - y / 2));
        };
        const engine::Color32 page = at(0, 0), hand = at(-150, -top + 20);
        EXPECT_EQ((std::vector<int>{page.r, page.g, page.b}), (std::vector<int>{0x1F, 0x3A, 0x24}));
        EXPECT_EQ((std::vector<int>{hand.r, hand.g, hand.b}), (std::vector<int>{0x2E, 0x4A, 0x8C}));

        tapBar(LobbyMainPanel::PAGE_SHOP_INDEX);
        settle();
        EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);
        panel->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
        settle();
    }
    engine::Looks::clear();
}

// The window's mouse, translated as the window does, on a 540 × 960 window.
TEST_F(LobbyTest, TheWindowsMouseTapsTheBarAndDragsThePages) {
    build();
    settle();
    engine::PixelCanvas pixels(540, 960);
    engine::SceneDrawer mapping(pixels);
    const auto mouse = [&mapping](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
        }
        host::DisplayEvents out;
        host::SdlWindow::translate(e, mapping, out);
        step();
    };
    // The Shop button is the last of the bar, at the window's bottom right.
    mouse(SDL_MOUSEBUTTONDOWN, 500, 920);
    mouse(SDL_MOUSEBUTTONUP, 500, 920);
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_SHOP_INDEX);

    // A quick drag to the right goes back past the locked Research page to World.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    for (int x = 285; x <= 345; x += 15) mouse(SDL_MOUSEMOTION, x, 480);
    mouse(SDL_MOUSEBUTTONUP, 345, 480);
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
}

}  // namespace Quorin::test
