/*
 * Holds the cost and the yield of an offer as plain members, which the constructor fills through
 * SetItem and the getters hand out. An offer points back to the market that owns it, so that a
 * purchase can be reported there.
 */
#pragma once
// One offer of the special market, filled from the offer table.
#include <memory>
#include <string>

#include "core/AssetVocabulary.h"
#include "items/ItemInfo.h"
#include "player/eAssetType.h"
#include "server/AssetInfoClass.h"
#include "server/eRealStoreItemID.h"
#include "store/eSpecialMarketItemID.h"

namespace widgets {
class Atlas;
}
class SpecialMarketData;

class SpecialMarketInfo {
public:
    eSpecialMarketItemID marketItemID{};
    // Stays None for offers paid in game assets; GetPrice has a meaning for the paid ones.
    eRealStoreItemID realStoreItemID = eRealStoreItemID::None;
    eAssetType needAsset = eAssetType::Gold;
    float needAmount = 0;  // 0 for paid offers
    eAssetType returnAsset = eAssetType::Item;
    AssetInfoClass returnAssetInfo;
    // Null for other assets, and also when the catalogue has no such item, so test it before use.
    ItemInfo::Ptr returnItem;  // item offers: the catalogue item at the offer's quality
    int returnAmount = 0;
    // Not owned. DoPurchased does nothing when it is null.
    SpecialMarketData* parent = nullptr;

    SpecialMarketInfo(SpecialMarketData* market, eSpecialMarketItemID id);

    void SetItem();
    std::string GetItemTitle() const;
    widgets::Atlas* GetAtlasForReturn() const;
    std::string GetSpriteForReturn() const;
    widgets::Atlas* GetAtlasForNeed() const;
    std::string GetSpriteForNeed() const;
    std::string GetToolTip() const;
    std::string GetPrice() const;
    void DoPurchased();

    const ItemInfo::Ptr& GetReturnItem() const { return returnItem; }
    eAssetType GetNeedAsset() const { return needAsset; }
    eAssetType GetReturnAsset() const { return returnAsset; }
    const AssetInfoClass& GetReturnAssetInfo() const { return returnAssetInfo; }
    float GetNeedAmount() const { return needAmount; }
    int GetReturnAmount() const { return returnAmount; }
    eRealStoreItemID GetRealStoreItemID() const { return realStoreItemID; }

    // The server groups (1..5) that have the offer.
    static bool IsInGroup(eSpecialMarketItemID id, int group);
};
