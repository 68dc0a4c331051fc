/*
 * Shows one resource entry with its amount and, on a click, pops up a description bubble. setData
 * stores the entry and hides the description but writes no amount; that takes a separate setAmount
 * call. A click places the bubble, scales it up from zero and lays out its groups once it has
 * reached full size.
 */
#include "Framework/Ui/ItemResource.h"

#include <vector>

#include "Engine/Canvas.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/NumberFormatter.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

void ItemResource::setData(const PackageItem& item) {
    packageItem = item;
    // An item that is given new data may still have the bubble of its previous entry open.
    if (groupDescription) groupDescription->setActive(false);
}

void ItemResource::setAmount(int amount) {
    if (textAmount)
        textAmount->text = NumberFormatter::formatNumber(amount, NumberFormatter::kPlainSuffix, NumberFormatter::kPlainSuffix);
}

// A fixed amount goes to the other overload. A random one shows its range, so 5 to 10 reads
// "5-10", and equal ends are written as a single number.
void ItemResource::setAmount(const PackageItem& line) {
    if (!line.randomAmount) return setAmount(line.amount);
    if (!textAmount) return;
    const MinMaxInt& range = line.rangedAmount;
    textAmount->text = range.min == range.max ? NumberFormatter::formatNumber(range.min)
                                              : NumberFormatter::formatNumber(range.min) + "-" +
                                                    NumberFormatter::formatNumber(range.max);
}

// Hides the label's object, not just its text; a later setAmount changes the text but does not
// show the label again.
void ItemResource::hideTextAmount() {
    if (textAmount && textAmount->owner()) textAmount->owner()->setActive(false);
}

// Without a canvas group the item counts as interactable, and setInteractable has no effect.
bool ItemResource::interactable() const { return !canvasGroup || canvasGroup->blocksTouches; }

void ItemResource::setInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->blocksTouches = interactable;
}

void ItemResource::onClick() {
    if (!willShowDescription || !groupDescription) return;
    SceneObject* bubble = groupDescription->owner();
    if (!bubble || !owner()) return;

    if (alwaysAlignCenter) {
        if (auto* canvas = owner()->getComponentInParent<engine::Canvas>()) {
            Vector3 p = bubble->position();
            // Weighted two to one towards the canvas: with the canvas at x 0 and the item at x
            // 300, the bubble goes to x 100. Its y and z stay.
            p.x = (2 * canvas->owner()->position().x + owner()->position().x) / 3;
            bubble->setPosition(p);
        }
    }

    bubble->setLocalScale(Vector3::zero());
    // The bubble itself is the tween's target, so a second click stops just the pop still running
    // on it and starts again from zero.
    engine::Tweens::kill(bubble);
    Handle<SceneObject> b(bubble);
    engine::Tweens::to([b] { return b ? b->localScale() : Vector3::one(); },
                       [b](Vector3 s) {
                           if (b) b->setLocalScale(s);
                       },
                       Vector3::one(), kPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setTarget(bubble)
        .setLink(owner())
        .onComplete([b] {
            if (!b) return;
            // Innermost groups first, so the outer ones place children of their final size.
            std::vector<engine::LayoutGroup*> groups = b->getComponentsInChildren<engine::LayoutGroup>(true);
            for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->layout();
        });
    // Switched on after the scale was set to zero, so the bubble is not seen at full size before
    // it pops.
    groupDescription->setActive(true);
}

}  // namespace Quorin
