#pragma once

#include "AssetData/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/SpellDirector/SpellDirector.h"

#include <map>
#include <memory>

#include "AssetData/HeroAsset.h"
#include "Engine/SceneObject.h"
#include "Game/Bastovar/EnemySpawnStat.h"

namespace Quorin {

class Enemy;
class UserProfile;

// What the player owns during one battle. So far its learned spells (one director per spell,
// held by handle, so a destroyed director reads as none) and the entry points of the round
// choices; the choices' effects on the in-battle modifiers come with the player's battle state.
class Player : public engine::Component {
public:
    std::map<SpellId, engine::Handle<SpellDirector>> mapSpellDirector;

    // Raises nothing.
    void addWaveBonus(const WaveBonusAsset& waveBonusAsset);
    // Raises OnBonusAssetAddedEvent with the curse.
    void addCurse(const CurseAsset& curseAsset);

    // Once, from the director's opening: the hero, its stats and the start coins.
    void setData(std::shared_ptr<HeroAsset> heroAsset, UserProfile* user);

    Enemy* spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject* enemyPoint = nullptr);
    void setEnemiesPaused(bool paused);
};

}  // namespace Quorin
