#pragma once

namespace Quorin {

// The templates of the battle's wave-bonus, curse, fate and equipment popups, laid out on the
// design canvas (1080 wide) around its centre. Their looks are named "Choice…" and "Equip…"
// (content/looks.json). Each is destroyed when hidden, so every opening deals afresh.
class BattleChoiceTemplates {
public:
    static constexpr int kWaveBonusCards = 3;
    static constexpr int kSpinCells = 5;
    static constexpr float kSpinSeconds = 1.2f;

    static void registerAll();
};

}  // namespace Quorin
