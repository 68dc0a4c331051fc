/*
 * Fills a weighted pool with the battle's curses, lets the spinner pick one, reveals its text when
 * the animation ends and passes it to onGetCursed on confirm.
 */
#include "Popup/PopupCurse.h"

#include "Helper/IngameResourceHolder.h"
#include "Helper/CurseCatalog.h"

namespace Quorin {

void PopupCurse::onFirstFrame() {
    listRatedAsset.clear();
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance())
        for (const auto& asset : holder->listCurseAsset)
            if (asset) listRatedAsset.Add(asset, CurseCatalog::getCurseRateByGrade(asset->grade));
    // With no curse to give nothing could ever be confirmed.
    if (!spinner.spin(listRatedAsset)) Close();
}

void PopupCurse::onTweenAnimationComplete() {
    const auto curse = spinner.resultAs<CurseAsset>();
    spinner.reveal(curse ? CurseCatalog::getStringCurseEffect(*curse) : std::string());
}

void PopupCurse::onClickButtonConfirm() {
    if (!spinner.canConfirm() || isClosing()) return;
    // Read before Close; a result that is not a curse comes back null and skips the callback.
    const auto curse = spinner.resultAs<CurseAsset>();
    Close();
    if (curse && onGetCursed) onGetCursed(*curse);
}

}  // namespace Quorin
