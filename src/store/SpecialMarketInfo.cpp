/*
 * Turns a special market id into a filled offer through one fixed table whose row number is the
 * id. The constructor copies its row into the members, and the title, picture and tooltip getters
 * read those members later: item offers answer from the catalogue item, the others from their
 * asset type. IsInGroup reads the same table without needing an offer, so SpecialMarketData can
 * choose which offers to build for its server group. After a sale, DoPurchased hands the offer
 * back to that market, which takes it off the day's list.
 */
#include "store/SpecialMarketInfo.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "items/ItemData.h"
#include "store/IAPManager.h"
#include "store/SpecialMarketData.h"

using M = eSpecialMarketItemID;
using A = eAssetType;
using R = eRealStoreItemID;
using Q = eItemQuality;

namespace {

// The row's place in kRows decides which offer it is, so rows cannot be sorted or inserted without
// changing eSpecialMarketItemID in step. The first row reads: 30000 gold buys one of item 3 at
// quality A, in groups 1 to 5.
struct Row {
    A need;
    // Counted in units of need. Cash rows hold 0 here and name a store product instead, which
    // supplies the price text.
    float price;
    R product;
    A give;
    int item;  // eItemID for item offers, 0 otherwise
    // Applied when give is Item; SetItem ignores it for the other assets.
    Q quality;
    int amount;
    int maxGroup;  // the offer exists in groups 1 to this
};

// By eSpecialMarketItemID.
const Row kRows[] = {
    {A::Gold, 30000, R::None, A::Item, 3, Q::A, 1, 5},
    {A::Gold, 30000, R::None, A::Item, 2, Q::A, 1, 5},
    {A::Gold, 30000, R::None, A::Item, 1, Q::A, 1, 5},
    {A::Gold, 300000, R::None, A::Item, 3, Q::S, 1, 5},
    {A::Gold, 300000, R::None, A::Item, 2, Q::S, 1, 5},
    {A::Gold, 300000, R::None, A::Item, 1, Q::S, 1, 5},
    {A::Gold, 200000, R::None, A::Item, 41, Q::A, 10, 4},
    {A::Cash, 0, R::BlessingJewelPackage, A::Item, 41, Q::A, 300, 4},
    {A::Gold, 100000, R::None, A::HonorPoint, 0, Q::C, 100, 5},
    {A::Jewel, 300, R::None, A::HonorPoint, 0, Q::C, 200, 5},
    {A::Jewel, 800, R::None, A::ResetTicket, 0, Q::C, 2, 5},
    {A::Cash, 0, R::SpecialItemA, A::ResetTicket, 0, Q::C, 5, 4},
    {A::Jewel, 1000, R::None, A::Item, 10023, Q::C, 10, 5},
    {A::Jewel, 500, R::None, A::Item, 10024, Q::C, 10, 5},
    {A::Jewel, 750, R::None, A::Item, 10025, Q::C, 10, 5},
    {A::Jewel, 750, R::None, A::Item, 10026, Q::C, 10, 5},
    {A::Jewel, 750, R::None, A::Item, 10027, Q::C, 10, 5},
    {A::Jewel, 2500, R::None, A::Item, 10028, Q::B, 10, 5},
    {A::Jewel, 1500, R::None, A::Item, 10029, Q::B, 10, 5},
    {A::Jewel, 2000, R::None, A::Item, 10030, Q::B, 10, 5},
    {A::Jewel, 2000, R::None, A::Item, 10031, Q::B, 10, 5},
    {A::Jewel, 2000, R::None, A::Item, 10032, Q::B, 10, 5},
    {A::Jewel, 1500, R::None, A::Item, 54, Q::S, 20, 5},
    {A::Jewel, 1500, R::None, A::Item, 51, Q::S, 20, 5},
    {A::Jewel, 1500, R::None, A::Item, 57, Q::S, 20, 5},
    {A::Jewel, 1000, R::None, A::Item, 39, Q::A, 2, 5},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10048, Q::S, 20, 4},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10049, Q::S, 30, 4},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10050, Q::S, 30, 4},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10051, Q::S, 20, 4},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10052, Q::S, 30, 4},
    {A::Cash, 0, R::SpecialItemC, A::Item, 10053, Q::S, 1, 4},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10054, Q::S, 1, 4},
    {A::Jewel, 1000, R::None, A::Item, 10041, Q::B, 50, 4},
    {A::Cash, 0, R::BlessingJewelPackage, A::Item, 10064, Q::S, 250, 2},
    {A::Cash, 0, R::SpecialItemC, A::Item, 10063, Q::A, 150, 2},
    {A::Cash, 0, R::SpecialItemB, A::Item, 10058, Q::A, 300, 2},
    {A::Cash, 0, R::SpecialItemC, A::Item, 10060, Q::S, 100, 2},
    {A::Cash, 0, R::SpecialItemC, A::Item, 10062, Q::S, 100, 2},
    {A::HonorPoint, 5000, R::None, A::Item, 10059, Q::A, 100, 2},
    {A::HonorPoint, 5000, R::None, A::Item, 10061, Q::A, 100, 2},
    {A::HonorPoint, 5000, R::None, A::Item, 10058, Q::A, 200, 2},
};
// Catches a missing or surplus row at build time. Two swapped rows would still pass.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(M::Max));

// Null for an id outside the table, Max included, so callers test the result before reading it.
const Row* RowOf(M id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(M::Max) ? &kRows[i] : nullptr;
}

}  // namespace

// Group 3 gets the rows with maxGroup 4 or 5 and misses those with 2.
bool SpecialMarketInfo::IsInGroup(eSpecialMarketItemID id, int group) {
    const Row* row = RowOf(id);
    return row && group <= row->maxGroup;
}

// The market pointer is kept without ownership. The market itself owns its offers, so the pointer
// stays good for as long as the offer is in its list.
SpecialMarketInfo::SpecialMarketInfo(SpecialMarketData* market, eSpecialMarketItemID id) : marketItemID(id), parent(market) {
    SetItem();
}

// An id without a row leaves the members at their defaults.
void SpecialMarketInfo::SetItem() {
    const Row* row = RowOf(marketItemID);
    if (!row) return;
    needAsset = row->need;
    needAmount = row->price;
    realStoreItemID = row->product;
    returnAsset = row->give;
    returnAmount = row->amount;
    // Starts from an empty entry so that item fields from an earlier fill cannot remain in an
    // offer of another asset.
    returnAssetInfo = AssetInfoClass{};
    returnAssetInfo.assetType = returnAsset;
    returnAssetInfo.amount = returnAmount;
    if (returnAsset == A::Item) {
        returnAssetInfo.itemID = static_cast<eItemID>(row->item);
        returnAssetInfo.itemQuility = row->quality;
        returnItem = ItemData::Instance()->GetItem(returnAssetInfo.itemID, true);
        if (returnItem) {
            // The quality goes in before SetData() so that the call works with the offer's quality
            // and not the one the item came with.
            returnItem->itemQuality = row->quality;
            returnItem->SetData();
        }
    }
}

// Equipment shows its name alone; other items and assets add the formatted amount and its unit. An
// item offer whose catalogue item was not found falls through to the general asset text.
std::string SpecialMarketInfo::GetItemTitle() const {
    if (returnAsset == A::Item && returnItem) {
        if (returnItem->itemType == eItemType::Equipment) return returnItem->GetItemName(false);
        return Format::Str("{0} {1}{2}", returnItem->GetItemName(false), ExtensionMethods::ToNumberFormat(returnAmount),
                           Util::GetAssetAmountString(A::Item));
    }
    return Format::Str("{0} {1}{2}", Util::GetAssetString(returnAsset), ExtensionMethods::ToNumberFormat(returnAmount),
                       Util::GetAssetAmountString(returnAsset));
}

// Uses the same test as GetSpriteForReturn. The two must agree, because a sprite name has meaning
// only within its own atlas.
widgets::Atlas* SpecialMarketInfo::GetAtlasForReturn() const {
    if (returnAsset == A::Item && returnItem) return Util::GetAtlas(returnItem->GetAtlas());
    return Util::GetAtlas(Util::GetAssetAtlas(returnAsset));
}

std::string SpecialMarketInfo::GetSpriteForReturn() const {
    if (returnAsset == A::Item && returnItem) return returnItem->GetSprite();
    return Util::GetAssetSprite(returnAsset);
}

widgets::Atlas* SpecialMarketInfo::GetAtlasForNeed() const { return Util::GetAtlas(Util::GetAssetAtlas(needAsset)); }

std::string SpecialMarketInfo::GetSpriteForNeed() const { return Util::GetAssetSprite(needAsset); }

std::string SpecialMarketInfo::GetToolTip() const {
    if (returnAsset == A::Item && returnItem) return returnItem->GetItemTooltipWithTitle();
    return GetItemTitle();
}

std::string SpecialMarketInfo::GetPrice() const { return IAPManager::Instance()->GetPriceString(realStoreItemID); }

// The market notes the id as bought and drops its sale pointer, but keeps the object in
// marketItemList, so this offer remains valid after the call.
void SpecialMarketInfo::DoPurchased() {
    if (parent) parent->RemoveSellItem(this);
}
