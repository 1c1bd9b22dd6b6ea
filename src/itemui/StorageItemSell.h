#pragma once
// Storage extraction (window StorageItemSell): the storage goods the filter lets through, each with its
// value in gold; the player removes the rows to keep and turns the rest into gold in one tap.
#include "itemui/SellWindow.h"
#include "itemui/StorageItemSellItem.h"

class StorageItemSell : public SellWindow<StorageItemSellItem> {
public:
    void AddItem() override;
    void OnClick_Sell() override;

    static void RegisterTemplate();  // "Prefabs/MessageBox/StorageItemSell"

private:
    eMessageBoxType FilterWindow() const override { return eMessageBoxType::StorageItemSellFilter; }
};
