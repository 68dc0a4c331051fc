/*
 * Hands the main player to the concrete counter's draw, which formats the coin or fate-card amount
 * into a text or switches the heart icons.
 */
#include "Game/Bastovar/UiIngameCounter.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Game/PlayerMain.h"

namespace Quorin {

template <typename Changed>
void UiIngameCounter<Changed>::refresh() {
    if (const PlayerMain* player = PlayerMain::instance()) draw(*player);
}

// refresh is defined in this file, so the template is instantiated here for each record the
// counters use; a counter on another record needs its own line.
template class UiIngameCounter<OnIngameCoinUpdatedEvent>;
template class UiIngameCounter<OnIngameFateCardUpdatedEvent>;

void UiIngameCoin::draw(const Player& player) {
    if (textValue) textValue->text = NumberFormatter::formatNumber(player.currencyCoinInt(), prefix, suffix);
}

void UiIngameGold::draw(const Player& player) {
    if (textAmount) textAmount->text = NumberFormatter::shortenAmount1M(player.currencyCoinInt(), prefix);
}

void UiIngameFate::draw(const Player& player) {
    if (textValue) textValue->text = NumberFormatter::formatNumber(player.currencyFateCard(), prefix, suffix);
}

void UiPlayerHeart::draw(const Player& player) {
    const int count = player.currencyFateCard();
    // A count of 2 with five icons turns on 0 and 1 and turns off 2 to 4; a count above the list's
    // size turns on all that are set.
    for (std::size_t i = 0; i < listHeart.size(); ++i)
        if (listHeart[i]) listHeart[i]->setActive(static_cast<int>(i) < count);
}

}  // namespace Quorin
