#include "itemui/ItemPromotionProgress.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "engine/Time.h"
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
        w->progress = P::Sprite(body, "Progress");
        w->progress->type = widgets::Sprite::Type::Filled;
        w->result = P::Object(body, "Result");
        widgets::Button* ok = P::Button(body, "Button", [] {
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
        });
        w->button = ok->gameObject();
        w->buttonLabel = P::Label(ok->gameObject(), "Label");
        w->currentItem = Item::Create(P::Object(body, "CurrentItem"));
        w->nextItem = Item::Create(P::Object(body, "NextItem"));
        return go;
    });
}

std::shared_ptr<ItemInfo> ItemPromotionProgress::GetNextItem(const ItemInfo& item) {
    if (item.IsRune()) return ItemData::Instance()->GetItem(item.upperItemID);
    ItemInfo::Ptr next = item.ShallowCopy(true);
    next->itemSlot.reset();
    next->SetReinforceLevel(0);
    next->IncreaseQuality();
    next->SetData();
    return next;
}

bool ItemPromotionProgress::IsFilling() {
    ItemPromotionProgress* w = live_.get();
    return w && w->filling && w->gameObject()->activeInHierarchy();
}

void ItemPromotionProgress::Show(std::shared_ptr<ItemInfo> record) {
    live_ = this;
    item = std::move(record);
    P::SetText(buttonLabel, Locale::Text("확인"));
    GameManager::Instance()->pause = true;
    if (widgets::Sprite* bar = progress.get()) {
        bar->SetFillAmount(0);
        bar->gameObject()->SetActive(true);
    }
    P::SetActive(result, false);
    P::SetActive(button, false);
    if (!item) return;
    if (Item* s = currentItem.get()) s->SetItem(item, false, false, true, false, false);
    if (Item* s = nextItem.get()) s->SetItem(GetNextItem(*item), false, false, true, false, false);
    StopAllCoroutines();
    filling = true;
    StartCoroutine(coUpdateProgress());
}

engine::Routine ItemPromotionProgress::coUpdateProgress() {
    float sumTime = 0;
    while (true) {
        sumTime = std::clamp(sumTime + engine::Time::deltaTime(), 0.0f, ANI_TIME);
        if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(sumTime / ANI_TIME);
        if (sumTime >= ANI_TIME) break;
        co_await engine::NextFrame{};
    }
    if (widgets::Sprite* bar = progress.get()) bar->gameObject()->SetActive(false);
    P::SetActive(result, true);
    P::SetActive(button, true);

    ItemInfo::Ptr next = GetNextItem(*item);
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
    filling = false;
    DataManager::Instance()->ForceSaveData(false, false, false);
}
