/*
 * Ties one battle-step callback to the director that was published when it joined, so the id goes
 * back only to the list that issued it.
 */
#include "Game/Bastovar/GameFrameSubscription.h"

#include "Game/Bastovar/GcBastovar.h"

namespace Quorin {

void GameFrameSubscription::join(std::function<void()> callback) {
    leave();
    GcBastovar* director = GcBastovar::instance();
    if (!director) return;
    director_ = director;
    id_ = director->onGameFrame().subscribe(std::move(callback));
}

void GameFrameSubscription::leave() {
    if (director_ && GcBastovar::instance() == director_) director_->onGameFrame().unsubscribe(id_);
    director_ = nullptr;
    id_ = 0;
}

}  // namespace Quorin
