#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Helper/CurrencyStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Toast.h"
#include "Helper/StoreBindings.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin::test {

// Every entry committed to the store's file, read straight from it: what a restart would find.
inline std::map<std::string, std::string> committedEntries(const std::string& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out[k ? k : ""] = v ? v : "";
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Grades of one chest table and where one ends and the next begins, as authored.
struct GradeRow {
    HeroGrade grade;
    float weight;
};

// Draws with a scripted unit value u (the draw is u x the weights' sum): at the largest u that
// still lands on a row's upper end the row wins; one step above, the next row.
inline void expectDraws(const WeightedRandomizer<HeroGrade>& rates, const std::vector<GradeRow>& rows) {
    float total = 0;
    for (const GradeRow& r : rows) total += r.weight;
    auto draw = [&](float u) {
        engine::Random::scriptFloats({u});
        return rates.getRandomObject();
    };
    EXPECT_EQ(draw(0), rows.front().grade);
    EXPECT_EQ(draw(1), rows.back().grade);
    float boundary = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        boundary += rows[i].weight;
        float u = boundary / total;
        while (std::lerp(0.0f, total, u) > boundary) u = std::nextafter(u, 0.0f);
        while (std::lerp(0.0f, total, std::nextafter(u, 1.0f)) <= boundary) u = std::nextafter(u, 1.0f);
        SCOPED_TRACE(std::string(toString(rows[i].grade)) + " ends at " + std::to_string(boundary));
        EXPECT_EQ(draw(u), rows[i].grade);
        EXPECT_EQ(draw(std::nextafter(u, 1.0f)), rows[i + 1].grade);
    }
    EXPECT_EQ(rates.Count(), static_cast<int>(rows.size()));
}

template <typename... Currency>
void resetCurrencies() {
    (Currency::resetInstance(), ...);
    ((Currency::refreshCounters = nullptr), ...);
}

inline void resetAllCurrencies() {
    resetCurrencies<DiamondCurrency, GoldCurrency, FreeAdTicketCurrency, GoldenKeyCurrency, MagicRuneCurrency,
                    TimeRuneCurrency, GoldDungeonTicketCurrency, SoulDungeonTicketCurrency, TimeDungeonTicketCurrency,
                    CrystalCurrency>();
}

// A temporary preference store, fresh currency stores, a popup hub whose toast is watched, the
// random source unscripted.
class StoreTest : public engine::test::EngineTest {
protected:
    struct ShownToast {
        std::string message;
        float lifeTime;
        bool operator==(const ShownToast&) const = default;
    };

    void SetUp() override {
        EngineTest::SetUp();
        resetAllCurrencies();
        StoreBindings::bind();
        engine::Random::clearScript();
        hub = engine::SceneObject::create("hub")->addComponent<CanvasGlobal>();
        clearToasts();
    }
    void TearDown() override {
        engine::Random::clearScript();
        resetAllCurrencies();
        EngineTest::TearDown();
    }

    // The hub's toast since the last clear (it keeps the last one shown).
    std::vector<ShownToast> toasts() const {
        const Toast* t = hub->toast.get();
        if (!t || t->lastMessage().empty()) return {};
        return {{t->lastMessage(), t->lastLifeTime()}};
    }
    void clearToasts() { hub->toast = engine::SceneObject::create("toast")->addComponent<Toast>(); }

    // Closes and opens the file, as a restart would: writes not yet saved are lost, and the
    // currency stores read again.
    void restart() {
        store.reopen();
        resetAllCurrencies();
    }
    std::map<std::string, std::string> committed() const { return committedEntries(store.file()); }

    TempPrefStore store;
    CanvasGlobal* hub = nullptr;
};

}  // namespace Quorin::test
