/*
 * Shows an item beside its next form while a bar fills, then writes that form into the same
 * record. Show draws both slots and starts the bar; once it is full, OnFilled asks GetNextItem
 * again and copies the result over. Preview and outcome follow one rule, so they agree while the
 * record stays unchanged.
 */
#include "itemui/ItemPromotionProgress.h"

#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void ItemPromotionProgress::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemPromotionProgress",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemPromotionProgress");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemPromotionProgress>();
        w->BuildParts(body);
        w->currentItem = Item::Create(P::Object(body, "CurrentItem"));
        w->nextItem = Item::Create(P::Object(body, "NextItem"));
        return go;
    });
}

std::shared_ptr<ItemInfo> ItemPromotionProgress::GetNextItem(const ItemInfo& item) {
    if (item.IsRune()) return ItemData::Instance()->GetItem(item.upperItemID);
    ItemInfo::Ptr next = item.ShallowCopy(true);
    // The copy must not keep the link to the slot that shows the original. SetData runs last, once
    // level and quality are set.
    next->itemSlot.reset();
    next->SetReinforceLevel(0);
    next->IncreaseQuality();
    next->SetData();
    return next;
}

void ItemPromotionProgress::Show(std::shared_ptr<ItemInfo> record) {
    item = std::move(record);
    Open();
    if (!item) return;
    if (Item* s = currentItem.get()) s->SetItem(item, false, false, true, false, false);
    if (Item* s = nextItem.get()) s->SetItem(GetNextItem(*item), false, false, true, false, false);
    StartFilling();
}

void ItemPromotionProgress::OnFilled() {
    if (!item) return;
    ItemInfo::Ptr next = GetNextItem(*item);
    // The fields are copied into the existing record, so whoever shares the pointer sees the new
    // item. With no next item the record keeps its values, but the refresh and the save still run.
    if (next) {
        item->itemID = next->itemID;
        item->upperItemID = next->upperItemID;
        item->SetReinforceLevel(0);
        item->itemQuality = next->itemQuality;
        item->statAddList = next->statAddList;
        item->SetData();
    }
    ItemReinforce::RefreshAfterChange(*item, true);
    item->ResetFailedCount();
    DataManager::Instance()->ForceSaveData(false, false, false);
}
