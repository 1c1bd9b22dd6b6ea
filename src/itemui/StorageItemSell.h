#pragma once
// Storage extraction (window StorageItemSell): the storage goods the filter lets through, each with its
// value in gold; the player removes the rows to keep and turns the rest into gold in one tap.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class StorageItemSellItem;

class StorageItemSell : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, sellLabel, settingLabel;
    engine::Ref<widgets::Button> sellButton;
    std::vector<engine::Ref<StorageItemSellItem>> sellItemList;

    void Show() override;
    void AddItem();
    void UpdateSellButton();
    void ResetView();
    void Item_itemUpdateEvent(Item*) { UpdateSellButton(); }
    void OnClick_SetupFilter();
    void OnClick_Sell();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();  // "Prefabs/MessageBox/StorageItemSell"
};
