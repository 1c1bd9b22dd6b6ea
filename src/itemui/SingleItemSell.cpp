/*
 * Extracts a single item and settles what it yields. Show puts the record into the row's widget;
 * the button has ItemSell::Extract return the gold and fill a list of assets, credits the gold and
 * passes the list to MailRest. A toast tells the outcome when MailRest returns false. At the end
 * the detail popup and then this window are closed, the latter with Confirm.
 */
#include "itemui/SingleItemSell.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemSell.h"
#include "itemui/ItemSellItem.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/StorageUI.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;

void SingleItemSell::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SingleItemSell",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SingleItemSell");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<SingleItemSell>();
                                    engine::Ref<SingleItemSell> self(w);
                                    w->title = P::Label(body, "Title");
                                    w->sellItem = ItemSellItem::Create(body);
                                    widgets::Button* b = P::Button(body, "ButtonExtract", [self] {
                                        if (SingleItemSell* s = self.get()) s->OnClick_Extract();
                                    });
                                    w->button = P::Label(b->gameObject(), "Label");
                                    return go;
                                });
}

void SingleItemSell::Show(std::shared_ptr<ItemInfo> record) {
    // With a null record the texts are still set, but the row is left untouched and the button
    // does nothing.
    item = std::move(record);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해"));
    P::SetText(button, Locale::Text("아이템 분해"));
    ItemSellItem* row = sellItem.get();
    if (!row || !item) return;
    // The widget of an earlier Show is reused; creating one each time would pile widgets up in the
    // same container. The row object itself is the parent when it has no container of its own.
    Item* widget = row->GetItem();
    if (!widget) widget = Item::Create(row->itemContainer ? row->itemContainer.get() : row->gameObject());
    if (!widget) return;
    widget->SetItem(item, false, false, false, false, false);
    row->Init(widget);
}

void SingleItemSell::OnClick_Extract() {
    SoundManager::PlayButtonClick();
    // This local reference keeps the record alive to the end of the method, although item is
    // emptied before that.
    ItemInfo::Ptr record = item;
    if (!record) return;
    std::vector<AssetInfoClass> toMail;
    const int64_t gold = ItemSell::Extract(record, toMail);
    if (gold > 0) DataManager::Instance()->UpdateAsset(eAssetType::Gold, gold);
    if (!ItemSell::MailRest(toMail)) {
        // A record that yields an item gets the plain sentence; otherwise the gold's name and the
        // amount just credited are added to it.
        if (record->GetAssetForSell() == eAssetType::Item)
            Toast::Show(eToastType::NormalMessage, Locale::Text("아이템을 분해 했습니다."), 0, 2.3f);
        else
            Toast::Show(eToastType::NormalMessage,
                        Format::Str("{0} {1}: {2}", Locale::Text("아이템을 분해 했습니다."),
                                    Util::GetAssetString(eAssetType::Gold), ExtensionMethods::ToNumberFormat(gold)),
                        0, 2.3f);
    }
    // The storage and the inventory each hold a detail popup of their own; whether the world map
    // is showing decides which one is closed.
    DetailItemInfo* popup = WorldMap::IsShow() ? StorageUI::Instance()->detailItemInfo.get()
                                               : InventoryUI::Instance()->detailItemInfo.get();
    if (popup) popup->Close();
    // Emptied before the window closes, so a further click finds no record and cannot pay a second
    // time.
    item.reset();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
