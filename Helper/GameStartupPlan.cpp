#include "Helper/GameStartupPlan.h"

#include "Framework/Ad/AdManager.h"
#include "Framework/Ad/FirebaseHelper.h"
#include "Framework/Ad/RatingHelper.h"
#include "Framework/Utility/SettingsStore.h"
#include "Helper/AttendanceEventManager.h"
#include "Helper/CurrencyStore.h"
#include "Helper/DungeonManager.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/ResearchManager.h"
#include "Helper/SpellCatalog.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassStore.h"
#include "Helper/TimedRewardManager.h"
#include "Helper/TowerManager.h"
#include "Helper/UserProfile.h"

namespace Quorin {

InitScript::StartupPlan GameStartupPlan::make() {
    InitScript::StartupPlan plan;

    // The stores started before the data managers. Each step gets its action when its store is
    // built; until then it is skipped.
    plan.initSteps = {
        {"SettingsStore::init", SettingsStore::init},
        {"StaminaStore::init", StaminaStore::init},
        {"SurvivalPassStore::init", SurvivalPassStore::init},
        {"StageProgress::init", StageProgress::init},
        // An answer given in an earlier run keeps the prompt away.
        {"RatingHelper::init", RatingHelper::init},
    };

    // The data managers, each taken through its singleton, in this order as they are built:
    //    1 DiamondCurrency            (CurrencyStore::instance)
    //    2 GoldCurrency
    //    3 FreeAdTicketCurrency
    //    4 GoldenKeyCurrency
    //    5 MagicRuneCurrency
    //    6 TimeRuneCurrency
    //    7 GoldDungeonTicketCurrency
    //    8 SoulDungeonTicketCurrency
    //    9 TimeDungeonTicketCurrency
    //   10 HeroManager                (ManagerSingleton::instance)
    //   11 RelicManager
    //   12 TowerManager
    //   13 AttendanceEventManager
    //   14 ResearchManager
    //   15 DungeonManager
    // The crystal currency is not started here.
    plan.dataManagers = {
        &DiamondCurrency::instance(),
        &GoldCurrency::instance(),
        &FreeAdTicketCurrency::instance(),
        &GoldenKeyCurrency::instance(),
        &MagicRuneCurrency::instance(),
        &TimeRuneCurrency::instance(),
        &GoldDungeonTicketCurrency::instance(),
        &SoulDungeonTicketCurrency::instance(),
        &TimeDungeonTicketCurrency::instance(),
        &HeroManager::instance(),
        &RelicManager::instance(),
        &TowerManager::instance(),
        &AttendanceEventManager::instance(),
        &ResearchManager::instance(),
        &DungeonManager::instance(),
    };

    plan.lateSteps = {
        {"UserProfile::initMainUser", UserProfile::initMainUser},
        // Only schedules the ad set-up 0.1 s later.
        {"AdManager::startupInit", [] { AdManager::instance()->startupInit(); }},
        {"TimedRewardManager::lateInit", TimedRewardManager::lateInit},
        {"SpellCatalog::lateInit", SpellCatalog::lateInit},
    };

    plan.outsideServices = {
        {"FirebaseHelper::init", &FirebaseHelper::init},
        {"reserved", [] {}},
    };
    return plan;
}

}  // namespace Quorin
