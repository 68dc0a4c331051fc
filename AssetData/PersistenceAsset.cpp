/*
 * Keeps a process-wide pointer to the current content registry and answers lookups by key on the
 * records a registry holds. Records arrive through load, which has ContentPackReader fill a
 * separate content object and then moves it in whole. Most lookups go through one search template
 * over the lists, while stages and soul rituals are found in maps by key. The instance pointer
 * owns nothing and is changed without a lock.
 */
#include "AssetData/PersistenceAsset.h"

#include "AssetData/ContentPackReader.h"

namespace Quorin {

namespace {

PersistenceAsset* sInstance = nullptr;

// Field is deduced on its own because &HeroAsset::id has the type of a member of IdAsset, the
// base, and would not match a member pointer of T. Empty entries are skipped.
template <typename T, typename Key, typename Field>
std::shared_ptr<T> findFirst(const std::vector<std::shared_ptr<T>>& list, const Key& key, Field field) {
    for (const auto& record : list)
        if (record && (*record).*field == key) return record;
    return nullptr;
}

}  // namespace

PersistenceAsset::PersistenceAsset() {
    if (!sInstance) sInstance = this;
}

PersistenceAsset::~PersistenceAsset() {
    // Destroying a registry that is not the instance leaves the pointer alone; destroying the
    // instance promotes no other living registry.
    if (sInstance == this) sInstance = nullptr;
}

PersistenceAsset* PersistenceAsset::instance() { return sInstance; }

void PersistenceAsset::makeInstance() { sInstance = this; }

void PersistenceAsset::releaseInstance() { sInstance = nullptr; }

const ResourceOfferAsset& PersistenceAsset::offers() {
    // A static, so the returned reference stays valid without an instance.
    static const ResourceOfferAsset none;
    return sInstance ? sInstance->resourceOffers : none;
}

bool PersistenceAsset::load(std::vector<engine::JsonError>& errors) {
    PersistenceContent content;
    if (!ContentPackReader::read(content, errors)) return false;
    // Replaces only the content base. Old records live on while someone shares them, but lookups
    // no longer return them.
    static_cast<PersistenceContent&>(*this) = std::move(content);
    return true;
}

std::shared_ptr<HeroAsset> PersistenceContent::getHero(std::int32_t id) const {
    return findFirst(listHero, id, &HeroAsset::id);
}

std::shared_ptr<RelicAsset> PersistenceContent::getRelic(std::int32_t id) const {
    return findFirst(listRelic, id, &RelicAsset::id);
}

std::shared_ptr<TowerAsset> PersistenceContent::getTower(std::int32_t id) const {
    return findFirst(listTower, id, &TowerAsset::id);
}

std::shared_ptr<SpellAsset> PersistenceContent::getSpell(SpellId spellId) const {
    return findFirst(listSpellAsset, spellId, &SpellAsset::spellId);
}

std::shared_ptr<SpellTemplateAsset> PersistenceContent::getSpellTemplate(SpellId spellId) const {
    return findFirst(listSpellTemplateAsset, spellId, &SpellTemplateAsset::spellId);
}

std::shared_ptr<ProductPackageAsset> PersistenceContent::getProductPackage(PackageType packageType) const {
    return findFirst(listProductPackage, packageType, &ProductPackageAsset::packageType);
}

std::shared_ptr<QuestAsset> PersistenceContent::getQuest(TimedRewardId rewardId) const {
    // The key sits inside timedInfo, out of reach of findFirst's single member pointer.
    for (const auto& quest : listQuestAsset)
        if (quest && quest->timedInfo.rewardId == rewardId) return quest;
    return nullptr;
}

std::shared_ptr<StageAsset> PersistenceContent::getStageAsset(std::int32_t stageId) const {
    const auto it = mapStageAsset.find(stageId);
    return it == mapStageAsset.end() ? nullptr : it->second;
}

std::shared_ptr<EventAttendanceAsset> PersistenceContent::getEventAttendance(AttendanceEventId attendanceId) const {
    return findFirst(listEventAttendanceAsset, attendanceId, &EventAttendanceAsset::attendanceId);
}

std::shared_ptr<AchievementAsset> PersistenceContent::getAchievement(AchievementId achievementId) const {
    return findFirst(listAchievementAsset, achievementId, &AchievementAsset::achievementId);
}

std::shared_ptr<EnemyAsset> PersistenceContent::getEnemy(std::int32_t id) const {
    return findFirst(listEnemyAsset, id, &EnemyAsset::id);
}

std::shared_ptr<RoadAsset> PersistenceContent::getRoad(std::int32_t mapId) const {
    return findFirst(listRoadAsset, mapId, &RoadAsset::mapId);
}

std::shared_ptr<CollectionAsset> PersistenceContent::getCollection(std::int32_t id) const {
    // An id present in both the hero and relic lists gives the hero collection.
    for (const auto* list : {&listCollectionHero, &listCollectionRelic, &listCollectionCombination})
        if (auto found = findFirst(*list, id, &CollectionAsset::id)) return found;
    return nullptr;
}

const ListSoulRitualAsset* PersistenceContent::getListSoulRitual(RitualType ritualType) const {
    const auto it = mapListSoulRitualAsset.find(ritualType);
    // Points into the map, so a later successful load invalidates it.
    return it == mapListSoulRitualAsset.end() ? nullptr : &it->second;
}

}  // namespace Quorin
