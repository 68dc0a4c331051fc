#pragma once

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Object.h"
#include "Game/HeroSkeletalPreview.h"

namespace Quorin {

// The hero standing at the base: its model is the hero's preview template, made under this object
// when the player is set up. A tap plays one of its attacks.
class IngameHeroModel : public engine::Component, public engine::PointerClickHandler {
public:
    HeroSkeletalPreview* heroSkeletal() const { return heroSkeletal_.get(); }

    // Replaces the model with the preview template of hero `id`; none when it has no template.
    void loadModel(int id);

    void onPointerClick(const engine::PointerEvent&) override {
        if (HeroSkeletalPreview* hero = heroSkeletal_.get()) hero->showAnimAttack();
    }

private:
    engine::Handle<HeroSkeletalPreview> heroSkeletal_;
};

// The tower standing at the base: the in-battle template of the picked tower, made under this
// object when the scene starts.
class IngameTowerModel : public engine::Component {
public:
    void loadModel(int id);
    engine::SceneObject* model() const { return model_.get(); }

protected:
    void onFirstFrame() override;

private:
    engine::Handle<engine::SceneObject> model_;
};

}  // namespace Quorin
