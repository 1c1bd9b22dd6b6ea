/*
 * Shows an item beside its promoted form and takes the stones once the player confirms. Show fills
 * the four item widgets, and UpdateCount compares the stones owned with those needed and sets the
 * process button by the result. Confirming closes the window, and the delayed ShowProgress then
 * consumes the stones and opens the progress window. The stone record held by material2 serves all
 * these steps, so nothing is counted or consumed without it.
 */
#include "itemui/ItemPromotion.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemPromotionProgress.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

void ItemPromotion::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemPromotion",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemPromotion");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemPromotion>();
        engine::Ref<ItemPromotion> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->currentItem = Item::Create(P::Object(body, "CurrentItem"));
        w->nextItem = Item::Create(P::Object(body, "NextItem"));
        w->material1 = Item::Create(P::Object(body, "Material1"));
        w->material2 = Item::Create(P::Object(body, "Material2"));
        w->materialAmount = P::Label(body, "MaterialAmount");
        w->materialPlusButton = P::Button(body, "MaterialPlus", [self] {
            if (ItemPromotion* s = self.get()) s->OnClick_MaterialPlus();
        });
        w->processButton = P::Button(body, "Process", [self] {
            if (ItemPromotion* s = self.get()) s->OnClick_Process();
        });
        w->okButtonLabel = P::Label(w->processButton->gameObject(), "Label");
        widgets::Button* cancel = P::Button(body, "Cancel", [] {
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
        });
        w->cancelButtonLabel = P::Label(cancel->gameObject(), "Label");
        P::LayOutUpgradeWindow(body);
        return go;
    });
}

// The texts are set even without a record, while the item widgets and the button are then left as
// they are.
void ItemPromotion::Show(std::shared_ptr<ItemInfo> record) {
    GameManager::Instance()->pause = true;
    item = std::move(record);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 승급"));
    P::SetText(cancelButtonLabel, Locale::Text("취소"));
    P::SetText(okButtonLabel, Locale::Text("승급"));
    P::SetText(info, Locale::Text("* 아이템 승급 후 강화 레벨은 초기화됩니다."));
    if (!item) return;
    // The item itself is the first material, so the same record fills both widgets. With the
    // detail flag off, a tap on them gives a tooltip instead of the detail popup.
    for (const auto& slot : {currentItem, material1})
        if (Item* s = slot.get()) s->SetItem(item, false, false, true, false, false);
    if (Item* s = nextItem.get()) s->SetItem(ItemPromotionProgress::GetNextItem(*item), false, false, true, false, false);
    ItemInfo::Ptr stone = ItemData::Instance()->GetItem(eItemID::PromotionStone);
    // The stone must take the item's quality before it is shown, because this very record is later
    // counted, offered to the shop and consumed.
    if (stone) stone->itemQuality = item->itemQuality;
    if (Item* s = material2.get()) s->SetItem(stone, false, false, true, false, false);
    UpdateCount();
}

// Runs after the stone's SetItem, whose count label it replaces with the number owned. It is also
// the answer to every window result, so stones bought in the shop show up at once.
void ItemPromotion::UpdateCount() {
    Item* stones = material2.get();
    if (!item || !stones || !stones->itemInfo) return;
    // Enabled first and switched off again below when stones are short, so each call decides
    // afresh. With 5 needed and 3 owned the button is off and the stone is grey; once 2 more are
    // bought, 5 >= 5 turns both back.
    P::SetEnabled(processButton, true);
    const int owned = InventoryManager::Instance()->GetItemCount(*stones->itemInfo);
    const int need = item->GetNeedMaterialCountForPromotion();
    stones->SetItemCount(owned);
    P::SetText(materialAmount, Format::Str("x{0}", need));
    stones->SetEnable(owned >= need);
    if (owned < need) P::SetEnabled(processButton, false);
}

void ItemPromotion::OnClick_MaterialPlus() {
    SoundManager::PlayButtonClick();
    if (Item* s = material2.get()) MessageBoxManager::Instance()->Show(this, K::ItemShop, s->itemInfo);
}

void ItemPromotion::OnClick_Process() {
    SoundManager::PlayButtonClick();
    // The handler checks the button's state itself, so a call while stones are short, or without
    // an item, neither closes the window nor takes anything.
    if (!processButton || !processButton->isEnabled() || !item) return;
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    // The window is already closed while the delay runs, so the callback reaches it through a
    // reference. If it is gone by then, no stones are taken and no progress window opens.
    engine::Ref<ItemPromotion> self(this);
    Invoke("ShowProgress", PROGRESS_DELAY, [self] {
        if (ItemPromotion* s = self.get()) s->ShowProgress();
    });
}

void ItemPromotion::ShowProgress() {
    Item* stones = material2.get();
    if (!item || !stones || !stones->itemInfo) return;
    // The stones go before the progress window opens, because that window changes the item and the
    // amount is worked out from the item as it is now.
    InventoryManager::Instance()->ConsumeItem(*stones->itemInfo, item->GetNeedMaterialCountForPromotion());
    MessageBoxManager::Instance()->Show(this, K::ItemPromotionProgress, item);
}
