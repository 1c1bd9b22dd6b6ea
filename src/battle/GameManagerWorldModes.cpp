// The game driver's battles that start from the world map and the guild: the world-map dungeon (the chosen
// players' heroes against the dungeon's bosses, a win mailing its rolled rewards), the two resource-island
// battles (a win asks the server to record the capture, the result opens with its answer) and the two
// guild battles (a win reported to the server, which keeps the guild scores).
#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battle/WorldMapDungeonReward.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "combat/CombatTextManager.h"
#include "combat/DPSUI.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Random.h"
#include "guild/GuildMenuBattle.h"
#include "heroes/HeroUI.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/EventRequests.h"
#include "server/IslandRecords.h"
#include "server/IslandStoreRequests.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "social/MailInfo.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

namespace {

constexpr const char* SHOW_DUNGEON_POTION_BUFF = "ShowDungeonPotionBuff";
// SendIslandCapture arms the time-out under this name and TakeIslandCaptureReply cancels it by the
// same one.
constexpr const char* ISLAND_CAPTURE_TIMEOUT = "IslandCaptureTimeout";
constexpr float POTION_BUFF_DELAY = 0.2f;
constexpr int WORLD_MAP_DUNGEON_MAIL_DAYS = 7;
constexpr int WORLD_MAP_BG2_LEVEL = 7;  // from this dungeon level on the second picture

// The first flag tells ReturnToLadder to empty the field. Modes whose finish operation has already
// done so use this row; the island battle against a player ends in HoldBattle, which leaves the
// units standing, and needs the row below.
constexpr GameManager::ReturnRow kReturnToWorldMap{false, false, eMainManu::WorldMap, -1};
constexpr GameManager::ReturnRow kReturnToWorldMapFieldCleared{true, false, eMainManu::WorldMap, -1};

UserData* User() { return DataManager::Instance()->userData.get(); }

}  // namespace

// ---- world-map dungeon

void GameManager::StartWorldMapDungeon(std::shared_ptr<WorldMapDungeonBattle> enemy) {
    UIManager::Instance()->ShowTopRightMenu(false);
    // The battle is kept as a member because the start routine reads it after the fade and the
    // finish operation reads it again for the rewards. It must be set before the fade-out, whose
    // callback begins the start routine.
    worldMapDungeon = std::move(enemy);
    EnterMode(eGameType::WorldMapDungeon);
    RemovePotionBuff();  // icons left from an earlier battle
    FadeOutToMode();
}

engine::Routine GameManager::coStartWorldMapDungeon() {
    UIManager::Instance()->SetEnvironmentToWorldMapDungeon();
    // Without battle data the level counts as 1, which gives the first picture; levels up to 6
    // share it and 7 begins the second.
    const WorldMapDungeonInfo* info = worldMapDungeon ? worldMapDungeon->dungeonInfo.get() : nullptr;
    const int level = info ? info->level : 1;
    ShowModeDamageMeter(eGameType::Dungeon, 2);
    SetModeScene(level < WORLD_MAP_BG2_LEVEL ? "worldmapbg1" : "worldmapbg2", eBGTheme::Swamp, "WORLDMAP DUNGEON");
    co_await engine::NextFrame{};

    // These pointers are borrowed from the list held by worldMapDungeon, which keeps owning the
    // records.
    std::vector<UserData*> friends;
    if (worldMapDungeon)
        for (const auto& user : worldMapDungeon->startBattleFriendUserDataList) friends.push_back(user.get());
    UnitManager* roster = UnitManager::Instance();
    roster->CreateWorldMapHero(friends);
    roster->CreateWorldMapDungeonBoss();
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    if (net::Reachability::IsReachable()) {
        // EnterMode put two holds on the battle. This lifts pause; stopBattle is lifted by the
        // fade-in's callback, about a second later.
        pause = false;
        Invoke(SHOW_DUNGEON_POTION_BUFF, POTION_BUFF_DELAY, [this] { ShowDungeonPotionBuff(); });
    } else {
        LeaveWorldMapDungeonOffline();
    }
    co_await engine::NextFrame{};
}

void GameManager::LeaveWorldMapDungeonOffline() {
    // The battle never began: the player is told, the potions come back, and the game saves and goes
    // back to the ladder instead of closing.
    Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
    // The refund comes before the save below, so that the save includes the returned potions.
    WorldMapDungeon::Instance()->RefundUsedPortion();
    stopBattle = true;
    // This must be set before the closing fade-out: OnComplete would otherwise take that fade for
    // an entry and run the start routine again. It also keeps the fade-in already under way from
    // letting the battle begin.
    finishedBattle = true;
    ClearField();
    DataManager::Instance()->ForceSaveData(true, false, false);
    DoFinishWorldMapDungeon();
}

void GameManager::ShowDungeonPotionBuff() { ShowPotionBuff(WorldMapDungeon::Instance()->GetSelectedItemList()); }

void GameManager::FinishWorldMapDungeon(eBattleResult result) {
    battleResult = result;
    EndBattleClearingField();
    // Emptied for every result, so a loss opens the window with no rewards instead of those from
    // an earlier win.
    rewardItemlist.clear();
    WorldMapDungeonInfo* info = worldMapDungeon ? worldMapDungeon->dungeonInfo.get() : nullptr;
    UserData* user = User();
    if (result == eBattleResult::Win && info && user) {
        info->SetCleared();
        // The rewards are rolled once, and the same list goes into the mail and the result window,
        // so the player is shown exactly what was sent.
        rewardItemlist = WorldMapDungeonReward::Roll(info->worldMapDungeonRewardList, user->GetAddWorldDungeonDropRate());
        MailInfo mail;
        mail.title = Locale::Text("던전 클리어 보상");
        mail.assetList = rewardItemlist;
        user->AddMail(std::move(mail), WORLD_MAP_DUNGEON_MAIL_DAYS);
        // Saved after the dungeon is marked cleared and the mail is added, so both are part of the
        // same save.
        DataManager::Instance()->ForceSaveData(true, false, false);
        RequestSendEventInfo event;
        event.userID = DataManager::GetUserID();
        event.eventType = eEventType::WorldMapDungeon;
        event.eventValue = info->level;
        event.addData = worldMapDungeon->GetTeamMemberNickname();
        // OnResult ignores the reply to this event, so the result window does not wait for it.
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendEventInfo, event.ToJson());
    }
    DungeonInfoUI::Instance()->Show(result, rewardItemlist, false);
}

engine::Routine GameManager::coFinishWorldMapDungeon() {
    ReturnToLadder(kReturnToWorldMap);
    co_await engine::NextFrame{};
}

// ---- resource islands

std::string GameManager::GetRandomIslandBG() { return Format::Str("islandbf{0}", engine::Random::Range(1, 4)); }

void GameManager::StartResourcesIslandVsCom(int level, bool usedPurchased) {
    // EnterMode cancels a time-out still pending from an earlier battle, so the flags that
    // describe it are reset as well.
    waitingIslandCapture = islandCaptureTimedOut = false;
    UIManager::Instance()->ShowTopRightMenu(false);
    // Level and ticket kind are remembered for OnResult: the level goes into the success message,
    // and the ticket kind decides which ticket a failed capture gives back.
    islandLevel = level;
    usedPurchasedTicket = usedPurchased;
    EnterMode(eGameType::ResourcesIslandVSCom);
    PvPInfoUI::JustShow();
    FadeOutToMode();
}

engine::Routine GameManager::coStartResourcesIslandVSCom() {
    ShowModeDamageMeter(eGameType::Dungeon, 2);
    SetModeScene(GetRandomIslandBG(), eBGTheme::Island, Format::Str("Resource Island {0}", islandLevel));
    co_await engine::NextFrame{};

    CombatTextManager::Instance()->DestroyAll();
    UnitManager::Instance()->CreateAllUnitForIsland();
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    pause = false;
    co_await engine::NextFrame{};
}

void GameManager::FinishResourcesIslandVsCom(eBattleResult result) {
    battleResult = result;
    EndBattleClearingField();
    // A loss has nothing to capture and shows its result at once. A win opens no window here;
    // OnResult does that when the server answers or the time-out fires.
    if (result == eBattleResult::Lose) {
        PvPInfoUI::ShowResult(ePvPType::Max, result);
        return;
    }
    RequestIslandInfo capture;
    capture.level = islandLevel;
    SendIslandCapture(eServerAPIType::RequestIslandDomination, capture.ToJson());
    // The count grows by the island's level, so winning on level 3 adds 3. It is raised when the
    // battle is won, without waiting for the capture's answer.
    DataManager::Instance()->IncreaseArchivementCount(eArchivementID::IslandOccupation, islandLevel);
}

engine::Routine GameManager::coFinishResourcesIslandVSCom() {
    ReturnToLadder(kReturnToWorldMap);
    co_await engine::NextFrame{};
}

void GameManager::StartResourcesIslandVsPlayer(int level, int opponentUserNo, int battleLogNo, bool usedPurchased) {
    waitingIslandCapture = islandCaptureTimedOut = false;
    UIManager::Instance()->ShowTopRightMenu(false);
    islandLevel = level;
    // The opponent and log numbers are kept until the battle is over, because the win report has
    // to name both.
    islandBattleOpponentUserNo = opponentUserNo;
    islandBattleLogNo = battleLogNo;
    usedPurchasedTicket = usedPurchased;
    EnterMode(eGameType::ResourcesIslandVsPlayer);
    PvPInfoUI::JustShow();
    FadeOutToMode();
    sumtimeForBattle = 0;
}

// Shares the PvP start routine. The two closing flags show the damage meter and leave the PvP
// ticket alone.
engine::Routine GameManager::coStartResourcesIslandVsPlayer() {
    // The enemy side comes from the occupant's record the island window set.
    return coStartVersusPlayer({GetRandomIslandBG(), eBGTheme::Island, Format::Str("Resource Island {0}", islandLevel), true, false});
}

void GameManager::FinishResourcesIslandVsPlayer(eBattleResult result) {
    // Pauses with both sides still on the field, which is why the finish routine returns with the
    // row that clears it.
    HoldBattle(result);
    if (result == eBattleResult::Lose) {
        PvPInfoUI::ShowResult(ePvPType::Max, result);
        return;
    }
    SendIslandBattleWin win;
    win.logNo = islandBattleLogNo;
    win.islandLevel = islandLevel;
    win.opponentNo = islandBattleOpponentUserNo;
    SendIslandCapture(eServerAPIType::SendIslandBattleWin, win.ToJson());
    DataManager::Instance()->IncreaseArchivementCount(eArchivementID::IslandOccupation, islandLevel);
}

engine::Routine GameManager::coFinishResourcesIslandVsPlayer() {
    ReturnToLadder(kReturnToWorldMapFieldCleared);
    PvPInfoUI::Hide();
    co_await engine::NextFrame{};
}

void GameManager::SendIslandCapture(eServerAPIType apiType, const std::string& json) {
    // A won battle waits for the capture answer; one that has not come in time is taken as a failed
    // capture, so the battle still gets its result window and the ticket comes back.
    waitingIslandCapture = true;
    islandCaptureTimedOut = false;
    // The time-out is armed before the request goes out, so even an immediate answer finds the
    // waiting flag set and a timer to cancel.
    Invoke(ISLAND_CAPTURE_TIMEOUT, ISLAND_CAPTURE_TIMEOUT_SECONDS, [this, apiType] {
        // The order matters. With both flags down, TakeIslandCaptureReply lets the made-up error
        // through, and OnResult shows the result and returns the ticket. Marking the time-out
        // before that call would make it drop its own error, so the mark comes last and is there
        // for the server's late answer.
        waitingIslandCapture = false;
        OnResult(apiType, eServerResult::ERROR, std::any(std::string("no answer")));
        islandCaptureTimedOut = true;
    });
    WWWManager::Instance()->CallServerAPI(this, apiType, json);
}

// Decides whether OnResult may act on a capture reply. An answer in time stops the timer, so no
// failure can follow it; one late answer is swallowed, and its mark is used up in doing so.
bool GameManager::TakeIslandCaptureReply() {
    if (waitingIslandCapture) {
        waitingIslandCapture = false;
        CancelInvoke(ISLAND_CAPTURE_TIMEOUT);
        return true;
    }
    if (islandCaptureTimedOut) {  // the answer after the time-out: the capture was already taken as failed
        islandCaptureTimedOut = false;
        return false;
    }
    // With neither flag set, the reply goes through; this is the path the time-out's own error
    // takes.
    return true;
}

// ---- guild battles

void GameManager::StartGuildBattle(eGuildBattleType battleType) {
    // Only the head-hero and the elite battle are fought; the guild windows start no other kind.
    if (battleType != eGuildBattleType::RepresentativeHero && battleType != eGuildBattleType::Elite) return;
    UIManager::Instance()->ShowTopRightMenu(false);
    // Both guild game types share one start and one finish routine, which tell the two battles
    // apart by this field, so it has to agree with the game type chosen on the next line.
    guildBattleType = battleType;
    EnterMode(battleType == eGuildBattleType::Elite ? eGameType::GuildEliteBattle : eGameType::GuildHeadHeroBattle);
    PvPInfoUI::Show();
    FadeOutToMode();
}

engine::Routine GameManager::coStartGuildBattle() {
    const bool elite = guildBattleType == eGuildBattleType::Elite;
    UIManager::Instance()->SetEnvironmentToGuildBattle();
    // The elite battle uses the PvP meter group on tab 1, the head-hero battle its own group on
    // tab 3.
    ShowModeDamageMeter(elite ? eGameType::PvP : eGameType::GuildHeadHeroBattle, elite ? 1 : 3);
    // The head-hero battle draws one of two pictures with equal chance; the elite battle has a
    // fixed one.
    const std::string texture = elite ? "guild_pvp03" : (engine::Random::Range(0, 2) == 0 ? "guild_pvp01" : "guild_pvp02");
    SetModeScene(texture, eBGTheme::None, "Guild Battle");
    co_await engine::NextFrame{};

    UnitManager* roster = UnitManager::Instance();
    if (elite) {
        roster->CreateGuildBattleEliteHero(GuildMenuBattle::Instance()->GetAllyList(eGuildBattleType::Elite), eUnitTeam::Ally);
        roster->CreateGuildBattleEliteHero(GuildMenuBattle::Instance()->GetEnemyList(eGuildBattleType::Elite), eUnitTeam::Enemy);
    } else {
        roster->CreateGuildBattleRepHero(GuildMenuBattle::Instance()->GetAllyList(eGuildBattleType::RepresentativeHero), eUnitTeam::Ally);
        roster->CreateGuildBattleRepHero(GuildMenuBattle::Instance()->GetEnemyList(eGuildBattleType::RepresentativeHero), eUnitTeam::Enemy);
    }
    // The meter may not exist, in which case there is no ally list to update.
    if (DPSUI* meter = DPSUI::Current()) meter->UpdateGuildAllyList();
    // The player's own hero is looked up in the roster, so the selection has to follow the
    // creation of both sides.
    HeroUI::SetSelect(roster->GetMineHero(), false, true);
    FadeInMode();
    ShowBattleInfoPanel({eBuffInfo::AliveAllyCountPenalty});
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    pause = false;
    co_await engine::NextFrame{};
}

void GameManager::FinishGuildBattle(eBattleResult result) {
    GuildMenuBattle::Instance()->SetEnable(true);
    battleResult = result;
    stopBattle = true;
    finishedBattle = true;
    if (result == eBattleResult::Win) {
        RequestSendGuildBattleWinClass report;
        if (UserData* user = User()) report.guildNo = user->userGuildData.guildInfo.guildNo;
        if (const SearchGuildBattleResultClass* match = GuildMenuBattle::Instance()->GetBattleData(guildBattleType))
            report.pvpNo = match->pvpNo;
        // Unlike an island capture, this reply changes nothing in OnResult, so the result window
        // below opens without waiting for it.
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendGuildBattleWin, report.ToJson());
    }
    // The field is emptied here, so both return rows of the finish routine leave that step out.
    ClearField();
    PvPInfoUI::ShowResult(result);
}

engine::Routine GameManager::coFinishGuildBattle() {
    const bool fromBattleMenu = GuildMenuBattle::Instance()->GetWhereFromBattleData() == eWhereFromBattleData::PvPMenu;
    // The player goes back to where the battle was chosen: tab 3 of the battle menu, or the world
    // map. The guild is entered after ReturnToLadder, once the world map menu has been shown.
    ReturnToLadder(fromBattleMenu ? ReturnRow{false, false, eMainManu::PvP, 3} : kReturnToWorldMap);
    if (!fromBattleMenu) WorldMap::EnterGuild(3);
    co_await engine::NextFrame{};
}
