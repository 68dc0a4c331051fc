#include "Meta/BattleHud.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/ParticleEffect.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/FloatVfx.h"
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/PrefabCatalog.h"
#include "Game/Bastovar/FloatDamage.h"
#include "Game/Bastovar/FloatDamageDirector.h"
#include "Game/Bastovar/GameplayUiHolder.h"
#include "Game/Bastovar/IngameHeroModel.h"
#include "Game/Bastovar/ItemIngameActiveSpell.h"
#include "Game/Bastovar/TimedParticle.h"
#include "Game/Bastovar/UiBossHp.h"
#include "Game/Bastovar/UiIngameCounter.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/PlayerMain.h"
#include "Meta/MetaBossAppearance.h"
#include "Meta/MetaEnemyDie.h"
#include "Meta/MetaEnemySpawningPortal.h"
#include "Meta/MetaGameSpeed.h"
#include "Meta/MetaIngameToast.h"
#include "Meta/MetaVfxFloatingCoin.h"
#include "Meta/MetaWaveProgress.h"
#include "Meta/UiButtonSpeedBoost.h"

namespace Quorin {

namespace {

using engine::SceneObject;

constexpr const char* kAnimIdle = "idle";
constexpr const char* kAnimAttack = "attack";
constexpr float kIdleSeconds = 1.2f;
constexpr float kAttackSeconds = 0.5f;
constexpr float kPortalSeconds = 0.6f;
constexpr float kDieSeconds = 0.5f;

SceneObject* child(SceneObject* parent, const std::string& name) { return SceneObject::create(name, parent).get(); }

engine::Text* text(SceneObject* parent, const std::string& name) {
    return child(parent, name)->addComponent<engine::Text>();
}

engine::Slider* slider(SceneObject* parent, const std::string& name) {
    return child(parent, name)->addComponent<engine::Slider>();
}

// A button on `object` whose click calls `onClick` on `target`.
template <typename T>
void bindClick(SceneObject* object, T* target, void (T::*onClick)()) {
    object->addComponent<engine::Image>();
    engine::Handle<T> h(target);
    object->addComponent<engine::Button>()->onClick.add([h, onClick] {
        if (T* t = h.get()) (t->*onClick)();
    });
}

void registerOnce(const std::string& path, engine::TemplateStore::Builder builder) {
    if (!engine::TemplateStore::has(path)) engine::TemplateStore::registerTemplate(path, std::move(builder));
}

// A particle effect that plays when shown, hides itself at its end and runs at the game speed.
void effect(SceneObject& root, float seconds) {
    auto* particle = root.addComponent<engine::ParticleEffect>();
    particle->duration = seconds;
    particle->playOnEnable = true;
    particle->deactivateAtEnd = true;
    root.addComponent<TimedParticle>()->listParticle = {particle};
}

ObjectPoolerInactive* pool(SceneObject* parent, const std::string& name, const char* templatePath) {
    auto* p = child(parent, name)->addComponent<ObjectPoolerInactive>();
    p->templateObject = engine::TemplateStore::load(templatePath);
    return p;
}

void buildCounters(SceneObject* hud) {
    auto* coin = child(hud, "Coin")->addComponent<UiIngameCoin>();
    coin->textValue = text(coin->owner(), "Value");
    auto* gold = child(hud, "Gold")->addComponent<UiIngameGold>();
    gold->textAmount = text(gold->owner(), "Amount");
    auto* fate = child(hud, "Fate")->addComponent<UiIngameFate>();
    fate->textValue = text(fate->owner(), "Value");
    auto* hearts = child(hud, "Hearts")->addComponent<UiPlayerHeart>();
    for (int i = 0; i < BattleHud::kHearts; ++i) hearts->listHeart.emplace_back(child(hearts->owner(), "Heart" + std::to_string(i)));
}

void buildWaveProgress(SceneObject* hud) {
    SceneObject* o = child(hud, "WaveProgress");
    auto* wave = o->addComponent<MetaWaveProgress>();
    wave->textWaveProgress = text(o, "Text");
    wave->progressBarWave = slider(o, "Bar");
    wave->markerRoundBoss = child(o, "MarkerBoss");
    wave->markerRoundBoss->setActive(false);
    SceneObject* next = child(o, "ButtonNextWave");
    bindClick(next, wave, &MetaWaveProgress::onClickButtonNextWave);
    wave->buttonNextWave = next;
    SceneObject* panel = child(o, "BossHp");
    auto* boss = panel->addComponent<UiBossHp>();
    boss->sliderHp = slider(panel, "Slider");
    boss->textHpLeft = text(panel, "HpLeft");
    boss->textTimeLeft = text(panel, "TimeLeft");
    panel->setActive(false);
    wave->uiBossHp = boss;
}

void buildSpellSlots(SceneObject* hud) {
    SceneObject* row = child(hud, "ActiveSpells");
    for (int i = 0; i < BattleHud::kSpellSlots; ++i) {
        SceneObject* o = child(row, "Slot" + std::to_string(i));
        auto* slot = o->addComponent<ItemIngameActiveSpell>();
        bindClick(o, slot, &ItemIngameActiveSpell::onClick);
        SceneObject* group = child(o, "Activated");
        slot->groupActivated = group;
        slot->icon = child(group, "Icon")->addComponent<engine::Image>();
        slot->markerClass = child(group, "MarkerClass")->addComponent<engine::Image>();
        slot->textLevel = text(group, "Level");
        slot->sliderCooldown = slider(group, "Cooldown");
        group->setActive(false);
    }
}

void buildSpeedAndPause(SceneObject* hud) {
    SceneObject* speedObject = child(hud, "GameSpeed");
    auto* speed = speedObject->addComponent<MetaGameSpeed>();
    speed->textSpeed = text(speedObject, "Label");
    speed->x1TextColor = {engine::Color::white(), engine::Color::white(), engine::Color{0.8f, 0.8f, 0.8f, 1},
                          engine::Color{0.8f, 0.8f, 0.8f, 1}};
    speed->x1_5TextColor = {engine::Color{0.6f, 1, 0.6f, 1}, engine::Color{0.6f, 1, 0.6f, 1},
                            engine::Color{0.2f, 0.8f, 0.2f, 1}, engine::Color{0.2f, 0.8f, 0.2f, 1}};
    speed->x2TextColor = {engine::Color{1, 0.9f, 0.4f, 1}, engine::Color{1, 0.9f, 0.4f, 1},
                          engine::Color{1, 0.6f, 0, 1}, engine::Color{1, 0.6f, 0, 1}};
    speed->x3TextColor = {engine::Color{1, 0.5f, 0.5f, 1}, engine::Color{1, 0.5f, 0.5f, 1},
                          engine::Color{0.9f, 0.1f, 0.1f, 1}, engine::Color{0.9f, 0.1f, 0.1f, 1}};
    bindClick(speedObject, speed, &MetaGameSpeed::onClick);
    SceneObject* boostObject = child(hud, "SpeedBoost");
    bindClick(boostObject, boostObject->addComponent<UiButtonSpeedBoost>(), &UiButtonSpeedBoost::onClick);
    SceneObject* pauseObject = child(hud, "Pause");
    bindClick(pauseObject, pauseObject->addComponent<UiIngamePause>(), &UiIngamePause::onClick);
}

void buildNoticesAndEffects(SceneObject* hud) {
    child(hud, "BossAppearance")->addComponent<MetaBossAppearance>();
    child(hud, "IngameToast")->addComponent<MetaIngameToast>();
    SceneObject* effects = child(hud, "Effects");
    child(effects, "SpawnPortal")->addComponent<MetaEnemySpawningPortal>()->poolerPortal =
        pool(effects, "PortalPool", BattleHud::kPathSpawnPortal);
    child(effects, "EnemyDie")->addComponent<MetaEnemyDie>()->fxPooler =
        pool(effects, "DiePool", BattleHud::kPathEnemyDie);
    child(effects, "FloatingCoin")->addComponent<MetaVfxFloatingCoin>()->fxPooler =
        pool(effects, "CoinPool", BattleHud::kPathFloatingCoin);
    SceneObject* numbers = child(hud, "FloatDamage");
    auto* director = numbers->addComponent<FloatDamageDirector>();
    director->pooler = pool(numbers, "Normal", BattleHud::kPathFloatDamage);
    director->poolerCrit = pool(numbers, "Crit", BattleHud::kPathFloatDamageCrit);
    const engine::Color gold{1, 0.85f, 0.2f, 1}, red{1, 0.2f, 0.1f, 1};
    for (const auto& entry : EnumTable<SpellClass>::entries) {
        director->mapNormalColor[entry.value] = engine::Color::white();
        director->mapCritColor[entry.value] = {gold, gold, red, red};
    }
}

}  // namespace

void BattleHud::registerTemplates(const PersistenceContent& content) {
    registerOnce(kPathFloatDamage, [](SceneObject& root) {
        root.addComponent<FloatDamage>()->textAmount = root.addComponent<engine::Text>();
    });
    registerOnce(kPathFloatDamageCrit, [](SceneObject& root) {
        auto* text = root.addComponent<engine::Text>();
        text->fontSize = 48;
        root.addComponent<FloatDamage>()->textAmount = text;
    });
    registerOnce(kPathSpawnPortal, [](SceneObject& root) { effect(root, kPortalSeconds); });
    registerOnce(kPathEnemyDie, [](SceneObject& root) { effect(root, kDieSeconds); });
    registerOnce(kPathFloatingCoin, [](SceneObject& root) { root.addComponent<FloatVfx>(); });
    for (const auto& hero : content.listHero) {
        if (!hero) continue;
        registerOnce(PrefabCatalog::joinPath(PrefabCatalog::kFolderHeroPreview, PrefabCatalog::idName(hero->id)),
                     [](SceneObject& root) {
                         auto* skeleton = root.addComponent<engine::SkeletonAnimation>();
                         skeleton->defineAnimation(kAnimIdle, kIdleSeconds);
                         skeleton->defineAnimation(kAnimAttack, kAttackSeconds);
                         auto* preview = root.addComponent<HeroSkeletalPreview>();
                         preview->animIdle = kAnimIdle;
                         preview->listAnimAttack = {kAnimAttack};
                         preview->listSkeleton = {skeleton};
                     });
    }
    for (const auto& tower : content.listTower) {
        if (!tower) continue;
        registerOnce(PrefabCatalog::joinPath(PrefabCatalog::kFolderTower,
                                             PrefabCatalog::formatName(PrefabCatalog::kIngameTowerFormat, tower->id)),
                     [](SceneObject& root) { root.addComponent<engine::SpriteRenderer>(); });
    }
}

void BattleHud::build(SceneObject& root, SceneObject& hud, PlayerMain& player) {
    SceneObject* base = child(&root, "Base");
    player.heroModel = child(base, "Hero")->addComponent<IngameHeroModel>();
    child(base, "Tower")->addComponent<IngameTowerModel>();

    buildCounters(&hud);
    buildWaveProgress(&hud);
    buildSpellSlots(&hud);
    buildSpeedAndPause(&hud);
    buildNoticesAndEffects(&hud);

    auto* holder = child(&hud, "GameplayUiHolder")->addComponent<GameplayUiHolder>();
    holder->uiMonsterCount = hud.findChild("EnemyLimit");
    for (const char* name : {"WaveProgress", "ActiveSpells", "GameSpeed", "SpeedBoost", "Pause"})
        holder->listOtherUi.emplace_back(hud.findChild(name));
}

}  // namespace Quorin
