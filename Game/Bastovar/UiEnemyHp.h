/*
 * Passes an enemy's hit-point share to a progress bar and shows or hides the whole object that
 * owns this component; a missing bar or owner makes the call do nothing.
 */
#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"

namespace Quorin {

// One enemy's hit-point bar, driven by its enemy.
class UiEnemyHp : public engine::Component {
public:
    engine::Handle<ProgressBarNonCanvasSliced> progressBar;
    engine::Handle<engine::Text> textHp;

    void setHpPercent(float percent) {
        if (progressBar) progressBar->setValue(percent);
    }
    void setVisible(bool visible) {
        if (owner()) owner()->setActive(visible);
    }
};

}  // namespace Quorin
