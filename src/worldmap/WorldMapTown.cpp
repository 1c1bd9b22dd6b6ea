/*
 * Runs the parts that towns share: the building buttons, three mines and the button that gathers
 * from them all. MakeTownParts creates them and must come first, since the other methods work on
 * the references it stores. Building taps pass through OpenBuilding and its CanTouch test.
 * Gathering takes two steps: OnClick_GetMines asks the server for a connection check, and OnResult
 * calls GetMines only on success. TownFixedStep keeps the gather button in line with what the
 * mines hold.
 */
#include "worldmap/WorldMapTown.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/SpriteAnimation.h"
#include "worldmap/IceKingdomMine.h"
#include "worldmap/IceKingdomMineInfo.h"
#include "worldmap/WorldMap.h"

// The caller supplies the mine factory and the first mine number; a firstMine of 4 makes mines 4,
// 5 and 6. The returned button grid is what AddBuildings expects when a town adds buildings of its
// own.
engine::GameObject* WorldMapTown::MakeTownParts(engine::GameObject* root, int firstMine, const MakeMine& makeMine) {
    engine::GameObject* smith = engine::GameObject::Create("Smith", root);
    smith->AddComponent<widgets::Sprite>();
    ani = smith->AddComponent<widgets::SpriteAnimation>();
    engine::GameObject* buttons = engine::GameObject::Create("Grid", root);
    grid = buttons->AddComponent<widgets::Grid>();
    engine::GameObject* mineMap = engine::GameObject::Create("Map", buttons);
    map = mineMap;
    for (int n = firstMine; n < firstMine + 3; ++n) mines.emplace_back(makeMine(mineMap, n));
    // The handlers hold a bare this, so each also carries a weak life token and does nothing once
    // the token has expired.
    auto tap = [this](void (WorldMapTown::*handler)()) {
        std::weak_ptr<const void> life = iMessageBox::LifeToken();
        return [this, life, handler] {
            if (!life.expired()) (this->*handler)();
        };
    };
    WindowAssets::MakeButton(buttons, "Alchemist", tap(&WorldMapTown::OnClick_Alchemist));
    WindowAssets::MakeButton(buttons, "Forge", tap(&WorldMapTown::OnClick_Forge));
    WindowAssets::MakeButton(buttons, "SpecialMarket", tap(&WorldMapTown::OnClick_OpenSpecialMarket));
    widgets::Button* storage = WindowAssets::MakeButton(buttons, "Storage", tap(&WorldMapTown::OnClick_Storage));
    engine::GameObject* badge = engine::GameObject::Create("New", storage->gameObject());
    badge->SetActive(false);
    storageNewIcon = badge;
    getMineButton = WindowAssets::MakeButton(root, "GetMines", tap(&WorldMapTown::OnClick_GetMines));
    // Starts disabled; UpdateGetMinesButton enables it when a mine has something to collect.
    getMineButton->SetIsEnabled(false);
    // The town's buildings three to a line below the title, the region mines beside one another under
    // them, the button that gathers every mine at the foot.
    namespace L = widgets::Layout;
    grid->maxPerLine = 3;
    grid->cellWidth = 220;
    grid->cellHeight = 110;
    L::Place(buttons, {-220, 280});
    for (size_t k = 0; k < mines.size(); ++k)
        if (engine::GameObject* mine = mines[k] ? mines[k]->gameObject() : nullptr)
            L::Place(mine, {220.0f * static_cast<float>(k), -380});
    L::Place(getMineButton->gameObject(), {0, -340}, {240, 80});
    // With no extra handlers this only sizes the buttons made above and lays out the grid.
    AddBuildings(buttons, {});
    return buttons;
}

void WorldMapTown::AddBuildings(engine::GameObject* buttons,
                                const std::vector<std::pair<const char*, std::function<void()>>>& handlers) {
    for (const auto& [name, handler] : handlers) WindowAssets::MakeButton(buttons, name, handler);
    // Goes over all the children, so a later call sizes old and new buttons alike. The mine holder
    // is passed over because it carries no Button.
    for (engine::GameObject* building : buttons->children())
        if (building->GetComponent<widgets::Button>()) widgets::Layout::Size(building, {200, 96});
    if (widgets::Grid* g = grid.get()) g->Reposition();
}

// A tap counts only when the game is ready, this town is the region shown, and neither a message
// box nor the storage panel is open.
bool WorldMapTown::CanTouch() const {
    return GameManager::inited && !MessageBoxManager::Instance()->IsActiveMessageBox() &&
           WorldMap::currentMapMode == townMode && !StorageUI::Instance()->IsShow();
}

// The result tells whether the tap was accepted, not whether a window opened: None plays the click
// and returns true without showing one.
bool WorldMapTown::OpenBuilding(eMessageBoxType window) {
    if (!CanTouch()) return false;
    SoundManager::PlayButtonClick();
    if (window != eMessageBoxType::None) MessageBoxManager::Instance()->Show(this, window);
    return true;
}

void WorldMapTown::OnClick_Alchemist() { OpenBuilding(eMessageBoxType::AlchemistCamp); }

void WorldMapTown::OnClick_Forge() { OpenBuilding(eMessageBoxType::Smithy); }

void WorldMapTown::OnClick_OpenSpecialMarket() { OpenBuilding(eMessageBoxType::SpecialMarket); }

void WorldMapTown::OnClick_Storage() {
    // A refused tap leaves the new-item badge on, since the player has not seen the storage.
    if (!OpenBuilding(eMessageBoxType::MaterialTempStorage)) return;
    if (engine::GameObject* badge = storageNewIcon.get()) badge->SetActive(false);
}

void WorldMapTown::PlaySmith() {
    if (widgets::SpriteAnimation* a = ani.get()) a->Play();
}

// One open mine with at least one item is enough. A missing mine, or one without its info, counts
// as nothing to collect.
void WorldMapTown::UpdateGetMinesButton() {
    const bool waiting = std::any_of(mines.begin(), mines.end(), [](const engine::Ref<IceKingdomMine>& ref) {
        const IceKingdomMine* mine = ref.get();
        const IceKingdomMineInfo* info = mine ? mine->GetMineInfo() : nullptr;
        return info && info->IsOpenMine() && info->CanGetMiningItemCount() > 0;
    });
    if (widgets::Button* b = getMineButton.get()) b->SetIsEnabled(waiting);
}

void WorldMapTown::UpdateMines() {
    for (const auto& ref : mines) {
        IceKingdomMine* mine = ref.get();
        IceKingdomMineInfo* info = mine ? mine->GetMineInfo() : nullptr;
        // Mines already open are passed over, so calling this again does not open them twice. The
        // info is changed first, and then the mine refreshes its look.
        if (!info || info->IsOpenMine() || !info->CanOpenMine()) continue;
        info->SetOpenMine();
        mine->UpdateOpen();
    }
}

void WorldMapTown::TownFixedStep() {
    // The mines are polled once in 60 frames, and only while this town is the region shown.
    if (GameManager::inited && WorldMap::currentMapMode == townMode && engine::Time::frameCount() % 60 == 0)
        UpdateGetMinesButton();
}

void WorldMapTown::OnClick_GetMines() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    if (widgets::Button* b = getMineButton.get()) b->SetIsEnabled(false);
    // Disabling the button is not enough: TownFixedStep may enable it again before the reply
    // comes. This flag stops a second request until OnResult clears it.
    if (tryToGet) return;
    tryToGet = true;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void WorldMapTown::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result == eServerResult::OK) {
        GetMines();
    } else {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
        // Nothing has been taken from the mines at this point, so the next timed check can enable
        // the button for another try.
        if (widgets::Button* b = getMineButton.get()) b->SetIsEnabled(false);
    }
    // Cleared on either result, and only after GetMines has finished.
    tryToGet = false;
}

void WorldMapTown::GetMines() {
    std::vector<AssetInfoClass> list;
    for (const auto& ref : mines) {
        IceKingdomMine* mine = ref.get();
        IceKingdomMineInfo* info = mine ? mine->GetMineInfo() : nullptr;
        // A mine with nothing to collect is left alone, so it is not marked as received.
        if (!info || info->CanGetMiningItemCount() == 0) continue;
        if (auto drawn = info->GetMiningItem(false)) {
            for (const AssetInfoClass& entry : *drawn) {
                // Equal items from different mines become one entry: 3 from one mine and 5 from
                // another give a single entry of 8.
                auto same = std::find_if(list.begin(), list.end(), [&](const AssetInfoClass& a) { return a.itemID == entry.itemID; });
                if (same != list.end())
                    same->amount += entry.amount;
                else
                    list.push_back(entry);
            }
        }
        info->SetReceivedMiningItem();
    }
    // With nothing drawn, neither a mail nor a window appears.
    if (list.empty()) return;
    // The mail delivers the merged list and the window shows that same list, so both agree.
    IceKingdomMineInfo::MailMiningItems(list);
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GetIceKingdomMine, list);
}
