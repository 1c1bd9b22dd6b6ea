#include "itemui/EnchantressScrollItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/Enchantress.h"
#include "itemui/ItemWindowParts.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void EnchantressScrollItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<EnchantressScrollItem>();
        engine::Ref<EnchantressScrollItem> self(row);
        widgets::Button* b = P::Button(go, "Button", [self] {
            if (EnchantressScrollItem* r = self.get()) r->OnClick_Select();
        });
        row->title = P::Label(b->gameObject(), "Title");
        row->selected = P::Object(go, "Selected");
        return go;
    });
}

void EnchantressScrollItem::Init(Enchantress* owner, const EnchantInfo* info) {
    parent = owner;
    enchantInfo = info;
    if (info) P::SetText(title, Enchantress::GetTitle(info->enchantID, false));
    SetSelected(false);
}

void EnchantressScrollItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (Enchantress* e = parent.get()) e->SetSelectItem(this);
}

void EnchantressScrollItem::SetSelected(bool value) { P::SetActive(selected, value); }
