#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"

namespace {

using namespace Quorin;

// The out-of-battle buff a battle starts with, for a player who owns all 24 heroes and all 47
// relics at level 20 with six relics equipped, and the picked hero's stats: what the battle's
// set-up asks of the stores once per battle. Each level is read from the preference store.
void BM_OutOfBattleBuffEverythingAtMaxLevel(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "quorin-buff-bench-XXXXXX").string();
    if (!mkdtemp(dir.data()) || !engine::PrefStore::open((fs::path(dir) / "prefs.db").string())) {
        state.SkipWithError("no preference store");
        return;
    }
    {
        PersistenceAsset registry;
        for (std::int32_t id = 1; id <= 24; ++id) {
            auto hero = std::make_shared<HeroAsset>();
            hero->id = id;
            hero->grade = static_cast<HeroGrade>(2 + id % 5);
            registry.listHero.push_back(hero);
        }
        for (std::int32_t id = 1; id <= RelicManager::kLastRelicId; ++id) {
            auto relic = std::make_shared<RelicAsset>();
            relic->id = id;
            relic->grade = static_cast<HeroGrade>(1 + id % 6);
            relic->value1.value = 0.1f;
            relic->value1.incrementValue = 0.01f;
            relic->value2.value = 2;
            relic->value2.incrementValue = 1;
            relic->value2.incrementInterval = 5;
            relic->value3.value = -0.05f;
            registry.listRelic.push_back(relic);
        }
        HeroManager heroes;
        RelicManager relics;
        heroes.init();
        relics.init();
        heroes.lateInit();
        relics.lateInit();
        {
            engine::PrefStore::Batch batch;
            for (const auto& hero : registry.listHero) HeroManager::sLevel->setLevel(hero->id, HeroManager::MaxLevel);
            for (const auto& relic : registry.listRelic) RelicManager::sLevel->setLevel(relic->id, RelicManager::MaxLevel);
            // Group, class, all-spell and hero-attack relics together.
            for (std::int32_t id : {32, 33, 44, 46, 47, 7}) RelicManager::sFormation->addToEmptySlot(registry.getRelic(id));
        }
        const HeroAsset& picked = *registry.getHero(HeroManager::sCurrentPick->currentId);

        for (auto _ : state) {
            OutOfBattleBuffs buff;
            buff.addBuff(RelicManager::buildRelicBuff());
            HeroStat stat = HeroManager::getHeroStat(picked);
            benchmark::DoNotOptimize(buff);
            benchmark::DoNotOptimize(stat);
        }
    }
    engine::PrefStore::close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_OutOfBattleBuffEverythingAtMaxLevel)
    ->Name("out-of-battle buff, every hero and relic at level 20")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
