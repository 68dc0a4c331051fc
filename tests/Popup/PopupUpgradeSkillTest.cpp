/*
 * Checks how the skill popup of a battle chooses its cards, what a purchase costs and how a pick,
 * a refresh or an empty list ends. offers() reads the weighted list that buildListAvailable makes
 * from the player's present state, learnTo() moves that state without the popup, and open() takes
 * the paid route through MetaBuySpell. The cards are drawn by weight, so the tests that open a
 * popup are written to hold for whichever cards come up.
 */
#include "Popup/PopupUpgradeSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/InitScript.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/SpellCatalog.h"
#include "Meta/MetaBuySpell.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

// Six upgrade entries, where index i leads from level i to level i + 1: a spell at level 2 is
// offered index 2.
std::shared_ptr<SpellAsset> spell(SpellId id, SpellGroup group, SpellClass spellClass, bool exclusive = false) {
    auto s = std::make_shared<SpellAsset>();
    s->spellId = id;
    s->spellGroup = group;
    s->spellClass = spellClass;
    s->isExclusive = exclusive;
    s->displayName = std::string(toString(id));
    s->listUpgradeAsset.resize(6);
    for (int i = 0; i < 6; ++i) s->listUpgradeAsset[static_cast<std::size_t>(i)].id = i + 1;
    return s;
}

// A weighted entry as (spell or training id, level index or -1, weight).
struct Offer {
    SpellId spellId;
    int index;
    float weight;
    bool operator==(const Offer&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Offer;
// failed comparisons then print readable entries.
void PrintTo(const Offer& o, std::ostream* os) { *os << toString(o.spellId) << "[" << o.index << "] " << o.weight; }

class PopupUpgradeSkillTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        // The group, not the name, shuts spells out: Fireball and SuperFireball share one, so
        // holding Fireball removes the other. Axe is exclusive and is missing even when nothing is
        // held.
        registry.listSpellAsset = {spell(SpellId::Pistol, SpellGroup::Axe, SpellClass::Physic),
                                   spell(SpellId::Fireball, SpellGroup::FireBall, SpellClass::Magic),
                                   spell(SpellId::SuperFireball, SpellGroup::FireBall, SpellClass::Magic),
                                   spell(SpellId::Axe, SpellGroup::FireBall, SpellClass::Physic, true)};
        SpellCatalog::lateInit();
        training->id = 41;
        training->grade = GradeColor::Green;
        rune->affectedClass = SpellClass::Physic;
        makeBattle([this](SceneObject& root) {
            holder = SceneObject::create("Holder", &root)->addComponent<IngameResourceHolder>();
            holder->listSpellTrainingAsset = {training};
            holder->mapSpellClassRuneAsset[SpellClass::Physic] = rune;
            buy = SceneObject::create("Buy", &root)->addComponent<MetaBuySpell>();
        });
        stepSeconds(3);
        PopupUpgradeSkill::spellSlots = 6;
    }
    void TearDown() override {
        // Static, so a test that lowered it to 1 or 2 would otherwise pass that on to the next
        // one.
        PopupUpgradeSkill::spellSlots = 6;
        BattleHudTest::TearDown();
    }

    std::vector<Offer> offers() const {
        std::vector<Offer> out;
        for (const auto& entry : PopupUpgradeSkill::buildListAvailable(*player, PopupUpgradeSkill::spellSlots)) {
            const SpellUpgradeAsset& a = *entry.GetObject();
            // An entry is recognised by its address in the spell's own list; a training is not
            // found there, so its index stays -1.
            int index = -1;
            if (auto s = SpellCatalog::getSpellAsset(a.spellId()))
                for (std::size_t i = 0; i < s->listUpgradeAsset.size(); ++i)
                    if (&s->listUpgradeAsset[i] == &a) index = static_cast<int>(i);
            out.push_back({a.spellId(), index, entry.GetWeight()});
        }
        return out;
    }
    void learnTo(SpellId id, int level) {
        const auto s = SpellCatalog::getSpellAsset(id);
        // Applies the upgrades still missing, bypassing price, slots and rune. From level 1 to 3
        // it takes indices 1 and 2; at or above the wanted level it does nothing.
        for (int i = player->getSpellLevel(id); i < level; ++i) player->upgradeSpell(s->listUpgradeAsset[i]);
    }
    PopupUpgradeSkill* open() {
        player->updateCoin(1000, false);
        buy->onClickButtonBuy();
        step();
        return hub->shownPopup<PopupUpgradeSkill>();
    }

    PersistenceAsset registry;
    std::shared_ptr<SpellUpgradeAsset> training = std::make_shared<SpellUpgradeAsset>();
    std::shared_ptr<EquipmentAsset> rune = std::make_shared<EquipmentAsset>();
    IngameResourceHolder* holder = nullptr;
    MetaBuySpell* buy = nullptr;
};

TEST_F(PopupUpgradeSkillTest, TheListOffersWhatThePlayerCanTakeNow) {
    constexpr SpellId None = SpellId::None;
    EXPECT_EQ(offers(), (std::vector<Offer>{{None, -1, 0.8f},
                                            {SpellId::Pistol, 0, 5},
                                            {SpellId::Fireball, 0, 5},
                                            {SpellId::SuperFireball, 0, 5}}))
        << "nothing held: every training and every spell but the exclusive one";

    player->upgradeSpell(*training);
    learnTo(SpellId::Fireball, 2);
    EXPECT_EQ(offers(), (std::vector<Offer>{{SpellId::Pistol, 0, 5}, {SpellId::Fireball, 2, 5}}))
        << "a training held is gone, and so is every spell of a group held";

    // Two spells held fill the two slots, and Pistol's index 5 waits for the rune of its class.
    learnTo(SpellId::Pistol, 5);
    PopupUpgradeSkill::spellSlots = 2;
    EXPECT_EQ(offers(), (std::vector<Offer>{{SpellId::Fireball, 2, 5}}))
        << "level 5 without the rune offers nothing; all slots full offers no new spell";
    player->addNewEquipment(rune);
    EXPECT_EQ(offers(), (std::vector<Offer>{{SpellId::Fireball, 2, 5}, {SpellId::Pistol, 5, 25}}));
    learnTo(SpellId::Pistol, 6);
    learnTo(SpellId::Fireball, 6);
    EXPECT_TRUE(offers().empty()) << "level 6 is the end";
}

TEST_F(PopupUpgradeSkillTest, PricesGrowAndAnEmptyListClosesThePopupWithTheCoinsSpent) {
    // Down to zero, then exactly the first four prices: 10 + 15 + 20 + 25 = 70, which leaves
    // nothing for the fifth at 30.
    player->updateCoin(-static_cast<float>(player->currencyCoinInt()), false);
    player->updateCoin(70, false);
    std::vector<int> paid;
    for (int i = 0; i < 4; ++i) {
        const int before = player->currencyCoinInt();
        buy->onClickButtonBuy();
        paid.push_back(before - player->currencyCoinInt());
        step();
        hub->shownPopup<PopupUpgradeSkill>()->listItem[0]->onClick();
        // A pick closes the popup after about a second, so by now the next purchase can open a new
        // one.
        stepSeconds(1.2);
    }
    EXPECT_EQ(paid, (std::vector<int>{10, 15, 20, 25}));
    EXPECT_EQ(buy->price(), 30);
    EXPECT_FALSE(buy->isAffordable());
    buy->onClickButtonBuy();
    EXPECT_EQ(player->currencyCoinInt(), 0) << "short of coins: a toast, nothing else";
    EXPECT_EQ(hub->shownPopup<PopupUpgradeSkill>(), nullptr);

    // Four drawn picks leave a varying set, so every source of offers is shut in turn: the
    // training is taken, Pistol guarantees at least one held spell, all held spells go to level 6,
    // and a single slot keeps new ones out.
    if (player->listSpellTraining().empty()) player->upgradeSpell(*training);
    learnTo(SpellId::Pistol, 6);
    std::vector<SpellId> held;
    // The ids are copied first, so that learnTo() does not upgrade spells while the map is being
    // walked.
    for (const auto& [id, director] : player->mapSpellDirector) held.push_back(id);
    for (SpellId id : held) learnTo(id, 6);
    PopupUpgradeSkill::spellSlots = 1;
    open();
    step();
    EXPECT_EQ(hub->shownPopup<PopupUpgradeSkill>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(PopupUpgradeSkillTest, SurplusCardsGoAShortPresetIsIgnoredAndAPickAppliesOnce) {
    learnTo(SpellId::Pistol, 1);
    PopupUpgradeSkill::spellSlots = 1;  // offers: the training and Pistol's next level
    PopupUpgradeSkill::Randomizer preset;
    // One entry is fewer than the popup's three cards; the two cards checked below come from the
    // player's own list instead.
    preset.Add(training, 1);
    PopupUpgradeSkill* popup = hub->showPopupUpgradeSkill(preset);
    director->showPopupWithPausing(popup);
    step(2);
    ASSERT_EQ(popup->listItem.size(), 2u);
    engine::Input::pressBackKey();
    step();
    EXPECT_EQ(hub->shownPopup<PopupUpgradeSkill>(), popup) << "the back key leaves it open";

    ILvUpgradeSkill* pistolCard = nullptr;
    for (const auto& card : popup->listItem)
        if (card->upgradeAsset()->spellId() == SpellId::Pistol) pistolCard = card.get();
    ASSERT_NE(pistolCard, nullptr);
    EXPECT_EQ(pistolCard->textLevel->text, "Lv.2");
    stepSeconds(1);  // slid in
    // This click goes through input and the hit test at the card's centre, unlike the direct call
    // below.
    engine::Input::click(engine::uiWorldRect(*pistolCard->owner()).center());
    step();
    // A second selection, past any touch block. Whether card 0 is Pistol or the training, it must
    // add nothing: the level stays 2 and no training is held.
    popup->onSelectCard(popup->listItem[0].get());
    EXPECT_EQ(player->getSpellLevel(SpellId::Pistol), 2);
    EXPECT_TRUE(player->listSpellTraining().empty());
    // The close comes about one second after the pick: still open at 0.9, gone at 1.1.
    stepSeconds(0.9);
    EXPECT_EQ(hub->shownPopup<PopupUpgradeSkill>(), popup);
    stepSeconds(0.2);
    EXPECT_EQ(hub->shownPopup<PopupUpgradeSkill>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(PopupUpgradeSkillTest, TheAdRefreshServesOncePerPopup) {
    auto* init = SceneObject::create("init")->addComponent<InitScript>(InitScript::StartupPlan{});
    init->skipAllAds = true;
    PopupUpgradeSkill* popup = open();
    ASSERT_NE(popup, nullptr);
    step();
    EXPECT_FALSE(popup->buttonRefreshFree->interactable()) << "no free refreshes without a hero";
    popup->onClickButtonRefreshFree();
    popup->onClickButtonRefreshAd();
    popup->onClickButtonRefreshAd();
    stepSeconds(0.5);
    EXPECT_TRUE(popup->isAdRefreshUsed);
    EXPECT_FALSE(popup->buttonRefreshAd->interactable());
    EXPECT_EQ(popup->listItem.size(), 3u);
    for (const auto& card : popup->listItem) EXPECT_NE(card->upgradeAsset(), nullptr);
    popup->onClickButtonRefreshAd();
    step(3);
    // The ad manager keeps one pending caller: the second request before the payout replaced the
    // first, so one ad paid out; none after.
    EXPECT_EQ(AdHelper::adShowingCount, 1) << "two asked before the first paid out, none after";
    // The counter is static as well, so it is put back for other tests that count ads.
    AdHelper::adShowingCount = 0;
}

}  // namespace
}  // namespace Quorin::test
