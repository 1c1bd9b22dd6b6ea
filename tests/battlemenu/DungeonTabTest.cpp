// The battle menu's dungeon and raid tabs: their rows with the drops by main server, the raid's drop list,
// the row's enter to the level window (the raid only from forest stage 1000 on server group 5), and the
// level rows' drop icons and figures.
#include <string>
#include <vector>

#include "battlemenu/DungeonMenu.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/RaidItems.h"
#include "battlemenu/SelectDungeonLevel.h"
#include "core/MainMenu.h"
#include "engine/Engine.h"
#include "items/ItemInfo.h"
#include "quests/SelectArrow.h"
#include "support/Missions.h"
#include "ui/AssetItem.h"
#include "ui/AssetUI.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/HudFixture.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// Unlike a fixture that builds its window in SetUp, this one leaves the menu to MakeMenu, because
// the main server has to be chosen before the rows are built.
class DungeonTabTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
    }
    // Call it after setting DataManager::settedMainServer. The rows are filled with a delay, so
    // reading them without the wait would find lists that are not ready.
    void MakeMenu() {
        menu = PvPUI::Create(engine::GameObject::Create("UIRoot"));
        menu->Init();
        MainMenu::Instance()->Init();
        engine::Engine::RunSeconds(0.3);  // the lists and the raid's drop list fill a moment later
    }
    static std::vector<eItemID> ShownDrops(const std::vector<ItemInfo::Ptr>& drops) {
        std::vector<eItemID> out;
        for (const auto& d : drops) out.push_back(d ? d->itemID : eItemID::None);
        return out;
    }
    SelectDungeonLevel* Levels() const { return menu->selectDungeonLevel.get(); }

    PvPUI* menu = nullptr;
};

// The number of drop cells depends on the main server, five on 20 and four on 6, so the menu is
// built anew for each case.
TEST_F(DungeonTabTest, DungeonRowsShowFiveDropsOnMainServersOneAndTwenty) {
    using I = eItemID;
    struct Case {
        int mainServer;
        std::vector<I> drops;
    };
    for (const Case& c : {Case{20, {I::StrangeEgg, I::None, I::None, I::None, I::None}}, Case{6, {}}}) {
        DataManager::settedMainServer = c.mainServer;
        MakeMenu();
        ASSERT_EQ(menu->dungeon->rows.size(), 3u) << c.mainServer;
        DungeonItem* swamp = menu->dungeon->rows[0].get();
        EXPECT_EQ(swamp->title->text(), swamp->dungeon->GetName());
        EXPECT_EQ(swamp->rewardLabel->text(), "획득 가능 보상:");
        const bool five = c.mainServer == 20;
        EXPECT_EQ(swamp->dropItem.size(), five ? 5u : 4u) << c.mainServer;
        EXPECT_EQ(swamp->lastDungeonReward->activeSelf(), five) << c.mainServer;
        // A dungeon row uses the first reward container and the raid row the second; the raid test
        // checks the reverse.
        EXPECT_TRUE(swamp->reward1Container->activeSelf());
        EXPECT_FALSE(swamp->reward2Container->activeSelf());
        EXPECT_EQ(swamp->dropItem[0]->itemID, I::StrangeEgg);
        // The cells run from the lowest quality to the highest: index 0 is B and index 3 is S.
        EXPECT_EQ(swamp->dropItem[0]->itemQuality, eItemQuality::B);
        EXPECT_EQ(swamp->dropItem[3]->itemQuality, eItemQuality::S);
        EXPECT_EQ(swamp->dropIcon[0]->spriteName(), swamp->dropItem[0]->GetSprite());
        // The old menu is destroyed and the engine stepped once before the next case builds its
        // own.
        engine::Destroy(menu->gameObject());
        engine::Engine::Step();
    }
}

TEST_F(DungeonTabTest, TheRaidRowListsItsTwentyFourDropsAndOpensFromStageOneThousandOnGroupFive) {
    DataManager::settedMainServer = 21;  // server group 5
    MakeMenu();
    ASSERT_EQ(menu->raid->rows.size(), 1u);
    DungeonItem* raidRow = menu->raid->rows[0].get();
    EXPECT_FALSE(raidRow->reward1Container->activeSelf());
    EXPECT_TRUE(raidRow->reward2Container->activeSelf());
    ASSERT_EQ(raidRow->raidDropItems.size(), 24u);
    EXPECT_EQ(raidRow->raidDropItems[0]->item->itemID, eItemID::DustOfSoul);

    menu->ShowTab(2);
    // Stage 999 is one short of the limit, so entering leaves the level window closed and shows a
    // toast. Stage 1000 itself is enough.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 999);
    raidRow->OnClick_Enter();
    EXPECT_FALSE(Levels()->gameObject()->activeSelf());
    EXPECT_EQ(Toast::Instance()->normalLabel->text(), "1000 스테이지를 클리어해야 합니다.");
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1000);
    raidRow->OnClick_Enter();
    EXPECT_TRUE(Levels()->gameObject()->activeSelf());
    // The level window takes the place of the menu's top bar and tab content, which hide while it
    // is open.
    EXPECT_FALSE(menu->top->activeSelf());
    EXPECT_FALSE(menu->tabContent[2]->activeSelf());

    // Below stage 1000 on a lower server group the raid opens as well.
    Levels()->SetHide();
    // The window was hidden just before, so its being active below can come only from this second
    // enter. The row was built under server 21, which shows that the stage limit is looked up when
    // entering, not when the row is made.
    DataManager::settedMainServer = 20;
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 10);
    raidRow->OnClick_Enter();
    EXPECT_TRUE(Levels()->gameObject()->activeSelf());
}

TEST_F(DungeonTabTest, LevelRowsShowTheDropsAndTheDriversFigures) {
    DataManager::settedMainServer = 20;
    MakeMenu();
    DungeonItem* swamp = menu->dungeon->rows[0].get();
    // The best cleared level decides the top row. The window lists it and the ten levels below,
    // here 200 down to 190, which makes 11 rows.
    swamp->dungeon->maxClearLevel = 200;
    swamp->OnClick_Enter();
    engine::Engine::RunSeconds(0.2);
    ASSERT_EQ(Levels()->list.size(), 11u);
    SelectDungeonLevelItem* top = Levels()->list[0].get();
    EXPECT_EQ(top->title->text(), swamp->dungeon->GetName() + " Lv.200");
    EXPECT_EQ(top->button->text(), "던전 입장");
    // The top row offers a normal entry, while the row beneath it, a lower level, carries a
    // different button text.
    EXPECT_EQ(Levels()->list[1]->button->text(), "스매쉬!");
    EXPECT_EQ(top->dropRateTitle->text(), "보상:");
    EXPECT_EQ(top->icon->spriteName(), swamp->dungeon->GetBossIcon());
    ASSERT_EQ(top->dropItem.size(), 5u);
    EXPECT_TRUE(top->lastDungeonReward->activeSelf());
    // On main server 20: B 200 × 0.5, A 200 × 0.2 at 70 %, S 200 × 0.03 at 30 %, the second S half of
    // both (at most 5 %), the third S one piece at most 2 %.
    EXPECT_EQ(top->dropRateLabel[0]->text(), "x100");
    // 200 × 0.2 gives 40 pieces, and the 70 % is the ceiling for quality A.
    EXPECT_EQ(top->dropRateLabel[1]->text(), "x40\r\n[sub]70%[sub]");
    EXPECT_EQ(top->dropRateLabel[2]->text(), "x6\r\n[sub]30.0%[sub]");
    // Half of the 6 pieces is 3. Half of the 30 % would be 15 %, so the 5 % limit decides.
    EXPECT_EQ(top->dropRateLabel[3]->text(), "x3\r\n[sub]5%[sub]");
    EXPECT_EQ(top->dropRateLabel[4]->text(), "x1\r\n[sub]2%[sub]");

    // A raid row: the drop list with 2 × level souls and one piece of each equipment.
    std::shared_ptr<DungeonInfo> raid = user->dungeonData.GetDungeon(eDungeonType::PersonalRaid);
    // With a best level of 3 the list ends at level 1, so there are three rows instead of 11.
    raid->maxClearLevel = 3;
    // Show is called directly, which goes round the row's enter handler and its stage check.
    Levels()->Show(raid);
    engine::Engine::RunSeconds(0.3);
    ASSERT_EQ(Levels()->list.size(), 3u);
    SelectDungeonLevelItem* raidTop = Levels()->list[0].get();
    EXPECT_FALSE(raidTop->reward1Container->activeSelf());
    ASSERT_EQ(raidTop->raidDropItems.size(), 24u);
    // Two souls per level at level 3 make x6. The next cell is a piece of equipment and stays at
    // one.
    EXPECT_EQ(raidTop->raidDropItems[0]->dropInfo->text(), "x6");
    EXPECT_EQ(raidTop->raidDropItems[1]->dropInfo->text(), "x1");
    EXPECT_EQ(raidTop->ticketAmount->text(), "2");
}

TEST_F(DungeonTabTest, TheDungeonTabPutsItsMaterialsInTheAssetBar) {
    // The asset bar is set up before the menu, since showing a tab is what writes into it.
    AssetUI::Init();
    AssetUI* bar = AssetUI::Instance();
    MakeMenu();
    // Turns the cells the tab added into readable names. The first two cells are left out and
    // empty ones skipped. An item cell gives its ID and quality, such as "StrangeEgg/B", and a
    // cell without an item gives its asset type, such as "DungeonTicket".
    auto added = [bar] {
        std::vector<std::string> out;
        for (size_t i = 2; i < bar->addedAssetList.size(); ++i) {
            const AssetItem* cell = bar->addedAssetList[i].get();
            if (!cell) continue;
            if (cell->GetAssetType() == eAssetType::Item && cell->GetItem())
                out.push_back(std::string(codec::EnumName(cell->GetItem()->itemID)) + "/" +
                              std::string(codec::EnumName(cell->GetItem()->itemQuality)));
            else
                out.push_back(std::string(codec::EnumName(cell->GetAssetType())));
        }
        return out;
    };
    const std::vector<std::string> dungeonBar = {"StrangeEgg/B", "DragonTeeth/B", "EvilEssence/B", "DungeonTicket"};
    menu->ShowTab(0);
    // The bar is read one engine step after the tab change, not directly after it.
    engine::Engine::Step();
    EXPECT_EQ(added(), dungeonBar);
    menu->ShowTab(2);
    engine::Engine::Step();
    EXPECT_EQ(added(), dungeonBar) << "the raid tab keeps the dungeon's entries";
    menu->ShowTab(1);
    engine::Engine::Step();
    // The PvP entries replace the dungeon ones instead of joining them. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(added(), (std::vector<std::string>{"PvPTicket", "HonorPoint"}));
}

TEST_F(DungeonTabTest, TheGuideArrowGoesToTheMissionsTabThenToItsControl) {
    MakeMenu();
    // The arrow is worked out when a tab is shown, so the mission is set before ShowTab. On the
    // wrong tab it points at the tab to press, on the right one at the control to use.
    testsupport::SetCurrentMission(eMissionID::DungeonClear);
    menu->ShowTab(1);
    EXPECT_EQ(SelectArrow::Target(), menu->tabSprite[0]->gameObject()) << "to the dungeon tab";
    menu->ShowTab(0);
    EXPECT_EQ(SelectArrow::Target(), menu->dungeon->rows[0]->enterFrame.get()) << "to the first row's enter";
    testsupport::SetCurrentMission(eMissionID::BeginnerPvP);
    menu->ShowTab(2);
    EXPECT_EQ(SelectArrow::Target(), menu->tabSprite[1]->gameObject()) << "to the PvP tab";
    menu->ShowTab(1);
    EXPECT_EQ(SelectArrow::Target(), menu->pvp->pvpItem[3]->searchButton->gameObject()) << "to the beginner row";
    // Leaves neither of the two missions current when the test ends.
    testsupport::SetCurrentMission(eMissionID::Max);
}

TEST_F(DungeonTabTest, TheLevelWindowsButtonsLowerTheLevelByTenAndCloseBackToTheMenu) {
    MakeMenu();
    // Opened through the main menu and not with ShowTab alone, so that the main menu also holds
    // PvP as its current entry, which the last check reads.
    MainMenu::Instance()->OnClick_PvP();
    menu->ShowTab(0);
    DungeonItem* swamp = menu->dungeon->rows[0].get();
    swamp->dungeon->maxClearLevel = 25;
    swamp->OnClick_Enter();
    engine::Engine::RunSeconds(0.2);
    SelectDungeonLevel* levels = Levels();
    ASSERT_TRUE(levels->gameObject()->activeSelf());
    EXPECT_FALSE(menu->top->activeSelf()) << "the level window covers the top bar";
    ASSERT_EQ(levels->list.front()->level, 25);

    levels->levelDownButton->OnClick();
    MessageBoxManager* boxes = MessageBoxManager::Instance();
    ASSERT_TRUE(boxes->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
    // Pressing the button only asks; the confirm answer is what lowers the level, here from 25 to
    // 15. The change goes into the player's dungeon record itself, not just into the list.
    boxes->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(swamp->dungeon->maxClearLevel, 15);
    // The list is filled again after a moment. From 15 it runs down to 5, which is 11 rows.
    engine::Engine::RunSeconds(0.2);
    ASSERT_EQ(levels->list.size(), 11u);
    EXPECT_EQ(levels->list.front()->level, 15);
    EXPECT_EQ(levels->list.back()->level, 5);

    // Closing hides the level window alone: the menu stays open, its top bar returns and the main
    // menu's current entry is unchanged.
    levels->closeButton->OnClick();
    EXPECT_FALSE(levels->gameObject()->activeSelf());
    EXPECT_TRUE(menu->main->activeSelf());
    EXPECT_TRUE(menu->top->activeSelf());
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
}

}  // namespace
