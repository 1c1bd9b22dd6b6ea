#include "worldmap/WorldMapUI.h"

#include "battle/GameManager.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "itemui/StorageUI.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "worldmap/WorldMap.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

WorldMapUI* WorldMapUI::Create(engine::GameObject* uiRoot) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapUI", uiRoot);
    auto* ui = go->AddComponent<WorldMapUI>();
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::WorldMap)] = go;
    return ui;
}

void WorldMapUI::Awake() {
    live_ = this;
    MakeMissingParts();
}

void WorldMapUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    engine::Ref<WorldMapUI> me(this);
    if (!menuContainer) {
        menuContainer = engine::GameObject::Create("MenuContainer", self);
        WindowAssets::MakeButton(menuContainer.get(), "Storage", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_OpenStorage();
        });
        WindowAssets::MakeButton(menuContainer.get(), "Forge", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_Forge();
        });
    }
    if (!content) {
        content = engine::GameObject::Create("Content", self);
        content->SetActive(false);
    }
    if (!worldMapUnit) worldMapUnit = engine::GameObject::Create("WorldMapUnit", self);
    if (!shadowObject) shadowObject = engine::GameObject::Create("Shadow", self);
    if (worldMapMenu.empty()) {
        engine::GameObject* storage = engine::GameObject::Create("Storage", content.get());
        storage->SetActive(false);
        WindowAssets::MakeButton(storage, "Exit", [me] {
            if (WorldMapUI* ui = me.get()) ui->OnClick_ExitStorage();
        });
        worldMapMenu.emplace_back(storage);
    }
}

void WorldMapUI::Show(bool) {
    WorldMap::SetShow(true);
    AssetUI* bar = AssetUI::Instance();
    bar->ClearAddedAsset();
    bar->AddAsset({eAssetType::DungeonTicket, eAssetType::ResetTicket, eAssetType::HonorPoint});
    ReturnWorldMap();
}

void WorldMapUI::Hide() {
    // The storage window is not a child of this tab here: it goes with the tab.
    if (IsShow(eWorldMapMenu::Storage)) {
        HideAllWorldMapMenu();
        StorageUI::Instance()->Hide();
    }
    WorldMap::SetShow(false);
}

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

void WorldMapUI::OnClick_OpenStorage() {
    // Silent unless the game runs, no window is open and the storage is not already up.
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox() || StorageUI::Instance()->IsShow())
        return;
    SoundManager::PlayButtonClick();
    ShowWorldMapMenu(eWorldMapMenu::Storage);
}

void WorldMapUI::OnClick_ExitStorage() {
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    StorageUI::Instance()->Hide();
    ReturnWorldMap();
}

void WorldMapUI::OnClick_Forge() {
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox() || StorageUI::Instance()->IsShow() ||
        WorldMap::currentMapMode == eWorldMapMode::Island)
        return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Smithy);
}
