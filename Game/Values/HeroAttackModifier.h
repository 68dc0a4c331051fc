#pragma once

namespace Quorin {

// Bonus to the hero's attack: attack power = (hero attack + Σ value) × (1 + Σ buff).
class HeroAttackModifier {
public:
    float value() const { return value_; }  // flat attack
    float buff() const { return buff_; }    // fraction of the attack multiplier

    void updateValue(float amount) { value_ += amount; }
    void updateBuff(float amount) { buff_ += amount; }
    void addBuff(const HeroAttackModifier& from) {
        value_ += from.value_;
        buff_ += from.buff_;
    }

private:
    float value_ = 0;
    float buff_ = 0;
};

}  // namespace Quorin
