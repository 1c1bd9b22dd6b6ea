#pragma once
// The result windows of the random goods. RandomBoxOpen shows the one item a store row rolled;
// RandomMaterialBoxOpen rolls a material box's six contents itself. Both mail what they show at once, so
// closing them by any means leaves the goods in the mail box, and then save.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "server/eStoreItemID.h"
#include "ui/iWindowShow.h"

class Item;
struct StoreInfo;

class RandomBoxOpen : public engine::Behaviour, public iWindowShow<ItemInfo::Ptr> {
public:
    static constexpr float SAVE_DELAY = 0.4f;

    engine::Ref<Item> item;
    engine::Ref<widgets::Label> itemName, ok;
    ItemInfo::Ptr shown;

    void Show(ItemInfo::Ptr rolled) override;
    void OnClick_Get();
    void Save();
    // A jewel or a +30 item always; any other one time in three (draw is 0, 1 or 2).
    static bool NeedsSave(const ItemInfo& rolled, int draw);

    static void RegisterTemplate();
};

class RandomMaterialBoxOpen : public engine::Behaviour, public iWindowShow<StoreInfo*> {
public:
    static constexpr float SHOW_DELAY = 0.1f;
    static constexpr float SAVE_DELAY = 1.4f;

    engine::Ref<widgets::Label> ok;
    ItemWindowParts::List list;
    std::vector<ItemInfo::Ptr> itemList;
    eStoreItemID storeItemID = eStoreItemID::Max;

    void Show(StoreInfo* storeItem) override;
    void SetItemList();
    void ShowItem();
    void OnClick_Get();

    static void RegisterTemplate();
};
