#include "itemui/SocketItemSelectItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/SocketItemSelect.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"
#include "widgets/Button.h"

namespace P = ItemWindowParts;

void SocketItemSelectItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<SocketItemSelectItem>();
        engine::Ref<SocketItemSelectItem> self(row);
        widgets::Button* b = P::Button(go, "ButtonSelect", [self] {
            if (SocketItemSelectItem* r = self.get()) r->OnClick_SelectItem();
        });
        row->select = P::Label(b->gameObject(), "Label");
        return go;
    });
}

void SocketItemSelectItem::Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView) {
    if (item) item->SetData();
    P::SetText(select, Locale::Text("선택"));
    if (!itemSlot) itemSlot = Item::Create(gameObject());
    if (Item* w = itemSlot.get()) {
        w->SetItem(std::move(item), false, false, false, false, false);
        w->SetDragScrollView(scrollView);
        w->SetOnClickSelect(true);
    }
}

void SocketItemSelectItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    if (SocketItemSelect* picker = SocketItemSelect::Current()) picker->SetSelect(itemSlot.get());
}
