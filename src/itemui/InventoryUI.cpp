#include "itemui/InventoryUI.h"

#include "items/InventoryManager.h"
#include "player/RuneInventoryManager.h"

void InventoryUI::Init() {
    InventoryManager::Instance()->Init();
    RuneInventoryManager::Instance()->Init();
}
