#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"

#include <map>

namespace Quorin {

// Damage fractions for the spells of one class.
class SpellClassDamageModifier {
public:
    const std::map<SpellClass, float>& mapClassDamage() const { return mapClassDamage_; }

    // Adds to the class's entry, creating it at `value` when absent.
    void update(SpellClass spellClass, float value);
    void addBuff(const SpellClassDamageModifier& from);
    // The class has an entry and it is not 0.
    bool hasValuedBuff(SpellClass spellClass) const;

private:
    std::map<SpellClass, float> mapClassDamage_;
};

}  // namespace Quorin
