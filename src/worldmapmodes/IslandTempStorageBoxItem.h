#pragma once
// One box of the island storage window: the time it has left and its number of entries; a tap opens it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}  // namespace widgets
struct IslandStorageInfoClass;
class IslandTempStorage;

class IslandTempStorageBoxItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "IslandTempStorageBoxItem";

    engine::Ref<widgets::Label> remainTime, count;
    engine::Ref<IslandTempStorage> parent;
    std::shared_ptr<IslandStorageInfoClass> storageItem;

    void Init(IslandTempStorage* parent, std::shared_ptr<IslandStorageInfoClass> storageItem);
    void UpdateInfo();
    IslandStorageInfoClass* GetItem() const { return storageItem.get(); }
    void OnClick_Item();
    // The box window closed, whatever its result: the storage window counts again.
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
};
