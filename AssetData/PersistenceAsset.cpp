#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

PersistenceAsset* sInstance = nullptr;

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
    if (sInstance == this) sInstance = nullptr;
}

PersistenceAsset* PersistenceAsset::instance() { return sInstance; }

std::shared_ptr<HeroAsset> PersistenceAsset::getHero(std::int32_t id) const {
    return findFirst(listHero, id, &HeroAsset::id);
}

std::shared_ptr<RelicAsset> PersistenceAsset::getRelic(std::int32_t id) const {
    return findFirst(listRelic, id, &RelicAsset::id);
}

std::shared_ptr<TowerAsset> PersistenceAsset::getTower(std::int32_t id) const {
    return findFirst(listTower, id, &TowerAsset::id);
}

std::shared_ptr<SpellAsset> PersistenceAsset::getSpell(SpellId spellId) const {
    return findFirst(listSpellAsset, spellId, &SpellAsset::spellId);
}

std::shared_ptr<ProductPackageAsset> PersistenceAsset::getProductPackage(PackageType packageType) const {
    return findFirst(listProductPackage, packageType, &ProductPackageAsset::packageType);
}

std::shared_ptr<QuestAsset> PersistenceAsset::getQuest(TimedRewardId rewardId) const {
    for (const auto& quest : listQuestAsset)
        if (quest && quest->timedInfo.rewardId == rewardId) return quest;
    return nullptr;
}

std::shared_ptr<StageAsset> PersistenceAsset::getStageAsset(std::int32_t stageId) const {
    const auto it = mapStageAsset.find(stageId);
    return it == mapStageAsset.end() ? nullptr : it->second;
}

std::shared_ptr<EventAttendanceAsset> PersistenceAsset::getEventAttendance(AttendanceEventId attendanceId) const {
    return findFirst(listEventAttendanceAsset, attendanceId, &EventAttendanceAsset::attendanceId);
}

std::shared_ptr<AchievementAsset> PersistenceAsset::getAchievement(AchievementId achievementId) const {
    return findFirst(listAchievementAsset, achievementId, &AchievementAsset::achievementId);
}

std::shared_ptr<CollectionAsset> PersistenceAsset::getCollection(std::int32_t id) const {
    for (const auto* list : {&listCollectionHero, &listCollectionRelic, &listCollectionCombination})
        if (auto found = findFirst(*list, id, &CollectionAsset::id)) return found;
    return nullptr;
}

const ListSoulRitualAsset* PersistenceAsset::getListSoulRitual(RitualType ritualType) const {
    const auto it = mapListSoulRitualAsset.find(ritualType);
    return it == mapListSoulRitualAsset.end() ? nullptr : &it->second;
}

}  // namespace Quorin
