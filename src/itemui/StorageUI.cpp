#include "itemui/StorageUI.h"

#include "player/StorageManager.h"

void StorageUI::Init() { StorageManager::Instance()->Init(); }
