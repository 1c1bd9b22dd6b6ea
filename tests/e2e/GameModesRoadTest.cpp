// The game modes on their real road against the local game server: the battle menu's PvP search finds a
// rival the server holds, the match is played headless and won, the win report reaches the server (a
// failing report is sent once more), the result window's exit returns to the ladder; a training session is
// played and left the same way. The saved record holds what the matches cost and earned.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "codec/Json.h"
#include "combat/Unit.h"
#include "core/MainMenu.h"
#include "DevSql.h"
#include "e2e/LaunchFixture.h"
#include "quests/ArchivementData.h"
#include "server/SaveDataClass.h"

namespace {

constexpr int kSendPvPWin = 10;  // the request type's number, as the server counts it

class GameModesRoad : public LaunchFixture {
protected:

    // Plays until the condition holds, at most `seconds` of game time.
    // The rival's heroes are left with 1 HP so that the player's heroes win the match by their own hits.
    void WeakenTheRival() {
        for (Unit* u : UnitManager::Instance()->enemyList) u->SetHP(1);
    }
    // Opens the battle menu's PvP tab from the main menu, searches the Normal row, plays and wins one
    // match; true once its result window shows the win.
    bool WinAMatch() {
        TouchMainMenu(eMainManu::PvP);
        PvPUI* menu = PvPUI::Current();
        if (!menu || !menu->main->activeSelf()) return false;
        TouchExpectingIt(Control("UI Root/PvPUI/Main/Top/Tab2"));
        PlayUntil([] { return false; }, 0.3, 0.05);
        PvPItem* normal = PvPMenu::Instance()->Row(ePvPType::Normal);
        if (!normal || !normal->searchButton) return false;
        TouchExpectingIt(normal->searchButton->gameObject());
        if (!PlayUntil([&] { return game()->currentGameType == eGameType::PvP && !game()->stopBattle; }, 10))
            return false;
        WeakenTheRival();
        return PlayUntil([&] { return game()->finishedBattle && PvPInfoUI::showResult; }, 60) &&
               PvPInfoUI::result == eBattleResult::Win;
    }
    bool BackOnTheLadder() {
        return PlayUntil([&] { return game()->currentGameType == eGameType::Stage && !game()->stopBattle &&
                                      !UnitManager::Instance()->enemyList.empty(); },
                         10);
    }
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    nlohmann::json StoredPart(int userNo, std::optional<std::string> SaveDataClass::*part) {
        const auto stored = server.store().LoadSave(userNo);
        if (!stored) return {};
        SaveDataClass record;
        if (!codec::FromJsonText(*stored, record) || !(record.*part)) return {};
        return nlohmann::json::parse(*(record.*part), nullptr, false);
    }
    int64_t StoredWins(int userNo) {
        return server.store().Locked([&](devserver::DevSql& sql) -> int64_t {
            auto row = sql.One("SELECT COALESCE(SUM(wins), 0) FROM pvp_standings WHERE userNo = ?1", {int64_t{userNo}});
            return row ? row->Int(0) : -1;
        });
    }
};

TEST_F(GameModesRoad, APvPMatchAndATrainingSessionEachReturnToTheLadder) {
    wallLimitSeconds = 120;
    // A rival on the same main server with a stored record.
    device = "rival";
    LaunchToGame();
    SaveAndWait();
    const int rivalNo = user()->GetUserNo();

    device = "client";
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_NE(userNo, rivalNo);
    ASSERT_TRUE(run->Play(5)) << run->failure();
    user()->userSaveData.settingNickname = true;  // the account carries a nickname
    data()->UpdateAsset(eAssetType::PvPTicket, 2);  // two refilled tickets
    const int64_t tickets = data()->GetAssetAmount(eAssetType::PvPTicket);
    ASSERT_GE(tickets, 2);

    // A match whose win report fails: the report is sent once more, the result window stays.
    server.SetFault(kSendPvPWin, {devserver::FaultKind::ErrorStatus, 0, 500});
    ASSERT_TRUE(WinAMatch()) << log;
    ASSERT_TRUE(PlayUntil([&] { return server.Count(kSendPvPWin) == 2; }, 10));
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_EQ(server.Count(kSendPvPWin), 2) << "once more, not again";
    EXPECT_TRUE(PvPInfoUI::IsShow());
    EXPECT_EQ(StoredWins(userNo), 0);
    server.ClearFaults();
    TouchExpectingIt(ResultsConfirm());
    ASSERT_TRUE(BackOnTheLadder()) << log;

    // A match whose report goes through: the server counts the win.
    ASSERT_TRUE(WinAMatch()) << log;
    ASSERT_TRUE(PlayUntil([&] { return StoredWins(userNo) == 1; }, 10));
    EXPECT_EQ(server.Count(kSendPvPWin), 3);
    TouchExpectingIt(ResultsConfirm());
    ASSERT_TRUE(BackOnTheLadder()) << log;
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(PvPUI::Current()->currentTabIndex, 1) << "back on the PvP tab";
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::PvPTicket), tickets - 2);
    EXPECT_TRUE(PvPMenu::buttonEnabled);

    // Training at a typed level against two dummies, left through the damage meter's give-up.
    const int ladderStage = game()->GetCurrentStage();
    TrainingPositionInfo slots;
    slots.position[0] = slots.position[4] = true;
    TrainingInfo info;
    info.stageLevel = 300;
    game()->StartTraining(info, slots);
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::Training && !game()->stopBattle; }, 10));
    EXPECT_EQ(UnitManager::Instance()->enemyList.size(), 2u);
    EXPECT_EQ(game()->GetCurrentStage(), 300);
    ASSERT_TRUE(run->Play(10)) << run->failure();
    EXPECT_EQ(game()->currentGameType, eGameType::Training) << "training ends only when the player leaves";
    game()->GiveUpBattle();
    ASSERT_TRUE(BackOnTheLadder()) << log;
    EXPECT_GE(game()->GetCurrentStage(), ladderStage - 1);

    // The saved record: both tickets spent, both wins counted.
    SaveAndWait();
    const nlohmann::json saved = StoredPart(userNo, &SaveDataClass::_userSaveData);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["asset"][static_cast<int>(eAssetType::PvPTicket)].get<int64_t>(), 2 * (tickets - 2));
    EXPECT_EQ(user()->archivementData.GetAccumulateCount(eArchivementID::NormalPvPWin), 2);
    const auto stored = server.store().LoadSave(userNo);
    ASSERT_TRUE(stored);
    SaveDataClass record;
    ASSERT_TRUE(codec::FromJsonText(*stored, record));
    ASSERT_TRUE(record._archivementData);
    ArchivementData reloaded;
    ASSERT_TRUE(reloaded.SetData(*record._archivementData));
    EXPECT_EQ(reloaded.GetAccumulateCount(eArchivementID::NormalPvPWin), 2);
}

}  // namespace
