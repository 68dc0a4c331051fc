/*
 * Builds a row per level of one ritual and keeps the rows, the marking line and the pass panel in
 * step with purchases. setData rebuilds the list; a bought level comes in through onItemPurchase,
 * a bought pass as a PurchaseSuccessEvent. After these, row positions and pass ownership are read
 * a frame late, in routines, because other code must run first.
 */
#include "Popup/PopupSoulRitual.h"

#include <string>

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/LayoutGroup.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Popup/ILvSoulRitual.h"

namespace Quorin {

void PopupSoulRitual::onEnable() {
    PopupSingleton::onEnable();
    EventListening::StartEventListener<PurchaseSuccessEvent>(this);
}

void PopupSoulRitual::onDisable() {
    EventListening::StopEventListener<PurchaseSuccessEvent>(this);
    PopupSingleton::onDisable();
}

void PopupSoulRitual::setData(RitualType type) {
    ritualType = type;
    for (const auto& row : listRows)
        if (row) engine::SceneObject::destroy(row->owner());
    listRows.clear();
    const SoulRitualInfo* info = ritualInfo();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    const engine::SceneObject* original = prefabItem.get();
    engine::SceneObject* list = layout.get();
    if (info && registry && original && list) {
        const auto found = registry->mapListSoulRitualAsset.find(type);
        // A ritual without an entry counts as 0 authored levels, so the loop below never touches
        // the end iterator.
        const std::size_t authored = found == registry->mapListSoulRitualAsset.end() ? 0 : found->second.listAsset.size();
        if (authored < static_cast<std::size_t>(info->itemCount))
            engine::Log::report(engine::Log::Level::Error, "PopupSoulRitual",
                                std::string("the content has ") + std::to_string(authored) + " levels of " +
                                    std::string(toString(type)) + ", not " + std::to_string(info->itemCount));
        // The smaller count wins: with 10 levels in the info and 7 authored, the error is logged
        // and 7 rows are made. Level n takes asset n - 1.
        for (std::int32_t n = 1; n <= info->itemCount && static_cast<std::size_t>(n) <= authored; ++n) {
            engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, list);
            copy->setActive(true);
            auto* row = copy->getComponent<ILvSoulRitual>();
            if (!row) break;
            row->setData(*this, type, n, found->second.listAsset[static_cast<std::size_t>(n - 1)]);
            listRows.emplace_back(row);
        }
        fitLayout();
    }
    refreshPass();
    if (owner()->activeInHierarchy()) startRoutine(placeLineNextFrame(this));
}

void PopupSoulRitual::refreshPass() {
    const bool owned = ResearchManager::isRitualPassPurchased(ritualType);
    if (ItemNode* node = nodePassActivated.get()) node->setPositive(owned);
    // The name and price serve only the offer, so an owned pass leaves them as they were.
    if (owned) return;
    if (ButtonText* button = buttonPurchasePass.get()) button->setText(ResearchManager::getSoulRitualPassName(ritualType));
    if (engine::Text* price = textPassPrice.get())
        price->text = PurchaseManager::getFormattedLocalizedPrice(ResearchManager::getPackageTypeFromSoulRitualType(ritualType));
}

// The rows have their places once the layout has run.
engine::Routine PopupSoulRitual::placeLineNextFrame(PopupSoulRitual* self) {
    co_await engine::wait::nextFrame();
    const std::int32_t bought = ResearchManager::getSoulRitualMaxUnlockedId(self->ritualType);
    if (bought > 0) self->moveLineToRow(bought);
}

void PopupSoulRitual::moveLineToRow(std::int32_t level) {
    engine::SceneObject* line = lineHolder.get();
    if (!line || level < 1 || static_cast<std::size_t>(level) > listRows.size()) return;
    const ILvSoulRitual* row = listRows[static_cast<std::size_t>(level - 1)].get();
    if (!row) return;
    // The row's y can be used as it stands because the rows' parent sits at the origin of the
    // content that holds the line; x is kept.
    line->setAnchoredPosition({line->anchoredPosition().x, row->owner()->anchoredPosition().y});
}

void PopupSoulRitual::onItemPurchase(ILvSoulRitual& item) {
    const std::size_t next = static_cast<std::size_t>(item.id());  // the row of level id + 1
    // Levels count from 1 and rows from 0, so buying level 3 refreshes listRows[3], the row of
    // level 4, while the line goes to level 3.
    if (next < listRows.size() && listRows[next]) {
        listRows[next]->updateUi();
        moveLineToRow(item.id());
    }
    EventBus::TriggerEvent(OnSoulRitualItemPurchased{});
}

void PopupSoulRitual::onClickButtonPurchasePass() {
    if (ResearchManager::isRitualPassPurchased(ritualType)) return;
    PurchaseManager::buyProduct(ResearchManager::getPackageTypeFromSoulRitualType(ritualType));
}

// The grant that marks the pass owned hears the same event, before or after this popup: the
// mark is read a frame later.
void PopupSoulRitual::OnEvent(PurchaseSuccessEvent e) {
    // Purchases of other packages come through the same event and must not touch this pass.
    if (e.packageType != ResearchManager::getPackageTypeFromSoulRitualType(ritualType)) return;
    if (owner()->activeInHierarchy()) startRoutine(refreshPassNextFrame(this));
}

engine::Routine PopupSoulRitual::refreshPassNextFrame(PopupSoulRitual* self) {
    co_await engine::wait::nextFrame();
    self->refreshPass();
}

// The rows and what scrolls them are as tall as the rows, their top at the top of the view.
void PopupSoulRitual::fitLayout() {
    engine::SceneObject* list = layout.get();
    auto* group = list ? list->getComponent<engine::LayoutGroup>() : nullptr;
    if (!group) return;
    const float height = group->preferredSize().y;
    // The list gets its full height before layout() runs, so the rows are placed in the final
    // rectangle.
    list->rect().size.y = height;
    group->layout();
    if (engine::SceneObject* content = scrollContent.get()) {
        content->rect().size.y = height;
        // Rows 1000 high in a view of 600 give y = -200: the content's middle lies 200 below the
        // view's, so its top is at -200 + 500 = 300, the top edge of the view.
        content->setAnchoredPosition({content->anchoredPosition().x, (viewportHeight - height) / 2});
    }
}

}  // namespace Quorin
