/*
 * Stores the asking flag and switches the node to the matching form.
 */
#include "Popup/PopupRemoveAd.h"

namespace Quorin {

void PopupRemoveAd::setData(bool activeAsking) {
    isActiveAsking = activeAsking;
    if (ItemNode* node = nodeActiveAsking.get()) node->setPositive(activeAsking);
}

}  // namespace Quorin
