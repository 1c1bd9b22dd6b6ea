#pragma once
// The special market: four offers a day drawn from the server group's table with a seed of the day and
// the month only, so every player of a group sees the same four; a bought offer leaves the day's list.
// Saved as "_specialMarketData".
#include <memory>
#include <string>
#include <vector>

#include "server/SaveRecords.h"
#include "store/SpecialMarketInfo.h"

class SpecialMarketData : public SpecialMarketDataClass {
public:
    static constexpr int SELL_ITEM_COUNT = 4;

    std::vector<std::unique_ptr<SpecialMarketInfo>> marketItemList;  // the group's offers, in id order
    std::vector<SpecialMarketInfo*> marketSellItemList;              // the day's offers still for sale

    SpecialMarketData();  // for the server group of this moment
    SpecialMarketData(const SpecialMarketData&) = delete;
    SpecialMarketData& operator=(const SpecialMarketData&) = delete;

    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data);
    std::string ToJson() const { return SpecialMarketDataClass::ToJson(); }
    void CheckReset();
    void MakeItemList();
    SpecialMarketInfo* GetMarketInfo(eSpecialMarketItemID id) const;
    void RemoveSellItem(SpecialMarketInfo* offer);
    const std::vector<SpecialMarketInfo*>& GetMarketItemList() const { return marketSellItemList; }

    // The draw's seed for step a.
    static int Seed(int a, int day, int month) { return a * 7 + day * 10 + month * 1000 + 30; }
};
