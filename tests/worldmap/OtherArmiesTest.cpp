// Other players' armies on the forest road: the gauge's maximum and its gold, drawing order and name-plate
// side, the stage refresh that fills a gauge and renumbers the armies, the count upload after a gift, the
// list's 24-hour reset and the paid change that gives its jewels back when the reset fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "battlemenu/ShowUserInfo.h"
#include "player/PlayerFixture.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "server/ArmyUserDataClass.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Widget.h"
#include "worldmap/MapArmy.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"

namespace {

using engine::Vector3;

ArmyUserInfoClass Row(int userNo, int stage, int realMaxStage, const std::string& nickname = "Rival") {
    ArmyUserInfoClass row;
    row.userNo = userNo;
    row.stage = stage;
    row.realMaxStage = realMaxStage;
    row.nickname = nickname;
    return row;
}

class OtherArmiesTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        save->no = 7;  // the player's own user number
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
    }
    void TearDown() override {
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        PlayerTest::TearDown();
    }
    // The game's own forest grid under the map's pivot, and its six roads.
    void BuildRoad() {
        NodeManager* grid = NodeManager::Instance();
        grid->Init(175, 150, 6, map->pivot.get());
        for (int i = 0; i < 10 && !grid->inited; ++i) engine::Engine::Step();
        ASSERT_TRUE(grid->inited);
        map->InitObject();
    }
    MapArmy* Army(size_t i) const { return map->stageOtherUserList.at(i).get(); }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::fixedDeltaTime()) engine::Engine::Step();
    }

    WorldMap* map = nullptr;
};

TEST_F(OtherArmiesTest, TheGaugeHoldsATenthOfTheBestStageAndAFullOnePaysItsGold) {
    map->UpdateStageUser({Row(101, 3, 10), Row(102, 5, 11), Row(103, 9, 1234), Row(104, 12, 0)});
    ASSERT_EQ(map->stageOtherUserList.size(), 4u);
    const std::vector<int> maxCounts = {1, 2, 124, 1};
    for (size_t i = 0; i < maxCounts.size(); ++i) EXPECT_EQ(Army(i)->GetMaxCount(), maxCounts[i]) << i;

    // Best stage 11: one cleared stage is half a gauge, and no gold yet.
    MapArmy* two = Army(1);
    two->IncreaseCount(1);
    EXPECT_FLOAT_EQ(two->progress->fillAmount(), 0.5f);
    EXPECT_FALSE(two->IsShowGold());
    EXPECT_EQ(two->GetGiftGoldAmount(), 0);
    // Surplus stages are lost: the count stops at the maximum.
    two->IncreaseCount(5);
    EXPECT_EQ(two->GetUserData().clearedStageCount, 2);
    EXPECT_TRUE(two->IsShowGold());
    EXPECT_EQ(two->GetGiftGoldAmount(), 100);  // a sixtieth of 2 stages' gold is far below 100

    // At stage 10,000 a gauge of 124 stages is worth 124 × 153 / 60 = 316.2 gold.
    game->currentStage = 10000;
    MapArmy* big = Army(2);
    big->IncreaseCount(124);
    EXPECT_EQ(big->GetGiftGoldAmount(), 316);
    EXPECT_EQ(map->GetAllGoldAmount(), 316 + 100);

    // The own army never fills its gauge nor shows gold.
    MapArmy* mine = map->myArmy.get();
    mine->Init(Row(7, 3, 10), 0);
    mine->IncreaseCount(5);
    EXPECT_FALSE(mine->IsShowGold());
    EXPECT_EQ(mine->GetGiftGoldAmount(), 0);

    // The icon pays once: gold, the toast, an empty gauge.
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    game->currentStage = 1;
    two->OnClick_GetGift();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 100);
    EXPECT_EQ(Toast::Instance()->worldLabel->text(), "골드 100을 획득했습니다");
    EXPECT_FALSE(two->IsShowGold());
    EXPECT_FLOAT_EQ(two->progress->fillAmount(), 0.0f);
    EXPECT_EQ(two->GetUserData().clearedStageCount, 0);
    EXPECT_TRUE(two->GetNeedToUpdate());
}

// A sixtieth of the reward in whole gold: the remainder is dropped, never rounded up.
TEST_F(OtherArmiesTest, AFullGaugePaysAWholeSixtiethOfItsReward) {
    struct Case {
        int stage, best;
        int64_t gold;  // reward = gauge stages x one stage's share
    };
    const Case cases[] = {
        {1000, 1234, 243},  // 124 x 118 = 14,632: 243.87
        {310, 1420, 236},   // 142 x 100 = 14,200: 236.67
        {310, 70, 100},     // 7 x 100 = 700: below the floor
    };
    for (const Case& c : cases) {
        map->UpdateStageUser({Row(101, 3, c.best)});
        game->currentStage = c.stage;
        MapArmy* army = Army(0);
        army->IncreaseCount(army->GetMaxCount());
        EXPECT_EQ(army->GetGiftGoldAmount(), c.gold) << c.stage << " " << c.best;
    }
}

TEST_F(OtherArmiesTest, ArmiesDrawByRankUnderTheOwnArmyWithTheirPlatesOnAlternateSides) {
    map->UpdateStageUser({Row(103, 30, 50), Row(101, 10, 50), Row(102, 20, 50)});
    ASSERT_EQ(map->stageOtherUserList.size(), 3u);
    // Ranked by stage: 10, 20, 30.
    EXPECT_EQ(Army(0)->GetUserNo(), 101);
    EXPECT_EQ(Army(2)->GetUserNo(), 103);
    struct Case {
        MapArmy* army;
        int firstDepth;
        float plateX;
        bool leftArrow;
        float spotAlpha;
    };
    MapArmy* mine = map->myArmy.get();
    mine->Init(Row(7, 1, 1), 0);
    const std::vector<Case> cases = {{mine, 3000, 82.4f, false, 1.0f},
                                     {Army(0), 10, -82.4f, true, 163.0f / 255.0f},
                                     {Army(1), 20, 82.4f, false, 163.0f / 255.0f},
                                     {Army(2), 30, -82.4f, true, 163.0f / 255.0f}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.army->widgets.empty());
        for (size_t i = 0; i < c.army->widgets.size(); ++i)
            EXPECT_EQ(c.army->widgets[i]->depth(), c.firstDepth + static_cast<int>(i)) << c.firstDepth;
        EXPECT_FLOAT_EQ(c.army->userInfo->transform().localPosition().x, c.plateX) << c.firstDepth;
        EXPECT_EQ(c.army->arrow[1]->activeSelf(), c.leftArrow) << c.firstDepth;
        EXPECT_EQ(c.army->arrow[0]->activeSelf(), !c.leftArrow) << c.firstDepth;
        EXPECT_FLOAT_EQ(c.army->spot->alpha(), c.spotAlpha) << c.firstDepth;
    }
}

TEST_F(OtherArmiesTest, ANicknameShowsTheMarkupItCarriesAsTyped) {
    map->UpdateStageUser({Row(101, 3, 10, "[ff0000]Boss[-]")});
    widgets::Label* name = Army(0)->nickname.get();
    EXPECT_FALSE(name->supportEncoding());
    std::string shown = name->processedText();
    std::erase(shown, '\n');  // wrapped to the plate's width
    EXPECT_EQ(shown, "[ff0000]Boss[-]");
}

TEST_F(OtherArmiesTest, ANamePlateOpensThatPlayersProfileButNotDuringTheTouchDelay) {
    GameUI::RegisterTemplates();
    ShowUserInfo::RegisterTemplates();
    GameUI::Build();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    map->UpdateStageUser({Row(101, 3, 10), Row(102, 5, 10)});
    map->SetTouchDelay(5);  // as after a gift
    Army(1)->OnClick_UserInfo();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    StepSeconds(5.1f);
    Army(1)->OnClick_UserInfo();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo));
    EXPECT_EQ(stack->GetCurrentMessageBoxObject()->GetComponent<ShowUserInfo>()->userNo, 102);
    stack->CloseAll();
    MessageBoxManager::depth = 0;
}

TEST_F(OtherArmiesTest, AStageRefreshFillsTheGaugeOfWhoClearedAndRenumbersByStage) {
    BuildRoad();
    ArmyUserDataClass list;
    list.loadedStageUserDataTime = kNow;
    list.armyUserList = {Row(101, 100, 10), Row(102, 200, 500)};
    map->OnResult(eServerAPIType::RequestOtherStageUser, eServerResult::OK, std::any(list));
    ASSERT_TRUE(map->initOtherStageUserList);
    ASSERT_TRUE(map->chageOtherUserListButton->isEnabled());
    ASSERT_TRUE(Army(0)->inited);
    EXPECT_FLOAT_EQ(Army(0)->progress->fillAmount(), 0.0f);

    // 101 clears a stage and passes 102; a row for a player not shown is ignored; 102 keeps its stage.
    ArmyUserUpdateDataClass update;
    update.armyUserList = {{101, 201}, {555, 9000}};
    map->OnResult(eServerAPIType::RequestOtherStageUserUpdate, eServerResult::OK, std::any(update));
    ASSERT_EQ(map->stageOtherUserList.size(), 2u);
    EXPECT_EQ(Army(0)->GetUserNo(), 102);
    EXPECT_EQ(Army(0)->stage, 200);
    MapArmy* climber = Army(1);
    EXPECT_EQ(climber->GetUserNo(), 101);
    EXPECT_EQ(climber->index, 2);
    EXPECT_EQ(climber->widgets[0]->depth(), 20);
    EXPECT_FLOAT_EQ(climber->progress->fillAmount(), 1.0f);  // best stage 10: one stage fills it
    EXPECT_TRUE(climber->IsShowGold());
    EXPECT_TRUE(climber->GetNeedToUpdate());
    EXPECT_FALSE(Army(0)->GetNeedToUpdate());

    // A fall moves the army back and leaves the gauge alone.
    update.armyUserList = {{101, 150}};
    map->OnResult(eServerAPIType::RequestOtherStageUserUpdate, eServerResult::OK, std::any(update));
    EXPECT_EQ(Army(0)->GetUserNo(), 101);
    EXPECT_TRUE(Army(0)->IsShowGold());
    EXPECT_EQ(Army(0)->GetUserData().clearedStageCount, 1);
}

TEST_F(OtherArmiesTest, TheArmysLocalPositionIsItsRoadNodesWhereverTheMapViewStands) {
    // The map view away from the world's origin: the grid's world positions go through the forest map.
    map->main->transform().SetLocalPosition({30, 50, 0});
    BuildRoad();
    map->UpdateStageUser({Row(101, 400, 10)});
    const std::vector<Node>* road = map->GetNodeList(0);
    ASSERT_NE(road, nullptr);
    const Node& node = (*road)[static_cast<size_t>(MapArmy::GetRoadNodeIndex(400, 0, static_cast<int>(road->size())))];
    const Vector3 at = Army(0)->transform().localPosition();
    EXPECT_NEAR(at.x, node.GetLocalPos().x, 0.01f);
    EXPECT_NEAR(at.y, node.GetLocalPos().y, 0.01f);
}

TEST_F(OtherArmiesTest, AGiftsCountGoesUpFifteenSecondsLaterAndOnlyOnce) {
    map->initOtherStageUserList = true;
    map->UpdateStageUser({Row(101, 3, 10), Row(102, 5, 10)});
    Army(0)->IncreaseCount(1);
    Army(0)->GetGift();
    ASSERT_EQ(map->GetUpdatedOtherUserList(), (std::vector<MapArmy*>{Army(0)}));
    StepSeconds(14.8f);
    EXPECT_TRUE(Army(0)->GetNeedToUpdate());  // not yet
    StepSeconds(0.4f);
    EXPECT_FALSE(Army(0)->GetNeedToUpdate());  // sent, and not sent again
    EXPECT_TRUE(map->GetUpdatedOtherUserList().empty());
    EXPECT_LT(map->sumTimeForStageCountUpdate, 1.0f);
}

TEST_F(OtherArmiesTest, TheListIsReplacedOnceADayHasPassed) {
    map->otherUserData = ArmyUserDataClass{};
    map->initOtherStageUserList = true;
    map->chageOtherUserListButton->SetIsEnabled(true);
    auto toFrame60 = [] {
        while (engine::Time::frameCount() % 60 != 0) engine::Engine::Step();
    };

    // An hour in: 23 hours left, the gauge drains with them.
    map->otherUserData->loadedStageUserDataTime = At(-3600);
    toFrame60();
    map->UpdateResetTimeInfo();
    EXPECT_EQ(map->changeOtherUserListRemainTime->text(), "23h");
    EXPECT_FLOAT_EQ(map->changeOtherUserListProgress->fillAmount(), 0.9583333f);
    EXPECT_TRUE(map->initOtherStageUserList);

    // A second short of the day nothing is replaced; at the day the list is reset (the request fails
    // here, offline) and its time is stamped, so the next try is a day later. The frames to the next
    // whole second move the clock on by that second.
    map->otherUserData->loadedStageUserDataTime = Util::GetSubtractTime(86398);
    engine::Engine::Step();
    toFrame60();
    map->UpdateResetTimeInfo();
    EXPECT_TRUE(map->initOtherStageUserList);
    map->otherUserData->loadedStageUserDataTime = Util::GetSubtractTime(86399);
    engine::Engine::Step();
    toFrame60();
    map->UpdateResetTimeInfo();
    EXPECT_FALSE(map->initOtherStageUserList);
    EXPECT_FALSE(map->otherUserData->CanUpdate());
    EXPECT_GE(map->otherUserData->GetRemainSec(), 86399);
    EXPECT_TRUE(map->chageOtherUserListButton->isEnabled());  // the failed reply enables it again
}

TEST_F(OtherArmiesTest, APaidChangeWhoseResetFailsGivesTheJewelsBack) {
    data->UpdateAsset(eAssetType::Jewel, 500 - data->GetAssetAmount(eAssetType::Jewel));
    data->UpdateAsset(eAssetType::Jewel, -200);  // taken by the question window on confirm
    map->ChangeOtherUserList(200);                // offline: the reset fails at once
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 500);
    EXPECT_EQ(map->pendingChangeJewels, 0);

    // The daily change is free: a failure gives nothing.
    map->ChangeOtherUserList();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 500);
}

}  // namespace
