/*
 * Fills a window with slots for the bag's items that can serve as synthesis material for one base
 * item. Show resets the window and schedules AddItem, which asks the inventory for candidates and
 * creates the slots, or shows a notice when there are none. SetSelect hands the chosen item to the
 * synthesis window and closes the picker. baseItem links the steps: it must be set before AddItem
 * runs, because the candidate query depends on it.
 */
#include "itemui/SynthesisItemSelect.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemSynthesis.h"
#include "items/InventoryManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void SynthesisItemSelect::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SynthesisItemSelect",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SynthesisItemSelect");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SynthesisItemSelect>();
        w->mainPanel = go;
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "ScrollView", 5);
        return go;
    });
}

void SynthesisItemSelect::Show(std::shared_ptr<ItemInfo> base) {
    baseItem = std::move(base);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("합성 재료 아이템 선택"));
    if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(false);
    if (info) info->gameObject()->SetActive(false);
    list.SetDepthAbove(mainPanel.get());
    list.Clear();
    // AddItem does not clear the list's cells itself, so a fill still pending from an earlier Show
    // would add its slots a second time.
    CancelInvoke("AddItem");
    // The delayed call looks the picker up again through the Ref, so a picker destroyed within the
    // 0.1 s is skipped instead of being used through a dangling pointer.
    engine::Ref<SynthesisItemSelect> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (SynthesisItemSelect* s = self.get()) s->AddItem();
    });
}

void SynthesisItemSelect::AddItem() {
    itemList.clear();
    if (!baseItem) return;
    const auto candidates = InventoryManager::Instance()->GetSynthesisItemList(*baseItem);
    if (candidates.empty()) {
        if (info) info->gameObject()->SetActive(true);
        // The [-] ends the quality colour, so only the equipment type and its (+level) are tinted
        // and the sentence after them is not.
        P::SetText(info, Format::Str("{0}{1}(+{2})[-] {3}", baseItem->GetItemQualityColorCode(),
                                     baseItem->GetBasicEquipmentTypeString(),
                                     baseItem->GetReinforceMaxLevelForUpgrade(true),
                                     Locale::Text("아이템이 인벤토리에 없습니다.")));
    } else {
        if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(true);
        for (const auto& ref : candidates) {
            Item* cell = ref.get();
            if (!cell || !cell->itemInfo) continue;
            Item* slot = Item::Create(list.GridObject());
            if (!slot) continue;
            slot->SetItem(cell->itemInfo, false, false, false, false, false);
            slot->SetDragScrollView(list.scrollView.get());
            slot->SetOnClickSelect(true);
            itemList.emplace_back(slot);
        }
    }
    list.ResetView({0, -106.3f, 0}, {0, 0});
}

void SynthesisItemSelect::SetSelect(Item* selectedItem) {
    if (!selectedItem || !selectedItem->itemInfo) return;
    // Without a synthesis window the choice is dropped, but the picker still closes with Confirm.
    if (ItemSynthesis* synthesis = ItemSynthesis::Current()) synthesis->SetMaterialItem(selectedItem->itemInfo);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
