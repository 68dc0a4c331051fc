#pragma once

#include <string>
#include <vector>

#include "Engine/Renderer.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace engine {
class SpriteRenderer;
}

namespace Quorin {

// Spells drawn as a stretched picture from the hero's shooting point to a target: lasers, the
// forked lightning and the chain lightning. Every shot starts at the shooting point.

enum class LaserTarget : std::int32_t { None = 0, First = 1, Random = 2 };

// A beam along its right axis toward its target: the first listed enemy, a random one (the road's
// start with none listed), or, with None, the point of its previous life. Its width (the scaled
// part's y) starts at 0 and moves each step toward |L − D| / (D / 2) × range by the weight L / D
// (L the life left, D the duration): it swells early and settles as the weight falls. It does not
// move; each enemy it touches takes one hit.
class LaserProjectile : public SpellProjectile {
public:
    LaserTarget targetType = LaserTarget::First;
    engine::Handle<engine::SceneObject> glow;  // optional; grows toward half the range

    void onGameFrame() override;
    engine::Vector3 target() const { return target_; }

protected:
    void onLaunch() override;

    engine::Vector3 target_{};
};

// Scrolls a renderer's main texture by `speed` offset units a second of battle time.
class LaserTextureAnimator : public engine::Component {
public:
    engine::Handle<engine::Renderer> material;  // the renderer whose material instance scrolls
    engine::Vector2 speed{0, 0};

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onGameFrame();
    GameFrameSubscription battleFrame_;
};

// Turns `bolt`'s right axis to `end` and stretches its x scale to the distance (in its parent's
// units); y stays, z becomes 0.
void stretchBolt(engine::SceneObject& bolt, engine::Vector3 end);

// Flip-book frames of the bolts, below level 6 and from level 6. Trained to, it fires one bolt
// more per enemy listed at the last stat rebuild (count = base × (1 + enemies)).
class ForkLightningDirector : public CenterPointSpellDirector {
public:
    std::vector<std::string> listSpriteLightning;
    std::vector<std::string> listSpriteLightninglv6;

    // The frames for the director's level; empty when the list is.
    const std::vector<std::string>& frames() const { return isAwakened() ? listSpriteLightninglv6 : listSpriteLightning; }

protected:
    float getProjectileCountBuff() override;
};

// A bolt to a random listed enemy (the road's start with none), a new frame of its director's
// flip-book each step. Each hit stuns for value1 + the trained time unless trained not to.
class ForkLightningProjectile : public SpellProjectile {
public:
    static constexpr float kStunValue = 100;

    engine::Handle<engine::SpriteRenderer> sprite;

    void onGameFrame() override;
    std::int32_t frame() const { return frame_; }

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;

    std::int32_t frame_ = 0;
};

// Fires segment 0 from the hero to the first listed enemy's place on the road; when it ends, one
// segment every 0.1 s runs from the last end to the road point 0.5 road units back toward the
// road's start (wrapping to its end), until value1 segments exist (at least two); the first of
// them 0.1 s after segment 0 ended. The next attack cancels a chain still running.
class ChainLightningDirector : public CenterPointSpellDirector {
public:
    static constexpr float kSubEvery = 0.1f;
    static constexpr float kSegmentStep = 0.5f;  // road units back per segment

    std::vector<std::string> listSpriteLightning;
    std::vector<std::string> listSpriteLightningLv6;

    void onGameFrame() override;
    const std::vector<std::string>& frames() const { return isAwakened() ? listSpriteLightningLv6 : listSpriteLightning; }

    float lastPoint() const { return lastPoint_; }
    void setLastPoint(float distance) { lastPoint_ = distance; }
    bool isSub() const { return changLightningSubProjectile_; }
    // Entering the chain phase waits a tenth before its first segment, as between segments.
    void setIsSub(bool sub);
    void setLastPosition(engine::Vector3 position) { lastPosition_ = position; }
    std::int32_t count() const { return count_; }

protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
    void fireProjectile(std::int32_t projectileIndex) override;

private:
    float lastPoint_ = 0;
    bool changLightningSubProjectile_ = false;
    std::int32_t count_ = 0;
    engine::Vector3 lastPosition_{};
    float nextSubTime_ = 0;
};

// One segment of the chain, stretched to its road point, a flip-book frame each step, lasting
// half the duration. Each hit stuns for the trained time.
class ChainLightningProjectile : public SpellProjectile {
public:
    engine::Handle<engine::SpriteRenderer> sprite;

    void onGameFrame() override;
    std::int32_t frame() const { return frame_; }
    engine::Vector3 end() const { return end_; }

protected:
    void onLaunch() override;
    void despawn() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;

    std::int32_t frame_ = 0;
    engine::Vector3 end_{};
};

}  // namespace Quorin
