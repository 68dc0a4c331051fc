#pragma once

namespace Quorin {

class SpellDirector;
class SpellTrainingModifiers;
struct SpellUpgradeAsset;

// What family code reads of a director: its player's trainings and its current upgrade record.
// None when the director, its player or its record is missing.
const SpellTrainingModifiers* trainingOf(const SpellDirector* director);
const SpellUpgradeAsset* upgradeOf(const SpellDirector* director);
// value1..3 of the current upgrade record; 0 without one.
float value1Of(const SpellDirector* director);
float value2Of(const SpellDirector* director);
float value3Of(const SpellDirector* director);

}  // namespace Quorin
