#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// Two objects of which one is shown, by `state`.
class TwoStateObject : public engine::Component {
public:
    enum class StateEnum : std::int32_t { State1 = 0, State2 = 1 };

    engine::Handle<engine::SceneObject> obj1;
    engine::Handle<engine::SceneObject> obj2;
    StateEnum state = StateEnum::State1;
    bool updateOnValidate = true;

    void setState1();  // obj1 shown, obj2 hidden
    void setState2();  // the reverse

    // Content set-up: a settings change re-applies `state` when updateOnValidate is set.
    void onValidate();
    // Content set-up: the first and second child, when it has more than one.
    void resetReferences();
};

}  // namespace Quorin
