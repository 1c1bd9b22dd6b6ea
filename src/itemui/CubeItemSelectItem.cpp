#include "itemui/CubeItemSelectItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void CubeItemSelectItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<CubeItemSelectItem>();
        engine::Ref<CubeItemSelectItem> self(row);
        widgets::Button* b = P::Button(go, "ButtonSelect", [self] {
            if (CubeItemSelectItem* r = self.get()) r->OnClick_SelectItem();
        });
        row->select = P::Label(b->gameObject(), "Label");
        return go;
    });
}

void CubeItemSelectItem::Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView) {
    CraftParts::InitPickerRow(gameObject(), select, itemSlot, std::move(item), scrollView);
}

void CubeItemSelectItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    if (CubeItemSelect* picker = CubeItemSelect::Current()) picker->SetSelect(itemSlot.get());
}
