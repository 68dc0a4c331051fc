/*
 * Gives null-tolerant read access to a director's data; the three value functions all go through
 * upgradeOf, so a missing director and a missing record end in the same 0.
 */
#include "Game/SpellDirector/SpellValues.h"

#include "Game/Player.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

const SpellTrainingModifiers* trainingOf(const SpellDirector* director) {
    const Player* p = director ? director->player() : nullptr;
    // Points at the object the player returns by reference, not at a copy, so don't keep it beyond
    // that object's life.
    return p ? &p->spellTrainingBuff() : nullptr;
}

const SpellUpgradeAsset* upgradeOf(const SpellDirector* director) {
    return director ? director->currentUpgradeAsset() : nullptr;
}

float value1Of(const SpellDirector* director) {
    const SpellUpgradeAsset* u = upgradeOf(director);
    return u ? u->value1 : 0.0f;
}

float value2Of(const SpellDirector* director) {
    const SpellUpgradeAsset* u = upgradeOf(director);
    return u ? u->value2 : 0.0f;
}

float value3Of(const SpellDirector* director) {
    const SpellUpgradeAsset* u = upgradeOf(director);
    return u ? u->value3 : 0.0f;
}

}  // namespace Quorin
