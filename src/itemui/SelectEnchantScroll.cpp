/*
 * Fills a picker with the magic scrolls that suit one weapon and applies the chosen one. Show
 * keeps the weapon and gives CraftParts a callback that ends in AddItem, which asks the bag for
 * matching scrolls and has a row made for them. A confirmed row finds the window through the
 * static live_ reference and calls SetSelect, which enchants, consumes and closes. baseItem links
 * these steps: while it is empty, neither AddItem nor SetSelect does anything.
 */
#include "itemui/SelectEnchantScroll.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/Item.h"
#include "itemui/SelectEnchantScrollItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void SelectEnchantScroll::RegisterTemplate() {
    SelectEnchantScrollItem::RegisterTemplate();
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SelectEnchantScroll",
        [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "SelectEnchantScroll");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<SelectEnchantScroll>();
            engine::Ref<SelectEnchantScroll> self(w);
            w->mainPanel = go;
            w->title = P::Label(body, "Title");
            w->info = P::Label(body, "Info");
            w->list = P::MakeList(body, "ScrollView", 1);
            // The handler holds a Ref instead of the raw pointer, so a click that arrives after
            // the window is gone finds null and does nothing.
            P::Button(body, "ButtonHelp", [self] {
                if (SelectEnchantScroll* s = self.get()) s->OnClick_Help();
            });
            CraftParts::LayOutPicker(body, w->list);
            return go;
        });
}

// A window that exists but is hidden counts as not shown, and so does one that was never made,
// since live_ is then empty.
bool SelectEnchantScroll::IsShow() {
    SelectEnchantScroll* picker = live_.get();
    return picker && P::IsActive(picker->mainPanel);
}

void SelectEnchantScroll::Show(std::shared_ptr<ItemInfo> weapon) {
    baseItem = std::move(weapon);
    engine::Ref<SelectEnchantScroll> self(this);
    CraftParts::OpenPicker(this, list, title, info, Locale::Text("마법 양피지 선택"), [self] {
        if (SelectEnchantScroll* s = self.get()) s->AddItem();
    });
}

void SelectEnchantScroll::AddItem() {
    if (!baseItem) return;
    const auto cells = InventoryManager::Instance()->GetMagicScrollItemList(*baseItem);
    widgets::ScrollView* scroll = list.scrollView.get();
    CraftParts::FillPicker(list, info, cells, SelectEnchantScrollItem::TEMPLATE_NAME,
                           Locale::Text("해당 장비에 사용 가능한 마법 양피지가 인벤토리에 없습니다."),
                           [scroll](engine::GameObject* go, std::shared_ptr<ItemInfo> item) {
                               if (auto* row = go->GetComponent<SelectEnchantScrollItem>())
                                   row->Init(std::move(item), scroll);
                           });
}

void SelectEnchantScroll::SetSelect(Item* selectedItem) {
    // All three are needed before anything changes, so a cell without a record leaves both the
    // weapon and the bag as they were.
    if (!selectedItem || !selectedItem->itemInfo || !baseItem) return;
    const ItemInfo::Ptr scroll =
        selectedItem->itemInfo;  // the cell's own reference goes with the consumption
    // The scroll's own item id tells the weapon which enchant it gets; one unit of that same
    // scroll is then taken from the bag.
    baseItem->SetItemAbility(scroll->itemID);
    InventoryManager::Instance()->ConsumeItem(*scroll, 1);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void SelectEnchantScroll::OnClick_Help() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("마법 양피지를 사용해 영구적으로 장비 아이템에 마법 부여를 할 수 있습니다."));
}
