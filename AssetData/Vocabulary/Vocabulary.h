/*
 * Declares the numbered enumerations shared by content, saved data and the asset structs, each
 * followed by an EnumTable specialisation that gives its type name and value rows. The templates
 * in EnumNames.h read those rows: toString and tryParse go between value and name, fromNumber
 * checks a stored number, and enumEntries and enumCount expose the whole list. Enumerator and row
 * are written separately, so a new value needs both. The enumerations here are numbered from 0
 * without gaps, and several share names or number blocks, which limits where a value may be
 * inserted. All tables are constant data with no run-time set-up.
 */
#pragma once

#include "AssetData/Vocabulary/EnumNames.h"

#include <cstdint>

// The game's vocabulary. Numbers are stored in content and in the preference store, and names
// are parts of saved keys and resource paths: neither may ever change.
namespace Quorin {

// What a purchasable or grantable package is; the key of ProductPackageAsset. The pass of ritual r is 30 + r.
enum class PackageType : std::int32_t {
    // The default in ProductPackageAsset, PackageIcon and TowerAsset, so a record whose type was
    // never filled in is keyed None. It is still a defined value: fromNumber accepts 0, and
    // callers that need a real package must test for None themselves.
    None = 0,
    NormalChest = 1,
    PremiumChest = 2,
    SpecialChest = 3,
    GoldAd = 4,
    Gold1 = 5,
    Gold2 = 6,
    HeartAd = 7,
    Heart1 = 8,
    Heart2 = 9,
    DiamondAd = 10,
    Diamond1 = 11,
    Diamond2 = 12,
    Diamond3 = 13,
    Diamond4 = 14,
    Diamond5 = 15,
    GoldenKey1 = 16,
    GoldenKey2 = 17,
    // The three ad tickets stand in the order of DungeonType, so the package for a dungeon has the
    // number 18 plus the dungeon's number: Soul is 1 and gives 19. Reordering either enumeration
    // would break that match.
    GoldDungeonTicketAd = 18,
    SoulDungeonTicketAd = 19,
    TimeDungeonTicketAd = 20,
    MythicRelic1 = 21,
    MythicHero1 = 22,
    ExclusiveGrowthBundle = 23,
    HeartBundle = 24,
    CurrencyBundle = 25,
    LegendaryRelic1 = 26,
    AdFree = 27,
    StarterPack = 28,
    EternalTower = 29,
    // First of a block in the order of RitualType: Mage is 0 and gives 30, Divine is 3 and gives
    // 33. The block is full. A ritual numbered 4 would give 34, which is GoldDungeonTicketDiamond,
    // so the sum cannot be extended to a fifth ritual as the numbers stand.
    SoulRitualMage = 30,
    SoulRitualDragon = 31,
    SoulRitualKing = 32,
    SoulRitualDivine = 33,
    // A second block in DungeonType order, apart from the ad tickets at 18 to 20: here the base is
    // 34, so Time, numbered 2, gives 36.
    GoldDungeonTicketDiamond = 34,
    SoulDungeonTicketDiamond = 35,
    TimeDungeonTicketDiamond = 36,
};

// The general EnumTable is only declared, so this specialisation is what makes the enumeration
// satisfy NamedEnum. Without it, or in code that does not include this header, a call such as
// toString on a PackageType does not compile. The same holds for each table below.
template <>
struct EnumTable<PackageType> {
    // The text enumTypeName returns. It is a literal, not derived from the enumeration, so
    // renaming the type leaves it unchanged unless it is edited as well.
    static constexpr std::string_view typeName = "PackageType";
    // Lookups scan these rows from the top and return the first match. The compiler does not
    // compare the rows with the enumerators: a value left out still compiles, but toString returns
    // empty text for it, tryParse and fromNumber return nullopt, and isDefined is false. The names
    // point at string literals, so returned views stay valid for the whole run.
    static constexpr EnumEntry<PackageType> entries[] = {
        {PackageType::None, "None"},
        {PackageType::NormalChest, "NormalChest"},
        {PackageType::PremiumChest, "PremiumChest"},
        {PackageType::SpecialChest, "SpecialChest"},
        {PackageType::GoldAd, "GoldAd"},
        {PackageType::Gold1, "Gold1"},
        {PackageType::Gold2, "Gold2"},
        {PackageType::HeartAd, "HeartAd"},
        {PackageType::Heart1, "Heart1"},
        {PackageType::Heart2, "Heart2"},
        {PackageType::DiamondAd, "DiamondAd"},
        {PackageType::Diamond1, "Diamond1"},
        {PackageType::Diamond2, "Diamond2"},
        {PackageType::Diamond3, "Diamond3"},
        {PackageType::Diamond4, "Diamond4"},
        {PackageType::Diamond5, "Diamond5"},
        {PackageType::GoldenKey1, "GoldenKey1"},
        {PackageType::GoldenKey2, "GoldenKey2"},
        {PackageType::GoldDungeonTicketAd, "GoldDungeonTicketAd"},
        {PackageType::SoulDungeonTicketAd, "SoulDungeonTicketAd"},
        {PackageType::TimeDungeonTicketAd, "TimeDungeonTicketAd"},
        {PackageType::MythicRelic1, "MythicRelic1"},
        {PackageType::MythicHero1, "MythicHero1"},
        {PackageType::ExclusiveGrowthBundle, "ExclusiveGrowthBundle"},
        {PackageType::HeartBundle, "HeartBundle"},
        {PackageType::CurrencyBundle, "CurrencyBundle"},
        {PackageType::LegendaryRelic1, "LegendaryRelic1"},
        {PackageType::AdFree, "AdFree"},
        {PackageType::StarterPack, "StarterPack"},
        {PackageType::EternalTower, "EternalTower"},
        {PackageType::SoulRitualMage, "SoulRitualMage"},
        {PackageType::SoulRitualDragon, "SoulRitualDragon"},
        {PackageType::SoulRitualKing, "SoulRitualKing"},
        {PackageType::SoulRitualDivine, "SoulRitualDivine"},
        {PackageType::GoldDungeonTicketDiamond, "GoldDungeonTicketDiamond"},
        {PackageType::SoulDungeonTicketDiamond, "SoulDungeonTicketDiamond"},
        {PackageType::TimeDungeonTicketDiamond, "TimeDungeonTicketDiamond"},
    };
};

// The kind of a reward line. Numbered apart from PriceCurrency: convert by name, never by number.
enum class RewardType : std::int32_t {
    // There is no None here, and Diamond is both zero and the default of PackageItem. A reward
    // line that was never filled in therefore reads as 0 diamonds, not as an unknown kind.
    Diamond = 0,
    // Shows why numbers must not cross over: 1 is Gold here but Diamond in PriceCurrency. Passing
    // toString of this value to tryParse for PriceCurrency gives Gold, numbered 2 there.
    Gold = 1,
    Stamina = 2,
    GoldenKey = 3,
    MagicRune = 4,
    TimeRune = 5,
    // The dungeon tickets follow DungeonType from base 6, so Time gives 6 + 2 = 8. In
    // PriceCurrency the same three names start at 9.
    GoldDungeonTicket = 6,
    SoulDungeonTicket = 7,
    TimeDungeonTicket = 8,
    // From here to Relic the names have no counterpart in PriceCurrency, so a conversion by name
    // gives nullopt and the caller has to handle it.
    AdFree = 9,
    FreeAdTicket = 10,
    // For Hero and Relic the meaning of the line's itemId depends on randomAmount. With it set,
    // itemId 5 asks for a random Legendary one, because 5 is that number in HeroGrade; without it,
    // 5 is not a grade.
    Hero = 11,
    Relic = 12,
};

template <>
struct EnumTable<RewardType> {
    static constexpr std::string_view typeName = "RewardType";
    static constexpr EnumEntry<RewardType> entries[] = {
        {RewardType::Diamond, "Diamond"},
        {RewardType::Gold, "Gold"},
        {RewardType::Stamina, "Stamina"},
        {RewardType::GoldenKey, "GoldenKey"},
        {RewardType::MagicRune, "MagicRune"},
        {RewardType::TimeRune, "TimeRune"},
        {RewardType::GoldDungeonTicket, "GoldDungeonTicket"},
        {RewardType::SoulDungeonTicket, "SoulDungeonTicket"},
        {RewardType::TimeDungeonTicket, "TimeDungeonTicket"},
        {RewardType::AdFree, "AdFree"},
        {RewardType::FreeAdTicket, "FreeAdTicket"},
        {RewardType::Hero, "Hero"},
        {RewardType::Relic, "Relic"},
    };
};

// What a price is paid in.
enum class PriceCurrency : std::int32_t {
    // Zero and the default of PackagePricing, so pricing that was never filled in means free, with
    // a price of 0.
    Free = 0,
    Diamond = 1,
    Gold = 2,
    // The one currency for which isPricingIap is true. The product is then identified by the pid
    // of PackagePricing. The constructor that takes a currency and a price leaves pid empty, so it
    // has to be set separately.
    Iap = 3,
    Ad = 4,
    Stamina = 5,
    GoldenKey = 6,
    MagicRune = 7,
    TimeRune = 8,
    // Again in DungeonType order, here from base 9: Soul gives 9 + 1 = 10. Number 9 in RewardType
    // is AdFree.
    GoldDungeonTicket = 9,
    SoulDungeonTicket = 10,
    TimeDungeonTicket = 11,
};

// Nine names occur both here and in RewardType: Diamond, Gold, Stamina, GoldenKey, the two runes
// and the three dungeon tickets. Free, Iap and Ad exist only here. Renaming a shared row in one
// table alone would make the conversion by name fail at run time, not at compile time.
template <>
struct EnumTable<PriceCurrency> {
    static constexpr std::string_view typeName = "PriceCurrency";
    static constexpr EnumEntry<PriceCurrency> entries[] = {
        {PriceCurrency::Free, "Free"},
        {PriceCurrency::Diamond, "Diamond"},
        {PriceCurrency::Gold, "Gold"},
        {PriceCurrency::Iap, "Iap"},
        {PriceCurrency::Ad, "Ad"},
        {PriceCurrency::Stamina, "Stamina"},
        {PriceCurrency::GoldenKey, "GoldenKey"},
        {PriceCurrency::MagicRune, "MagicRune"},
        {PriceCurrency::TimeRune, "TimeRune"},
        {PriceCurrency::GoldDungeonTicket, "GoldDungeonTicket"},
        {PriceCurrency::SoulDungeonTicket, "SoulDungeonTicket"},
        {PriceCurrency::TimeDungeonTicket, "TimeDungeonTicket"},
    };
};

// Grade of a hero or relic; names are shown as grade labels.
enum class HeroGrade : std::int32_t {
    // Means no grade was set, the default in RelicAsset. It lies outside the 1 to 6 that a random
    // Hero or Relic line of PackageItem uses.
    None = 0,
    Common = 1,
    Magic = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    // The upper end of the range 1 to 6 described at PackageItem. A grade numbered 7 would fall
    // outside that rule, so both have to change together.
    Mythic = 6,
};

template <>
struct EnumTable<HeroGrade> {
    static constexpr std::string_view typeName = "HeroGrade";
    // Since these names reach the screen, editing a row's text changes the label. None has a row
    // too: its name is the word None, not empty text, and enumCount gives 7 for six real grades.
    static constexpr EnumEntry<HeroGrade> entries[] = {
        {HeroGrade::None, "None"},
        {HeroGrade::Common, "Common"},
        {HeroGrade::Magic, "Magic"},
        {HeroGrade::Rare, "Rare"},
        {HeroGrade::Epic, "Epic"},
        {HeroGrade::Legendary, "Legendary"},
        {HeroGrade::Mythic, "Mythic"},
    };
};

// Grade of a spell upgrade, wave bonus, curse, fate or equipment.
enum class GradeColor : std::int32_t {
    // The default grade of a SpellUpgradeAsset. These numbers span 0 to 6 like HeroGrade, but the
    // types are separate and the compiler rejects mixing them. Once turned into plain numbers they
    // look alike: 5 is Red here and Legendary there.
    None = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Red = 5,
    Cyan = 6,
};

template <>
struct EnumTable<GradeColor> {
    static constexpr std::string_view typeName = "GradeColor";
    static constexpr EnumEntry<GradeColor> entries[] = {
        {GradeColor::None, "None"},
        {GradeColor::White, "White"},
        {GradeColor::Green, "Green"},
        {GradeColor::Blue, "Blue"},
        {GradeColor::Purple, "Purple"},
        {GradeColor::Red, "Red"},
        {GradeColor::Cyan, "Cyan"},
    };
};

// Names serve as the class names of spells.
enum class SpellClass : std::int32_t {
    // The default class of a SpellAsset. It has a row in the table, so a loop over enumEntries
    // meets it before the four real classes and must skip it where only those are wanted.
    None = 0,
    Magic = 1,
    Chaos = 2,
    Nature = 3,
    Physic = 4,
};

template <>
struct EnumTable<SpellClass> {
    static constexpr std::string_view typeName = "SpellClass";
    static constexpr EnumEntry<SpellClass> entries[] = {
        {SpellClass::None, "None"},
        {SpellClass::Magic, "Magic"},
        {SpellClass::Chaos, "Chaos"},
        {SpellClass::Nature, "Nature"},
        {SpellClass::Physic, "Physic"},
    };
};

// Names complete the cache key of the dungeon-stage popup.
enum class DungeonType : std::int32_t {
    // No value stands for a missing dungeon, since zero is Gold. Where a dungeon may be absent,
    // keep the optional that tryParse or fromNumber returns rather than a default value. The
    // number is also the offset into the ticket blocks of PackageType, RewardType, PriceCurrency
    // and TimedRewardId.
    Gold = 0,
    Soul = 1,
    Time = 2,
};

template <>
struct EnumTable<DungeonType> {
    static constexpr std::string_view typeName = "DungeonType";
    static constexpr EnumEntry<DungeonType> entries[] = {
        {DungeonType::Gold, "Gold"},
        {DungeonType::Soul, "Soul"},
        {DungeonType::Time, "Time"},
    };
};

// The soul rituals.
enum class RitualType : std::int32_t {
    // Zero is a real ritual, so a zero-initialised value means Mage. The numbers serve as offsets
    // from 30 in PackageType, which is why Dragon, numbered 1, belongs to SoulRitualDragon at 31.
    Mage = 0,
    Dragon = 1,
    King = 2,
    Divine = 3,
};

template <>
struct EnumTable<RitualType> {
    static constexpr std::string_view typeName = "RitualType";
    static constexpr EnumEntry<RitualType> entries[] = {
        {RitualType::Mage, "Mage"},
        {RitualType::Dragon, "Dragon"},
        {RitualType::King, "King"},
        {RitualType::Divine, "Divine"},
    };
};

// The attendance events. Neither value means absent, so a zero-initialised id is the 14-day event.
// The numbers do not follow the length in the name: the 14-day event is 0 and the 7-day event 1.
enum class AttendanceEventId : std::int32_t {
    Attendance14Day = 0,
    Attendance7Day = 1,
};

template <>
struct EnumTable<AttendanceEventId> {
    static constexpr std::string_view typeName = "AttendanceEventId";
    static constexpr EnumEntry<AttendanceEventId> entries[] = {
        {AttendanceEventId::Attendance14Day, "Attendance14Day"},
        {AttendanceEventId::Attendance7Day, "Attendance7Day"},
    };
};

// The resource shown by the claim-reward popup.
enum class RewardResourceKind : std::int32_t {
    // Numbered apart from RewardType, and the names match only in part. Diamond is 2 here and 0
    // there, FreeAdTicket 3 here and 10 there, while IngameGold and Energy have no namesake, so
    // converting by name gives nullopt for those two.
    IngameGold = 0,
    Energy = 1,
    Diamond = 2,
    FreeAdTicket = 3,
};

template <>
struct EnumTable<RewardResourceKind> {
    static constexpr std::string_view typeName = "RewardResourceKind";
    static constexpr EnumEntry<RewardResourceKind> entries[] = {
        {RewardResourceKind::IngameGold, "IngameGold"},
        {RewardResourceKind::Energy, "Energy"},
        {RewardResourceKind::Diamond, "Diamond"},
        {RewardResourceKind::FreeAdTicket, "FreeAdTicket"},
    };
};

// How a timed reward refills.
enum class TimedStyle : std::int32_t {
    // The default of TimedRewardInfo. In a daily counter of this style timedHourEachStep is an
    // hour of the day; quests use this style too.
    FixedHour = 0,
    // Under this style the same field timedHourEachStep is a length, the hours per step. Changing
    // a record's style without changing that field therefore alters what its number means.
    Interval = 1,
};

template <>
struct EnumTable<TimedStyle> {
    static constexpr std::string_view typeName = "TimedStyle";
    static constexpr EnumEntry<TimedStyle> entries[] = {
        {TimedStyle::FixedHour, "FixedHour"},
        {TimedStyle::Interval, "Interval"},
    };
};

// The period of a timed reward.
enum class TimedCycle : std::int32_t {
    // The default cycle. A FixedHour counter with this cycle begins its day at the hour in
    // timedHourEachStep.
    Daily = 0,
    // With FixedHour, the hour in timedHourEachStep has no effect on this cycle.
    Weekly = 1,
};

template <>
struct EnumTable<TimedCycle> {
    static constexpr std::string_view typeName = "TimedCycle";
    static constexpr EnumEntry<TimedCycle> entries[] = {
        {TimedCycle::Daily, "Daily"},
        {TimedCycle::Weekly, "Weekly"},
    };
};

// The spells; names select the spell templates.
enum class SpellId : std::int32_t {
    // On a SpellUpgradeAsset this marks a spell training. Upgrades that belong to a spell also
    // start with None and get their id when the spell catalog sets it, so before that step the two
    // cannot be told apart by id.
    None = 0,
    // Spelled with a small b, unlike FireBall in SpellGroup. tryParse compares case, so neither
    // name is found in the other enumeration.
    Fireball = 1,
    SuperFireball = 2,
    ChaosBolt = 3,
    ForkedLightning = 4,
    EvilForkedLightning = 5,
    Axe = 6,
    SteelAxe = 7,
    Bomb = 8,
    PirateBomb = 9,
    Bone = 10,
    Blade = 11,
    KnifeAndFork = 12,
    BlackScythe = 13,
    EnergyBall = 14,
    CatBall = 15,
    MagicArrow = 16,
    Pistol = 17,
    ChaosticShot = 18,
    Hellfire = 19,
    LavaField = 20,
    IceField = 21,
    ThunderCalling = 22,
    DragonSpark = 23,
    RollingStone = 24,
    SwordWind = 25,
    BloodyWind = 26,
    IceBolt = 27,
    ChaosDragon = 28,
    BlackHole = 29,
    Tornado = 30,
    DustDevil = 31,
    Spark = 32,
    ShootingStar = 33,
    SkullMeteor = 34,
    Boomerang = 35,
    Shuriken = 36,
    CrossKnife = 37,
    PoisonCloud = 38,
    BabyDragon = 39,
    Laser = 40,
    DoubleLaser = 41,
    Missile = 42,
    MagicMissile = 43,
    Bubble = 44,
    EvilBubble = 45,
    EvilSpirit = 46,
    Thorns = 47,
    IronThorns = 48,
    // The highest spell number in use. As stored numbers may not change, a further spell takes 50
    // even when it is related to an earlier one, and its row goes at the end of the table.
    ChainLightning = 49,
};

template <>
struct EnumTable<SpellId> {
    static constexpr std::string_view typeName = "SpellId";
    // Holds fifty rows, None included, for 49 spells. A lookup walks them in order, so
    // ChainLightning is found only after all the others have been compared.
    static constexpr EnumEntry<SpellId> entries[] = {
        {SpellId::None, "None"},
        {SpellId::Fireball, "Fireball"},
        {SpellId::SuperFireball, "SuperFireball"},
        {SpellId::ChaosBolt, "ChaosBolt"},
        {SpellId::ForkedLightning, "ForkedLightning"},
        {SpellId::EvilForkedLightning, "EvilForkedLightning"},
        {SpellId::Axe, "Axe"},
        {SpellId::SteelAxe, "SteelAxe"},
        {SpellId::Bomb, "Bomb"},
        {SpellId::PirateBomb, "PirateBomb"},
        {SpellId::Bone, "Bone"},
        {SpellId::Blade, "Blade"},
        {SpellId::KnifeAndFork, "KnifeAndFork"},
        {SpellId::BlackScythe, "BlackScythe"},
        {SpellId::EnergyBall, "EnergyBall"},
        {SpellId::CatBall, "CatBall"},
        {SpellId::MagicArrow, "MagicArrow"},
        {SpellId::Pistol, "Pistol"},
        {SpellId::ChaosticShot, "ChaosticShot"},
        {SpellId::Hellfire, "Hellfire"},
        {SpellId::LavaField, "LavaField"},
        {SpellId::IceField, "IceField"},
        {SpellId::ThunderCalling, "ThunderCalling"},
        {SpellId::DragonSpark, "DragonSpark"},
        {SpellId::RollingStone, "RollingStone"},
        {SpellId::SwordWind, "SwordWind"},
        {SpellId::BloodyWind, "BloodyWind"},
        {SpellId::IceBolt, "IceBolt"},
        {SpellId::ChaosDragon, "ChaosDragon"},
        {SpellId::BlackHole, "BlackHole"},
        {SpellId::Tornado, "Tornado"},
        {SpellId::DustDevil, "DustDevil"},
        {SpellId::Spark, "Spark"},
        {SpellId::ShootingStar, "ShootingStar"},
        {SpellId::SkullMeteor, "SkullMeteor"},
        {SpellId::Boomerang, "Boomerang"},
        {SpellId::Shuriken, "Shuriken"},
        {SpellId::CrossKnife, "CrossKnife"},
        {SpellId::PoisonCloud, "PoisonCloud"},
        {SpellId::BabyDragon, "BabyDragon"},
        {SpellId::Laser, "Laser"},
        {SpellId::DoubleLaser, "DoubleLaser"},
        {SpellId::Missile, "Missile"},
        {SpellId::MagicMissile, "MagicMissile"},
        {SpellId::Bubble, "Bubble"},
        {SpellId::EvilBubble, "EvilBubble"},
        {SpellId::EvilSpirit, "EvilSpirit"},
        {SpellId::Thorns, "Thorns"},
        {SpellId::IronThorns, "IronThorns"},
        {SpellId::ChainLightning, "ChainLightning"},
    };
};

// Families of spells that buffs and relics address (the group is FireBall, the spell Fireball).
enum class SpellGroup : std::int32_t {
    // The default group of spells, upgrades and relics: no group was set.
    None = 0,
    // The only group without a spell of exactly the same name.
    FireBall = 1,
    // From here on each group shares its name with a spell but not its number: ForkedLightning is
    // 2 here and 4 in SpellId, Axe 3 here and 6 there. Casting a number from one type to the other
    // would silently select something else. A spell's group is read from SpellAsset::spellGroup.
    ForkedLightning = 2,
    Axe = 3,
    Bomb = 4,
    Blade = 5,
    EnergyBall = 6,
    MagicArrow = 7,
    Hellfire = 8,
    ThunderCalling = 9,
    RollingStone = 10,
    SwordWind = 11,
    IceBolt = 12,
    ChaosDragon = 13,
    BlackHole = 14,
    Tornado = 15,
    Spark = 16,
    ShootingStar = 17,
    Boomerang = 18,
    PoisonCloud = 19,
    BabyDragon = 20,
    Laser = 21,
    Missile = 22,
    Bubble = 23,
    Thorns = 24,
    ChainLightning = 25,
};

template <>
struct EnumTable<SpellGroup> {
    static constexpr std::string_view typeName = "SpellGroup";
    static constexpr EnumEntry<SpellGroup> entries[] = {
        {SpellGroup::None, "None"},
        {SpellGroup::FireBall, "FireBall"},
        {SpellGroup::ForkedLightning, "ForkedLightning"},
        {SpellGroup::Axe, "Axe"},
        {SpellGroup::Bomb, "Bomb"},
        {SpellGroup::Blade, "Blade"},
        {SpellGroup::EnergyBall, "EnergyBall"},
        {SpellGroup::MagicArrow, "MagicArrow"},
        {SpellGroup::Hellfire, "Hellfire"},
        {SpellGroup::ThunderCalling, "ThunderCalling"},
        {SpellGroup::RollingStone, "RollingStone"},
        {SpellGroup::SwordWind, "SwordWind"},
        {SpellGroup::IceBolt, "IceBolt"},
        {SpellGroup::ChaosDragon, "ChaosDragon"},
        {SpellGroup::BlackHole, "BlackHole"},
        {SpellGroup::Tornado, "Tornado"},
        {SpellGroup::Spark, "Spark"},
        {SpellGroup::ShootingStar, "ShootingStar"},
        {SpellGroup::Boomerang, "Boomerang"},
        {SpellGroup::PoisonCloud, "PoisonCloud"},
        {SpellGroup::BabyDragon, "BabyDragon"},
        {SpellGroup::Laser, "Laser"},
        {SpellGroup::Missile, "Missile"},
        {SpellGroup::Bubble, "Bubble"},
        {SpellGroup::Thorns, "Thorns"},
        {SpellGroup::ChainLightning, "ChainLightning"},
    };
};

// The achievements. Digits at the end of a name are part of the name and not the stored number:
// PassNight10 is 4, and 10 is PassDay10.
enum class AchievementId : std::int32_t {
    None = 0,
    PassNight1 = 1,
    PassNight3 = 2,
    PassNight5 = 3,
    PassNight10 = 4,
    PassNight15 = 5,
    PassNight20 = 6,
    PassDay1 = 7,
    PassDay3 = 8,
    PassDay5 = 9,
    PassDay10 = 10,
    PassDay15 = 11,
    PassDay20 = 12,
    KillReaper10 = 13,
    KillReaper50 = 14,
    KillReaper100 = 15,
    KillMonster500 = 16,
    KillMonster5000 = 17,
    KillMonster50000 = 18,
    UnlockHero2 = 19,
    UnlockHero5 = 20,
    CollectGemEpic1 = 21,
    CollectGemEpic10 = 22,
    CollectGemLegend1 = 23,
    CollectGemLegend10 = 24,
    CollectGemRed1 = 25,
    CollectGemRed10 = 26,
    CollectGemYellow1 = 27,
    CollectGemYellow10 = 28,
};

template <>
struct EnumTable<AchievementId> {
    static constexpr std::string_view typeName = "AchievementId";
    // The names differ only slightly from row to row, and a row pairing a value with a neighbour's
    // name would still compile. It would make toString and tryParse give the wrong achievement, so
    // check both halves of a row when editing.
    static constexpr EnumEntry<AchievementId> entries[] = {
        {AchievementId::None, "None"},
        {AchievementId::PassNight1, "PassNight1"},
        {AchievementId::PassNight3, "PassNight3"},
        {AchievementId::PassNight5, "PassNight5"},
        {AchievementId::PassNight10, "PassNight10"},
        {AchievementId::PassNight15, "PassNight15"},
        {AchievementId::PassNight20, "PassNight20"},
        {AchievementId::PassDay1, "PassDay1"},
        {AchievementId::PassDay3, "PassDay3"},
        {AchievementId::PassDay5, "PassDay5"},
        {AchievementId::PassDay10, "PassDay10"},
        {AchievementId::PassDay15, "PassDay15"},
        {AchievementId::PassDay20, "PassDay20"},
        {AchievementId::KillReaper10, "KillReaper10"},
        {AchievementId::KillReaper50, "KillReaper50"},
        {AchievementId::KillReaper100, "KillReaper100"},
        {AchievementId::KillMonster500, "KillMonster500"},
        {AchievementId::KillMonster5000, "KillMonster5000"},
        {AchievementId::KillMonster50000, "KillMonster50000"},
        {AchievementId::UnlockHero2, "UnlockHero2"},
        {AchievementId::UnlockHero5, "UnlockHero5"},
        {AchievementId::CollectGemEpic1, "CollectGemEpic1"},
        {AchievementId::CollectGemEpic10, "CollectGemEpic10"},
        {AchievementId::CollectGemLegend1, "CollectGemLegend1"},
        {AchievementId::CollectGemLegend10, "CollectGemLegend10"},
        {AchievementId::CollectGemRed1, "CollectGemRed1"},
        {AchievementId::CollectGemRed10, "CollectGemRed10"},
        {AchievementId::CollectGemYellow1, "CollectGemYellow1"},
        {AchievementId::CollectGemYellow10, "CollectGemYellow10"},
    };
};

// Every counted or accumulating reward; 31 to 55 are the quests.
enum class TimedRewardId : std::int32_t {
    // The default rewardId of TimedRewardInfo, for a rule not yet tied to a counter.
    None = 0,
    NormalChestAd = 1,
    NormalChestGold = 2,
    SpecialChestDiamond = 3,
    // Some names from here on also occur in PackageType under other numbers: MythicRelic1 is 4
    // here and 21 there. Others differ in name as well, such as HeartPack1 and Heart1, so neither
    // number nor name converts between the two types in general.
    MythicRelic1 = 4,
    MythicHero1 = 5,
    ExclusiveGrowthBundle = 6,
    HeartBundle = 7,
    LegendaryRelic1 = 8,
    DiamondShopAd = 9,
    HeartShopAd = 10,
    HeartPack1 = 11,
    HeartPack2 = 12,
    GoldShopAd = 13,
    GoldPack1 = 14,
    GoldPack2 = 15,
    GoldenKeyPack1 = 16,
    GoldenKeyPack2 = 17,
    // Dungeon tickets in DungeonType order from base 18, so Time gives 20.
    GoldDungeonTicket = 18,
    SoulDungeonTicket = 19,
    TimeDungeonTicket = 20,
    DailyLogin = 21,
    DiamondLobbyFree = 22,
    FreeAdTicketWatchAd = 23,
    FreeAdTicket30Mins = 24,
    FreeAdTicketBuyGem = 25,
    Stamina = 26,
    DailyDeal = 27,
    ResultDouble = 28,
    CumulativeReward = 29,
    QuickCumulativeReward = 30,
    // First quest number. The ten names with Qd run from here to 40. The steps of a quest come
    // from QuestAsset::questValue, which is stepLimit minus 1, and not from the digits in the
    // name: a stepLimit of 4 means 3 steps.
    QdLogin = 31,
    QdPlayStage1 = 32,
    QdPlayStage2 = 33,
    QdWinStage1 = 34,
    QdWinStage2 = 35,
    QdPlayDungeon1 = 36,
    QdPlayDungeon2 = 37,
    QdOpenNormalChest1 = 38,
    QdOpenSpecialChest1 = 39,
    QdBlackMarket1 = 40,
    // The fifteen names with Qw run from here to 55.
    QwWinStage3 = 41,
    QwWinStage7 = 42,
    QwWinStage10 = 43,
    QwPlayDungeon5 = 44,
    QwOpenNormalChest5 = 45,
    QwOpenNormalChest8 = 46,
    QwOpenNormalChest12 = 47,
    QwOpenSpecialChest3 = 48,
    QwOpenSpecialChest5 = 49,
    QwBlackMarket5 = 50,
    QwBlackMarket10 = 51,
    QwBlackMarket15 = 52,
    QwCompleteQd6 = 53,
    QwCompleteQd14 = 54,
    QwCompleteQd20 = 55,
    // The numbers go on after the quests, so a test for a quest needs both bounds: 31 or more
    // alone would also take in these three. They follow DungeonType from base 56, so Soul gives
    // 57.
    GoldDungeonTicketDiamond = 56,
    SoulDungeonTicketDiamond = 57,
    TimeDungeonTicketDiamond = 58,
};

template <>
struct EnumTable<TimedRewardId> {
    static constexpr std::string_view typeName = "TimedRewardId";
    static constexpr EnumEntry<TimedRewardId> entries[] = {
        {TimedRewardId::None, "None"},
        {TimedRewardId::NormalChestAd, "NormalChestAd"},
        {TimedRewardId::NormalChestGold, "NormalChestGold"},
        {TimedRewardId::SpecialChestDiamond, "SpecialChestDiamond"},
        {TimedRewardId::MythicRelic1, "MythicRelic1"},
        {TimedRewardId::MythicHero1, "MythicHero1"},
        {TimedRewardId::ExclusiveGrowthBundle, "ExclusiveGrowthBundle"},
        {TimedRewardId::HeartBundle, "HeartBundle"},
        {TimedRewardId::LegendaryRelic1, "LegendaryRelic1"},
        {TimedRewardId::DiamondShopAd, "DiamondShopAd"},
        {TimedRewardId::HeartShopAd, "HeartShopAd"},
        {TimedRewardId::HeartPack1, "HeartPack1"},
        {TimedRewardId::HeartPack2, "HeartPack2"},
        {TimedRewardId::GoldShopAd, "GoldShopAd"},
        {TimedRewardId::GoldPack1, "GoldPack1"},
        {TimedRewardId::GoldPack2, "GoldPack2"},
        {TimedRewardId::GoldenKeyPack1, "GoldenKeyPack1"},
        {TimedRewardId::GoldenKeyPack2, "GoldenKeyPack2"},
        {TimedRewardId::GoldDungeonTicket, "GoldDungeonTicket"},
        {TimedRewardId::SoulDungeonTicket, "SoulDungeonTicket"},
        {TimedRewardId::TimeDungeonTicket, "TimeDungeonTicket"},
        {TimedRewardId::DailyLogin, "DailyLogin"},
        {TimedRewardId::DiamondLobbyFree, "DiamondLobbyFree"},
        {TimedRewardId::FreeAdTicketWatchAd, "FreeAdTicketWatchAd"},
        {TimedRewardId::FreeAdTicket30Mins, "FreeAdTicket30Mins"},
        {TimedRewardId::FreeAdTicketBuyGem, "FreeAdTicketBuyGem"},
        {TimedRewardId::Stamina, "Stamina"},
        {TimedRewardId::DailyDeal, "DailyDeal"},
        {TimedRewardId::ResultDouble, "ResultDouble"},
        {TimedRewardId::CumulativeReward, "CumulativeReward"},
        {TimedRewardId::QuickCumulativeReward, "QuickCumulativeReward"},
        {TimedRewardId::QdLogin, "QdLogin"},
        {TimedRewardId::QdPlayStage1, "QdPlayStage1"},
        {TimedRewardId::QdPlayStage2, "QdPlayStage2"},
        {TimedRewardId::QdWinStage1, "QdWinStage1"},
        {TimedRewardId::QdWinStage2, "QdWinStage2"},
        {TimedRewardId::QdPlayDungeon1, "QdPlayDungeon1"},
        {TimedRewardId::QdPlayDungeon2, "QdPlayDungeon2"},
        {TimedRewardId::QdOpenNormalChest1, "QdOpenNormalChest1"},
        {TimedRewardId::QdOpenSpecialChest1, "QdOpenSpecialChest1"},
        {TimedRewardId::QdBlackMarket1, "QdBlackMarket1"},
        {TimedRewardId::QwWinStage3, "QwWinStage3"},
        {TimedRewardId::QwWinStage7, "QwWinStage7"},
        {TimedRewardId::QwWinStage10, "QwWinStage10"},
        {TimedRewardId::QwPlayDungeon5, "QwPlayDungeon5"},
        {TimedRewardId::QwOpenNormalChest5, "QwOpenNormalChest5"},
        {TimedRewardId::QwOpenNormalChest8, "QwOpenNormalChest8"},
        {TimedRewardId::QwOpenNormalChest12, "QwOpenNormalChest12"},
        {TimedRewardId::QwOpenSpecialChest3, "QwOpenSpecialChest3"},
        {TimedRewardId::QwOpenSpecialChest5, "QwOpenSpecialChest5"},
        {TimedRewardId::QwBlackMarket5, "QwBlackMarket5"},
        {TimedRewardId::QwBlackMarket10, "QwBlackMarket10"},
        {TimedRewardId::QwBlackMarket15, "QwBlackMarket15"},
        {TimedRewardId::QwCompleteQd6, "QwCompleteQd6"},
        {TimedRewardId::QwCompleteQd14, "QwCompleteQd14"},
        {TimedRewardId::QwCompleteQd20, "QwCompleteQd20"},
        {TimedRewardId::GoldDungeonTicketDiamond, "GoldDungeonTicketDiamond"},
        {TimedRewardId::SoulDungeonTicketDiamond, "SoulDungeonTicketDiamond"},
        {TimedRewardId::TimeDungeonTicketDiamond, "TimeDungeonTicketDiamond"},
    };
};

// The fields of a SpellStat.
enum class SpellStatType : std::int32_t {
    // Names no field, and makes the enumeration one larger than the eleven stats it lists.
    None = 0,
    Damage = 1,
    Cooldown = 2,
    Duration = 3,
    ProjectileSpeed = 4,
    ProjectileCount = 5,
    ProjectileInterval = 6,
    Range = 7,
    Penetration = 8,
    // CritRate and CritDamage also occur in BuffType, as 6 and 7 instead of 9 and 10. Number 6
    // here is ProjectileInterval, so a number must be read back with the type it was stored from.
    CritRate = 9,
    CritDamage = 10,
    DamageInterval = 11,
};

template <>
struct EnumTable<SpellStatType> {
    static constexpr std::string_view typeName = "SpellStatType";
    static constexpr EnumEntry<SpellStatType> entries[] = {
        {SpellStatType::None, "None"},
        {SpellStatType::Damage, "Damage"},
        {SpellStatType::Cooldown, "Cooldown"},
        {SpellStatType::Duration, "Duration"},
        {SpellStatType::ProjectileSpeed, "ProjectileSpeed"},
        {SpellStatType::ProjectileCount, "ProjectileCount"},
        {SpellStatType::ProjectileInterval, "ProjectileInterval"},
        {SpellStatType::Range, "Range"},
        {SpellStatType::Penetration, "Penetration"},
        {SpellStatType::CritRate, "CritRate"},
        {SpellStatType::CritDamage, "CritDamage"},
        {SpellStatType::DamageInterval, "DamageInterval"},
    };
};

// Kinds of bonus of research nodes and ritual items.
enum class BuffType : std::int32_t {
    // Means no kind of bonus; like the other None values it counts as defined, so isDefined does
    // not filter it out.
    None = 0,
    HeroAttackValue = 1,
    HeroAttackBuff = 2,
    StartCoin = 3,
    CoinGainRate = 4,
    RerollCount = 5,
    CritRate = 6,
    CritDamage = 7,
    ClassDamage = 8,
    SpellGroupStat = 9,
    // The scoped enumeration keeps this name apart from the SpellStat type held by
    // SpellUpgradeAsset; it must be written BuffType::SpellStat. It is also distinct from
    // SpellGroupStat, one number below.
    SpellStat = 10,
};

template <>
struct EnumTable<BuffType> {
    static constexpr std::string_view typeName = "BuffType";
    static constexpr EnumEntry<BuffType> entries[] = {
        {BuffType::None, "None"},
        {BuffType::HeroAttackValue, "HeroAttackValue"},
        {BuffType::HeroAttackBuff, "HeroAttackBuff"},
        {BuffType::StartCoin, "StartCoin"},
        {BuffType::CoinGainRate, "CoinGainRate"},
        {BuffType::RerollCount, "RerollCount"},
        {BuffType::CritRate, "CritRate"},
        {BuffType::CritDamage, "CritDamage"},
        {BuffType::ClassDamage, "ClassDamage"},
        {BuffType::SpellGroupStat, "SpellGroupStat"},
        {BuffType::SpellStat, "SpellStat"},
    };
};

}  // namespace Quorin
