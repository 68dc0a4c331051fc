#include "Framework/Utility/BgmMeta.h"

#include <numeric>

#include "Framework/Utility/ListUtility.h"
#include "Framework/Utility/SoundManager.h"

namespace Quorin {

namespace {
constexpr float kFadeInSeconds = 1;
constexpr float kGapSeconds = 1;
}  // namespace

void BgmMeta::onEnable() { playlist_ = startRoutine(playBgm()); }

void BgmMeta::onDisable() {
    pauseBgm();
    // Only deactivating the object would end the routine; a disabled playlist must not go on, or a
    // re-enable would run two.
    stopRoutine(playlist_);
}

std::size_t BgmMeta::nextTrack() {
    const int count = static_cast<int>(listBgm.size());
    if (playShuffle) {
        std::vector<int> positions(listBgm.size());
        std::iota(positions.begin(), positions.end(), 0);
        return static_cast<std::size_t>(ListUtility::sampleOne(positions));
    }
    // An authored index outside the list starts from its place modulo the list.
    const int chosen = ((index % count) + count) % count;
    index = (chosen + 1) % count;
    return static_cast<std::size_t>(chosen);
}

engine::Routine BgmMeta::playBgm() {
    co_await engine::wait::nextFrame();
    while (!listBgm.empty()) {
        SoundBuilder& track = listBgm[nextTrack()];
        track.loop = false;
        if (SoundManager* manager = SoundManager::instance()) {
            manager->playMusic(track);
            manager->fadeInMusic(kFadeInSeconds);
        }
        const float length = track.clip ? track.clip->length : 0.0f;
        co_await engine::wait::seconds(length + kGapSeconds);
    }
}

void BgmMeta::pauseBgm() {
    if (SoundManager* manager = SoundManager::instance()) manager->pauseMusic();
}

void BgmMeta::stopBgm() {
    if (SoundManager* manager = SoundManager::instance()) manager->stopMusic();
}

}  // namespace Quorin
