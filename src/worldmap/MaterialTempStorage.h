#pragma once
// The temporary material storage window: the boxes that the material and basement dungeons' floors left,
// each kept 7 days; a box opens into its own window, all boxes can be taken or thrown away at once, and
// more room for boxes is bought for jewels. It works on the live boxes of the player's storage data.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

struct UserMaterialStorageInfoClass;
class MaterialStorageBoxItem;

class MaterialTempStorage : public SingletonMono<MaterialTempStorage>, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int DEFAULT_STORAGE_COUNT = 18;
    static constexpr int MAX_STORAGE_COUNT = 120;
    static constexpr float ROWS_DELAY = 0.1f;

    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, noItemInfoLabel;
    engine::Ref<widgets::Button> dumpAllButton, getAllButton, expandStorageBuffon;  // the last is spelled so
    engine::Ref<widgets::Label> dumpAllLabel, getAllLabel, expandStorageButtonLabel, expandStorageAmountLabel;
    std::vector<engine::Ref<MaterialStorageBoxItem>> storageItemList;

    static void RegisterTemplate();  // "Prefabs/MessageBox/MaterialTempStorage", the box window and the rows

    void Show() override;
    void AddItem();
    void UpdateInfo();
    void ResetView();
    void RemoveItem(UserMaterialStorageInfoClass* storageItem);
    // Takes what fits of the box into the item storage; true when the box was emptied.
    static bool DoGetTempBox(UserMaterialStorageInfoClass& storageItem, std::vector<bool>* taken = nullptr);
    void DoDumpAll();
    void OnClick_DumpAll();
    void OnClick_GetAll();
    void OnClick_Expand();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    int Capacity() const;
    int ExpandPrice() const;
};
