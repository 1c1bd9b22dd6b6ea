/*
 * Switches the world-map tab between two views: the map with its menu bar, unit layer and shadow,
 * or the content holder with the storage entry. Awake builds the parts that are not there, Show
 * starts from the map view, and ShowWorldMapMenu and ReturnWorldMap move between the two. The
 * storage page is a separate singleton, so the code that leaves the storage has to hide that page
 * as well as this tab's entry. Click handlers test the game state and map mode first, then open
 * windows with this tab as the caller, and the answers come back through OnResult.
 */
#include "worldmap/WorldMapUI.h"

#include "battle/GameManager.h"
#include "core/MainMenu.h"
#include "core/Format.h"
#include "core/eLayerType.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "itemui/StorageUI.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/AssetUI.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/Toast.h"
#include "ui/MainScreenLayout.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "worldmap/WorldMap.h"

namespace {
// Skips an empty reference, so one absent part does not stop the rest of a view switch.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

WorldMapUI* WorldMapUI::Create(engine::GameObject* uiRoot) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapUI", uiRoot);
    go->SetLayer(static_cast<int>(eLayerType::WorldMapUI));  // the layer the world map's touches go to; its parts follow
    auto* ui = go->AddComponent<WorldMapUI>();
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::WorldMap)] = go;
    return ui;
}

void WorldMapUI::Awake() {
    // Set before the parts are made, so Current() already gives this tab while they are being
    // built.
    live_ = this;
    MakeMissingParts();
}

// Makes a part only where its reference is empty, so parts already set are kept and a repeated
// call adds no duplicates. The order matters: the bar comes before the gold button, which is its
// child, the row is laid out once its buttons exist, and the content holder comes before the
// storage entry inside it.
void WorldMapUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    // The handlers capture this reference instead of a bare pointer and test it on each click, so
    // a click that finds no tab does nothing.
    engine::Ref<WorldMapUI> me(this);
    if (!menuContainer) {
        menuContainer = engine::GameObject::Create("MenuContainer", self);
        WindowAssets::MakeButton(menuContainer.get(), "Storage", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_OpenStorage();
        });
        WindowAssets::MakeButton(menuContainer.get(), "Forge", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_Forge();
        });
        WindowAssets::MakeButton(menuContainer.get(), "AlchemistShop", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_OpenAlchemistShop();
        });
        WindowAssets::MakeButton(menuContainer.get(), "SpecialMarket", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_OpenSpecialMarket();
        });
        WindowAssets::MakeButton(menuContainer.get(), "MyArmy", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_MyArmy();
        });
        WindowAssets::MakeButton(menuContainer.get(), "GuildList", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_GuildList();
        });
    }
    if (!getGoldFrame) {
        getGoldFrame = WindowAssets::MakeButton(menuContainer.get(), "GainAllGold", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_GainAllGold();
        });
        // Starts disabled; UpdateGetGoldButton enables it once the map reports an amount above
        // zero.
        getGoldFrame->SetIsEnabled(false);
    }
    // The menu bar: one row of its buttons along the bottom of the map, above the main menu.
    std::vector<engine::GameObject*> bar;
    // Picked by component and not by name: another button put under the container joins the row,
    // while a child without a button is left out.
    for (engine::GameObject* child : menuContainer->children())
        if (child->GetComponent<widgets::Button>()) bar.push_back(child);
    MainScreenLayout::TabButtonRow(bar);
    if (!content) {
        content = engine::GameObject::Create("Content", self);
        content->SetActive(false);
    }
    if (!worldMapUnit) worldMapUnit = engine::GameObject::Create("WorldMapUnit", self);
    if (!shadowObject) shadowObject = engine::GameObject::Create("Shadow", self);
    // The position in this list has to equal the eWorldMapMenu value, because ShowWorldMapMenu and
    // IsShow index by it. Storage is 0, so it goes in first.
    if (worldMapMenu.empty()) {
        engine::GameObject* storage = engine::GameObject::Create("Storage", content.get());
        storage->SetActive(false);
        widgets::Button* exit = WindowAssets::MakeButton(storage, "Exit", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_ExitStorage();
        });
        // Beside the storage's title, at the content frame's top right, over the storage page.
        widgets::Layout::Place(exit->gameObject(), {300, 400}, {110, 64});
        // One step above the storage page's own depth, so that the page does not cover the exit
        // button.
        storage->AddComponent<widgets::Panel>()->depth = StorageUI::PANEL_DEPTH + 1;
        worldMapMenu.emplace_back(storage);
    }
}

// The argument is ignored: each showing goes back to the map view, even if the tab was last left
// in another state. The asset bar is emptied before its three entries are added, so nothing from
// an earlier screen stays beside them.
void WorldMapUI::Show(bool) {
    WorldMap::SetShow(true);
    AssetUpdateEffectManager::Instance()->Clear();
    AssetUI* bar = AssetUI::Instance();
    bar->ClearAddedAsset();
    bar->AddAsset({eAssetType::DungeonTicket, eAssetType::ResetTicket, eAssetType::HonorPoint});
    ReturnWorldMap();
    UpdateGetGoldButton();
}

void WorldMapUI::Hide() {
    // The storage window is not a child of this tab here: it goes with the tab.
    if (IsShow(eWorldMapMenu::Storage)) {
        // IsShow reads the entry's active flag, which this call clears, so the test above has to
        // come first. A storage page that this tab did not open is left alone.
        HideAllWorldMapMenu();
        StorageUI::Instance()->Hide();
    }
    WorldMap::SetShow(false);
}

// The reverse of ShowWorldMapMenu. It turns off the tab's own storage entry but not the StorageUI
// page, so callers coming from the storage hide that page first.
void WorldMapUI::ReturnWorldMap() {
    WorldMap* map = WorldMap::Instance();
    map->SetShowWorldMapTitle(true);
    SetActive(menuContainer, true);
    SetActive(content, false);
    SetActive(worldMapUnit, true);
    SetActive(shadowObject, true);
    HideAllWorldMapMenu();
    map->ShowCurrentMap();
}

void WorldMapUI::HideAllWorldMapMenu() {
    for (const auto& menu : worldMapMenu) SetActive(menu, false);
}

// The index is tested before anything is switched, so an unknown menu leaves the view as it was.
// With one entry, 1 is refused, and -1 turns into a huge size_t and fails the same test. The last
// step shows the storage page for whichever entry passes, which fits while Storage is the sole
// menu.
void WorldMapUI::ShowWorldMapMenu(eWorldMapMenu menu) {
    const size_t index = static_cast<size_t>(menu);
    if (index >= worldMapMenu.size()) return;
    SetActive(menuContainer, false);
    SetActive(content, true);
    SetActive(worldMapUnit, false);
    SetActive(shadowObject, false);
    HideAllWorldMapMenu();
    SetActive(worldMapMenu[index], true);
    StorageUI::Instance()->Show(false);
}

// Looks at the entry's own flag, not at its parents', and gives false for an index outside the
// list or an empty reference.
bool WorldMapUI::IsShow(eWorldMapMenu menu) const {
    const size_t index = static_cast<size_t>(menu);
    const engine::GameObject* go = index < worldMapMenu.size() ? worldMapMenu[index].get() : nullptr;
    return go && go->activeSelf();
}

void WorldMapUI::Hide(eWorldMapMenu menu) {
    if (menu == eWorldMapMenu::Storage) {
        HideAllWorldMapMenu();
        StorageUI::Instance()->Hide();
    }
    ReturnWorldMap();
}

// The game state is tested first, so the window manager and the storage are not asked before the
// game has started. The map mode is not part of this guard; each handler adds its own test.
bool WorldMapUI::CanUseMenu() {
    return GameManager::inited && !MessageBoxManager::Instance()->IsActiveMessageBox() && !StorageUI::Instance()->IsShow();
}

void WorldMapUI::OnClick_OpenStorage() {
    // Silent unless the game runs, no window is open and the storage is not already up.
    if (!CanUseMenu() || WorldMap::currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    // ReturnWorldMap turns the title on again.
    WorldMap::Instance()->SetShowWorldMapTitle(false);
    ShowWorldMapMenu(eWorldMapMenu::Storage);
}

void WorldMapUI::OnClick_ExitStorage() {
    // CanUseMenu cannot serve here: it demands a closed storage, and this button is used while the
    // storage is open.
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox() ||
        WorldMap::currentMapMode == eWorldMapMode::Island)
        return;
    SoundManager::PlayButtonClick();
    StorageUI::Instance()->Hide();
    ReturnWorldMap();
}

void WorldMapUI::OnClick_Forge() {
    if (!CanUseMenu() || WorldMap::currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    // The result of this window reaches OnResult, which has no case for the smithy and drops it.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Smithy);
}

void WorldMapUI::OnClick_OpenAlchemistShop() {
    if (!CanUseMenu() || WorldMap::currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::AlchemistCamp);
}

void WorldMapUI::OnClick_OpenSpecialMarket() {
    if (!CanUseMenu() || WorldMap::currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SpecialMarket);
}

void WorldMapUI::OnClick_MyArmy() {
    if (!CanUseMenu() || WorldMap::currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    WorldMap::MoveToMyArmy();
}

void WorldMapUI::OnClick_GainAllGold() {
    if (!CanUseMenu() || WorldMap::currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    WorldMap::Instance()->GetAllGold();
    // Disabled at once so a second tap does not ask again; the periodic refresh enables it if gold
    // is still waiting.
    if (widgets::Button* button = getGoldFrame.get()) button->SetIsEnabled(false);
}

void WorldMapUI::OnClick_GuildList() {
    // An open window does not block this one.
    if (!GameManager::inited || WorldMap::currentMapMode == eWorldMapMode::Island || StorageUI::Instance()->IsShow()) return;
    SoundManager::PlayButtonClick();
    if (!net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
        return;
    }
    // Members go straight to their guild. Others need a best forest stage of at least
    // GUILD_OPEN_STAGE: 100 opens the list, while 99, or absent player data, leads to the message
    // naming the stage.
    const UserData* user = DataManager::Instance()->userData.get();
    if (user && user->userGuildData.IsJoinedGuild()) {
        WorldMap::EnterGuild(0);
        return;
    }
    if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= GUILD_OPEN_STAGE) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildList);
        return;
    }
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Format::Str(Locale::Text("{0} 스테이지를 클리어해야\r\n길드 가입 및 개설이 가능합니다."), GUILD_OPEN_STAGE));
}

void WorldMapUI::OnClick_ChangeStageOtherUser() {
    if (!CanUseMenu() || WorldMap::currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    if (!net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
        return;
    }
    // The question takes the jewels itself when the player confirms.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel,
                                        int64_t{WorldMap::CHANGE_OTHER_USER_LIST_PRICE},
                                        Locale::Text("월드맵 유저 리스트 변경"),
                                        Locale::Text("현재 월드맵의 유저 리스트를 변경할까요?"), Locale::Text("취소"),
                                        Locale::Text("변경"));
}

// Acts on a confirmation and ignores other answers. The window type alone tells which question was
// answered, so another NeedAssetQuestion opened by this tab would also end in the list change
// below.
void WorldMapUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::GuildList) {
        const UserData* user = DataManager::Instance()->userData.get();
        // Membership is read again because it decides whether there is a guild to enter; without
        // one the player stays on the map.
        if (user && user->userGuildData.IsJoinedGuild()) WorldMap::EnterGuild(0);
        return;
    }
    // Paid already: the map gives the jewels back if the server's reset fails.
    if (messageBoxType == eMessageBoxType::NeedAssetQuestion)
        WorldMap::Instance()->ChangeOtherUserList(WorldMap::CHANGE_OTHER_USER_LIST_PRICE);
}

void WorldMapUI::UpdateGetGoldButton() {
    if (widgets::Button* button = getGoldFrame.get()) button->SetIsEnabled(WorldMap::Instance()->GetAllGoldAmount() > 0);
}

void WorldMapUI::FixedUpdate() {
    // The frame test lets 60 and 120 through and returns for 61 to 119, so the amount of gold is
    // not added up on every step.
    if (engine::Time::frameCount() % 60 != 0 || !GameManager::inited || GameManager::Instance()->IsPause()) return;
    UpdateGetGoldButton();
}
