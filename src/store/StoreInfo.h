#pragma once
// One store offer. The four counters and dates are saved (StoreInfoClass); every other member is worked
// out again from the catalogue's rules by UpdateInfo: the server, its group, the edition, the player's
// progress and the purchase count decide prices, amounts and limits.
#include <optional>
#include <string>
#include <vector>

#include "core/AssetVocabulary.h"
#include "player/eAssetType.h"
#include "server/AssetInfoClass.h"
#include "server/SaveRecords.h"
#include "server/eRealStoreItemID.h"
#include "server/eStoreItemID.h"
#include "server/iWWWResult.h"
#include "store/eStoreType.h"

namespace widgets {
class Atlas;
}

struct StoreInfo : public StoreInfoClass, public iWWWResult {
    eStoreItemID storeItemID{};
    eRealStoreItemID realStoreItemID = eRealStoreItemID::None;
    eStoreType storeType = eStoreType::FreeShop;
    eAssetType needAsset = eAssetType::Jewel;
    float needAmount = 0;  // whole numbers; payers truncate
    eAssetType returnAsset = eAssetType::Jewel;
    std::optional<AssetInfoClass> returnAssetInfo;  // item rewards: id, quality, amount
    int returnAmount = 0;    // a count; seconds for boosters; hours for the island shield
    int maxPurchaseCount = 0;  // 0 = unlimited
    eAtlasType atlas = eAtlasType::None;
    std::string sprite;
    int delayTime = 0;  // cooldown of a free or ad offer, seconds
    std::vector<AssetInfoClass> packageItemList;  // the monthly package's contents
    bool needHelp = false;  // the row lists the box's possible contents

    StoreInfo() = default;  // the reader's form: saved members only
    explicit StoreInfo(eStoreItemID id);

    // ---- catalogue rules
    void UpdateInfo();
    void MakeMonthlyPackageItem();
    static bool IsExistReward();
    void ResetEvent();  // the half-month reset of the cash jewel offers and blessing packages
    bool IsFree() const;
    bool CanPurchase() const { return maxPurchaseCount == 0 || purchaseCount < maxPurchaseCount; }
    bool IsLimitPurchaseCount() const { return maxPurchaseCount != 0; }
    int GetRemainCanPurchaseCount() const { return maxPurchaseCount - purchaseCount; }
    void IncreasePurchaseCount() { ++purchaseCount; }
    int GetReturnAmount(bool applyBonus = false) const {
        (void)applyBonus;
        return returnAmount;
    }
    eStoreType GetStoreType() const { return storeType; }
    eStoreItemID GetStoreItemID() const { return storeItemID; }
    eRealStoreItemID GetRealStoreItemID() const { return realStoreItemID; }
    eAssetType GetNeedAsset() const { return needAsset; }
    float GetNeedAmount() const { return needAmount; }
    eAssetType GetReturnAsset() const { return returnAsset; }
    const std::optional<AssetInfoClass>& GetReturnAssetInfo() const { return returnAssetInfo; }
    const std::vector<AssetInfoClass>& GetPackageItemList() const { return packageItemList; }
    bool GetNeedHelp() const { return needHelp; }
    bool IsCashJewel() const { return storeType == eStoreType::CashShop && returnAsset == eAssetType::Jewel; }

    // ---- purchase and use
    void DoPurchase();
    void DoUse(bool useADMob);
    bool CanUse() const;
    std::string GetRemainTime();  // the price text of a free row; starts a free box's first cooldown
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // ---- texts and icons
    std::string GetItemTitle(bool justTitle) const;
    std::string GetCashJewelItemTitle() const;
    std::string GetDesc1() const;
    std::string GetDesc2() const;
    std::string GetToolTip() const;
    std::string GetDetail() const;
    std::string GetGuildGiftTitle() const;
    std::string GetGuildGiftDesc() const;
    std::string GetDailyPackageARemainTime() const;
    std::string GetDailyPackageBRemainTime() const;
    std::string GetPrice() const;
    std::string GetOrgPrice() const;
    widgets::Atlas* GetAtlasForReturn() const;
    std::string GetSpriteForReturn() const;
    widgets::Atlas* GetAtlasForNeed() const;
    std::string GetSpriteForNeed() const;
    eAtlasType GetAtlasTypeForReturn() const;
};
