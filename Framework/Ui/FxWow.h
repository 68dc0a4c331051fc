#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"

namespace Quorin {

// A praise banner: its root fades in and pops to full size, stays showTime seconds, then fades
// and shrinks away; when that ends, onComplete runs and the object hides. The sequence is bound
// to the object (it ends with it) and a new show restarts it.
class FxWow : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.2f;

    engine::Handle<engine::CanvasGroup> scaleRoot;
    float showTime = 0.5f;

    // Shows the object too: a banner asked to show while hidden would otherwise wait forever.
    void show(std::function<void()> onComplete);
};

// The banner of a combo: the multiplier pictures show entry combo − 2 of listSpriteMultiply
// (a combo of 2 takes the first). A combo without a picture keeps the pictures it has.
class FxWowCombo : public FxWow {
public:
    engine::Handle<engine::Image> imageMultiply1;
    engine::Handle<engine::Image> imageMultiply2;  // may be none
    std::vector<std::string> listSpriteMultiply;

    void show(int combo, std::function<void()> onComplete);
};

}  // namespace Quorin
