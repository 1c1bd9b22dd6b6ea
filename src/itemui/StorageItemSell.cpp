#include "itemui/StorageItemSell.h"

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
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
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

void StorageItemSell::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "StorageItemSell",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "StorageItemSell");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<StorageItemSell>();
                                    engine::Ref<StorageItemSell> self(w);
                                    w->title = P::Label(body, "Title");
                                    w->list = P::MakeList(body, "ScrollView", 1);
                                    widgets::Button* sell = P::Button(body, "ButtonSell", [self] {
                                        if (StorageItemSell* s = self.get()) s->OnClick_Sell();
                                    });
                                    w->sellButton = sell;
                                    w->sellLabel = P::Label(sell->gameObject(), "Label");
                                    widgets::Button* setting = P::Button(body, "ButtonSetting", [self] {
                                        if (StorageItemSell* s = self.get()) s->OnClick_SetupFilter();
                                    });
                                    w->settingLabel = P::Label(setting->gameObject(), "Label");
                                    return go;
                                });
}

void StorageItemSell::Show() {
    GameManager::Instance()->pause_ = true;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해"));
    P::SetText(sellLabel, Locale::Text("아이템 분해"));
    P::SetText(settingLabel, Locale::Text("필터 설정"));
    list.SetDepthAbove(gameObject());
    for (const auto& ref : sellItemList)
        if (StorageItemSellItem* row = ref.get())
            if (Item* w = row->GetItem()) w->Unsubscribe(this);
    sellItemList.clear();
    list.Clear();
    P::SetEnabled(sellButton, false);
    engine::Ref<StorageItemSell> self(this);
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (StorageItemSell* s = self.get()) s->AddItem();
    });
}

void StorageItemSell::AddItem() {
    sellItemList.clear();
    StorageItemSellItem::RegisterTemplate();
    for (const ItemInfo::Ptr& record : StorageManager::Instance()->GetSellItemList()) {
        if (!record) continue;
        engine::GameObject* go = P::MakeRow(list, StorageItemSellItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<StorageItemSellItem>() : nullptr;
        if (!row) continue;
        Item* widget = Item::Create(row->itemContainer ? row->itemContainer.get() : go);
        if (!widget) continue;
        widget->SetItem(record, false, false, false, true, false);
        widget->SetDragScrollView(list.scrollView.get());
        engine::Ref<StorageItemSell> self(this);
        widget->Subscribe(this, [self](Item* changed) {
            if (StorageItemSell* s = self.get()) s->Item_itemUpdateEvent(changed);
        });
        sellItemList.emplace_back(row);
        row->Init(widget);
    }
    UpdateSellButton();
    ResetView();
}

void StorageItemSell::ResetView() { list.ResetView({0, -106.3f, 0}, {0, 0}); }

void StorageItemSell::UpdateSellButton() { P::UpdateSellRows(list, sellItemList, sellButton); }

void StorageItemSell::OnClick_Sell() {
    SoundManager::PlayButtonClick();
    int64_t total = 0;
    StorageManager* storage = StorageManager::Instance();
    const auto rows = sellItemList;
    for (const auto& ref : rows) {
        StorageItemSellItem* row = ref.get();
        Item* w = row ? row->GetItem() : nullptr;
        if (!w) continue;
        w->Unsubscribe(this);
        if (ItemInfo::Ptr record = w->itemInfo) {
            total += record->GetAssetAmountForStorageItemSell();
            storage->RemoveItem(record);
        }
    }
    if (total > 0) DataManager::Instance()->UpdateAsset(eAssetType::Gold, total);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    Toast::Show(eToastType::NormalMessage,
                Format::Str("{0} {1}: {2}", Locale::Text("아이템을 분해 했습니다."), Util::GetAssetString(eAssetType::Gold),
                            ExtensionMethods::ToNumberFormat(total)),
                0, 2.3f);
}

void StorageItemSell::OnClick_SetupFilter() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::StorageItemSellFilter);
}

void StorageItemSell::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::StorageItemSellFilter && result == eMessageBoxResult::Confirm) Show();
}
