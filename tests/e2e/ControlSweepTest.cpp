// The sweep over the main screen, the tabs and the windows they open (see the fixture's head). Screens of
// other parts of the game have sweep files of their own beside this one.
#include "e2e/ControlSweepFixture.h"

namespace {

// The sweep is data first and action second: the vector describes the screens, and SweepAll then
// works through it. A row gives a name, an opener that brings the screen up and a function that
// finds the root object of what is swept. The openers read live game state when they run, so the
// stage set below has to hold until SweepAll returns.
TEST_F(ControlSweep, EveryControlOfEveryScreenTakesItsOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    // Read before the line below overwrites it. The user data belongs to the DataManager
    // singleton, so the changed stage would otherwise outlive this test.
    const int realBest = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 100);  // the guild list opens from stage 100 on
    // The lambdas written in this list do not run while it is built. Code that must act just
    // before a screen opens, such as adding the sword or completing the mission, therefore belongs
    // inside the row's opener.
    const std::vector<ScreenRow> screens = {
        MainScreen(),
        Tab("world map tab", eMainManu::WorldMap),
        Tab("hero tab", eMainManu::Hero),
        Tab("bag tab", eMainManu::Inventory),
        Tab("artifact tab", eMainManu::Artifact),
        HeroInfo(),
        // The item detail card: a sword put in the bag, touched in the bag's grid.
        {"item detail",
         [this] {
             // The sword is a copy, so SetData and the bag work on this object and not on the one
             // ItemData handed out.
             sword_ = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::A)->ShallowCopy(true);
             sword_->SetData();
             ItemInfo::Ptr sword = sword_;
             ASSERT_TRUE(InventoryManager::Instance()->AddItem(sword));
             EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()), eTouchOutcome::Reached);
             // The condition never holds, so this call simply plays the game for 0.3 seconds. The
             // bag has that time to give the new sword a slot before the slot is read.
             PlayUntil([] { return false; }, 0.3, 0.05);
             // Guards the dereference below. A failed ASSERT inside a lambda leaves only that
             // lambda, so it ends this opener and not the test function.
             ASSERT_TRUE(sword->itemSlot);
             // The slot is reached through the item, because the cell the sword lands in depends
             // on what else the bag holds and no fixed path names it.
             EXPECT_EQ(Finger::Tap(sword->itemSlot->gameObject()), eTouchOutcome::Reached);
         },
         [] { return InventoryUI::Instance()->detailItemInfo->window.get(); }, {}},
        Touched("hero level-up power", eMainManu::Hero, {"UI Root/HeroUI/Main/LevelUpPower"}),
        Touched("hero list from the hero tab", eMainManu::Hero, {"UI Root/HeroUI/Main/AllHeroList"}),
        Tab("quest tab", eMainManu::Quest),
        Tab("battle tab", eMainManu::PvP),
        SubTab("battle tab, PvP", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Tab2"),
        FromTab("battle log", eMainManu::PvP, "UI Root/PvPUI/Main/Top/BattleLog"),
        FromTab("PvP rewards", eMainManu::PvP, "UI Root/PvPUI/Main/Top/PvPReward"),
        FromTab("PvP ranking", eMainManu::PvP, "UI Root/PvPUI/Main/Top/PvPRanking"),
        FromTab("battle profile", eMainManu::PvP, "UI Root/PvPUI/Main/Top/UserInfo"),
        SubTab("battle tab, raid", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Tab3"),
        [&] {
            // The touches are made in the order given. Tab1 comes first because the rows above
            // leave the battle tab on Tab2 or Tab3, while the Enter button sits in the dungeon
            // menu.
            ScreenRow levels = Through(Tab("dungeon levels", eMainManu::PvP),
                                       {"UI Root/PvPUI/Main/Top/Tab1", "UI Root/PvPUI/Main/DungeonMenu/Panel/Grid/DungeonItem/Enter"});
            // Tab's own root would be the wrong object here: the level list is a separate panel
            // under PvPUI. It is looked up by a function, so the search happens after the touches
            // have opened it.
            levels.root = [] { return Finger::Find("UI Root/PvPUI/SelectDungeonLevel"); };
            return levels;
        }(),
        Tab("store tab", eMainManu::Store),
        SubTab("store tab, cash", eMainManu::Store, "UI Root/StoreUI/Main/Tabs/Tab5"),
        [&] {
            // Tab5 is touched first, as in the cash row above, to bring up the panel that holds
            // the cash items; the item's button then asks for the confirmation.
            ScreenRow confirm = Through(Tab("purchase confirmation", eMainManu::Store),
                                        {"UI Root/StoreUI/Main/Tabs/Tab5", "UI Root/StoreUI/Main/Panel2/Grid/StoreCashItem/Button"});
            // The confirmation is a message box on the window stack and not a part of StoreUI, so
            // the root is whichever box is current once the button has been touched.
            confirm.root = [] { return stack()->currentMessageBox.get(); };
            return confirm;
        }(),
        Window("mission", [] {
            MissionManager::SetCompleteCurrentMission(false);  // the bar opens the window once it can be claimed
            EXPECT_EQ(Finger::Tap("UI Root/MissionManager/Main/Content/Frame"), eTouchOutcome::Reached);
        }),
        {"team management",
         [] {
             // The hero tab must be showing before its TeamManagement button can take a touch. The
             // panel it opens is a member of HeroUI and not a stack window, which is why this row
             // names its own root instead of using Window.
             EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Hero)]->gameObject()), eTouchOutcome::Reached);
             EXPECT_EQ(Finger::Tap("UI Root/HeroUI/Main/TeamManagement"), eTouchOutcome::Reached);
         },
         [] { return HeroUI::Instance()->teamManagementUI.get(); }, {}},
        TopMenu("mail box", "MailIcon"),
        TopMenu("mail box with mails", "MailIcon", SendMails),
        TopMenu("settings", "SettingIcon"),
        FromSettings("notice", "Notice"),
        FromSettings("performance settings", "Performance"),
        FromSettings("game settings", "SettingGame"),
        FromSettings("sound settings", "Sound"),
        FromSettings("contact", "Contact"),
        FromSettings("account settings", "Account"),
        FromSettings("language settings", "Language"),
        FromSettings("coupon", "Coupon"),
        Through(FromSettings("device change", "Account"), {"UI Root/MessageBoxManager/SettingAccount/Body/ButtonDeviceChange"}),
        TopMenu("achievements", "ArchivementIcon"),
        RightMenu("hero list", "AllHero"),
        RightMenu("ranking", "Ranking"),
        Window("confirmation", [] { stack()->Show(UIManager::Instance(), K::SimpleConfirm, "?"); }),
        // The map itself under the world-map tab: its title buttons, stage spots and resource objects.
        {"world map", [this] { OpenWorldMapTab(); }, [] { return WorldMap::Instance()->worldMapContainer.get(); }, {}},
        MapWindow("guild list", "GuildList"),
        MapWindow("alchemist camp", "AlchemistShop"),
        GuildListWindow("guild search", "SearchButton"),
        GuildListWindow("guild creation", "CreateButtonContainer/CreateButton"),
        ItemWindow("item reinforce", "Reinforce"),
        Window("ok box", [] { stack()->Show(UIManager::Instance(), K::SimpleOK, "?"); }),
        Window("asset question", [] { stack()->Show(UIManager::Instance(), K::NeedAssetQuestion); }),
        Window("asset shortage", [] { stack()->Show(UIManager::Instance(), K::NotEnoughAssetConfirm); }),
        Window("mission from the stack", [] { stack()->Show(MissionManager::Instance(), K::Mission); }),
        TopMenu("profile", "UserInfo"),
        Window("offline result", [] { stack()->Show(UIManager::Instance(), K::AutoBattleResult, 90); }),
        Window("attendance", [] { stack()->Show(UIManager::Instance(), K::AttendanceReward); }),
        // The hero equipment window, by its button in the bag tab; last, as it stays open over the others.
        HeroEquipment(),
    };
    // The guild rows are opened in here, so the stage of 100 may be put back only after this call.
    SweepAll(screens);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);
}

}  // namespace
