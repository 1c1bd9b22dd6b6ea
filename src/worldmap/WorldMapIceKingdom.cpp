/*
 * Builds the ice-kingdom town on attachment and answers the clicks on its two added buildings.
 * Attaching records the town in live_, then makes the parts; Init comes later and works on the
 * mines, map and grid references, skipping those that are empty.
 */
#include "worldmap/WorldMapIceKingdom.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Grid.h"
#include "worldmap/IceKingdomMine.h"
#include "worldmap/IceKingdomMiner.h"

WorldMapIceKingdom* WorldMapIceKingdom::Create(engine::GameObject* parent) {
    return engine::GameObject::Create("IceKingdomTown", parent)->AddComponent<WorldMapIceKingdom>();
}

void WorldMapIceKingdom::OnAttached() {
    live_ = this;
    engine::Ref<WorldMapIceKingdom> self(this);
    engine::GameObject* buttons = MakeTownParts(gameObject(), 1, [](engine::GameObject* parent, int n) -> IceKingdomMine* {
        return IceKingdomMine::Create<IceKingdomMine, IceKingdomMiner>(parent, n);
    });
    AddBuildings(buttons, {{"Dungeon",
                            [self] {
                                if (WorldMapIceKingdom* town = self.get()) town->OnClick_Dungeon();
                            }},
                           {"Mine", [self] {
                                if (WorldMapIceKingdom* town = self.get()) town->OnClick_Mine();
                            }}});
}

void WorldMapIceKingdom::Init() {
    for (const auto& ref : mines)
        if (IceKingdomMine* mine = ref.get()) mine->Init();
    // The region mines are offered on main servers 1 and 20 only.
    if (!DataManager::CanOpenNewContent()) {
        // Hidden before the grid is laid out again, so the new layout already counts it as off.
        if (engine::GameObject* m = map.get()) m->SetActive(false);
        if (widgets::Grid* g = grid.get()) g->Reposition();
    }
    UpdateGetMinesButton();
}

void WorldMapIceKingdom::SetShowStorageNew() {
    if (engine::GameObject* badge = storageNewIcon.get()) badge->SetActive(true);
}

// Unlike OnClick_Mine, this checks the touch itself, since the outcome depends on guild
// membership. A refused touch ends before the click sound. A player without a guild, or with no
// user data yet, hears the click but gets the toast instead of the window.
void WorldMapIceKingdom::OnClick_Dungeon() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    const UserData* user = DataManager::Instance()->userData.get();
    if (user && user->userGuildData.IsJoinedGuild()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapMaterialDungeon);
        return;
    }
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("길드에 먼저 가입하세요."), 0, Toast::DEFAULT_TIME);
}

void WorldMapIceKingdom::OnClick_Mine() { OpenBuilding(eMessageBoxType::WorldMapBasementDungeon); }
