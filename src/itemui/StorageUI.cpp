#include "itemui/StorageUI.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventorySlot.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

void StorageUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

void StorageUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    if (!main) {
        main = P::Object(self, "Main");
        main->SetActive(false);
    }
    engine::GameObject* panel = main.get();
    engine::Ref<StorageUI> me(this);
    auto tap = [me](void (StorageUI::*handler)()) {
        return [me, handler] {
            if (StorageUI* ui = me.get()) (ui->*handler)();
        };
    };
    if (!detailItemInfo) detailItemInfo = P::Object(self, "DetailItemInfo")->AddComponent<DetailItemInfo>();
    if (!title) title = P::Label(panel, "Title");
    if (!grid) {
        P::List list = P::MakeList(panel, "ScrollView", StorageManager::DEFAULT_COL_COUNT);
        grid = list.grid;
        scrollView = list.scrollView;
    }
    if (!expandInventoryButton) {
        widgets::Button* b = P::Button(panel, "ExpandInventoryButton", tap(&StorageUI::OnClick_InventoryRowExpand));
        expandInventoryButton = b->gameObject();
        titleForAddInventorySlot = P::Label(b->gameObject(), "Title");
        amountForAddInventorySlot = P::Label(b->gameObject(), "Amount");
    }
    P::Button(panel, "Sort", tap(&StorageUI::OnClick_Sort));
    P::Button(panel, "Sell", tap(&StorageUI::OnClick_Sell));
}

void StorageUI::Init() { Instance()->DoInit(); }

void StorageUI::DoInit() {
    StorageManager::Instance()->Init();
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("왕국 창고"));
    P::SetText(titleForAddInventorySlot, Format::Str("{0}:", Locale::Text("창고 확장")));
    CheckInventoryExpandButton();
    UpdateExpandSlotPrice();
    DoShowItemSlot();
}

void StorageUI::CheckExpandButton() {
    if (StorageUI* ui = live_.get()) {
        ui->CheckInventoryExpandButton();
        ui->UpdateExpandSlotPrice();
        ui->DoShowItemSlot();
    }
}

void StorageUI::ShowItemSlot() {
    if (StorageUI* ui = live_.get()) ui->DoShowItemSlot();
}

void StorageUI::DoShowItemSlot() {
    widgets::Grid* g = grid.get();
    if (!g) return;
    const auto& cells = StorageManager::Instance()->slotList;
    while (cellList.size() < cells.size()) {
        engine::GameObject* go = P::Object(g->gameObject(), InventorySlot::TEMPLATE_NAME);
        auto* cell = go->AddComponent<InventorySlot>();
        cell->Init();
        cellList.emplace_back(cell);
    }
    for (size_t i = 0; i < cellList.size(); ++i) {
        InventorySlot* cell = cellList[i].get();
        if (!cell) continue;
        ItemInfo::Ptr record = i < cells.size() ? cells[i] : nullptr;
        if (record)
            cell->SetItem(record, scrollView.get());
        else if (!cell->IsEmpty())
            cell->SetEmpty();
    }
    g->Reposition();
}

void StorageUI::CheckInventoryExpandButton() {
    if (StorageManager::Instance()->GetTotalRowCount() >= MAX_TOTAL_ROW_COUNT) P::SetActive(expandInventoryButton, false);
}

void StorageUI::UpdateExpandSlotPrice() {
    if (UserData* user = DataManager::Instance()->userData.get())
        P::SetText(amountForAddInventorySlot, std::to_string(user->GetAmountForExpandStorageSlot()));
}

void StorageUI::Show(bool) {
    P::SetActive(main, true);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Hide();
    AssetUI::Instance()->ClearAddedAsset();
    DoShowItemSlot();
}

void StorageUI::Hide() { P::SetActive(main, false); }

bool StorageUI::IsShow() const { return P::IsActive(main); }

void StorageUI::ShowItemInfo(std::shared_ptr<ItemInfo> item) {
    P::SetActive(main, false);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Show(std::move(item));
}

void StorageUI::UpdateItemInfo() {
    if (DetailItemInfo* d = detailItemInfo.get()) d->UpdateInfo();
}

void StorageUI::OnClick_InventoryRowExpand() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    StorageManager::Instance()->DoExpand();
}

void StorageUI::OnClick_Sort() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, K::ItemSortOption);
}

void StorageUI::OnClick_Sell() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, K::StorageItemSell);
}
