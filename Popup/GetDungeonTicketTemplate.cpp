/*
 * Registers the popup that offers dungeon tickets: a panel with three columns, one per dungeon.
 * Each column shows the tickets held and two offers, one for an ad and one for diamonds.
 * ticketColumn draws a column and calls offerCell twice; the package types and counters passed in
 * from registerTemplate are what make the offers differ.
 */
#include "Popup/GetDungeonTicketTemplate.h"

#include <string>

#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"
#include "Framework/Ui/UiResourceSoulDungeonTicket.h"
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"
#include "Game/PrefabCatalog.h"
#include "Popup/ItemPackageNonIap.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

constexpr Vector2 kPanel{980, 1040};
constexpr float kColumnPitch = 315;
// Columns 295 wide at a pitch of 315 leave gaps of 20, and the outer edges at 462.5 stay inside
// the panel's half width of 490.
constexpr Vector2 kColumn{295, 860};
constexpr Vector2 kCell{275, 300};

// One way to get a ticket: what it gives, its price on the button and what is left this period.
void offerCell(SceneObject& column, const char* name, float y, const char* caption, PackageType package,
               TimedRewardId counter, const std::string& ticketIcon) {
    SceneObject* cell = picture(column, name, kCell, {0, y}, "ShopCell", true)->owner();
    auto* item = cell->addComponent<ItemPackageNonIapDailyLimit>();
    // The package and the counter must belong to the same offer, or the limit shown would be that
    // of another one.
    item->packageType = package;
    item->timedRewardId = counter;
    label(*cell, "Caption", {kCell.x - 20, 44}, {0, 115}, 28, caption);
    picture(*cell, "Icon", {64, 64}, {-40, 50}, ticketIcon);
    item->listTextRewardAmount.emplace_back(
        label(*cell, "Amount", {90, 64}, {40, 50}, 40, "", engine::TextAlignment::Left));
    // The base class is named because onClick is its member; the daily-limit item converts to it.
    ButtonText* buy = button<ItemPackageNonIap>(*cell, "ButtonBuy", {235, 90}, {0, -35}, item,
                                                &ItemPackageNonIap::onClick, "", "ShopButtonBuy");
    // The button's own label serves as the price text, so the item writes the price straight onto
    // the button.
    item->textPrice = buy->m_Text;
    item->textLimit = label(*cell, "Limit", {kCell.x - 20, 40}, {0, -115}, 24);
}

template <typename Counter>
void ticketColumn(SceneObject& panel, const char* name, float x, const char* title,
                  PackageType adPackage, TimedRewardId adCounter, PackageType diamondPackage,
                  TimedRewardId diamondCounter) {
    SceneObject* column = picture(panel, name, kColumn, {x, -40}, "TicketOfferColumn", true)->owner();
    label(*column, "Title", {kColumn.x - 20, 60}, {0, 385}, 34, title);
    // The name does double duty: "Gold" names the column object and also gives the sprite
    // "TicketOfferGold". Renaming a column therefore needs a matching sprite.
    const std::string icon = std::string("TicketOffer") + name;
    picture(*column, "Icon", {100, 100}, {-55, 285}, icon);
    // Counter must be a component with a textValue field.
    auto* held = column->addComponent<Counter>();
    held->textValue = label(*column, "Held", {120, 70}, {55, 285}, 48, "0", engine::TextAlignment::Left);
    // The cells are 300 high, so they span 195 to -105 and -125 to -425: a gap of 20, and 5 left
    // above the column's lower edge.
    offerCell(*column, "OfferAd", 45, "Watch an ad", adPackage, adCounter, icon);
    offerCell(*column, "OfferDiamond", -275, "Diamonds", diamondPackage, diamondCounter, icon);
}

}  // namespace

void GetDungeonTicketTemplate::registerTemplate() {
    // Built from the key that showPopupGetDungeonTicket uses.
    const std::string path = PrefabCatalog::getPathPopup<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket));
    engine::TemplateStore::registerTemplate(path, [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<Popup>();
        popup->hideOnTouchOut = true;
        SceneObject* panel = picture(root, "Panel", kPanel, {0, 0}, "TicketOfferPanel", true)->owner();
        label(*panel, "Title", {700, 90}, {0, kPanel.y / 2 - 75}, 52, "Dungeon tickets");
        // The centre is at (415, 445), so the 100-wide button keeps 25 from the top and right
        // edges.
        button<Popup>(*panel, "ButtonClose", {100, 100}, {kPanel.x / 2 - 75, kPanel.y / 2 - 75}, popup, &Popup::Close,
                      "X", "TicketOfferClose");
        using P = PackageType;
        using Id = TimedRewardId;
        // Each call pairs the ad package with its counter first, then the diamond pair.
        ticketColumn<UiResourceGoldDungeonTicket>(*panel, "Gold", -kColumnPitch, "Gold dungeon",
                                                  P::GoldDungeonTicketAd, Id::GoldDungeonTicket,
                                                  P::GoldDungeonTicketDiamond, Id::GoldDungeonTicketDiamond);
        ticketColumn<UiResourceSoulDungeonTicket>(*panel, "Soul", 0, "Soul dungeon",
                                                  P::SoulDungeonTicketAd, Id::SoulDungeonTicket,
                                                  P::SoulDungeonTicketDiamond, Id::SoulDungeonTicketDiamond);
        ticketColumn<UiResourceTimeDungeonTicket>(*panel, "Time", kColumnPitch, "Time dungeon",
                                                  P::TimeDungeonTicketAd, Id::TimeDungeonTicket,
                                                  P::TimeDungeonTicketDiamond, Id::TimeDungeonTicketDiamond);
    });
}

}  // namespace Quorin
