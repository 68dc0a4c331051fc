#pragma once

#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Engine/Vector.h"

namespace Quorin {

// A number that pops up at a point, rises and fades, then hides its object (pooled copies are
// free again once hidden). Its tweens are bound to its object; a new show restarts them.
class FxFloatingHp : public engine::Component {
public:
    static constexpr std::string_view kTextFormat = "{0}{1}";  // prefix, amount
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kFadeDelaySeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kRiseUnits = 180.0f;
    static constexpr float kRiseSeconds = 0.5f;

    engine::Handle<engine::Text> textScore;
    std::string prefix;

    void init() {}
    // At world `position`: the label pops from zero scale over kPopSeconds, fades out after
    // kFadeDelaySeconds over kFadeSeconds and then the object hides; meanwhile the object rises
    // kRiseUnits over kRiseSeconds.
    void show(int amount, engine::Vector3 position);
    void returnToPool();
};

}  // namespace Quorin
