/*
 * Keeps a row of asset cells and passes amount changes on to them. Awake publishes the bar in
 * current_, which the static reports read, while Init goes through Instance() to set up the fixed
 * cells and empty the grid. Requests for more cells run as routines that wait one frame before
 * filling the grid. Lookups search addedAssetList alone, so a cell missing from it gets no report
 * even if it is on screen.
 */
#include "ui/AssetUI.h"

#include "items/ItemInfo.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "heroes/CharacterInventoryUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/AssetItem.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/TopAssetUI.h"
#include "widgets/Grid.h"

void AssetUI::Awake() {
    current_ = this;
    MakeMissingParts();
}

// Runs from Awake and again from DoInit; a grid that is already set is kept, so the second call
// makes no second one.
void AssetUI::MakeMissingParts() {
    AssetItem::MakeFixedCells(defaultAsset, gameObject());
    if (!grid) {
        engine::GameObject* go = engine::GameObject::Create("Grid", gameObject());
        grid = go->AddComponent<widgets::Grid>();
    }
}

void AssetUI::Init() { Instance()->DoInit(); }

void AssetUI::DoInit() {
    MakeMissingParts();
    AssetItem::InitFixedCells(defaultAsset, addedAssetList);
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
}

// Rebuilds the list from the fixed cells that still exist before emptying the grid, so that
// lookups no longer meet the added ones.
void AssetUI::ClearAddedAsset() {
    addedAssetList.clear();
    for (const auto& cell : defaultAsset)
        if (cell) addedAssetList.push_back(cell);
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
}

// The limit is tested against the cells already listed, not the length of the request: two listed
// cells let it through, three drop it. A currency request still waiting for its frame is stopped,
// so of two made in one frame only the later adds cells.
void AssetUI::AddAsset(const std::vector<eAssetType>& assets) {
    if (addedAssetList.size() >= MAX_CELLS_FOR_ADD || !gameObject()->activeInHierarchy()) return;
    if (ieAddAsset1) StopCoroutine(ieAddAsset1);
    ieAddAsset1 = StartCoroutine(coAddAssets(this, assets));
}

void AssetUI::AddAsset(const std::vector<std::shared_ptr<ItemInfo>>& items) {
    if (addedAssetList.size() >= MAX_CELLS_FOR_ADD || !gameObject()->activeInHierarchy()) return;
    if (ieAddAsset2) StopCoroutine(ieAddAsset2);
    ieAddAsset2 = StartCoroutine(coAddItems(this, items));
}

// The list is taken by value because the routine goes on after the caller's vector may be gone.
engine::Routine AssetUI::coAddAssets(AssetUI* self, std::vector<eAssetType> assets) {
    co_await engine::NextFrame{};
    widgets::Grid* g = self->grid.get();
    // Tested again because the bar may have been hidden, or the grid lost, in the frame since
    // AddAsset looked.
    if (!g || !g->gameObject()->activeInHierarchy()) {
        self->ieAddAsset1 = {};
        co_return;
    }
    AssetItem::AddCells(*g, assets, self->addedAssetList);
    self->ieAddAsset1 = {};
}

engine::Routine AssetUI::coAddItems(AssetUI* self, std::vector<std::shared_ptr<ItemInfo>> items) {
    co_await engine::NextFrame{};
    widgets::Grid* g = self->grid.get();
    if (g) {
        for (const std::shared_ptr<ItemInfo>& item : items) {
            if (!item) continue;
            if (AssetItem* cell = AssetItem::CreateCell(g->gameObject())) {
                cell->Init(item);
                self->addedAssetList.emplace_back(cell);
            }
        }
        // One layout pass after the loop places all the new cells together.
        g->Reposition();
    }
    self->ieAddAsset2 = {};
}

AssetItem* AssetUI::GetAssetItem(eAssetType asset) const { return AssetItem::FindCell(addedAssetList, asset); }

AssetItem* AssetUI::GetAssetItem(const ItemInfo& item) const {
    for (const auto& ref : addedAssetList) {
        AssetItem* cell = ref.get();
        // Lost cells and currency cells are passed over before the item is compared.
        if (!cell || cell->GetAssetType() != eAssetType::Item) continue;
        const std::shared_ptr<ItemInfo> shown = cell->GetItem();
        if (shown && shown->itemID == item.itemID && shown->itemQuality == item.itemQuality) return cell;
    }
    return nullptr;
}

// Goes from the cell to the screen through the camera of its layer, then into the field through
// the main camera. A missing camera gives the zero vector, as a missing cell does.
engine::Vector3 AssetUI::GetAssetWorldPos(eAssetType asset) const {
    const AssetItem* cell = GetAssetItem(asset);
    if (!cell) return {};
    const engine::Vector3 world = cell->gameObject()->transform().position();
    engine::Camera* ui = HudScene::UICamera(cell->gameObject()->layer());
    engine::Camera* field = HudScene::MainCamera();
    if (!ui || !field) return {};
    engine::Vector3 screen = ui->WorldToScreenPoint(world);
    screen.z = 0;
    return field->ScreenToWorldPoint(screen);
}

// ------------------------------------------------------------------------------------------- reports

void AssetUI::UpdateAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount) {
    // ReportAsset forwards to TopAssetUI itself, so the direct call is only for the time without a
    // bar and a currency change is forwarded once either way.
    if (AssetUI* bar = current_.get()) {
        bar->ReportAsset(asset, prevAmount, updateAmount);
    } else if (asset != eAssetType::Item) {
        TopAssetUI::UpdateAsset(asset, prevAmount, updateAmount);
    }
}

void AssetUI::UpdateAsset(const ItemInfo& item, int64_t prevAmount, int64_t updateAmount) {
    if (AssetUI* bar = current_.get()) bar->ReportItem(item, prevAmount, updateAmount);
}

void AssetUI::ReportAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount) {
    // Comes before the lookup so that TopAssetUI hears of currencies that have no cell here.
    if (asset != eAssetType::Item) TopAssetUI::UpdateAsset(asset, prevAmount, updateAmount);
    AssetItem* cell = GetAssetItem(asset);
    if (!cell) return;
    if (!TopAssetUI::IsShow())
        AssetUpdateEffectManager::Show(cell->gameObject()->transform().position(), asset, updateAmount, 0, nullptr);
    // The cell gets the amount before the change: for 100 raised by 20, it receives 100 and the
    // effect 20.
    cell->UpdateAssetAmount(prevAmount);
}

// Unlike a currency, an item is not forwarded to TopAssetUI, and its effect does not depend on
// whether that is shown.
void AssetUI::ReportItem(const ItemInfo& item, int64_t prevAmount, int64_t updateAmount) {
    AssetItem* cell = GetAssetItem(item);
    if (!cell) return;
    AssetUpdateEffectManager::Show(cell->gameObject()->transform().position(), item, updateAmount, 0, nullptr);
    cell->UpdateAssetAmount(prevAmount);
}

// Missing user data does not block the touch; an unfinished prologue does. The click sounds only
// after every test has passed.
void AssetUI::OnClick_Item() {
    UserData* user = DataManager::Instance()->userData.get();
    if (user && !user->IsFinishedShowPrologue()) return;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon) || CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, eMessageBoxType::MyAssetList);
}
