/*
 * Shows one material of the chosen recipe, with the amount held against the amount needed, and
 * takes it from the bag when the craft is paid. Init must come first, as it stores the entry and
 * the item that the count, the check and the payment use. Counts are read from the inventory at
 * each call, so only the displayed text can go stale, until UpdateAmount runs.
 */
#include "itemui/EnchantressItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void EnchantressItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A path that is already registered is left alone, so repeated calls do no harm.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<EnchantressItem>();
        engine::Ref<EnchantressItem> self(row);
        // The picture is itself the button: the sprite on the button's object is kept as the icon.
        row->icon = P::Button(go, "Icon",
                              [self] {
                                  if (EnchantressItem* r = self.get()) r->OnClick_Info();
                              })
                        ->gameObject()
                        ->GetComponent<widgets::Sprite>();
        row->amount = P::Label(go, "Amount");
        row->title = P::Label(go, "Title");
        // The material's picture over what the player holds of it and its name.
        P::PlaceAll(go, {{"Icon", {0, 50}, {100, 100}}, {"Amount", {0, -30}, {150, 50}}, {"Title", {0, -90}, {160, 30}}});
        return go;
    });
}

// For an id without an item, picture and name stay untouched and the count shows 0.
void EnchantressItem::Init(const AssetInfoClass& entry) {
    asset = entry;
    item = ItemData::Instance()->GetItem(entry.itemID);
    if (item) {
        CraftParts::SetItemIcon(icon, *item);
        P::SetText(title, item->GetItemNameBBCode(false));
    }
    UpdateAmount();
}

void EnchantressItem::UpdateAmount() {
    const int have = item ? InventoryManager::Instance()->GetItemCount(*item) : 0;
    P::SetText(amount, CraftParts::HaveNeedText(have, asset.amount));
}

// A missing item never counts as enough, which keeps the craft from starting.
bool EnchantressItem::IsEnoughItem() const {
    return item && InventoryManager::Instance()->GetItemCount(*item) >= asset.amount;
}

void EnchantressItem::ConsumeItem() {
    if (item) InventoryManager::Instance()->ConsumeItem(*item, static_cast<int>(asset.amount));
}

void EnchantressItem::OnClick_Info() {
    SoundManager::PlayButtonClick();
    if (item) ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}
