/*
 * Registers one builder for each shop popup. A builder stretches the root, adds the popup
 * component, lets panel() make the titled background with its close button, and places the offers
 * as children of that panel, so their positions count from the panel's centre. Purchase buttons
 * call whichever component owns the offer: the popup itself, a row, or an offer component added to
 * the panel. Where a price can change, the component keeps the button or its caption and writes
 * the price there.
 */
#include "Popup/ShopTemplates.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PrefabCatalog.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Popup/ILvBlackMarket.h"
#include "Popup/ILvFreeAdTicket.h"
#include "Popup/ItemPackageIap.h"
#include "Popup/PanelDailyDeal.h"
#include "Popup/PanelRemoveAd.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupRemoveAd.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// Unlike a plain background, the returned panel is meant to be the parent of the popup's content.
// The close lambda takes the base Popup, so one helper serves each popup class passed as P.
template <typename P>
SceneObject* panel(SceneObject& root, P* popup, Vector2 size, const std::string& title) {
    SceneObject* o = picture(root, "Panel", size, {0, 0}, "ShopPopupPanel", true)->owner();
    // Clear of the close button in the corner.
    label(*o, "Title", {size.x - 260, 80}, {0, size.y / 2 - 60}, 52, title);
    // On an 860 wide panel the button covers 325 to 415, while the title is 600 wide and ends at
    // 300, which leaves 25 between them.
    button(*o, "ButtonClose", {90, 90}, {size.x / 2 - 60, size.y / 2 - 60}, popup, [](Popup& p) { p.Close(); }, "X", "ShopButtonClose", 36);
    return o;
}

void buyStamina() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupBuyStamina>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupBuyStamina>();
        SceneObject* p = panel(root, popup, {860, 900}, "Stamina");
        SceneObject* diamond = picture(*p, "OfferDiamond", {360, 420}, {-200, 40}, "ShopCell")->owner();
        picture(*diamond, "Icon", {140, 140}, {0, 100}, "Sprites/RewardIcons/Stamina");
        popup->textAmountDiamond = label(*diamond, "Amount", {340, 60}, {0, -10}, 44);
        // The price is the button's own caption, so only the text is kept and the button starts
        // without one.
        popup->textDiamondPrice = button(*diamond, "ButtonBuy", {300, 100}, {0, -130}, popup, [](PopupBuyStamina& s) { s.onClickButtonBuyWithDiamond(); }, "", "ShopButtonBuy", 36)
                                      ->m_Text;
        SceneObject* ad = picture(*p, "OfferAd", {360, 420}, {200, 40}, "ShopCell")->owner();
        picture(*ad, "Icon", {140, 140}, {0, 100}, "Sprites/RewardIcons/Stamina");
        popup->textAmountFree = label(*ad, "Amount", {340, 60}, {0, -10}, 44);
        button(*ad, "ButtonAd", {300, 100}, {0, -130}, popup, [](PopupBuyStamina& s) { s.onClickButtonGetAd(); }, "Watch Ad", "ShopButtonAd", 36);
        SceneObject* countdown = box(*p, "Countdown", {800, 70}, {0, -300});
        // Positive shows the running countdown and negative the full notice, in the order of the
        // field's name; both fill the same box.
        auto* node = countdown->addComponent<ItemNode>();
        node->itemPositive = box(*countdown, "Counting", {800, 70}, {0, 0});
        popup->textCountdownTime = label(*node->itemPositive, "Time", {800, 70}, {0, 0}, 36);
        node->itemNegative = box(*countdown, "Full", {800, 70}, {0, 0});
        label(*node->itemNegative, "Label", {800, 70}, {0, 0}, 36, "Stamina is full");
        popup->nodeCountdown_Full = node;
    });
}

// The row only holds texts and its button; taps go to the popup. onClick is a plain function
// pointer, so it takes lambdas without captures, and a pack's index has to be written inside its
// lambda instead of being captured from a loop.
ILvFreeAdTicket* ticketRow(SceneObject& parent, PopupFreeAdTicket* popup, const std::string& name, Vector2 at,
                           const std::string& sprite, const std::string& caption,
                           void (*onClick)(PopupFreeAdTicket&)) {
    SceneObject* o = picture(parent, name, {800, 130}, at, "ShopCell")->owner();
    auto* row = o->addComponent<ILvFreeAdTicket>();
    picture(*o, "Icon", {90, 90}, {-330, 0}, "Sprites/RewardIcons/FreeAdTicket");
    row->textAmount = label(*o, "Amount", {160, 60}, {-200, 0}, 40);
    row->textCondition = label(*o, "Condition", {300, 60}, {30, 0}, 30);
    ButtonText* b = button(*o, "Button", {220, 100}, {270, 0}, popup, onClick, caption, sprite, 36);
    // The same text as the button's caption, so writing a price here replaces a caption such as
    // "Claim".
    row->textPrice = b->m_Text;
    row->button = b;
    return row;
}

void freeAdTicket() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupFreeAdTicket>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupFreeAdTicket>();
        SceneObject* p = panel(root, popup, {900, 1400}, "Free Ad Tickets");
        popup->textAmount = label(*p, "Balance", {800, 60}, {0, 560}, 40);
        popup->itemAd = ticketRow(*p, popup, "RowAd", {0, 420}, "ShopButtonClaim", "Claim",
                                  [](PopupFreeAdTicket& s) { s.onClickButtonClaimAd(); });
        // This refers to the row's own amount text, not a second label, so a write through either
        // field shows in the same place.
        popup->textRewardAmountAd = popup->itemAd->textAmount;
        popup->item30Mins = ticketRow(*p, popup, "Row30Mins", {0, 270}, "ShopButtonClaim", "Claim",
                                      [](PopupFreeAdTicket& s) { s.onClickButtonClaim30Mins(); });
        popup->textRewardAmount30Mins = popup->item30Mins->textAmount;
        popup->itemBuyGem = ticketRow(*p, popup, "RowBuyGem", {0, 120}, "ShopButtonClaim", "Claim",
                                      [](PopupFreeAdTicket& s) { s.onClickButtonClaimBuyGem(); });
        popup->textRewardAmountBuyGem = popup->itemBuyGem->textAmount;
        // The position in listItemPack has to match the number its lambda passes on: entry 0 buys
        // pack 0, and so on. Rows are 150 apart, but 200 separate the claim rows from the packs.
        popup->listItemPack.emplace_back(ticketRow(*p, popup, "Pack0", {0, -80}, "ShopButtonBuy", "",
                                                   [](PopupFreeAdTicket& s) { s.onClickButtonBuyWithDiamond(0); }));
        popup->listItemPack.emplace_back(ticketRow(*p, popup, "Pack1", {0, -230}, "ShopButtonBuy", "",
                                                   [](PopupFreeAdTicket& s) { s.onClickButtonBuyWithDiamond(1); }));
        popup->listItemPack.emplace_back(ticketRow(*p, popup, "Pack2", {0, -380}, "ShopButtonBuy", "",
                                                   [](PopupFreeAdTicket& s) { s.onClickButtonBuyWithDiamond(2); }));
    });
}

void blackMarket() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupBlackMarket>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupBlackMarket>();
        SceneObject* p = panel(root, popup, {900, 1500}, "Black Market");
        popup->textTimeLeft = label(*p, "TimeLeft", {800, 60}, {0, 600}, 38);
        for (int i = 0; i < 6; ++i) {
            // Two columns by three rows, filled left to right. The whole-number division i / 2
            // gives the row before the cast: offer 3 has 3 % 2 = 1 and 3 / 2 = 1, so it lands at
            // 210, 380 - 330 = 50. Cells of 400 by 310 are left with gaps of 20 both ways.
            const Vector2 at{i % 2 == 0 ? -210.0f : 210.0f, 380.0f - 330.0f * static_cast<float>(i / 2)};
            SceneObject* o = picture(*p, "Offer" + std::to_string(i), {400, 310}, at, "ShopCell")->owner();
            auto* row = o->addComponent<ILvBlackMarket>();
            row->itemResourceContainer = box(*o, "Icon", {140, 140}, {0, 50});
            SceneObject* currency = box(*o, "Currency", {60, 60}, {-150, -90});
            auto* node = currency->addComponent<ItemNode>();
            node->itemPositive = picture(*currency, "Diamond", {60, 60}, {0, 0}, "Sprites/RewardIcons/Diamond")->owner();
            node->itemNegative = picture(*currency, "Gold", {60, 60}, {0, 0}, "Sprites/RewardIcons/Gold")->owner();
            row->nodeIconDiamond_Gold = node;
            // The target is the row, not the popup, so each of the six buttons acts on its own
            // offer.
            row->buttonPrice = button(*o, "ButtonBuy", {240, 90}, {40, -90}, row, [](ILvBlackMarket& r) { r.onClick(); }, "", "ShopButtonBuy", 34);
            // As large as the cell and added last, so once shown it covers the icon, the price and
            // the button.
            SceneObject* sold = picture(*o, "SoldOut", {400, 310}, {0, 0}, "ShopMarkerSoldOut")->owner();
            label(*sold, "Label", {400, 80}, {0, 0}, 44, "Sold out");
            sold->setActive(false);
            row->markerSoldOut = sold;
            popup->listItem.emplace_back(row);
        }
        ButtonText* refresh = button(*p, "ButtonRefresh", {420, 120}, {0, -640}, popup, [](PopupBlackMarket& s) { s.onClickButtonRefresh(); }, "Refresh (Ad)", "ShopButtonAd", 36);
        // The caption gives up half of the button's height and moves up to make room for the count
        // below it.
        refresh->m_Text->owner()->rect().size = {420, 60};
        refresh->m_Text->owner()->setAnchoredPosition({0, 20});
        label(*refresh->owner(), "Count", {420, 44}, {0, -30}, 28);
        popup->buttonRefresh = refresh;
    });
}

void dailyDeal() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupDailyDeal>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupDailyDeal>();
        SceneObject* p = panel(root, popup, {860, 800}, "Daily Deal");
        // The offer's logic sits on the panel object, and the popup only keeps a reference to it,
        // so the buy button below calls the deal directly.
        auto* deal = p->addComponent<PanelDailyDeal>();
        // The order here has to match the three assignments after the loop: 0 diamonds, 1 stamina,
        // which goes to textHeartAmount, and 2 ad tickets. The loop puts them at x -260, 0 and
        // 260.
        const char* icons[] = {"Sprites/RewardIcons/Diamond", "Sprites/RewardIcons/Stamina", "Sprites/RewardIcons/FreeAdTicket"};
        engine::Text* amounts[3] = {};
        for (int i = 0; i < 3; ++i) {
            const float x = -260.0f + 260.0f * static_cast<float>(i);
            picture(*p, std::string("Icon") + std::to_string(i), {140, 140}, {x, 120}, icons[i]);
            amounts[i] = label(*p, "Amount" + std::to_string(i), {240, 60}, {x, 10}, 40);
        }
        deal->textDiamondAmount = amounts[0];
        deal->textHeartAmount = amounts[1];
        deal->textFreeAdTicketAmount = amounts[2];
        ButtonText* buy = button(*p, "ButtonBuy", {320, 110}, {0, -180}, deal, [](PanelDailyDeal& d) { d.onClickButtonPurchase(); }, "", "ShopButtonIap", 34);
        deal->buttonBuy = buy;
        deal->textPrice = buy->m_Text;
        deal->textBuyCount = label(*p, "BuyCount", {600, 50}, {0, -290}, 30);
        popup->panelDailyDeal = deal;
    });
}

void removeAd() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupRemoveAd>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupRemoveAd>();
        SceneObject* p = panel(root, popup, {860, 900}, "Remove Ads");
        SceneObject* asking = box(*p, "Asking", {800, 60}, {0, 300});
        auto* node = asking->addComponent<ItemNode>();
        node->itemPositive = box(*asking, "On", {800, 60}, {0, 0});
        label(*node->itemPositive, "Label", {800, 60}, {0, 0}, 34, "Tired of ads? Remove them for good.");
        // Left empty on purpose of the switch: with the node off, nothing stands in the question's
        // place.
        node->itemNegative = box(*asking, "Off", {800, 60}, {0, 0});
        popup->nodeActiveAsking = node;
        auto* offer = p->addComponent<PanelRemoveAd>();
        picture(*p, "IconDiamond", {140, 140}, {-180, 120}, "Sprites/RewardIcons/Diamond");
        offer->textDiamondAmount = label(*p, "Diamonds", {260, 60}, {-180, 10}, 40);
        picture(*p, "IconTickets", {140, 140}, {180, 120}, "Sprites/RewardIcons/FreeAdTicket");
        offer->textFreeAdTicketAmount = label(*p, "Tickets", {260, 60}, {180, 10}, 40);
        label(*p, "NoAds", {800, 60}, {0, -90}, 34, "No more interstitial ads; rewarded ads are skipped");
        offer->buttonPurchase = button(*p, "ButtonBuy", {320, 110}, {0, -250}, offer, [](PanelRemoveAd& r) { r.onClickButtonPurchase(); }, "", "ShopButtonIap", 34);
    });
}

void starterPack() {
    // The key goes into the path together with the popup class, so the class can have a template
    // for another package under another key.
    const std::string path = PrefabCatalog::getPathPopup<PopupBuyIapPackage>(std::string(CanvasGlobal::kKeyStarterPack));
    engine::TemplateStore::registerTemplate(path, [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupBuyIapPackage>();
        popup->packageType = PackageType::StarterPack;
        SceneObject* p = panel(root, popup, {860, 800}, "Starter Pack");
        auto* item = p->addComponent<ItemPackageIap>();
        // Popup and item each hold the package type, so the two have to be changed together.
        item->packageType = PackageType::StarterPack;
        for (int i = 0; i < 3; ++i) {
            const float x = -260.0f + 260.0f * static_cast<float>(i);
            item->listTextRewardAmount.emplace_back(label(*p, "Amount" + std::to_string(i), {240, 60}, {x, 40}, 40));
        }
        item->textPrice = button(*p, "ButtonBuy", {320, 110}, {0, -200}, item, [](ItemPackageIap& i) { i.onClickButtonPurchase(); }, "", "ShopButtonIap", 34)
                              ->m_Text;
    });
}

}  // namespace

// None of these builders loads another template, so the order of the calls does not matter.
void ShopTemplates::registerAll() {
    buyStamina();
    freeAdTicket();
    blackMarket();
    dailyDeal();
    removeAd();
    starterPack();
}

}  // namespace Quorin
