/*
 * Registers the builders for the quest popup and its row, the event list, two attendance popups
 * and the daily reward popup. registerAll calls one function per template, and each gives the
 * store a lambda that assembles scene objects and fills the handles of a popup or row class. Parts
 * that depend on state, such as alarms and claimed marks, start hidden, and the classes holding
 * their handles are left to show them. Positions are offsets from the parent's centre, so many of
 * the numbers depend on each other and on the sizes beside them.
 */
#include "Popup/QuestEventTemplates.h"

#include <algorithm>
#include <span>
#include <string>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/ScrollView.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemText.h"
#include "Framework/Ui/SliderText.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Framework/Ui/UiCountdownBehaviour.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Game/PrefabCatalog.h"
#include "Helper/QuestManager.h"
#include "Popup/ILvDailyReward.h"
#include "Popup/ILvEvent.h"
#include "Popup/ILvEventAttendance.h"
#include "Popup/ItemQuest.h"
#include "Popup/ItemQuestMilestone.h"
#include "Popup/PanelQuest.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupEventAttendance.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupQuest.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;

using TemplateParts::box;
using TemplateParts::label;

// A click on `o` calls `onClick` on `target`, retargeted into each copy.
template <typename P>
engine::Button* onTap(SceneObject& o, P* target, void (P::*onClick)()) {
    // An existing button is reused, so an object made clickable elsewhere does not get a second
    // one.
    auto* button = o.getComponent<engine::Button>();
    if (!button) button = o.addComponent<engine::Button>();
    const engine::Handle<P> handle(target);
    button->onClick.add([handle, onClick] {
        // A target that no longer exists turns the tap into nothing instead of a call through a
        // dead pointer.
        if (P* p = handle.get()) (p->*onClick)();
    });
    return button;
}

// Takes the base Popup, so the different popup classes built here share one helper.
SceneObject* closeButton(SceneObject& root, Popup* popup, Vector2 at) {
    return TemplateParts::button<Popup>(root, "ButtonClose", {110, 110}, at, popup, &Popup::Close, "X",
                                        "QuestButtonClose", 48)
        ->owner();
}

// A red dot with a count, hidden until there is something to count.
ItemText* alarm(SceneObject& parent, Vector2 at) {
    SceneObject* o = TemplateParts::picture(parent, "Alarm", {56, 56}, at, "NotificationDot", false)->owner();
    auto* item = o->addComponent<ItemText>();
    item->textContent = label(*o, "Count", {56, 56}, {0, 0}, 30);
    // The whole dot is switched off, not just its text, so the picture is hidden with the count.
    o->setActive(false);
    return item;
}

// ---- Quests

constexpr Vector2 kRowSize{1000, 130};
// Space between rows, used by the layout group of the quest list; row width equals list width, so
// rows fill it from side to side.
constexpr float kRowSpacing = 12;
constexpr Vector2 kListSize{1000, 1160};
constexpr float kBarWidth = 760;

void rowQuest() {
    // The builder gets the root of the template and has to set its size itself, since the list's
    // layout stacks these rows.
    engine::TemplateStore::registerTemplate(std::string(QuestEventTemplates::kPathRowQuest), [](SceneObject& root) {
        root.rect().size = kRowSize;
        root.addComponent<engine::Image>()->sprite = "QuestRow";
        auto* row = root.addComponent<ItemQuest>();
        // Text and bar share a column 620 wide centred at -170, so it runs from -480 to 140. The
        // claim button starts at 240, which leaves a gap of 100; widening either side eats into
        // it.
        row->textTitle = label(root, "Title", {620, 50}, {-170, 36}, 36, "", engine::TextAlignment::Left);
        row->textDescription = label(root, "Description", {620, 36}, {-170, -2}, 26, "", engine::TextAlignment::Left);
        SceneObject* bar = box(root, "Progress", {620, 28}, {-170, -40});
        auto* progress = bar->addComponent<SliderText>();
        // Slider and SliderText sit on the same object, while the text is a child laid over the
        // full bar.
        progress->slider = bar->addComponent<engine::Slider>();
        progress->textProgress = label(*bar, "Text", {620, 28}, {0, 0}, 24);
        row->progressBar = progress;

        SceneObject* claim = TemplateParts::picture(root, "ButtonClaim", {240, 100}, {360, 0}, "QuestButtonClaim", true)->owner();
        auto* button = claim->addComponent<ButtonText>();
        button->m_Text = label(*claim, "Amount", {150, 90}, {35, 0}, 36);
        // The tap is on the claim button and not on the row, so touching the rest of a row claims
        // nothing.
        onTap(*claim, row, &ItemQuest::onClickButtonClaim);
        row->buttonClaim = button;
        row->iconReward = TemplateParts::picture(*claim, "Icon", {64, 64}, {-70, 0}, "", false)->owner()->getComponent<engine::Image>();
        // A pulse while the quest waits to be claimed.
        auto* pulse = claim->addComponent<TweenAnimation>();
        // Scale goes from 1.12 down to 1 in 0.6 s; OutBack overshoots its target, so the button
        // dips slightly below full size before it settles.
        pulse->from = engine::Vector3::one() * 1.12f;
        pulse->to = engine::Vector3::one();
        pulse->duration = 0.6f;
        pulse->ease = engine::Ease::OutBack;
        row->animationDone = pulse;

        // Same size and place as the claim button, so the mark covers it exactly. Move one and the
        // other has to follow.
        SceneObject* done = TemplateParts::picture(root, "MarkerDone", {240, 100}, {360, 0}, "QuestMarkerDone", false)->owner();
        label(*done, "Label", {240, 100}, {0, 0}, 36, "Done");
        done->setActive(false);
        row->markerDone = done;
    });
}

// A milestone chest: its reward over its look, a claimed mark over both; a tap anywhere claims it
// while it is ready.
ItemQuestMilestone* milestone(SceneObject& parent, int index, Vector2 at) {
    // The index becomes part of the name, which keeps the chests of a page apart: Milestone0,
    // Milestone1 and so on.
    SceneObject* o = box(parent, ("Milestone" + std::to_string(index)).c_str(), {150, 150}, at);
    auto* item = o->addComponent<ItemQuestMilestone>();
    SceneObject* node = box(*o, "State", {150, 150}, {0, 0});
    auto* state = node->addComponent<ItemNode>();
    state->itemPositive = TemplateParts::picture(*node, "Ready", {150, 150}, {0, 0}, "QuestMilestoneReady", true)->owner();
    state->itemNegative = TemplateParts::picture(*node, "Waiting", {150, 150}, {0, 0}, "QuestMilestone", true)->owner();
    // Starts in the waiting look: the ready picture is off and the waiting one stays on, so the
    // two never show together in a fresh copy.
    state->itemPositive->setActive(false);
    item->nodeReadyClaim = state;
    // An empty box, left for the milestone's reward to be placed in. It is created after the state
    // pictures and before the claimed mark, which gives the layering.
    item->itemResourceContainer = box(*o, "Reward", {110, 110}, {0, 10});
    // The handler is on the outer object in either state, so whether a claim is allowed is not
    // decided here but in onClickButtonClaim.
    onTap(*o, item, &ItemQuestMilestone::onClickButtonClaim);
    SceneObject* claimed = TemplateParts::picture(*o, "MarkerClaimed", {150, 150}, {0, 0}, "QuestMilestoneClaimed", false)->owner();
    label(*claimed, "Label", {150, 50}, {0, -50}, 28, "Claimed");
    claimed->setActive(false);
    item->markerClaimed = claimed;
    return item;
}

// One tab: its button (holding the panel), and the page it shows.
PanelQuest* panelQuest(SceneObject& root, TimedCycle cycle, float tabX, const char* caption) {
    SceneObject* tab = TemplateParts::picture(root, cycle == TimedCycle::Daily ? "TabDaily" : "TabWeekly", {460, 100}, {tabX, 700}, "QuestTab", true)->owner();
    // The panel component lives on the tab, not on its page, because the page is switched off when
    // the tab is not selected and the tab stays in view.
    auto* panel = tab->addComponent<PanelQuest>();
    panel->timedCycle = cycle;
    auto* node = tab->addComponent<ItemNode>();
    node->itemPositive = TemplateParts::picture(*tab, "On", {420, 10}, {0, -44}, "QuestTabOn", false)->owner();
    node->itemNegative = TemplateParts::picture(*tab, "Off", {420, 10}, {0, -44}, "QuestTabOff", false)->owner();
    // A fresh tab is drawn unselected, in agreement with its page, which starts inactive below.
    // Selecting the first tab is left to the popup.
    node->itemPositive->setActive(false);
    panel->nodeTabSelected = node;
    label(*tab, "Label", {460, 100}, {0, 0}, 42, caption);
    panel->itemAlarm = alarm(*tab, {200, 36});
    onTap(*tab, panel, &PanelQuest::onClick);

    // Both pages take the same rectangle, so just one should be active at a time.
    SceneObject* page = box(root, cycle == TimedCycle::Daily ? "PageDaily" : "PageWeekly", {1040, 1560}, {0, -110});
    page->setActive(false);
    panel->panelRoot = page;
    panel->textTimeLeft = label(*page, "TimeLeft", {900, 50}, {0, 720}, 32);

    SceneObject* bar = box(*page, "Points", {kBarWidth, 36}, {0, 640});
    panel->progressBar = bar->addComponent<engine::Slider>();
    // The marker starts at the bar's left end, the place for 0 points, in line with its "0" text.
    SceneObject* indicator = TemplateParts::picture(*bar, "Indicator", {70, 70}, {-kBarWidth / 2, 0}, "QuestPointsIndicator", false)->owner();
    auto* indicatorText = indicator->addComponent<ItemText>();
    indicatorText->textContent = label(*indicator, "Points", {70, 70}, {0, 0}, 30, "0");
    panel->itemIndicator = indicatorText;
    const std::span<const QuestMilestone> milestones = QuestManager::milestones(cycle);
    // The last milestone sets the scale, so the list must be in rising order and end above zero.
    // With no milestones, 1 stands in and back() is not called on an empty span.
    const float maxPoints = milestones.empty() ? 1.0f : static_cast<float>(milestones.back().requiredPoints);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // Turns points into a place along the bar, whose centre is 0. If the last milestone needs
        // 100 points, one at 20 gives (0.2 - 0.5) * 760 = -228, and the last one lands on the
        // right end at 380.
        const float x = (static_cast<float>(milestones[i].requiredPoints) / maxPoints - 0.5f) * kBarWidth;
        panel->listTextMilestone.emplace_back(label(*page, "MilestonePoints", {100, 40}, {x, 596}, 28));
        // Labels and chests are added in the same pass, so equal indexes in the two lists mean the
        // same milestone.
        panel->listItemMilestone.emplace_back(milestone(*page, static_cast<int>(i), {x, 490}));
    }

    // Centred at -200 and 1160 high, the list spans 380 down to -780, the bottom of the 1560-high
    // page. The chests above end at 415, which leaves 35 between them.
    SceneObject* viewport = box(*page, "List", kListSize, {0, -200});
    viewport->addComponent<engine::Image>()->color = engine::Color::clear();
    auto* scroll = viewport->addComponent<engine::ScrollView>();
    scroll->horizontal = false;
    // Begins at the size of the viewport. It is both what the scroll view moves and the parent the
    // panel receives for its rows.
    SceneObject* content = box(*viewport, "Content", {kListSize.x, kListSize.y}, {0, 0});
    content->addComponent<engine::VerticalLayoutGroup>()->spacing = kRowSpacing;
    scroll->content = content;
    panel->layout = content;
    // The row template must already be registered under this path when this builder runs, because
    // its ItemQuest is fetched from the loaded object right away.
    panel->prefabItem = engine::TemplateStore::load(std::string(QuestEventTemplates::kPathRowQuest))->getComponent<ItemQuest>();
    return panel;
}

void popupQuest() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupQuest>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupQuest>();
        TemplateParts::picture(root, "Panel", {1040, 1800}, {0, 0}, "QuestPanel", true)->owner();
        label(root, "Title", {700, 100}, {0, 820}, 64, "Quests");
        closeButton(root, popup, {440, 820});
        // Tabs 460 wide at -250 and 250 leave a gap of 40 in the middle.
        popup->panelDaily = panelQuest(root, TimedCycle::Daily, -250, "Daily");
        popup->panelWeekly = panelQuest(root, TimedCycle::Weekly, 250, "Weekly");
    });
}

// ---- Events

void rowEvent(SceneObject& parent, PopupListEvent* popup, AttendanceEventId id, const char* name, const char* caption,
              float y) {
    SceneObject* o = TemplateParts::picture(parent, name, {780, 220}, {0, y}, "EventRow", true)->owner();
    auto* row = o->addComponent<ILvEvent>();
    row->eventId = id;
    // The whole row is the button, and the id set above tells the shared handler which event was
    // tapped.
    onTap(*o, row, &ILvEvent::onClick);
    label(*o, "Title", {700, 70}, {0, 40}, 46, caption);
    SceneObject* time = box(*o, "TimeLeft", {700, 50}, {0, -40});
    // The countdown component and its text are on separate objects, joined by the handle below.
    auto* countdown = time->addComponent<UiCountdownBehaviour>();
    countdown->textCountdown = label(*time, "Text", {700, 50}, {0, 0}, 32);
    row->uiCountdown = countdown;
    SceneObject* dot = TemplateParts::picture(*o, "Alarm", {50, 50}, {370, 90}, "NotificationDot", false)->owner();
    dot->setActive(false);
    row->markerAlarm = dot;
    (void)popup;
}

void popupListEvent() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupListEvent>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupListEvent>();
        TemplateParts::picture(root, "Panel", {900, 860}, {0, 0}, "EventPanel", true)->owner();
        label(root, "Title", {600, 90}, {0, 340}, 60, "Events");
        closeButton(root, popup, {380, 360});
        // Rows are 220 high, so centres at 120 and -150 leave 50 between them. A further event
        // would need a taller panel, as nothing here scrolls.
        rowEvent(root, popup, AttendanceEventId::Attendance14Day, "Event14Day", "14-Day Attendance", 120);
        rowEvent(root, popup, AttendanceEventId::Attendance7Day, "Event7Day", "7-Day Attendance", -150);
    });
}

constexpr Vector2 kDayCell{230, 270};
constexpr int kDayColumns = 4;

ILvEventAttendance* dayCell(SceneObject& parent, int index, Vector2 at) {
    // The index counts from 0 while object names count from 1, so index 0 becomes Day1.
    SceneObject* o = TemplateParts::picture(parent, ("Day" + std::to_string(index + 1)).c_str(), kDayCell, at, "EventDay", true)->owner();
    auto* cell = o->addComponent<ILvEventAttendance>();
    cell->textDay = label(*o, "Day", {220, 50}, {0, 105}, 32);
    cell->itemResourceContainer = box(*o, "Reward", {140, 140}, {0, 20});
    // The three markers each cover the full cell and are created after the reward, so whichever is
    // shown lies over it.
    cell->markerLocked = TemplateParts::picture(*o, "MarkerLocked", kDayCell, {0, 0}, "EventDayLocked", false)->owner();
    SceneObject* ready = TemplateParts::picture(*o, "MarkerReadyClaim", kDayCell, {0, 0}, "EventDayReady", true)->owner();
    // The handler is on the ready marker and not on the cell, so a day can be claimed by tap just
    // while that marker is active.
    onTap(*ready, cell, &ILvEventAttendance::onClickToClaimReward);
    label(*ready, "Label", {220, 50}, {0, -105}, 30, "Claim");
    cell->markerReadyClaim = ready;
    SceneObject* claimed = TemplateParts::picture(*o, "MarkerClaimed", kDayCell, {0, 0}, "EventDayClaimed", false)->owner();
    label(*claimed, "Label", {220, 50}, {0, -105}, 30, "Claimed");
    cell->markerClaimed = claimed;
    // No state is assumed: all three markers start off until the cell's own code picks one.
    for (SceneObject* marker : {cell->markerLocked.get(), ready, claimed}) marker->setActive(false);
    return cell;
}

// Both attendance popups use the same class, so the key is what gives each its own template path.
// The title is captured as a bare pointer and must outlive the builder, as the string literals
// passed in do.
void popupEventAttendance(std::string_view key, AttendanceEventId id, int days, const char* title) {
    engine::TemplateStore::registerTemplate(
        PrefabCatalog::getPathPopup<PopupEventAttendance>(std::string(key)), [id, days, title](SceneObject& root) {
            root.rect().stretch = true;
            auto* popup = root.addComponent<PopupEventAttendance>();
            popup->eventId = id;
            // Division rounded up: 7 days give (7 + 3) / 4 = 2 rows and 14 give 17 / 4 = 4.
            const int rows = (days + kDayColumns - 1) / kDayColumns;
            const float gridHeight = static_cast<float>(rows) * (kDayCell.y + 20);
            // The extra 360 holds the title, the countdown and the margins. Seven days make a grid
            // of 580 and a panel of 940; fourteen make 1160 and 1520.
            const float panelHeight = gridHeight + 360;
            TemplateParts::picture(root, "Panel", {1040, panelHeight}, {0, 0}, "EventPanel", true)->owner();
            label(root, "Title", {700, 90}, {0, panelHeight / 2 - 80}, 56, title);
            closeButton(root, popup, {440, panelHeight / 2 - 70});
            SceneObject* time = box(root, "TimeLeft", {900, 50}, {0, panelHeight / 2 - 160});
            auto* countdown = time->addComponent<UiCountdownBehaviour>();
            countdown->textCountdown = label(*time, "Text", {900, 50}, {0, 0}, 34);
            popup->uiTimeLeft = countdown;
            // Centre of the first row: half the grid, less half a row, less 60 to leave room for
            // the header. For 7 days that is 290 - 145 - 60 = 85, and the second row falls at
            // -205.
            const float top = gridHeight / 2 - (kDayCell.y + 20) / 2 - 60;
            for (int i = 0; i < days; ++i) {
                const int row = i / kDayColumns;
                const int column = i % kDayColumns;
                // The last row may be short, and its own count is used to centre it: 7 days leave
                // 3 cells at -250, 0 and 250, while a full row stands at -375, -125, 125 and 375.
                const int inRow = std::min(kDayColumns, days - row * kDayColumns);
                const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (kDayCell.x + 20);
                const float y = top - static_cast<float>(row) * (kDayCell.y + 20);
                // Cells are added in day order, so element 0 is the first day.
                popup->listItem.emplace_back(dayCell(root, i, {x, y}));
            }
        });
}

// ---- Daily login reward

ILvDailyReward* dailyCell(SceneObject& parent, int day, Vector2 size, Vector2 at) {
    // Here the day counts from 1. The inner offsets are worked out from size, which lets the same
    // code build the square cells and the wide seventh one.
    SceneObject* o = TemplateParts::picture(parent, ("Day" + std::to_string(day)).c_str(), size, at, "DailyRewardDay", false)->owner();
    auto* cell = o->addComponent<ILvDailyReward>();
    cell->textDay = label(*o, "Day", {size.x, 50}, {0, size.y / 2 - 35}, 34);
    SceneObject* diamonds = box(*o, "Diamonds", size, {0, 0});
    TemplateParts::picture(*diamonds, "Icon", {110, 110}, {0, 5}, "Sprites/RewardIcons/Diamond", false)->owner();
    cell->textAmount = label(*diamonds, "Amount", {size.x, 50}, {0, -size.y / 2 + 45}, 36);
    // The seventh day alone has two possible rewards, so its diamonds and hero boxes are paired in
    // a node as the positive and negative side. The other cells leave nodeDiamondHero unset, and
    // code using it must allow for that.
    if (day == 7) {
        auto* node = o->addComponent<ItemNode>();
        node->itemPositive = diamonds;
        SceneObject* hero = box(*o, "Hero", size, {0, 0});
        TemplateParts::picture(*hero, "Portrait", {130, 130}, {0, 5}, "Sprites/CharacterPreviews/21", false)->owner();
        label(*hero, "Caption", {size.x, 50}, {0, -size.y / 2 + 45}, 34, "Hero card");
        // Diamonds are the starting look; without this both rewards would be drawn on top of each
        // other.
        hero->setActive(false);
        node->itemNegative = hero;
        cell->nodeDiamondHero = node;
    }
    cell->markerLocked = TemplateParts::picture(*o, "MarkerLocked", size, {0, 0}, "DailyRewardLocked", false)->owner();
    cell->decorReadyClaim = TemplateParts::picture(*o, "DecorReadyClaim", size, {0, 0}, "DailyRewardReady", false)->owner();
    SceneObject* claimed = TemplateParts::picture(*o, "MarkerClaimed", size, {0, 0}, "DailyRewardClaimed", false)->owner();
    label(*claimed, "Label", {size.x, 60}, {0, 0}, 36, "Claimed");
    cell->markerClaimed = claimed;
    // Markers lie over the reward at full cell size, so they start off and wait for the cell to be
    // given its state.
    for (SceneObject* marker : {cell->markerLocked.get(), cell->decorReadyClaim.get(), claimed}) marker->setActive(false);
    return cell;
}


void popupDailyReward() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupDailyReward>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupDailyReward>();
        TemplateParts::picture(root, "Panel", {1040, 1500}, {0, 0}, "DailyRewardPanel", true)->owner();
        label(root, "Title", {700, 90}, {0, 660}, 60, "Daily Reward");
        closeButton(root, popup, {440, 670});
        constexpr Vector2 kCell{300, 300};
        for (int day = 1; day <= 6; ++day) {
            // Days 1 to 3 fill the first row and 4 to 6 the second. Day 5 gives row 1, column 1,
            // so x = 0 and y = 420 - 320 = 100.
            const int row = (day - 1) / 3;
            const int column = (day - 1) % 3;
            popup->listItemDailyReward.emplace_back(dailyCell(
                root, day, kCell, {(static_cast<float>(column) - 1) * (kCell.x + 20), 420 - static_cast<float>(row) * (kCell.y + 20)}));
        }
        // Added last, so that element 6 is day 7. Its width matches the grid above, 3 * 300 + 2 *
        // 20 = 940, and y = -220 is one more step of 320 down.
        popup->listItemDailyReward.emplace_back(dailyCell(root, 7, {940, 300}, {0, -220}));
        popup->buttonGet = TemplateParts::button(root, "ButtonGet", {420, 130}, {-230, -560}, popup, &PopupDailyReward::onClickButtonGet, "Claim", "DailyRewardButtonGet", 40);
        popup->buttonAdx3 = TemplateParts::button(root, "ButtonAdx3", {420, 130}, {230, -560}, popup, &PopupDailyReward::onClickButtonGetX3, "Claim x3 (Ad)", "DailyRewardButtonAd", 40);
    });
}

}  // namespace

// The quest row goes first, so it is in the store whenever the quest popup's builder loads it.
void QuestEventTemplates::registerAll() {
    rowQuest();
    popupQuest();
    popupListEvent();
    // The day count fixes the number of cells, so it has to agree with the event id passed beside
    // it.
    popupEventAttendance(CanvasGlobal::kKeyAttendance7Day, AttendanceEventId::Attendance7Day, 7, "7-Day Attendance");
    popupEventAttendance(CanvasGlobal::kKeyAttendance14Day, AttendanceEventId::Attendance14Day, 14, "14-Day Attendance");
    popupDailyReward();
}

}  // namespace Quorin
