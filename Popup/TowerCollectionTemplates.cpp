/*
 * Registers the templates of the tower and collection popups, together with the rows and cells
 * their lists are made from. Each template is a builder that fills an empty root with parts and
 * stores handles to them in the root's component. The popups' builders load the row and cell
 * templates by path and keep them as prefabs, so those paths have to be registered by the time a
 * popup is built. The lists themselves start empty here.
 */
#include "Popup/TowerCollectionTemplates.h"

#include <string>

#include "Engine/LayoutGroup.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/SliderText.h"
#include "Game/PrefabCatalog.h"
#include "Popup/ILvCollection.h"
#include "Popup/ILvTower.h"
#include "Popup/PanelCollection.h"
#include "Popup/PopupCollection.h"
#include "Popup/PopupTower.h"
#include "Popup/TemplateParts.h"
#include "Popup/UiCollectionCell.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// A price button: the currency's icon beside the price.
ButtonText* priceButton(SceneObject& row, ILvTower* tower, const char* name, const char* sprite, const char* icon) {
    // The label is built with an empty caption, leaving the price to be filled in later through
    // m_Text. The button is 280 wide and centred at 330, so it spans 190 to 470, inside the row's
    // right edge at 500.
    ButtonText* b = button(row, name, {280, 120}, {330, 0}, tower, &ILvTower::onClickButtonBuy, "", sprite);
    // Makes room for the icon: the label now spans -60 to 130 and the icon -125 to -65, which
    // leaves 5 units between them. A button without an icon has to undo this, as ButtonBuyIap
    // does.
    b->m_Text->owner()->rect().size = {190, 120};
    b->m_Text->owner()->setAnchoredPosition({35, 0});
    if (icon) picture(*b->owner(), "Icon", {60, 60}, {-95, 0}, icon);
    return b;
}

void towerRow() {
    engine::TemplateStore::registerTemplate(std::string(TowerCollectionTemplates::kPathTowerRow), [](SceneObject& root) {
        root.rect().size = {1000, 220};
        root.addComponent<engine::Image>()->color = engine::Color::clear();  // the row's tap target
        auto* row = root.addComponent<ILvTower>();
        // A tap on the row previews the tower.
        const engine::Handle<ILvTower> handle(row);
        // The click captures a handle, not the row pointer, because a raw pointer would still lead
        // to the template's own row from each copy.
        root.addComponent<engine::Button>()->onClick.add([handle] {
            if (ILvTower* r = handle.get()) r->onClickToPreview();
        });
        // The frame shows round the row's edge, behind its background.
        SceneObject* frame = picture(root, "FrameSelecting", {1000, 220}, {0, 0}, "TowerRowSelected")->owner();
        frame->setActive(false);
        row->frameSelecting = frame;
        // Smaller than the frame by 16 units on both axes, so 8 units of the frame stay visible on
        // each side when the row is selected.
        picture(root, "Background", {984, 204}, {0, 0}, "TowerRow");
        row->modelContainer = box(root, "Model", {180, 180}, {-380, 0});
        row->textName = label(root, "Name", {400, 70}, {-60, 0}, 40, "", engine::TextAlignment::Left);
        // This button and the three price buttons below share one size and place. Whatever fills
        // the row must show one at a time, or they overlap.
        row->buttonSelect = button(root, "ButtonSelect", {280, 120}, {330, 0}, row, &ILvTower::onClickButtonEquip, "Equip",
                                   "TowerButtonEquip");
        row->buttonBuyGold = priceButton(root, row, "ButtonBuyGold", "TowerButtonBuy", "Sprites/RewardIcons/Gold");
        row->buttonBuyDiamond = priceButton(root, row, "ButtonBuyDiamond", "TowerButtonBuy", "Sprites/RewardIcons/Diamond");
        row->buttonBuyIap = priceButton(root, row, "ButtonBuyIap", "TowerButtonBuyIap", nullptr);
        // No icon was passed, so the label goes back to the button's full width and centre.
        row->buttonBuyIap->m_Text->owner()->rect().size = {280, 120};
        row->buttonBuyIap->m_Text->owner()->setAnchoredPosition({0, 0});
    });
}

void tower() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupTower>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupTower>();
        picture(root, "Panel", {1040, 1700}, {0, 0}, "TowerPanel");
        label(root, "Title", {700, 100}, {0, 770}, 60, "Towers");
        // Popup is named explicitly because the target is a PopupTower while Close is a member of
        // Popup; deducing P from both would conflict.
        button<Popup>(root, "ButtonClose", {110, 110}, {460, 770}, popup, &Popup::Close, "X", "TowerButtonClose");
        SceneObject* effect = picture(root, "Effect", {960, 150}, {0, 610}, "TowerEffect")->owner();
        popup->textEffect = label(*effect, "Text", {920, 140}, {0, 0}, 36);
        // One height for the view, the list's initial box and viewportHeight, which have to agree.
        // Centred at -150, the view reaches up to 530, just under the effect panel's lower edge at
        // 535. Five rows of 220 with 14 between them take 1156; a sixth would need 1390 and has to
        // be scrolled to.
        constexpr float kView = 1360;
        engine::ScrollView* view = verticalView(root, "Towers", {1000, kView}, {0, -150});
        SceneObject* list = box(*view->owner(), "Rows", {1000, kView}, {0, 0});
        list->addComponent<engine::VerticalLayoutGroup>()->spacing = 14;
        view->content = list;
        popup->layoutListItem = list;
        popup->viewportHeight = kView;
        popup->prefabItem = engine::TemplateStore::load(std::string(TowerCollectionTemplates::kPathTowerRow));
    });
}

void collectionCell() {
    engine::TemplateStore::registerTemplate(std::string(TowerCollectionTemplates::kPathCollectionCell),
                                            [](SceneObject& root) {
                                                // The parts stack downwards without touching: the
                                                // item spans 110 to -30, the name -34 to -70 and the
                                                // level bar -77 to -111, all within the half height
                                                // of 115.
                                                root.rect().size = {200, 230};
                                                auto* cell = root.addComponent<UiCollectionCell>();
                                                cell->itemResourceContainer = box(root, "Item", {140, 140}, {0, 40});
                                                cell->textName = label(root, "Name", {200, 36}, {0, -52}, 26);
                                                SceneObject* s = box(root, "Level", {180, 34}, {0, -94});
                                                auto* slider = s->addComponent<SliderText>();
                                                // The slider and its text wrapper sit on the same
                                                // object; the wrapper needs both handles, the slider
                                                // and the label, to reach what it drives.
                                                slider->slider = s->addComponent<engine::Slider>();
                                                slider->textProgress = label(*s, "Text", {180, 34}, {0, 0}, 26);
                                                cell->sliderLevel = slider;
                                            });
}

void collectionRow() {
    engine::TemplateStore::registerTemplate(std::string(TowerCollectionTemplates::kPathCollectionRow),
                                            [](SceneObject& root) {
                                                root.rect().size = {1000, 420};
                                                auto* row = root.addComponent<ILvCollection>();
                                                row->nodeUnlocked = twoLooks(root, "Background", {1000, 420}, {0, 0},
                                                                             "CollectionRowUnlocked",
                                                                             "CollectionRowLocked");
                                                row->textTitle = label(root, "Title", {940, 60}, {0, 170}, 42);
                                                row->textEffect = label(root, "Effect", {940, 44}, {0, 115}, 34);
                                                row->textEffectIncrement =
                                                    label(root, "Increment", {940, 40}, {0, 72}, 28);
                                                // As high as a cell, 230. Four cells of 200 with
                                                // gaps of 20 take 860 of the 940 units; five would
                                                // take 1080 and run over.
                                                SceneObject* cells = box(root, "Cells", {940, 230}, {0, -80});
                                                cells->addComponent<engine::HorizontalLayoutGroup>()->spacing = 20;
                                                row->cellContainer = cells;
                                            });
}

// Builds a tab button and the list it opens, and returns the panel that ties them together. The
// list hangs from the popup's root, not from the tab, so its offset counts from the popup's
// centre. x is the tab's centre: at -340, 0 and 340, tabs 320 wide leave gaps of 20 and fill 1000
// units.
PanelCollection* collectionTab(SceneObject& root, const char* name, const char* caption, float x) {
    SceneObject* tab = box(root, name, {320, 110}, {x, 660});
    // The looks and the label let touches through, so this transparent image gives the tab its
    // surface to tap.
    tab->addComponent<engine::Image>()->color = engine::Color::clear();
    auto* panel = tab->addComponent<PanelCollection>();
    const engine::Handle<PanelCollection> handle(panel);
    tab->addComponent<engine::Button>()->onClick.add([handle] {
        if (PanelCollection* p = handle.get()) p->onClick();
    });
    ItemNode* look = twoLooks(*tab, "Tab", {320, 110}, {0, 0}, "CollectionTabOn", "CollectionTabOff");
    // Starts with the off look, matching the list hidden below.
    look->setPositive(false);
    label(*tab, "Label", {320, 110}, {0, 0}, 38, caption);
    panel->nodeTabSelected = look;
    constexpr float kView = 1320;
    engine::ScrollView* view = verticalView(root, (std::string(name) + "List").c_str(), {1000, kView}, {0, -110});
    SceneObject* list = box(*view->owner(), "Rows", {1000, kView}, {0, 0});
    list->addComponent<engine::VerticalLayoutGroup>()->spacing = 14;
    view->content = list;
    // The three tabs' lists occupy the same area, so each starts hidden until its panel is opened.
    view->owner()->setActive(false);
    panel->panelRoot = view->owner();
    panel->layout = list;
    // Has to match the view's real height. Three rows of 420 with two gaps of 14 take 1288 of the
    // 1320 units.
    panel->viewportHeight = kView;
    panel->prefabItem = engine::TemplateStore::load(std::string(TowerCollectionTemplates::kPathCollectionRow));
    return panel;
}

void collection() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupCollection>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupCollection>();
        picture(root, "Panel", {1040, 1800}, {0, 0}, "CollectionPanel");
        label(root, "Title", {700, 100}, {0, 820}, 60, "Collection");
        button<Popup>(root, "ButtonClose", {110, 110}, {460, 820}, popup, &Popup::Close, "X", "CollectionButtonClose");
        popup->panelHero = collectionTab(root, "TabHero", "Heroes", -340);
        popup->panelRelic = collectionTab(root, "TabRelic", "Relics", 0);
        popup->panelCombination = collectionTab(root, "TabCombination", "Combos", 340);
        // The cell prefab is kept once on the popup, while each panel holds its own handle to the
        // row prefab.
        popup->prefabCell = engine::TemplateStore::load(std::string(TowerCollectionTemplates::kPathCollectionCell));
    });
}

}  // namespace

// Rows and cells come before the popups that load them, so their paths are known however early a
// popup's builder runs. Keep that order when adding a template that loads another.
void TowerCollectionTemplates::registerAll() {
    towerRow();
    tower();
    collectionCell();
    collectionRow();
    collection();
}

}  // namespace Quorin
