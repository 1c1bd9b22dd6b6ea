#include "store/SpecialMarketData.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilRandom.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"

namespace {

// Today's date of the server clock, "yyyy-MM-dd".
std::string Today() { return Util::Now().substr(0, 10); }

}  // namespace

SpecialMarketData::SpecialMarketData() {
    const int group = DataManager::GetServerGroup();
    for (int i = 0; i < static_cast<int>(eSpecialMarketItemID::Max); ++i) {
        const auto id = static_cast<eSpecialMarketItemID>(i);
        if (SpecialMarketInfo::IsInGroup(id, group)) marketItemList.push_back(std::make_unique<SpecialMarketInfo>(this, id));
    }
}

bool SpecialMarketData::SetData(const std::string& data) {
    if (data.empty()) return true;
    SpecialMarketDataClass loaded;
    if (!codec::FromJsonText(data, loaded, nullptr)) return false;
    static_cast<SpecialMarketDataClass&>(*this) = loaded;
    CheckReset();
    MakeItemList();
    return true;
}

void SpecialMarketData::CheckReset() {
    const int day = Util::GetNowDay();
    const std::string today = Today();
    // The same day number of another month is another day; a save without a date can tell only the number.
    const bool sameDay = day == savedDay && (savedDate.empty() || savedDate == today);
    if (sameDay) {
        savedDate = today;
        return;
    }
    savedDay = day;
    savedDate = today;
    marketSellItemList.clear();
    purchasedItemList.clear();
    MakeItemList();
}

void SpecialMarketData::MakeItemList() {
    const int month = Util::GetNowMonth();
    // Drawn afresh each time, so a second load on the same day cannot refill the bought places.
    marketSellItemList.clear();
    // The upper bound is exclusive, so the last offer (41) is never drawn; kept as the draw has always been.
    constexpr int kMaxSteps = 10000;  // a group always has four drawable offers; this only bounds a bad table
    for (int a = 0; static_cast<int>(marketSellItemList.size()) < SELL_ITEM_COUNT && a < kMaxSteps; ++a) {
        const auto id = static_cast<eSpecialMarketItemID>(Util::GetRandom(Seed(a, savedDay, month), 0, 41));
        SpecialMarketInfo* offer = GetMarketInfo(id);
        if (!offer) continue;
        if (std::find(marketSellItemList.begin(), marketSellItemList.end(), offer) == marketSellItemList.end())
            marketSellItemList.push_back(offer);
    }
    for (size_t i = marketSellItemList.size(); i-- > 0;) {
        const int id = static_cast<int>(marketSellItemList[i]->marketItemID);
        if (std::find(purchasedItemList.begin(), purchasedItemList.end(), id) != purchasedItemList.end())
            marketSellItemList.erase(marketSellItemList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

SpecialMarketInfo* SpecialMarketData::GetMarketInfo(eSpecialMarketItemID id) const {
    for (const auto& offer : marketItemList)
        if (offer->marketItemID == id) return offer.get();
    return nullptr;
}

void SpecialMarketData::RemoveSellItem(SpecialMarketInfo* offer) {
    if (!offer) return;
    purchasedItemList.push_back(static_cast<int>(offer->marketItemID));
    marketSellItemList.erase(std::remove(marketSellItemList.begin(), marketSellItemList.end(), offer), marketSellItemList.end());
}
