/*
 * Hands the template store one builder for each path. A builder assembles a scene tree on the root
 * it is given, adds the component that drives it and stores in that component's fields the parts
 * to be changed later. Nodes and ritual rows are templates of their own, which the popup builders
 * load into prefab fields, so their paths must be registered by the time such a builder runs. The
 * lists a ritual row keeps grow in call order, so moving a call changes which entry belongs to
 * which look.
 */
#include "Popup/ResearchTemplates.h"

#include <string>

#include "Engine/Animator.h"
#include "Engine/LayoutGroup.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PrefabCatalog.h"
#include "Popup/ILvSoulRitual.h"
#include "Popup/ILvTraitResearch.h"
#include "Popup/PopupResearchDetail.h"
#include "Popup/PopupResearchHero.h"
#include "Popup/PopupResearchSpell.h"
#include "Popup/PopupSoulRitual.h"
#include "Popup/PopupTotalRitualEffect.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

constexpr float kNodeHeight = 120;

// A node: the line to its parent, its background by state, icon and bonus, the frame of a node
// that can be researched now and the cover of a locked one; a tap anywhere opens its details.
void researchNode(SceneObject& root, ILvTraitResearch* node) {
    root.rect().size = {1000, kNodeHeight};
    auto* tap = root.addComponent<engine::Image>();
    tap->color = engine::Color::clear();
    // The listener holds a handle, not the raw pointer, and checks it on each tap, so a node that
    // is gone makes the tap do nothing.
    const engine::Handle<ILvTraitResearch> handle(node);
    root.addComponent<engine::Button>()->onClick.add([handle] {
        if (ILvTraitResearch* n = handle.get()) n->onClick();
    });
    SceneObject* body = box(root, "Body", {700, 110}, {ILvTraitResearch::kBodyX, 0});
    node->body = body;
    // At 724 by 124 the frame sticks out 12 at each side and 7 above and below the 700 by 110
    // background. It is added first, so the background covers its middle and a rim remains.
    node->framePrepare = picture(*body, "FramePrepare", {724, 124}, {0, 0}, "ResearchNodePrepare")->owner();
    node->nodeLine = twoLooks(*body, "Line", {14, kNodeHeight}, {-364, 0}, "ResearchLineOn", "ResearchLineOff");
    node->nodeBgActive = twoLooks(*body, "Background", {700, 110}, {0, 0}, "ResearchNodeActive", "ResearchNodeInactive");
    node->icon = picture(*body, "Icon", {90, 90}, {-290, 0}, "");
    node->textEffect = label(*body, "Effect", {540, 100}, {60, 0}, 30, "", engine::TextAlignment::Left);
    SceneObject* cover = picture(*body, "CoverLocked", {700, 110}, {0, 0}, "ResearchNodeCover")->owner();
    picture(*cover, "Lock", {56, 56}, {300, 0}, "ResearchLock");
    node->coverLocked = cover;
}

void nodeTemplate() {
    engine::TemplateStore::registerTemplate(std::string(ResearchTemplates::kPathResearchNode), [](SceneObject& root) {
        researchNode(root, root.addComponent<ILvTraitResearch>());
    });
}

// P picks the template path as well as the popup class, and must have the fields set below. The
// title is captured as a bare pointer and read when the builder runs, so pass a string that
// outlives the registration, such as a literal.
template <typename P>
void researchTree(ResearchType type, const char* title) {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<P>(), [type, title](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<P>();
        popup->researchType = type;
        picture(root, "Panel", {1040, 1800}, {0, 0}, "ResearchPanel");
        label(root, "Title", {700, 100}, {0, 820}, 60, title);
        button<Popup>(root, "ButtonClose", {110, 110}, {460, 820}, popup, &Popup::Close, "X", "ResearchButtonClose");
        // One constant sizes the view, the list and viewportHeight, so what the popup is told
        // matches the screen. Centred at -60, the view runs from 720 down to -840 and stays below
        // the title, whose box ends at 770.
        constexpr float kView = 1560;
        engine::ScrollView* view = verticalView(root, "Tree", {1000, kView}, {0, -60});
        SceneObject* list = box(*view->owner(), "Nodes", {1000, kView}, {0, 0});
        // Nodes are stacked with 10 between them: twelve of 120 take 12 * 120 + 11 * 10 = 1550,
        // which just fits the 1560 view.
        list->addComponent<engine::VerticalLayoutGroup>()->spacing = 10;
        view->content = list;
        popup->layout = list;
        popup->viewportHeight = kView;
        SceneObject* rootNode = box(*list, "Node", {1000, kNodeHeight}, {0, 0});
        auto* node = rootNode->addComponent<ILvTraitResearch>();
        researchNode(*rootNode, node);
        popup->rootItem = node;
        popup->prefabNode = engine::TemplateStore::load(std::string(ResearchTemplates::kPathResearchNode));
    });
}

void researchDetail() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupResearchDetail>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupResearchDetail>();
        popup->hideOnTouchOut = true;
        picture(root, "Panel", {820, 900}, {0, 0}, "ResearchDetailPanel");
        button<Popup>(root, "ButtonClose", {100, 100}, {340, 380}, popup, &Popup::Close, "X", "ResearchButtonClose");
        popup->icon = picture(root, "Icon", {200, 200}, {0, 230}, "");
        popup->textEffect = label(root, "Effect", {740, 130}, {0, 60}, 40);
        // The three currency icons share one spot and are all left active here, so they read well
        // only when the popup leaves one of them on.
        popup->currencyGold = picture(root, "Gold", {64, 64}, {-110, -70}, "Sprites/RewardIcons/Gold")->owner();
        popup->currencyMagicRune =
            picture(root, "MagicRune", {64, 64}, {-110, -70}, "Sprites/RewardIcons/MagicRune")->owner();
        popup->currencyTimeRune = picture(root, "TimeRune", {64, 64}, {-110, -70}, "Sprites/RewardIcons/TimeRune")->owner();
        popup->textPrice = label(root, "Price", {260, 70}, {30, -70}, 44, "", engine::TextAlignment::Left);
        SceneObject* buttons = box(root, "NodeButtonResearch", {420, 130}, {0, -230});
        auto* node = buttons->addComponent<ItemNode>();
        node->itemPositive = button(*buttons, "ButtonResearch", {420, 130}, {0, 0}, popup,
                                    &PopupResearchDetail::onClickButtonResearch, "Research", "ResearchButton")
                                 ->owner();
        SceneObject* done = picture(*buttons, "Researched", {420, 130}, {0, 0}, "ResearchDone")->owner();
        label(*done, "Label", {420, 130}, {0, 0}, 44, "Researched");
        done->setActive(false);  // one look at a time, until the node's data chooses
        node->itemNegative = done;
        popup->nodeButtonResearch = node;
        // Same size and place as the button box and added after it, so while shown it hides the
        // button or the mark beneath.
        popup->CoverLocked = picture(root, "CoverLocked", {420, 130}, {0, -230}, "ResearchDetailCover")->owner();
        popup->textInfor = label(root, "Infor", {740, 60}, {0, -350}, 34);
    });
}

void totalRitualEffect() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupTotalRitualEffect>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupTotalRitualEffect>();
        popup->hideOnTouchOut = true;
        picture(root, "Panel", {900, 1200}, {0, 0}, "ResearchDetailPanel");
        label(root, "Title", {700, 90}, {0, 520}, 56, "All research bonuses");
        popup->textEffect = label(root, "Effect", {800, 900}, {0, -20}, 34, "", engine::TextAlignment::TopLeft);
        button<Popup>(root, "ButtonClose", {320, 110}, {0, -510}, popup, &Popup::Close, "OK", "ResearchButton");
    });
}

// One look of a ritual level: its icon and bonus text.
SceneObject* ritualLook(SceneObject& parent, const char* name, const char* sprite, ILvSoulRitual* row) {
    // Each call adds one entry to both lists, so the index follows the order of the calls in
    // ritualRow: 0 locked, 1 next, 2 bought. Each look has its own icon and text to fill.
    SceneObject* look = picture(parent, name, {620, 150}, {0, 0}, sprite)->owner();
    row->listIcon.emplace_back(picture(*look, "Icon", {90, 90}, {-250, 0}, ""));
    row->listTextEffect.emplace_back(label(*look, "Effect", {300, 130}, {-40, 0}, 28, "", engine::TextAlignment::Left));
    return look;
}

// A chest button of one kind: closed or opened by its claim.
SceneObject* ritualChest(SceneObject& parent, const char* name, const char* closed, ILvSoulRitual* row,
                         void (ILvSoulRitual::*onClick)()) {
    SceneObject* chest = box(parent, name, {140, 140}, {0, 0});
    chest->addComponent<engine::Image>()->color = engine::Color::clear();
    const engine::Handle<ILvSoulRitual> handle(row);
    chest->addComponent<engine::Button>()->onClick.add([handle, onClick] {
        if (ILvSoulRitual* r = handle.get()) (r->*onClick)();
    });
    // Entry 0 is the free chest and entry 1 the premium one, by the order of the calls. The opened
    // picture is the same for both; only the closed one differs.
    row->listNodeChestOpened.emplace_back(twoLooks(*chest, "Opened", {130, 130}, {0, 0}, "RitualChestOpened", closed));
    return chest;
}

void ritualRow() {
    engine::TemplateStore::registerTemplate(std::string(ResearchTemplates::kPathRitualRow), [](SceneObject& root) {
        root.rect().size = {1000, 170};
        root.addComponent<engine::Image>()->sprite = "RitualRow";
        auto* row = root.addComponent<ILvSoulRitual>();
        ItemNode* number = twoLooks(root, "Number", {100, 100}, {-430, 0}, "RitualNumberActive", "RitualNumberInactive");
        // The number has a separate label under each look, the active one first, so both need the
        // same text for it to survive a switch.
        for (const auto& look : {number->itemPositive, number->itemNegative})
            row->listTextNumber.emplace_back(label(*look, "Text", {100, 100}, {0, 0}, 44));
        row->nodeNumberActive = number;

        SceneObject* status = box(root, "Status", {620, 150}, {-50, 0});
        auto* states = status->addComponent<ItemNode3>();
        SceneObject* locked = ritualLook(*status, "Locked", "RitualStateLocked", row);
        picture(*locked, "Lock", {60, 60}, {250, 0}, "ResearchLock");
        SceneObject* next = ritualLook(*status, "Next", "RitualStateNext", row);
        // The purchase button is a child of the next look, so a locked or bought level has nothing
        // to buy with.
        ButtonText* buy =
            button(*next, "ButtonPurchase", {190, 120}, {200, 0}, row, &ILvSoulRitual::onClickButtonPurchase, "Buy",
                   "RitualButtonBuy");
        buy->m_Text->owner()->rect().size = {190, 60};
        buy->m_Text->owner()->setAnchoredPosition({0, 25});
        picture(*buy->owner(), "Rune", {40, 40}, {-55, -28}, "Sprites/RewardIcons/MagicRune");
        row->textPrice = label(*buy->owner(), "Price", {130, 50}, {20, -28}, 30);
        row->buttonPurchase = buy;
        SceneObject* bought = ritualLook(*status, "Bought", "RitualStateBought", row);
        picture(*bought, "Check", {60, 60}, {250, 0}, "RitualCheck");
        states->item1 = locked;
        states->item2 = next;
        states->item3 = bought;
        row->nodeStatus = states;

        SceneObject* chests = box(root, "Chest", {150, 150}, {410, 0});
        // This node picks the kind, free or premium, while each chest's own node picks closed or
        // opened. The two choices are independent, so a row has to make both.
        auto* chestKind = chests->addComponent<ItemNode>();
        chestKind->itemPositive =
            ritualChest(*chests, "ChestFree", "RitualChestFree", row, &ILvSoulRitual::onClickToClaimChestFree);
        chestKind->itemNegative = ritualChest(*chests, "ChestPremium", "RitualChestPremium", row,
                                              &ILvSoulRitual::onClickToClaimChestPremium);
        row->nodeChestFree = chestKind;
        auto* anim = chests->addComponent<engine::Animator>();
        anim->addState(std::string(ILvSoulRitual::kAnimChestIdle), 0, false);
        anim->addState(std::string(ILvSoulRitual::kAnimChestUnlocked), 1, true);
        row->animChestUnlocked = anim;
        // A child of the box, not of a chest, so it serves both kinds, and added last so it lies
        // over the corner. It starts hidden so that a fresh copy shows no dot before its data is
        // set.
        SceneObject* marker = picture(*chests, "MarkerClaimFree", {36, 36}, {55, 55}, "NotificationDot")->owner();
        marker->setActive(false);
        row->markerClaimFree = marker;
    });
}

void soulRitual() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSoulRitual>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSoulRitual>();
        picture(root, "Panel", {1040, 1800}, {0, 0}, "RitualPanel");
        label(root, "Title", {700, 100}, {0, 820}, 60, "Soul Ritual");
        button<Popup>(root, "ButtonClose", {110, 110}, {460, 820}, popup, &Popup::Close, "X", "ResearchButtonClose");

        SceneObject* pass = box(root, "Pass", {560, 140}, {0, 660});
        auto* passNode = pass->addComponent<ItemNode>();
        SceneObject* active = picture(*pass, "PassActive", {560, 140}, {0, 0}, "RitualPassActive")->owner();
        label(*active, "Label", {560, 140}, {0, 0}, 44, "Pass active");
        passNode->itemPositive = active;
        ButtonText* buy = button(*pass, "ButtonPurchasePass", {560, 140}, {0, 0}, popup,
                                 &PopupSoulRitual::onClickButtonPurchasePass, "", "RitualButtonPass");
        // With these sizes the caption covers -7 to 63 and the price -61 to -11, so the two lines
        // do not touch.
        buy->m_Text->owner()->rect().size = {560, 70};
        buy->m_Text->owner()->setAnchoredPosition({0, 28});
        popup->textPassPrice = label(*buy->owner(), "Price", {560, 50}, {0, -36}, 34);
        passNode->itemNegative = buy->owner();
        popup->buttonPurchasePass = buy;
        popup->nodePassActivated = passNode;

        constexpr float kView = 1380;
        engine::ScrollView* view = verticalView(root, "Levels", {1000, kView}, {0, -130});
        SceneObject* content = box(*view->owner(), "Content", {1000, kView}, {0, 0});
        view->content = content;
        // The layout group sits on Rows, one level below the scrolled content. That lets the line
        // be a sibling of the rows: it scrolls with them, but the group neither arranges it nor
        // counts it as a row. It is parked at y 10000, far outside the 1380 high view, until it is
        // placed.
        SceneObject* rows = box(*content, "Rows", {1000, kView}, {0, 0});
        rows->addComponent<engine::VerticalLayoutGroup>()->spacing = 12;
        // The line of the highest bought level, over the rows' left edge.
        popup->lineHolder = picture(*content, "Line", {1000, 8}, {0, 10000}, "RitualLine")->owner();
        // In the research tree one object both holds the copies and scrolls; here they are two, so
        // the popup gets each of them.
        popup->layout = rows;
        popup->scrollContent = content;
        popup->viewportHeight = kView;
        popup->prefabItem = engine::TemplateStore::load(std::string(ResearchTemplates::kPathRitualRow));
    });
}

}  // namespace

// The node comes before the trees and the ritual row before its popup, because those builders load
// them. Keep that order when adding a template that loads another.
void ResearchTemplates::registerAll() {
    nodeTemplate();
    researchTree<PopupResearchHero>(ResearchType::Hero, "Hero Research");
    researchTree<PopupResearchSpell>(ResearchType::Spell, "Spell Research");
    researchDetail();
    totalRitualEffect();
    ritualRow();
    soulRitual();
}

}  // namespace Quorin
