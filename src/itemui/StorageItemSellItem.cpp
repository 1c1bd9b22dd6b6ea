/*
 * Shows what one storage good is worth in gold, and explains the value in a tooltip when the gold
 * icon is tapped. Init binds the good's widget and writes the value once; the tooltip reads the
 * record again through that widget.
 */
#include "itemui/StorageItemSellItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

void StorageItemSellItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Lets StorageItemSell::AddItem ask for the template at each fill while it is registered only
    // once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<StorageItemSellItem>();
        engine::Ref<StorageItemSellItem> self(row);
        // Left empty here: the good's widget is made elsewhere and reaches the row through Init.
        row->itemContainer = P::Object(go, "ItemContainer");
        // The icon is made as a button to take the tap, and the sprite on the same object is kept
        // so that Init can set its picture.
        row->assetIcon = P::Button(go, "AssetIcon", [self] {
                             if (StorageItemSellItem* r = self.get()) r->OnClick_AssetInfo();
                         })->gameObject()->GetComponent<widgets::Sprite>();
        row->assetAmount = P::Label(go, "AssetAmount");
        P::LayOutSellRow(go);
        return go;
    });
}

void StorageItemSellItem::Init(Item* widget) {
    // Kept even when the widget has no record, so GetItem still returns it; the value and icon
    // then stay untouched.
    item = widget;
    ItemInfo* record = widget ? widget->itemInfo.get() : nullptr;
    if (!record) return;
    P::SetText(assetAmount, ExtensionMethods::ToNumberFormat(record->GetAssetAmountForStorageItemSell()));
    if (widgets::Sprite* s = assetIcon.get()) {
        // Atlas and sprite name are looked up for the same asset and have to change together.
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(eAssetType::Gold));
        s->SetSpriteName(Util::GetAssetSprite(eAssetType::Gold));
    }
}

void StorageItemSellItem::OnClick_AssetInfo() {
    SoundManager::PlayButtonClick();
    ItemInfo* record = item ? item->itemInfo.get() : nullptr;
    widgets::Sprite* s = assetIcon.get();
    // The record gives the value and the icon the anchor; if either is missing, the tap only makes
    // its sound.
    if (!record || !s) return;
    ToolTip::Show(s->gameObject(),
                  Format::Str("{0}: {1} {2}", Locale::Text("아이템 분해 시"),
                              ExtensionMethods::ToNumberFormat(record->GetAssetAmountForStorageItemSell()),
                              Util::GetAssetString(eAssetType::Gold)),
                  ePosDirection::Auto, false);
}
