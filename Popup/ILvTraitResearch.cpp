/*
 * Draws a research tree recursively: a node takes a number, asks ResearchManager whether that
 * number is unlocked, then fills its children. The counter idRef is shared by the whole recursion,
 * so the order of the child assets decides which unlock state a node reads. refresh turns
 * isUnlocked and isParentUnlocked into cover, line and frame, and a tap passes the node's data to
 * the detail popup.
 */
#include "Popup/ILvTraitResearch.h"

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Helper/ResearchManager.h"
#include "Popup/PopupTraitResearch.h"

namespace Quorin {

void ILvTraitResearch::setData(const ResearchAsset& asset, std::int32_t& idRef, bool parentUnlocked) {
    researchAsset = asset;
    if (PopupTraitResearch* tree = popup.get()) researchType = tree->researchType;
    // With the counter at 0 the root becomes 1, its first child 2, that child's own child 3 and
    // the root's second child 4.
    id = ++idRef;
    if (engine::Image* image = icon.get()) image->sprite = ResearchManager::getHeroResearchIcon(asset);
    if (engine::Text* text = textEffect.get()) text->text = ResearchManager::getStringResearchEffect(asset);
    isParentUnlocked = parentUnlocked;
    refresh();

    const std::vector<ResearchAsset>& children = researchAsset.listChildAsset;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i >= listChildItem.size() || !listChildItem[i]) {
            ILvTraitResearch* made = popup ? popup->createNode(depth + 1) : nullptr;
            if (!made) return;  // no template: the rest of the tree cannot be shown
            if (i >= listChildItem.size())
                listChildItem.emplace_back(made);
            else
                listChildItem[i] = made;
        }
        ILvTraitResearch* child = listChildItem[i].get();
        // Must precede the child's setData, which reads the research type from the popup and makes
        // its own children through it.
        child->popup = popup;
        // A serial list is researched one child after another.
        const bool childParent =
            (i == 0 || !researchAsset.isListSerial) ? isUnlocked : listChildItem[i - 1]->isUnlocked;
        // Order matters in a serial list, where a child reads the isUnlocked its predecessor has
        // just refreshed: with A alone unlocked, B can be researched and C cannot.
        child->setData(children[i], idRef, childParent);
    }
}

// Redraws this node alone; its children keep the parent flag they had.
ILvTraitResearch& ILvTraitResearch::setIsParentUnlocked(bool parentUnlocked) {
    isParentUnlocked = parentUnlocked;
    refresh();
    return *this;
}

void ILvTraitResearch::refresh() {
    isUnlocked = ResearchManager::isTraitResearchUnlocked(researchType, id);
    if (engine::SceneObject* cover = coverLocked.get()) cover->setActive(!isUnlocked);
    if (ItemNode* bg = nodeBgActive.get()) bg->setPositive(isUnlocked);
    if (ItemNode* line = nodeLine.get()) line->setPositive(isUnlocked);
    if (engine::SceneObject* frame = framePrepare.get()) frame->setActive(!isUnlocked && isParentUnlocked);
}

void ILvTraitResearch::onClick() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) return;
    ResearchNodeInfo info;
    info.researchType = researchType;
    info.id = id;
    info.asset = researchAsset;
    info.isParentUnlocked = isParentUnlocked;
    hub->showPopupResearchDetail(info);
}

void ILvTraitResearch::indent() {
    // At depth 2 the body sits at x = -130 + 2 * 70 = 10; y is kept.
    if (engine::SceneObject* moved = body.get())
        moved->setAnchoredPosition({kBodyX + kIndentPerDepth * static_cast<float>(depth), moved->anchoredPosition().y});
}

}  // namespace Quorin
