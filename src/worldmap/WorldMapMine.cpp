/*
 * Builds the mine screen on a container object and fills it from the player's miner data. Create
 * makes the empty parts and wires the buttons. Show then either refreshes the rows or, for another
 * mine, clears the screen and schedules AddItem and AddUnit to fill it. Rows and figures are views
 * of miners that live in the user data, and AddMiner gives each miner its figure so that pay-outs
 * can appear there.
 */
#include "worldmap/WorldMapMine.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilScene.h"
#include "core/WindowManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "worldmap/MinerItem.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMiner.h"
#include "worldmap/WorldMapMinerData.h"

namespace {

// The result points into the current user data, so callers ask for it at each use and keep no
// copy. It is null while there is no user data.
WorldMapMinerData* Miners() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->worldMapMinerData : nullptr;
}

WorldMapMine* LiveMine() {
    const WorldMap* map = MapFigureAnchor::Map();
    return map ? map->worldMapMine.get() : nullptr;
}

}  // namespace

WorldMapMine* WorldMapMine::Create(engine::GameObject* container) {
    auto* mine = container->AddComponent<WorldMapMine>();
    engine::GameObject* list = engine::GameObject::Create("Panel", container);
    mine->panel = list->AddComponent<widgets::Panel>();
    mine->grid = engine::GameObject::Create("Grid", list)->AddComponent<widgets::Grid>();
    // The index in the name is the miner kind that AddMiner later uses to pick the place.
    for (size_t i = 0; i < mine->minerContainer.size(); ++i)
        mine->minerContainer[i] = engine::GameObject::Create("Miner" + std::to_string(i), container);
    engine::GameObject* wagon = engine::GameObject::Create("Wagon", container);
    // Stays off until Show finds offline gold waiting.
    wagon->SetActive(false);
    mine->wagonContainer = wagon;
    // The callbacks hold a Ref and not a raw pointer, so a click that comes after the component is
    // gone does nothing.
    engine::Ref<WorldMapMine> self = mine;
    WindowAssets::MakeButton(wagon, "Button", [self] {
        if (WorldMapMine* live = self.get()) live->OnClick_Wagon();
    });
    WindowAssets::MakeButton(container, "Help", [self] {
        if (WorldMapMine* live = self.get()) live->OnClick_Help();
    });
    // The help at the view's top right, the wagon in the mine's middle, the miners' rows along its foot.
    namespace L = widgets::Layout;
    L::Place(container->FindChild("Help"), {300, 390}, {80, 80});
    L::Place(wagon, {0, 150});
    L::Place(wagon->FindChild("Button"), {0, 0}, {180, 110});
    mine->panel->clipping = widgets::Panel::Clipping::SoftClip;
    mine->panel->baseClipRegion = {0, -265, 720, 390};
    mine->grid->arrangement = widgets::Grid::Arrangement::Vertical;  // one row under another
    mine->grid->cellWidth = 700;
    // Three rows of 125 take 375, which fits the clip region's 390.
    mine->grid->cellHeight = 125;
    L::Place(mine->grid->gameObject(), {0, -140});
    return mine;
}

bool WorldMapMine::IsShow() {
    const WorldMapMine* mine = LiveMine();
    return mine && mine->gameObject()->activeSelf();
}

void WorldMapMine::Hide() {
    // Leaving goes through the map, which owns the change of screen; this object is not switched
    // off here.
    if (WorldMap* map = MapFigureAnchor::Map()) map->ReturnWorldMap();
}

void WorldMapMine::Show(int level) {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    if (widgets::Panel* p = panel.get(); p && frame) Util::SetPanelSize(p, frame);
    // mineLevel starts at 0, so a first Show(1) takes the other branch and builds; a second
    // Show(1) only refreshes the rows and leaves figures and wagon as they are.
    if (level == mineLevel) {
        for (const auto& ref : minerItemList)
            if (MinerItem* row = ref.get()) row->UpdateProgress();
    } else {
        // Set before the calls below are scheduled, because AddItem and AddUnit read it when they
        // run.
        mineLevel = level;
        const WorldMapMinerData* miners = Miners();
        if (engine::GameObject* wagon = wagonContainer.get()) wagon->SetActive(miners && miners->CanGetOfflineAccureGold());
        for (const auto& place : minerContainer)
            if (engine::GameObject* go = place.get()) Util::DestroyChild(go, true);
        if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), true);
        // The old children are cleared now and the new ones made BUILD_DELAY later, so the screen
        // has neither rows nor figures in between.
        Invoke("AddItem", BUILD_DELAY, [this] { AddItem(); });
        Invoke("AddUnit", BUILD_DELAY, [this] { AddUnit(); });
    }
    UpdatePanelSize();
    // Show runs many times but the handler must be added once, or each size change would repeat
    // the work.
    if (!subscribed) {
        subscribed = true;
        engine::Ref<WorldMapMine> self = this;
        WindowManager::ScreenSizeChangeEvent.emplace_back([self] {
            if (WorldMapMine* live = self.get()) live->UpdatePanelSize();
        });
    }
}

void WorldMapMine::UpdatePanelSize() {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    if (widgets::Panel* p = panel.get(); p && frame) Util::UpdatePanelSize(p, frame, true);
}

// Only hired miners get a figure, whereas AddItem makes a row for the others too, so that they can
// be hired.
void WorldMapMine::AddUnit() {
    WorldMapMinerData* miners = Miners();
    if (!miners) return;
    for (WorldMapMinerInfo* miner : miners->GetMinerList(mineLevel))
        if (miner->purchased) AddMiner(miner);
}

void WorldMapMine::AddMiner(WorldMapMinerInfo* miner) {
    const int kind = static_cast<int>(miner->GetMinerType());
    // The kind is the index into the three places; one outside 0 to 2 gets no figure.
    if (kind < 0 || kind >= static_cast<int>(minerContainer.size())) return;
    WorldMapMiner* figure = WorldMapMiner::Create(minerContainer[static_cast<size_t>(kind)].get());
    figure->Init(miner);
    // From here on the miner's own Update can pop up its gold over this figure.
    miner->SetMiner(figure);
}

void WorldMapMine::AddItem() {
    // Emptied before the checks, so that no row of the previous build stays listed if the data or
    // the grid is missing.
    minerItemList.clear();
    WorldMapMinerData* miners = Miners();
    widgets::Grid* g = grid.get();
    if (!miners || !g) return;
    for (WorldMapMinerInfo* miner : miners->GetMinerList(mineLevel)) {
        MinerItem* row = MinerItem::Create(g->gameObject());
        row->Init(miner);
        minerItemList.emplace_back(row);
    }
    ResetView();
    if (WorldMap* map = MapFigureAnchor::Map()) map->PutOnMapLayer();  // the rows take the map's touches
}

// The grid lays out the rows first, since the view is reset to content that must already be in
// place.
void WorldMapMine::ResetView() {
    if (widgets::Grid* g = grid.get()) g->Reposition();
    Util::ResetView(panel.get());
}

void WorldMapMine::OnClick_Help() {
    if (!GameManager::IsInited()) return;
    SoundManager::PlayButtonClick();
    // The box reports back to this object, whose OnResult is empty, so closing the help has no
    // further effect.
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("광부들은 채광 시 골드와 각종 원석을 채광할 수 있습니다.\r\n오프라인 모드에서도 광부들은 작업을 계속하지만 골드만 채광 가능합니다.\r\n오프라인 모드에서 채광된 골드는 접속 시 광산내 골드 바구니에서 수거할 수 있습니다."));
}

void WorldMapMine::OnClick_Wagon() {
    if (!GameManager::IsInited()) return;
    SoundManager::PlayButtonClick();
    // Paying also clears the waiting gold, so a later build of the screen finds nothing and keeps
    // the wagon off.
    if (WorldMapMinerData* miners = Miners()) miners->GetOfflineAccureGold();
    if (engine::GameObject* wagon = wagonContainer.get()) wagon->SetActive(false);
}
