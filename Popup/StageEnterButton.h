#pragma once

namespace engine {
class CanvasGroup;
}

namespace Quorin {

// The enter button of the stage and dungeon maps: it rises 20 units and fades in over 0.3 s when
// a node is selected, and sinks and fades out (then deactivates) when none is.
class StageEnterButton {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kRise = 20;

    static void show(engine::CanvasGroup& button);
    static void hide(engine::CanvasGroup& button);
};

}  // namespace Quorin
