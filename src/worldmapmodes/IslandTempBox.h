#pragma once
// One island storage box opened: its entries and the time it has left; taking it gives what fits, and the
// box leaves the storage and the window closes once it is empty.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

struct IslandStorageInfoClass;
class IslandTempStorage;
class MailBoxAssetItem;

class IslandTempBox : public engine::Behaviour, public iWindowShow<IslandTempStorage*, IslandStorageInfoClass*> {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, remainTimeInfo, buttonGet;
    engine::Ref<IslandTempStorage> parent;
    IslandStorageInfoClass* storageItem = nullptr;  // a box of the island storage
    std::vector<engine::Ref<MailBoxAssetItem>> itemList;
    std::vector<size_t> entryRows;  // the itemList row of each entry the box holds now, in the box's order

    void Show(IslandTempStorage* parent, IslandStorageInfoClass* storageItem) override;
    void AddItem();
    void ResetView();
    void OnClick_Get();
};
