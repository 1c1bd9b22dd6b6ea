/*
 * Proposes better items in a grid of slots and equips the ones still there when the player agrees.
 * Show resets the captions and starts a routine that rebuilds the slots and places each proposal
 * by its equipment slot number. A filled slot reports changes to OnSlotChanged, which switches the
 * Ok button, and OnClick_Equip reads the slots, not the proposal list, so an item taken out is not
 * equipped.
 */
#include "heroes/AutoEquipItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
constexpr int GUIDE_ARROW_DEPTH = 3000;
}

void AutoEquipItem::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AutoEquipItem",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AutoEquipItem");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AutoEquipItem>();
        engine::Ref<AutoEquipItem> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->grid = P::Object(body, "Grid")->AddComponent<widgets::Grid>();
        w->okButton = P::Button(body, "Ok", [self] {
            if (AutoEquipItem* s = self.get()) s->OnClick_Equip();
        });
        w->okLabel = P::Label(w->okButton->gameObject(), "Label");
        widgets::Button* cancel = P::Button(body, "Cancel", [] {
            // Closes without reading the slots, so nothing is equipped.
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
        });
        w->cancelLabel = P::Label(cancel->gameObject(), "Label");
        // The title and the note above the ten slots, five to a line; the two buttons below them.
        widgets::Layout::Place(w->title->gameObject(), {0, 300}, {600, 60});
        widgets::Layout::Place(w->info->gameObject(), {0, 230}, {600, 50});
        w->grid->arrangement = widgets::Grid::Arrangement::Horizontal;
        w->grid->maxPerLine = 5;
        w->grid->cellWidth = 110;
        w->grid->cellHeight = 110;
        // Five cells of 110 starting at -220 fall at -220, -110, 0, 110 and 220, which centres the
        // line.
        w->grid->transform().SetLocalPosition({-220, 140, 0});
        widgets::Layout::Place(w->okButton->gameObject(), {-110, -150});
        widgets::Layout::Place(cancel->gameObject(), {110, -150});
        return go;
    });
}

void AutoEquipItem::Show(const std::vector<SelectItemInfo>& list) {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("자동 장착"));
    P::SetText(info, Locale::Text("* 아이템의 전투력이 더 높은 아이템으로 교체됩니다."));
    P::SetText(cancelLabel, Locale::Text("취소"));
    P::SetText(okLabel, Locale::Text("장착"));
    // OnSlotChanged may have disabled the button during an earlier showing.
    P::SetEnabled(okButton, true);
    // A build still waiting for its next frame would otherwise go on and fill the same grid a
    // second time.
    StopAllCoroutines();
    StartCoroutine(coCrateItemSlot(list));
}

// Takes the list by value, because the routine goes on after Show has returned and the caller's
// vector may be gone by then.
engine::Routine AutoEquipItem::coCrateItemSlot(std::vector<SelectItemInfo> list) {
    engine::GameObject* holder = grid ? grid->gameObject() : nullptr;
    if (holder) Util::DestroyChild(holder, false);
    // Gives the old slots a frame to go before new ones are made. The grid is looked up again
    // afterwards, as it may have disappeared during the wait.
    co_await engine::NextFrame{};
    holder = grid ? grid->gameObject() : nullptr;
    if (!holder) co_return;
    // All slots are made empty first, so slots without a proposal still keep their place in the
    // grid.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        itemSlot[i] = Item::Create(holder);
        if (Item* s = itemSlot[i].get()) s->SetEmpty(false);
    }
    if (widgets::Grid* g = grid.get()) g->Reposition();
    for (const SelectItemInfo& proposal : list) {
        if (!proposal.item) continue;
        const int s = static_cast<int>(proposal.item->toEquipSlotType);
        // The slot number is the array index. A number outside the array gives null and the
        // proposal is skipped; a second proposal for the same slot is set over the first.
        Item* widget = s >= 0 && s < SLOT_COUNT ? itemSlot[s].get() : nullptr;
        if (!widget) continue;
        widget->SetItem(proposal.item, false, false, false, true, false);
        engine::Ref<AutoEquipItem> self(this);
        widget->Subscribe(this, [self](Item*) {
            if (AutoEquipItem* w = self.get()) w->OnSlotChanged();
        });
    }
    if (MissionManager::GetCurrentMissionID() == eMissionID::AutoEquipItem && okButton)
        SelectArrow::DoShow(okButton->gameObject(), GUIDE_ARROW_DEPTH);
}

// Checks all slots at each change: one filled slot keeps Ok enabled, and emptying the last one
// disables it.
void AutoEquipItem::OnSlotChanged() {
    bool any = false;
    for (const auto& ref : itemSlot)
        if (Item* s = ref.get(); s && !s->IsEmpty()) any = true;
    P::SetEnabled(okButton, any);
}

void AutoEquipItem::OnClick_Equip() {
    SoundManager::PlayButtonClick();
    // The click still sounds, but a disabled button goes no further.
    if (!okButton || !okButton->isEnabled()) return;
    std::vector<ItemInfo::Ptr> items;
    for (const auto& ref : itemSlot)
        if (Item* s = ref.get(); s && s->itemInfo) items.push_back(s->itemInfo);
    if (CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem()) panel->SetAutoEquipItem(items);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    // The mission is read after the items are handed over and the window is told to close.
    // Completing it takes the place of the usual message.
    if (MissionManager::GetCurrentMissionID() == eMissionID::AutoEquipItem) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    } else {
        Toast::Show(eToastType::NormalMessage, Locale::Text("아이템을 장착 했습니다."), 0, 2.3f);
    }
}
