/*
 * Turns button taps and finished drags into page changes, and keeps the pager, the bottom bar, the
 * music and the HUD in step with them. Creation computes the bar's sizes, which the bar items read
 * through the instance once the first frame initialises them. Taps and drags both lead to
 * goToPage, while scrolling only moves the hand and tells the current page how far away the view
 * stands. Unlock state is not stored here: each check asks StageProgress again.
 */
#include "Game/Lobby/LobbyMainPanel.h"

#include <array>

#include "Engine/AudioListener.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/NotificationNode.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"

namespace Quorin {

namespace {

// The reached stage index each page needs; the World page is always open.
constexpr std::array<int, 5> kUnlockIndex{0, 0, 0, LobbyMainPanel::kResearchUnlockIndex, 0};
constexpr float kAudioFadeIn = 0.5f;
constexpr float kStartMusicFade = 1;

constexpr const char* kLockedResearchLead = "Clear ";
constexpr const char* kLockedResearchTail = " stages to open Research";

void play(const engine::Handle<MusicPlayer>& player) {
    if (MusicPlayer* p = player.get()) p->playClip(LobbyMainPanel::kMusicFade);
}

void pause(const engine::Handle<MusicPlayer>& player) {
    if (MusicPlayer* p = player.get()) p->pause(LobbyMainPanel::kMusicFade);
}

}  // namespace

bool LobbyMainPanel::isPageUnlocked(int pageIndex) {
    // World skips the table, so it would stay open even at a negative reached index, where the
    // entries of 0 fail.
    if (pageIndex == PAGE_WORLD_INDEX) return true;
    if (pageIndex < 0 || pageIndex >= static_cast<int>(kUnlockIndex.size())) return false;
    // At reached index 1 Research, which needs 2, is still locked; at 2 it opens.
    return StageProgress::reachedIndex() >= kUnlockIndex[static_cast<std::size_t>(pageIndex)];
}

LobbyHudKind LobbyMainPanel::hudOfPage(int pageIndex) {
    switch (pageIndex) {
        case PAGE_HERO_INDEX: return LobbyHudKind::Hero;
        case PAGE_RELIC_INDEX: return LobbyHudKind::Relic;
        case PAGE_RESEARCH_INDEX: return LobbyHudKind::Research;
        case PAGE_SHOP_INDEX: return LobbyHudKind::Shop;
        default: return LobbyHudKind::Battle;
    }
}

// The number comes from the constant the unlock table uses, so the toast and the rule change
// together.
std::string LobbyMainPanel::lockedResearchText() {
    return kLockedResearchLead + NumberFormatter::getStringNumberHighlighted(kResearchUnlockIndex) + kLockedResearchTail;
}

// Gives null both for an index outside the list and for an unset handle, so callers need one test.
LobbyPageView* LobbyMainPanel::page(int index) const {
    return index >= 0 && index < static_cast<int>(pageViews.size()) ? pageViews[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
}

LobbyPageScrollbarItem* LobbyMainPanel::item(int index) const {
    return index >= 0 && index < static_cast<int>(scrollBarItems.size())
               ? scrollBarItems[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void LobbyMainPanel::onCreate() {
    instance_ = this;
    pageCount_ = static_cast<int>(pageViews.size());
    // Five pages give buttons 1080 / 5 = 216 wide, or 1080 / 6 = 180 when the focused one takes
    // two slots. The lower bound of 1 avoids a division by zero with an empty page list.
    pageButtonWidth_ = DESIGN_WIDTH / static_cast<float>(std::max(1, extendScrollbarMainPage ? pageCount_ + 1 : pageCount_));
    if (engine::SceneObject* hand = scrollBarHand.get())
        hand->rect().size.x = 2 * scrollbarHandPadding + pageButtonWidth_ * (extendScrollbarMainPage ? 2 : 1);
    if (ScrollRectBase* view = scrollView.get()) {
        if (const engine::SceneObject* cell = cellMatch.get()) view->SetWhole(*cell, pageCount_);
        const engine::Handle<LobbyMainPanel> self(this);
        // The listeners hold a handle and test it, so a call that comes after the panel is gone
        // does nothing.
        view->ValueChanged.add([self](engine::Vector2 v) {
            if (self) self->onScroll(v);
        });
        view->EndDragItem.add([self](int p) {
            if (self) self->onEndDragItem(p);
        });
    }
    GameSession::setTimeScale(1);
    engine::AudioListener::setMasterVolume(0);
    engine::Tweens::to([] { return engine::AudioListener::masterVolume(); },
                       [](float v) { engine::AudioListener::setMasterVolume(v); }, 1.0f, kAudioFadeIn)
        .setEase(engine::Ease::Linear);
}

void LobbyMainPanel::onEnable() {
    BackPressHandler::addListener(this);
    EventListening::StartEventListener<CheckNotificationEvent>(this);
    EventListening::StartEventListener<OnProductPackageRewarded>(this);
    // Events raised while the panel was disabled went unheard, so enabling asks for a refresh
    // itself.
    refreshNotificationsNextFrame();
}

void LobbyMainPanel::onDisable() {
    BackPressHandler::removeListener(this);
    EventListening::StopEventListener<CheckNotificationEvent>(this);
    EventListening::StopEventListener<OnProductPackageRewarded>(this);
}

void LobbyMainPanel::onFirstFrame() {
    const engine::Handle<LobbyMainPanel> self(this);
    // The count comes from pageViews alone; if the bar has fewer items, item(i) is null for the
    // rest.
    for (int i = 0; i < pageCount_; ++i) {
        if (LobbyPageScrollbarItem* bar = item(i)) {
            bar->init(i, isPageUnlocked, [self](int p) {
                if (self) self->guideWhileLocked(p);
            });
            bar->AddButtonClick([self](int p) {
                if (self) self->goToPage(p);
            });
        }
        if (LobbyPageView* view = page(i)) view->init(i, isPageUnlocked);
    }
    // The current index starts at 0, so this is a real move from page 0 to page 2: it applies the
    // music rule, focuses the World button and schedules page 0 to hide.
    goToPage(PAGE_WORLD_INDEX);
    // Asks again for the track goToPage has just started, now with the longer start fade.
    if (MusicPlayer* battle = bgmBattle.get()) battle->playClip(kStartMusicFade);
}

void LobbyMainPanel::goToPage(int nextPage) {
    // The music changes only with the page: a refused move keeps the current page's track.
    if (nextPage == currentPageIndex_ || nextPage < 0 || nextPage >= pageCount_ || !isPageUnlocked(nextPage)) return;
    const int current = currentPageIndex_;
    applyMusicRule(current, nextPage);
    if (ScrollRectBase* view = scrollView.get()) view->SetPage(nextPage, true);
    if (LobbyPageView* from = page(current)) from->hide(kPageHideDelay);
    // Coming back to a page within kPageHideDelay of leaving it relies on show() dropping the
    // pending hide, which would otherwise switch the page off again.
    if (LobbyPageView* to = page(nextPage)) to->show();

    // The bar items from the current page up to the next one (not included) change slots.
    const int step = nextPage < current ? -1 : 1;
    if (LobbyPageScrollbarItem* from = item(current)) from->unfocus();
    if (LobbyPageScrollbarItem* to = item(nextPage)) to->focus();
    // On an extended bar, going from 1 to 3 moves item 1 from slot 2 to 1.5 and item 2 from 3.5 to
    // 2.5, while focus() takes item 3 to 4. Items 0 and 4 keep their slots because the focused
    // button stays on the same side of them.
    for (int i = current; i != nextPage; i += step)
        if (LobbyPageScrollbarItem* between = item(i)) between->reAlignOnMainPageChanged(nextPage);

    // Stored before the event is raised, so a listener reading currentPageIndex() gets the new
    // page.
    currentPageIndex_ = nextPage;
    EventBus::TriggerEvent(UpdateLobbyHudEvent{hudOfPage(nextPage)});
}

// Picks the track by which side of World the move ends on. Moves within one side, such as 0 to 1
// or 3 to 4, match no branch and let the playing track go on. A jump across World, such as 0 to 4,
// goes straight to the other side's track.
void LobbyMainPanel::applyMusicRule(int from, int to) {
    if (to == PAGE_WORLD_INDEX && from != PAGE_WORLD_INDEX) {
        play(bgmBattle);
        pause(bgmRelic);
        pause(bgmResearch);
    } else if (from <= PAGE_WORLD_INDEX && to >= PAGE_RESEARCH_INDEX) {
        pause(bgmBattle);
        pause(bgmRelic);
        play(bgmResearch);
    } else if (from >= PAGE_WORLD_INDEX && to <= PAGE_RELIC_INDEX) {
        pause(bgmResearch);
        pause(bgmBattle);
        play(bgmRelic);
    }
}

void LobbyMainPanel::blockInput() {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksTouches = false;
}

void LobbyMainPanel::onScroll(engine::Vector2 position) {
    // Converts the scroll position to a page number with a fraction: 0.5 with five pages is page
    // 2.
    const float pages = position.x * static_cast<float>(pageCount_ - 1);
    if (engine::SceneObject* hand = scrollBarHand.get()) {
        // The bracket is the middle page, 2 for five pages, so the hand is at x 0 there and two
        // button widths to the right at page 4. This also matches the focused button's centre on
        // an extended bar.
        const float x = (pages - (static_cast<float>(pageCount_ + 1) * 0.5f - 1)) * pageButtonWidth_;
        hand->setAnchoredPosition({x, hand->anchoredPosition().y});
    }
    if (LobbyPageView* view = page(currentPageIndex_))
        view->onScrollAway(std::fabs(static_cast<float>(currentPageIndex_) - pages));
}

void LobbyMainPanel::onEndDragItem(int p) {
    // A drag may end on a locked page or past either end; both count as not unlocked and go on to
    // the search below.
    if (isPageUnlocked(p)) {
        goToPage(p);
        return;
    }
    // The nearest unlocked page on the side of the current page that the drag went to.
    int found = -1;
    for (int q = 0; q < pageCount_; ++q) {
        // The product is positive only when q lies on the same side of the current page as p. With
        // Research locked, a drag from 2 to 3 finds 4, and one from 4 to 3 finds 2.
        if ((p - currentPageIndex_) * (q - currentPageIndex_) <= 0 || !isPageUnlocked(q)) continue;
        found = q;
        if (p > currentPageIndex_) break;  // right: the first; left: the last
    }
    // With nothing to go to, the view is sent back directly, because goToPage refuses the page
    // that is already current.
    if (found >= 0) goToPage(found);
    else if (ScrollRectBase* view = scrollView.get()) view->SetPage(currentPageIndex_, true);
}

void LobbyMainPanel::guideWhileLocked(int p) {
    // Research is the one page with a toast text; other locked pages give no message.
    if (p != PAGE_RESEARCH_INDEX) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(lockedResearchText(), kToastSeconds);
}

void LobbyMainPanel::refreshNotificationsNextFrame() {
    const engine::Handle<LobbyMainPanel> self(this);
    // The panel may be destroyed before the delayed call runs, hence the handle test. Pages
    // without a NotificationNode are passed over.
    ComponentExtensions::invokeDelayed(*this, 0, [self] {
        if (!self) return;
        for (const auto& view : self->pageViews)
            if (view)
                if (auto* node = view->getComponent<NotificationNode>()) node->refreshNotification();
    });
}

}  // namespace Quorin
