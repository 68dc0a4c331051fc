/*
 * Turns a curve name into an Ease value, and an Ease value with a progress t into eased progress.
 * Neither function keeps state between calls. ease settles the two ends first, so its formulas see
 * only t strictly between 0 and 1. easeFromName computes its result from the order of the
 * enumerators, so a new family must be added to kFamilies and to the enumeration at the same
 * place, and to the switch.
 */
#include "Engine/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;       // period 0.3 on the 10 t scale
// Used with 20 t, so one ring spans 4.5 / 20 = 0.225 of t, which is 0.45 of the half it lies in.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float outBounce(float t) {
    // n is d squared, so the four arcs meet at exactly 1 before rounding. For t = 0.5 the second
    // arc applies: t becomes 0.5 - 0.5455 = -0.0455, and n * t * t + 0.75 = 0.765625.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Each family's In, Out and InOut follow one another in the enumeration.
constexpr std::array<std::string_view, 10> kFamilies = {"sine", "quad",  "cubic", "quart",   "quint",
                                                        "expo", "circ",  "back",  "elastic", "bounce"};

float pow2(float t) { return t * t; }
float pow3(float t) { return t * t * t; }
float pow4(float t) { return pow2(pow2(t)); }
float pow5(float t) { return pow4(t) * t; }

}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
    if (sameLetters(name, "linear")) return Ease::Linear;
    constexpr std::array<std::string_view, 3> kDirections = {"in-", "out-", "in-out-"};
    // Longest direction first, so "in-out-quad" is not read as "in-" + "out-quad".
    for (int d = 2; d >= 0; --d) {
        const std::string_view direction = kDirections[static_cast<std::size_t>(d)];
        // A name no longer than the direction is skipped, so "in-" alone never reaches the family
        // search.
        if (name.size() <= direction.size() || !sameLetters(name.substr(0, direction.size()), direction)) continue;
        const std::string_view family = name.substr(direction.size());
        // Three enumerators per family give InSine + 3 f + d: "out-cubic" has f = 2 and d = 1, so
        // InSine + 7, which is OutCubic.
        for (std::size_t f = 0; f < kFamilies.size(); ++f)
            if (sameLetters(family, kFamilies[f]))
                return static_cast<Ease>(static_cast<int>(Ease::InSine) + static_cast<int>(f) * 3 + d);
        return std::nullopt;
    }
    return std::nullopt;
}

float ease(Ease kind, float t) {
    // The ends are fixed here so that no curve's rounding can leave a tween short of its target.
    if (!(t > 0)) return 0;
    // The test above is written as !(t > 0) so that NaN also gives 0. Past this line the square
    // roots below get no negative argument.
    if (t >= 1) return 1;
    switch (kind) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;

        case Ease::InQuad: return pow2(t);
        case Ease::OutQuad: return 1 - pow2(1 - t);
        // The first half is the In curve at double speed and half height, the second its mirror
        // image: 0.25 gives 0.125 and 0.75 gives 0.875. The cubic, quartic and quintic versions
        // work alike, with factors 4, 8 and 16.
        case Ease::InOutQuad: return t < 0.5f ? 2 * pow2(t) : 1 - pow2(-2 * t + 2) / 2;

        case Ease::InCubic: return pow3(t);
        case Ease::OutCubic: return 1 - pow3(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * pow3(t) : 1 - pow3(-2 * t + 2) / 2;

        case Ease::InQuart: return pow4(t);
        case Ease::OutQuart: return 1 - pow4(1 - t);
        case Ease::InOutQuart: return t < 0.5f ? 8 * pow4(t) : 1 - pow4(-2 * t + 2) / 2;

        case Ease::InQuint: return pow5(t);
        case Ease::OutQuint: return 1 - pow5(1 - t);
        case Ease::InOutQuint: return t < 0.5f ? 16 * pow5(t) : 1 - pow5(-2 * t + 2) / 2;

        // Just above t = 0 this gives about 2^-10, roughly 0.001, so the exact 0 comes only from
        // the fixed end.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;

        case Ease::InCirc: return 1 - std::sqrt(1 - pow2(t));
        case Ease::OutCirc: return std::sqrt(1 - pow2(t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - pow2(2 * t))) / 2 : (std::sqrt(1 - pow2(-2 * t + 2)) + 1) / 2;

        // At t = 0.5 this is 0.3377 - 0.4254 = -0.0877, so callers must cope with negative
        // progress.
        case Ease::InBack: return (kBack + 1) * pow3(t) - kBack * pow2(t);
        case Ease::OutBack: return 1 + (kBack + 1) * pow3(t - 1) + kBack * pow2(t - 1);
        case Ease::InOutBack:
            return t < 0.5f ? pow2(2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (pow2(2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;

        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;

        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half runs a whole bounce at half height: t = 0.75 gives (1 + outBounce(0.5)) / 2 =
        // 0.8828125.
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace engine
