/*
 * Prepares lobby tests with hero, relic and spell data made in memory, and gives them helpers to
 * open a page, tap an object, hand out gold and read the last toast. SetUp clears the currencies,
 * binds the stores and fills the registry before it starts the two managers. The lobby itself is
 * not built there: a test calls openPage, or build and settle, when it is ready.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ui/Toast.h"
#include "Helper/CurrencyStore.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/StoreBindings.h"
#include "tests/Game/Lobby/LobbyFixture.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {

// The lobby over a small registry: four heroes (7 Magic, 8 Rare, 21 Legendary, 23 Mythic; hero 7
// owned and picked, as on a fresh install), eight Common relics none owned, and hero 7's spell.
// The hero and relic stores are started as start-up starts them.
class HeroPagesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Currencies are changed through static calls, not through this fixture, so they are
        // cleared here and again in TearDown to keep one test's gold out of the next.
        resetAllCurrencies();
        StoreBindings::bind();
        registry.listHero = {hero(7, HeroGrade::Magic), hero(8, HeroGrade::Rare), hero(21, HeroGrade::Legendary),
                             hero(23, HeroGrade::Mythic)};
        for (int id = 1; id <= 8; ++id) {
            auto r = std::make_shared<RelicAsset>();
            r->id = id;
            r->displayName = "relic " + std::to_string(id);
            r->icon = "relics/" + std::to_string(id);
            r->grade = HeroGrade::Common;
            r->effect = "Attack +{0}";
            r->value1.value = 10;
            r->value1.incrementValue = 2;
            registry.listRelic.push_back(r);
        }
        auto axe = std::make_shared<SpellAsset>();
        axe->spellId = SpellId::SteelAxe;
        axe->spellClass = SpellClass::Physic;
        axe->displayName = "Steel Axe";
        axe->icon = "spells/SteelAxe";
        // The resize has to come before the description is written, as entry 0 does not exist
        // until then. The other five entries keep their defaults.
        axe->listUpgradeAsset.resize(6);
        axe->listUpgradeAsset[0].description = "Throws an axe";
        registry.listSpellAsset.push_back(axe);
        for (HeroGrade g : {HeroGrade::Common, HeroGrade::Magic, HeroGrade::Rare, HeroGrade::Legendary, HeroGrade::Mythic})
            registry.mapGradeFrame[g] = "frames/" + std::string(toString(g));
        // The registry is complete by this point; assets added later would come after both
        // managers have run init and lateInit.
        heroes.init();
        heroes.lateInit();
        relics.init();
        relics.lateInit();
    }
    void TearDown() override {
        resetAllCurrencies();
        LobbyTest::TearDown();
    }

    static std::shared_ptr<HeroAsset> hero(int id, HeroGrade grade) {
        auto h = std::make_shared<HeroAsset>();
        h->id = id;
        h->grade = grade;
        h->displayName = "hero " + std::to_string(id);
        h->primarySprite = "heroes/" + std::to_string(id);
        // Hero 7 is the one hero with a spell of its own, matching the single spell asset in the
        // registry.
        h->exclusiveSpell = id == 7 ? SpellId::SteelAxe : SpellId::None;
        return h;
    }
    // Returns null for an id outside 7, 8, 21 and 23, so a caller that uses the result directly
    // must keep to those.
    std::shared_ptr<HeroAsset> heroById(int id) const {
        for (const auto& h : registry.listHero)
            if (h->id == id) return h;
        return nullptr;
    }
    std::shared_ptr<RelicAsset> relicById(int id) const {
        for (const auto& r : registry.listRelic)
            if (r->id == id) return r;
        return nullptr;
    }

    // Builds the lobby and moves to `page`, letting its glide and first frames pass.
    void openPage(int page) {
        // build() is called with its default reached index of 0, where the Research page is
        // locked, so this helper cannot open page 3.
        build();
        settle();
        tapBar(page);
        settle();
    }
    static void tap(const engine::SceneObject& o) {
        // The click goes to a screen position, not to the object, so the object must already be
        // laid out where it can be hit. The step after it gives the lobby a frame to react.
        engine::Input::click(engine::uiWorldRect(o).center());
        step();
    }
    std::string lastToast() const { return hub->toast ? hub->toast->lastMessage() : std::string(); }
    static void give(int gold) { GoldCurrency::update(gold, true, false); }

    PersistenceAsset registry;
    HeroManager heroes;
    RelicManager relics;
};

}  // namespace Quorin::test
