/*
 * Builds the icon in two steps: the registered factory creates the button and stores its sprite,
 * then Init supplies the potion whose atlas and sprite name are drawn and whose tool tip a touch
 * opens.
 */
#include "worldmap/PotionBuffItem.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemInfo.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

void PotionBuffItem::RegisterTemplate() {
    engine::Templates::Register(Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE), [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(TEMPLATE, parent);
        auto* w = go->AddComponent<PotionBuffItem>();
        // The click handler holds this Ref instead of the raw pointer, so a click does nothing
        // once the Ref gives null.
        engine::Ref<PotionBuffItem> self(w);
        widgets::Button* b = WindowAssets::MakeButton(go, "Icon", [self] {
            if (PotionBuffItem* p = self.get()) p->OnClick_ItemInfo();
        });
        w->icon = b->gameObject()->GetComponent<widgets::Sprite>();
        return go;
    });
}

void PotionBuffItem::Init(std::shared_ptr<ItemInfo> potion) {
    item = std::move(potion);
    // A null potion leaves the old picture in place, yet item is already cleared, so a touch then
    // only plays the click sound.
    if (widgets::Sprite* s = icon.get(); s && item) {
        s->atlas = HudScene::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
}

void PotionBuffItem::OnClick_ItemInfo() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = icon.get();
    if (item) ToolTip::Show(item, s ? s->gameObject() : gameObject(), ePosDirection::Auto);
}
