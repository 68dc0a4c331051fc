#pragma once

#include "AssetData/AchievementAsset.h"
#include "AssetData/CollectionAsset.h"
#include "AssetData/EnemyAsset.h"
#include "AssetData/EquipmentAsset.h"
#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/HpCurveAsset.h"
#include "AssetData/LevelAsset.h"
#include "AssetData/ProductPackageAsset.h"
#include "AssetData/QuestAsset.h"
#include "AssetData/RelicAsset.h"
#include "AssetData/ResearchAsset.h"
#include "AssetData/ResourceOfferAsset.h"
#include "AssetData/RoadAsset.h"
#include "AssetData/SoulRitualAsset.h"
#include "AssetData/SpellAsset.h"
#include "AssetData/StageAsset.h"
#include "AssetData/TowerAsset.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Color.h"
#include "Engine/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorin {

// Every record of the content, as the registry holds it. Records are shared so that stores may
// reorder a list in place while formations and screens keep pointing at the same record. Every
// lookup is a linear search for the first record whose key matches, and gives nullptr when none
// does.
struct PersistenceContent {
    std::string grayscaleMaterial;  // resource name of the material for heroes not yet owned
    std::string defaultAvatar;      // resource name of the profile's default avatar
    ResearchAsset researchHeroRootAsset;
    ResearchAsset researchSpellRootAsset;
    std::vector<std::shared_ptr<HeroAsset>> listHero;
    std::vector<std::shared_ptr<RelicAsset>> listRelic;
    std::vector<std::shared_ptr<SpellAsset>> listSpellAsset;
    std::vector<std::shared_ptr<SpellTemplateAsset>> listSpellTemplateAsset;
    std::vector<std::shared_ptr<ProductPackageAsset>> listProductPackage;
    std::vector<std::shared_ptr<QuestAsset>> listQuestAsset;
    std::vector<std::shared_ptr<TowerAsset>> listTower;
    std::vector<std::shared_ptr<CollectionAsset>> listCollectionHero;
    std::vector<std::shared_ptr<CollectionAsset>> listCollectionRelic;
    std::vector<std::shared_ptr<CollectionAsset>> listCollectionCombination;
    std::map<SpellClass, engine::Color> mapSpellClassColor;
    std::map<HeroGrade, std::string> mapGradeFrame;  // resource names of the frames
    std::map<HeroGrade, engine::Color> mapQualityGradeColor;
    std::map<RitualType, ListSoulRitualAsset> mapListSoulRitualAsset;

    // The families that the battle's and the lobby's holders hand out.
    std::map<std::int32_t, std::shared_ptr<StageAsset>> mapStageAsset;  // by stage id
    std::vector<std::shared_ptr<LevelAsset>> listLevelAsset;
    std::vector<std::shared_ptr<SpellUpgradeAsset>> listSpellTrainingAsset;
    std::vector<std::shared_ptr<WaveBonusAsset>> listWaveBonusAsset;
    std::vector<std::shared_ptr<CurseAsset>> listCurseAsset;
    std::vector<std::shared_ptr<FateAsset>> listFateAsset;
    std::vector<std::shared_ptr<EquipmentAsset>> listEquipmentAsset;
    std::map<SpellClass, std::shared_ptr<EquipmentAsset>> mapSpellClassRuneAsset;
    std::vector<std::shared_ptr<EventAttendanceAsset>> listEventAttendanceAsset;
    std::vector<std::shared_ptr<AchievementAsset>> listAchievementAsset;

    // The battle's enemies, roads and hit-point curves.
    std::vector<std::shared_ptr<EnemyAsset>> listEnemyAsset;
    std::vector<std::shared_ptr<RoadAsset>> listRoadAsset;
    HpCurveAsset monsterHpCurve;         // every play mode but the endless dungeon
    HpCurveAsset monsterHpCurveEndless;  // the endless dungeon
    ResourceOfferAsset resourceOffers;

    std::shared_ptr<HeroAsset> getHero(std::int32_t id) const;
    std::shared_ptr<RelicAsset> getRelic(std::int32_t id) const;
    std::shared_ptr<TowerAsset> getTower(std::int32_t id) const;
    std::shared_ptr<SpellAsset> getSpell(SpellId spellId) const;
    std::shared_ptr<SpellTemplateAsset> getSpellTemplate(SpellId spellId) const;
    std::shared_ptr<ProductPackageAsset> getProductPackage(PackageType packageType) const;
    std::shared_ptr<QuestAsset> getQuest(TimedRewardId rewardId) const;
    std::shared_ptr<StageAsset> getStageAsset(std::int32_t stageId) const;
    std::shared_ptr<EventAttendanceAsset> getEventAttendance(AttendanceEventId attendanceId) const;
    std::shared_ptr<AchievementAsset> getAchievement(AchievementId achievementId) const;
    std::shared_ptr<EnemyAsset> getEnemy(std::int32_t id) const;
    std::shared_ptr<RoadAsset> getRoad(std::int32_t mapId) const;
    // Searches the hero, relic and combination collections in that order.
    std::shared_ptr<CollectionAsset> getCollection(std::int32_t id) const;
    const ListSoulRitualAsset* getListSoulRitual(RitualType ritualType) const;
};

// The registry of the game's content.
class PersistenceAsset : public PersistenceContent {
public:
    // The first registry created becomes the instance; later ones do not replace it.
    PersistenceAsset();
    ~PersistenceAsset();
    PersistenceAsset(const PersistenceAsset&) = delete;
    PersistenceAsset& operator=(const PersistenceAsset&) = delete;

    static PersistenceAsset* instance();
    // Makes this registry the instance (the host's, after a test released the one before).
    void makeInstance();
    // Tests: no registry is the instance, so the next one made becomes it.
    static void releaseInstance();
    // The instance's resource offers; all zeros while there is no instance.
    static const ResourceOfferAsset& offers();

    // Reads the whole pack from the content folder (engine::ContentFiles). All or nothing: on any
    // error, every error is appended, the registry keeps what it held and the result is false.
    bool load(std::vector<engine::JsonError>& errors);
};

}  // namespace Quorin
