#pragma once

#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/BackPressListener.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/MusicPlayer.h"
#include "Game/Lobby/LobbyPageScrollbarItem.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Game/Lobby/ScrollRectBase.h"

namespace Quorin {

// The lobby: a pager of five full-screen pages with a bottom bar of page buttons. It owns the page
// unlock rule, the page music and the switch of the lobby HUD, and is published as the one
// instance when it is created. goToPage is the only way to change page.
//
// Frames: set-up when created (bar sizes, paging, game speed 1, audio fading in over 0.5 s); at
// its first frame the bar and pages are initialised and it goes to the World page.
class LobbyMainPanel : public engine::Component,
                       public BackPressListener,
                       public EventListener<CheckNotificationEvent>,
                       public EventListener<OnProductPackageRewarded> {
public:
    static constexpr int PAGE_HERO_INDEX = 0;
    static constexpr int PAGE_RELIC_INDEX = 1;
    static constexpr int PAGE_WORLD_INDEX = 2;
    static constexpr int PAGE_RESEARCH_INDEX = 3;
    static constexpr int PAGE_SHOP_INDEX = 4;
    static constexpr float DESIGN_WIDTH = 1080;
    // Reached stage index from which the Research page opens.
    static constexpr int kResearchUnlockIndex = 2;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr float kPageHideDelay = 0.5f;
    static constexpr float kMusicFade = 0.5f;

    engine::Handle<ScrollRectBase> scrollView;
    engine::Handle<engine::SceneObject> cellMatch;  // one page's size
    engine::Handle<engine::SceneObject> scrollBarHand;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool extendScrollbarMainPage = false;
    float scrollbarHandPadding = 0;
    std::vector<engine::Handle<LobbyPageView>> pageViews;
    std::vector<engine::Handle<LobbyPageScrollbarItem>> scrollBarItems;
    engine::Handle<MusicPlayer> bgmRelic;  // each may be unset
    engine::Handle<MusicPlayer> bgmBattle;
    engine::Handle<MusicPlayer> bgmResearch;

    static LobbyMainPanel* instance() { return instance_.get(); }

    int currentPageIndex() const { return currentPageIndex_; }
    float pageButtonWidth() const { return pageButtonWidth_; }

    // Moves to `nextPage` unless it is the current page, out of range or locked: the music for
    // the move, the glide, the bar's focus, then UpdateLobbyHudEvent.
    void goToPage(int nextPage);
    // Lets touches through the whole lobby (before a battle starts).
    void blockInput();
    // The lobby never consumes the back key.
    bool onBackPress() override { return false; }

    static bool isPageUnlocked(int pageIndex);
    static LobbyHudKind hudOfPage(int pageIndex);
    // The text of the toast shown for a tap on the locked Research page.
    static std::string lockedResearchText();

    void OnEvent(CheckNotificationEvent) override { refreshNotificationsNextFrame(); }
    void OnEvent(OnProductPackageRewarded) override { refreshNotificationsNextFrame(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;

private:
    void applyMusicRule(int from, int to);
    void onScroll(engine::Vector2 position);
    void onEndDragItem(int page);
    void guideWhileLocked(int page);
    void refreshNotificationsNextFrame();
    LobbyPageView* page(int index) const;
    LobbyPageScrollbarItem* item(int index) const;

    static inline engine::Handle<LobbyMainPanel> instance_;
    float pageButtonWidth_ = 0;
    int currentPageIndex_ = 0;
    int pageCount_ = 0;
};

}  // namespace Quorin
