/*
 * Builds the lobby's research, ritual, tower and collection widgets as scene objects in code, and
 * registers the templates for the tower models. An entrance is a box that carries the screen's
 * component, with a button inside that calls the component's onClick. The ritual rows reuse the
 * same button and add a name, a progress slider and a locked cover, which they link into the
 * component's fields.
 */
#include "Meta/ResearchPageLayout.h"

#include <string>

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/SliderText.h"
#include "Game/Lobby/UiCurrentPickTower.h"
#include "Game/Lobby/UiRuneRitual.h"
#include "Game/Lobby/UiSoulRitual.h"
#include "Game/PrefabCatalog.h"
#include "Meta/MetaCollection.h"
#include "Meta/MetaTower.h"
#include "Meta/UiTotalRitualEffect.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// A tappable picture whose click calls `onClick` on `target`.
template <typename T>
SceneObject* entrance(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const std::string& sprite,
                      T* target, void (T::*onClick)(), const std::string& caption) {
    SceneObject* o = box(parent, name, size, at);
    o->addComponent<engine::Image>()->sprite = sprite;
    // The click keeps a handle instead of the raw pointer, so a tap after the target is destroyed
    // does nothing.
    const engine::Handle<T> handle(target);
    o->addComponent<engine::Button>()->onClick.add([handle, onClick] {
        if (T* t = handle.get()) (t->*onClick)();
    });
    if (!caption.empty()) label(*o, "Label", size, {0, 0}, 40, caption);
    return o;
}

template <typename T>
T* entranceOn(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const std::string& sprite,
              const std::string& caption) {
    SceneObject* o = box(parent, name, size, at);
    auto* component = o->addComponent<T>();
    // T is spelled out because onClick may be inherited: its member pointer would then name the
    // base class, and deduction would find two different types for T. The component sits on the
    // outer box, the button on a child of the same size.
    entrance<T>(*o, "Button", size, {0, 0}, sprite, component, &T::onClick, caption);
    return component;
}

void ritualEntry(SceneObject& page, RitualType type, float y) {
    SceneObject* o = box(page, "Ritual", {900, 140}, {0, y});
    auto* entry = o->addComponent<UiSoulRitual>();
    entry->soulRitualType = type;
    // The sprite name and the label below both come from toString(type), so a further ritual type
    // needs a sprite called RitualEntry plus that text. The caption is empty because the label is
    // placed by hand at the left.
    SceneObject* face = entrance<UiSoulRitual>(*o, "Button", {900, 140}, {0, 0}, "RitualEntry" + std::string(toString(type)), entry,
                                 &UiSoulRitual::onClick, "");
    label(*face, "Name", {300, 80}, {-270, 0}, 44, std::string(toString(type)), engine::TextAlignment::Left);
    SceneObject* sliderObject = box(*face, "Progress", {420, 44}, {160, 0});
    auto* slider = sliderObject->addComponent<SliderText>();
    slider->slider = sliderObject->addComponent<engine::Slider>();
    slider->textProgress = label(*sliderObject, "Text", {420, 44}, {0, 0}, 30);
    entry->sliderProgress = slider;
    // The padlock is a child of the cover, so switching markerLocked alone shows or hides both.
    // The cover starts inactive.
    SceneObject* lock = picture(*face, "MarkerLocked", {900, 140}, {0, 0}, "RitualEntryLocked")->owner();
    picture(*lock, "Lock", {70, 70}, {400, 0}, "ResearchLock");
    lock->setActive(false);
    entry->markerLocked = lock;
}

}  // namespace

void ResearchPageLayout::buildResearchPage(SceneObject& page) {
    auto* hero = entranceOn<UiRuneRitual>(page, "ResearchHero", {460, 150}, {-250, 600}, "ResearchEntryHero",
                                          "Hero Research");
    hero->ritualType = ResearchType::Hero;
    auto* spell = entranceOn<UiRuneRitual>(page, "ResearchSpell", {460, 150}, {250, 600}, "ResearchEntrySpell",
                                           "Spell Research");
    spell->ritualType = ResearchType::Spell;
    entranceOn<UiTotalRitualEffect>(page, "TotalRitualEffect", {460, 110}, {0, 420}, "ResearchEntryTotal",
                                    "All bonuses");
    // The rows are centred at -60, -220, -380 and -540; being 140 high at a step of 160, they
    // leave gaps of 20.
    float y = -60;
    for (RitualType type : {RitualType::Mage, RitualType::Dragon, RitualType::King, RitualType::Divine}) {
        ritualEntry(page, type, y);
        y -= 160;
    }
}

void ResearchPageLayout::buildTowerAndCollection(SceneObject& page) {
    // On the right: the left column holds the reward entrances.
    entranceOn<MetaTower>(page, "Towers", {240, 120}, {400, 600}, "TowerEntry", "Towers");
    entranceOn<MetaCollection>(page, "Collection", {240, 120}, {400, 450}, "CollectionEntry", "Collection");
    SceneObject* shown = box(page, "CurrentTower", {220, 220}, {0, 480});
    auto* current = shown->addComponent<UiCurrentPickTower>();
    // The component gets an empty child as its container, separate from the box it sits on.
    current->container = box(*shown, "Container", {220, 220}, {0, 0});
}

void ResearchPageLayout::registerTowerModels() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    // Without the content registry nothing is registered.
    if (!registry) return;
    for (const auto& tower : registry->listTower) {
        if (!tower) continue;
        const std::string path = PrefabCatalog::joinPath(PrefabCatalog::kFolderTower, PrefabCatalog::idName(tower->id));
        // A path already in the store is left alone, so a repeated call adds just the towers that
        // are still unknown.
        if (engine::TemplateStore::has(path)) continue;
        const std::string name = tower->displayName;
        // The builder outlives this loop pass, so it holds its own copies of the path and name.
        // The path serves both as the template's key and as the sprite's name.
        engine::TemplateStore::registerTemplate(path, [path, name](SceneObject& root) {
            root.rect().size = {200, 200};
            root.addComponent<engine::Image>()->sprite = path;
            label(root, "Name", {220, 40}, {0, -120}, 28, name);
        });
    }
}

}  // namespace Quorin
