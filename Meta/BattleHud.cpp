#include "Meta/BattleHud.h"

#include <iterator>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/ParticleEffect.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Slider.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/CameraWorldLayer.h"
#include "Framework/Ui/FloatVfx.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/PrefabCatalog.h"
#include "Game/Bastovar/FloatDamage.h"
#include "Game/Bastovar/FloatDamageDirector.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/GameplayUiHolder.h"
#include "Game/Bastovar/IngameHeroModel.h"
#include "Game/Bastovar/ItemIngameActiveSpell.h"
#include "Game/Bastovar/TimedParticle.h"
#include "Game/Bastovar/UiBossHp.h"
#include "Game/Bastovar/UiIngameCounter.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/PlayerMain.h"
#include "Meta/MetaBossAppearance.h"
#include "Meta/MetaBuyEquipment.h"
#include "Meta/MetaBuySpell.h"
#include "Meta/MetaEnemyDie.h"
#include "Meta/MetaEnemyLimit.h"
#include "Meta/MetaEnemySpawningPortal.h"
#include "Meta/MetaFate.h"
#include "Meta/MetaGameSpeed.h"
#include "Meta/MetaIngameToast.h"
#include "Meta/MetaVfxFloatingCoin.h"
#include "Meta/MetaWaveProgress.h"
#include "Meta/PanelCountExtendedTime.h"
#include "Meta/UiButtonSpeedBoost.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vector2;

constexpr const char* kAnimIdle = "idle";
constexpr const char* kAnimAttack = "attack";
constexpr float kIdleSeconds = 1.2f;
constexpr float kAttackSeconds = 0.5f;
constexpr float kPortalSeconds = 0.6f;
constexpr float kDieSeconds = 0.5f;

// Above the battle world, below the loading screen and the popup hub.
constexpr int kCanvasOrder = 10;
// The two bands on the design canvas (screen units, 1080 wide): each keeps to its screen edge, and
// the field between them grows with a taller screen.
constexpr Vector2 kTopBand{1080, BattleHud::kTopBandHeight};
constexpr Vector2 kBottomBand{1080, BattleHud::kBottomBandHeight};
// A damage number's box and the floating coin, in world units (the world layer scales them).
constexpr Vector2 kDamageBox{1.6f, 0.5f};
// Copies made with the HUD, about the most a busy stage shows at once, so that a battle's
// steady frames make none.
constexpr int kPortalPoolSize = 8, kEnemyDiePoolSize = 16, kCoinPoolSize = 16;
constexpr int kDamageNumberPoolSize = 96, kCritNumberPoolSize = 48;
constexpr Vector2 kFloatingCoin{0.35f, 0.35f};
constexpr float kCoinRise = 0.6f;
constexpr float kDamageFont = 40;
constexpr float kCritDamageFont = 52;
constexpr Vector2 kSpellSlot{140, 140};
constexpr float kSpellSlotPitch = 160;

SceneObject* child(SceneObject* parent, const std::string& name) { return SceneObject::create(name, parent).get(); }

// Centred at `at` from the parent's centre, `size` large.
SceneObject* place(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    SceneObject* o = child(parent, name);
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

// Held against the parent's top or bottom edge (see UiEdgeAnchor), so a taller screen keeps it there.
SceneObject* pinned(SceneObject* parent, const std::string& name, UiEdgeAnchor::Edge edge, Vector2 size) {
    SceneObject* o = child(parent, name);
    o->rect().size = size;
    o->addComponent<UiEdgeAnchor>(edge, 0.0f);
    return o;
}

// A picture that lets touches through, drawn as its sprite's look.
engine::Image* picture(SceneObject* o, const std::string& sprite) {
    auto* image = o->addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

engine::Image* picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size) {
    return picture(place(parent, name, at, size), sprite);
}

// A band's backdrop: the band's height, and wider than any screen so that it spans the window
// while the band's content keeps to the design width in the middle.
void backdrop(SceneObject* band, const std::string& sprite) {
    constexpr float kWiderThanAnyScreen = 8000;
    picture(band, "Backdrop", sprite, {0, 0}, {kWiderThanAnyScreen, band->rect().size.y});
}

engine::Text* text(SceneObject* o, float fontSize, TextAlignment alignment) {
    auto* t = o->addComponent<engine::Text>();
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

engine::Text* text(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                   TextAlignment alignment = TextAlignment::Center) {
    return text(place(parent, name, at, size), fontSize, alignment);
}

engine::Slider* slider(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    return place(parent, name, at, size)->addComponent<engine::Slider>();
}

// A button drawn as `sprite` whose click calls `onClick` on `target`, with `label` written on it.
// Once the battle has ended the HUD's buttons take no clicks: nothing may change the run's result.
template <typename T>
void bindClick(SceneObject* object, const std::string& sprite, T* target, void (T::*onClick)(),
               const std::string& label = {}, float fontSize = 36) {
    object->addComponent<engine::Image>()->sprite = sprite;
    engine::Handle<T> h(target);
    object->addComponent<engine::Button>()->onClick.add([h, onClick] {
        const GcBastovar* battle = GcBastovar::instance();
        if (battle && battle->gamePhase() == BattlePhase::Ended) return;
        if (T* t = h.get()) (t->*onClick)();
    });
    if (!label.empty()) text(object, "Label", {0, 0}, object->rect().size, fontSize)->text = label;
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

void damageNumber(SceneObject& root, float fontSize) {
    root.rect().size = kDamageBox;
    root.addComponent<FloatDamage>()->textAmount = text(&root, fontSize, TextAlignment::Center);
}

// Prewarmed with `size` copies: the template is set after the pooler's creation, which found none.
ObjectPoolerInactive* pool(SceneObject* parent, const std::string& name, const char* templatePath, int size) {
    auto* p = child(parent, name)->addComponent<ObjectPoolerInactive>();
    p->initSize = size;
    p->setTemplate(engine::TemplateStore::load(templatePath));
    return p;
}

// An icon with its number to the right, `size` large at `at`.
engine::Text* counter(SceneObject* parent, const std::string& name, const std::string& icon, Vector2 at, Vector2 size,
                      SceneObject*& object) {
    object = place(parent, name, at, size);
    const float iconSize = size.y * 0.85f;
    picture(object, "Icon", icon, {-size.x / 2 + size.y / 2, 0}, {iconSize, iconSize});
    return text(object, "Value", {size.y / 2, 0}, {size.x - size.y, size.y}, 40, TextAlignment::Left);
}

// A price: the icon of what it is paid in, then the amount, centred on `at` together.
engine::Text* price(SceneObject* parent, const std::string& icon, Vector2 at) {
    SceneObject* o = place(parent, "Price", at, {110, 40});
    picture(o, "Icon", icon, {-36, 0}, {30, 30});
    return text(o, "Value", {18, 0}, {74, 40}, 30, TextAlignment::Left);
}

void buildCounters(SceneObject* top) {
    constexpr Vector2 kSize{220, 70};
    constexpr float kRow = 68;
    SceneObject* o = nullptr;
    // The run's coins once: the gold counter would only repeat them, and nothing redraws it.
    engine::Text* value = counter(top, "Coin", "HudCoin", {-410, kRow}, kSize, o);
    o->addComponent<UiIngameCoin>()->textValue = value;
    value = counter(top, "Fate", "HudFateCard", {-170, kRow}, kSize, o);
    o->addComponent<UiIngameFate>()->textValue = value;
    SceneObject* heartsObject = place(top, "Hearts", {390, kRow}, {220, 70});
    auto* hearts = heartsObject->addComponent<UiPlayerHeart>();
    // Each heart over its dim place, which shows while the heart is off.
    for (int i = 0; i < BattleHud::kHearts; ++i) {
        const Vector2 at{static_cast<float>(i - 1) * 70, 0};
        picture(heartsObject, "Place" + std::to_string(i), "HudHeartPlace", at, {58, 58});
        hearts->listHeart.emplace_back(picture(heartsObject, "Heart" + std::to_string(i), "HudHeart", at, {58, 58})->owner());
    }
}

// The count against the limit with one marker per threshold (only the reached one shows), and the
// over-limit countdown just below the band.
MetaEnemyLimit* buildEnemyLimit(SceneObject* top) {
    SceneObject* o = place(top, "EnemyLimit", {-420, -30}, {200, 100});
    auto* limit = o->addComponent<MetaEnemyLimit>();
    text(o, "Title", {0, 32}, {200, 34}, 26)->text = "Enemies";
    const char* markers[] = {"HudEnemyLimitLow", "HudEnemyLimitMid", "HudEnemyLimitHigh"};
    static_assert(std::size(markers) == MetaEnemyLimit::listThreshold.size());
    for (std::size_t i = 0; i < std::size(markers); ++i)
        limit->listMarker.emplace_back(picture(o, "Marker" + std::to_string(i), markers[i], {-70, -14}, {48, 48})->owner());
    limit->textCount = text(o, "Count", {30, -14}, {140, 60}, 34, TextAlignment::Left);

    SceneObject* panelObject = place(top, "CountExtendedTime", {0, -kTopBand.y / 2 - 90}, {560, 90});
    picture(panelObject, "HudWarningPanel");
    auto* panel = panelObject->addComponent<PanelCountExtendedTime>();
    panel->canvasGroup = panelObject->addComponent<engine::CanvasGroup>();
    text(panelObject, "Title", {-70, 0}, {380, 80}, 34)->text = "Too many enemies!";
    panel->textTimeLeft = text(panelObject, "TimeLeft", {200, 0}, {120, 80}, 48);
    limit->panelCountExtendedTime = panel;
    return limit;
}

void buildWaveProgress(SceneObject* top) {
    SceneObject* o = place(top, "WaveProgress", {30, -22}, {600, 100});
    auto* wave = o->addComponent<MetaWaveProgress>();
    wave->textWaveProgress = text(o, "Text", {0, 24}, {560, 48}, 38);
    wave->progressBarWave = slider(o, "Bar", {0, -22}, {520, 26});
    wave->markerRoundBoss = picture(o, "MarkerBoss", "HudBossMarker", {285, -22}, {56, 56})->owner();
    wave->markerRoundBoss->setActive(false);
    SceneObject* next = place(o, "ButtonNextWave", {400, 0}, {130, 84});
    bindClick(next, "HudButtonNextWave", wave, &MetaWaveProgress::onClickButtonNextWave, "Next", 32);
    wave->buttonNextWave = next;

    SceneObject* panel = place(o, "BossHp", {-30, -84}, {760, 62});
    picture(panel, "HudBossPanel");
    auto* boss = panel->addComponent<UiBossHp>();
    boss->sliderHp = slider(panel, "Slider", {-60, 0}, {560, 30});
    boss->textHpLeft = text(panel, "HpLeft", {-60, 0}, {560, 30}, 26);
    boss->textTimeLeft = text(panel, "TimeLeft", {300, 0}, {130, 50}, 34);
    panel->setActive(false);
    wave->uiBossHp = boss;
}

std::vector<engine::Handle<ItemIngameActiveSpell>> buildSpellSlots(SceneObject* bottom) {
    std::vector<engine::Handle<ItemIngameActiveSpell>> slots;
    SceneObject* row = place(bottom, "ActiveSpells", {0, 55}, {kSpellSlotPitch * BattleHud::kSpellSlots, kSpellSlot.y});
    for (int i = 0; i < BattleHud::kSpellSlots; ++i) {
        const float x = (static_cast<float>(i) - (BattleHud::kSpellSlots - 1) / 2.0f) * kSpellSlotPitch;
        SceneObject* o = place(row, "Slot" + std::to_string(i), {x, 0}, kSpellSlot);
        auto* slot = o->addComponent<ItemIngameActiveSpell>();
        // An empty slot is its dim frame; a learned spell fills it.
        bindClick(o, "HudSpellSlot", slot, &ItemIngameActiveSpell::onClick);
        SceneObject* group = child(o, "Activated");
        group->rect().stretch = true;
        slot->groupActivated = group;
        slot->icon = picture(group, "Icon", "", {0, 12}, {96, 96});
        slot->markerClass = picture(group, "MarkerClass", "HudClassMarker", {-50, 50}, {30, 30});
        slot->textLevel = text(group, "Level", {0, -43}, {130, 32}, 26);
        slot->sliderCooldown = slider(group, "Cooldown", {0, -61}, {120, 12});
        group->setActive(false);
        slots.emplace_back(slot);
    }
    return slots;
}

// The spell choice's buy button with its price; it fills the slots as spells are learned.
void buildBuySpell(SceneObject* bottom, std::vector<engine::Handle<ItemIngameActiveSpell>> slots) {
    SceneObject* o = place(bottom, "BuySpell", {115, -95}, {300, 80});
    auto* buy = o->addComponent<MetaBuySpell>();
    bindClick(o, "HudButtonBuySpell", buy, &MetaBuySpell::onClickButtonBuy);
    text(o, "Label", {-55, 0}, {180, 80}, 34)->text = "New spell";
    buy->textPrice = price(o, "HudCoin", {85, 0});
    buy->listItem = std::move(slots);
}

void buildSpeedAndPause(SceneObject* bottom) {
    constexpr float kRow = -95;
    SceneObject* speedObject = place(bottom, "GameSpeed", {-400, kRow}, {180, 80});
    auto* speed = speedObject->addComponent<MetaGameSpeed>();
    speed->x1TextColor = {engine::Color::white(), engine::Color::white(), engine::Color{0.8f, 0.8f, 0.8f, 1},
                          engine::Color{0.8f, 0.8f, 0.8f, 1}};
    speed->x1_5TextColor = {engine::Color{0.6f, 1, 0.6f, 1}, engine::Color{0.6f, 1, 0.6f, 1},
                            engine::Color{0.2f, 0.8f, 0.2f, 1}, engine::Color{0.2f, 0.8f, 0.2f, 1}};
    speed->x2TextColor = {engine::Color{1, 0.9f, 0.4f, 1}, engine::Color{1, 0.9f, 0.4f, 1},
                          engine::Color{1, 0.6f, 0, 1}, engine::Color{1, 0.6f, 0, 1}};
    speed->x3TextColor = {engine::Color{1, 0.5f, 0.5f, 1}, engine::Color{1, 0.5f, 0.5f, 1},
                          engine::Color{0.9f, 0.1f, 0.1f, 1}, engine::Color{0.9f, 0.1f, 0.1f, 1}};
    bindClick(speedObject, "HudButtonSpeed", speed, &MetaGameSpeed::onClick);
    speed->textSpeed = text(speedObject, "Label", {0, 0}, speedObject->rect().size, 44);
    SceneObject* boostObject = place(bottom, "SpeedBoost", {-200, kRow}, {180, 80});
    bindClick(boostObject, "HudButtonSpeedBoost", boostObject->addComponent<UiButtonSpeedBoost>(),
              &UiButtonSpeedBoost::onClick, "x3 Boost", 32);
    SceneObject* pauseObject = place(bottom, "Pause", {430, kRow}, {110, 80});
    bindClick(pauseObject, "HudButtonPause", pauseObject->addComponent<UiIngamePause>(), &UiIngamePause::onClick, "II",
              44);
}

// Just above the bottom band on its right: the fate draw and the equipment purchase, each with its
// price, and the equipment inventory.
void buildFateAndEquipment(SceneObject* bottom) {
    constexpr float kRow = BattleHud::kBottomBandHeight / 2 + 50;
    SceneObject* fateObject = place(bottom, "Fate", {200, kRow}, {140, 80});
    auto* fate = fateObject->addComponent<MetaFate>();
    bindClick(fateObject, "HudButtonFate", fate, &MetaFate::onClickButtonBuy);
    text(fateObject, "Title", {0, 18}, {140, 40}, 28)->text = "Fate";
    fate->textPrice = price(fateObject, "HudFateCard", {0, -18});
    SceneObject* buyObject = place(bottom, "Equipment", {355, kRow}, {150, 80});
    auto* equipment = buyObject->addComponent<MetaBuyEquipment>();
    bindClick(buyObject, "HudButtonEquipment", equipment, &MetaBuyEquipment::onClickButtonBuy);
    text(buyObject, "Title", {0, 18}, {150, 40}, 28)->text = "Gear";
    equipment->textPrice = price(buyObject, "HudCoin", {0, -18});
    bindClick(place(bottom, "Inventory", {485, kRow}, {90, 80}), "HudButtonInventory", equipment,
              &MetaBuyEquipment::onClickButtonInventory, "Bag", 28);
}

// The hit and coin effects: the particle pools stay in the world (drawn through the camera); the
// numbers and rising coins are canvas pictures in a layer that lays the world over the HUD.
void buildNoticesAndEffects(SceneObject* hud, SceneObject* worldLayer) {
    child(hud, "BossAppearance")->addComponent<MetaBossAppearance>();
    child(hud, "IngameToast")->addComponent<MetaIngameToast>();
    SceneObject* effects = child(hud, "Effects");
    child(effects, "SpawnPortal")->addComponent<MetaEnemySpawningPortal>()->poolerPortal =
        pool(effects, "PortalPool", BattleHud::kPathSpawnPortal, kPortalPoolSize);
    child(effects, "EnemyDie")->addComponent<MetaEnemyDie>()->fxPooler =
        pool(effects, "DiePool", BattleHud::kPathEnemyDie, kEnemyDiePoolSize);
    child(effects, "FloatingCoin")->addComponent<MetaVfxFloatingCoin>()->fxPooler =
        pool(worldLayer, "CoinPool", BattleHud::kPathFloatingCoin, kCoinPoolSize);
    SceneObject* numbers = child(worldLayer, "FloatDamage");
    auto* director = numbers->addComponent<FloatDamageDirector>();
    director->pooler = pool(numbers, "Normal", BattleHud::kPathFloatDamage, kDamageNumberPoolSize);
    director->poolerCrit = pool(numbers, "Crit", BattleHud::kPathFloatDamageCrit, kCritNumberPoolSize);
    const engine::Color gold{1, 0.85f, 0.2f, 1}, red{1, 0.2f, 0.1f, 1};
    for (const auto& entry : EnumTable<SpellClass>::entries) {
        director->mapNormalColor[entry.value] = engine::Color::white();
        director->mapCritColor[entry.value] = {gold, gold, red, red};
    }
}

}  // namespace

void BattleHud::registerTemplates(const PersistenceContent& content) {
    registerOnce(kPathFloatDamage, [](SceneObject& root) { damageNumber(root, kDamageFont); });
    registerOnce(kPathFloatDamageCrit, [](SceneObject& root) { damageNumber(root, kCritDamageFont); });
    registerOnce(kPathSpawnPortal, [](SceneObject& root) { effect(root, kPortalSeconds); });
    registerOnce(kPathEnemyDie, [](SceneObject& root) { effect(root, kDieSeconds); });
    registerOnce(kPathFloatingCoin, [](SceneObject& root) {
        root.rect().size = kFloatingCoin;
        picture(&root, "HudFloatingCoin");
        root.addComponent<FloatVfx>()->rangeY = kCoinRise;
    });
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

    hud.addComponent<engine::Canvas>()->sortOrder = kCanvasOrder;
    // First child, so the numbers over the field draw beneath the bands.
    SceneObject* worldLayer = child(&hud, "WorldLayer");
    worldLayer->addComponent<CameraWorldLayer>();
    SceneObject* top = pinned(&hud, "Top", UiEdgeAnchor::Edge::Top, kTopBand);
    backdrop(top, "HudTopPanel");
    SceneObject* bottom = pinned(&hud, "Bottom", UiEdgeAnchor::Edge::Bottom, kBottomBand);
    backdrop(bottom, "HudBottomPanel");

    buildCounters(top);
    MetaEnemyLimit* limit = buildEnemyLimit(top);
    buildWaveProgress(top);
    buildBuySpell(bottom, buildSpellSlots(bottom));
    buildSpeedAndPause(bottom);
    buildFateAndEquipment(bottom);
    buildNoticesAndEffects(&hud, worldLayer);

    auto* holder = child(&hud, "GameplayUiHolder")->addComponent<GameplayUiHolder>();
    holder->uiBuySpell = hud.findChild("Bottom/BuySpell");
    holder->uiBuyEquipment = hud.findChild("Bottom/Equipment");
    holder->uiMonsterCount = limit->owner();
    for (const char* name : {"Top/WaveProgress", "Bottom/ActiveSpells", "Bottom/GameSpeed", "Bottom/SpeedBoost",
                             "Bottom/Pause", "Bottom/Fate", "Bottom/Inventory"})
        holder->listOtherUi.emplace_back(hud.findChild(name));
}

}  // namespace Quorin
