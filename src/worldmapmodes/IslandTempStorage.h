#pragma once
// The island's temporary storage window: the boxes that the held island produced, newest first, each with
// its time to expiry and its number of entries. A box opens into its own window; all boxes can be taken
// (the oldest first, what does not fit stays in its box) or thrown away at once, and more room is bought
// for jewels. It works on the live boxes of the island storage.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

struct IslandStorageInfoClass;
class IslandTempStorageBoxItem;

class IslandTempStorage : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int DEFAULT_STORAGE_COUNT = 18;
    static constexpr int MAX_STORAGE_COUNT = 120;
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, noItemInfoLabel;
    engine::Ref<widgets::Button> dumpAllButton, getAllButton, expandStorageBuffon;  // the last is spelled so
    engine::Ref<widgets::Label> dumpAllLabel, getAllLabel, expandStorageButtonLabel, expandStorageAmountLabel;
    std::vector<engine::Ref<IslandTempStorageBoxItem>> storageItemList;  // in display order

    static void RegisterTemplate();  // the window, the box window and the rows

    void Show() override;
    void AddItem();
    void UpdateInfo();
    void ResetView();
    void RemoveItem(IslandStorageInfoClass* storageItem);
    // Gives what fits of the box to the player; the box keeps the rest in its order. True once it is empty.
    static bool DoGetTempBox(IslandStorageInfoClass& storageItem, std::vector<bool>* taken = nullptr);
    void DoDumpAll();
    void OnClick_DumpAll();
    void OnClick_GetAll();
    void OnClick_Expand();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    static int Capacity();
    static int ExpandPrice();
};
