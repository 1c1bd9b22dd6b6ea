// The battle menu on its real road against the local game server, through the game's own handlers: a
// normal PvP match from the main menu's tab, whose result pays its gold once and closes itself, and the
// swamp dungeon from its row on the dungeon tab, fought once and then swept.
#include <functional>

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
#include "social/MailData.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

constexpr int kJustCheckConnect = 76;  // the request type's number, as the server counts it

class BattleMenuRoad : public LaunchFixture {
protected:
    GameManager* game() const { return GameManager::Instance(); }
    UnitManager* roster() const { return UnitManager::Instance(); }

    bool Fighting(eGameType type) {
        return game()->currentGameType == type && !game()->stopBattle && !game()->finishedBattle &&
               !roster()->enemyList.empty();
    }
    void WeakenTheEnemies() {
        for (Unit* u : roster()->enemyList) u->SetHP(1);
        for (Unit* u : roster()->allyList) {
            u->SetHP(1'000'000'000);
            u->maxHP = 1'000'000'000;
        }
    }
    bool BackOnTheLadder() { return PlayUntil([&] { return Fighting(eGameType::Stage); }, 15); }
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
    const int64_t checks = server.Count(kJustCheckConnect);
    first->enterButton->OnClick();
    EXPECT_EQ(server.Count(kJustCheckConnect), checks);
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

}  // namespace
