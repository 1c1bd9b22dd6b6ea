#pragma once
// One box of the temporary material storage opened: its rewards and the time it has left; taking it moves
// what fits into the item storage, and the box closes once it is empty.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

struct UserMaterialStorageInfoClass;
class MaterialTempStorage;
class MailBoxAssetItem;

class MaterialTempBox : public engine::Behaviour, public iWindowShow<MaterialTempStorage*, UserMaterialStorageInfoClass*> {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, remainTimeInfo, buttonGet;
    engine::Ref<MaterialTempStorage> parent;
    UserMaterialStorageInfoClass* storageItem = nullptr;  // a box of the player's storage data
    std::vector<engine::Ref<MailBoxAssetItem>> itemList;
    std::vector<size_t> entryRows;  // the itemList row of each entry the box holds now, in the box's order

    void Show(MaterialTempStorage* parent, UserMaterialStorageInfoClass* storageItem) override;
    void AddItem();
    void ResetView();
    void UpdatePanelSize();
    void OnClick_Get();

private:
    bool subscribed = false;
};
