/*
 * Builds the object trees of the hero and relic pages in code and wires their components together.
 * Each page is stacked from the top: a count title, a panel for the selected item, for relics the
 * equipped slots, and a grid that fills what is left. The panel builders create the widgets, store
 * them in the component's fields and bind the buttons to its methods; the lists get only a parent
 * and a row prefab. Row templates must be registered before a list loads its prefab, so both build
 * functions do that first.
 */
#include "Meta/LobbyHeroPages.h"

#include <string>

#include "Engine/Image.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Game/Lobby/ILvLobbyEquippedRelic.h"
#include "Game/Lobby/ILvLobbyHero.h"
#include "Game/Lobby/ILvLobbyRelic.h"
#include "Game/Lobby/MainUIScrollRectInsideCtrl.h"
#include "Game/Lobby/ScrollRectBase.h"
#include "Game/Lobby/UiLobbyEquippedRelic.h"
#include "Game/Lobby/UiLobbyExclusiveSpell.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Game/Lobby/UiLobbyListHero.h"
#include "Game/Lobby/UiLobbyListRelic.h"
#include "Game/Lobby/UiLobbyRelicStat.h"
#include "Game/Lobby/UiLobbySelectedHero.h"
#include "Game/Lobby/UiLobbySelectedRelic.h"
#include "Game/Lobby/UiTitleHeroCount.h"
#include "Game/Lobby/UiTitleRelicCount.h"
#include "Helper/RelicManager.h"
#include "Popup/HeroScreenParts.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using P = HeroScreenParts;
using Edge = UiEdgeAnchor::Edge;

constexpr float kWidth = 1040;
// Shared by the grid and both row templates, so a change here moves all three. Five cells need 5 *
// 190 + 4 * 12 = 998 of the 1040 width, which leaves room for the side padding but not for a sixth
// column.
constexpr Vector2 kCell{190, 230};
constexpr float kCellGap = 12;
constexpr float kTitleHeight = 70;

// Makes a picture that starts hidden and returns its object, so that the component holding it can
// switch the whole marker on and off. P::marker is a separate helper, used here for the grade and
// class tags.
SceneObject* marker(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const char* sprite) {
    SceneObject* o = TemplateParts::picture(parent, name, size, at, sprite)->owner();
    o->setActive(false);
    return o;
}

// A grid of rows in a vertical view filling `parent` between the insets; the grid's object is
// returned, for the list to make its rows under.
SceneObject* grid(SceneObject& parent, ScrollRectBase* pager, float topInset, float bottomInset) {
    // Its height until the edge anchor fits it between the insets.
    SceneObject* view = TemplateParts::box(parent, "ListView", {kWidth, 1000}, {0, 0});
    view->addComponent<UiEdgeAnchor>(Edge::Fill, topInset, bottomInset);
    auto* back = TemplateParts::filling(*view, "Back")->addComponent<engine::Image>();
    back->sprite = "LobbyListPanel";
    // The backdrop must not catch touches, or they would land on it instead of on the view that
    // scrolls.
    back->raycastTarget = false;
    view->addComponent<engine::Image>()->color = engine::Color::clear();  // takes the drags
    auto* ctrl = view->addComponent<MainUIScrollRectInsideCtrl>();  // before the view: drags reach it first
    auto* scroll = view->addComponent<ScrollRectBase>();
    scroll->horizontal = false;
    // Sideways drags that begin on the list are passed to this pager, so pages can still be swiped
    // from inside the grid.
    ctrl->anotherScrollRect = pager;
    SceneObject* content = TemplateParts::listContent(*view, "Grid", kWidth);
    auto* layout = content->addComponent<engine::GridLayoutGroup>();
    layout->cellSize = kCell;
    layout->spacing = {kCellGap, kCellGap};
    layout->padding = {13, 13, 14, 14};
    scroll->content = content;
    return content;
}

// Both build functions register the templates, so the second call finds the path taken and drops
// its builder; the first registration stays in force.
void registerOnce(std::string_view path, engine::TemplateStore::Builder builder) {
    if (!engine::TemplateStore::has(std::string(path)))
        engine::TemplateStore::registerTemplate(std::string(path), std::move(builder));
}

// A tap on the whole of `root` calls onClick on its component T.
template <typename T>
void tapArea(SceneObject& root, T* target) {
    // The image is invisible but gives the button a surface to be hit on, covering the root's full
    // rectangle.
    root.addComponent<engine::Image>()->color = engine::Color::clear();
    // The callback keeps a handle, not the pointer, so a tap that comes after the component is
    // gone does nothing.
    const engine::Handle<T> handle(target);
    root.addComponent<engine::Button>()->onClick.add([handle] {
        if (T* t = handle.get()) t->onClick();
    });
}

// Builds the template of one hero row. Positions count from the cell's centre, with y upwards, so
// a piece must stay within 95 sideways and 115 up or down: the card slider at -95 with height 30
// ends at -110. Children made later are drawn over earlier ones, which is why the markers come
// last.
void rowHero(SceneObject& root) {
    root.rect().size = kCell;
    auto* row = root.addComponent<ILvLobbyHero>();
    tapArea(root, row);
    // Under the frame, so only its rim shows around the row.
    row->frameSelecting = marker(root, "FrameSelecting", {kCell.x + 10, kCell.y + 10}, {0, 0}, "LobbyRowSelecting");
    row->frame = TemplateParts::picture(root, "Frame", kCell, {0, 0}, "");
    row->icon = TemplateParts::picture(root, "Icon", {140, 140}, {0, 28}, "");
    row->textLevel = TemplateParts::label(root, "Level", {170, 36}, {0, -62}, 28);
    row->sliderReservedCard = P::cardSlider(root, {170, 30}, {0, -95}, 22);
    row->markPickedUp = marker(root, "MarkPickedUp", {44, 44}, {-64, 88}, "LobbyRowPicked");
    row->markerUpgradable = marker(root, "MarkerUpgradable", {40, 40}, {66, 88}, "LobbyRowUpgradable");
    row->markerLocked = marker(root, "MarkerLocked", {64, 64}, {0, 28}, "LobbyRowLocked");
}

// Label on the left, value on the right, one row of the stats.
engine::Text* statLine(SceneObject& parent, const char* name, const char* caption, float y) {
    // In the 520 wide stats box the caption covers x from -260 to 0 and the value 60 to 260, so a
    // caption can fill its width without touching the number.
    TemplateParts::label(parent, std::string(name) + "Caption", {260, 44}, {-130, y}, 32, caption, engine::TextAlignment::Left);
    return TemplateParts::label(parent, name, {200, 44}, {160, y}, 32, "", engine::TextAlignment::Right);
}

// Builds the hero panel and fills the fields of its UiLobbySelectedHero. The stats and the spell
// have components of their own on child objects, which the panel's component reaches through
// uiStat and uiExclusiveSpell. All buttons call the panel's component, even those placed inside
// the stats box.
void selectedHero(SceneObject& parent) {
    constexpr float kHeight = 700;
    SceneObject* panel = TemplateParts::picture(parent, "SelectedHero", {kWidth, kHeight}, {0, 0}, "LobbyHeroPanel")->owner();
    // Hangs directly under the count title, whose height is the inset.
    panel->addComponent<UiEdgeAnchor>(Edge::Top, kTitleHeight);
    auto* selected = panel->addComponent<UiLobbySelectedHero>();

    // Left: grade, name, picture, cards.
    selected->markerQualityGrade = P::marker(*panel, "MarkerQualityGrade", {300, 50}, {-330, 305}, "LobbyGradeMarker", 32);
    selected->textName = TemplateParts::label(*panel, "Name", {420, 70}, {-300, 245}, 50, "", engine::TextAlignment::Left);
    SceneObject* preview = TemplateParts::box(*panel, "Preview", {320, 320}, {-330, 50});
    // Picture and container lie on the same spot at the same size, so a preview object put into
    // the container takes the picture's place.
    selected->imagePreview = TemplateParts::picture(*preview, "Picture", {300, 300}, {0, 0}, "");
    selected->previewContainer = TemplateParts::box(*preview, "Container", {300, 300}, {0, 0});
    selected->sliderReservedCard = P::cardSlider(*panel, {340, 44}, {-330, -150}, 30);

    // Right: level simulation, stats, exclusive spell.
    SceneObject* stats = TemplateParts::box(*panel, "Stats", {520, 300}, {230, 180});
    auto* stat = stats->addComponent<UiLobbyHeroStat>();
    selected->buttonSimulatePrev =
        TemplateParts::button(*stats, "ButtonSimulatePrev", {70, 60}, {-220, 120}, selected,
                  &UiLobbySelectedHero::onClickButtonSimulatePrevLevel, "<", "LobbyButtonSimulate")
            ->owner();
    // The level readout is itself the reset button: its caption is left empty and textLevel is
    // laid over it.
    engine::Button* reset = TemplateParts::button(*stats, "ButtonResetLevel", {200, 60}, {0, 120}, selected,
                                      &UiLobbySelectedHero::onClickButtonResetLevel, "", "LobbyButtonLevel");
    stat->textLevel = TemplateParts::label(*reset->owner(), "Level", {200, 60}, {0, 0}, 40);
    selected->buttonSimulateNext =
        TemplateParts::button(*stats, "ButtonSimulateNext", {70, 60}, {220, 120}, selected,
                  &UiLobbySelectedHero::onClickButtonSimulateNextLevel, ">", "LobbyButtonSimulate")
            ->owner();
    // The five lines are 45 apart and 44 high. The last, at -125, ends at -147, just inside the
    // box's lower edge at -150, so a sixth needs a taller box or a smaller step.
    stat->textAttack = statLine(*stats, "Attack", "Attack", 55);
    stat->textCritRate = statLine(*stats, "CritRate", "Crit rate", 10);
    stat->textCritDamage = statLine(*stats, "CritDamage", "Crit damage", -35);
    stat->textReroll = statLine(*stats, "Reroll", "Rerolls", -80);
    stat->textStartCoin = statLine(*stats, "StartCoin", "Starting coins", -125);
    selected->uiStat = stat;

    SceneObject* spellBox = TemplateParts::picture(*panel, "ExclusiveSpell", {540, 170}, {230, -70}, "LobbySpellBox")->owner();
    auto* spell = spellBox->addComponent<UiLobbyExclusiveSpell>();
    spell->icon = TemplateParts::picture(*spellBox, "Icon", {110, 110}, {-200, 0}, "");
    spell->textName = TemplateParts::label(*spellBox, "Name", {260, 50}, {-10, 50}, 34, "", engine::TextAlignment::Left);
    spell->markerClass = P::marker(*spellBox, "MarkerClass", {150, 40}, {180, 50}, "LobbyClassMarker", 26);
    spell->textDescription =
        TemplateParts::label(*spellBox, "Description", {400, 90}, {60, -25}, 24, "", engine::TextAlignment::TopLeft);
    selected->uiExclusiveSpell = spell;

    // Bottom: select and upgrade for an owned hero, unlock for one not owned.
    SceneObject* buttons = TemplateParts::box(*panel, "Buttons", {kWidth, 140}, {0, -270});
    // The node switches between two boxes that cover the same area, the positive one for an
    // unlocked hero and the negative one for a locked hero. Buttons must go under the right box to
    // appear and vanish with it.
    auto* node = buttons->addComponent<ItemNode>();
    SceneObject* owned = TemplateParts::box(*buttons, "Owned", {kWidth, 140}, {0, 0});
    SceneObject* locked = TemplateParts::box(*buttons, "Locked", {kWidth, 140}, {0, 0});
    node->itemPositive = owned;
    node->itemNegative = locked;
    selected->nodeUnlocked = node;
    selected->buttonSelect = TemplateParts::button(*owned, "ButtonSelect", {420, 130}, {-240, 0}, selected,
                                       &UiLobbySelectedHero::onClickButtonSelect, "Select", "LobbyButtonSelect");
    engine::Button* upgrade = TemplateParts::button(*owned, "ButtonUpgrade", {420, 130}, {240, 0}, selected,
                                        &UiLobbySelectedHero::onClickButtonUpgrade, "", "LobbyButtonUpgrade");
    // The button's own caption is empty because it shows two lines: the word at y 25, and the gold
    // icon with the cost at -30.
    TemplateParts::label(*upgrade->owner(), "Label", {420, 60}, {0, 25}, 40, "Upgrade");
    TemplateParts::picture(*upgrade->owner(), "GoldIcon", {44, 44}, {-70, -30}, "Sprites/RewardIcons/Gold");
    selected->textUpgradeCost = TemplateParts::label(*upgrade->owner(), "Cost", {200, 50}, {30, -30}, 34);
    selected->buttonUpgrade = upgrade;
    selected->buttonUnlock = TemplateParts::button(*locked, "ButtonUnlock", {420, 130}, {0, 0}, selected,
                                       &UiLobbySelectedHero::onClickButtonUnlock, "Locked", "LobbyButtonUnlock");
    // Both boxes are created active; hiding this one keeps the two sets of buttons from
    // overlapping before the node is first set.
    locked->setActive(false);
}

// Same layout as the hero row, with a relic component, a smaller icon and the equipped mark as the
// picked-up one. Keep the two in step when the cell size changes, since the positions are written
// out in both.
void rowRelic(SceneObject& root) {
    root.rect().size = kCell;
    auto* row = root.addComponent<ILvLobbyRelic>();
    tapArea(root, row);
    row->frameSelecting = marker(root, "FrameSelecting", {kCell.x + 10, kCell.y + 10}, {0, 0}, "LobbyRowSelecting");
    row->frame = TemplateParts::picture(root, "Frame", kCell, {0, 0}, "");
    row->icon = TemplateParts::picture(root, "Icon", {130, 130}, {0, 28}, "");
    row->textLevel = TemplateParts::label(root, "Level", {170, 36}, {0, -62}, 28);
    row->sliderReservedCard = P::cardSlider(root, {170, 30}, {0, -95}, 22);
    row->markPickedUp = marker(root, "MarkPickedUp", {44, 44}, {-64, 88}, "LobbyRowEquipped");
    row->markerUpgradable = marker(root, "MarkerUpgradable", {40, 40}, {66, 88}, "LobbyRowUpgradable");
    row->markerLocked = marker(root, "MarkerLocked", {64, 64}, {0, 28}, "LobbyRowLocked");
}

constexpr float kRelicPanelHeight = 520;
constexpr float kEquippedHeight = 180;

// Builds the strip of equipped slots, `top` below the page's upper edge, and returns its component
// because the relic panel needs a link to it.
UiLobbyEquippedRelic* equippedRow(SceneObject& page, float top) {
    SceneObject* o = TemplateParts::picture(page, "EquippedRelics", {kWidth, kEquippedHeight}, {0, 0}, "LobbyEquippedPanel")->owner();
    o->addComponent<UiEdgeAnchor>(Edge::Top, top);
    auto* row = o->addComponent<UiLobbyEquippedRelic>();
    constexpr float kSlot = 150, kStep = 166;
    for (int i = 0; i < RelicManager::SlotCount; ++i) {
        // Centres the slots on the panel. With six, slot 0 is at (0 - 2.5) * 166 = -415 and slot 5
        // at 415; half a slot more gives 490, inside the panel's half width of 520.
        const float x = (static_cast<float>(i) - (RelicManager::SlotCount - 1) / 2.0f) * kStep;
        SceneObject* slotObject = TemplateParts::box(*o, "Slot" + std::to_string(i), {kSlot, kSlot}, {x, 0});
        auto* slot = slotObject->addComponent<ILvLobbyEquippedRelic>();
        tapArea(*slotObject, slot);
        // Made before the back picture so that the slot covers it and only a rim of 5 shows on
        // each side.
        slot->frameSelecting = marker(*slotObject, "FrameSelecting", {kSlot + 10, kSlot + 10}, {0, 0}, "LobbyRowSelecting");
        TemplateParts::picture(*slotObject, "Back", {kSlot, kSlot}, {0, 0}, "LobbyRelicSlot");
        slot->icon = TemplateParts::picture(*slotObject, "Icon", {110, 110}, {0, 10}, "");
        slot->textLevel = TemplateParts::label(*slotObject, "Level", {kSlot, 34}, {0, -55}, 26);
        // A slot starts out empty, so icon and level stay hidden until there is a relic to show.
        slot->icon->owner()->setActive(false);
        slot->textLevel->owner()->setActive(false);
        // Entries are added in slot order, so the position in this list is the slot's index.
        row->listItemEquipped.emplace_back(slot);
    }
    return row;
}

// Builds the relic panel in the same way as the hero one. It takes the equipped row as an
// argument, so that row has to exist first even though it lies lower on the page.
void selectedRelic(SceneObject& page, float top, UiLobbyEquippedRelic* equipped) {
    SceneObject* panel = TemplateParts::picture(page, "SelectedRelic", {kWidth, kRelicPanelHeight}, {0, 0}, "LobbyRelicPanel")->owner();
    panel->addComponent<UiEdgeAnchor>(Edge::Top, top);
    auto* selected = panel->addComponent<UiLobbySelectedRelic>();
    selected->uiEquippedRelic = equipped;

    selected->markerQualityGrade = P::marker(*panel, "MarkerQualityGrade", {300, 50}, {-330, 215}, "LobbyGradeMarker", 32);
    selected->iconRelic = TemplateParts::picture(*panel, "Icon", {220, 220}, {-330, 40}, "");
    selected->sliderReservedCard = P::cardSlider(*panel, {340, 44}, {-330, -115}, 30);

    SceneObject* stats = TemplateParts::box(*panel, "Stats", {560, 300}, {210, 110});
    auto* stat = stats->addComponent<UiLobbyRelicStat>();
    // One label serves both components; whichever writes last decides the name on screen.
    selected->textName = stat->textName = TemplateParts::label(*stats, "Name", {540, 64}, {0, 100}, 46);
    selected->buttonSimulatePrev =
        TemplateParts::button(*stats, "ButtonSimulatePrev", {70, 60}, {-220, 30}, selected,
                  &UiLobbySelectedRelic::onClickButtonSimulatePrevLevel, "<", "LobbyButtonSimulate")
            ->owner();
    engine::Button* reset = TemplateParts::button(*stats, "ButtonResetLevel", {200, 60}, {0, 30}, selected,
                                      &UiLobbySelectedRelic::onClickButtonResetLevel, "", "LobbyButtonLevel");
    stat->textLevel = TemplateParts::label(*reset->owner(), "Level", {200, 60}, {0, 0}, 40);
    selected->buttonSimulateNext =
        TemplateParts::button(*stats, "ButtonSimulateNext", {70, 60}, {220, 30}, selected,
                  &UiLobbySelectedRelic::onClickButtonSimulateNextLevel, ">", "LobbyButtonSimulate")
            ->owner();
    stat->textEffect = TemplateParts::label(*stats, "Effect", {540, 150}, {0, -80}, 30, "", engine::TextAlignment::Top);
    selected->uiStat = stat;

    SceneObject* buttons = TemplateParts::box(*panel, "Buttons", {kWidth, 130}, {0, -190});
    auto* node = buttons->addComponent<ItemNode>();
    SceneObject* owned = TemplateParts::box(*buttons, "Owned", {kWidth, 130}, {0, 0});
    SceneObject* locked = TemplateParts::box(*buttons, "Locked", {kWidth, 130}, {0, 0});
    node->itemPositive = owned;
    node->itemNegative = locked;
    selected->nodeUnlocked = node;
    engine::Button* upgrade = TemplateParts::button(*owned, "ButtonUpgrade", {420, 120}, {240, 0}, selected,
                                        &UiLobbySelectedRelic::onClickButtonUpgrade, "", "LobbyButtonUpgrade");
    TemplateParts::label(*upgrade->owner(), "Label", {420, 56}, {0, 25}, 38, "Upgrade");
    TemplateParts::picture(*upgrade->owner(), "GoldIcon", {44, 44}, {-70, -28}, "Sprites/RewardIcons/Gold");
    selected->textUpgradeCost = TemplateParts::label(*upgrade->owner(), "Cost", {200, 50}, {30, -28}, 34);
    selected->buttonUpgrade = upgrade;
    SceneObject* equip = TemplateParts::box(*owned, "Equip", {420, 120}, {-240, 0});
    // A second switch nested in the owned box: Equip and Unequip share one place, and neither can
    // show while the relic is locked, since the outer node hides their parent.
    auto* equipNode = equip->addComponent<ItemNode>();
    equipNode->itemPositive = TemplateParts::button(*equip, "ButtonEquip", {420, 120}, {0, 0}, selected,
                                        &UiLobbySelectedRelic::onClickButtonEquip, "Equip", "LobbyButtonSelect")
                                  ->owner();
    equipNode->itemNegative = TemplateParts::button(*equip, "ButtonUnequip", {420, 120}, {0, 0}, selected,
                                        &UiLobbySelectedRelic::onClickButtonUnequip, "Unequip", "LobbyButtonUnequip")
                                  ->owner();
    // Starts as not equipped, so only one of the two overlapping buttons is visible at first.
    equipNode->itemNegative->setActive(false);
    selected->nodeButtonEquip = equipNode;
    selected->buttonUnlock = TemplateParts::button(*locked, "ButtonUnlock", {420, 120}, {0, 0}, selected,
                                       &UiLobbySelectedRelic::onClickButtonUnlock, "Locked", "LobbyButtonUnlock");
    locked->setActive(false);
}

// The shell writes the page's name across its middle until the page has contents.
void hidePlaceholderTitle(SceneObject* page) {
    // Accepts null, as a sub layout without a parent passes it, and does nothing when the page has
    // no such child.
    if (SceneObject* title = page ? page->findChild("Title") : nullptr) title->setActive(false);
}

}  // namespace

void LobbyHeroPages::registerTemplates() {
    registerOnce(kPathRowHero, rowHero);
    registerOnce(kPathRowRelic, rowRelic);
}

void LobbyHeroPages::buildHeroList(SceneObject& subLayout, ScrollRectBase* pager) {
    registerTemplates();
    // The placeholder belongs to the page, one level above the sub layout being filled.
    hidePlaceholderTitle(subLayout.parent());
    SceneObject* title = TemplateParts::box(subLayout, "Title", {kWidth, kTitleHeight}, {0, 0});
    title->addComponent<UiEdgeAnchor>(Edge::Top, 0);
    auto* count = title->addComponent<UiTitleHeroCount>();
    // Clear of the settings button, which sits at the right edge under the counters.
    count->textTitle =
        TemplateParts::label(*title, "Text", {kWidth - 280, kTitleHeight}, {0, 0}, 40, "", engine::TextAlignment::Right);

    selectedHero(subLayout);

    // The title takes 70 and the panel 700, so the grid begins at 790, 20 below the panel. A
    // change of the panel's kHeight has to be carried over to the 720 here by hand.
    SceneObject* content = grid(subLayout, pager, kTitleHeight + 720, 0);
    auto* list = subLayout.addComponent<UiLobbyListHero>();
    list->layout = content;
    const engine::Handle<engine::SceneObject> prefab = engine::TemplateStore::load(std::string(kPathRowHero));
    // If the template does not load, the list keeps its default prefab field and the rest of the
    // page is still built.
    if (prefab) list->prefabItem = prefab->getComponent<ILvLobbyHero>();
}

void LobbyHeroPages::buildRelicPage(SceneObject& page, ScrollRectBase* pager, float topInset, float bottomInset) {
    registerTemplates();
    hidePlaceholderTitle(&page);
    SceneObject* title = TemplateParts::box(page, "Title", {kWidth, kTitleHeight}, {0, 0});
    // Renamed so that a search for "Title" on this page still means the shell's placeholder; here,
    // unlike on the hero page, both are children of the same object.
    title->setName("RelicCount");
    title->addComponent<UiEdgeAnchor>(Edge::Top, topInset);
    auto* count = title->addComponent<UiTitleRelicCount>();
    // Clear of the settings button, which sits at the right edge under the counters.
    count->textTitle =
        TemplateParts::label(*title, "Text", {kWidth - 280, kTitleHeight}, {0, 0}, 40, "", engine::TextAlignment::Right);

    // Insets add up from the top. With topInset 100 the panel starts at 170, the equipped row at
    // 700 and the grid at 890, with gaps of 10 between them.
    const float panelTop = topInset + kTitleHeight;
    const float equippedTop = panelTop + kRelicPanelHeight + 10;
    UiLobbyEquippedRelic* equipped = equippedRow(page, equippedTop);
    selectedRelic(page, panelTop, equipped);

    // The bottom inset keeps the last rows clear of the lobby's bar; the hero list passes 0.
    SceneObject* content = grid(page, pager, equippedTop + kEquippedHeight + 10, bottomInset);
    auto* list = page.addComponent<UiLobbyListRelic>();
    list->layout = content;
    const engine::Handle<engine::SceneObject> prefab = engine::TemplateStore::load(std::string(kPathRowRelic));
    if (prefab) list->prefabItem = prefab->getComponent<ILvLobbyRelic>();
}

}  // namespace Quorin
