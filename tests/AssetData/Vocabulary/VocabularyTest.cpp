/*
 * Compares every listed enumeration with a literal table of names, where the position in the table
 * is the expected number. One template does the work: it walks the table and checks number, name,
 * parsing and conversion in both directions, then probes values just outside the range. The later
 * tests pin single numbers that depend on each other across enumerations, and show that parsing is
 * exact. The closing static assertions require the same functions to work at compile time.
 */
#include "AssetData/Vocabulary/Vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorin {
namespace {

// Frozen copies of every table in number order: names are parts of saved keys, so a rename or a
// reorder must fail here.
template <typename E>
void expectTable(const std::vector<std::string_view>& golden) {
    // Every table runs through the same assertions, so the trace adds the enumeration's name to a
    // failure message.
    SCOPED_TRACE(std::string(enumTypeName<E>()));
    const auto entries = enumEntries<E>();
    // Must be a fatal check: it leaves the function on a size mismatch, before the loop could
    // index entries beyond their end.
    ASSERT_EQ(entries.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i) {
        const auto number = static_cast<std::int32_t>(i);
        // Numbers must run from 0 without gaps. Inserting a name in the middle shifts all later
        // ones and fails from that position on; a new value belongs at the end, here and in the
        // enumeration.
        EXPECT_EQ(toNumber(entries[i].value), number);
        EXPECT_EQ(entries[i].name, golden[i]);
        EXPECT_EQ(toString(static_cast<E>(number)), golden[i]);
        EXPECT_EQ(tryParse<E>(golden[i]), static_cast<E>(number));
        EXPECT_EQ(fromNumber<E>(number), static_cast<E>(number));
    }
    // The table size is the first undefined number: for the three names of DungeonType it is 3.
    // Such a value prints as an empty string, and converting it gives no value instead of an
    // invalid enumerator.
    const auto past = static_cast<std::int32_t>(golden.size());
    EXPECT_EQ(toString(static_cast<E>(past)), "");
    EXPECT_FALSE(isDefined(static_cast<E>(past)));
    EXPECT_FALSE(fromNumber<E>(past).has_value());
    EXPECT_FALSE(fromNumber<E>(-1).has_value());
    EXPECT_FALSE(tryParse<E>("").has_value());
    // A trailing space must not be trimmed away, since a name matches only as a whole.
    EXPECT_FALSE(tryParse<E>(std::string(golden.back()) + " ").has_value());
}

// The four SoulRitual entries must stay together and in the order of RitualType, because a pass is
// found by adding the ritual's number to SoulRitualMage.
TEST(Vocabulary, PackageTypeTable) {
    expectTable<PackageType>({
        "None", "NormalChest", "PremiumChest", "SpecialChest", "GoldAd", "Gold1", "Gold2", "HeartAd",
        "Heart1", "Heart2", "DiamondAd", "Diamond1", "Diamond2", "Diamond3", "Diamond4", "Diamond5",
        "GoldenKey1", "GoldenKey2", "GoldDungeonTicketAd", "SoulDungeonTicketAd", "TimeDungeonTicketAd",
        "MythicRelic1", "MythicHero1", "ExclusiveGrowthBundle", "HeartBundle", "CurrencyBundle",
        "LegendaryRelic1", "AdFree", "StarterPack", "EternalTower", "SoulRitualMage", "SoulRitualDragon",
        "SoulRitualKing", "SoulRitualDivine", "GoldDungeonTicketDiamond", "SoulDungeonTicketDiamond",
        "TimeDungeonTicketDiamond",
    });
}

// There is no None here, so number 0 is a real reward, Diamond.
TEST(Vocabulary, RewardTypeTable) {
    expectTable<RewardType>({
        "Diamond", "Gold", "Stamina", "GoldenKey", "MagicRune", "TimeRune", "GoldDungeonTicket",
        "SoulDungeonTicket", "TimeDungeonTicket", "AdFree", "FreeAdTicket", "Hero", "Relic",
    });
}

// Shares many names with RewardType but not their numbers: Diamond is 0 there and 1 here. Convert
// by name or by an explicit mapping, not by casting the number.
TEST(Vocabulary, PriceCurrencyTable) {
    expectTable<PriceCurrency>({
        "Free", "Diamond", "Gold", "Iap", "Ad", "Stamina", "GoldenKey", "MagicRune", "TimeRune",
        "GoldDungeonTicket", "SoulDungeonTicket", "TimeDungeonTicket",
    });
}

TEST(Vocabulary, HeroGradeTable) {
    expectTable<HeroGrade>({
        "None", "Common", "Magic", "Rare", "Epic", "Legendary", "Mythic",
    });
}

TEST(Vocabulary, GradeColorTable) {
    expectTable<GradeColor>({
        "None", "White", "Green", "Blue", "Purple", "Red", "Cyan",
    });
}

TEST(Vocabulary, SpellClassTable) {
    expectTable<SpellClass>({
        "None", "Magic", "Chaos", "Nature", "Physic",
    });
}

// Zero means Gold, so a zeroed DungeonType can't be told apart from a chosen one.
TEST(Vocabulary, DungeonTypeTable) {
    expectTable<DungeonType>({
        "Gold", "Soul", "Time",
    });
}

// Mage has to be 0 for the pass arithmetic to hold: 30 + 0 is SoulRitualMage and 30 + 3 is
// SoulRitualDivine.
TEST(Vocabulary, RitualTypeTable) {
    expectTable<RitualType>({
        "Mage", "Dragon", "King", "Divine",
    });
}

// The 14-day event comes first, so the numbers don't follow the length of the events.
TEST(Vocabulary, AttendanceEventIdTable) {
    expectTable<AttendanceEventId>({
        "Attendance14Day", "Attendance7Day",
    });
}

TEST(Vocabulary, RewardResourceKindTable) {
    expectTable<RewardResourceKind>({
        "IngameGold", "Energy", "Diamond", "FreeAdTicket",
    });
}

TEST(Vocabulary, TimedStyleTable) {
    expectTable<TimedStyle>({
        "FixedHour", "Interval",
    });
}

TEST(Vocabulary, TimedCycleTable) {
    expectTable<TimedCycle>({
        "Daily", "Weekly",
    });
}

// These numbers differ from those of SpellGroup even where the names agree: ForkedLightning is 4
// here and 2 there.
TEST(Vocabulary, SpellIdTable) {
    expectTable<SpellId>({
        "None", "Fireball", "SuperFireball", "ChaosBolt", "ForkedLightning", "EvilForkedLightning", "Axe",
        "SteelAxe", "Bomb", "PirateBomb", "Bone", "Blade", "KnifeAndFork", "BlackScythe", "EnergyBall",
        "CatBall", "MagicArrow", "Pistol", "ChaosticShot", "Hellfire", "LavaField", "IceField",
        "ThunderCalling", "DragonSpark", "RollingStone", "SwordWind", "BloodyWind", "IceBolt",
        "ChaosDragon", "BlackHole", "Tornado", "DustDevil", "Spark", "ShootingStar", "SkullMeteor",
        "Boomerang", "Shuriken", "CrossKnife", "PoisonCloud", "BabyDragon", "Laser", "DoubleLaser",
        "Missile", "MagicMissile", "Bubble", "EvilBubble", "EvilSpirit", "Thorns", "IronThorns",
        "ChainLightning",
    });
}

// The capital B in "FireBall" differs from SpellId's "Fireball". Both spellings are frozen, and
// making them alike would break parsing of names already stored.
TEST(Vocabulary, SpellGroupTable) {
    expectTable<SpellGroup>({
        "None", "FireBall", "ForkedLightning", "Axe", "Bomb", "Blade", "EnergyBall", "MagicArrow",
        "Hellfire", "ThunderCalling", "RollingStone", "SwordWind", "IceBolt", "ChaosDragon", "BlackHole",
        "Tornado", "Spark", "ShootingStar", "Boomerang", "PoisonCloud", "BabyDragon", "Laser", "Missile",
        "Bubble", "Thorns", "ChainLightning",
    });
}

// The digits in a name are part of the name and not its number: PassNight10 is number 4.
TEST(Vocabulary, AchievementIdTable) {
    expectTable<AchievementId>({
        "None", "PassNight1", "PassNight3", "PassNight5", "PassNight10", "PassNight15", "PassNight20",
        "PassDay1", "PassDay3", "PassDay5", "PassDay10", "PassDay15", "PassDay20", "KillReaper10",
        "KillReaper50", "KillReaper100", "KillMonster500", "KillMonster5000", "KillMonster50000",
        "UnlockHero2", "UnlockHero5", "CollectGemEpic1", "CollectGemEpic10", "CollectGemLegend1",
        "CollectGemLegend10", "CollectGemRed1", "CollectGemRed10", "CollectGemYellow1",
        "CollectGemYellow10",
    });
}

// Names shared with PackageType have other numbers here: MythicRelic1 is 4 in this table and 21 in
// that one.
TEST(Vocabulary, TimedRewardIdTable) {
    expectTable<TimedRewardId>({
        "None", "NormalChestAd", "NormalChestGold", "SpecialChestDiamond", "MythicRelic1", "MythicHero1",
        "ExclusiveGrowthBundle", "HeartBundle", "LegendaryRelic1", "DiamondShopAd", "HeartShopAd",
        "HeartPack1", "HeartPack2", "GoldShopAd", "GoldPack1", "GoldPack2", "GoldenKeyPack1",
        "GoldenKeyPack2", "GoldDungeonTicket", "SoulDungeonTicket", "TimeDungeonTicket", "DailyLogin",
        "DiamondLobbyFree", "FreeAdTicketWatchAd", "FreeAdTicket30Mins", "FreeAdTicketBuyGem", "Stamina",
        "DailyDeal", "ResultDouble", "CumulativeReward", "QuickCumulativeReward", "QdLogin",
        "QdPlayStage1", "QdPlayStage2", "QdWinStage1", "QdWinStage2", "QdPlayDungeon1", "QdPlayDungeon2",
        "QdOpenNormalChest1", "QdOpenSpecialChest1", "QdBlackMarket1", "QwWinStage3", "QwWinStage7",
        "QwWinStage10", "QwPlayDungeon5", "QwOpenNormalChest5", "QwOpenNormalChest8",
        "QwOpenNormalChest12", "QwOpenSpecialChest3", "QwOpenSpecialChest5", "QwBlackMarket5",
        "QwBlackMarket10", "QwBlackMarket15", "QwCompleteQd6", "QwCompleteQd14", "QwCompleteQd20",
        "GoldDungeonTicketDiamond", "SoulDungeonTicketDiamond", "TimeDungeonTicketDiamond",
    });
}

TEST(Vocabulary, SpellStatTypeTable) {
    expectTable<SpellStatType>({
        "None", "Damage", "Cooldown", "Duration", "ProjectileSpeed", "ProjectileCount",
        "ProjectileInterval", "Range", "Penetration", "CritRate", "CritDamage", "DamageInterval",
    });
}

// CritRate and CritDamage are 6 and 7 here but 9 and 10 in SpellStatType, so a buff's number can't
// serve as a stat's number.
TEST(Vocabulary, BuffTypeTable) {
    expectTable<BuffType>({
        "None", "HeroAttackValue", "HeroAttackBuff", "StartCoin", "CoinGainRate", "RerollCount",
        "CritRate", "CritDamage", "ClassDamage", "SpellGroupStat", "SpellStat",
    });
}

TEST(Vocabulary, FixedNumbersAndNames) {
    // The pass of ritual r is package type 30 + r.
    EXPECT_EQ(toNumber(PackageType::SoulRitualMage) + toNumber(RitualType::King),
              toNumber(PackageType::SoulRitualKing));
    // King is ritual 2, so the sum above is 30 + 2. The literal is needed as well, because the sum
    // would still match if all the passes moved by the same distance.
    EXPECT_EQ(toNumber(PackageType::SoulRitualKing), 32);
    EXPECT_EQ(toString(HeroGrade::Mythic), "Mythic");
    EXPECT_EQ(toString(static_cast<HeroGrade>(6)), "Mythic");
    EXPECT_EQ(toString(static_cast<SpellGroup>(1)), "FireBall");
    EXPECT_EQ(toString(static_cast<SpellId>(1)), "Fireball");
    EXPECT_EQ(toString(RewardType::FreeAdTicket), "FreeAdTicket");
    EXPECT_EQ(toNumber(RewardType::Relic), 12);
    EXPECT_EQ(toNumber(PriceCurrency::TimeDungeonTicket), 11);
    EXPECT_EQ(toNumber(SpellId::ChainLightning), 49);
    EXPECT_EQ(toNumber(TimedRewardId::QdLogin), 31);
    EXPECT_EQ(toNumber(TimedRewardId::QwCompleteQd20), 55);
}

TEST(Vocabulary, ParsingIsExact) {
    // SpellId and SpellGroup differ by one letter's case for this name, so a parser that ignored
    // case would accept each spelling for both.
    EXPECT_FALSE(tryParse<SpellId>("FireBall").has_value());
    EXPECT_FALSE(tryParse<SpellGroup>("Fireball").has_value());
    EXPECT_FALSE(tryParse<HeroGrade>("mythic").has_value());
    // A name of one enumeration is no name of another.
    EXPECT_FALSE(tryParse<PriceCurrency>("Hero").has_value());
    // Shared names keep each enumeration's own number.
    EXPECT_EQ(tryParse<RewardType>("Gold"), RewardType::Gold);
    // The same text gives 1 as a reward and 2 as a currency, so a stored name has meaning only
    // together with its enumeration.
    EXPECT_EQ(toNumber(*tryParse<RewardType>("Gold")), 1);
    EXPECT_EQ(toNumber(*tryParse<PriceCurrency>("Gold")), 2);
}

// These fail the build instead of a test run, and they hold only while the lookups stay constexpr.
static_assert(toString(SpellClass::Physic) == "Physic");
static_assert(tryParse<DungeonType>("Time") == DungeonType::Time);
// The last entry is number 58, and counting from 0 makes 59.
static_assert(enumCount<TimedRewardId>() == 59);

}  // namespace
}  // namespace Quorin
