#pragma once
// The kingdom storage ("왕국 창고"): the world map's warehouse for lumber, flowers, ore and potions. It shows
// the storage manager's cells, sells extra rows for jewels, opens the sort and the storage extraction
// windows and hosts its own item detail popup, which on the world map keeps only the extract or discard
// button.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class DetailItemInfo;
class InventorySlot;
class ItemInfo;

namespace widgets {
class Grid;
class Label;
class ScrollView;
}  // namespace widgets

class StorageUI : public SingletonMono_Destroyable<StorageUI>, public iMenu, public iMessageBox {
public:
    static constexpr int MAX_TOTAL_ROW_COUNT = 10;  // the storage stops growing here
    static constexpr int PANEL_DEPTH = 5;            // over the world map's view, which the page covers

    engine::Ref<engine::GameObject> main;  // shown while the storage is open
    engine::Ref<DetailItemInfo> detailItemInfo;
    engine::Ref<widgets::Label> titleForAddInventorySlot, amountForAddInventorySlot, title;
    engine::Ref<engine::GameObject> expandInventoryButton;
    engine::Ref<widgets::Grid> grid;              // the cells
    engine::Ref<widgets::ScrollView> scrollView;  // the cells drag it
    std::vector<engine::Ref<InventorySlot>> cellList;

    // Once, by the start-up after the save is loaded: the storage manager takes over the saved goods.
    static void Init();
    static void CheckExpandButton();  // after a bought row (the storage manager)
    static void ShowItemSlot();       // the cells follow the storage manager's slots

    void Show(bool reload) override;
    void Hide() override;
    bool IsShow() const;
    void ShowItemInfo(std::shared_ptr<ItemInfo> item);
    void UpdateItemInfo();
    void UpdateExpandSlotPrice();
    void CheckInventoryExpandButton();
    void OnClick_InventoryRowExpand();
    void OnClick_Sort();
    void OnClick_Sell();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Awake() override;

private:
    static inline engine::Ref<StorageUI> live_;
    void MakeMissingParts();
    void LayOut();
    void PutOnScreenLayer();
    void DoInit();
    void DoShowItemSlot();
};
