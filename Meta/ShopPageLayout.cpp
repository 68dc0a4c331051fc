/*
 * Builds the shop page in code: a vertical list between the HUD and the bottom bar, filled with
 * titled sections of offer cells. Flow places the cells and adds up the height used, while the
 * helpers give a cell its component, texts and buttons and link them into the component's fields.
 * Buttons reach their component through handles. Cells are laid out downward from y = 0; build
 * finally sizes the content and shifts its children up by half that height, so whatever joins the
 * content later would miss the shift.
 */
#include "Meta/ShopPageLayout.h"

#include <string>
#include <vector>

#include "AssetData/Vocabulary/EnumNames.h"
#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/NotificationNode.h"
#include "Framework/Ui/UiResourceFreeAdTicket.h"
#include "Framework/Ui/UiEdgeAnchor.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Game/Lobby/MainUIScrollRectInsideCtrl.h"
#include "Game/Lobby/PageShop.h"
#include "Game/Lobby/ScrollRectBase.h"
#include "Helper/TimedRewardManager.h"
#include "Meta/DailyDealMeta.h"
#include "Meta/GetFreeDiamondMeta.h"
#include "Meta/MetaBlackMarket.h"
#include "Meta/MetaStarterPack.h"
#include "Meta/StopAdMeta.h"
#include "Popup/ILvShopAdFree.h"
#include "Popup/ItemPackageIap.h"
#include "Popup/ItemPackageNonIap.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using Edge = UiEdgeAnchor::Edge;

constexpr float kWidth = LobbyMainPanel::DESIGN_WIDTH;
constexpr float kTopInset = 200;     // under the page's HUD
constexpr float kBottomInset = 220;  // above the bottom bar
// A full row spans 3 x 330 plus 2 gaps of 20, that is 1030 units.
constexpr Vector2 kCell{330, 380};
constexpr float kGap = 20;
constexpr float kTitleHeight = 90;
constexpr int kColumns = 3;

// Positions are relative to the parent's centre, with y growing upward, so lower parts of a cell
// have negative y.
SceneObject* node(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->setAnchoredPosition(centre);
    o->rect().size = size;
    return o;
}

SceneObject* image(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size, std::string sprite) {
    SceneObject* o = node(name, parent, centre, size);
    o->addComponent<engine::Image>()->sprite = std::move(sprite);
    return o;
}

engine::Text* text(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size, std::string value,
                   float fontSize) {
    auto* t = node(name, parent, centre, size)->addComponent<engine::Text>();
    t->text = std::move(value);
    t->fontSize = fontSize;
    t->alignment = engine::TextAlignment::Center;
    // The text must not catch taps, or a button's own label would block the button beneath it.
    t->raycastTarget = false;
    return t;
}

// A button with its caption; the caption is returned.
template <typename F>
engine::Text* button(const std::string& name, SceneObject* parent, Vector2 centre, std::string sprite,
                     std::string caption, F onClick) {
    // One size for the buttons lets several of them take the same place as alternative states of a
    // cell.
    constexpr Vector2 kSize{280, 90};
    SceneObject* o = image(name, parent, centre, kSize, std::move(sprite));
    auto* b = o->addComponent<ButtonText>();
    // Callers that need the button object take owner()->parent() of the returned caption, so the
    // label has to stay a direct child of the button.
    b->m_Text = text("Label", o, {0, 0}, kSize, std::move(caption), 34);
    b->onClick.add(std::move(onClick));
    return b->m_Text.get();
}

// The caption of a package's cell.
std::string title(PackageType type) {
    using T = PackageType;
    // The captions follow the player's wording, not the type's: Heart packages read as Stamina.
    switch (type) {
        case T::NormalChest: return "Normal Chest";
        case T::PremiumChest: return "Premium Chest";
        case T::SpecialChest: return "Special Chest";
        case T::GoldAd: return "Free Gold";
        case T::Gold1: return "Gold Pouch";
        case T::Gold2: return "Gold Sack";
        case T::HeartAd: return "Free Stamina";
        case T::Heart1: return "Stamina Pack";
        case T::Heart2: return "Stamina Crate";
        case T::DiamondAd: return "Free Diamonds";
        case T::Diamond1: return "Diamond Handful";
        case T::Diamond2: return "Diamond Pouch";
        case T::Diamond3: return "Diamond Bag";
        case T::Diamond4: return "Diamond Chest";
        case T::Diamond5: return "Diamond Vault";
        case T::GoldenKey1: return "Golden Key";
        case T::GoldenKey2: return "Golden Keys";
        case T::GoldDungeonTicketAd: return "Gold Ticket";
        case T::SoulDungeonTicketAd: return "Soul Ticket";
        case T::TimeDungeonTicketAd: return "Time Ticket";
        case T::GoldDungeonTicketDiamond: return "Gold Tickets";
        case T::SoulDungeonTicketDiamond: return "Soul Tickets";
        case T::TimeDungeonTicketDiamond: return "Time Tickets";
        case T::MythicRelic1: return "Mythic Relic";
        case T::MythicHero1: return "Mythic Hero";
        case T::LegendaryRelic1: return "Legendary Relic";
        case T::ExclusiveGrowthBundle: return "Growth Bundle";
        case T::HeartBundle: return "Stamina Bundle";
        case T::CurrencyBundle: return "30-Day Pack";
        case T::AdFree: return "No Ads";
        case T::StarterPack: return "Starter Pack";
        // A package type without a case of its own still compiles and is shown under this general
        // caption.
        default: return "Offer";
    }
}

// Cells flow three to a row down the content, each section under its title.
class Flow {
public:
    explicit Flow(SceneObject* content) : content_(content) {}

    void section(const std::string& title) {
        // Closes a part-filled row first, so that the title starts below it and the next cell
        // starts at the left.
        closeRow();
        // The first title is centred at -45 and moves y_ to 90; the cells below it are then
        // centred at -280, and closing their row moves y_ to 490.
        text("Section" + title, content_, {0, -(y_ + kTitleHeight / 2)}, {kWidth, kTitleHeight}, title, 48);
        y_ += kTitleHeight;
    }
    // A cell's frame with the package's name, an icon holder and an amount text.
    SceneObject* cell(PackageType type) { return cell(std::string(toString(type)), title(type)); }
    // `name` names the object; `caption` is what the player reads.
    SceneObject* cell(const std::string& name, const std::string& caption) {
        // Columns 0, 1 and 2 give x = -350, 0 and 350, so a full row is centred. A shorter row is
        // not centred: it keeps to the left.
        const float x = (static_cast<float>(column_) - (kColumns - 1) / 2.0f) * (kCell.x + kGap);
        SceneObject* o = image("Cell" + name, content_, {x, -(y_ + kCell.y / 2)}, kCell, "ShopCell");
        text("Name", o, {0, 150}, {kCell.x - 20, 50}, caption, 30);
        // The cell builders look this child up by name, so the name must match theirs.
        node("IconHolder", o, {0, 50}, {140, 140});
        // The row closes with its third cell, so a section that ends on a full row leaves no blank
        // one behind.
        if (++column_ == kColumns) closeRow();
        return o;
    }
    float height() {
        // Counts a part-filled last row at its full height. A cell added afterwards would open a
        // new row, so the height is asked for once the cells are all placed.
        closeRow();
        return y_;
    }

private:
    void closeRow() {
        // Without this test, closing twice in a row, as after a full row and then a new section,
        // would add a blank 400 units.
        if (column_ == 0) return;
        column_ = 0;
        y_ += kCell.y + kGap;
    }

    SceneObject* content_;
    // Distance from the top down to the current row, kept positive; positions use its negative.
    float y_ = 0;
    // Cells in the open row, 0 to 2 between calls; 0 means that no row is open.
    int column_ = 0;
};

template <typename Item>
Item* nonIapCell(Flow& flow, PackageType type) {
    // Links what the non-IAP cells have in common. The price text is left to the caller, since it
    // belongs to a button that differs between them.
    SceneObject* o = flow.cell(type);
    auto* item = o->addComponent<Item>();
    item->packageType = type;
    item->iconHolder = o->findChild("IconHolder");
    return item;
}

// Bought with its own price, or limited per period by `counter` (None: no limit).
ItemPackageNonIap* priced(Flow& flow, PackageType type, TimedRewardId counter, bool chest = false) {
    ItemPackageNonIap* item = nullptr;
    // Without a counter the plain component is used, and the cell gets no limit text. The limited
    // variant is handled through the same base pointer from here on.
    if (counter == TimedRewardId::None) {
        item = nonIapCell<ItemPackageNonIap>(flow, type);
    } else {
        auto* limited = nonIapCell<ItemPackageNonIapDailyLimit>(flow, type);
        limited->timedRewardId = counter;
        limited->textLimit = text("Limit", limited->owner(), {0, -160}, {kCell.x - 10, 40}, "", 24);
        item = limited;
    }
    SceneObject* o = item->owner();
    const engine::Handle<ItemPackageNonIap> target(item);
    // A chest is bought through a separate ItemShopChest on the same cell, which is handed the
    // package at the click; other packages handle the click themselves. Either way the button's
    // caption is the price text, empty until the package fills it.
    if (chest) {
        auto* buyer = o->addComponent<ItemShopChest>();
        const engine::Handle<ItemShopChest> chestButton(buyer);
        item->textPrice = button("ButtonBuy", o, {0, -90}, "ShopButtonBuy", "", [target, chestButton] {
            if (target && chestButton) chestButton->onClickButtonPurchase(*target);
        });
    } else {
        item->textPrice = button("ButtonBuy", o, {0, -90}, "ShopButtonBuy", "", [target] {
            if (target) target->onClick();
        });
    }
    return item;
}

// A red dot on a cell, counted in the Shop page's own.
void dotOn(SceneObject* cell, NotificationNode* pageNode) {
    SceneObject* dot = image("Dot", cell, {140, 170}, {40, 40}, "NotificationDot");
    // Starts hidden; the cell's NotificationNode gets it as its alarm icon. The node sits on the
    // cell and not on the dot, so it stays active while the dot is off.
    dot->setActive(false);
    auto* node = cell->addComponent<NotificationNode>();
    node->iconAlarm = dot;
    // Without a page node the cell keeps its own dot, and the page does not count it.
    if (pageNode) pageNode->addSubNode(node);
}

void freePerDay(Flow& flow, PackageType type, TimedRewardId counter, NotificationNode* pageNode) {
    auto* item = nonIapCell<ItemGetFreePerDay>(flow, type);
    item->timedRewardId = counter;
    // When the counter has no entry, rewardInfo keeps its default contents.
    if (const TimedRewardInfo* info = TimedRewardManager::getRewardInfo(counter)) item->rewardInfo = *info;
    SceneObject* o = item->owner();
    const engine::Handle<ItemGetFreePerDay> target(item);
    SceneObject* price = node("Price", o, {0, -90}, {280, 90});
    auto* looks = price->addComponent<ItemNode3>();
    // The three buttons share this handler, and onClick is not told which of them was tapped, so
    // the item must go by its own state.
    auto click = [target] {
        if (target) target->onClick();
    };
    // The three buttons lie on the same spot, so the cell reads properly only while ItemNode3
    // shows one of them. It is given the button objects, not their captions.
    looks->item1 = button("ButtonFree", price, {0, 0}, "ShopButtonFree", "Free", click)->owner()->parent();
    looks->item2 = button("ButtonAd", price, {0, 0}, "ShopButtonAd", "Watch Ad", click)->owner()->parent();
    engine::Text* regular = button("ButtonBuy", price, {0, 0}, "ShopButtonBuy", "", click);
    looks->item3 = regular->owner()->parent();
    // Only the regular button's caption takes a price; Free and Watch Ad are fixed texts.
    item->textPrice = regular;
    item->nodePrice = looks;
    item->itemTextFreeCount = text("FreeCount", o, {0, -160}, {kCell.x - 10, 40}, "", 24);
    dotOn(o, pageNode);
}

template <typename Item>
Item* iapCell(Flow& flow, PackageType type) {
    SceneObject* o = flow.cell(type);
    auto* item = o->addComponent<Item>();
    item->packageType = type;
    // The amount is centred on the same point as the cell's icon holder, into which no icon is put
    // here. The component takes a list of amount texts, and these cells supply one.
    item->listTextRewardAmount.emplace_back(text("Amount", o, {0, 50}, {kCell.x - 20, 60}, "", 40));
    return item;
}

template <typename Item>
SceneObject* buyButton(Item* item, SceneObject* parent) {
    // The item is held by handle, so a tap that comes after the cell is gone does nothing.
    const engine::Handle<Item> target(item);
    engine::Text* price = button("ButtonBuy", parent, {0, -90}, "ShopButtonIap", "", [target] {
        if (target) target->onClickButtonPurchase();
    });
    item->textPrice = price;
    // Returns the button object itself, for callers that switch it against another state; the
    // caption is already linked as the price.
    return price->owner()->parent();
}

void limitedProduct(Flow& flow, PackageType type, TimedRewardId counter) {
    auto* item = iapCell<ItemPackageIapDailyLimit>(flow, type);
    item->timedRewardId = counter;
    // The returned button is not needed: this cell has no other state to swap it with.
    buyButton(item, item->owner());
    item->textLimit = text("Limit", item->owner(), {0, -160}, {kCell.x - 10, 40}, "", 24);
}

void diamondProduct(Flow& flow, PackageType type) {
    auto* item = iapCell<ItemPackageIapDiamondShop>(flow, type);
    buyButton(item, item->owner());
    SceneObject* banner = node("BannerDouble", item->owner(), {0, 110}, {kCell.x, 50});
    auto* double_ = banner->addComponent<ItemNode>();
    double_->itemPositive = image("On", banner, {0, 0}, {kCell.x, 50}, "ShopBanner");
    text("Label", double_->itemPositive.get(), {0, 0}, {kCell.x, 50}, "x2 on first purchase", 26);
    // The negative side is an empty node of zero size, so switching to it shows no banner, while
    // both sides of the ItemNode are still set.
    double_->itemNegative = node("Off", banner, {0, 0}, {0, 0});
    item->nodeBannerDouble = double_;
}

void adFreeProduct(Flow& flow) {
    auto* item = iapCell<ItemPackageIapAdFree>(flow, PackageType::AdFree);
    SceneObject* o = item->owner();
    SceneObject* state = node("Buy", o, {0, -90}, {280, 90});
    auto* looks = state->addComponent<ItemNode>();
    looks->itemPositive = buyButton(item, state);
    looks->itemNegative = image("Purchased", state, {0, 0}, {280, 90}, "ShopMarkerDone");
    text("Label", looks->itemNegative.get(), {0, 0}, {280, 90}, "Ads removed", 30);
    item->nodeButtonBuy_Activated = looks;
    // buyButton has to come first, since it sets textPrice; ILvShopAdFree is then linked to that
    // same label.
    o->addComponent<ILvShopAdFree>()->textAdFreePackPrice = item->textPrice;
}

void thirtyDayPack(Flow& flow, PackageType type) {
    auto* item = iapCell<ItemPackageIap30Legend>(flow, type);
    SceneObject* o = item->owner();
    // Buy, claim and claimed share one place at y = -90, so the component has to show one of the
    // three at a time. Each is linked as an object, to be switched as a whole.
    item->buttonBuy = buyButton(item, o);
    const engine::Handle<ItemPackageIap30Legend> target(item);
    item->buttonClaim = button("ButtonClaim", o, {0, -90}, "ShopButtonClaim", "Claim", [target] {
                            if (target) target->onClickButtonClaim();
                        })->owner()->parent();
    SceneObject* claimed = image("Claimed", o, {0, -90}, {280, 90}, "ShopMarkerDone");
    text("Label", claimed, {0, 0}, {280, 90}, "Come back tomorrow", 26);
    item->buttonClaimed = claimed;
    // The count sits in a group of its own, so that hiding the group takes the text with it.
    SceneObject* left = node("LeftCount", o, {0, -160}, {kCell.x - 10, 40});
    item->textLeftCountValue = text("Value", left, {0, 0}, {kCell.x - 10, 40}, "", 26);
    item->groupLeftCount = left;
}

// The lobby's free diamonds, the free-ad tickets (the counter opens their screen) and stamina.
void freeOffers(Flow& flow, NotificationNode* pageNode) {
    // This cell is named by string because it stands for a screen's entrance and not for a
    // package; the same holds for the other entrance cells.
    SceneObject* diamonds = flow.cell("FreeDiamond", "Free Diamonds");
    auto* meta = diamonds->addComponent<GetFreeDiamondMeta>();
    image("Icon", diamonds->findChild("IconHolder"), {0, 0}, {140, 140}, "Sprites/RewardIcons/Diamond");
    meta->textMenu = text("Amount", diamonds, {0, -20}, {kCell.x - 20, 50}, "", 36);
    SceneObject* group = node("Count", diamonds, {0, -160}, {kCell.x - 10, 40});
    meta->textCountLeft = text("Value", group, {0, 0}, {kCell.x - 10, 40}, "", 26);
    meta->groupCount = group;
    // The shine covers the whole cell, so its raycastTarget is turned off below; otherwise it
    // could take the taps meant for the button.
    SceneObject* shine = image("Shine", diamonds, {0, 0}, kCell, "ShopShine");
    shine->getComponent<engine::Image>()->raycastTarget = false;
    meta->fxShine = shine;
    const engine::Handle<GetFreeDiamondMeta> free(meta);
    button("ButtonAd", diamonds, {0, -90}, "ShopButtonAd", "Watch Ad", [free] {
        if (free) free->onClick();
    });

    SceneObject* tickets = flow.cell("FreeAdTickets", "Ad Tickets");
    image("Icon", tickets->findChild("IconHolder"), {0, 0}, {140, 140}, "Sprites/RewardIcons/FreeAdTicket");
    auto* counter = tickets->addComponent<UiResourceFreeAdTicket>();
    counter->textValue = text("Amount", tickets, {0, -20}, {kCell.x - 20, 50}, "0", 36);
    // dotOn must run before the next line, since it creates the child named Dot that is looked up
    // there. The same dot then serves the cell's NotificationNode and the ticket counter.
    dotOn(tickets, pageNode);
    counter->redNotice = tickets->findChild("Dot");
    const engine::Handle<UiResourceFreeAdTicket> ticketCounter(counter);
    button("ButtonOpen", tickets, {0, -90}, "ShopButton", "Get", [ticketCounter] {
        if (ticketCounter) ticketCounter->onClick();
    });

    SceneObject* stamina = flow.cell("Stamina", "Stamina");
    image("Icon", stamina->findChild("IconHolder"), {0, 0}, {140, 140}, "Sprites/RewardIcons/Stamina");
    // No component is needed here: the click goes straight to the popup hub, and does nothing
    // while there is none.
    button("ButtonOpen", stamina, {0, -90}, "ShopButton", "Refill", [] {
        if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyStamina();
    });
}

// The offers' entrances: the black market while its window is open, the daily deal, the ad-free
// offer (until ads are removed) and the starter pack.
void offers(Flow& flow) {
    SceneObject* market = flow.cell("BlackMarket", "Black Market");
    image("Icon", market->findChild("IconHolder"), {0, 0}, {140, 140}, "ShopIconBlackMarket");
    auto* entrance = market->addComponent<MetaBlackMarket>();
    const engine::Handle<MetaBlackMarket> marketEntrance(entrance);
    // The component is given the button object and the time text, not the cell, so the frame, name
    // and icon are outside the links made here.
    entrance->buttonBlackMarket = button("ButtonOpen", market, {0, -90}, "ShopButton", "Open", [marketEntrance] {
                                      if (marketEntrance) marketEntrance->onClick();
                                  })->owner()->parent();
    entrance->textTimeLeft = text("TimeLeft", market, {0, -160}, {kCell.x - 10, 40}, "", 26);

    SceneObject* deal = flow.cell("DailyDeal", "Daily Deal");
    image("Icon", deal->findChild("IconHolder"), {0, 0}, {140, 140}, "ShopIconDailyDeal");
    // This entrance and the two after it need no fields linked; their buttons only pass the click
    // on to the component.
    const engine::Handle<DailyDealMeta> dealEntrance(deal->addComponent<DailyDealMeta>());
    button("ButtonOpen", deal, {0, -90}, "ShopButton", "Open", [dealEntrance] {
        if (dealEntrance) dealEntrance->onClick();
    });

    SceneObject* stopAd = flow.cell("RemoveAds", "Remove Ads");
    image("Icon", stopAd->findChild("IconHolder"), {0, 0}, {140, 140}, "Sprites/RewardIcons/AdFree");
    const engine::Handle<StopAdMeta> stop(stopAd->addComponent<StopAdMeta>());
    button("ButtonOpen", stopAd, {0, -90}, "ShopButton", "Open", [stop] {
        if (stop) stop->onClick();
    });

    SceneObject* starter = flow.cell("StarterPack", "Starter Pack");
    image("Icon", starter->findChild("IconHolder"), {0, 0}, {140, 140}, "ShopIconStarterPack");
    const engine::Handle<MetaStarterPack> pack(starter->addComponent<MetaStarterPack>());
    button("ButtonOpen", starter, {0, -90}, "ShopButton", "Open", [pack] {
        if (pack) pack->onClick();
    });
}

}  // namespace

void ShopPageLayout::build(PageShop& page, ScrollRectBase& pager) {
    SceneObject* view = node("ShopList", page.owner(), {0, 0}, {kWidth, 0});
    // The list is created with zero height; the anchor gets Fill and the two insets, which keep it
    // clear of the HUD and the bottom bar.
    view->addComponent<UiEdgeAnchor>(Edge::Fill, kTopInset, kBottomInset);
    // Before the list's own scroll view, so a gesture's first move decides who scrolls.
    view->addComponent<MainUIScrollRectInsideCtrl>()->anotherScrollRect = &pager;
    auto* scroll = view->addComponent<ScrollRectBase>();
    // The list itself moves only up and down; sideways movement is left to the pager linked above.
    scroll->horizontal = false;
    page.listScroll = scroll;
    // The height is not known until the last cell is placed, so it starts at zero and is set at
    // the end.
    SceneObject* content = node("Content", view, {0, 0}, {kWidth, 0});
    scroll->content = content;

    Flow flow(content);
    using T = PackageType;
    using Id = TimedRewardId;
    flow.section("Free");
    // May be null when the page has no NotificationNode; dotOn copes with that.
    NotificationNode* pageNode = page.getComponent<NotificationNode>();
    freeOffers(flow, pageNode);
    flow.section("Offers");
    offers(flow);
    flow.section("Chests");
    // This cell and the next have the same package type, and with it the same object name and
    // caption. Their counters and components tell them apart, so a lookup by name cannot.
    freePerDay(flow, T::NormalChest, Id::NormalChestAd, pageNode);
    priced(flow, T::NormalChest, Id::NormalChestGold, true);
    // Id::None makes this the one chest without a limit per period.
    priced(flow, T::PremiumChest, Id::None, true);
    priced(flow, T::SpecialChest, Id::SpecialChestDiamond, true);
    flow.section("Resources");
    // The packages ending in Ad go through priced here and in the ticket section, so they have a
    // single buy button and a limit text but no red dot, unlike the freePerDay cell.
    priced(flow, T::DiamondAd, Id::DiamondShopAd);
    priced(flow, T::GoldAd, Id::GoldShopAd);
    priced(flow, T::Gold1, Id::GoldPack1);
    priced(flow, T::Gold2, Id::GoldPack2);
    priced(flow, T::HeartAd, Id::HeartShopAd);
    priced(flow, T::Heart1, Id::HeartPack1);
    priced(flow, T::Heart2, Id::HeartPack2);
    priced(flow, T::GoldenKey1, Id::GoldenKeyPack1);
    priced(flow, T::GoldenKey2, Id::GoldenKeyPack2);
    flow.section("Dungeon tickets");
    priced(flow, T::GoldDungeonTicketAd, Id::GoldDungeonTicket);
    priced(flow, T::SoulDungeonTicketAd, Id::SoulDungeonTicket);
    priced(flow, T::TimeDungeonTicketAd, Id::TimeDungeonTicket);
    priced(flow, T::GoldDungeonTicketDiamond, Id::GoldDungeonTicketDiamond);
    priced(flow, T::SoulDungeonTicketDiamond, Id::SoulDungeonTicketDiamond);
    priced(flow, T::TimeDungeonTicketDiamond, Id::TimeDungeonTicketDiamond);
    flow.section("Diamonds");
    // Five products fill one row of three and one of two; the next section closes the second row.
    for (T type : {T::Diamond1, T::Diamond2, T::Diamond3, T::Diamond4, T::Diamond5}) diamondProduct(flow, type);
    flow.section("Packs");
    limitedProduct(flow, T::MythicHero1, Id::MythicHero1);
    limitedProduct(flow, T::MythicRelic1, Id::MythicRelic1);
    limitedProduct(flow, T::LegendaryRelic1, Id::LegendaryRelic1);
    limitedProduct(flow, T::ExclusiveGrowthBundle, Id::ExclusiveGrowthBundle);
    limitedProduct(flow, T::HeartBundle, Id::HeartBundle);
    thirtyDayPack(flow, T::CurrencyBundle);
    adFreeProduct(flow);

    // The list starts at its top.
    const float height = flow.height();
    content->rect().size = {kWidth, height};
    // Children are placed from the content's centre, so its top edge is at height / 2: with 6630,
    // the first title moves from -45 to 3270, half a title below the top. Only direct children are
    // shifted, since the parts of a cell move with it.
    for (SceneObject* child : content->children())
        child->setAnchoredPosition(child->anchoredPosition() + Vector2{0, height / 2});
}

}  // namespace Quorin
