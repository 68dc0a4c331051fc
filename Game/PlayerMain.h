#pragma once

#include "Engine/Object.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"

namespace Quorin {

// The battle scene's player, published as the one instance when it is created; none once its
// object is gone.
class PlayerMain : public Player {
public:
    static PlayerMain* instance() { return instance_.get(); }
    bool isReal() const override { return true; }

protected:
    void onCreate() override {
        Player::onCreate();
        instance_ = this;
        GameSession::mainPlayerReader = [] { return static_cast<const Player*>(instance()); };
    }

private:
    static inline engine::Handle<PlayerMain> instance_;
};

}  // namespace Quorin
