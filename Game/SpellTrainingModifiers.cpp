/*
 * Turns one training row into lasting bonuses. The row's id picks which fields its three values
 * feed: general stats go to the affected group's entry, while effects particular to one spell
 * family go to members of this object, which spell code reads through the getters. Numbers
 * accumulate over calls, so applying a row twice counts it twice, whereas repeating a flag changes
 * nothing. Values are added with their sign, so a shorter cooldown needs a negative value: -0.25
 * applied twice leaves -0.5.
 */
#include "Game/SpellTrainingModifiers.h"

#include "AssetData/SpellAsset.h"

namespace Quorin {

void SpellTrainingModifiers::applyTraining(const SpellUpgradeAsset& training) {
    // Fetched before the switch, so the group's entry exists whichever case runs. The additions
    // below write straight into the map through this reference.
    SpellStat& s = groupStat_.pullStatBuff(training.affectedGroup);
    // The three values have no fixed meaning; each case decides what they feed, so a row's content
    // and its case must be changed together.
    const float x = training.value1;
    const float y = training.value2;
    const float z = training.value3;
    switch (training.id) {
    case 102: case 103: case 104: case 105: case 106: case 108: case 109: case 110: case 112:
    case 113: case 115: case 116: case 119: case 120: case 121: case 122: case 172: case 178:
    case 183: case 185: case 187: case 189:
        s.damage += x;
        break;
    case 20: case 131: case 136: case 152: case 156: case 161: case 162: case 166: case 168:
    case 170: case 173: case 176: case 182: case 196: case 199: case 200: case 202:
        s.damage += x;
        s.cooldown += y;
        break;
    case 118: case 129: case 140: case 143: case 144: case 179: case 180: case 190:
        s.damage += x;
        s.critRate += y;
        break;
    case 107: case 114: case 141: case 145: case 163: case 169:
        s.damage += x;
        s.projectileSpeed += y;
        break;
    case 111: case 117: case 130: case 165: case 167: case 193:
        s.damage += x;
        s.range += y;
        break;
    case 135: case 138: case 142: case 154: case 195: case 201:
        s.damage += x;
        s.critDamage += y;
        break;
    case 146: case 151: case 177: case 197:
        s.damage += x;
        s.range += y;
        s.cooldown += z;
        break;
    case 157: case 171:
        s.damage += x;
        s.duration += y;
        break;
    // Added directly rather than through SpellStat::update, so a fractional count is kept here
    // instead of being truncated.
    case 128: case 132: case 137:
        s.projectileCount += x;
        break;
    // Only the family value changes; the group's stat stays as it was.
    case 123: fireballStunDuration_ += x; break;
    case 124:
        s.damage += x;
        babyDragonCountBuff_ += y;
        break;
    case 125: boomerangSlow_ = true; break;
    case 126: hellfireSlow_ = true; break;
    case 127:
        s.projectileSpeed += x;
        poisonCloudSlowBuff_ += y;
        break;
    case 133: s.duration += x; break;
    case 134: s.critRate += x; break;
    case 139:
        s.damage += x;
        s.projectileSpeed += y;
        rollingStoneShortKnockback_ = true;
        break;
    case 147: s.projectileSpeed += x; break;
    // The flag takes no number and y is not read, so the range bonus comes from z.
    case 148:
        s.damage += x;
        blackHoleStrongSlow_ = true;
        s.range += z;
        break;
    case 149:
        s.damage += x;
        s.projectileCount += y;
        s.critDamage += z;
        break;
    case 150:
        energyBallNoStun_ = true;
        s.damage += x;
        break;
    case 153:
        s.damage += x;
        s.range += y;
        tornadoStill_ = true;
        break;
    case 155:
        s.damage += x;
        poisonCloudPulseDelay_ += y;
        s.duration += z;
        break;
    case 158:
        s.damage += x;
        s.range += y;
        sparkStill_ = true;
        break;
    case 159:
        s.damage += x;
        s.projectileCount += y;
        s.cooldown += z;
        break;
    case 160:
        s.damage += x;
        s.critRate += y;
        chaosDragonCountBuff_ += z;
        break;
    case 164:
        s.damage += x;
        s.cooldown += y;
        forkLightningPerEnemy_ = true;
        break;
    case 174:
        s.damage += x;
        s.range += y;
        poisonCloudNoCrit_ = true;
        break;
    // As with 148, the numbers used are x and z, with the flag set between them.
    case 175:
        s.damage += x;
        boomerangSingle_ = true;
        s.critRate += z;
        break;
    case 181:
        s.damage += x;
        iceBoltSlow_ = true;
        break;
    case 184:
        s.damage += x;
        forkLightningNoStun_ = true;
        s.critDamage += y;
        break;
    // Only z is read here; x and y have no effect for this id.
    case 186:
        thornsSlow_ = true;
        s.range += z;
        break;
    case 188:
        s.projectileCount += x;
        chainLightningStunDuration_ += y;
        break;
    // The order is swapped against most cases: x feeds the stun duration and y the damage. Case
    // 194 does the same.
    case 191:
        energyBallStunDuration_ += x;
        s.damage += y;
        break;
    case 192:
        s.damage += x;
        s.cooldown += y;
        s.projectileSpeed += z;
        break;
    case 194:
        shootingStarStunDuration_ += x;
        s.damage += y;
        break;
    case 198: s.critDamage += x; break;
    case 203:
        s.damage += x;
        s.cooldown += y;
        s.duration += z;
        break;
    case 204:
        s.damage += x;
        s.projectileCount += y;
        break;
    case 205:
        s.damage += x;
        forkLightningStunDuration_ += y;
        break;
    case 206:
        s.damage += x;
        s.critRate += y;
        s.duration += z;
        break;
    case 207:
        s.projectileCount += x;
        s.cooldown += y;
        break;
    // The third value goes to the spark family's own stun value, not to the group's duration.
    case 208:
        s.damage += x;
        s.cooldown += y;
        sparkStunValue_ += z;
        break;
    default: break;
    }
}

}  // namespace Quorin
