#pragma once

#include "Engine/Object.h"
#include "Game/Lobby/PageHeroSubLayout.h"

namespace Quorin {

// The hero page's hero list, published as the one instance when it is created.
class PageHeroSubHero : public PageHeroSubLayout {
public:
    static PageHeroSubHero* instance() { return instance_.get(); }

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<PageHeroSubHero> instance_;
};

}  // namespace Quorin
