/*
 * Lists the potions that can still be chosen and hands the picked row to the opener. Show resets
 * the window and schedules AddItem, which fills the grid a moment later. A row's select button
 * ends in SetSelect, which stores the row and closes with Confirm; the opener then reads it
 * through GetSelectedItem. The static calls all work on live_, set in Awake, and do nothing or
 * return false or null without a live picker.
 */
#include "worldmapmodes/SelectPotionUI.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "player/StorageManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

void SelectPotionUI::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SelectPotionUI",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SelectPotionUI");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<SelectPotionUI>();
                                    w->mainPanel = go;
                                    w->title = P::Label(body, "Title");
                                    w->info = P::Label(body, "Info");
                                    w->list = P::MakeList(body, "ScrollView", 5);
                                    // The title and its line over the potions, five to a line.
                                    widgets::Layout::Place(w->title->gameObject(), {0, 400});
                                    widgets::Layout::Place(w->info->gameObject(), {0, 330});
                                    w->list.LayOut(-106.3f, 0, 280, -420, {120, 120});
                                    return go;
                                });
}

bool SelectPotionUI::IsShow() {
    SelectPotionUI* picker = live_.get();
    return picker && P::IsActive(picker->mainPanel);
}

// Returns the row widget, not the potion, so the caller takes itemInfo from it while the row
// exists.
Item* SelectPotionUI::GetSelectedItem() {
    SelectPotionUI* picker = live_.get();
    return picker ? picker->selectedItem.get() : nullptr;
}

void SelectPotionUI::SetSelect(Item* item) {
    SelectPotionUI* picker = live_.get();
    if (!picker || !item || !item->itemInfo) return;
    // Stored before the close, because the opener fetches the row when it handles Confirm.
    picker->selectedItem = item;
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void SelectPotionUI::Show(const std::vector<std::shared_ptr<ItemInfo>>& chosen) {
    selectedItemList = chosen;
    // Drops the pick of an earlier opening, so it can't be taken for a new one.
    selectedItem = {};
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("버프 포션 선택"));
    // Both the list and the notice start hidden; AddItem shows one of them once it knows whether
    // there are potions.
    if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    list.SetDepthAbove(gameObject());
    list.Clear();
    itemList.clear();
    engine::Ref<SelectPotionUI> self(this);
    // Showing the window again within the 0.1 seconds would otherwise leave two fills pending and
    // could list each potion twice.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (SelectPotionUI* s = self.get()) s->AddItem();
    });
}

void SelectPotionUI::AddItem() {
    // Drops only the references; the row objects are cleared from the grid by Show.
    itemList.clear();
    const auto potions = StorageManager::Instance()->GetPotionItemList(selectedItemList, false);
    // The chosen potions are already left out here, so the list can be empty even though the
    // storage holds potions of the chosen kinds.
    if (potions.empty()) {
        if (widgets::Label* l = info.get()) {
            l->gameObject()->SetActive(true);
            l->SetText(Locale::Text("왕국 창고에 포션이 없습니다."));
        }
        return;
    }
    if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(true);
    for (const auto& potion : potions) {
        Item* row = Item::Create(list.GridObject());
        if (!row) continue;
        row->SetItem(potion, false, false, false, false, false);
        row->SetDragScrollView(list.scrollView.get());
        // Turns on the row's select mode, the way a row leads to SetSelect.
        row->SetOnClickSelect(true);
        itemList.emplace_back(row);
    }
    // Comes after all rows are in the grid, so the view is reset with its full content.
    ResetView();
}

void SelectPotionUI::ResetView() { list.ResetView({0, -106.3f, 0}, {0, 0}); }
