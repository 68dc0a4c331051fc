#pragma once

#include "Game/Values/SpellStat.h"

namespace Quorin {

// Stat bonuses for every spell.
class SpellStatModifier {
public:
    SpellStat& stat() { return stat_; }
    const SpellStat& stat() const { return stat_; }

    void addBuff(const SpellStatModifier& from) { stat_.addBuff(from.stat_); }

private:
    SpellStat stat_;
};

}  // namespace Quorin
