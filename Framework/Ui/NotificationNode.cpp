#include "Framework/Ui/NotificationNode.h"

#include "Framework/Ui/NotificationProvider.h"
#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void NotificationNode::refreshNotification() {
    hasNotification_ = false;
    NotificationProvider* provider = owner() ? ComponentExtensions::GetInterface<NotificationProvider>(*owner()) : nullptr;
    if (!provider || provider->isNotificationEnabled()) {
        // By index: a child's provider may append to this list while it refreshes.
        for (std::size_t i = 0; i < listSubNode.size(); ++i) {
            NotificationNode* child = listSubNode[i].get();
            if (!child) continue;
            child->refreshNotification();
            hasNotification_ = hasNotification_ || child->hasNotification();
        }
    }
    // Asked again: the children's refresh may have changed what the provider answers.
    if (provider && provider->isNotificationEnabled()) {
        provider->refreshNotification();
        hasNotification_ = provider->hasNotification() || hasNotification_;
    }
    if (engine::SceneObject* icon = iconAlarm.get()) icon->setActive(hasNotification_);
}

void NotificationNode::addSubNode(NotificationNode* node) { listSubNode.emplace_back(node); }

}  // namespace Quorin
