#pragma once

#include <cstdint>
#include <string>

#include "AssetData/SpellAsset.h"
#include "Game/SpellDirector/SpellRoster.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

struct PersistenceContent;

// The battle templates of the spells, built from the roster and the template records: one
// director template per SpellId (named after it, where the player's battle state looks it up),
// with its projectile pools and, when it has one, its explosion pool; and one template per
// projectile and explosion class, by class name.
class SpellTemplates {
public:
    // Collider layer of every spell object: it meets enemies only.
    static constexpr std::uint32_t kColliderLayer = 1u << 3;

    static std::string pathOfDirector(SpellId spellId);
    // Every spell with a template record; a spell without one is reported and left out.
    static void registerAll(const PersistenceContent& content);
    static void registerOne(const SpellTemplateAsset& asset);
    static void unregisterAll();
};

}  // namespace Quorin
