/*
 * Shows the two items while a bar fills, then swaps them in the inventory. Show sets up the items
 * and starts the bar, and OnFilled makes the exchange; the bag stays unchanged until then.
 */
#include "worldmapmodes/WorldMapItemConvertProgress.h"

#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "worldmapmodes/WorldMapDungeonInfo.h"

namespace P = ItemWindowParts;

void WorldMapItemConvertProgress::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapItemConvertProgress",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapItemConvertProgress");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<WorldMapItemConvertProgress>();
                                    w->BuildParts(body);
                                    w->currentItem = Item::Create(P::Object(body, "CurrentItem"));
                                    w->nextItem = Item::Create(P::Object(body, "NextItem"));
                                    return go;
                                });
}

void WorldMapItemConvertProgress::Show(std::shared_ptr<ItemInfo> source, std::shared_ptr<ItemInfo> result) {
    sourceItem = std::move(source);
    resultItem = std::move(result);
    dungeonInfo.reset();  // the opening row names it
    Open();
    if (Item* s = currentItem.get()) s->SetItem(sourceItem, false, false, true, false, false);
    if (Item* s = nextItem.get()) s->SetItem(resultItem, false, false, true, false, false);
    // Comes last, so both items are set and shown before the bar starts towards OnFilled.
    StartFilling();
}

// The save must stay the last step, so that it holds the removed item, the new item and the
// booking together. Each of the three is skipped on its own when its pointer is null.
void WorldMapItemConvertProgress::OnFilled() {
    InventoryManager* bag = InventoryManager::Instance();
    if (sourceItem) bag->RemoveItem(sourceItem);
    if (resultItem) bag->AddItem(*resultItem, 1);
    if (dungeonInfo) dungeonInfo->DoConvert();
    DataManager::Instance()->ForceSaveData(true, false, false);
}
