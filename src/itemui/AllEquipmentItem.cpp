/*
 * Builds and fills one row of the equipment list. RegisterTemplate describes the row's objects,
 * Init puts a catalogue record into them, and GetItem hands the record back so that the window can
 * filter its rows.
 */
#include "itemui/AllEquipmentItem.h"

#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void AllEquipmentItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Makes repeated calls harmless, as AllEquipment calls this whenever it builds its rows.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<AllEquipmentItem>();
        row->item = Item::Create(go);
        row->title = P::Label(go, "Title");
        // The item at the row's left, its name beside it.
        widgets::Layout::Place(row->item->gameObject(), {-270, 0});
        widgets::Layout::Place(row->title->gameObject(), {20, 0}, {440, 40});
        return go;
    });
}

void AllEquipmentItem::Init(std::shared_ptr<ItemInfo> record, widgets::ScrollView* scrollView) {
    // The name must be read before SetItem below, because the record is moved into that call and
    // is null afterwards.
    if (record) P::SetText(title, record->GetItemNameBBCode(false));
    if (Item* w = item.get()) {
        w->SetItem(std::move(record), false, false, false, false, false);
        w->SetDragScrollView(scrollView);
        w->SetOnClickSelect(true);
    }
}

// The row keeps no record of its own: the item widget holds it, so without a widget the result is
// null and ShowItem hides the row.
std::shared_ptr<ItemInfo> AllEquipmentItem::GetItem() const {
    const Item* w = item.get();
    return w ? w->itemInfo : nullptr;
}
