#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// One node of the lobby's red-dot tree. Its dot shows when the provider on its own object (the
// first component implementing NotificationProvider, if any) or any child node has a notice. A
// node without a provider only groups its children. A disabled provider switches off the whole
// subtree: the children are not refreshed (their dots keep what they showed) and this dot goes
// off. The tree's shape is content and must hold no cycles.
class NotificationNode : public engine::Component {
public:
    // The red dot; may be unset, the notice is still computed for the parent.
    engine::Handle<engine::SceneObject> iconAlarm;
    // Children in refresh order; a child whose object is gone is skipped.
    std::vector<engine::Handle<NotificationNode>> listSubNode;

    // Recomputes this node's notice and its subtree's, leaves first, and shows or hides the dot.
    void refreshNotification();
    // The notice of the last refresh (false before the first); does not refresh.
    bool hasNotification() const { return hasNotification_; }
    // No check for duplicates or cycles.
    void addSubNode(NotificationNode* node);

private:
    bool hasNotification_ = false;
};

}  // namespace Quorin
