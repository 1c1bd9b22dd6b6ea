#include "heroes/CharacterInfoItem.h"

#include "core/Locale.h"
#include "heroes/CharacterInventoryUI.h"
#include "items/InventoryManager.h"
#include "player/UserCharacterInfo.h"
#include "ui/Toast.h"

void CharacterInfoItem::RemoveItem(const std::shared_ptr<ItemInfo>& item, bool showToast) {
    if (!item || !item->equippedCharacter) return;
    UserCharacterInfo* hero = item->equippedCharacter;
    hero->UnequipItem(item);
    InventoryManager::Instance()->AddItem(item);
    UpdateInfo();
    if (showToast) Toast::Show(eToastType::NormalMessage, Locale::Text("아이템을 장착 해제 했습니다."), 0, 2.3f);
}

void CharacterInfoItem::SetSingleEquipItem(const std::shared_ptr<ItemInfo>& item, bool showToast) {
    UserCharacterInfo* hero = CharacterInventoryUI::GetSelectedHero();
    if (!item || !hero || !hero->CanEquipmentItem(*item)) return;
    InventoryManager* bag = InventoryManager::Instance();
    const eEquipSlotType slot = hero->GetEquipmentSlotType(*item);
    bag->RemoveItem(item);
    if (ItemInfo::Ptr worn = hero->GetItem(slot)) {
        hero->UnequipItem(worn);
        bag->AddItem(worn);  // the cell the new item freed holds it
    }
    hero->EquipItem(item, slot);
    UpdateInfo();
    if (showToast) Toast::Show(eToastType::NormalMessage, Locale::Text("아이템을 장착 했습니다."), 0, 2.3f);
}
