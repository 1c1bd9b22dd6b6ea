/*
 * Lets the player choose a jewel for an item and passes the choice to the bag's detail popup. Show
 * keeps the item and opens the picker with a callback to AddItem, which fills the list. A tap on a
 * row comes back through SetSelect, which closes the window.
 */
#include "itemui/SocketItemSelect.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/SocketItemSelectItem.h"
#include "items/InventoryManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

void SocketItemSelect::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SocketItemSelect",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SocketItemSelect");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<SocketItemSelect>();
                                    // The help callback keeps this reference and looks the picker
                                    // up at the tap, so it does nothing if the picker is gone.
                                    engine::Ref<SocketItemSelect> self(w);
                                    w->mainPanel = go;
                                    w->title = P::Label(body, "Title");
                                    w->info = P::Label(body, "Info");
                                    w->list = P::MakeList(body, "ScrollView", 1);
                                    P::Button(body, "ButtonHelp", [self] {
                                        if (SocketItemSelect* s = self.get()) s->OnClick_Help();
                                    });
                                    CraftParts::LayOutPicker(body, w->list);
                                    return go;
                                });
}

// A picker that has not woken yet counts as closed, just like one whose panel is inactive.
bool SocketItemSelect::IsShow() {
    SocketItemSelect* picker = live_.get();
    return picker && P::IsActive(picker->mainPanel);
}

void SocketItemSelect::Show(std::shared_ptr<ItemInfo> item) {
    // Must be set before the picker opens, because AddItem asks for jewels matching this item and
    // returns at once without it.
    baseItem = std::move(item);
    engine::Ref<SocketItemSelect> self(this);
    CraftParts::OpenPicker(this, list, title, info, Locale::Text("소켓 장착 아이템 선택"), [self] {
        if (SocketItemSelect* s = self.get()) s->AddItem();
    });
}

void SocketItemSelect::AddItem() {
    if (!baseItem) return;
    // FillPicker makes its rows from the template name, so the template has to be registered
    // first.
    SocketItemSelectItem::RegisterTemplate();
    widgets::ScrollView* scroll = list.scrollView.get();
    CraftParts::FillPicker(list, info, InventoryManager::Instance()->GetJewelryItemList(*baseItem),
                           SocketItemSelectItem::TEMPLATE_NAME, Locale::Text("보석 아이템이 인벤토리에 없습니다."),
                           [scroll](engine::GameObject* go, std::shared_ptr<ItemInfo> jewel) {
                               if (auto* row = go->GetComponent<SocketItemSelectItem>()) row->Init(std::move(jewel), scroll);
                           });
}

// A row without an item leaves the window open. Otherwise the jewel is handed over before the
// window closes, and closing happens even if there is no popup to receive it.
void SocketItemSelect::SetSelect(Item* selectedItem) {
    if (!selectedItem || !selectedItem->itemInfo) return;
    if (DetailItemInfo* popup = InventoryUI::Instance()->detailItemInfo.get())
        popup->SetSocketItem(selectedItem->itemInfo);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

// Tells the player that jewels with attack power or critical chance fit weapons only. The box has
// just an OK button, and OnResult ignores its answer.
void SocketItemSelect::OnClick_Help() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Locale::Text("무기류에만 공격력, 크리티컬 확률 속성의 소켓 보석을 장착할 수 있습니다."));
}
