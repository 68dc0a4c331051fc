#pragma once

#include <string>

#include "Engine/Component.h"

namespace Quorin {

// The global canvas's short message. For now it only keeps the last message shown; its fades
// come with the toast's own behaviour.
class Toast : public engine::Component {
public:
    void show(const std::string& message, float lifeTime);

    const std::string& lastMessage() const { return lastMessage_; }
    float lastLifeTime() const { return lastLifeTime_; }

private:
    std::string lastMessage_;
    float lastLifeTime_ = 0;
};

}  // namespace Quorin
