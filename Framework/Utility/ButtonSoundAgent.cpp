/*
 * Plays the sound manager's buttonClick clip; without a manager the press is silent.
 */
#include "Framework/Utility/ButtonSoundAgent.h"

#include "Framework/Utility/SoundManager.h"

namespace Quorin {

void ButtonSoundAgent::play() {
    if (SoundManager* manager = SoundManager::instance()) manager->playClip(manager->buttonClick, 1);
}

}  // namespace Quorin
