#include "worldmap/MaterialTempBox.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilTime.h"
#include "core/WindowManager.h"
#include "server/SaveRecords.h"
#include "social/MailBoxAssetItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "worldmap/MaterialTempStorage.h"

namespace P = ItemWindowParts;

void MaterialTempBox::Show(MaterialTempStorage* storage, UserMaterialStorageInfoClass* box) {
    parent = storage;
    storageItem = box;
    UpdatePanelSize();
    if (!subscribed) {
        subscribed = true;
        engine::Ref<MaterialTempBox> self(this);
        WindowManager::ScreenSizeChangeEvent.emplace_back([self] {
            if (MaterialTempBox* w = self.get()) w->UpdatePanelSize();
        });
    }
    list.SetDepthAbove(gameObject());
    P::SetText(title, Locale::Text("보관 아이템"));
    P::SetText(buttonGet, Locale::Text("받기"));
    if (box) {
        const int64_t left = box->remainTime.empty() ? 0 : Util::GetDiffSec(box->remainTime, Util::Now());
        P::SetText(remainTimeInfo, Format::Str("{0}: {1}", Locale::Text("남은 시간"), Util::GetRemainTimeInfoTextType2(left)));
    }
    list.Clear();
    engine::Ref<MaterialTempBox> self(this);
    Invoke("MaterialTempBox.AddItem", ROWS_DELAY, [self] {
        if (MaterialTempBox* w = self.get()) w->AddItem();
    });
}

void MaterialTempBox::UpdatePanelSize() {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    Util::SetPanelSize(list.panel.get(), frame);
    Util::UpdatePanelSize(list.panel.get(), frame, true);
}

void MaterialTempBox::AddItem() {
    itemList.clear();
    if (storageItem)
        for (const AssetInfoClass& reward : storageItem->assets) {
            engine::GameObject* go = P::MakeRow(list, MailBoxAssetItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<MailBoxAssetItem>() : nullptr;
            if (!row) continue;
            row->Init(reward, list.scrollView.get());
            itemList.emplace_back(row);
        }
    ResetView();
}

void MaterialTempBox::ResetView() {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    Util::ResetView(list.panel.get());
}

void MaterialTempBox::OnClick_Get() {
    SoundManager::PlayButtonClick();
    if (!storageItem) return;
    std::vector<bool> taken;
    const bool emptied = MaterialTempStorage::DoGetTempBox(*storageItem, &taken);
    for (size_t i = 0; i < taken.size() && i < itemList.size(); ++i)
        if (MailBoxAssetItem* row = itemList[i].get(); row && taken[i]) row->SetActive(false);
    if (!emptied) {
        if (widgets::Grid* g = list.grid.get()) g->Reposition();
        return;
    }
    gameObject()->SetActive(false);
    if (MaterialTempStorage* storage = parent.get()) storage->RemoveItem(storageItem);
    storageItem = nullptr;
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
