#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

class ILvSelectCharacter;

// The character picker, published as the one instance when created. Its items come from the
// scene; it keeps the item being selected and announces each selection with
// OnSelectCharacterEvent.
class PanelSelectCharacter : public engine::Component {
public:
    engine::Handle<engine::SceneObject> prefabItem;  // not used: the items come from the scene
    engine::Handle<engine::SceneObject> layout;
    int nextSiblingIndex = 0;

    static PanelSelectCharacter* instance() { return instance_.get(); }
    ILvSelectCharacter* selectingItemCharacter() const { return selecting_.get(); }

    void onSelectItemCharacter(ILvSelectCharacter* item);

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<PanelSelectCharacter> instance_;
    engine::Handle<ILvSelectCharacter> selecting_;
};

}  // namespace Quorin
