#pragma once
// A started game for the bag, reward and HUD tests: a fresh platform, Korean texts (the texts are their
// own keys), the item catalogue of main server 5, a new player's state and the clock frozen at kNow.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "items/CatalogueItem.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemRandomManager.h"
#include "itemui/InventoryUI.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/TimeManager.h"
#include "support/PlatformReset.h"

class HudTest : public ::testing::Test {
protected:
    static constexpr const char* kNow = "2024-03-10 12:00:00";

    void SetUp() override {
        testsupport::ResetPlatform();
        net::Reachability::SetReachable(false);  // server calls fail at once
        StartManager::initServerTime = kNow;
        TimeManager::SetServerTime(kNow);
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        Locale::Init();
        ItemRandomManager::ResetTable();
        DataManager::settedMainServer = 5;
        ItemData::Instance()->Init();
        DataManager::Instance()->Dispose();
        data = DataManager::Instance();
        data->Init();
        user = data->userData.get();
        GameManager::inited = true;
        InventoryUI::newEquipChecks = 0;
        InventoryUI::expandButtonChecks = 0;
    }
    void TearDown() override {
        GameManager::inited = false;
        DataManager::settedMainServer = -1;
        StartManager::initServerTime.clear();
        ItemRandomManager::ResetTable();
        engine::Engine::Reset();
        net::Reachability::SetReachable(true);
    }

    // A reset copy of the catalogue template, with its reinforce level and count, its data set.
    static ItemInfo::Ptr Make(eItemID id, eItemQuality quality, int count = 1, int reinforce = 0) {
        return testitems::CatalogueItem(id, quality, reinforce, count);
    }
    static ItemInfo::Ptr Make(int id, eItemQuality quality, int count = 1, int reinforce = 0) {
        return Make(static_cast<eItemID>(id), quality, count, reinforce);
    }

    // The bag, built once per test.
    InventoryManager* Bag() {
        InventoryManager* bag = InventoryManager::Instance();
        if (bag->slotList.empty()) bag->Init();
        return bag;
    }
    // Fills the empty cells with distinct non-stackable records.
    void FillBag() {
        InventoryManager* bag = Bag();
        while (!bag->IsFullInventory()) ASSERT_TRUE(bag->AddItem(Make(eItemID::Sword, eItemQuality::C)));
    }
    std::vector<int> Counts() { 
        std::vector<int> out;
        for (const auto& e : Bag()->GetItemDataList()) out.push_back(e->count);
        return out;
    }

    // An orthographic interface camera over a 720 x 1280 screen: world x -0.5625..0.5625, y -1..1.
    engine::Camera* MakeUICamera() {
        engine::GameObject* go = engine::GameObject::Create("UICamera");
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(1);
        return cam;
    }

    DataManager* data = nullptr;
    UserData* user = nullptr;
};
