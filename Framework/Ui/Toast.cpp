#include "Framework/Ui/Toast.h"

namespace Quorin {

void Toast::show(const std::string& message, float lifeTime) {
    lastMessage_ = message;
    lastLifeTime_ = lifeTime;
}

}  // namespace Quorin
