/*
 * Runs the bar of currency cells shown above open windows: it builds the cells, shows and hides
 * the bar, and passes changed amounts to the right cell. Init has to run first, as it fills the
 * cell list that later reports are looked up in. Showing and hiding go through Instance(), while
 * reports use the live bar and are dropped when there is none. The container's active flag decides
 * whether the bar counts as visible, and Update hides a bar left behind after the last window has
 * closed.
 */
#include "ui/TopAssetUI.h"

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "server/SystemPopupManager.h"
#include "ui/AssetItem.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Grid.h"

namespace {

// Windows over which the top bar stays hidden.
bool HidesTopBar(MessageBoxManager* stack) {
    using K = eMessageBoxType;
    for (K kind : {K::AutoBattleResult, K::ReinforceProgress, K::SettingDeviceChange, K::AccountList, K::SimpleOK,
                   K::WorldMapScroll, K::AttendanceReward})
        if (stack->IsShowMessageBox(kind)) return true;
    return false;
}

}  // namespace

void TopAssetUI::Awake() {
    current_ = this;
    MakeMissingParts();
}

void TopAssetUI::MakeMissingParts() {
    if (!container) {
        engine::GameObject* go = engine::GameObject::Create("Container", gameObject());
        go->SetActive(false);  // hidden until a window opens
        container = go;
    }
    if (!bg1) bg1 = engine::GameObject::Create("BG1", container.get());
    if (!bg2) bg2 = engine::GameObject::Create("BG2", container.get());
    AssetItem::MakeFixedCells(defaultAsset, container.get());
    if (!grid) {
        engine::GameObject* go = engine::GameObject::Create("Grid", container.get());
        grid = go->AddComponent<widgets::Grid>();
    }
}

void TopAssetUI::Init() { Instance()->DoInit(); }

// Fixed cells are set up at once, while the grid cells follow a frame later through AddAsset. Both
// paths receive addedAssetList, the list GetAssetItem searches.
void TopAssetUI::DoInit() {
    MakeMissingParts();
    AssetItem::InitFixedCells(defaultAsset, addedAssetList);
    // Empties the grid first, so that another Init does not put a second set of cells beside the
    // old one.
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    AddAsset({eAssetType::ResetTicket, eAssetType::Silver, eAssetType::RebirthPoint, eAssetType::HonorPoint});
    inited = true;
    DoHide();
}

// A call made while an earlier one still waits for its frame replaces it, so assets that belong
// together must come in one list. Nothing is added while the object is inactive.
void TopAssetUI::AddAsset(const std::vector<eAssetType>& assets) {
    if (!gameObject()->activeInHierarchy()) return;
    if (ieAddAsset1) StopCoroutine(ieAddAsset1);
    ieAddAsset1 = StartCoroutine(coAddAssets(this, assets));
}

// The list is taken by value because the routine reads it a frame later, when the temporary list
// passed by DoInit no longer exists.
engine::Routine TopAssetUI::coAddAssets(TopAssetUI* self, std::vector<eAssetType> assets) {
    co_await engine::NextFrame{};
    if (widgets::Grid* g = self->grid.get()) AssetItem::AddCells(*g, assets, self->addedAssetList);
    self->ieAddAsset1 = {};
}

AssetItem* TopAssetUI::GetAssetItem(eAssetType asset) const { return AssetItem::FindCell(addedAssetList, asset); }

// ------------------------------------------------------------------------------------------- showing

void TopAssetUI::Show() { Instance()->DoShow(); }

void TopAssetUI::Hide() { Instance()->DoHide(); }

// Reads the state from the container and refreshes the isShow flag on the way, so the flag may be
// out of date until this is called. Without a live bar the answer is false.
bool TopAssetUI::IsShow() {
    const TopAssetUI* bar = current_.get();
    const engine::GameObject* go = bar ? bar->container.get() : nullptr;
    isShow = go && go->activeSelf();
    return isShow;
}

void TopAssetUI::DoShow() {
    // These conditions only prevent opening; a bar that is already up stays as it is.
    if (!GameManager::inited || SystemPopupManager::isShow || HidesTopBar(MessageBoxManager::Instance())) return;
    engine::GameObject* box = container.get();
    if (!box) return;
    box->SetActive(true);
    // Exactly one of the two backgrounds is active, depending on the screen shape.
    const bool notch = Util::IsIPhoneX();
    if (engine::GameObject* go = bg1.get()) go->SetActive(!notch);
    if (engine::GameObject* go = bg2.get()) go->SetActive(notch);
    // The layer is set from the container's parent down, or from the container itself if it has
    // none.
    engine::GameObject* root = box->parent() ? box->parent() : box;
    Util::ForceSetLayer(&root->transform(), eLayerType::MessageBox);
    isShow = true;
}

void TopAssetUI::DoHide() {
    // Does nothing before the game manager is ready; a container made by MakeMissingParts is
    // inactive from the start anyway.
    if (!GameManager::inited) return;
    for (const auto* ref : {&container, &bg1, &bg2})
        if (engine::GameObject* go = ref->get()) go->SetActive(false);
    isShow = false;
}

void TopAssetUI::Update() {
    // Checks for open windows only on every SELF_CHECK_FRAMES-th frame, so a forgotten bar may
    // stay that many frames before it goes.
    if (!GameManager::inited || !IsShow() || engine::Time::frameCount() % SELF_CHECK_FRAMES != 0) return;
    if (!MessageBoxManager::Instance()->IsActiveMessageBox()) DoHide();
}

// ------------------------------------------------------------------------------------------- reports

void TopAssetUI::UpdateAsset(eAssetType asset) {
    if (TopAssetUI* bar = current_.get()) bar->Refresh(asset);
}

void TopAssetUI::UpdateAsset(eAssetType asset, int64_t prevAmount, int64_t updateAmount) {
    if (TopAssetUI* bar = current_.get()) bar->Report(asset, prevAmount, updateAmount);
}

// Works only while the bar is hidden, and only for the two assets with fixed cells. A visible bar
// gets its changes through Report.
void TopAssetUI::Refresh(eAssetType asset) {
    if (!GameManager::inited || !inited || SystemPopupManager::isShow || IsShow()) return;
    if (asset != eAssetType::Jewel && asset != eAssetType::Gold) return;
    // The fixed cells are told apart by position: Jewel is 0 and Gold is 1, so their order in
    // defaultAsset must not change.
    if (AssetItem* cell = defaultAsset[asset == eAssetType::Jewel ? 0 : 1].get()) cell->JustUpdate();
}

// A hidden bar just takes over the new amount; a visible one also plays the effect and updates its
// cell starting from the previous amount. Assets without a cell are ignored.
void TopAssetUI::Report(eAssetType asset, int64_t prevAmount, int64_t updateAmount) {
    AssetItem* cell = GetAssetItem(asset);
    if (!cell) return;
    if (!IsShow()) {
        cell->JustUpdate();
        return;
    }
    // Silver skips the effect when the GameFPS option is 0. Other assets always get it, and the
    // cell is updated in both cases.
    if (asset != eAssetType::Silver || GameOption::GetOptionValue(eOptionType::GameFPS) != 0)
        AssetUpdateEffectManager::Show(cell->gameObject()->transform().position(), asset, updateAmount, 0, nullptr);
    cell->UpdateAssetAmount(prevAmount);
}

void TopAssetUI::OnClick_Item() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Ignored without a sound while the dungeon window or the character inventory is open.
    if (stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon) || CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, eMessageBoxType::MyAssetList);
}
