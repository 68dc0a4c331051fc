/*
 * Fills a PersistenceContent from a fixed set of JSON content files and reports each problem as a
 * file, a path and a message. ContentPackReader::read makes one PackParser, whose run hands every
 * file to small per-record readers; a bad record does not stop the next, so one pass can collect
 * many errors. While reading, the parser notes where records came from and which heroes and relics
 * were mentioned. The checks across records use those notes and therefore run after the last file.
 * Checks registered through addCheck come last, on a pack that has produced no error so far.
 */
#include "AssetData/ContentPackReader.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Engine/Looks.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Quorin {

namespace {

using engine::JsonError;
using engine::JsonReader;
using nlohmann::json;

// A reader together with the value it reads, so that a list can be told from any other value.
struct In {
    JsonReader r;
    // Null when the value is absent. Otherwise it points into the document that PackParser::file
    // holds in a local variable, so an In must not be kept beyond that call.
    const json* v;

    // Gives null both for an absent key and for a value that is no object, so a chain of child
    // calls through absent values stays null instead of failing.
    const json* member(std::string_view key) const {
        if (!v || !v->is_object()) return nullptr;
        const auto it = v->find(std::string(key));
        return it == v->end() ? nullptr : &*it;
    }
    // Moves the reader and the raw pointer down together, so that r and v keep describing the same
    // value. Code that stepped only one of them would report errors at the wrong path.
    In child(std::string_view key) {
        const json* m = member(key);
        return In{r.child(key), m};
    }
    // An index past the end, or a value that is no array, gives a null v. The callers loop up to
    // the array's size after isList has accepted it, so they get a real element.
    In element(std::size_t index) {
        return In{r.element(index), v && v->is_array() && index < v->size() ? &(*v)[index] : nullptr};
    }
};

// Lends the reader tryParse as its way from a name to an enumerator. The callers join the result
// with && to a further test, so a range rule looks at the value only after it has been read and
// not at the default it started with.
template <NamedEnum E>
bool requiredEnum(JsonReader& r, std::string_view key, E& out) {
    return r.requiredEnum(key, out, [](std::string_view name) { return tryParse<E>(name); });
}

template <NamedEnum E>
bool optionalEnum(JsonReader& r, std::string_view key, E& out) {
    return r.optionalEnum(key, out, [](std::string_view name) { return tryParse<E>(name); });
}

// The record's key as shown in its path: "listHero[6](id=7)".
std::string recordPath(std::string_view list, std::size_t index, const json& record, std::string_view keyField) {
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    const json* key = &record;
    std::string_view rest = keyField;
    // Walks a dotted keyField one part at a time. For "timedInfo.rewardId" the first pass steps
    // into timedInfo and leaves "rewardId" in rest, and the second finds the id and leaves rest
    // empty. The walk ends with a null key as soon as a part is absent or its parent is no object.
    while (key && !rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string part(rest.substr(0, dot));
        // For a non-object the iterator is a filler: the next line tests is_object first and does
        // not compare it in that case.
        const auto it = key->is_object() ? key->find(part) : key->end();
        key = key->is_object() && it != key->end() ? &*it : nullptr;
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    // The suffix is best effort, because the path is built before the record has been checked: a
    // key that is absent or of another type just leaves "list[i]". The same happens to an object
    // record with an empty keyField, since key then still points to the record itself. Without a
    // dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is shown.
    if (key && (key->is_string() || key->is_number_integer()))
        path += "(" + std::string(keyField.substr(keyField.rfind('.') + 1)) + "=" +
                (key->is_string() ? key->get<std::string>() : key->dump()) + ")";
    return path;
}

// A Hero or Relic reward line, checked once every hero and relic is known.
struct ItemReference {
    std::string file;
    // Path of the reward object itself; checkReferences adds ".itemId" to it when it reports.
    std::string where;
    RewardType rewardType;
    // True when itemId holds the number of a HeroGrade instead of the id of one hero or relic.
    // noteReference decides this, and checkReferences then looks in the set of grades rather than
    // the set of ids.
    bool gradePlaceholder;
    std::int32_t itemId;
};

// Works for a single run: the notes in references_, placeOf_, stagePlace_ and unreadFiles_ are not
// cleared, so each read makes a new parser. It writes straight into the caller's content and error
// list, which must both outlive it.
class PackParser {
public:
    PackParser(PersistenceContent& out, std::vector<JsonError>& errors) : out_(out), errors_(errors) {}

    // Compares the error count at the end with the count at the start, so errors that were already
    // in the caller's list do not make this pack fail.
    bool run() {
        const std::size_t before = errors_.size();
        // None of the readers looks at the records of another file; whatever spans files waits for
        // checkPack. The order of these calls therefore decides the order of the error messages
        // and not whether the pack is accepted.
        file("registry.json", [&](In& top) { readRegistry(top); });
        file("heroes.json", [&](In& top) {
            readRecords(top, "listHero", "id", out_.listHero, [&](In& in, HeroAsset& h) { readHero(in, h); });
        });
        file("relics.json", [&](In& top) {
            readRecords(top, "listRelic", "id", out_.listRelic, [&](In& in, RelicAsset& a) { readRelic(in, a); });
        });
        file("spells.json", [&](In& top) {
            readRecords(top, "listSpellAsset", "spellId", out_.listSpellAsset,
                        [&](In& in, SpellAsset& a) { readSpell(in, a); });
        });
        file("spellTemplates.json", [&](In& top) {
            readRecords(top, "listSpellTemplateAsset", "spellId", out_.listSpellTemplateAsset,
                        [&](In& in, SpellTemplateAsset& a) { readSpellTemplate(in, a); });
        });
        file("spellTrainings.json", [&](In& top) {
            readRecords(top, "listSpellTrainingAsset", "id", out_.listSpellTrainingAsset,
                        [&](In& in, SpellUpgradeAsset& a) {
                            readUpgrade(in, a);
                            // readUpgrade also serves the upgrades inside a spell, where the group
                            // may be left out. The stricter rule for trainings is therefore
                            // applied here and not in the shared reader.
                            if (a.affectedGroup == SpellGroup::None)
                                in.r.fail("affectedGroup", "a training needs a spell group");
                        });
        });
        file("packages.json", [&](In& top) {
            readRecords(top, "listProductPackage", "packageType", out_.listProductPackage,
                        [&](In& in, ProductPackageAsset& a) {
                            // None is an enumerator like the others, so a successful read does not
                            // rule it out and it needs a test of its own. The && keeps an
                            // unreadable type from being reported a second time.
                            if (requiredEnum(in.r, "packageType", a.packageType) && a.packageType == PackageType::None)
                                in.r.fail("packageType", "a package needs a type");
                            readObject(in, "packagePricing", a.packagePricing, &PackParser::readPricing);
                            readList(in, "listPackage", a.listPackage, &PackParser::readItem, true);
                        });
        });
        file("quests.json", [&](In& top) {
            // The key lies one level down, so the path helper gets a dotted name and a quest is
            // shown as, for example, "listQuestAsset[0](rewardId=QdLogin)".
            readRecords(top, "listQuestAsset", "timedInfo.rewardId", out_.listQuestAsset,
                        [&](In& in, QuestAsset& a) { readQuest(in, a); });
        });
        file("towers.json", [&](In& top) {
            readRecords(top, "listTower", "id", out_.listTower, [&](In& in, TowerAsset& a) { readTower(in, a); });
        });
        file("collections.json", [&](In& top) {
            // One reader serves all three lists because they share a record type. Their ids also
            // share one number space, which checkPack tests over the three lists together.
            auto readOne = [&](In& in, CollectionAsset& a) { readCollection(in, a); };
            readRecords(top, "listCollectionHero", "id", out_.listCollectionHero, readOne);
            readRecords(top, "listCollectionRelic", "id", out_.listCollectionRelic, readOne);
            readRecords(top, "listCollectionCombination", "id", out_.listCollectionCombination, readOne);
        });
        file("research.json", [&](In& top) {
            readObject(top, "researchHeroRootAsset", out_.researchHeroRootAsset, &PackParser::readResearch);
            readObject(top, "researchSpellRootAsset", out_.researchSpellRootAsset, &PackParser::readResearch);
        });
        file("soulRituals.json", [&](In& top) {
            readMap(top, "mapListSoulRitualAsset", out_.mapListSoulRitualAsset,
                    [&](In& e, RitualType, ListSoulRitualAsset& v) {
                        // The readers take their In by non-const reference, so the child has to be
                        // a named variable and cannot be passed as a temporary.
                        In value = e.child("value");
                        readList(value, "listAsset", v.listAsset, &PackParser::readSoulRitual, true);
                    });
        });
        file("stages.json", [&](In& top) { readStages(top); });
        file("levels.json", [&](In& top) {
            // Levels are read without a key field, so their paths carry just the position, such as
            // "listLevelAsset[2]", and checkPack has no duplicate test for them.
            readRecords(top, "listLevelAsset", "", out_.listLevelAsset,
                        [&](In& in, LevelAsset& a) { readLevel(in, a); });
        });
        // Wave bonuses, curses and fates have the same fields and share this reader. Their ids are
        // compared within each list, so a curse and a fate may both use id 1.
        auto readBonus = [&](In& in, WaveBonusAsset& a) { readWaveBonus(in, a); };
        file("waveBonuses.json",
             [&](In& top) { readRecords(top, "listWaveBonusAsset", "id", out_.listWaveBonusAsset, readBonus); });
        file("curses.json", [&](In& top) { readRecords(top, "listCurseAsset", "id", out_.listCurseAsset, readBonus); });
        file("fates.json", [&](In& top) { readRecords(top, "listFateAsset", "id", out_.listFateAsset, readBonus); });
        file("equipment.json", [&](In& top) {
            readRecords(top, "listEquipmentAsset", "id", out_.listEquipmentAsset,
                        [&](In& in, EquipmentAsset& a) { readEquipment(in, a); });
            readMap(top, "mapSpellClassRuneAsset", out_.mapSpellClassRuneAsset,
                    [&](In& e, SpellClass cls, std::shared_ptr<EquipmentAsset>& v) {
                        // The map holds pointers, so the record must exist before readEquipment
                        // can fill it through the reference.
                        v = std::make_shared<EquipmentAsset>();
                        In value = e.child("value");
                        readEquipment(value, *v);
                        // The class is stated twice, as the map key and inside the rune, and the
                        // two must agree. The test on value.v skips this when there is no value,
                        // since affectedClass would then just be the default and the message would
                        // mislead.
                        if (value.v && v->affectedClass != cls)
                            value.r.fail("affectedClass", "a rune strengthens the class it is listed under");
                    });
        });
        file("attendanceEvents.json", [&](In& top) {
            readRecords(top, "listEventAttendanceAsset", "attendanceId", out_.listEventAttendanceAsset,
                        [&](In& in, EventAttendanceAsset& a) { readAttendance(in, a); });
        });
        file("achievements.json", [&](In& top) {
            readRecords(top, "listAchievementAsset", "achievementId", out_.listAchievementAsset,
                        [&](In& in, AchievementAsset& a) { readAchievement(in, a); });
        });
        // These two calls must stay last and in this order: checkPack looks at enemies and roads
        // as well as at all the lists above, and it would report them as absent if they were not
        // read yet.
        readBattleFiles();
        checkPack();
        return errors_.size() == before;
    }

private:
    PersistenceContent& out_;
    std::vector<JsonError>& errors_;
    // Name of the file being read. file() sets it before anything else, and the record readers
    // copy it into their errors and notes, so it is meaningful only while a body runs.
    std::string file_;
    // Collected by noteReference while files are read and resolved by checkReferences at the end.
    // This lets a reward in one file name a hero or relic from a file that is read later.
    std::vector<ItemReference> references_;
    std::set<std::string> unreadFiles_;  // already reported; their records are not asked for again
    // Where each keyed record was read, for duplicate and cross-record reports.
    std::map<std::string, std::map<std::string, std::string>> seen_;
    // Maps a record's address to its file and path. The address stays valid as a key because the
    // content's lists hold shared pointers: a growing vector moves the pointers and not the
    // records. Records embedded by value, such as upgrades or reward lines, have no entry here.
    std::map<const void*, std::pair<std::string, std::string>> placeOf_;
    std::map<std::int32_t, std::string> stagePlace_;  // where each stage was read, by stage id

    // Reports a problem when no JsonReader is at hand, as in the checks that run after the
    // documents are gone.
    void error(std::string file, std::string where, std::string message) {
        errors_.push_back(JsonError{std::move(file), std::move(where), std::move(message)});
    }

    // Reads one file, parses it and hands its top value to body. A file that cannot be read or
    // parsed gives one error, its body is skipped and the run goes on with the next file. Its name
    // goes into unreadFiles_ so that missing() does not add a line for every record the file would
    // have held.
    void file(std::string_view name, const std::function<void(In&)>& body) {
        file_ = std::string(name);
        std::string text;
        std::string why;
        if (!engine::ContentFiles::read(file_, text, why)) {
            error(file_, "", why);
            unreadFiles_.insert(file_);
            return;
        }
        JsonError parseError;
        const std::optional<json> doc = engine::Json::parseText(text, file_, parseError);
        if (!doc) {
            errors_.push_back(parseError);
            unreadFiles_.insert(file_);
            return;
        }
        // The reader and the raw pointer both refer to doc, which lives until this function
        // returns. Whatever the body wants to keep must be copied out, as the record readers do.
        In top{JsonReader(*doc, file_, "", errors_), &*doc};
        body(top);
        top.r.finish();
    }

    // Each record of a top-level list gets a reader of its own whose path names the record's key.
    template <class T, class F>
    void readRecords(In& top, std::string_view list, std::string_view keyField, std::vector<std::shared_ptr<T>>& out,
                     F&& readOne) {
        In items = top.child(list);
        if (!isList(items)) return;
        // A record is stored even when its fields had errors. The later checks can then still see
        // its id, and references to it do not produce a second, misleading report.
        for (std::size_t i = 0; i < items.v->size(); ++i) {
            const json& raw = (*items.v)[i];
            const std::string path = recordPath(list, i, raw, keyField);
            In in{JsonReader(raw, file_, path, errors_), &raw};
            auto record = std::make_shared<T>();
            readOne(in, *record);
            in.r.finish();
            // Must come before the push, because the move leaves record empty. The object itself
            // stays where it is, so the address noted here is the one checkPack later gets from
            // the list.
            placeOf_[record.get()] = {file_, path};
            out.push_back(std::move(record));
        }
    }

    // A map authored as a list of {"key": name, "value": ...} pairs; a key given twice is an error.
    template <NamedEnum K, class V, class F>
    void readMap(In& top, std::string_view list, std::map<K, V>& out, F&& readValue) {
        In items = top.child(list);
        if (!isList(items)) return;
        std::map<K, std::string> firstAt;
        for (std::size_t i = 0; i < items.v->size(); ++i) {
            In e = items.element(i);
            K key{};
            // The value is read even when the key is bad, so that its errors show up in the same
            // run. The pair is dropped only afterwards, as there is no key to store it under.
            const bool hasKey = requiredEnum(e.r, "key", key);
            V value{};
            readValue(e, key, value);
            if (!hasKey) continue;
            // emplace does nothing when the key is already there, so firstAt keeps the place of
            // the first pair and the first value stays in the map. If "Mage" were listed at
            // positions 0 and 3, the error would be raised at 3 and point back to 0.
            if (auto [it, fresh] = firstAt.emplace(key, e.r.path()); !fresh) {
                e.r.fail("key", "duplicate key " + std::string(toString(key)) + "; first at " + it->second);
                continue;
            }
            out[key] = std::move(value);
        }
    }

    // Tells the callers whether looping is possible. An absent list and a value of another type
    // both give false, and the callers then leave their output as it was.
    bool isList(In& in) {
        if (!in.v) return false;  // missing: reported by the reader
        if (!in.v->is_array()) {
            in.r.fail("", "expected an array, got " + engine::jsondetail::describe(*in.v));
            return false;
        }
        return true;
    }

    // Appends one T per array element through the given member function. An element is added even
    // if it had errors, so with an output that starts empty, out[i] comes from element i.
    // checkUpgradeIds relies on this when it rebuilds a path from an index.
    template <class T>
    void readList(In& parent, std::string_view key, std::vector<T>& out, void (PackParser::*readOne)(In&, T&),
                  bool required) {
        // Asking for a child that is absent would be reported as an error, so an optional list has
        // to leave before that happens.
        if (!required && !parent.r.has(key)) return;
        In items = parent.child(key);
        if (!isList(items)) return;
        for (std::size_t i = 0; i < items.v->size(); ++i) {
            In e = items.element(i);
            T value{};
            (this->*readOne)(e, value);
            out.push_back(std::move(value));
        }
    }

    // Reads one nested object into out. If the key is absent, out keeps the values it came with,
    // whether the key was required or not; required decides just whether the absence is reported.
    template <class T>
    void readObject(In& parent, std::string_view key, T& out, void (PackParser::*readOne)(In&, T&),
                    bool required = true) {
        if (!required && !parent.r.has(key)) return;
        In c = parent.child(key);
        if (c.v) (this->*readOne)(c, out);
    }

    void readColor(In& in, std::string_view key, engine::Color& out, bool required) {
        std::string text;
        // The has test keeps an absent optional colour away from the parser: text would still be
        // empty and would be reported as a malformed colour. out keeps its default in that case.
        const bool read = required ? in.r.required(key, text) : (in.r.has(key) && in.r.optional(key, text));
        if (!read) return;
        if (auto color = engine::parseHexColor(text))
            out = *color;
        else
            in.r.fail(key, "expected a colour #RRGGBB or #RRGGBBAA, got '" + text + "'");
    }

    // ---- embedded values ----

    void readValueFormation(In& in, ValueFormation& v) {
        in.r.required("value", v.value);
        in.r.optional("isPercentage", v.isPercentage);
    }

    // The increment's own keys lie beside "value" and "isPercentage" in the same JSON object,
    // which is why the simpler reader is called on the same In and not on a child.
    void readValueIncrement(In& in, ValueIncrement& v) {
        readValueFormation(in, v);
        in.r.optional("incrementValue", v.incrementValue);
        in.r.optional("incrementInterval", v.incrementInterval);
    }

    void readRange(In& in, MinMaxInt& v) {
        // Both flags are kept so that the bounds are compared only when both were read; otherwise
        // an authored min could be held against a default max. Equal bounds are allowed: 5 to 5
        // passes, 5 to 3 is reported.
        const bool hasMin = in.r.required("min", v.min);
        const bool hasMax = in.r.required("max", v.max);
        if (hasMin && v.min < 0) in.r.fail("min", "a reward range cannot go below 0");
        if (hasMin && hasMax && v.min > v.max) in.r.fail("", "min is above max");
    }

    // A negative amount would take from the player what the line is to grant.
    void checkAmount(In& in, std::int32_t amount) {
        if (amount < 0) in.r.fail("amount", "a reward amount cannot be negative");
    }

    // Queues the line for checkReferences and checks nothing itself, because the heroes and relics
    // may not all be known yet. Other reward types are not queued, so their itemId is not compared
    // with any record.
    void noteReference(In& in, const PackageItem& p) {
        if (p.rewardType != RewardType::Hero && p.rewardType != RewardType::Relic) return;
        // With a random amount, an itemId of 1 to 6 is taken as a grade. So itemId 4 means grade 4
        // when randomAmount is set and the hero or relic with id 4 when it is not, while a random
        // line with itemId 7 still names id 7.
        references_.push_back(ItemReference{file_, in.r.path(), p.rewardType,
                                            p.randomAmount && p.itemId >= 1 && p.itemId <= 6, p.itemId});
    }

    void readItem(In& in, PackageItem& p) {
        requiredEnum(in.r, "rewardType", p.rewardType);
        in.r.optional("randomAmount", p.randomAmount);
        // randomAmount decides which of the two amounts must be present: the range when it is set,
        // the fixed amount when it is not. The other one is still read if given, so its contents
        // are checked too. The flag must be read before this branch.
        if (p.randomAmount) {
            readObject(in, "rangedAmount", p.rangedAmount, &PackParser::readRange);
            in.r.optional("amount", p.amount);
        } else {
            in.r.required("amount", p.amount);
            readObject(in, "rangedAmount", p.rangedAmount, &PackParser::readRange, false);
        }
        in.r.optional("itemId", p.itemId);
        // Runs for both branches, since a random line may carry a fixed amount as well.
        checkAmount(in, p.amount);
        noteReference(in, p);
    }

    // A cell is a PackageItem with narrower rules: its type must be Hero or Relic and itemId is
    // required, where readItem leaves it optional. It does not read randomAmount, but it goes
    // through the same noteReference, so a cell that names an unknown hero or relic is reported
    // with the reward lines.
    void readCell(In& in, CollectionCell& c) {
        if (requiredEnum(in.r, "rewardType", c.rewardType) && c.rewardType != RewardType::Hero &&
            c.rewardType != RewardType::Relic)
            in.r.fail("rewardType", "a collection cell names a Hero or a Relic");
        in.r.required("itemId", c.itemId);
        in.r.optional("amount", c.amount);
        checkAmount(in, c.amount);
        in.r.required("unlockedLevel", c.unlockedLevel);
        in.r.required("levelRange", c.levelRange);
        noteReference(in, c);
    }

    void readPricing(In& in, PackagePricing& p) {
        requiredEnum(in.r, "priceCurrency", p.priceCurrency);
        in.r.optional("pid", p.pid);
        // The tests below concern the amount, so they are skipped when it could not be read.
        if (!in.r.optional("price", p.price)) return;
        if (p.price < 0) in.r.fail("price", "a price cannot be negative");
        // Free and Ad are the two currencies that may have a price of 0; any other needs an
        // amount. A price of -5 fails the test above and not the one below, so it is reported
        // once.
        const bool charged = p.priceCurrency != PriceCurrency::Free && p.priceCurrency != PriceCurrency::Ad;
        if (charged && p.price == 0)
            in.r.fail("price", "a price in " + std::string(toString(p.priceCurrency)) + " needs an amount");
        if (p.isPricingIap() && p.pid.empty()) in.r.fail("pid", "a store price needs a product id");
    }

    // Every stat is optional: an upgrade lists the ones it sets and the rest keep the defaults of
    // SpellStat. The "spellStat" object itself is required by readUpgrade, even if it is empty.
    void readSpellStat(In& in, SpellStat& s) {
        in.r.optional("damage", s.damage);
        in.r.optional("cooldown", s.cooldown);
        in.r.optional("duration", s.duration);
        in.r.optional("projectileSpeed", s.projectileSpeed);
        in.r.optional("projectileCount", s.projectileCount);
        in.r.optional("projectileInterval", s.projectileInterval);
        in.r.optional("range", s.range);
        in.r.optional("penetration", s.penetration);
        in.r.optional("critRate", s.critRate);
        in.r.optional("critDamage", s.critDamage);
        in.r.optional("damageInterval", s.damageInterval);
    }

    void readBuff(In& in, BuffFormation& b) {
        requiredEnum(in.r, "buffType", b.buffType);
        readObject(in, "buffValue", b.buffValue, &PackParser::readValueFormation);
    }

    void readTarget(In& in, BuffAffectedTarget& t) {
        optionalEnum(in.r, "affectedClass", t.affectedClass);
        optionalEnum(in.r, "affectedGroup", t.affectedGroup);
        optionalEnum(in.r, "affectedStat", t.affectedStat);
    }

    void readStringFormation(In& in, StringFormation& s) {
        in.r.required("content", s.content);
        readList(in, "listValue", s.listValue, &PackParser::readValueFormation, false);
    }

    // Unlike readStringFormation, this requires the list of values. An empty list still passes
    // here; readCollection refuses it for a collection's effect.
    void readStringValueIncrement(In& in, StringValueIncrement& s) {
        in.r.required("content", s.content);
        readList(in, "listValue", s.listValue, &PackParser::readValueIncrement, true);
    }

    // ---- records ----

    void readRegistry(In& top) {
        top.r.required("grayscaleMaterial", out_.grayscaleMaterial);
        top.r.required("defaultAvatar", out_.defaultAvatar);
        // The readers take whatever entries are given. Whether each grade and each class has one
        // is tested later, in checkRequired.
        readMap(top, "mapSpellClassColor", out_.mapSpellClassColor,
                [&](In& e, auto, engine::Color& v) { readColor(e, "value", v, true); });
        readMap(top, "mapGradeFrame", out_.mapGradeFrame,
                [&](In& e, auto, std::string& v) { e.r.required("value", v); });
        readMap(top, "mapQualityGradeColor", out_.mapQualityGradeColor,
                [&](In& e, auto, engine::Color& v) { readColor(e, "value", v, true); });
    }

    void readHero(In& in, HeroAsset& h) {
        in.r.required("id", h.id);
        in.r.required("displayName", h.displayName);
        // The range test relies on the numeric order of HeroGrade. It shuts out None and Common,
        // which is why checkRequired does not ask for a Common hero.
        if (requiredEnum(in.r, "grade", h.grade) && (h.grade < HeroGrade::Magic || h.grade > HeroGrade::Mythic))
            in.r.fail("grade", "a hero's grade is Magic to Mythic");
        if (requiredEnum(in.r, "exclusiveSpell", h.exclusiveSpell) && h.exclusiveSpell == SpellId::None)
            in.r.fail("exclusiveSpell", "a hero needs an exclusive spell");
        in.r.optional("primarySprite", h.primarySprite);
    }

    void readRelic(In& in, RelicAsset& a) {
        in.r.required("id", a.id);
        in.r.required("displayName", a.displayName);
        in.r.optional("icon", a.icon);
        // Relics may be Common, unlike heroes, so None is the one grade refused here.
        if (requiredEnum(in.r, "grade", a.grade) && a.grade == HeroGrade::None)
            in.r.fail("grade", "a relic needs a grade");
        optionalEnum(in.r, "affectedGroup", a.affectedGroup);
        in.r.required("effect", a.effect);
        readObject(in, "value1", a.value1, &PackParser::readValueIncrement, false);
        readObject(in, "value2", a.value2, &PackParser::readValueIncrement, false);
        readObject(in, "value3", a.value3, &PackParser::readValueIncrement, false);
    }

    // Shared by the six upgrades of a spell and by the spell trainings. A rule that holds for one
    // of the two belongs in its caller, as the group rule for trainings in run() shows.
    void readUpgrade(In& in, SpellUpgradeAsset& u) {
        in.r.required("id", u.id);
        requiredEnum(in.r, "grade", u.grade);
        optionalEnum(in.r, "affectedGroup", u.affectedGroup);
        in.r.required("displayName", u.displayName);
        in.r.optional("description", u.description);
        in.r.optional("value1", u.value1);
        in.r.optional("value2", u.value2);
        in.r.optional("value3", u.value3);
        readList(in, "listValue", u.listValue, &PackParser::readValueFormation, false);
        readObject(in, "spellStat", u.spellStat, &PackParser::readSpellStat);
    }

    void readExplosion(In& in, SpellExplosionTemplate& e) {
        in.r.required("radius", e.radius);
        in.r.optional("delayToEnableCollider", e.delayToEnableCollider);
        // Written as a negated comparison so that NaN fails too: every ordered comparison with NaN
        // is false, so "radius <= 0" would let it through.
        if (!(e.radius > 0)) in.r.fail("radius", "an explosion needs a radius above 0");
        if (!(e.delayToEnableCollider >= 0)) in.r.fail("delayToEnableCollider", "a delay cannot be negative");
    }

    // Whether the roles are the roster's is checked from above (ContentPackReader::addCheck).
    void readSpellTemplate(In& in, SpellTemplateAsset& a) {
        if (requiredEnum(in.r, "spellId", a.spellId) && a.spellId == SpellId::None)
            in.r.fail("spellId", "a spell template needs a spell id");
        in.r.optional("explodeOnProjectileHit", a.explodeOnProjectileHit);
        in.r.optional("poolSize", a.poolSize);
        in.r.optional("projectileRadius", a.projectileRadius);
        in.r.optional("strikeDelay", a.strikeDelay);
        in.r.optional("spinDegrees", a.spinDegrees);
        // The explosion is embedded by value and cannot be null, so this flag records whether one
        // was authored. Without it, a template without an explosion would look like one with
        // default numbers.
        a.hasExplosion = in.r.has("explosion");
        readObject(in, "explosion", a.explosion, &PackParser::readExplosion, false);
        // These limits are tested whether or not the keys were given, so the defaults in
        // SpellTemplateAsset have to satisfy them as well.
        if (a.poolSize < 1 || a.poolSize > 1000) in.r.fail("poolSize", "a pool holds 1 to 1000 copies");
        if (!(a.projectileRadius > 0)) in.r.fail("projectileRadius", "a shot needs a radius above 0");
        if (!(a.strikeDelay >= 0)) in.r.fail("strikeDelay", "a delay cannot be negative");
        // Zero and negative spins are allowed; the value just has to be finite, which rules out
        // infinities and NaN.
        if (!std::isfinite(a.spinDegrees)) in.r.fail("spinDegrees", "a spin must be a finite number");
        // Must come after hasExplosion is set. It ties the two settings together: exploding on a
        // hit without an explosion is reported, while an explosion that is not triggered by a hit
        // is accepted.
        if (a.explodeOnProjectileHit && !a.hasExplosion)
            in.r.fail("explodeOnProjectileHit", "a template that explodes on hit needs an explosion");
    }

    // A spell has one upgrade per level, 1 to 6 (6 awakens it).
    static constexpr std::size_t kSpellLevels = 6;

    void readSpell(In& in, SpellAsset& a) {
        if (requiredEnum(in.r, "spellId", a.spellId) && a.spellId == SpellId::None)
            in.r.fail("spellId", "a spell needs an id");
        if (requiredEnum(in.r, "spellGroup", a.spellGroup) && a.spellGroup == SpellGroup::None)
            in.r.fail("spellGroup", "a spell needs a group");
        if (requiredEnum(in.r, "spellClass", a.spellClass) && a.spellClass == SpellClass::None)
            in.r.fail("spellClass", "a spell needs a class");
        in.r.optional("isExclusive", a.isExclusive);
        in.r.required("displayName", a.displayName);
        in.r.optional("description", a.description);
        in.r.optional("icon", a.icon);
        in.r.optional("iconAwakening", a.iconAwakening);
        readList(in, "listUpgradeAsset", a.listUpgradeAsset, &PackParser::readUpgrade, true);
        // The has test prevents a second message when the list is absent altogether. Five
        // upgrades, for example, are reported as "got 5" on the list and not on one of its
        // elements.
        if (in.r.has("listUpgradeAsset") && a.listUpgradeAsset.size() != kSpellLevels)
            in.r.fail("listUpgradeAsset", "a spell has " + std::to_string(kSpellLevels) +
                                              " upgrades, one per level; got " +
                                              std::to_string(a.listUpgradeAsset.size()));
    }

    void readQuest(In& in, QuestAsset& q) {
        in.r.required("title", q.title);
        in.r.optional("description", q.description);
        // The info is read through its own reader so that errors name "timedInfo" in their path.
        // If the object is absent, the reads below fail and the tests joined to them with && are
        // not reached.
        In info = in.child("timedInfo");
        TimedRewardInfo& t = q.timedInfo;
        if (requiredEnum(info.r, "rewardId", t.rewardId) &&
            (t.rewardId < TimedRewardId::QdLogin || t.rewardId > TimedRewardId::QwCompleteQd20))
            info.r.fail("rewardId", "a quest's id is one of QdLogin to QwCompleteQd20");
        if (requiredEnum(info.r, "timedStyle", t.timedStyle) && t.timedStyle != TimedStyle::FixedHour)
            info.r.fail("timedStyle", "a quest counts in FixedHour periods");
        info.r.optional("timedHourEachStep", t.timedHourEachStep);
        // The limit is one above the number of steps: a quest with 3 steps has a limit of 4, and
        // the smallest quest, with 1 step, has 2.
        if (info.r.required("stepLimit", t.stepLimit) && t.stepLimit < 2)
            info.r.fail("stepLimit", "a quest's step limit is its steps plus one, at least 2");
        requiredEnum(info.r, "timedCycle", t.timedCycle);
        readObject(in, "packageItem", q.packageItem, &PackParser::readItem);
    }

    void readTower(In& in, TowerAsset& a) {
        in.r.required("id", a.id);
        in.r.required("displayName", a.displayName);
        in.r.optional("description", a.description);
        readObject(in, "effect", a.effect, &PackParser::readStringFormation);
        readObject(in, "pricing", a.pricing, &PackParser::readPricing);
        optionalEnum(in.r, "packageType", a.packageType);
    }

    void readCollection(In& in, CollectionAsset& a) {
        in.r.required("id", a.id);
        in.r.required("displayName", a.displayName);
        in.r.required("maxLevel", a.maxLevel);
        readList(in, "listCell", a.listCell, &PackParser::readCell, true);
        readObject(in, "effectIncrement", a.effectIncrement, &PackParser::readStringValueIncrement);
        // An empty list passes readStringValueIncrement, so the need for at least one value is
        // stated here. The has test avoids a second message when the whole effect is absent.
        if (in.r.has("effectIncrement") && a.effectIncrement.listValue.empty())
            in.r.fail("effectIncrement", "a collection's effect needs a value");
    }

    void readResearch(In& in, ResearchAsset& a) {
        readObject(in, "buffFormation", a.buffFormation, &PackParser::readBuff);
        readObject(in, "affectedTarget", a.affectedTarget, &PackParser::readTarget, false);
        readObject(in, "pricing", a.pricing, &PackParser::readPricing);
        in.r.optional("isListSerial", a.isListSerial);
        // Recursion builds the whole tree: each child is read by this same method into its
        // parent's list. A node without "listChildAsset" is a leaf and ends its branch. Depth
        // therefore follows the nesting of the JSON file.
        readList(in, "listChildAsset", a.listChildAsset, &PackParser::readResearch, false);
    }

    void readSoulRitual(In& in, SoulRitualAsset& a) {
        readObject(in, "buffFormation", a.buffFormation, &PackParser::readBuff);
        readObject(in, "affectedTarget", a.affectedTarget, &PackParser::readTarget, false);
        readObject(in, "pricing", a.pricing, &PackParser::readPricing);
        readObject(in, "chestReward", a.chestReward, &PackParser::readItem);
    }

    // Does the work of readRecords for a map keyed by stageId. Two stages with one id cannot both
    // be kept in a map, so duplicates have to be caught while reading and not by checkUnique
    // afterwards.
    void readStages(In& top) {
        In items = top.child("listStage");
        if (!isList(items)) return;
        std::map<std::int32_t, std::string> firstAt;
        for (std::size_t i = 0; i < items.v->size(); ++i) {
            const json& raw = (*items.v)[i];
            const std::string path = recordPath("listStage", i, raw, "stageId");
            In in{JsonReader(raw, file_, path, errors_), &raw};
            std::int32_t stageId = 0;
            const bool hasId = in.r.required("stageId", stageId);
            auto stage = std::make_shared<StageAsset>();
            // The stage is read before the id is judged, so that a stage with a bad or repeated id
            // still has its other errors reported in the same run.
            readStage(in, *stage);
            in.r.finish();
            if (!hasId) continue;
            // The first stage with an id wins: a later one is reported and dropped, and neither
            // the map nor stagePlace_ is changed by it.
            if (auto [it, fresh] = firstAt.emplace(stageId, path); !fresh) {
                error(file_, path, "duplicate stageId " + std::to_string(stageId) + "; first at " + it->second);
                continue;
            }
            // Kept in step with mapStageAsset, since checkBattleContent looks up the path by stage
            // id when a stage lists an unknown enemy.
            stagePlace_[stageId] = path;
            out_.mapStageAsset[stageId] = std::move(stage);
        }
    }

    void readStage(In& in, StageAsset& s) {
        // The battle divides by the round count less one and by the enemies per round plus one.
        const bool hasRounds = in.r.required("totalRounds", s.totalRounds);
        if (hasRounds && s.totalRounds < 2) in.r.fail("totalRounds", "a stage has at least 2 rounds");
        if (in.r.required("enemyLimit", s.enemyLimit) && s.enemyLimit < 0)
            in.r.fail("enemyLimit", "an enemy limit cannot be negative");
        in.r.required("firstRoundMonsterHp", s.firstRoundMonsterHp);
        in.r.required("lastRoundMonsterHp", s.lastRoundMonsterHp);
        in.r.optional("waveBonusRoundRange", s.waveBonusRoundRange);
        in.r.optional("eliteRoundRange", s.eliteRoundRange);
        // The upper limit is used only if totalRounds was read, because the default would give a
        // false report. With 20 rounds, boss rounds 1 to 20 pass, while 0 and 21 are reported.
        if (in.r.required("bossRoundId", s.bossRoundId) && hasRounds &&
            (s.bossRoundId < 1 || s.bossRoundId > s.totalRounds))
            in.r.fail("bossRoundId", "the boss round is one of the stage's rounds, 1 to " +
                                         std::to_string(s.totalRounds));
        in.r.optional("bossDuration", s.bossDuration);
        if (in.r.optional("monsterPerRound", s.monsterPerRound) && s.monsterPerRound < 1)
            in.r.fail("monsterPerRound", "a round spawns at least 1 enemy");
        if (in.r.optional("roundDuration", s.roundDuration) && s.roundDuration < 1)
            in.r.fail("roundDuration", "a round lasts at least 1 second");
        in.r.optional("coinPerMonster", s.coinPerMonster);
        // A list that was read but holds nothing is refused here. Whether its ids belong to real
        // enemies is checked in checkBattleContent, once enemies.json has been read.
        if (in.r.required("listAvailableEnemyId", s.listAvailableEnemyId) && s.listAvailableEnemyId.empty())
            in.r.fail("listAvailableEnemyId", "a stage needs at least one enemy id");
        readList(in, "listReward", s.listReward, &PackParser::readItem, false);
    }

    void readWave(In& in, EnemyWave& w) {
        in.r.required("enemyLevel", w.enemyLevel);
        in.r.required("hp", w.hp);
        in.r.required("speed", w.speed);
    }

    void readRound(In& in, LevelRound& r) { readList(in, "listWave", r.listWave, &PackParser::readWave, true); }

    void readLevel(In& in, LevelAsset& a) {
        in.r.optional("icon", a.icon);
        readList(in, "listRound", a.listRound, &PackParser::readRound, true);
        in.r.optional("listAvailableEnemyId", a.listAvailableEnemyId);
        readList(in, "listReward", a.listReward, &PackParser::readItem, false);
    }

    void readWaveBonus(In& in, WaveBonusAsset& a) {
        in.r.required("id", a.id);
        requiredEnum(in.r, "grade", a.grade);
        in.r.required("displayName", a.displayName);
        in.r.required("description", a.description);
        in.r.required("value1", a.value1);
        // The colour may be left out, and colorTextName then keeps its default; a colour that is
        // given but malformed is still an error.
        readColor(in, "colorTextName", a.colorTextName, false);
        in.r.optional("icon", a.icon);
    }

    // Serves both the equipment list and the runes per class. The class is optional here because
    // ordinary pieces may go without one; for a rune, run() compares it with the map key.
    void readEquipment(In& in, EquipmentAsset& a) {
        in.r.required("id", a.id);
        requiredEnum(in.r, "grade", a.grade);
        optionalEnum(in.r, "affectedClass", a.affectedClass);
        in.r.optional("icon", a.icon);
        in.r.required("displayName", a.displayName);
        in.r.optional("description", a.description);
        // Every piece adds its first value to the hero's attack when it is picked up.
        readList(in, "listValue", a.listValue, &PackParser::readValueFormation, true);
        if (in.r.has("listValue") && a.listValue.empty()) in.r.fail("listValue", "equipment needs at least one value");
    }

    void readAttendance(In& in, EventAttendanceAsset& a) {
        requiredEnum(in.r, "attendanceId", a.attendanceId);
        in.r.required("periodActivationDay", a.periodActivationDay);
        in.r.required("periodInactivationDay", a.periodInactivationDay);
        // The two lengths are judged together and give one message, and only when both keys are
        // present. An active length of 7 with an inactive length of 0 passes, while an active
        // length of 0 fails.
        if (in.r.has("periodActivationDay") && in.r.has("periodInactivationDay") &&
            (a.periodActivationDay < 1 || a.periodInactivationDay < 0))
            in.r.fail("", "an event is active for at least 1 day and inactive for 0 days or more");
        readList(in, "listReward", a.listReward, &PackParser::readItem, true);
        if (in.r.has("listReward") && a.listReward.empty())
            in.r.fail("listReward", "an event needs at least one reward");
    }

    void readAchievement(In& in, AchievementAsset& a) {
        requiredEnum(in.r, "achievementId", a.achievementId);
        in.r.required("title", a.title);
        in.r.optional("description", a.description);
        in.r.optional("icon", a.icon);
        in.r.required("completeValue", a.completeValue);
        readObject(in, "reward", a.reward, &PackParser::readItem);
    }

    // ---- checks across records ----

    template <class T, class Key>
    void checkUnique(const std::vector<std::shared_ptr<T>>& list, std::string_view what, Key key) {
        // Remembers the place of the first record for each key. Three records with one id give two
        // errors, both pointing to the first. The records stay in the list: the check reports and
        // changes nothing.
        std::map<std::string, std::string> firstAt;
        for (const auto& record : list) {
            // Expects records that came through readRecords, which fills placeOf_. For any other
            // pointer the lookup would insert an empty place, and the error would have no file or
            // path.
            const auto& [file, where] = placeOf_[record.get()];
            const std::string k = key(*record);
            if (auto [it, fresh] = firstAt.emplace(k, where); !fresh)
                error(file, where, "duplicate " + std::string(what) + " " + k + "; first at " + it->second);
        }
    }

    // Reports something absent from a whole file, so there is no path to give. It stays quiet when
    // the file itself could not be read, since that has been reported and each of its records
    // would count as absent.
    void missing(const std::string& file, const std::string& message) {
        if (!unreadFiles_.count(file)) error(file, "", message);
    }

    template <NamedEnum E>
    static std::string name(E value) {
        return std::string(toString(value));
    }

    // Runs after all files have been read. Duplicates, references and required records are
    // reported independently, so one failing group does not hide the others.
    void checkPack() {
        auto byId = [](const auto& r) { return std::to_string(r.id); };
        checkUnique(out_.listHero, "id", byId);
        checkUnique(out_.listRelic, "id", byId);
        checkUnique(out_.listTower, "id", byId);
        checkUnique(out_.listSpellAsset, "spellId", [](const SpellAsset& s) { return name(s.spellId); });
        checkUnique(out_.listSpellTrainingAsset, "id", byId);
        checkUnique(out_.listProductPackage, "packageType",
                    [](const ProductPackageAsset& p) { return name(p.packageType); });
        checkUnique(out_.listQuestAsset, "quest id", [](const QuestAsset& q) { return name(q.timedInfo.rewardId); });
        checkUnique(out_.listWaveBonusAsset, "id", byId);
        checkUnique(out_.listCurseAsset, "id", byId);
        checkUnique(out_.listFateAsset, "id", byId);
        checkUnique(out_.listEquipmentAsset, "id", byId);
        checkUnique(out_.listEventAttendanceAsset, "attendanceId",
                    [](const EventAttendanceAsset& e) { return name(e.attendanceId); });
        checkUnique(out_.listAchievementAsset, "achievementId",
                    [](const AchievementAsset& a) { return name(a.achievementId); });
        // The collection buff keys on the id across all three lists.
        std::vector<std::shared_ptr<CollectionAsset>> collections = out_.listCollectionHero;
        // Copying the lists copies the shared pointers and not the records, so the addresses are
        // the same and placeOf_ still finds each one. An id used by a hero collection and again by
        // a relic collection is thus reported.
        collections.insert(collections.end(), out_.listCollectionRelic.begin(), out_.listCollectionRelic.end());
        collections.insert(collections.end(), out_.listCollectionCombination.begin(),
                           out_.listCollectionCombination.end());
        checkUnique(collections, "collection id", byId);
        checkUpgradeIds();
        checkReferences();
        checkRequired();
        checkBattleContent();
    }

    // Upgrade ids must be unique over all spells and not just within one. Upgrades are embedded in
    // their spell and have no entry in placeOf_, so the path is put together from the spell's
    // place and the index. Training ids are compared separately, in checkPack.
    void checkUpgradeIds() {
        std::map<std::int32_t, std::string> firstAt;
        for (const auto& spell : out_.listSpellAsset) {
            const auto& [file, where] = placeOf_[spell.get()];
            for (std::size_t i = 0; i < spell->listUpgradeAsset.size(); ++i) {
                const std::string path = where + ".listUpgradeAsset[" + std::to_string(i) + "]";
                const std::int32_t id = spell->listUpgradeAsset[i].id;
                if (auto [it, fresh] = firstAt.emplace(id, path); !fresh)
                    error(file, path + ".id",
                          "duplicate upgrade id " + std::to_string(id) + "; first at " + it->second);
            }
        }
    }

    // Resolves what noteReference queued. It needs the complete hero and relic lists, and it
    // gathers ids and grades into sets first so that each reference takes one lookup.
    void checkReferences() {
        std::set<HeroGrade> heroGrades, relicGrades;
        std::set<std::int32_t> heroIds, relicIds;
        for (const auto& h : out_.listHero) heroIds.insert(h->id), heroGrades.insert(h->grade);
        for (const auto& r : out_.listRelic) relicIds.insert(r->id), relicGrades.insert(r->grade);
        for (const ItemReference& ref : references_) {
            const bool hero = ref.rewardType == RewardType::Hero;
            const char* kind = hero ? "hero" : "relic";
            if (ref.gradePlaceholder) {
                // The number is within 1 to 6, because noteReference sets the placeholder flag for
                // nothing else. A grade reference is met as soon as one hero or relic of that
                // grade exists, whichever id it has.
                const auto grade = static_cast<HeroGrade>(ref.itemId);
                if (!(hero ? heroGrades : relicGrades).count(grade))
                    error(ref.file, ref.where + ".itemId", std::string("no ") + kind + " of grade " + name(grade));
            } else if (!(hero ? heroIds : relicIds).count(ref.itemId)) {
                error(ref.file, ref.where + ".itemId",
                      std::string("no ") + kind + " has id " + std::to_string(ref.itemId));
            }
        }
        std::set<SpellId> spellIds;
        for (const auto& s : out_.listSpellAsset) spellIds.insert(s->spellId);
        // None is skipped because readHero has already reported it, or the field could not be read
        // at all.
        for (const auto& h : out_.listHero)
            if (h->exclusiveSpell != SpellId::None && !spellIds.count(h->exclusiveSpell)) {
                const auto& [file, where] = placeOf_[h.get()];
                error(file, where + ".exclusiveSpell", "no spell " + name(h->exclusiveSpell));
            }
    }

    // Records that the stores and the battle look up without a fallback.
    void checkRequired() {
        // The get calls stand for the lookups made later by other code: a record that cannot be
        // found here could not be found there either.
        if (!out_.getHero(7)) missing("heroes.json", "no hero with id 7, the hero every player starts with");
        if (!out_.getTower(1)) missing("towers.json", "no tower with id 1, the tower every player starts with");
        // Walking the enumerators ties the pack to the enum: a new PackageType makes every pack
        // without such a package fail. The loops over spells, groups, attendance events and
        // achievements below work the same way.
        for (const auto& entry : enumEntries<PackageType>())
            if (entry.value != PackageType::None && !out_.getProductPackage(entry.value))
                missing("packages.json", "no package of type " + std::string(entry.name));
        for (const auto& entry : enumEntries<SpellId>())
            if (entry.value != SpellId::None && !out_.getSpell(entry.value))
                missing("spells.json", "no spell " + std::string(entry.name));
        for (const auto& entry : enumEntries<SpellId>())
            if (entry.value != SpellId::None && !out_.getSpellTemplate(entry.value))
                missing("spellTemplates.json", "no template for spell " + std::string(entry.name));
        checkUnique(out_.listSpellTemplateAsset, "spellId", [](const SpellTemplateAsset& s) { return name(s.spellId); });
        std::set<SpellGroup> groups;
        for (const auto& s : out_.listSpellAsset) groups.insert(s->spellGroup);
        for (const auto& entry : enumEntries<SpellGroup>())
            if (entry.value != SpellGroup::None && !groups.count(entry.value))
                missing("spells.json", "no spell of group " + std::string(entry.name));
        // Counts through the numbers and casts each back, which relies on the quest ids being
        // consecutive. A gap in the numbering would be asked for as if it were a quest.
        for (std::int32_t number = toNumber(TimedRewardId::QdLogin); number <= toNumber(TimedRewardId::QwCompleteQd20);
             ++number)
            if (!out_.getQuest(static_cast<TimedRewardId>(number)))
                missing("quests.json", "no quest " + name(static_cast<TimedRewardId>(number)));
        for (const auto& entry : enumEntries<AttendanceEventId>())
            if (!out_.getEventAttendance(entry.value))
                missing("attendanceEvents.json", "no event " + std::string(entry.name));
        // The achievement store counts every one of them.
        for (const auto& entry : enumEntries<AchievementId>())
            if (entry.value != AchievementId::None && !out_.getAchievement(entry.value))
                missing("achievements.json", "no achievement " + std::string(entry.name));
        checkRequiredStages();
        checkRituals();
        std::set<HeroGrade> heroGrades, relicGrades;
        for (const auto& h : out_.listHero) heroGrades.insert(h->grade);
        for (const auto& r : out_.listRelic) relicGrades.insert(r->grade);
        // Chests and rewards draw these grades.
        for (auto g = toNumber(HeroGrade::Common); g <= toNumber(HeroGrade::Mythic); ++g) {
            const auto grade = static_cast<HeroGrade>(g);
            // readHero refuses Common heroes, so asking for one could not be met. Relics may be
            // Common and are asked for at every grade in the loop.
            if (grade != HeroGrade::Common && !heroGrades.count(grade))
                missing("heroes.json", "no hero of grade " + name(grade));
            if (!relicGrades.count(grade)) missing("relics.json", "no relic of grade " + name(grade));
        }
        // There is no exception for None here, so both maps need an entry for every HeroGrade
        // enumerator. The class colours below follow the same rule, while the runes leave None
        // out.
        for (const auto& entry : enumEntries<HeroGrade>()) {
            if (!out_.mapGradeFrame.count(entry.value))
                missing("registry.json", "mapGradeFrame has no entry for " + std::string(entry.name));
            if (!out_.mapQualityGradeColor.count(entry.value))
                missing("registry.json", "mapQualityGradeColor has no entry for " + std::string(entry.name));
        }
        for (const auto& entry : enumEntries<SpellClass>()) {
            if (!out_.mapSpellClassColor.count(entry.value))
                missing("registry.json", "mapSpellClassColor has no entry for " + std::string(entry.name));
            if (entry.value != SpellClass::None && !out_.mapSpellClassRuneAsset.count(entry.value))
                missing("equipment.json", "mapSpellClassRuneAsset has no rune for " + std::string(entry.name));
        }
        if (out_.listWaveBonusAsset.empty()) missing("waveBonuses.json", "no wave bonus");
        if (out_.listCurseAsset.empty()) missing("curses.json", "no curse");
        if (out_.listFateAsset.empty()) missing("fates.json", "no fate card");
        if (out_.listEquipmentAsset.empty()) missing("equipment.json", "no equipment");
    }

    void checkRequiredStages() {
        // Both ends are included: need(1, 42) asks for 42 stages and need(3001, 3001) for a single
        // one. Each absent stage gets its own message.
        auto need = [&](std::int32_t from, std::int32_t to) {
            for (std::int32_t id = from; id <= to; ++id)
                if (!out_.mapStageAsset.count(id))
                    missing("stages.json", "no stage with stageId " + std::to_string(id));
        };
        need(1, 42);       // the world map
        need(1001, 1010);  // the gold dungeon
        need(2001, 2010);  // the soul dungeon
        need(3001, 3001);  // the time dungeon
    }

    // ---- the battle's enemies, roads and hit-point curves ----

    void readBattleFiles() {
        file("enemies.json", [&](In& top) {
            readRecords(top, "listEnemyAsset", "id", out_.listEnemyAsset,
                        [&](In& in, EnemyAsset& a) { readEnemy(in, a); });
        });
        file("roads.json", [&](In& top) {
            readRecords(top, "listRoadAsset", "mapId", out_.listRoadAsset,
                        [&](In& in, RoadAsset& a) { readRoad(in, a); });
        });
        file("hpCurves.json", [&](In& top) {
            // The curves are single objects of the content and not records in a list, so they have
            // no place in placeOf_ and all their rules are tested while they are read.
            readObject(top, "monsterHpCurve", out_.monsterHpCurve, &PackParser::readHpCurve);
            readObject(top, "monsterHpCurveEndless", out_.monsterHpCurveEndless, &PackParser::readHpCurve);
        });
        file("resourceOffers.json", [&](In& top) { readResourceOffers(top); });
    }

    void readResourceOffers(In& top) {
        ResourceOfferAsset& o = out_.resourceOffers;
        // A price must cost something; an amount may be 0 (the offer then grants nothing).
        const auto amount = [&](std::string_view key, std::int32_t& v, bool isPrice) {
            // Each key is required, and the limit is tested only after a successful read. The flag
            // moves the lower limit by one: 0 passes as an amount and fails as a price.
            if (top.r.required(key, v) && (isPrice ? v < 1 : v < 0))
                top.r.fail(key, isPrice ? "a price must be above 0" : "an amount cannot be negative");
        };
        amount("staminaDiamondPrice", o.staminaDiamondPrice, true);
        amount("staminaForDiamonds", o.staminaForDiamonds, false);
        amount("staminaForAd", o.staminaForAd, false);
        amount("adFreeBonusDiamonds", o.adFreeBonusDiamonds, false);
        amount("adFreeBonusFreeAdTickets", o.adFreeBonusFreeAdTickets, false);
        amount("freeDiamondAmount", o.freeDiamondAmount, false);
        amount("freeDiamondsPerDay", o.freeDiamondsPerDay, false);
        amount("freeAdTicketsForAds", o.freeAdTicketsForAds, false);
        amount("freeAdTicketsForPlaying", o.freeAdTicketsForPlaying, false);
        amount("freeAdTicketsForPurchase", o.freeAdTicketsForPurchase, false);
        amount("dailyDealDiamonds", o.dailyDealDiamonds, false);
        amount("dailyDealHearts", o.dailyDealHearts, false);
        amount("dailyDealFreeAdTickets", o.dailyDealFreeAdTickets, false);
    }

    // Tests only keys that were authored, so a default is not questioned, unlike the limits in
    // readSpellTemplate. The comparisons are negated so that NaN counts as a failure.
    void positive(In& in, std::string_view key, float value, bool zeroAllowed = false) {
        if (in.r.has(key) && (zeroAllowed ? !(value >= 0) : !(value > 0)))
            in.r.fail(key, zeroAllowed ? "must be 0 or more" : "must be above 0");
    }

    void readEnemy(In& in, EnemyAsset& a) {
        if (in.r.required("id", a.id) && a.id < 1) in.r.fail("id", "an enemy id is 1 or more");
        in.r.required("displayName", a.displayName);
        in.r.required("look", a.look);
        in.r.optional("skin", a.skin);
        in.r.optional("animIdle", a.animIdle);
        in.r.optional("animMove", a.animMove);
        in.r.optional("animMoveTimeScale", a.animMoveTimeScale);
        in.r.optional("moveCycleSeconds", a.moveCycleSeconds);
        optionalEnum(in.r, "faceDirection", a.faceDirection);
        in.r.optional("size", a.size);
        in.r.optional("scale", a.scale);
        in.r.optional("hpFactor", a.hpFactor);
        in.r.optional("speedFactor", a.speedFactor);
        // The animation speed and the movement speed below may be 0, while the cycle length, size,
        // scale and hit-point factor must be above it. All values are read first, so one bad value
        // does not keep the others from being tested.
        positive(in, "animMoveTimeScale", a.animMoveTimeScale, true);
        positive(in, "moveCycleSeconds", a.moveCycleSeconds);
        positive(in, "size", a.size);
        positive(in, "scale", a.scale);
        positive(in, "hpFactor", a.hpFactor);
        positive(in, "speedFactor", a.speedFactor, true);
    }

    // Used for road corners, zone centres and zone sizes alike, so it sets no limits of its own.
    // readFacingZone adds the rule that a size must be positive.
    void readPoint(In& in, engine::Vector2& p) {
        in.r.required("x", p.x);
        in.r.required("y", p.y);
    }

    void readFacingOrder(In& in, FacingOrder& f) {
        requiredEnum(in.r, "faceDirection", f.faceDirection);
        optionalEnum(in.r, "reorder", f.reorder);
        in.r.optional("resetSortingGroupOrder", f.resetSortingGroupOrder);
        in.r.optional("newSortingOrder", f.newSortingOrder);
    }

    void readFacingZone(In& in, FacingZone& z) {
        readObject(in, "center", z.center, &PackParser::readPoint);
        readObject(in, "size", z.size, &PackParser::readPoint);
        if (in.r.has("size") && !(z.size.x > 0 && z.size.y > 0)) in.r.fail("size", "a zone has a width and a height above 0");
        readObject(in, "facingOrder", z.facingOrder, &PackParser::readFacingOrder);
    }

    void readRoad(In& in, RoadAsset& a) {
        in.r.required("mapId", a.mapId);
        readList(in, "listPoint", a.listPoint, &PackParser::readPoint, true);
        // A loop needs three corners that are not all in one place.
        std::size_t distinct = 0;
        for (std::size_t i = 0; i < a.listPoint.size(); ++i) {
            const engine::Vector2& p = a.listPoint[i];
            // The index wraps, so the last point is compared with the first and the closing side
            // of the loop is counted too. Points A, B, B, C give three sides with a length and
            // pass; A, B gives two and fails. For an empty list the loop does not run, so there is
            // no remainder by zero.
            const engine::Vector2& next = a.listPoint[(i + 1) % a.listPoint.size()];
            if (p.x != next.x || p.y != next.y) ++distinct;
        }
        if (in.r.has("listPoint") && distinct < 3) in.r.fail("listPoint", "a looped road needs at least 3 distinct points");
        readObject(in, "initFacingOrder", a.initFacingOrder, &PackParser::readFacingOrder);
        readList(in, "listFacingZone", a.listFacingZone, &PackParser::readFacingZone, false);
    }

    void readCurveKey(In& in, CurveKey& k) {
        in.r.required("time", k.time);
        in.r.required("value", k.value);
        in.r.optional("inTangent", k.inTangent);
        in.r.optional("outTangent", k.outTangent);
    }

    void readHpCurve(In& in, HpCurveAsset& c) {
        readList(in, "listKey", c.listKey, &PackParser::readCurveKey, true);
        // An absent list has already been reported, and calling the curve empty as well would
        // repeat that.
        if (!in.r.has("listKey")) return;
        if (c.listKey.empty()) in.r.fail("listKey", "a curve needs at least one key");
        // Starts at the second key, so a curve with one key passes. Times must rise strictly: 1,
        // 5, 5 is reported at listKey[2], which rules out two values for the same moment.
        for (std::size_t i = 1; i < c.listKey.size(); ++i)
            if (!(c.listKey[i].time > c.listKey[i - 1].time))
                in.r.fail("listKey[" + std::to_string(i) + "].time", "keys must come in rising time");
    }

    // Joins the battle files with the stages. It uses the enemy list, the road list and
    // stagePlace_, so both readBattleFiles and readStages must have run.
    void checkBattleContent() {
        checkUnique(out_.listEnemyAsset, "id", [](const EnemyAsset& e) { return std::to_string(e.id); });
        checkUnique(out_.listRoadAsset, "mapId", [](const RoadAsset& r) { return std::to_string(r.mapId); });
        // The director draws elites and bosses from these ids without asking the content.
        for (std::int32_t id = 101; id <= 108; ++id)
            if (!out_.getEnemy(id)) missing("enemies.json", "no elite enemy with id " + std::to_string(id));
        for (std::int32_t id = 1001; id <= 1006; ++id)
            if (!out_.getEnemy(id)) missing("enemies.json", "no boss enemy with id " + std::to_string(id));
        // Without enemies.json every id in every stage would look unknown, so the whole comparison
        // is skipped. Here error is used instead of missing, because the fault lies in a known
        // stage and can be shown with its exact path.
        if (!unreadFiles_.count("enemies.json"))
            for (const auto& [stageId, stage] : out_.mapStageAsset)
                for (std::size_t i = 0; i < stage->listAvailableEnemyId.size(); ++i)
                    if (const std::int32_t id = stage->listAvailableEnemyId[i]; !out_.getEnemy(id))
                        error("stages.json", stagePlace_[stageId] + ".listAvailableEnemyId[" + std::to_string(i) + "]",
                              "no enemy has id " + std::to_string(id));
        // One road for every map a stage is played on: the nine world maps and each dungeon's map.
        for (const std::int32_t mapId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1001, 2001, 3001})
            if (!out_.getRoad(mapId)) missing("roads.json", "no road for map " + std::to_string(mapId));
    }

    void checkRituals() {
        // Items per ritual; the ritual screen offers exactly this many.
        constexpr std::pair<RitualType, std::size_t> counts[] = {
            {RitualType::Mage, 20}, {RitualType::Dragon, 30}, {RitualType::King, 40}, {RitualType::Divine, 70}};
        // Looks for each ritual and then at the length of its list. A Mage list of 19 items is
        // reported with both numbers, 19 found and 20 needed.
        for (const auto& [ritual, count] : counts) {
            const auto it = out_.mapListSoulRitualAsset.find(ritual);
            if (it == out_.mapListSoulRitualAsset.end())
                missing("soulRituals.json", "no ritual " + name(ritual));
            else if (it->second.listAsset.size() < count)
                missing("soulRituals.json", "ritual " + name(ritual) + " has " +
                                                std::to_string(it->second.listAsset.size()) + " items; it needs " +
                                                std::to_string(count));
        }
    }
};

}  // namespace

namespace {
// The list is a static inside a function, so it is created on first use. Checks can thus be
// registered from the initialisers of other static objects without depending on the order in which
// source files are initialised.
std::vector<ContentPackReader::PackCheck>& packChecks() {
    static std::vector<ContentPackReader::PackCheck> checks;
    return checks;
}
}  // namespace

// Checks are kept for the life of the process and run in the order they were added, on each later
// read. A check must not call this itself: read is looping over the same vector, and adding to it
// can invalidate the loop.
void ContentPackReader::addCheck(PackCheck check) { packChecks().push_back(std::move(check)); }

// Records are written into out as they are read and are not taken back, so after a false result
// out is partly filled and should not be used. The readers append to its lists, so it is meant to
// arrive empty.
bool ContentPackReader::read(PersistenceContent& out, std::vector<JsonError>& errors) {
    const std::size_t before = errors.size();
    const bool parsed = PackParser(out, errors).run();
    // Only on a pack that read cleanly: the checks look records up without guarding every field.
    if (parsed)
        for (const PackCheck& check : packChecks()) check(out, errors);
    // The added checks make themselves heard through the error list, so the count is compared once
    // more. Errors the caller already had are part of before and do not matter.
    return parsed && errors.size() == before;
}

}  // namespace Quorin
