/*
 * Plays three tweens for one number: the label's pop, the object's rise and the label's delayed
 * fade. All three have this component as their target, so one kill stops them together, and all
 * are linked to the object. The fade ends last, 1.2 s after the show (1.0 delay plus 0.2) against
 * 0.3 for the pop and 0.5 for the rise, so its completion is the one that hides the object.
 */
#include "Framework/Ui/FxFloatingHp.h"

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;
using engine::Text;
using engine::Vector3;

void FxFloatingHp::returnToPool() {
    if (owner()) owner()->setActive(false);
}

void FxFloatingHp::show(int amount, Vector3 position) {
    SceneObject* self = owner();
    Text* label = textScore.get();
    // Without a label nothing starts, and the object stays as it was.
    if (!self || !label || !label->owner()) return;
    // A copy shown again while its last show still runs starts over.
    engine::Tweens::kill(this);

    label->text = StringUtility::FormatString(
        kTextFormat, prefix, NumberFormatter::formatNumber(amount, NumberFormatter::kPlainSuffix, NumberFormatter::kPlainSuffix));
    // The last show left the label faded out, so alpha is restored before the object appears
    // again.
    label->color.a = 1;
    SceneObject* labelObj = label->owner();
    labelObj->setLocalScale(Vector3::zero());

    // The callbacks hold handles and test them at each use, since the label or the object may be
    // gone by the time a tween steps.
    Handle<SceneObject> labelH(labelObj);
    Handle<Text> labelText(label);
    Handle<SceneObject> selfH(self);
    Handle<FxFloatingHp> fx(this);
    engine::Tweens::to([labelH] { return labelH ? labelH->localScale() : Vector3::one(); },
                       [labelH](Vector3 s) {
                           if (labelH) labelH->setLocalScale(s);
                       },
                       Vector3::one(), kPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setTarget(this)
        .setLink(self);

    // The object must be in place before it rises, because the rise is relative: a local y of 40
    // after this line ends at 220.
    self->setPosition(position);
    self->setActive(true);

    engine::Tweens::to([labelText] { return labelText ? labelText->color.a : 0.f; },
                       [labelText](float a) {
                           if (labelText) labelText->color.a = a;
                       },
                       0.f, kFadeSeconds)
        .setDelay(kFadeDelaySeconds)
        .setTarget(this)
        .setLink(self)
        .onComplete([fx] {
            if (fx) fx->returnToPool();
        });

    engine::Tweens::to([selfH] { return selfH ? selfH->localPosition().y : 0.f; },
                       [selfH](float y) {
                           if (!selfH) return;
                           // Reads the position back at each step so that only y changes; the rise
                           // is in the parent's units, although the start point was given in world
                           // space.
                           Vector3 p = selfH->localPosition();
                           p.y = y;
                           selfH->setLocalPosition(p);
                       },
                       kRiseUnits, kRiseSeconds)
        .setRelative()
        .setEase(engine::Ease::OutExpo)
        .setTarget(this)
        .setLink(self);
}

}  // namespace Quorin
