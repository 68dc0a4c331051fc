#pragma once

#include "Engine/Component.h"

#include <cstdint>

namespace Quorin {

// The component on the root of each spell's director template. Its attacks and stats come with
// the spells; for now it is the type that the catalog hands out and the spell's level.
class SpellDirector : public engine::Component {
public:
    // The spell's level in the current battle, 1 to 6 (6 = awakened).
    std::int32_t spellLevel() const { return spellLevel_; }
    void upgradeLevel() { ++spellLevel_; }

private:
    std::int32_t spellLevel_ = 1;
};

}  // namespace Quorin
