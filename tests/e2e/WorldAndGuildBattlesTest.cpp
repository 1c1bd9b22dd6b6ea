// The battles that start from the world map and the guild, played headless against the local game server
// the way their windows start them: a world-map dungeon with a potion, an island capture against the
// guardian and a guild elite battle against another guild. Each goes back to the ladder, and what it paid
// (the potion, the island ticket, the guild battle ticket) and what it won is in the server's records.
#include <chrono>
#include <nlohmann/json.hpp>

#include "DevSql.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "codec/Json.h"
#include "combat/Unit.h"
#include "core/UtilTime.h"
#include "e2e/LaunchFixture.h"
#include "core/MainMenu.h"
#include "guild/GuildMenuBattle.h"
#include "guild/WorldMapGuild.h"
#include "guild/battle/GuildBattleItem.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "guild/UserGuildInfo.h"
#include "items/ItemData.h"
#include "player/SaveData.h"
#include "player/StorageManager.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserStorageData.h"
#include "social/MailInfo.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/IslandRecords.h"
#include "server/IslandStoreRequests.h"
#include "server/PvPRequests.h"
#include "server/SaveDataClass.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

class WorldAndGuildBattles : public LaunchFixture {
protected:
    // What the island window's guardian fight button asks before the battle: the server lets the fight in
    // (a capture needs it) and says which ticket it took, which the phone then spends.
    void AskToFightTheGuardian(int level) {
        RequestIslandInfo island;
        island.level = level;
        const Reply reply = Call(eServerAPIType::CheckIslandCanFightWithMonster, island.ToJson());
        const auto* let = reply.result == eServerResult::OK ? WWWRecord<IslandRequestedBattleInfoClass>(reply.data) : nullptr;
        ASSERT_TRUE(let) << WWWText(reply.data);
        user()->ConsumeIslandTicket(eIslandTicketType::Battle, let->usedPurchasedTicket);
    }

    void SaveNow() {
        data()->ForceSaveData(true, false, true);
        for (int i = 0; i < 100 && !user()->IsFinishedSave(); ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
        ASSERT_TRUE(user()->IsFinishedSave());
    }
    void FoundGuild(const std::string& name) {
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = name;
        ASSERT_EQ(Call(eServerAPIType::CreateGuild, create.ToJson()).result, eServerResult::OK);
        RequestGuildInfoClass info;
        info.userID = DataManager::GetUserID();
        Reply guild = Call(eServerAPIType::RequestGuildInfo, info.ToJson());
        ASSERT_EQ(guild.result, eServerResult::OK);
        const auto* record = WWWRecord<UserGuildInfo>(guild.data);
        ASSERT_TRUE(record);
        user()->userGuildData.guildInfo = *record;
    }
    // The elite battle is squad against squad: the master alone.
    void NameSquadOfOne() {
        RequestSetGuildBattleEliteSquad elite;
        elite.guildNo = user()->userGuildData.guildInfo.guildNo;
        elite.squad = std::vector<int>{static_cast<int>(user()->GetUserNo())};
        ASSERT_EQ(Call(eServerAPIType::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::OK);
    }
    static void TouchTheResultsConfirm() { TouchExpectingIt(ResultsConfirm()); }
    // Plays the battle a few seconds, the heroes kept standing (a new account's level-1 heroes may fall to
    // the guards), then fells the other side if it still stands.
    void PlayToResult() {
        GameManager* game = GameManager::Instance();
        for (int i = 0; i < 10 && !game->finishedBattle; ++i) {
            for (Unit* ally : UnitManager::Instance()->allyList) {
                ally->SetHP(1'000'000'000);
                ally->maxHP = 1'000'000'000;  // a hit clamps to the maximum
            }
            ASSERT_TRUE(run->Play(0.5)) << run->failure();
        }
        if (!game->finishedBattle)
            for (Unit* enemy : UnitManager::Instance()->enemyList) enemy->SetHP(0);
        for (int i = 0; i < 40 && !game->finishedBattle; ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
        ASSERT_TRUE(game->finishedBattle);
    }
    // Back on the ladder once the result's exit has faded out and in again.
    void BackToTheLadder() {
        GameManager* game = GameManager::Instance();
        ASSERT_TRUE(run->Play(3)) << run->failure();
        EXPECT_EQ(game->currentGameType, eGameType::Stage);
        EXPECT_FALSE(game->pause);
        EXPECT_FALSE(game->finishedBattle);
    }
    // The player as the server's stored record has it.
    std::unique_ptr<UserData> Stored(int64_t userNo) {
        const auto stored = server.store().LoadSave(userNo);
        SaveDataClass record;
        if (!stored || !codec::FromJsonText(*stored, record)) return nullptr;
        auto saved = std::make_unique<UserData>();  // every part, as the player's own load reads them
        if (!SaveData::JsonToData(*saved, record, true)) return nullptr;
        return saved;
    }
    nlohmann::json StoredPart(int64_t userNo, std::optional<std::string> SaveDataClass::*part) {
        const auto stored = server.store().LoadSave(userNo);
        SaveDataClass record;
        if (!stored || !codec::FromJsonText(*stored, record) || !(record.*part)) return nullptr;
        return nlohmann::json::parse(*(record.*part), nullptr, false);
    }
};

TEST_F(WorldAndGuildBattles, DungeonIslandAndGuildBattleEachPaidSavedAndBackToTheLadder) {
    wallLimitSeconds = 180;
    // Another player's guild to fight, with its member's record on the server.
    device = "rival";
    LaunchToGame();
    user()->userSaveData.nickName = "Rival";
    FoundGuild("Wolves");
    NameSquadOfOne();
    SaveNow();

    device = "client";
    LaunchToGame();
    GameManager* game = GameManager::Instance();
    const int64_t userNo = user()->GetUserNo();

    // ---- the world-map dungeon: one potion drunk, a sure reward mailed and saved, the clear reported
    StorageManager* storage = StorageManager::Instance();
    ItemInfo::Ptr potion = ItemData::Instance()->GetItem(eItemID::PortionAttackStamina)->ShallowCopy(true);
    potion->SetItemCount(2);
    storage->AddItem(potion);
    WorldMapDungeon* window = WorldMapDungeon::Instance();
    window->SelectPotionItems[0].Init(storage->GetPotionItemList({}, false).front());
    window->UsePortion();
    auto monster = std::make_shared<WorldMapDungeonBattle>();
    monster->dungeonInfo = std::make_shared<WorldMapDungeonInfo>();
    monster->dungeonInfo->level = 1;
    monster->dungeonInfo->unitList = {eUnitID::Minotaur};
    WorldMapDungeonRewardInfo lumber;
    lumber.asset.assetType = eAssetType::Item;
    lumber.asset.itemID = eItemID::Lumber1;
    lumber.dropRate = 2.0f;
    lumber.minDropCount = lumber.maxDropCount = 3;
    monster->dungeonInfo->worldMapDungeonRewardList = {lumber};
    game->StartWorldMapDungeon(monster);
    ASSERT_TRUE(run->Play(3)) << run->failure();
    ASSERT_EQ(game->currentGameType, eGameType::WorldMapDungeon);
    EXPECT_FALSE(game->pause);
    PlayToResult();
    ASSERT_EQ(game->battleResult, eBattleResult::Win);
    EXPECT_EQ(monster->dungeonInfo->clearedCount, 1);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    for (int i = 0; i < 40 && !user()->IsFinishedSave(); ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
    TouchTheResultsConfirm();
    BackToTheLadder();
    {
        const auto saved = Stored(userNo);
        ASSERT_TRUE(saved);
        SaveDataClass record;
        ASSERT_TRUE(codec::FromJsonText(*server.store().LoadSave(userNo), record));
        ASSERT_FALSE(saved->mailData.mailList.empty());
        const MailInfo& mail = saved->mailData.mailList.back();
        ASSERT_EQ(mail.assetList.size(), 1u);
        EXPECT_EQ(mail.assetList[0].itemID, eItemID::Lumber1);
        EXPECT_EQ(mail.assetList[0].amount, 3);
        int potions = 0;  // one of the two drunk
        UserStorageData storagePart;  // the storage part as stored (a load hands its items to the storage)
        ASSERT_TRUE(record._userStorageData && storagePart.SetData(*record._userStorageData));
        for (const auto& item : storagePart.initItemList)
            if (item && item->itemID == eItemID::PortionAttackStamina) potions += item->count;
        EXPECT_EQ(potions, 1);
        const auto events = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.Query("SELECT record FROM events WHERE userNo = ?1", {userNo});
        });
        ASSERT_TRUE(events && events->size() == 1u);
        EXPECT_NE((*events)[0].Text(0).find("\"eventType\":\"WorldMapDungeon\""), std::string::npos);
    }

    // ---- the island against its guardian: the ticket paid, the capture recorded, the shield granted
    for (UserCharacterInfo* hero : user()->userCharacterData.GetAllocatedCharacterList(-1))
        hero->islandPosition = hero->GetUnitPosition(-1);  // the island team, as its formation window sets it
    // Bought tickets: the free count is the server's, and each heartbeat's answer sets it.
    user()->IncreaseIslandTicket(eIslandTicketType::Battle, true, 2);
    AskToFightTheGuardian(2);
    game->StartResourcesIslandVsCom(2, true);
    ASSERT_TRUE(run->Play(3)) << run->failure();
    ASSERT_EQ(game->currentGameType, eGameType::ResourcesIslandVSCom);
    PlayToResult();
    ASSERT_EQ(game->battleResult, eBattleResult::Win);
    for (int i = 0; i < 40 && !PvPInfoUI::showResult; ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
    ASSERT_TRUE(PvPInfoUI::showResult);  // the capture's answer came
    EXPECT_FALSE(user()->userSaveData.islandShieldTime.empty());
    EXPECT_EQ(user()->archivementData.GetAccumulateCount(eArchivementID::IslandOccupation), 2);
    TouchExpectingIt(Control("UI Root/MessageBoxManager/SimpleOK/Body/ButtonOK"));  // the capture box
    ASSERT_TRUE(run->Play(2)) << run->failure();  // the save 1.5 s after the answer
    TouchTheResultsConfirm();
    BackToTheLadder();
    {
        const nlohmann::json profile = StoredPart(userNo, &SaveDataClass::_userSaveData);
        EXPECT_EQ(profile["islandTicketPurchase"], 2) << "the server spends a free ticket first";
        EXPECT_EQ(profile["islandTicket"], 2);
        EXPECT_FALSE(profile["islandShieldTime"].get<std::string>().empty());
        const auto held = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.One("SELECT islandLevel FROM island_holders WHERE userNo = ?1", {userNo});
        });
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Int(0), 2);
    }

    // ---- the guild elite battle against the rival's guild, from the guild area's battle tab by touch: Hawks
    // of the player and four members who joined through the server (an elite search needs five), its squad
    // the master alone; the ticket spent, the win reported
    FoundGuild("Hawks");
    NameSquadOfOne();
    SaveNow();
    const int hawks = user()->userGuildData.guildInfo.guildNo;
    for (const char* who : {"h1", "h2", "h3", "h4"}) {
        device = who;
        LaunchToGame();
        RequestGuildJoinClass join;
        join.userID = DataManager::GetUserID();
        join.guildNo = hawks;
        ASSERT_EQ(Call(eServerAPIType::RequestGuildJoin, join.ToJson()).result, eServerResult::OK) << who;
    }
    device = "client";
    LaunchToGame();
    game = GameManager::Instance();
    ASSERT_TRUE(PlayUntil([] { return user()->userGuildData.GetGuildMemberList().size() == 5; }, 10, 0.1));
    for (eMainManu tab : {eMainManu::Hero, eMainManu::WorldMap}) TouchMainMenu(tab);
    TouchExpectingIt(Control("UI Root/WorldMapUI/MenuContainer/GuildList"));
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    ASSERT_TRUE(WorldMapGuild::IsShow());
    widgets::Button* battleTab = WorldMapGuild::Live()->tabButton[3].get();
    ASSERT_TRUE(PlayUntil([&] { return battleTab->isEnabled(); }, 10, 0.1)) << "the army never came";
    TouchExpectingIt(battleTab->gameObject());
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    TouchExpectingIt(GuildMenuBattle::Instance()->battleItem[1]->searchButton->gameObject());  // the squad is set: no picker
    ASSERT_TRUE(PlayUntil([&] { return game->currentGameType == eGameType::GuildEliteBattle; }, 15, 0.1)) << log;
    const SearchGuildBattleResultClass* match = GuildMenuBattle::Instance()->GetBattleData(eGuildBattleType::Elite);
    ASSERT_TRUE(match && match->pvpNo > 0);
    EXPECT_EQ(match->guildName, "Wolves");
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 4);
    ASSERT_TRUE(run->Play(3)) << run->failure();
    PlayToResult();
    ASSERT_EQ(game->battleResult, eBattleResult::Win);
    EXPECT_TRUE(PvPInfoUI::showResult);
    ASSERT_TRUE(run->Play(1)) << run->failure();  // the win report
    TouchTheResultsConfirm();
    BackToTheLadder();
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    {
        const auto row = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.One("SELECT reported FROM guild_battle_matches WHERE pvpNo = ?1", {static_cast<int64_t>(match->pvpNo)});
        });
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Int(0), 1);
        const auto tickets = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.One("SELECT used FROM guild_battle_tickets WHERE userNo = ?1", {userNo});
        });
        ASSERT_TRUE(tickets);
        EXPECT_EQ(tickets->Int(0), 1);
    }
}

// An island held from one launch to the next: the hours the game was closed become boxes at the next
// launch's first season reply, each the level's produce with the gold halved on main server 99. A world-map
// dungeon won from its own record pays its table's rows and keeps its record. A save and a relaunch keep both.
TEST_F(WorldAndGuildBattles, HeldIslandHoursBecomeBoxesAndDungeonRecordsSurviveRelaunches) {
    wallLimitSeconds = 120;
    using namespace std::chrono;
    // Mid-month: the local server's island season is a calendar month and must not end in between.
    const sys_seconds start = sys_days{year{2031} / 5 / 10} + hours{8};
    ServerClockAt(start);
    LaunchToGame();
    GameManager* game = GameManager::Instance();
    ASSERT_EQ(DataManager::settedMainServer, 99);

    // ---- the level-1 island taken from its guardian
    for (UserCharacterInfo* hero : user()->userCharacterData.GetAllocatedCharacterList(-1))
        hero->islandPosition = hero->GetUnitPosition(-1);
    user()->IncreaseIslandTicket(eIslandTicketType::Battle, true, 1);
    AskToFightTheGuardian(1);
    game->StartResourcesIslandVsCom(1, true);
    ASSERT_TRUE(run->Play(3)) << run->failure();
    PlayToResult();
    ASSERT_EQ(game->battleResult, eBattleResult::Win);
    for (int i = 0; i < 40 && !PvPInfoUI::showResult; ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
    TouchExpectingIt(Control("UI Root/MessageBoxManager/SimpleOK/Body/ButtonOK"));  // the capture box
    ASSERT_TRUE(run->Play(2)) << run->failure();
    TouchTheResultsConfirm();
    BackToTheLadder();
    const std::string captured = user()->userSaveData.islandLastGetItemTime;
    ASSERT_FALSE(captured.empty());
    EXPECT_TRUE(user()->IsDominationIslanddNow());  // the season reply asked for after the capture
    EXPECT_TRUE(user()->islandStorageData.storageInfoList.empty());

    // ---- the first world-map dungeon, fought from the player's own record
    std::shared_ptr<WorldMapDungeonInfo> first = user()->worldMapDungeonData.dungeonList.at(0);
    auto monster = std::make_shared<WorldMapDungeonBattle>();
    monster->dungeonInfo = first;
    const size_t mails = user()->mailData.mailList.size();
    game->StartWorldMapDungeon(monster);
    ASSERT_TRUE(run->Play(3)) << run->failure();
    ASSERT_EQ(game->currentGameType, eGameType::WorldMapDungeon);
    PlayToResult();
    ASSERT_EQ(game->battleResult, eBattleResult::Win);
    ASSERT_TRUE(run->Play(1)) << run->failure();
    TouchTheResultsConfirm();
    BackToTheLadder();
    ASSERT_EQ(first->clearedCount, 1);
    EXPECT_EQ(Util::GetDiffSec(first->canConvertTime, first->lastClearedTime), 14 * 86400);
    ASSERT_EQ(user()->mailData.mailList.size(), mails + 1);
    const MailInfo& paid = user()->mailData.mailList.back();
    int jewels = 0, dust = 0;
    for (const AssetInfoClass& a : paid.assetList) {
        if (a.itemID == eItemID::BlessingJewel) jewels += static_cast<int>(a.amount);
        if (a.itemID == eItemID::DustOfSoul) dust += static_cast<int>(a.amount);
    }
    EXPECT_EQ(jewels, 1);
    EXPECT_TRUE(dust >= 5 && dust <= 10) << dust;
    SaveNow();
    const WorldMapDungeonInfoClass won = *first;

    // ---- five hours later (and a little: the fast-forward clock of a launch runs ahead of the server's)
    ServerClockAt(start + hours{5} + minutes{10});
    LaunchToGame();
    ASSERT_TRUE(user()->islandData.inited);
    const auto& boxes = user()->islandStorageData.storageInfoList;
    ASSERT_EQ(boxes.size(), 5u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box->islandLevel, 1);
        EXPECT_EQ(box->season, 1);
        ASSERT_EQ(box->assets.size(), 13u);
        EXPECT_EQ(box->assets[0].assetType, eAssetType::Silver);
        EXPECT_EQ(box->assets[0].amount, 50000);
        EXPECT_EQ(box->assets[1].assetType, eAssetType::Gold);
        EXPECT_EQ(box->assets[1].amount, 25000);
        for (size_t k = 2; k < 13; ++k) {
            EXPECT_EQ(box->assets[k].assetType, eAssetType::Item);
            EXPECT_EQ(box->assets[k].amount, 1);
        }
    }
    EXPECT_EQ(Util::GetDiffSec(user()->userSaveData.islandLastGetItemTime, captured), 5 * 3600);
    const WorldMapDungeonInfo& kept = *user()->worldMapDungeonData.dungeonList.at(0);
    EXPECT_EQ(kept.clearedCount, 1);
    EXPECT_EQ(kept.lastClearedTime, won.lastClearedTime);
    EXPECT_EQ(kept.canConvertTime, won.canConvertTime);
    SaveNow();
    const std::string storedBoxes = user()->islandStorageData.ToJson();
    const std::string storedDungeons = user()->worldMapDungeonData.ToJson();

    // ---- the next launch, with no hour due: the same boxes and records
    LaunchToGame();
    ASSERT_TRUE(user()->islandData.inited);
    EXPECT_EQ(user()->islandStorageData.ToJson(), storedBoxes);
    EXPECT_EQ(user()->worldMapDungeonData.ToJson(), storedDungeons);
}
