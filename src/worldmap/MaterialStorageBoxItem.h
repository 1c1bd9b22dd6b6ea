#pragma once
// One box of the temporary material storage: the time it has left and its number of entries; a tap opens it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}  // namespace widgets
struct UserMaterialStorageInfoClass;
class MaterialTempStorage;

class MaterialStorageBoxItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "MaterialStorageBoxItem";

    engine::Ref<widgets::Label> remainTime, count;
    engine::Ref<MaterialTempStorage> parent;
    std::shared_ptr<UserMaterialStorageInfoClass> storageItem;

    void Init(MaterialTempStorage* parent, std::shared_ptr<UserMaterialStorageInfoClass> storageItem);
    void UpdateInfo();
    UserMaterialStorageInfoClass* GetItem() const { return storageItem.get(); }
    void OnClick_Item();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
};
