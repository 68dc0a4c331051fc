#pragma once

#include <string>

#include "AssetData/EnemyAsset.h"
#include "Engine/SceneObject.h"

namespace Quorin {

struct PersistenceContent;

// Builds the enemy templates from the enemy records, one per id under the catalog's enemy folder:
// a root with the Enemy, its path follower (a looping spline follower, following off), a sorting
// group and the enemy trigger, a "Model" child with the skeletal model, and a "Center" child where
// damage numbers show.
class EnemyTemplates {
public:
    // Registers (or replaces) the template of every enemy record.
    static void registerAll(const PersistenceContent& content);
    static void registerOne(const EnemyAsset& asset);
    // The template's path for an enemy id.
    static std::string pathOf(int enemyId);
    static void build(engine::SceneObject& root, const EnemyAsset& asset);
};

}  // namespace Quorin
