#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DataManager.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/PrefKey.h"

namespace Quorin {

// The popup hub's toast, when a hub is live.
void showCurrencyToast(const std::string& message, float lifeTime);

// One countable currency of the player: the amount in memory, mirrored in the preference store
// under "ResourceHelper" + separator + the display name (absent: getDefaultValue, not written
// back). T is the concrete currency class; its one store is instance(), made on first use.
// No event is raised on a change: counters redraw only when a caller asks (willRefreshUi,
// refreshUi). Main thread only.
template <typename T>
class CurrencyStore : public PrefKeyHolder, public DataManager {
public:
    static constexpr float kToastLifeTime = 1.5f;
    // {0}: the display name.
    static constexpr std::string_view kInsufficientFormat = "Not enough {0}";

    // Made with T's default constructor and started (init) on first use, so that a write before
    // start-up can neither go under an uncomposed key nor overwrite the saved amount with 0.
    static T& instance() {
        if (!instance_) {
            instance_ = new T();
            instance_->init();
        }
        return *instance_;
    }
    // Drops the store; the next use makes a new one that reads the preference store again (a
    // restart, for tests). Pointers taken from instance() before dangle.
    static void resetInstance() {
        delete instance_;
        instance_ = nullptr;
    }

    static std::int32_t value() { return instance().value_; }
    // Writes the entry; flushes only when alsoSave.
    static void setValue(std::int32_t newValue, bool alsoSave) { instance().instanceSetValue(newValue, alsoSave); }
    // Adds a delta (negative spends without a test); 0 writes nothing. Then refreshes the
    // counters when willRefreshUi, also for 0.
    static void update(std::int32_t amount, bool alsoSave, bool willRefreshUi) {
        instance().instanceUpdate(amount, alsoSave);
        if (willRefreshUi) refreshUi();
    }
    // Spends `amount` when at least that much is held (saved, counters refreshed) and answers
    // true; else shows the shortfall toast and changes nothing. A negative amount is refused.
    static bool tryToConsume(std::int32_t amount) { return instance().instanceTryToConsume(amount); }
    static void refreshUi() { instance().internalRefreshUi(); }
    static void showInsufficientToast() {
        showCurrencyToast(StringUtility::FormatString(kInsufficientFormat, instance().getDisplayName()), kToastLifeTime);
    }

    // The redraw of this currency's counters on screen (refreshAll of its counter kind), set by
    // the counters; unset, a refresh does nothing (no counter shown).
    static inline std::function<void()> refreshCounters;

    // Composes the key anew and reads the amount. Safe to run again: it only reads.
    void init() override {
        prefKey_ = PrefKey(PrefKeyRoot::ResourceHelper);
        const std::array<PrefKey, 1> child{PrefKey(getDisplayName())};
        prefKey_.init(child);
        value_ = engine::PrefStore::getInt(prefKey_.key, getDefaultValue());
    }
    void lateInit() override {}

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }

    // The sum saturates at the ends of the 32-bit range instead of wrapping.
    void instanceUpdate(std::int32_t amount, bool alsoSave) {
        if (amount == 0) return;
        const std::int64_t sum = std::int64_t{value_} + amount;
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        instanceSetValue(static_cast<std::int32_t>(sum < lo ? lo : sum > hi ? hi : sum), alsoSave);
    }
    bool instanceTryToConsume(std::int32_t amount) {
        if (amount < 0) {
            // A spend that would grant: a caller's mistake, never a price.
            engine::Log::error("CurrencyStore", getDisplayName() + ": refused to consume a negative amount");
            return false;
        }
        if (value_ < amount) {
            showInsufficientToast();
            return false;
        }
        update(-amount, true, false);
        refreshUi();
        return true;
    }

    virtual std::string getDisplayName() const = 0;

protected:
    CurrencyStore() = default;

    virtual std::int32_t getDefaultValue() const { return 0; }
    virtual void internalRefreshUi() {
        if (refreshCounters) refreshCounters();
    }

private:
    void instanceSetValue(std::int32_t newValue, bool alsoSave) {
        value_ = newValue;
        engine::PrefStore::setInt(prefKey_.key, value_);
        if (alsoSave) engine::PrefStore::save();
    }

    PrefKey prefKey_{PrefKeyRoot::ResourceHelper};
    std::int32_t value_ = 0;
    static inline T* instance_ = nullptr;
};

class DiamondCurrency : public CurrencyStore<DiamondCurrency> {
public:
    std::string getDisplayName() const override { return "Diamond"; }
};

class GoldCurrency : public CurrencyStore<GoldCurrency> {
public:
    std::string getDisplayName() const override { return "Gold"; }
};

// What the free-ad-ticket screen sells for diamonds.
struct FreeAdTicketPack {
    std::int32_t ticketAmount = 0;
    std::int32_t diamondPrice = 0;
    FreeAdTicketPack(std::int32_t ticketAmount, std::int32_t diamondPrice)
        : ticketAmount(ticketAmount), diamondPrice(diamondPrice) {}
};

class FreeAdTicketCurrency : public CurrencyStore<FreeAdTicketCurrency> {
public:
    static const std::vector<FreeAdTicketPack>& listPack();

    // The pack at `index` for its diamonds, in one commit: false (nothing changed) for an index
    // outside listPack or too few diamonds, which shows the diamonds' shortfall toast. Refreshes
    // the counters of both currencies.
    static bool buyPack(int index);

    std::string getDisplayName() const override { return "Free Ad Ticket"; }
};

class GoldenKeyCurrency : public CurrencyStore<GoldenKeyCurrency> {
public:
    std::string getDisplayName() const override { return "Golden Key"; }
};

class MagicRuneCurrency : public CurrencyStore<MagicRuneCurrency> {
public:
    std::string getDisplayName() const override { return "Magic Rune"; }
};

class TimeRuneCurrency : public CurrencyStore<TimeRuneCurrency> {
public:
    std::string getDisplayName() const override { return "Time Rune"; }
};

// A new player may enter each dungeon once.
class GoldDungeonTicketCurrency : public CurrencyStore<GoldDungeonTicketCurrency> {
public:
    std::string getDisplayName() const override { return "Gold Dungeon Ticket"; }

protected:
    std::int32_t getDefaultValue() const override { return 1; }
};

class SoulDungeonTicketCurrency : public CurrencyStore<SoulDungeonTicketCurrency> {
public:
    std::string getDisplayName() const override { return "Soul Dungeon Ticket"; }

protected:
    std::int32_t getDefaultValue() const override { return 1; }
};

class TimeDungeonTicketCurrency : public CurrencyStore<TimeDungeonTicketCurrency> {
public:
    std::string getDisplayName() const override { return "Time Dungeon Ticket"; }

protected:
    std::int32_t getDefaultValue() const override { return 1; }
};

// An amount of a price currency.
struct Currency {
    PriceCurrency type = PriceCurrency::Free;
    std::int32_t value = 0;
    Currency(PriceCurrency type, std::int32_t value) : type(type), value(value) {}
};

// Not started at start-up; nothing grants or spends crystals.
class CrystalCurrency : public CurrencyStore<CrystalCurrency> {
public:
    std::string getDisplayName() const override { return "Crystal"; }
};

}  // namespace Quorin
