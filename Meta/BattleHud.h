#pragma once

namespace engine {
class SceneObject;
}

namespace Quorin {

struct PersistenceContent;
class GcBastovar;
class PlayerMain;

// The battle scene's HUD, notices and effects, and the hero and tower at the base, with the
// templates they are made from: the damage numbers and pooled effects ("Vfx/..."), one hero model
// per hero record and one in-battle tower per tower record (templates already registered are left
// as they are).
class BattleHud {
public:
    static constexpr int kSpellSlots = 6;
    static constexpr int kHearts = 3;
    // Design units at the top and bottom of the screen that the HUD's bands cover.
    static constexpr float kTopBandHeight = 230;
    static constexpr float kBottomBandHeight = 300;
    static constexpr const char* kPathFloatDamage = "Vfx/FloatDamage";
    static constexpr const char* kPathFloatDamageCrit = "Vfx/FloatDamageCrit";
    static constexpr const char* kPathSpawnPortal = "Vfx/EnemySpawnPortal";
    static constexpr const char* kPathEnemyDie = "Vfx/EnemyDie";
    static constexpr const char* kPathFloatingCoin = "Vfx/FloatingCoin";

    static void registerTemplates(const PersistenceContent& content);
    // Under `root` (still inactive): `hud` becomes the HUD's canvas and receives the widgets, the
    // player its hero model.
    static void build(engine::SceneObject& root, engine::SceneObject& hud, PlayerMain& player);
};

}  // namespace Quorin
