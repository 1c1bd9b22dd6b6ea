// The battle menu on its real road against the local game server, through the game's own handlers: a
// normal PvP match from the main menu's tab, whose result pays its gold once and closes itself, the
// swamp dungeon from its row on the dungeon tab, fought once and then swept, the level window following
// the screen, the saves of a raid win and of the sweeps, and the season's best player asked for at start-up.
#include <functional>

#include "battlemenu/Raid.h"
#include "battlemenu/SeasonPvPBest.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "support/Missions.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"

#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/DungeonMenu.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/SelectDungeonLevel.h"
#include "combat/Unit.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "server/WWWManager.h"
#include "social/MailData.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

// The request types' numbers, as the server counts them.
constexpr int kSaveUserData = 6;
constexpr int kRequestSeasonBestUser = 37;

class BattleMenuRoad : public LaunchFixture {
protected:

    // The texts as a Korean device reads them.
    static void ReadKorean() { GameOption::SetOptionValue(eOptionType::GameLanguage, 1); }
    PvPUI* OpenMenu() {
        MainMenu::Instance()->OnClick_PvP();
        PvPUI* menu = PvPUI::Current();
        return menu && menu->main->activeSelf() ? menu : nullptr;
    }
};

TEST_F(BattleMenuRoad, ANormalMatchPaysItsGoldOnceAndItsResultClosesToThePvPTab) {
    wallLimitSeconds = 120;
    device = "rival";
    LaunchToGame();
    data()->ForceSaveData(true, false, true);
    ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));

    device = "client";
    LaunchToGame();
    ASSERT_TRUE(run->Play(5)) << run->failure();
    user()->userSaveData.settingNickname = true;  // the account carries a nickname
    data()->UpdateAsset(eAssetType::PvPTicket, 1);
    const int64_t tickets = data()->GetAssetAmount(eAssetType::PvPTicket);

    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnClick_Tab(1);
    PvPItem* normal = menu->pvp->Row(ePvPType::Normal);
    ASSERT_NE(normal, nullptr);
    normal->OnClick_SearchPvP();
    ASSERT_TRUE(PlayUntil([&] { return Fighting(eGameType::PvP); }, 10)) << log;
    EXPECT_TRUE(PvPInfoUI::showOpponent) << "the rival's banner";
    WeakenTheEnemies();
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    ASSERT_TRUE(PlayUntil([&] { return PvPInfoUI::showResult; }, 60, 1.0 / 60)) << log;
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Win);
    ASSERT_EQ(PvPInfoUI::rewardItemlist.size(), 1u);
    EXPECT_EQ(PvPInfoUI::rewardItemlist[0].assetType, eAssetType::Gold);
    EXPECT_EQ(PvPInfoUI::rewardItemlist[0].amount, 20000);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 20000);

    // Untouched, the result closes itself after 5 s; the gold was paid once.
    ASSERT_TRUE(run->Play(4.5)) << run->failure();
    EXPECT_TRUE(PvPInfoUI::showResult);
    ASSERT_TRUE(PlayUntil([&] { return !PvPInfoUI::IsShow(); }, 1, 1.0 / 60));
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 20000);
    ASSERT_TRUE(BackOnTheLadder()) << log;
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(PvPUI::Current()->currentTabIndex, 1);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::PvPTicket), tickets - 1);
}

TEST_F(BattleMenuRoad, TheSwampRowIsFoughtOnceThenSweptByMail) {
    wallLimitSeconds = 120;
    LaunchToGame();
    ASSERT_EQ(DataManager::settedMainServer, 99);
    ReadKorean();
    ASSERT_TRUE(run->Play(5)) << run->failure();
    data()->UpdateAsset(eAssetType::DungeonTicket, 2);
    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnClick_Tab(0);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_FALSE(menu->dungeon->rows.empty());
    DungeonItem* swamp = menu->dungeon->rows[0].get();
    ASSERT_EQ(swamp->dungeon->dungeonType, eDungeonType::Swamp);
    ASSERT_EQ(swamp->dungeon->maxClearLevel, 1);

    swamp->OnClick_Enter();
    SelectDungeonLevel* levels = menu->selectDungeonLevel.get();
    ASSERT_TRUE(run->Play(0.25)) << run->failure();
    ASSERT_EQ(levels->list.size(), 1u);
    EXPECT_EQ(levels->list[0]->button->text(), "던전 입장");
    levels->list[0]->enterButton->OnClick();
    ASSERT_TRUE(PlayUntil([&] { return Fighting(eGameType::Dungeon); }, 10)) << log;
    WeakenTheEnemies();
    ASSERT_TRUE(PlayUntil([&] { return DungeonInfoUI::IsShow(); }, 60)) << log;
    EXPECT_EQ(swamp->dungeon->maxClearLevel, 2);
    ASSERT_TRUE(BackOnTheLadder()) << log;  // the result closed itself
    EXPECT_EQ(PvPUI::Current()->currentTabIndex, 0);

    // The level-1 row now sweeps: a ticket, a mail, no battle and no server call.
    swamp->OnClick_Enter();
    ASSERT_TRUE(run->Play(0.25)) << run->failure();
    ASSERT_EQ(levels->list.size(), 2u);
    SelectDungeonLevelItem* first = levels->list[1].get();
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->button->text(), "스매쉬!");
    const int64_t tickets = data()->GetAssetAmount(eAssetType::DungeonTicket);
    const size_t mails = user()->mailData.mailList.size();
    // Counted on the client: a request sent before the touch may still reach the server meanwhile.
    const int64_t sent = WWWManager::Instance()->totalSentByte;
    first->enterButton->OnClick();
    EXPECT_EQ(WWWManager::Instance()->totalSentByte, sent);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), tickets - 1);
    ASSERT_GT(user()->mailData.mailList.size(), mails);
    const MailInfo& mail = user()->mailData.mailList[mails];
    EXPECT_EQ(mail.title, "던전 클리어 보상");
    ASSERT_FALSE(mail.assetList.empty());
    EXPECT_EQ(mail.assetList[0].itemID, eItemID::StrangeEgg);
    EXPECT_EQ(mail.assetList[0].itemQuility, eItemQuality::B);
    EXPECT_EQ(mail.assetList[0].amount, 1);
    EXPECT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_TRUE(DungeonInfoUI::Instance()->justShow);
    ASSERT_TRUE(run->Play(6)) << run->failure();
    EXPECT_EQ(game()->currentGameType, eGameType::Stage) << "no battle";
    EXPECT_EQ(swamp->dungeon->maxClearLevel, 2);
}

TEST_F(BattleMenuRoad, TheLevelWindowsPanelFollowsTheScreenSize) {
    wallLimitSeconds = 120;
    LaunchToGame();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnClick_Tab(0);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_FALSE(menu->dungeon->rows.empty());
    DungeonItem* swamp = menu->dungeon->rows[0].get();
    swamp->OnClick_Enter();
    SelectDungeonLevel* levels = menu->selectDungeonLevel.get();
    ASSERT_TRUE(run->Play(0.25)) << run->failure();
    ASSERT_TRUE(levels->gameObject()->activeInHierarchy());
    EXPECT_EQ(levels->title->text(), swamp->title->text()) << "the dungeon's name";
    widgets::Panel* panel = levels->rows.panel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(levels->list.size(), 1u);
    EXPECT_EQ(levels->list[0]->gameObject()->transform().parent(), &levels->rows.grid->gameObject()->transform())
        << "the rows sit in the panel's grid";
    const float height = panel->baseClipRegion.w;
    const float offset = panel->clipOffset.y;

    // A taller screen, 1080 x 2340 (720 x 1560 interface units against the 720 x 1280 of the layout): the
    // content frame grows by 280 and so does the panel's clip region; its top edge stays, so the clip
    // offset moves down by half of that.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    ASSERT_EQ(w * 1280, h * 720) << "the device starts on the layout's proportions";
    engine::Screen::SetResolution(1080, 2340);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, height + 280);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, offset - 140);

    // Shown again it keeps the fit, and still follows the screen back to its first size.
    levels->OnClick_Close();
    swamp->OnClick_Enter();
    ASSERT_TRUE(run->Play(0.25)) << run->failure();
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, height + 280);
    engine::Screen::SetResolution(w, h);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, height);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, offset);
}

TEST_F(BattleMenuRoad, ARaidWinWithThreeRewardsAlwaysSavesToTheServer) {
    wallLimitSeconds = 120;
    LaunchToGame();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    Raid* raid = Raid::Instance();
    raid->SetHeroList(user()->userCharacterData.GetAllocatedCharacterList(-1));
    ASSERT_FALSE(raid->heroList.empty());
    raid->SetRaid(user()->dungeonData.GetDungeon(eDungeonType::PersonalRaid), 1);
    raid->DoStartRaid();
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::Raid && !game()->stopBattle; }, 10)) << log;
    game()->HoldBattle(eBattleResult::Win);  // as the driver's win does before it shows the result

    // The driver's win screen with the raid's rewards, held short of its 5 s close; how many saves reached
    // the server.
    DungeonInfoUI* screen = DungeonInfoUI::Instance();
    auto showWin = [&](size_t rewards, uint32_t seed) -> int64_t {
        std::vector<AssetInfoClass> list;
        for (size_t i = 0; i < rewards; ++i) list.push_back({eAssetType::Jewel, 6});
        const int64_t saves = server.Count(kSaveUserData);
        engine::Random::InitState(seed);
        screen->Show(eBattleResult::Win, list, false);
        EXPECT_TRUE(run->Play(1)) << run->failure();
        PlayUntil([&] { return server.Count(kSaveUserData) > saves && user()->IsFinishedSave(); }, 3);
        EXPECT_EQ(game()->currentGameType, eGameType::Raid);
        return server.Count(kSaveUserData) - saves;
    };
    int64_t withTwo = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        EXPECT_EQ(showWin(3, seed), 1) << "three rewards, seed " << seed;
        withTwo += showWin(2, seed);
    }
    EXPECT_LT(withTwo, 6) << "two rewards save only on a one-in-five roll";
}

TEST_F(BattleMenuRoad, ADungeonSweepSavesOnOneRollInThreeARaidSweepAlways) {
    wallLimitSeconds = 120;
    LaunchToGame();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    user()->userSaveData.realMaxStageLevel = 1000;  // the raid opens from forest stage 1000
    PvPUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    SelectDungeonLevel* levels = menu->selectDungeonLevel.get();

    // Sweeps the level-2 row of the first row on `tab` once with the random source seeded; how many saves
    // reached the server.
    auto sweep = [&](int tab, uint32_t seed) -> int64_t {
        menu->OnClick_Tab(tab);
        EXPECT_TRUE(run->Play(0.25)) << run->failure();
        DungeonItem* row = (tab == 0 ? menu->dungeon->rows : menu->raid->rows).at(0).get();
        row->dungeon->maxClearLevel = 3;
        data()->UpdateAsset(eAssetType::DungeonTicket, 2);
        row->OnClick_Enter();
        EXPECT_TRUE(run->Play(0.25)) << run->failure();
        EXPECT_EQ(levels->list.size(), 3u);
        if (levels->list.size() < 2) return -1;
        const int64_t tickets = data()->GetAssetAmount(eAssetType::DungeonTicket);
        const int64_t saves = server.Count(kSaveUserData);
        engine::Random::InitState(seed);
        levels->list[1]->enterButton->OnClick();
        PlayUntil([&] { return server.Count(kSaveUserData) > saves && user()->IsFinishedSave(); }, 2);
        EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), tickets - (tab == 0 ? 1 : 2));
        EXPECT_EQ(game()->currentGameType, eGameType::Stage) << "a sweep fights no battle";
        DungeonInfoUI::DoExit();
        levels->OnClick_Close();
        return server.Count(kSaveUserData) - saves;
    };
    int64_t dungeonSaves = 0;
    for (uint32_t seed = 1; seed <= 9; ++seed) dungeonSaves += sweep(0, seed);
    EXPECT_GT(dungeonSaves, 0);
    EXPECT_LT(dungeonSaves, 9) << "not every dungeon sweep saves";
    for (uint32_t seed = 1; seed <= 3; ++seed) EXPECT_EQ(sweep(2, seed), 1) << "a raid sweep always saves";
}

TEST_F(BattleMenuRoad, TheSeasonsBestPlayerIsAskedForAtStartUpOnceTheBeginnerMissionsAreDone) {
    wallLimitSeconds = 120;
    LaunchToGame();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_EQ(server.Count(kRequestSeasonBestUser), 0) << "a new account is still on its beginner missions";
    EXPECT_FALSE(SeasonPvPBest::Instance()->inited);
    testsupport::SetCurrentMission(eMissionID::Max);
    ASSERT_TRUE(MissionManager::CompletedAllMission());
    data()->ForceSaveData(true, false, true);
    ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));

    LaunchToGame();
    ASSERT_TRUE(MissionManager::CompletedAllMission()) << "the missions came back with the account";
    ASSERT_TRUE(PlayUntil([&] { return SeasonPvPBest::Instance()->inited; }, 5)) << log;
    EXPECT_EQ(server.Count(kRequestSeasonBestUser), 1);
    ASSERT_TRUE(run->Play(5)) << run->failure();
    EXPECT_EQ(server.Count(kRequestSeasonBestUser), 1) << "once per run";
}

}  // namespace
