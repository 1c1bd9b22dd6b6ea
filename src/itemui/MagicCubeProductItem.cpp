#include "itemui/MagicCubeProductItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/MagicCube.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void MagicCubeProductItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<MagicCubeProductItem>();
        engine::Ref<MagicCubeProductItem> self(row);
        widgets::Button* b = P::Button(go, "Button", [self] {
            if (MagicCubeProductItem* r = self.get()) r->OnClick_SetSelect();
        });
        row->title = P::Label(b->gameObject(), "Title");
        row->selectedFrame = P::Object(go, "SelectedFrame");
        return go;
    });
}

void MagicCubeProductItem::Init(MagicCube* owner, const MagicCubeInfo* recipe) {
    parent = owner;
    info = recipe;
    if (info) P::SetText(title, info->productTitle);
    SetSelected(false);
}

void MagicCubeProductItem::OnClick_SetSelect() {
    SoundManager::PlayButtonClick();
    MagicCube* cube = parent.get();
    if (cube && cube->IsEnableButton()) cube->SetSelected(this);
}

void MagicCubeProductItem::SetSelected(bool value) { P::SetActive(selectedFrame, value); }
