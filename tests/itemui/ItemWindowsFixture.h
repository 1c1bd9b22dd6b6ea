/*
 * Builds the item windows on top of the HUD fixture and gives the tests short ways to run time,
 * fill the bag and reach a window or a toast. SetUp registers the templates, builds the scene and
 * then initialises the bag and storage, and TearDown puts shared static state back. A derived
 * fixture calls this SetUp before its own work.
 */
#pragma once
// The bag fixture with the window layer and the item windows built: the window stack holds every item
// window, the bag and the storage exist as the scene places them, and the player has jewels and gold.
#include "engine/Engine.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemUIScene.h"
#include "itemui/RuneSlot.h"
#include "itemui/StorageUI.h"
#include "player/RuneInventoryManager.h"
#include "player/StorageManager.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"

class ItemWindowsTest : public HudTest {
protected:
    // Templates are registered before the scene is built, and the panels are initialised after it.
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        stack = MessageBoxManager::Instance();
        InventoryUI::Init();
        StorageUI::Init();
        bag = InventoryUI::Instance();
        data->UpdateAsset(eAssetType::Jewel, 100000);
        data->UpdateAsset(eAssetType::Gold, 100000);
    }
    // These are statics that outlive a test; left set, they would leak into the next one.
    void TearDown() override {
        CharacterInventoryUI::show = false;
        CharacterInventoryUI::selectedHero = nullptr;
        WorldMap::SetShow(false);
        testsupport::SetCurrentMission(eMissionID::Max);
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    ItemInfo::Ptr AddToBag(ItemInfo::Ptr item) {
        EXPECT_TRUE(InventoryManager::Instance()->AddItem(item));
        return item;
    }
    template <class W>
    W* Window(eMessageBoxType kind) {
        // Gives null when the popup or its component is absent.
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    std::string ToastText() {
        widgets::Label* l = Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
    std::string CenterToastText() {
        widgets::Label* l = Toast::Instance()->centerLabel.get();
        return l ? l->text() : "";
    }

    MessageBoxManager* stack = nullptr;
    InventoryUI* bag = nullptr;
};
