/*
 * Shared helpers for crafting windows and their item pickers. A picker opens in two stages:
 * OpenPicker clears the old rows and hides both the list and the empty text, then a delayed
 * callback supplied by the caller fills it. FillPicker reveals whichever of the two applies and
 * builds the rows, and InitPickerRow can serve as the setup of each row.
 */
#include "itemui/CraftParts.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilFont.h"
#include "items/ItemInfo.h"
#include "itemui/Item.h"
#include "ui/HudScene.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace CraftParts {

void SetIcon(const engine::Ref<widgets::Sprite>& sprite, eAtlasType atlas, const std::string& spriteName) {
    widgets::Sprite* s = sprite.get();
    if (!s) return;
    // The atlas is switched before the name is set, so the name is applied against the new atlas.
    s->atlas = HudScene::GetAtlas(atlas);
    s->SetSpriteName(spriteName);
}

void SetItemIcon(const engine::Ref<widgets::Sprite>& sprite, ItemInfo& item) {
    SetIcon(sprite, item.GetAtlas(), item.GetSprite());
}

// Holding 3 of 10 gives "3" with "/10" on the line below; the held amount is not capped at the
// need.
std::string HaveNeedText(int64_t have, int64_t need) {
    return Format::Str("{0}\r\n/{1}", have, need);
}

void FillPicker(const P::List& list, const engine::Ref<widgets::Label>& info,
                const InventoryManager::CellList& cells, const char* rowTemplate,
                const std::string& emptyText,
                const std::function<void(engine::GameObject*, std::shared_ptr<ItemInfo>)>& init) {
    if (cells.empty()) {
        if (widgets::Label* l = info.get()) {
            l->gameObject()->SetActive(true);
            l->SetText(emptyText);
        }
    } else {
        if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(true);
        for (const auto& ref : cells) {
            Item* cell = ref.get();
            // Cells without a widget or a record get no row, so init always receives a non-null
            // item.
            if (!cell || !cell->itemInfo) continue;
            if (engine::GameObject* row = P::MakeRow(list, rowTemplate)) init(row, cell->itemInfo);
        }
    }
    list.ResetView({0, 0, 0}, {0, 0});
}

void InitPickerRow(engine::GameObject* row, const engine::Ref<widgets::Label>& select,
                   engine::Ref<Item>& itemSlot, std::shared_ptr<ItemInfo> item,
                   widgets::ScrollView* scrollView, bool selectSlot) {
    if (item) item->SetData();
    P::SetText(select, Locale::Text("선택"));
    // The slot widget is created once and reused when the same row is set up again.
    if (!itemSlot) itemSlot = Item::Create(row);
    if (Item* w = itemSlot.get()) {
        widgets::Layout::Place(w->gameObject(), {-250, 0});
        // The item is moved away here, so it must not be used after this call.
        w->SetItem(std::move(item), false, false, false, false, false);
        w->SetDragScrollView(scrollView);
        w->SetOnClickSelect(selectSlot);
    }
}

void LayOutPicker(engine::GameObject* body, const P::List& list) {
    P::PlaceAll(body, {{"Title", {0, 480}, {460, 60}}, {"ButtonHelp", {300, 480}, {64, 64}}, {"Info", {0, 200}, {600, 60}}});
    P::PlaceList(list, {0, 0}, {0, 0}, 400, -520, {680, 130});
}

void OpenPicker(engine::Behaviour* owner, const P::List& list, const engine::Ref<widgets::Label>& title,
                const engine::Ref<widgets::Label>& info, const std::string& titleText,
                std::function<void()> fill) {
    Util::SetTitleFont(title.get());
    P::SetText(title, titleText);
    if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    list.SetDepthAbove(owner->gameObject());
    list.Clear();
    // Dropping a pending fill first means that reopening within 0.1 s fills the list once, not
    // twice with duplicate rows.
    owner->CancelInvoke("AddItem");
    owner->Invoke("AddItem", 0.1f, std::move(fill));
}

}  // namespace CraftParts
