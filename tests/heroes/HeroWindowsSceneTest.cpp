// The hero windows on the Game scene, after the whole start-up against the local game server: the bag's
// character button opens the equipment window on the loaded roster, the hero info view shows a loaded
// hero, and a reset through the window stack pays, resets and saves at once.
#include "core/StartScreenFixture.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroReset.h"
#include "heroes/HeroUI.h"
#include "itemui/InventoryUI.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "ui/MessageBoxManager.h"

// Drives the real start screen until the game is loaded, then walks one hero through the equipment
// window, the hero info view and the reset window. RunToInited must succeed first, because the
// test takes its user, roster and windows from singletons that start-up fills. The steps share one
// hero record and build on each other: ShowHeroInfo puts the hero in the view, and the view's
// reset button then opens the window that resets that hero.
class HeroWindowsScene : public StartScreenFixture {
protected:
    bool RunToInited() {
        engine::Application::SetIdentifier("dev.test");
        Scenes::RegisterAll();
        Scenes::BuildGame();
        StartManager* start = StartManager::Instance();
        // The touch is sent only once both containers are shown and the server address and account
        // list have finished loading; if that takes over 20 seconds, the test stops here.
        if (!RunUntil([&] {
                return Shown(start->selectServerTouchToStartContainer) && Shown(start->selectServerContainer) &&
                       start->finishedGetMainServerURL && ServerAccountManager::Instance()->finishedLoading;
            }, 20.0))
            return false;
        start->OnClick_TouchToStart();
        return RunUntil([] { return GameManager::inited; });
    }
};

TEST_F(HeroWindowsScene, TheGameOpensTheHeroWindowsOnTheLoadedRoster) {
    ASSERT_TRUE(RunToInited());
    UserData* user = DataManager::Instance()->userData.get();
    ASSERT_NE(user, nullptr);
    UserCharacterInfo* first = user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false).front();

    InventoryUI::Instance()->OnClick_OpenCharacterInventory();
    engine::Engine::RunSeconds(0.2);
    ASSERT_NE(CharacterInventoryUI::Live(), nullptr);
    EXPECT_TRUE(CharacterInventoryUI::show);
    EXPECT_EQ(CharacterInventoryUI::GetSelectedHero(), first);
    EXPECT_EQ(CharacterInventoryUI::GetCharacterInfoItem()->GetHero(), first);
    CharacterInventoryUI::Hide();
    engine::Engine::RunSeconds(0.2);

    HeroInfoUI* view = HeroInfoUI::Live();
    ASSERT_NE(view, nullptr);
    HeroUI::ShowHeroInfo(first);
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->hero, first);

    // Written straight into the record so the reset has levels to undo; level 3 is what the
    // expected gain of 14 points below belongs to.
    first->reinforceLevel = 3;
    ItemInfo::Ptr bead = ItemData::Instance()->GetItem(eItemID::OblivionBead)->ShallowCopy(true);
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(bead));
    // Start-up may already have left points and saves behind, so both are read before the click
    // and compared as differences.
    const int64_t points = DataManager::Instance()->GetAssetAmount(eAssetType::RebirthPoint);
    const int64_t saves = server.Count(static_cast<int>(eServerAPIType::SaveUserData));
    view->OnClick_Reset();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::HeroReset));
    stack->GetPopupObject(eMessageBoxType::HeroReset)->GetComponent<HeroReset>()->OnClick_Reset();
    // Level and points are checked with no frame run after the click, so the reset must apply them
    // inside the call; only the save is given time to reach the server.
    EXPECT_EQ(first->reinforceLevel, 0);
    EXPECT_EQ(DataManager::Instance()->GetAssetAmount(eAssetType::RebirthPoint), points + 14);
    EXPECT_TRUE(RunUntil([&] { return server.Count(static_cast<int>(eServerAPIType::SaveUserData)) > saves; }, 10.0))
        << "the reset saves at once";
}
