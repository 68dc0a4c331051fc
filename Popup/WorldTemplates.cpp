/*
 * Registers builders for the world map, dungeon, raid and story popups and for the stage and
 * dungeon nodes. Each builder receives an empty root, adds the component that drives it, creates
 * the child objects and stores handles to them in that component. Small helpers shared by the
 * builders make close buttons, three-state looks, dotted paths, enter buttons and node parts.
 * Texts that depend on progress are left empty here for the components to fill.
 */
#include "Popup/WorldTemplates.h"

#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/ScrollView.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Engine/TypingText.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PrefabCatalog.h"
#include "Helper/StageProgress.h"
#include "Popup/ILvDungeonStageMap.h"
#include "Popup/ILvNodeDungeon.h"
#include "Popup/ILvNodeStage.h"
#include "Popup/ILvSelectDungeon.h"
#include "Popup/ILvStageMap.h"
#include "Popup/PopupDungeonStage.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupSelectDungeon.h"
#include "Popup/PopupSelectStage.h"
#include "Popup/PopupStory.h"
#include "Popup/UiStory.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;

using TemplateParts::box;
using TemplateParts::filling;
using TemplateParts::label;

// Bound to Popup::Close on the base class, so any popup type can be passed in.
SceneObject* closeButton(SceneObject& root, Popup* popup, Vector2 at) {
    return TemplateParts::button<Popup>(root, "ButtonClose", {110, 110}, at, popup, &Popup::Close, "X", "WorldButtonClose", 44)->owner();
}

// Three looks, one shown per state.
ItemNode3* threeLooks(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const char* look1,
                      const char* look2, const char* look3) {
    SceneObject* o = box(parent, name, size, at);
    auto* node = o->addComponent<ItemNode3>();
    node->item1 = TemplateParts::picture(*o, "State1", size, {0, 0}, look1, true)->owner();
    node->item2 = TemplateParts::picture(*o, "State2", size, {0, 0}, look2, true)->owner();
    node->item3 = TemplateParts::picture(*o, "State3", size, {0, 0}, look3, true)->owner();
    // At this point the children are exactly the three pictures made above, each with an Image, so
    // the lookup needs no null check. With raycasts off, a tap reaches the button on the node or
    // chest that holds them.
    for (SceneObject* child : o->children()) child->getComponent<engine::Image>()->raycastTarget = false;
    return node;
}

// The path of a map, drawn as dots between its nodes.
engine::SplinePath* path(SceneObject& map, std::vector<engine::Vector3> points) {
    auto* spline = map.addComponent<engine::SplinePath>();
    spline->setPoints(std::move(points));
    constexpr int kDots = 40;
    // The end is included, so 41 dots are placed, at 0, 0.025 and so on up to 1, covering both
    // ends of the path.
    for (int k = 0; k <= kDots; ++k) {
        // The dots are children of the map, so each point the spline returns is brought into the
        // map's local space before it is used as a position.
        const engine::Vector3 at = map.inverseTransformPoint(spline->evaluate(static_cast<float>(k) / kDots));
        SceneObject* dot = TemplateParts::picture(map, "PathDot", {18, 18}, {at.x, at.y}, "StagePathDot", true)->owner();
        dot->getComponent<engine::Image>()->raycastTarget = false;
    }
    return spline;
}

// The enter button under a holder at `at`: hidden until a node is picked.
template <typename P>
engine::CanvasGroup* enterButton(SceneObject& root, P* popup, Vector2 at, engine::Text*& textStage) {
    // The button sits in a holder of its own, so its position within the holder can change without
    // touching the place given by the caller.
    SceneObject* holder = box(root, "EnterHolder", {560, 170}, at);
    SceneObject* o = TemplateParts::button(*holder, "ButtonEnter", {560, 150}, {0, 0}, popup, &P::onClickButtonEnter, "", "WorldButtonEnter", 60)->owner();
    // Set left of centre, which leaves the right side of the button free; the stage popup puts its
    // stamina icon and cost there. The label goes back to the caller through the reference
    // parameter.
    textStage = label(*o, "Stage", {300, 80}, {-80, 0}, 52);
    auto* group = o->addComponent<engine::CanvasGroup>();
    // The button is hidden twice over, by alpha 0 and by being inactive, so showing it takes both
    // activating it and raising alpha. The returned group is on the button itself, not on the
    // holder.
    group->alpha = 0;
    o->setActive(false);
    return group;
}

// The node's looks, markers and tap target, shared by both kinds.
void nodeParts(SceneObject& root, StageNode* node) {
    root.rect().size = {150, 150};
    // At 190 against the node's 150, the marker stands out 20 units on every side, so it stays
    // visible around the node's look.
    node->markerSelected = TemplateParts::picture(root, "MarkerSelected", {190, 190}, {0, 0}, "StageMarkerSelected", true)->owner();
    node->markerSelected->getComponent<engine::Image>()->raycastTarget = false;
    node->markerSelected->setActive(false);
    node->nodeStageStatus = threeLooks(root, "Status", {150, 150}, {0, 0}, "StageNodeLocked", "StageNodeCurrent",
                                       "StageNodePassed");
    node->textStage = label(root, "Number", {150, 80}, {0, 0}, 56);
    // The cleared and locked markers share one corner and one size, so they cover each other if
    // both are shown. Which of them is visible is left to the node.
    node->markerCleared = TemplateParts::picture(root, "MarkerCleared", {46, 46}, {-52, -52}, "StageMarkerCleared", true)->owner();
    node->markerLocked = TemplateParts::picture(root, "MarkerLocked", {46, 46}, {-52, -52}, "StageMarkerLocked", true)->owner();
    node->markerPositioning = TemplateParts::picture(root, "MarkerPositioning", {60, 50}, {0, 110}, "StageMarkerHere", true)->owner();
    // None of the markers may catch touches, or they would block parts of the node's tap area.
    for (const auto& marker : {node->markerCleared, node->markerLocked, node->markerPositioning})
        marker->getComponent<engine::Image>()->raycastTarget = false;
}

// Makes the whole root tappable. It is a template because the handle has to keep the concrete node
// type, whose onClick is called.
template <typename N>
void tapTarget(SceneObject& root, N* node) {
    auto* image = root.addComponent<engine::Image>();
    image->color = engine::Color::clear();  // a touch area, drawn by its parts
    const engine::Handle<N> handle(node);
    auto* b = root.addComponent<engine::Button>();
    // The click holds a handle instead of the raw pointer, so a tap after the node is gone does
    // nothing.
    b->onClick.add([handle] {
        if (N* n = handle.get()) n->onClick();
    });
    node->buttonNode = b;
}

void nodeStage() {
    engine::TemplateStore::registerTemplate(std::string(WorldTemplates::kPathNodeStage), [](SceneObject& root) {
        auto* node = root.addComponent<ILvNodeStage>();
        tapTarget(root, node);
        nodeParts(root, node);
        SceneObject* chest = box(root, "Chest", {80, 70}, {78, 62});
        node->nodeRewardChest =
            threeLooks(*chest, "Looks", {80, 70}, {0, 0}, "StageChestLocked", "StageChestReady", "StageChestClaimed");
        // The chest has its own clear touch area and button, separate from the node's, so claiming
        // a reward and picking the stage are different taps. The looks inside it ignore touches
        // and cannot cover it.
        chest->addComponent<engine::Image>()->color = engine::Color::clear();
        const engine::Handle<ILvNodeStage> handle(node);
        chest->addComponent<engine::Button>()->onClick.add([handle] {
            if (ILvNodeStage* n = handle.get()) n->onClickToClaimReward();
        });
        node->textRewardValue = label(*chest, "Value", {120, 34}, {0, -52}, 26);
    });
}

// The same node without a chest: dungeon stages get only the shared parts.
void nodeDungeon() {
    engine::TemplateStore::registerTemplate(std::string(WorldTemplates::kPathNodeDungeon), [](SceneObject& root) {
        auto* node = root.addComponent<ILvNodeDungeon>();
        tapTarget(root, node);
        nodeParts(root, node);
    });
}

// A map's path, in its panel's units: rows across the panel from the top, each row running the
// other way, joined by round turns at the sides.
std::vector<engine::Vector3> serpentine(float width, float top, float rowGap, int rows) {
    std::vector<engine::Vector3> points;
    // Rows reach 32% of the width to either side of the centre, so a width of 1000 gives x from
    // -320 to 320.
    const float x = width * 0.32f;
    for (int row = 0; row < rows; ++row) {
        const float y = top - rowGap * static_cast<float>(row);
        // Even rows run left to right and odd rows right to left, so each row begins on the side
        // where the last one ended. For (1000, 100, 300, 2) the points are (-320, 100), (0, 120),
        // (320, 100), then (320, -200), (0, -220), (-320, -200).
        const float side = row % 2 == 0 ? 1.0f : -1.0f;
        points.push_back({-side * x, y, 0});
        // The middle point is moved 20 units off the row, up on even rows and down on odd ones,
        // which gives the row a slight bow.
        points.push_back({0, y + 20 * side, 0});
        points.push_back({side * x, y, 0});
    }
    return points;
}

constexpr float kMapHeight = 680;
constexpr float kMapGap = 40;

void selectStage() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSelectStage>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSelectStage>();
        // Looked up by path while the popup is being built, so the node template must already be
        // registered at that moment.
        popup->prefabNodeStage = engine::TemplateStore::load(std::string(WorldTemplates::kPathNodeStage));
        TemplateParts::picture(root, "Panel", {1060, 1900}, {0, 0}, "WorldPanel", true)->owner();
        label(root, "Title", {700, 100}, {0, 870}, 64, "World Map");
        closeButton(root, popup, {460, 870});

        SceneObject* viewport = box(root, "Chapters", {1040, 1500}, {0, 50});
        // A clear image gives the viewport a surface that catches drags, including those in the
        // gaps between maps.
        viewport->addComponent<engine::Image>()->color = engine::Color::clear();
        auto* scroll = viewport->addComponent<engine::ScrollView>();
        scroll->horizontal = false;
        const auto maps = static_cast<float>(StageProgress::listMapInfo().size());
        const float height = maps * (kMapHeight + kMapGap);
        // The offset lines the content's top edge up with the viewport's, so the list opens at the
        // first map. With 5 maps the height is 3600 and y is -1050, putting the top at -1050 +
        // 1800 = 750, half of the viewport's 1500.
        SceneObject* content = box(*viewport, "Content", {1040, height}, {0, (1500 - height) / 2});
        scroll->content = content;
        for (std::size_t i = 0; i < StageProgress::listMapInfo().size(); ++i) {
            // The half step lands on the middle of each map's slot. For a height of 3600 the
            // centres are 1440, 720 and so on down to -1440.
            const float y = height / 2 - (kMapHeight + kMapGap) * (static_cast<float>(i) + 0.5f);
            SceneObject* map = TemplateParts::picture(*content, "Map", {1000, kMapHeight}, {0, y}, "StageMapPanel", true)->owner();
            // Lets drags that start on a map through to the scroll view behind it.
            map->getComponent<engine::Image>()->raycastTarget = false;
            auto* item = map->addComponent<ILvStageMap>();
            item->textChapter = label(*map, "Chapter", {600, 60}, {0, 300}, 44);
            item->textMapName = label(*map, "Name", {600, 50}, {0, 250}, 34);
            // Two rows between 120 and -220 stay inside the panel, which reaches from 340 to -340,
            // and below the chapter and name labels at 300 and 250.
            item->splineComputer = path(*map, serpentine(1000, 100, 300, 2));
            // Added in the order of listMapInfo, so an index in listMap is the same index there.
            popup->listMap.emplace_back(item);
        }

        engine::Text* stage = nullptr;
        popup->buttonEnter = enterButton(root, popup, {0, -830}, stage);
        popup->textEnterStage = stage;
        // The group's owner is the button, so the stamina icon and cost added to it appear and
        // disappear together with it.
        SceneObject* enter = popup->buttonEnter->owner();
        TemplateParts::picture(*enter, "StaminaIcon", {60, 60}, {130, 0}, "Sprites/RewardIcons/Stamina", true)->owner();
        popup->textEnterStamina = label(*enter, "Stamina", {100, 70}, {210, 0}, 48);
    });
}

void selectDungeon() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSelectDungeon>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSelectDungeon>();
        TemplateParts::picture(root, "Panel", {1060, 1500}, {0, 0}, "WorldPanel", true)->owner();
        label(root, "Title", {700, 100}, {0, 660}, 64, "Dungeons");
        closeButton(root, popup, {460, 660});
        // The rows are 400 apart and 360 high, leaving a gap of 40. A new dungeon type needs an
        // entry here and one in the loop of registerAll, which registers its stage popup.
        const struct {
            DungeonType type;
            const char* look;
            float y;
        } rows[] = {{DungeonType::Gold, "DungeonRowGold", 360},
                    {DungeonType::Soul, "DungeonRowSoul", -40},
                    {DungeonType::Time, "DungeonRowTime", -440}};
        for (const auto& row : rows) {
            SceneObject* o = TemplateParts::picture(root, "Dungeon", {980, 360}, {0, row.y}, row.look, true)->owner();
            auto* item = o->addComponent<ILvSelectDungeon>();
            item->dungeonType = row.type;
            item->textTitle = label(*o, "Name", {560, 70}, {-180, 100}, 50, "", engine::TextAlignment::Left);
            label(*o, "ClearedLabel", {300, 60}, {-300, 0}, 36, "Cleared", engine::TextAlignment::Left);
            item->textClearedStage = label(*o, "Cleared", {200, 60}, {-80, 0}, 40, "", engine::TextAlignment::Left);
            // Both buttons are bound to the row's own item, not to the popup, so the handler knows
            // the dungeon from the dungeonType set above.
            TemplateParts::button(*o, "ButtonEnter", {300, 110}, {300, 70}, item, &ILvSelectDungeon::onClickButtonEnter, "Enter", "WorldButton", 44)->owner();
            TemplateParts::button(*o, "ButtonRaid", {300, 110}, {300, -80}, item, &ILvSelectDungeon::onClickButtonRaid, "Raid", "WorldButtonRaid", 44)->owner();
        }
    });
}

void dungeonStage(DungeonType type) {
    // Each type gets its own id, the shared prefix followed by the type's name, and so its own
    // template. The builder does not capture the type: all three popups are built alike, and the
    // title is left empty.
    const std::string id = std::string(CanvasGlobal::kPrefixDungeonStage) + std::string(toString(type));
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupDungeonStage>(id), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupDungeonStage>();
        popup->prefabNodeStage = engine::TemplateStore::load(std::string(WorldTemplates::kPathNodeDungeon));
        TemplateParts::picture(root, "Panel", {1060, 1900}, {0, 0}, "WorldPanel", true)->owner();
        popup->textTitle = label(root, "Title", {700, 100}, {0, 870}, 64);
        closeButton(root, popup, {460, 870});
        SceneObject* map = TemplateParts::picture(root, "Map", {1000, 1400}, {0, 60}, "StageMapPanel", true)->owner();
        map->getComponent<engine::Image>()->raycastTarget = false;
        auto* item = map->addComponent<ILvDungeonStageMap>();
        // Four rows at 500, 170, -160 and -490, twelve points in all, within a panel that reaches
        // from 700 to -700.
        item->splineComputer = path(*map, serpentine(1000, 500, 330, 4));
        // The list holds a single map here, where the stage popup has one per chapter.
        popup->listMap.emplace_back(item);
        engine::Text* stage = nullptr;
        popup->buttonEnter = enterButton(root, popup, {0, -830}, stage);
        popup->textEnterStage = stage;
    });
}

void raidDungeon() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRaidDungeon>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRaidDungeon>();
        TemplateParts::picture(root, "Panel", {900, 1100}, {0, 0}, "WorldPanel", true)->owner();
        popup->textTitle = label(root, "Title", {700, 90}, {0, 460}, 56);
        closeButton(root, popup, {380, 480});
        label(root, "Caption", {700, 60}, {0, 330}, 38, "Raid without playing: each ticket pays");
        // The three icons lie on the same spot, each in the list of its own dungeon, so the popup
        // can show one list and hide the other two.
        popup->listUiGoldDungeon.emplace_back(TemplateParts::picture(root, "IconGold", {120, 120}, {0, 200}, "Sprites/RewardIcons/Gold", true)->owner());
        popup->listUiSoulDungeon.emplace_back(
            TemplateParts::picture(root, "IconSoul", {120, 120}, {0, 200}, "Sprites/RewardIcons/MagicRune", true)->owner());
        popup->listUiTimeDungeon.emplace_back(
            TemplateParts::picture(root, "IconTime", {120, 120}, {0, 200}, "Sprites/RewardIcons/TimeRune", true)->owner());
        popup->textRewardAmount = label(root, "Reward", {700, 70}, {0, 90}, 48);
        popup->bestScore = label(root, "BestScore", {700, 60}, {0, 10}, 36);
        label(root, "TicketsLabel", {700, 50}, {0, -80}, 34, "Tickets");
        TemplateParts::button(root, "ButtonLess", {120, 120}, {-250, -170}, popup, &PopupRaidDungeon::onClickButtonLess, "-", "WorldButton", 48)->owner();
        popup->textTicketAmount = label(root, "Tickets", {300, 80}, {0, -170}, 52);
        TemplateParts::button(root, "ButtonMore", {120, 120}, {250, -170}, popup, &PopupRaidDungeon::onClickButtonMore, "+", "WorldButton", 48)->owner();
        // The popup keeps the Button component itself, fetched from the object the helper made,
        // and not the object as it does elsewhere.
        popup->buttonRaid = TemplateParts::button(root, "ButtonRaid", {400, 130}, {0, -380}, popup, &PopupRaidDungeon::onClickButtonRaid, "Raid", "WorldButtonRaid", 52)->owner()
                                ->getComponent<engine::Button>();
    });
}

// The story's pages: the text, the picture's look and where the picture rests at the end.
struct StoryPage {
    const char* caption;
    const char* text;
    const char* look;
    float anchorY;
};
// The resting places are 440 apart and the pictures 420 high, so at the end all three fit above
// one another with gaps of 20. The table's order is also the order of the pages.
constexpr StoryPage kStoryPages[] = {
    {"The crystal city",
     "Long ago the kingdom of Quorin lived in peace, guarded by the crystal at the heart of its capital.",
     "StoryPicture1", 700},
    {"The shadows come",
     "Then the crystal cracked. From the cracks came walking shadows, and they marched on every road toward the "
     "last towns.",
     "StoryPicture2", 260},
    {"The last keeper",
     "You are the last of the crystal's keepers. Hold the roads, grow your spells, and push the darkness back.",
     "StoryPicture3", -180},
};
constexpr float kPictureRise = 220;  // a picture starts this far below its resting place

void story() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupStory>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupStory>();
        popup->hasPrivateBackground = true;
        // The background fills the screen and is made first, before the container and the pages.
        SceneObject* background = filling(root, "Background");
        background->addComponent<engine::Image>()->color = engine::Color{0.04f, 0.04f, 0.07f, 1};
        SceneObject* strip = filling(root, "Container");
        popup->container = strip;
        for (const StoryPage& p : kStoryPages) {
            SceneObject* pageObject = filling(root, "Page");
            auto* page = pageObject->addComponent<UiStory>();
            page->canvasGroup = pageObject->addComponent<engine::CanvasGroup>();
            // The anchor marks where the picture comes to rest, while the picture itself begins
            // kPictureRise lower. On the first page that is 700 for the anchor and 480 for the
            // picture.
            page->anchorPoint = box(*pageObject, "Anchor", {10, 10}, {0, p.anchorY});
            page->image = TemplateParts::picture(*pageObject, "Picture", {960, 420}, {0, p.anchorY - kPictureRise}, p.look, true)->owner();
            page->image->getComponent<engine::Image>()->raycastTarget = false;
            // The caption is a child of the picture, so it travels along when the picture moves or
            // leaves the page.
            label(*page->image, "Caption", {900, 80}, {0, 0}, 56, p.caption);
            // A tap on the text shows all of it at once.
            SceneObject* textObject = TemplateParts::button(*pageObject, "Text", {960, 240}, {0, -700}, page, &UiStory::skipTextAnimation, "", "StoryTextBox", 96)->owner();
            // The label starts empty because the full line goes to the typing component, which
            // reveals it bit by bit.
            auto* text = label(*textObject, "Line", {900, 220}, {0, 0}, 40, "", engine::TextAlignment::TopLeft);
            auto* typing = text->owner()->addComponent<engine::TypingText>();
            typing->fullText = p.text;
            const engine::Handle<UiStory> handle(page);
            // This closes the loop for the text: when the line is complete, by typing or by a
            // skip, the page is told and shows its next button. The handle makes the call harmless
            // once the page is gone.
            typing->onFullyShown.add([handle] {
                if (UiStory* s = handle.get()) s->onFadedInEntireText();
            });
            page->text = typing;
            // Bound to the popup and not to the page, since moving on involves the following page
            // too.
            page->buttonNext = TemplateParts::button(*pageObject, "ButtonNext", {300, 110}, {330, -880}, popup, &PopupStory::onClickButtonNextStory, "Next", "WorldButton", 44)->owner();
            // Pages start inactive, and UiStory::show activates them when their turn comes.
            pageObject->setActive(false);
            popup->listUiStory.emplace_back(page);
        }
        // Placed on the root, so fading or deactivating a page does not affect it. It stands at
        // the same height as the pages' text boxes, so it belongs on screen only when those are
        // gone.
        popup->buttonStart =
            TemplateParts::button(root, "ButtonStart", {480, 140}, {0, -700}, popup, &PopupStory::onClickButtonStart, "Start", "WorldButtonEnter", 56)->owner();
    });
}

}  // namespace

// Both node templates are registered first because the stage and dungeon popups load them by path
// while being built. Moving them after the popups would make that load depend on when the builders
// run.
void WorldTemplates::registerAll() {
    nodeStage();
    nodeDungeon();
    selectStage();
    selectDungeon();
    for (DungeonType type : {DungeonType::Gold, DungeonType::Soul, DungeonType::Time}) dungeonStage(type);
    raidDungeon();
    story();
}

}  // namespace Quorin
