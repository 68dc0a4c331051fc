/*
 * Turns total experience into a level, the amount earned within it and its span, then writes these
 * and the user name to whichever widgets are set. progressOf does the arithmetic from its argument
 * and the curve alone, and refresh only displays the result.
 */
#include "Game/Lobby/UiUserProfile.h"

#include <algorithm>

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/ExperienceCurve.h"
#include "Helper/UserProfile.h"

namespace Quorin {

namespace {

constexpr std::string_view kLevelPrefix = "Lv.";

// Where level `level` starts; the first level starts at 0.
std::int64_t levelStart(int level) { return level <= 1 ? 0 : ExperienceCurve::getXpOfLevel(level); }

}  // namespace

std::string UiUserProfile::LevelProgress::text() const { return StringUtility::GetString(into, "/", span); }

// If level 4 starts at 300 and level 5 at 500, 350 xp at level 4 gives into 50 and span 200:
// "50/200", a fraction of 0.25.
UiUserProfile::LevelProgress UiUserProfile::progressOf(std::int64_t xp) {
    LevelProgress p;
    p.level = ExperienceCurve::xpToLevelRounded(xp);
    const std::int64_t start = levelStart(p.level);
    if (p.level >= ExperienceCurve::kMaxLevel) {
        // The curve ends here: the last level reads full.
        p.into = p.span = std::max<std::int64_t>(0, xp - start);
        return p;
    }
    p.span = levelStart(p.level + 1) - start;
    // Keeps the fraction within 0 and 1 even if the curve's level and start disagree.
    p.into = std::clamp<std::int64_t>(xp - start, 0, p.span);
    return p;
}

void UiUserProfile::refresh() {
    const UserProfile* user = UserProfile::mainUser();
    if (!user) return;
    const LevelProgress p = progressOf(user->xp);
    if (engine::Text* name = textName.get()) name->text = user->username;
    if (engine::Text* level = textLevel.get()) level->text = NumberFormatter::formatLevel(p.level, kLevelPrefix);
    if (engine::Text* progress = textLevelProgress.get()) progress->text = p.text();
    if (engine::Slider* bar = levelProgressBar.get()) bar->setNormalizedValue(p.fraction());
}

}  // namespace Quorin
