#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/Bastovar/ReflectionWall.h"

namespace Quorin {

// The battle scene's four walls; published when created, none once its object is gone.
class ReflectionWallHolder : public engine::Component {
public:
    static ReflectionWallHolder* instance() { return instance_.get(); }

    engine::Handle<ReflectionWall> top;
    engine::Handle<ReflectionWall> bottom;
    engine::Handle<ReflectionWall> left;
    engine::Handle<ReflectionWall> right;

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<ReflectionWallHolder> instance_;
};

}  // namespace Quorin
