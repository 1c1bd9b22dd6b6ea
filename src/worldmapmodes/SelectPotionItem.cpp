/*
 * Keeps a slot's potion, icon and remove button in step. Changes that concern the whole row go
 * through the owning window, which opens the picker and handles the empty-all button.
 */
#include "worldmapmodes/SelectPotionItem.h"

#include "core/SoundManager.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "widgets/Sprite.h"
#include "worldmapmodes/PotionSlotWindow.h"

// A null potion is allowed and hides the icon and the remove button.
void SelectPotionItem::Init(ItemInfo::Ptr potion) {
    item = std::move(potion);
    if (widgets::Sprite* s = icon.get()) {
        if (item) {
            s->atlas = HudScene::GetAtlas(item->GetAtlas());
            s->SetSpriteName(item->GetSprite());
        }
        s->gameObject()->SetActive(item != nullptr);
    }
    if (engine::GameObject* r = remove.get()) r->SetActive(item != nullptr);
}

void SelectPotionItem::SetEmpty() {
    item.reset();
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(false);
    if (engine::GameObject* r = remove.get()) r->SetActive(false);
    if (owner) owner->CheckEnableEmptyAllButton();
}

// The potion stays in the slot, since UsePortion reads it right after this call.
void SelectPotionItem::SetDisable() {
    if (engine::GameObject* r = remove.get()) r->SetActive(false);
    isDisable = true;
}

void SelectPotionItem::OnClick_ItemInfo() {
    if (isDisable) return;
    SoundManager::PlayButtonClick();
    if (item) {
        widgets::Sprite* s = icon.get();
        ToolTip::Show(item, s ? s->gameObject() : nullptr, ePosDirection::Auto);
        return;
    }
    // An empty slot passes itself on, so the window knows where the pick belongs.
    if (owner) owner->SetSelected(this);
}

void SelectPotionItem::OnClick_Remove() {
    SoundManager::PlayButtonClick();
    if (owner && !owner->PotionButtonsAct()) return;  // a world-map dungeon start under way
    SetEmpty();
}
