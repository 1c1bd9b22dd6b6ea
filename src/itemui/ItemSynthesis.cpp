/*
 * Prepares a synthesis and takes its cost. Show fills four slots: the item, its result, an empty
 * place for the second item and the materials. UpdateCount then decides whether the process button
 * may be pressed, and runs again through OnResult when a window opened from here reports back.
 * OnClick_Process closes the window and, after PROGRESS_DELAY, ShowProgress consumes the second
 * item and the materials and hands the item to the progress window.
 */
#include "itemui/ItemSynthesis.h"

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

void ItemSynthesis::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemSynthesis",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemSynthesis");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemSynthesis>();
        engine::Ref<ItemSynthesis> self(w);
        // Turns a member function into a button callback that looks the window up through the Ref
        // at each tap, so a tap on a destroyed window calls nothing.
        auto tap = [self](void (ItemSynthesis::*handler)()) {
            return [self, handler] {
                if (ItemSynthesis* s = self.get()) (s->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->selectItemInfo = P::Label(body, "SelectItemInfo");
        w->currentItem = Item::Create(P::Object(body, "CurrentItem"));
        w->nextItem = Item::Create(P::Object(body, "NextItem"));
        w->material1 = Item::Create(P::Object(body, "Material1"));
        w->material2 = Item::Create(P::Object(body, "Material2"));
        w->materialAmount = P::Label(body, "MaterialAmount");
        w->materialPlusButton1 = P::Button(body, "MaterialPlus1", tap(&ItemSynthesis::OnClick_SelectMaterialItem));
        w->materialPlusButton2 = P::Button(body, "MaterialPlus2", tap(&ItemSynthesis::OnClick_MaterialPlus));
        w->synthesisButton = P::Button(body, "Process", tap(&ItemSynthesis::OnClick_Process));
        w->okButtonLabel = P::Label(w->synthesisButton->gameObject(), "Label");
        widgets::Button* cancel = P::Button(body, "Cancel", [] {
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
        });
        w->cancelButtonLabel = P::Label(cancel->gameObject(), "Label");
        P::LayOutUpgradeWindow(body);
        return go;
    });
}

void ItemSynthesis::Show(std::shared_ptr<ItemInfo> record) {
    GameManager::Instance()->pause = true;
    item = std::move(record);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 합성"));
    P::SetText(cancelButtonLabel, Locale::Text("취소"));
    P::SetText(okButtonLabel, Locale::Text("합성"));
    P::SetText(info, Locale::Text("* 아이템 합성 후 강화 레벨은 초기화됩니다."));
    // Without an item the window keeps just its fixed texts; UpdateCount and ShowProgress test for
    // the same case and do nothing.
    if (!item) return;
    P::SetText(selectItemInfo, Format::Str("{0}{1}[-]", item->GetItemQualityColorCode(),
                                           Format::Str(Locale::Text("{0}(+{1}) 선택"), item->GetBasicEquipmentTypeString(),
                                                       item->GetReinforceMaxLevelForUpgrade(true))));
    if (Item* s = currentItem.get()) s->SetItem(item, false, false, true, false, false);
    if (Item* s = nextItem.get()) s->SetItem(ItemPromotionProgress::GetNextItem(*item), false, false, true, false, false);
    ItemInfo::Ptr material = ItemData::Instance()->GetItem(eItemID::SynthesisMaterial);
    // The material takes the item's quality before it goes into the slot, because the slot's
    // record is what UpdateCount counts, OnClick_MaterialPlus passes to the shop and ShowProgress
    // consumes.
    if (material) material->itemQuality = item->itemQuality;
    if (Item* s = material2.get()) s->SetItem(material, false, false, true, false, false);
    // The second item has to be picked anew at each Show. Emptying the slot before UpdateCount
    // makes the process button start disabled.
    if (Item* s = material1.get()) s->SetEmpty(true);
    UpdateCount();
}

// Fills the slot but leaves the process button as it was; the button follows at the next
// UpdateCount, which OnResult calls.
void ItemSynthesis::SetMaterialItem(const std::shared_ptr<ItemInfo>& second) {
    if (Item* s = material1.get()) s->SetItem(second, false, false, true, false, false);
}

// Switches the button on first, then off again for either missing part. With 5 materials needed
// and 3 owned, the material slot is dimmed and the button is off; with 5 owned and no second item,
// the slot is lit but the button stays off.
void ItemSynthesis::UpdateCount() {
    Item* materials = material2.get();
    if (!item || !materials || !materials->itemInfo) return;
    P::SetEnabled(synthesisButton, true);
    const int owned = InventoryManager::Instance()->GetItemCount(*materials->itemInfo);
    const int need = item->GetNeedMaterialCountForSynthesis();
    materials->SetItemCount(owned);
    P::SetText(materialAmount, Format::Str("x{0}", need));
    materials->SetEnable(owned >= need);
    if (owned < need) P::SetEnabled(synthesisButton, false);
    if (!material1 || material1->IsEmpty()) P::SetEnabled(synthesisButton, false);
}

void ItemSynthesis::OnClick_SelectMaterialItem() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::SynthesisItemSelect, item);
}

void ItemSynthesis::OnClick_MaterialPlus() {
    SoundManager::PlayButtonClick();
    if (Item* s = material2.get()) MessageBoxManager::Instance()->Show(this, K::ItemShop, s->itemInfo);
}

void ItemSynthesis::OnClick_Process() {
    SoundManager::PlayButtonClick();
    // The button state stands for the checks made in UpdateCount, so it is tested again here
    // before the window closes.
    if (!synthesisButton || !synthesisButton->isEnabled() || !item) return;
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    engine::Ref<ItemSynthesis> self(this);
    // The delayed call goes through the Ref: if the component no longer exists by then, nothing is
    // consumed and no progress window opens.
    Invoke("ShowProgress", PROGRESS_DELAY, [self] {
        if (ItemSynthesis* s = self.get()) s->ShowProgress();
    });
}

void ItemSynthesis::ShowProgress() {
    Item* second = material1.get();
    Item* materials = material2.get();
    // Both slots are checked before anything is consumed, so an incomplete set costs nothing.
    if (!item || !second || !second->itemInfo || !materials || !materials->itemInfo) return;
    InventoryManager* bag = InventoryManager::Instance();
    bag->ConsumeSameItem(second->itemInfo);
    // The amount is computed from the item while it still has its old quality and level, which
    // gives the same need that UpdateCount displayed.
    bag->ConsumeItem(*materials->itemInfo, item->GetNeedMaterialCountForSynthesis());
    MessageBoxManager::Instance()->Show(this, K::ItemPromotionProgress, item);
}
