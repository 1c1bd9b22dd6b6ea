#include "heroes/CharacterInventoryUI.h"

#include "items/InventoryManager.h"

bool CharacterInventoryUI::IsExistAutoEquipItem(UserCharacterInfo& hero) {
    return InventoryManager::Instance()->ExistAutoEquipItem(hero);
}
