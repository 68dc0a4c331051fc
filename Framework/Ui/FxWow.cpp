/*
 * Plays a banner as one sequence of pop, hold and shrink, with a separate fade-in running beside
 * the pop. With the default showTime it lasts 0.2 + 0.5 + 0.2 = 0.9 s. The combo version only
 * chooses pictures and then hands over to the same sequence. Both the fade-in and the sequence
 * have the component as target, so a new show stops them together.
 */
#include "Framework/Ui/FxWow.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

using engine::CanvasGroup;
using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Target and link are left to the caller, so the same tween can run alone, as the fade-in does, or
// be joined to a sequence.
engine::TweenRef fadeTo(const Handle<CanvasGroup>& group, float alpha, float seconds) {
    return engine::Tweens::to([group] { return group ? group->alpha : 0.f; },
                              [group](float a) {
                                  if (group) group->alpha = a;
                              },
                              alpha, seconds);
}

engine::TweenRef scaleTo(const Handle<SceneObject>& o, float scale, float seconds) {
    return engine::Tweens::to([o] { return o ? o->localScale() : Vector3::one(); },
                              [o](Vector3 s) {
                                  if (o) o->setLocalScale(s);
                              },
                              Vector3::one() * scale, seconds);
}

}  // namespace

void FxWow::show(std::function<void()> onComplete) {
    SceneObject* self = owner();
    CanvasGroup* group = scaleRoot.get();
    // When the group or its object is missing, nothing plays and onComplete is not called.
    if (!self || !group || !group->owner()) return;
    engine::Tweens::kill(this);

    Handle<CanvasGroup> g(group);
    Handle<SceneObject> root(group->owner());
    Handle<SceneObject> selfH(self);
    // Alpha and scale go to zero before the object is switched on, so the banner does not appear
    // at its old size first.
    group->alpha = 0;
    root->setLocalScale(Vector3::zero());
    self->setActive(true);
    fadeTo(g, 1, kStepSeconds).setTarget(this).setLink(self);

    // The fade-out is joined to the shrink, so both end with the sequence.
    engine::Tweens::sequence()
        .append(scaleTo(root, 1, kStepSeconds).setEase(engine::Ease::OutBack))
        .appendInterval(showTime)
        .append(scaleTo(root, 0, kStepSeconds).setEase(engine::Ease::InBack))
        .join(fadeTo(g, 0, kStepSeconds))
        .setTarget(this)
        .setLink(self)
        .onComplete([selfH, done = std::move(onComplete)] {
            // The callback runs while the banner is still shown. It may remove the object, hence
            // the check of the handle after it.
            if (done) done();
            if (selfH) selfH->setActive(false);
        });
}

void FxWowCombo::show(int combo, std::function<void()> onComplete) {
    // A combo of 3 gives index 1, the second picture; a combo of 1 gives -1 and fails the range
    // check, as does one past the end of the list.
    const int index = combo - 2;
    if (index >= 0 && index < static_cast<int>(listSpriteMultiply.size())) {
        const std::string& sprite = listSpriteMultiply[static_cast<std::size_t>(index)];
        if (imageMultiply1) imageMultiply1->sprite = sprite;
        if (imageMultiply2) imageMultiply2->sprite = sprite;
    }
    // The class name is needed: this class's own show hides the inherited one.
    FxWow::show(std::move(onComplete));
}

}  // namespace Quorin
