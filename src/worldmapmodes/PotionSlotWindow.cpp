/*
 * Fills a row of potion slots and turns the filled ones into stat rates for a battle. A potion
 * reaches a slot either through the picker (SetSelected opens it, OnResult takes the pick) or
 * through the auto-select button. UsePortion then moves one piece per filled slot from the storage
 * into usedPotionList and derives statValue from that list, while RefundUsedPortion undoes both.
 * BuildPotionParts has to run before ShowPotions, which binds the slots and resets them for a
 * fresh choice.
 */
#include "worldmapmodes/PotionSlotWindow.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "player/StorageManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"
#include "worldmapmodes/SelectPotionUI.h"

namespace P = ItemWindowParts;

namespace {

// The two stats each potion kind raises, by the kind's normal grade (its rare grade is 5 ids above).
struct PotionKind {
    int32_t normalId;
    eStatType first, second;
};
// No stat stands in two rows, so a lookup by stat can stop at the first matching row. The rare ids
// run from 10028 to 10032 and don't overlap the normal ones.
constexpr PotionKind kKinds[] = {{10023, eStatType::Attack, eStatType::Stamina},
                                 {10024, eStatType::Defence, eStatType::MagicDefence},
                                 {10025, eStatType::Critical, eStatType::Tough},
                                 {10026, eStatType::Haste, eStatType::CriticalDamage},
                                 {10027, eStatType::Cooltime, eStatType::Hit}};
constexpr int32_t RARE_GRADE_OFFSET = 5;

}  // namespace

// Click handlers capture the slot's index by value and reach the window through a checked Ref, so
// they hold no raw pointer to the window or to a slot.
void PotionSlotWindow::BuildPotionParts(engine::GameObject* parent) {
    engine::Ref<PotionSlotWindow> self(this);
    for (int i = 0; i < POTION_SLOT_COUNT; ++i) {
        SelectPotionItem& slot = SelectPotionItems[static_cast<size_t>(i)];
        widgets::Button* b = P::Button(parent, "Potion" + std::to_string(i), [self, i] {
            if (PotionSlotWindow* w = self.get()) w->SelectPotionItems[static_cast<size_t>(i)].OnClick_ItemInfo();
        });
        slot.icon = P::Sprite(b->gameObject(), "Icon");
        widgets::Button* remove = P::Button(b->gameObject(), "Remove", [self, i] {
            if (PotionSlotWindow* w = self.get()) w->SelectPotionItems[static_cast<size_t>(i)].OnClick_Remove();
        });
        slot.remove = remove->gameObject();
        // The slot needs its owner for the picker and for the empty-all button.
        slot.SetParent(this);
    }
    widgets::Button* autoSelect = P::Button(parent, "AutoSelect", [self] {
        if (PotionSlotWindow* w = self.get()) w->OnClick_AutoSelectPotion();
    });
    autoSelectButton = autoSelect;
    autoSelectButtonLabel = P::Label(autoSelect->gameObject(), "Label");
    widgets::Button* emptyAll = P::Button(parent, "EmptyAll", [self] {
        if (PotionSlotWindow* w = self.get()) w->OnClick_SetEmptyAllPotion();
    });
    emptyAllButton = emptyAll;
    allEmptyButton = emptyAll;  // one button in this layout
    emptyAllButtonLabel = P::Label(emptyAll->gameObject(), "Label");
    buffInfo = P::Label(parent, "BuffInfo");
    // The slots in a row under their caption, each remove button on its slot's corner, the two potion
    // buttons under the slots.
    namespace L = widgets::Layout;
    L::Place(buffInfo->gameObject(), {0, -150});
    for (int i = 0; i < POTION_SLOT_COUNT; ++i) {
        SelectPotionItem& slot = SelectPotionItems[static_cast<size_t>(i)];
        if (engine::GameObject* remove = slot.remove.get()) {
            // The remove button's parent is the slot's own button, so this line places the slot
            // itself. With five slots the x positions are -240, -120, 0, 120 and 240.
            L::Place(remove->parent(), {-240.0f + 120.0f * static_cast<float>(i), -240}, {100, 100});
            L::Place(remove, {36, 36}, {40, 40});
        }
    }
    L::Place(autoSelect->gameObject(), {-130, -350}, {220, 64});
    L::Place(emptyAll->gameObject(), {130, -350}, {220, 64});
}

// Parts that `body` lacks are skipped, so a window may leave out the title, the close button or a
// tab.
void PotionSlotWindow::LayOutFrame(engine::GameObject* body, int tabs) {
    namespace L = widgets::Layout;
    if (engine::GameObject* title = body->FindChild("Title")) L::Place(title, {0, 560});
    if (engine::GameObject* close = body->FindChild("Close")) L::Place(close, {300, 560}, {80, 80});
    const float step = 160;
    for (int i = 0; i < tabs; ++i)
        if (engine::GameObject* tab = body->FindChild("Tab" + std::to_string(i + 1)))
            L::Place(tab, {(static_cast<float>(i) - static_cast<float>(tabs - 1) / 2) * step, 470}, {150, 70});
}

void PotionSlotWindow::ShowPotions() {
    for (SelectPotionItem& slot : SelectPotionItems) {
        slot.SetParent(this);
        slot.SetEnable();
    }
    P::SetEnabled(autoSelectButton, true);
    P::SetEnabled(allEmptyButton, true);
    P::SetText(autoSelectButtonLabel, Locale::Text("자동선택"));
    P::SetText(emptyAllButtonLabel, Locale::Text("모두 비우기"));
    P::SetText(buffInfo, Format::Str("* {0}({1})", Locale::Text("버프 물약 선택"), Locale::Text("옵션")));
    // Has to come last: it turns off the empty-all button, which is the same widget that was
    // enabled above as allEmptyButton. It also hides the remove buttons, which SetEnable leaves
    // alone.
    SetEmptyAllPotion();
}

void PotionSlotWindow::SetEmptyAllPotion() {
    for (SelectPotionItem& slot : SelectPotionItems) slot.SetEmpty();
    // Must follow the loop. Each SetEmpty calls CheckEnableEmptyAllButton, which turns the button
    // on again as long as a later slot is still filled.
    P::SetEnabled(emptyAllButton, false);
}

// Only ever turns the button on; with all slots empty it leaves the state as it was.
void PotionSlotWindow::CheckEnableEmptyAllButton() {
    for (const SelectPotionItem& slot : SelectPotionItems)
        if (!slot.IsEmpty()) {
            P::SetEnabled(emptyAllButton, true);
            return;
        }
}

std::vector<ItemInfo::Ptr> PotionSlotWindow::GetSelectedItemList() const {
    std::vector<ItemInfo::Ptr> list;
    for (const SelectPotionItem& slot : SelectPotionItems)
        if (!slot.IsEmpty()) list.push_back(slot.item);
    return list;
}

// The slot is remembered before the picker opens, because OnResult gets no slot and fills this
// one. The current choice goes along so that the picker can leave those kinds out.
void PotionSlotWindow::SetSelected(SelectPotionItem* item) {
    selectedPotionItem = item;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SelectPotionUI, GetSelectedItemList());
}

void PotionSlotWindow::OnClick_AutoSelectPotion() {
    // The check sits in the click handler, so a direct call of SetAutoSelectPotion is not held
    // back by it.
    if (!PotionButtonsAct()) return;
    SoundManager::PlayButtonClick();
    SetAutoSelectPotion();
}

void PotionSlotWindow::SetAutoSelectPotion() {
    StorageManager* storage = StorageManager::Instance();
    // Asked with nothing excluded, and before the slots are emptied, so an empty storage leaves
    // the present choice untouched.
    if (storage->GetPotionItemList({}, false).empty()) {
        Toast::Show(eToastType::WorldMapMessage, Locale::Text("왕국 창고에 포션이 없습니다."), 0, 2.3f);
        return;
    }
    SetEmptyAllPotion();
    // The offer is sorted by id, highest first, and a pick takes both grades of its kind off the offer.
    std::vector<ItemInfo::Ptr> picks;
    // Asks again after each pick, since the picks so far decide what is still offered. With 10032,
    // 10029 and 10024 in the storage, 10032 is taken first, then 10029; that also drops 10024, its
    // normal grade, and the loop ends with two picks.
    for (auto offer = storage->GetPotionItemList(picks, false); !offer.empty(); offer = storage->GetPotionItemList(picks, false))
        picks.push_back(offer.front());
    for (size_t i = 0; i < picks.size() && i < SelectPotionItems.size(); ++i) SelectPotionItems[i].Init(picks[i]);
    CheckEnableEmptyAllButton();
}

void PotionSlotWindow::OnClick_SetEmptyAllPotion() {
    if (!PotionButtonsAct()) return;
    SoundManager::PlayButtonClick();
    SetEmptyAllPotion();
}

void PotionSlotWindow::UsePortion() {
    usedPotionList.clear();
    StorageManager* storage = StorageManager::Instance();
    for (SelectPotionItem& slot : SelectPotionItems) {
        // Runs before the empty check so that unfilled slots are locked for the battle too.
        slot.SetDisable();
        if (slot.IsEmpty()) continue;
        // The used list gets its own record with a count of 1, whatever the size of the stack in
        // the slot. RefundUsedPortion hands back one piece per record.
        ItemInfo::Ptr used = slot.item->ShallowCopy(false);
        used->SetItemCount(1);
        usedPotionList.push_back(used);
        storage->ConsumeItem(*slot.item, 1);
    }
    // Needs the finished usedPotionList, from which each rate is summed. Stats that no potion
    // raises get 0.
    for (int stat = 0; stat < static_cast<int>(statValue.size()); ++stat)
        statValue[static_cast<size_t>(stat)] = GetPotionStatPlusRate(static_cast<eStatType>(stat));
}

void PotionSlotWindow::RefundUsedPortion() {
    StorageManager* storage = StorageManager::Instance();
    for (const ItemInfo::Ptr& used : usedPotionList) storage->AddItem(*used, 1);
    // Emptying the list makes a second refund add nothing. The slots stay disabled until
    // ShowPotions enables them.
    usedPotionList.clear();
    statValue.fill(0);
}

// Sums over the used potions, not over the slots. For Defence the row is 10024, so used potions
// with id 10024 or 10029 count; the same potion adds the same rate to MagicDefence.
float PotionSlotWindow::GetPotionStatPlusRate(eStatType stat) const {
    for (const PotionKind& kind : kKinds) {
        if (stat != kind.first && stat != kind.second) continue;
        float sum = 0;
        for (const ItemInfo::Ptr& potion : usedPotionList) {
            const auto id = static_cast<int32_t>(potion->itemID);
            if (id == kind.normalId || id == kind.normalId + RARE_GRADE_OFFSET) sum += potion->GetPortionEffectRate();
        }
        return sum;
    }
    return 0;
}

// Reads the rate stored at battle start instead of summing again. A stat outside the array gives
// 0, and a negative one does too, as the cast makes it a huge index.
float PotionSlotWindow::GetCalcPotionStatPlusRate(eStatType stat) const {
    const auto i = static_cast<size_t>(stat);
    return i < statValue.size() ? statValue[i] : 0.0f;
}

void PotionSlotWindow::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SelectPotionUI || result != eMessageBoxResult::Confirm) return;
    const Item* picked = SelectPotionUI::GetSelectedItem();
    // A confirm without a picked row, without item data or without a remembered slot changes
    // nothing.
    if (!picked || !picked->itemInfo || !selectedPotionItem) return;
    selectedPotionItem->Init(picked->itemInfo);
    CheckEnableEmptyAllButton();
}
