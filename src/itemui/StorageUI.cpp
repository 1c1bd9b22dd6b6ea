/*
 * Draws the kingdom storage as a scrolled grid of cells and trades places with a detail popup for
 * a single good. Awake builds the parts, Init fills in texts, price and cells, and Show and Hide
 * switch the main panel. The cells mirror StorageManager's slotList by index, so the grid has to
 * be refreshed after that list changes. The static refresh calls do nothing before a page has
 * woken, while Init goes through Instance.
 */
#include "itemui/StorageUI.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventorySlot.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/ShownEventMask.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "widgets/TouchReceiver.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {

// The storage page's ground under its controls: it covers the map behind the page, so a touch between the
// controls reaches nothing of the map, and a drag on it scrolls the cells.
class StorageBackdrop : public engine::Behaviour, public widgets::TouchReceiver {
public:
    engine::Ref<widgets::ScrollView> view;
    // Returns true even without a view, so the drag counts as handled either way.
    bool OnDrag(engine::Vector2 screenDelta) override {
        if (widgets::ScrollView* v = view.get()) v->Drag(screenDelta);
        return true;
    }
};

}  // namespace

void StorageUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

// References already set are kept and only the empty ones get a new part. The order matters at the
// end, since LayOut uses the title, the scroll view and the buttons.
void StorageUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    if (!main) {
        main = P::Object(self, "Main");
        // The page starts hidden and appears with Show.
        main->SetActive(false);
    }
    engine::GameObject* panel = main.get();
    engine::Ref<StorageUI> me(this);
    // Turns a member function into a button callback that looks the page up at each tap and does
    // nothing if it is gone.
    auto tap = [me](void (StorageUI::*handler)()) {
        return [me, handler] {
            if (StorageUI* ui = me.get()) (ui->*handler)();
        };
    };
    // The popup sits beside Main rather than inside it: ShowItemInfo switches Main off, which
    // would hide a popup placed within it.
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
    LayOut();
}

// In the world map's content frame: the title at its top (the map's exit button beside it), the cells seven
// to a line under it, scrolled inside their view, and the expansion, sort and extraction buttons along the
// bottom.
void StorageUI::LayOut() {
    namespace L = widgets::Layout;
    engine::GameObject* panel = main.get();
    if (!gameObject()->GetComponent<widgets::Panel>()) gameObject()->AddComponent<widgets::Panel>()->depth = PANEL_DEPTH;
    if (!panel->FindChild("Backdrop")) {
        engine::GameObject* back = P::Object(panel, "Backdrop");
        // First among its siblings and at depth -1, the ground stays behind the controls; in front
        // it would take their touches.
        back->SetSiblingIndex(0);
        back->AddComponent<widgets::Sprite>()->SetDepth(-1);
        back->AddComponent<widgets::TouchBox>();
        back->AddComponent<StorageBackdrop>()->view = scrollView;
        L::Place(back, {0, -7.5f}, {720, 905});  // the world map's content frame
    }
    L::Place(title->gameObject(), {0, 400}, {400, 60});
    if (widgets::ScrollView* view = scrollView.get()) {
        if (auto* clip = view->gameObject()->GetComponent<widgets::Panel>()) {
            clip->clipping = widgets::Panel::Clipping::SoftClip;
            clip->baseClipRegion = {0, 0, 720, 660};
            clip->clipOffset = {0, 0};
            clip->depth = PANEL_DEPTH + 1;  // the cells over the page's ground
        }
        L::Place(view->gameObject(), {0, 10});
    }
    if (widgets::Grid* g = grid.get()) {
        g->cellWidth = 96;
        g->cellHeight = 96;
        // With seven columns of 96 the first cell is centred at -3 * 96 = -288 and the last at
        // 288. The clip region is 660 high and so reaches up to 330, which the first line just
        // meets: 282 plus half a cell, 48.
        L::Place(g->gameObject(), {-288, 282});
    }
    L::Place(expandInventoryButton.get(), {-200, -390}, {260, 72});
    L::Place(panel->FindChild("Sort"), {70, -390}, {160, 72});
    L::Place(panel->FindChild("Sell"), {250, -390}, {160, 72});
}

void StorageUI::Init() { Instance()->DoInit(); }

void StorageUI::DoInit() {
    // The storage is set up first, because the row count and the cells below are read from it.
    StorageManager::Instance()->Init();
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("왕국 창고"));
    P::SetText(titleForAddInventorySlot, Format::Str("{0}:", Locale::Text("창고 확장")));
    CheckInventoryExpandButton();
    UpdateExpandSlotPrice();
    DoShowItemSlot();
}

// Runs the three updates that also end DoInit, for an already woken page whose storage has
// changed.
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
    // Cells are added but not destroyed: going from 35 slots to 42 makes seven more, and going
    // back to 35 leaves those seven in place, emptied by the loop below.
    while (cellList.size() < cells.size()) {
        engine::GameObject* go = P::Object(g->gameObject(), InventorySlot::TEMPLATE_NAME);
        auto* cell = go->AddComponent<InventorySlot>();
        cell->Init();
        cell->SetEmpty();  // a new cell shows nothing, its remove and select marks hidden
        cellList.emplace_back(cell);
    }
    for (size_t i = 0; i < cellList.size(); ++i) {
        InventorySlot* cell = cellList[i].get();
        if (!cell) continue;
        // Cells past the end of the list get no record and are treated like empty slots.
        ItemInfo::Ptr record = i < cells.size() ? cells[i] : nullptr;
        if (record)
            cell->SetItem(record, scrollView.get());
        else if (!cell->IsEmpty())
            cell->SetEmpty();
    }
    // Comes after the loop that adds cells, so that new ones get their place in the grid too.
    g->Reposition();
    PutOnScreenLayer();
}

// The storage is touched through the world map's layer, its cells added later included.
void StorageUI::PutOnScreenLayer() {
    // Does nothing while the page is hidden; Show makes up for it by refreshing the cells once the
    // panel is active.
    if (IsShow()) Util::SetLayer(&gameObject()->transform(), ScreenLayer(), false);
}

void StorageUI::CheckInventoryExpandButton() {
    // At the limit the button is hidden, and nothing here shows it again.
    if (StorageManager::Instance()->GetTotalRowCount() >= MAX_TOTAL_ROW_COUNT) P::SetActive(expandInventoryButton, false);
}

void StorageUI::UpdateExpandSlotPrice() {
    // Without user data the price label keeps its text.
    if (UserData* user = DataManager::Instance()->userData.get())
        P::SetText(amountForAddInventorySlot, std::to_string(user->GetAmountForExpandStorageSlot()));
}

void StorageUI::Show(bool) {
    // Must come before DoShowItemSlot, which puts the cells on the screen layer only if the panel
    // is active.
    P::SetActive(main, true);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Hide();
    AssetUI::Instance()->ClearAddedAsset();
    DoShowItemSlot();
}

void StorageUI::Hide() { P::SetActive(main, false); }

bool StorageUI::IsShow() const { return P::IsActive(main); }

void StorageUI::ShowItemInfo(std::shared_ptr<ItemInfo> item) {
    // The page gives way to the popup; Show reverses this by activating the panel and hiding the
    // popup.
    P::SetActive(main, false);
    if (DetailItemInfo* d = detailItemInfo.get()) d->Show(std::move(item));
}

void StorageUI::UpdateItemInfo() {
    if (DetailItemInfo* d = detailItemInfo.get()) d->UpdateInfo();
}

void StorageUI::OnClick_InventoryRowExpand() {
    // Tested before the sound, so a tap under an open message box stays silent and has no effect.
    // The sort and extraction buttons follow the same order.
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    // Nothing is redrawn here; CheckExpandButton is the call that renews the button, the price and
    // the cells together.
    StorageManager::Instance()->DoExpand();
}

void StorageUI::OnClick_Sort() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    // Only opens the window with the sort options; the order of the cells does not change here.
    stack->Show(this, K::ItemSortOption);
}

void StorageUI::OnClick_Sell() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, K::StorageItemSell);
}
