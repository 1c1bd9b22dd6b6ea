/*
 * Lists the storage goods up for extraction and turns those still listed into gold. AddItem builds
 * a row for each record, and OnClick_Sell later walks sellItemList, so a row missing from that
 * list keeps its good.
 */
#include "itemui/StorageItemSell.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/StorageItemSellItem.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

void StorageItemSell::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "StorageItemSell",
                                [](engine::GameObject* parent) {
                                    return Build<StorageItemSell>(parent, "StorageItemSell")->gameObject();
                                });
}

void StorageItemSell::AddItem() {
    // Emptied before the refill, so that rows of an earlier fill are not sold along with the new
    // ones.
    sellItemList.clear();
    StorageItemSellItem::RegisterTemplate();
    for (const ItemInfo::Ptr& record : StorageManager::Instance()->GetSellItemList()) {
        if (!record) continue;
        engine::GameObject* go = P::MakeRow(list, StorageItemSellItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<StorageItemSellItem>() : nullptr) AddRow(row, record);
    }
    UpdateSellButton();
    ResetView();
}

void StorageItemSell::OnClick_Sell() {
    SoundManager::PlayButtonClick();
    int64_t total = 0;
    StorageManager* storage = StorageManager::Instance();
    // A copy is walked, so changes to sellItemList during the loop cannot upset the iteration.
    const auto rows = sellItemList;
    for (const auto& ref : rows) {
        StorageItemSellItem* row = ref.get();
        Item* w = row ? row->GetItem() : nullptr;
        if (!w) continue;
        Unfollow(w);
        // The local pointer keeps the record alive while the storage lets go of it.
        if (ItemInfo::Ptr record = w->itemInfo) {
            total += record->GetAssetAmountForStorageItemSell();
            storage->RemoveItem(record);
        }
    }
    // The gold is paid once for all rows: goods worth 100 and 250 add 350 in a single update. A
    // total of zero skips the update, but the window still closes and the message shows zero.
    if (total > 0) DataManager::Instance()->UpdateAsset(eAssetType::Gold, total);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    Toast::Show(eToastType::NormalMessage,
                Format::Str("{0} {1}: {2}", Locale::Text("아이템을 분해 했습니다."), Util::GetAssetString(eAssetType::Gold),
                            ExtensionMethods::ToNumberFormat(total)),
                0, 2.3f);
}
