// The world map's menu bar and entries: which buttons act on which map, the guild list's three outcomes,
// the gain-all-gold button's enabling, and the infinity dungeon's threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainMenu.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "player/PlayerFixture.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmap/MapArmy.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapUI.h"

namespace {

using K = eMessageBoxType;

// Each test starts with the whole game UI built and the forest map opened through the main menu's
// tab. Tests call the handlers on ui or map directly, then read the outcome from the window stack,
// the toast, the labels or the player's data.
class WorldMapMenuTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        GameUI::RegisterTemplates();
        engine::GameObject* uiRoot = GameUI::Build();
        map = WorldMap::Instance();
        ui = WorldMapUI::Create(uiRoot);
        MainMenu::Instance()->Init();
        MainMenu::Instance()->OnClick_WorldMap();
        stack = MessageBoxManager::Instance();
    }
    // The map mode and the window depth are static, so a value left by one test would carry into
    // the next.
    void TearDown() override {
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        MessageBoxManager::depth = 0;
        PlayerTest::TearDown();
    }
    // The window the press opened, closed again; None when it opened none.
    eMessageBoxType Opened() {
        // The kind is read before CloseAll because closing removes the window it is read from. The
        // check therefore consumes its result: a second call in a row gives None, and the next
        // press starts from an empty stack.
        if (!stack->IsActiveMessageBox()) return K::None;
        const eMessageBoxType kind = stack->GetCurrentMessageBoxType();
        stack->CloseAll();
        return kind;
    }
    // Valid only while a SimpleOK window is on top, since the component is used without a null
    // check; callers ASSERT that first.
    std::string BoxText() const { return stack->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->message->text(); }

    WorldMap* map = nullptr;
    WorldMapUI* ui = nullptr;
    MessageBoxManager* stack = nullptr;
};

TEST_F(WorldMapMenuTest, TheTownShortcutsActOffTheIslandAndTheArmyButtonsOnlyInTheForest) {
    struct Case {
        void (WorldMapUI::*press)();
        eMessageBoxType forest, island;
    };
    const std::vector<Case> cases = {
        {&WorldMapUI::OnClick_OpenAlchemistShop, K::AlchemistCamp, K::None},
        {&WorldMapUI::OnClick_OpenSpecialMarket, K::SpecialMarket, K::None},
        {&WorldMapUI::OnClick_Forge, K::Smithy, K::None},
    };
    // Both presses share one stack, so Opened() closing the forest window is what lets the island
    // press be judged alone.
    for (const Case& c : cases) {
        map->SetWorldMapMode(eWorldMapMode::Forest);
        (ui->*c.press)();
        EXPECT_EQ(Opened(), c.forest);
        map->SetWorldMapMode(eWorldMapMode::Island);
        (ui->*c.press)();
        EXPECT_EQ(Opened(), c.island);
    }
    // The paid list change asks first, in the forest only; offline it asks nothing.
    net::Reachability::SetReachable(true);
    // The connection is already on here, so the None can come only from the map mode; further down
    // the forest stays and only the connection changes.
    map->SetWorldMapMode(eWorldMapMode::IceKingdom);
    ui->OnClick_ChangeStageOtherUser();
    EXPECT_EQ(Opened(), K::None);
    map->SetWorldMapMode(eWorldMapMode::Forest);
    ui->OnClick_ChangeStageOtherUser();
    EXPECT_EQ(Opened(), K::NeedAssetQuestion);
    net::Reachability::SetReachable(false);
    ui->OnClick_ChangeStageOtherUser();
    EXPECT_EQ(Opened(), K::None);
}

TEST_F(WorldMapMenuTest, TheGuildListNeedsAConnectionAndStage100AndOpensThroughAWindow) {
    ui->OnClick_GuildList();  // offline
    EXPECT_EQ(Opened(), K::None);
    net::Reachability::SetReachable(true);
    // 99 and 100 sit on either side of the threshold, so an off-by-one in the comparison fails one
    // of the two presses.
    save->realMaxStageLevel = 99;
    ui->OnClick_GuildList();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleOK));
    EXPECT_EQ(BoxText(), "100 스테이지를 클리어해야\n길드 가입 및 개설이 가능합니다.");
    stack->CloseAll();
    save->realMaxStageLevel = 100;
    stack->Show(nullptr, K::SimpleOK, "busy");  // an open window does not block it
    ui->OnClick_GuildList();
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildList));
    stack->CloseAll();
    map->SetWorldMapMode(eWorldMapMode::Island);
    ui->OnClick_GuildList();
    EXPECT_EQ(Opened(), K::None);
    // A member goes straight to the guild area.
    map->SetWorldMapMode(eWorldMapMode::Forest);
    user->userGuildData.guildInfo.guildNo = 12;
    ui->OnClick_GuildList();
    EXPECT_EQ(Opened(), K::None);
    // None alone would look the same as a refusal; the active guild container is what shows that
    // the member got in.
    EXPECT_TRUE(map->worldMapGuildContainer->activeSelf());
}

TEST_F(WorldMapMenuTest, GainAllGoldIsEnabledOnlyWhileAnArmyOffersGoldAndStaysOffAfterAPress) {
    ArmyUserInfoClass row;
    row.userNo = 101;
    row.realMaxStage = 10;
    map->UpdateStageUser({row});
    // A do-while takes at least one step: called on frame 130 it stops at 180, and called on 180
    // it goes on to 240 instead of returning with the old button state.
    auto toFrame60 = [] {
        do engine::Engine::Step();
        while (engine::Time::frameCount() % 60 != 0);
    };
    toFrame60();
    EXPECT_FALSE(ui->getGoldFrame->isEnabled());
    // The listed army alone left the button off; raising its count is what gives it gold to offer.
    map->stageOtherUserList[0]->IncreaseCount(1);
    toFrame60();
    ASSERT_TRUE(ui->getGoldFrame->isEnabled());
    // The amount is read just before the press, so the check is on the gain of 100 and not on what
    // the player started with.
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    ui->OnClick_GainAllGold();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 100);
    // No frame has run since the press, so the handler itself must have switched the button off.
    // The wait below then shows that the periodic refresh does not turn it on again.
    EXPECT_FALSE(ui->getGoldFrame->isEnabled());
    EXPECT_EQ(Toast::Instance()->worldLabel->text(), "골드 100을 획득했습니다");
    toFrame60();
    EXPECT_FALSE(ui->getGoldFrame->isEnabled());
}

TEST_F(WorldMapMenuTest, TheInfinityDungeonOpensFromForestStage500) {
    save->realMaxStageLevel = 499;
    map->OnClick_EnterInfinityDungeon1();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleOK));
    EXPECT_EQ(BoxText(), "500 스테이지를 클리어해야\n무한 던전 입장이 가능합니다.");
    stack->CloseAll();
    save->realMaxStageLevel = 500;
    // Stage 500 is already met, so the None below is due to the island alone.
    map->SetWorldMapMode(eWorldMapMode::Island);
    map->OnClick_EnterInfinityDungeon1();
    EXPECT_EQ(Opened(), K::None);
    map->SetWorldMapMode(eWorldMapMode::Forest);
    map->OnClick_EnterInfinityDungeon1();
    EXPECT_EQ(Opened(), K::WorldMapInfinityDungeon);
}

}  // namespace
