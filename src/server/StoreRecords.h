#pragma once
// Records of the store, purchases, prices and gifts.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/WireEnums.h"
#include "server/eRealStoreItemID.h"

// Reply of RequestBilling.
struct BillingInfoClass {
    int billingNo{0};
    CODEC_RECORD(BillingInfoClass, billingNo)
};

// One purchase to restore.
struct RestorePurchaseInfo {
    int billingNo{0};
    std::string productID;
    CODEC_RECORD(RestorePurchaseInfo, billingNo, productID)
};

// Reply of RequestRestorePurchase; also the store's list of purchases to restore.
struct RestorePurchaseClass {
    std::vector<RestorePurchaseInfo> restorePurchaseList;

    std::string ToJson() const;
    CODEC_RECORD(RestorePurchaseClass, restorePurchaseList)
};

// One product on sale.
struct SaleProductInfoClass {
    eRealStoreItemID storeItemID{};
    int salePercentage{0};
    std::string endDate;
    CODEC_RECORD(SaleProductInfoClass, storeItemID, salePercentage, endDate)
};

// Reply of RequestSaleData.
struct SaleProductDataClass {
    std::vector<SaleProductInfoClass> saleProductList;
    CODEC_RECORD(SaleProductDataClass, saleProductList)
};

// The store price of one product id.
struct PriceDataInfoClass {
    std::string itemID;
    double price{0};
    CODEC_RECORD(PriceDataInfoClass, itemID, price)
};

// Reply of RequestNeedToUpdatePriceData.
struct NeedToUpdatePriceDataResult {
    bool needToUpdate{false};
    std::vector<PriceDataInfoClass> prices;
    CODEC_RECORD(NeedToUpdatePriceDataResult, needToUpdate, prices)
};

// Body of RequestUpdatePriceData.
struct UpdatePriceDataClass {
    eSystemOS clientOS{};
    std::string currencyCode;
    std::vector<PriceDataInfoClass> prices;

    std::string ToJson() const;
    CODEC_RECORD(UpdatePriceDataClass, clientOS, currencyCode, prices)
};

// Reply of RequestLastGetGiftDate.
struct LastGetGiftDate {
    std::string eventFinishDate;
    std::string lastGetDate;
    std::string lastPurchaseDate;
    CODEC_RECORD(LastGetGiftDate, eventFinishDate, lastGetDate, lastPurchaseDate)
};

// Reply of SetSendDailyPackage.
struct SetSendDailyPackageInfo {
    bool needToSendReward{false};

    std::string ToJson() const;
    CODEC_RECORD(SetSendDailyPackageInfo, needToSendReward)
};
