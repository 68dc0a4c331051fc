/*
 * Shows currency toasts and sells free-ad tickets for diamonds, drawing on the stores of both
 * currencies.
 */
#include "Helper/CurrencyStore.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void showCurrencyToast(const std::string& message, float lifeTime) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(message, lifeTime);
}

const std::vector<FreeAdTicketPack>& FreeAdTicketCurrency::listPack() {
    static const std::vector<FreeAdTicketPack> packs{{5, 300}, {10, 500}, {20, 900}};
    return packs;
}

bool FreeAdTicketCurrency::buyPack(int index) {
    const auto& packs = listPack();
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) return false;
    const FreeAdTicketPack& pack = packs[static_cast<std::size_t>(index)];
    // Diamonds paid and tickets received land in one commit.
    engine::PrefStore::Batch batch;
    // Payment comes first, so a refusal returns before tickets are granted. Index 1 takes 500
    // diamonds and gives 10 tickets.
    if (!DiamondCurrency::tryToConsume(pack.diamondPrice)) return false;
    update(pack.ticketAmount, true, true);
    return true;
}

}  // namespace Quorin
