/*
 * Builds a list row that pairs an item widget with the reward for extracting it. Create registers
 * the template on demand and returns an empty row, and Init then moves the widget in and fills the
 * icon and amount. Init also decides what asset holds, and OnClick_AssetInfo relies on that to
 * word its tooltip as an item or as a currency.
 */
#include "itemui/ItemSellItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

void ItemSellItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Create calls this for every row, so a path already registered must be left alone.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ItemSellItem>();
        engine::Ref<ItemSellItem> self(row);
        row->itemContainer = P::Object(go, "ItemContainer");
        row->assetIcon = P::Button(go, "AssetIcon", [self] {
                             if (ItemSellItem* r = self.get()) r->OnClick_AssetInfo();
                         })->gameObject()->GetComponent<widgets::Sprite>();
        row->assetAmount = P::Label(go, "AssetAmount");
        P::LayOutSellRow(go);
        return go;
    });
}

// Returns null when the template yields no object, so callers have to test the result.
ItemSellItem* ItemSellItem::Create(engine::GameObject* parent) {
    RegisterTemplate();
    engine::GameObject* go = UITemplate::Instantiate(TEMPLATE_NAME, parent);
    return go ? go->GetComponent<ItemSellItem>() : nullptr;
}

void ItemSellItem::Init(Item* widget) {
    item = widget;
    ItemInfo* record = widget ? widget->itemInfo.get() : nullptr;
    // The widget is already remembered here, but without a record the icon and amount keep their
    // former content.
    if (!record) return;
    // A widget that comes from another parent is moved and reset to the container's origin at
    // scale 1; one already in place is left untouched.
    if (engine::GameObject* holder = itemContainer.get(); holder && widget->gameObject()->parent() != holder) {
        widget->gameObject()->SetParent(holder, false);
        widget->gameObject()->transform().SetLocalPosition({0, 0, 0});
        widget->gameObject()->transform().SetLocalScale({1, 1, 1});
    }
    P::SetText(assetAmount, ExtensionMethods::ToNumberFormat(record->GetAssetAmountForSell()));
    widgets::Sprite* s = assetIcon.get();
    const eAssetType kind = record->GetAssetForSell();
    if (kind == eAssetType::Item) {
        ItemInfo::Ptr reward = record->GetItemForSell();
        asset = reward ? ItemData::Instance()->GetItem(*reward) : nullptr;
        if (s && asset) {
            s->atlas = HudScene::GetAtlas(asset->GetAtlas());
            s->SetSpriteName(asset->GetSprite());
        }
    } else if (s) {
        // A row filled earlier may still hold a reward item. Clearing it makes the tooltip name
        // the currency instead.
        asset.reset();
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(kind));
        s->SetSpriteName(Util::GetAssetSprite(kind));
    }
}

void ItemSellItem::OnClick_AssetInfo() {
    SoundManager::PlayButtonClick();
    ItemInfo* record = item ? item->itemInfo.get() : nullptr;
    widgets::Sprite* s = assetIcon.get();
    if (!record || !s) return;
    // Worked out again at the tap, so the tooltip follows the record as it is now.
    const std::string amount = ExtensionMethods::ToNumberFormat(record->GetAssetAmountForSell());
    std::string text;
    if (asset)
        text = Format::Str("{0}: {1} {2}{3}", Locale::Text("아이템 분해 시"), asset->GetItemNameBBCode(false), amount,
                           Locale::Text("개"));
    else
        text = Format::Str("{0}: {1} {2}", Locale::Text("아이템 분해 시"), amount, Util::GetAssetString(record->GetAssetForSell()));
    ToolTip::Show(s->gameObject(), text, ePosDirection::Auto, false);
}
