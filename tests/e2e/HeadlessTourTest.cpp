// The whole game in one headless run against the local game server: the launch, the stage ladder, one
// battle of every game mode, each started as its window or button starts it and back on the ladder, the
// menus' main actions (quest, store, mail box, settings), a save and a reload that finds it all again.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "DevSql.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/Raid.h"
#include "battlemenu/ShowUserInfo.h"
#include "codec/Json.h"
#include "combat/Unit.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleMenu.h"
#include "guild/battle/GuildBattleSearch.h"
#include "guild/battle/GuildEliteBattleSelectMember.h"
#include "guild/battle/GuildEliteBattleSelectMemberItem.h"
#include "guild/UserGuildInfo.h"
#include "quests/ArchivementData.h"
#include "quests/QuestItem.h"
#include "quests/QuestUI.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/PvPRequests.h"
#include "server/SaveDataClass.h"
#include "server/WWWManager.h"
#include "social/MailBox.h"
#include "store/StoreItem.h"
#include "store/StoreUI.h"
#include "support/Missions.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapIceKingdom.h"
#include "worldmap/WorldMapScroll.h"
#include "worldmapmodes/IslandBattleFormation.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapIslandInformation.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"

namespace {

using K = eMessageBoxType;

class HeadlessTour : public LaunchFixture {
protected:
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    void FoundGuild(const std::string& name) {
        RequestCreateGuildClass create;
        create.userID = DataManager::GetUserID();
        create.guildName = name;
        ASSERT_EQ(Call(eServerAPIType::CreateGuild, create.ToJson()).result, eServerResult::OK);
        RefreshGuild();
    }
    void RefreshGuild() {
        RequestGuildInfoClass info;
        info.userID = DataManager::GetUserID();
        Reply guild = Call(eServerAPIType::RequestGuildInfo, info.ToJson());
        ASSERT_EQ(guild.result, eServerResult::OK);
        const auto* record = WWWRecord<UserGuildInfo>(guild.data);
        ASSERT_TRUE(record);
        user()->userGuildData.UpdateGuildInfo(*record);
    }
    // A stored player of its own device who joins the guild through the server.
    void JoinAs(const std::string& who, int guildNo) {
        device = who;
        LaunchToGame();
        user()->userSaveData.nickName = "Member" + who;
        user()->userSaveData.settingNickname = true;
        SaveAndWait();
        RequestGuildJoinClass join;
        join.userID = DataManager::GetUserID();
        join.guildNo = guildNo;
        Reply joined = Call(eServerAPIType::RequestGuildJoin, join.ToJson());
        const auto* result = WWWRecord<RequestGuildJoinResultClass>(joined.data);
        ASSERT_TRUE(result && result->result == eRequestGuildJoinResult::SuccessJoinImmediately) << who;
    }
    template <class W>
    static W* Shown(eMessageBoxType kind) {
        MessageBoxManager* stack = MessageBoxManager::Instance();
        engine::GameObject* go = stack->IsShowMessageBox(kind) ? stack->GetPopupObject(kind) : nullptr;
        return go ? go->GetComponent<W>() : nullptr;
    }
    static GuildMenuBattle* Hub() { return GuildMenuBattle::Instance(); }
    // The battle menu's guild war tab, opened by its tab button.
    GuildBattleMenu* GuildWarTab() {
        MessageBoxManager::Instance()->CloseAll();
        TouchMainMenu(eMainManu::PvP);
        PvPUI* menu = PvPUI::Current();
        if (!menu) return nullptr;
        TouchExpectingIt(menu->tabButton[3]->gameObject());
        PlayUntil([] { return false; }, 0.3, 0.05);
        return menu->guildBattle.get();
    }
    // The attack formation window, once its rows are in: placed automatically and confirmed.
    void PlaceTheAttackAndConfirm(eGuildBattleSearchType mode) {
        auto* attack = Shown<GuildBattleSearch>(K::GuildBattleSearch);
        ASSERT_TRUE(attack);
        ASSERT_EQ(attack->guildBattleSearchType, mode);
        ASSERT_TRUE(PlayUntil([&] { return attack->heroList.size() == 5; }, 10)) << "the army never came";
        TouchExpectingIt(attack->mainPanel->FindChild("ButtonAuto"));
        EXPECT_EQ(attack->GetSetPositionCount(), 5);
        TouchExpectingIt(attack->buttons[mode == eGuildBattleSearchType::MaterialDungeon ? 1 : 0].get());
        EXPECT_FALSE(MessageBoxManager::Instance()->IsShowInAllMessageBox(K::GuildBattleSearch));
    }
    // The island team is the stage formation, as its formation window sets it.
    void PlaceTheIslandTeam() {
        for (UserCharacterInfo* hero : user()->userCharacterData.GetAllocatedCharacterList(-1))
            hero->islandPosition = hero->GetUnitPosition(-1);
    }
    // The world map tab, its region picker and the picker's region `button` ("Kingdom", "Island",
    // "IceLand"); false when a touch went astray.
    bool ToRegion(const char* button) {
        MessageBoxManager::Instance()->CloseAll();
        if (!WorldMap::IsShow()) TouchMainMenu(eMainManu::WorldMap);
        WorldMap* map = WorldMap::Live();
        EXPECT_TRUE(map && WorldMap::IsShow());
        if (!map) return false;
        TouchExpectingIt(map->worldMapTitleContainer->FindChild("Region"));
        EXPECT_TRUE(run->Play(0.1)) << run->failure();  // the picker takes touches a frame after it shows
        WorldMapScroll* picker = Shown<WorldMapScroll>(K::WorldMapScroll);
        EXPECT_TRUE(picker);
        if (!picker) return false;
        TouchExpectingIt(picker->gameObject()->FindChild("Body")->FindChild(button));
        EXPECT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 2)) << button;
        return run->Play(0.1);  // the map takes touches a frame after the picker has gone
    }
    // The floor dungeon window `kind` that the touch before opened, started by its start button.
    template <class W>
    void StartFloorDungeon(eMessageBoxType kind) {
        auto* window = Shown<W>(kind);
        ASSERT_TRUE(window);
        ASSERT_TRUE(run->Play(0.1)) << run->failure();
        TouchExpectingIt(window->startButton->gameObject());
    }
    // The world map tab and its region picker's island; the first time, the participation through the
    // formation window, the free tickets having come with the loaded game's first heartbeat.
    WorldMapIsland* GoToTheIsland() {
        if (!ToRegion("Island")) return nullptr;
        EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
        WorldMapIsland* screen = WorldMapIsland::Current();
        EXPECT_TRUE(screen);
        if (!screen || user()->userSaveData.participateIsland) return screen;
        testsupport::SetCurrentMission(eMissionID::Max);  // past the beginner missions, which the season asks
        EXPECT_TRUE(PlayUntil([] { return user()->GetTotalIslandTicketCount(eIslandTicketType::Battle) == 3; }, 10));
        TouchExpectingIt(screen->participantButton->gameObject());
        IslandBattleFormation* formation = Shown<IslandBattleFormation>(K::IslandBattleFormation);
        EXPECT_TRUE(formation);
        if (!formation) return nullptr;
        EXPECT_TRUE(run->Play(0.2)) << run->failure();  // its rows come 0.1 s later
        TouchExpectingIt(formation->applyButton->gameObject());
        EXPECT_TRUE(PlayUntil([] { return user()->userSaveData.participateIsland; }, 10));
        return screen;
    }
    // Island `level`'s window from its button on the island screen, on its occupation tab (the guardian's
    // button and the occupants' rows) once the first page is in.
    WorldMapIslandInformation* OpenIsland(int level) {
        WorldMapIsland* screen = GoToTheIsland();
        if (!screen) return nullptr;
        MessageBoxManager::Instance()->CloseAll();
        EXPECT_TRUE(run->Play(0.1)) << run->failure();
        TouchExpectingIt(screen->islandButtons[static_cast<size_t>(level - 1)]->gameObject());
        auto* w = Shown<WorldMapIslandInformation>(K::WorldMapIslandInformation);
        EXPECT_TRUE(w);
        if (!w || !PlayUntil([w] { return w->isEnable; }, 10)) return nullptr;
        TouchExpectingIt(w->tabBorder[1]->gameObject());  // the occupation tab
        EXPECT_TRUE(run->Play(0.2)) << run->failure();  // the rows come 0.1 s later
        return w;
    }
    // The guardian of island `level`, fought through its window's button with one free ticket.
    void FightTheGuardian(int level) {
        WorldMapIslandInformation* island = OpenIsland(level);
        ASSERT_TRUE(island);
        const int tickets = user()->userSaveData.islandTicket;
        ASSERT_TRUE(island->buttonFightWithMonster->isEnabled());
        TouchExpectingIt(island->buttonFightWithMonster->gameObject());
        ASSERT_TRUE(PlayUntil([] { return Fighting(eGameType::ResourcesIslandVSCom); }, 10)) << log;
        EXPECT_EQ(user()->userSaveData.islandTicket, tickets - 1);
        EXPECT_EQ(game()->islandLevel, level);
    }
    // The holder `holderNo` of island `level`, fought through its occupant row's button.
    void FightTheHolder(int level, int holderNo) {
        WorldMapIslandInformation* island = OpenIsland(level);
        ASSERT_TRUE(island);
        WorldMapIslandInformationUserItem* holder = nullptr;
        for (const auto& child : island->tabList[1].GridObject()->children())
            if (auto* row = child->GetComponent<WorldMapIslandInformationUserItem>(); row && row->userInfo.userNo == holderNo)
                holder = row;
        ASSERT_TRUE(holder);
        ASSERT_TRUE(holder->buttonFightContainer->activeSelf());  // no shield left
        ASSERT_TRUE(holder->fightButton->isEnabled());
        const int tickets = user()->userSaveData.islandTicket;
        TouchExpectingIt(holder->fightButton->gameObject());
        ASSERT_TRUE(PlayUntil([] { return Fighting(eGameType::ResourcesIslandVsPlayer); }, 10));
        EXPECT_EQ(game()->islandBattleOpponentUserNo, holderNo);
        EXPECT_GT(game()->islandBattleLogNo, 0);  // the fight's battle log, opened by the server
        EXPECT_EQ(user()->userSaveData.islandTicket, tickets - 1);
    }
    // Plays the battle a few seconds with the heroes kept standing, then fells the other side if it still
    // stands; the battle is decided.
    void PlayToResult() {
        for (int i = 0; i < 10 && !game()->finishedBattle; ++i) {
            for (Unit* ally : roster()->allyList) {
                ally->SetHP(1'000'000'000);
                ally->maxHP = 1'000'000'000;  // a hit clamps to the maximum
            }
            ASSERT_TRUE(run->Play(0.5)) << run->failure();
        }
        if (!game()->finishedBattle)
            for (Unit* enemy : roster()->enemyList) enemy->SetHP(0);
        for (int i = 0; i < 40 && !game()->finishedBattle; ++i) ASSERT_TRUE(run->Play(0.1)) << run->failure();
        ASSERT_TRUE(game()->finishedBattle);
    }
    // The mode started, fought to its result, left through `exit` (nothing for a result that closes by
    // itself) and back on the ladder.
    void Enter(eGameType type, const std::function<void()>& start) {
        start();
        ASSERT_TRUE(PlayUntil([&] { return Fighting(type) && !game()->pause; }, 15)) << log;
    }
    void PlayMode(eGameType type, const std::function<void()>& start, const std::function<void()>& exit) {
        SCOPED_TRACE(codec::EnumName(type));
        ASSERT_NO_FATAL_FAILURE(Enter(type, start));
        PlayToResult();
        EXPECT_EQ(game()->battleResult, eBattleResult::Win);
        played.push_back(type);
        if (exit) {
            ASSERT_TRUE(run->Play(1.5)) << run->failure();  // the result's reports and saves
            exit();
        }
        ASSERT_TRUE(BackOnTheLadder()) << log;
    }
    // A floor run (or training) entered and given up through the damage meter's button at its first floor.
    void GiveUpMode(eGameType type, const std::function<void()>& start) {
        SCOPED_TRACE(codec::EnumName(type));
        ASSERT_NO_FATAL_FAILURE(Enter(type, start));
        game()->GiveUpBattle();
        played.push_back(type);
        ASSERT_TRUE(BackOnTheLadder()) << log;  // the result closes by itself
    }
    static void TouchTheResultsConfirm() { TouchExpectingIt(ResultsConfirm()); }
    static void CloseTheResult() {
        if (PvPInfoUI::IsShow() || DungeonInfoUI::IsShow()) TouchTheResultsConfirm();
    }

    std::vector<eGameType> played;
};

TEST_F(HeadlessTour, LaunchLadderEveryModeTheMenusASaveAndAReload) {
    wallLimitSeconds = 180;
    // ---- a rival on the same main server: a guild with its squad, island 3 held, its record stored
    device = "rival";
    LaunchToGame();
    user()->userSaveData.nickName = "Rival";
    user()->userSaveData.settingNickname = true;
    FoundGuild("Wolves");
    {
        RequestSetGuildBattleEliteSquad elite;  // the elite battle is squad against squad: the master alone
        elite.guildNo = user()->userGuildData.guildInfo.guildNo;
        elite.squad = std::vector<int>{static_cast<int>(user()->GetUserNo())};
        ASSERT_EQ(Call(eServerAPIType::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::OK);
    }
    PlaceTheIslandTeam();
    PlayMode(eGameType::ResourcesIslandVSCom, [&] { FightTheGuardian(3); }, [] {
        MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);  // the capture box
        TouchTheResultsConfirm();
    });
    SaveAndWait();
    const int rivalNo = user()->GetUserNo();
    played.clear();

    // ---- the launch and the ladder: three stages won
    device = "client";
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_NE(userNo, rivalNo);
    user()->userSaveData.settingNickname = true;
    const int firstStage = game()->GetCurrentStage();
    ASSERT_TRUE(PlayUntil(
        [&] {
            WeakenTheEnemies();
            return game()->GetCurrentStage() >= firstStage + 3;
        },
        120))
        << log;
    const int best = user()->GetClearedMaxStageLevel(game()->currentStageMode);
    EXPECT_GE(best, firstStage + 2);
    data()->UpdateAsset(eAssetType::PvPTicket, 2);
    data()->UpdateAsset(eAssetType::Jewel, 10);

    // ---- PvP: the battle menu's Normal search finds the rival
    PlayMode(eGameType::PvP, [this] {
        TouchMainMenu(eMainManu::PvP);
        TouchExpectingIt(Control("UI Root/PvPUI/Main/Top/Tab2"));
        PlayUntil([] { return false; }, 0.3, 0.05);
        PvPItem* normal = PvPMenu::Instance()->Row(ePvPType::Normal);
        ASSERT_TRUE(normal && normal->searchButton);
        TouchExpectingIt(normal->searchButton->gameObject());
    }, [] { TouchTheResultsConfirm(); });

    // ---- the test match: the rival's profile's practice button
    PlayMode(eGameType::TestMatch, [&] {
        MessageBoxManager::Instance()->Show(nullptr, K::ShowUserInfo, rivalNo, DataManager::settedMainServer,
                                            eUserInfoType::Normal);
        engine::GameObject* window = MessageBoxManager::Instance()->GetCurrentMessageBoxObject();
        ShowUserInfo* profile = window ? window->GetComponent<ShowUserInfo>() : nullptr;
        ASSERT_NE(profile, nullptr);
        ASSERT_TRUE(PlayUntil([&] { return profile->GetShownUser() != nullptr; }, 10));
        TouchExpectingIt(profile->buttonTestMatch->gameObject());
    }, [] { TouchTheResultsConfirm(); });

    // ---- the battle-menu dungeon (its result closes by itself), the raid and the infinity dungeon
    std::shared_ptr<DungeonInfo> swamp = user()->dungeonData.GetDungeon(eDungeonType::Swamp);
    ASSERT_TRUE(swamp);
    PlayMode(eGameType::Dungeon, [&] {
        game()->SetDungeonLevel(swamp, 1);
        game()->StartDungeon();
    }, nullptr);
    EXPECT_EQ(swamp->maxClearLevel, 2);
    PlayMode(eGameType::Raid, [&] {
        Raid* raid = Raid::Instance();
        raid->SetHeroList(user()->userCharacterData.GetAllocatedCharacterList(-1));
        raid->SetRaid(user()->dungeonData.GetDungeon(eDungeonType::PersonalRaid), 1);
        raid->DoStartRaid();
    }, [] { CloseTheResult(); });
    // The infinity dungeon's gate on the forest map (open from stage 500 on) and its window's start.
    const int forestBest = user()->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 500);
    GiveUpMode(eGameType::InfinityDungeon, [&] {
        ASSERT_TRUE(ToRegion("Kingdom")) << run->failure();
        TouchExpectingIt(WorldMap::Instance()->mapObjects[0]->FindChild("InfinityDungeon"));
        ASSERT_NO_FATAL_FAILURE(StartFloorDungeon<WorldMapInfinityDungeon>(K::WorldMapInfinityDungeon));
    });
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, forestBest);

    // ---- training, which ends only when the player leaves
    GiveUpMode(eGameType::Training, [] {
        TrainingPositionInfo slots;
        slots.position[0] = true;
        TrainingInfo info;
        info.stageLevel = 5;
        game()->StartTraining(info, slots);
    });

    // ---- the world map's battles: a dungeon monster, island 2 against its guardian, island 3 against
    // the rival who holds it, and the material and basement floors
    auto monster = std::make_shared<WorldMapDungeonBattle>();
    monster->dungeonInfo = std::make_shared<WorldMapDungeonInfo>();
    monster->dungeonInfo->level = 1;
    monster->dungeonInfo->unitList = {eUnitID::Minotaur};
    PlayMode(eGameType::WorldMapDungeon, [&] { game()->StartWorldMapDungeon(monster); },
             [] { TouchTheResultsConfirm(); });
    EXPECT_EQ(monster->dungeonInfo->clearedCount, 1);
    PlaceTheIslandTeam();
    PlayMode(eGameType::ResourcesIslandVSCom, [&] { FightTheGuardian(2); }, [] {
        MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
        TouchTheResultsConfirm();
    });
    // Twelve hours on, the rival's first-capture shield has run out.
    server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Run("UPDATE island_shields SET until = '2000-01-01 00:00:00' WHERE userNo = ?1", {int64_t{rivalNo}});
    });
    PlayMode(eGameType::ResourcesIslandVsPlayer, [&] { FightTheHolder(3, rivalNo); }, [] {
        MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
        TouchTheResultsConfirm();
    });
    GiveUpMode(eGameType::BasementDungeon, [&] {
        // Started as the basement window's start does: that button waits for 5 placed heroes, and this
        // account has fewer (the window's buttons are touched in the sweep).
        RequestBasementDungeonEnemy request;
        request.myRealMaxClearStage = user()->GetClearedRealMaxStageLevel(eStageMode::Forest);
        request.stage = 1;
        Reply opponent = Call(eServerAPIType::RequestBasementDungeonEnemy, request.ToJson());
        ASSERT_EQ(opponent.result, eServerResult::OK);
        const auto* found = WWWRecord<SearchPvPResultClass>(opponent.data);
        ASSERT_TRUE(found);
        game()->StartBasementDungeon(*found);
    });

    // ---- the guild battles against the rival's guild, from the battle menu's guild war tab: Hawks of the
    // player and four stored members; the head heroes by the attack formation, the elite squads by the
    // squad the master picks; then the material floors, by the same attack formation
    FoundGuild("Hawks");
    const int hawks = user()->userGuildData.guildInfo.guildNo;
    SaveAndWait();
    for (const char* who : {"h1", "h2", "h3", "h4"}) ASSERT_NO_FATAL_FAILURE(JoinAs(who, hawks));
    device = "client";
    LaunchToGame();
    ASSERT_EQ(user()->GetUserNo(), userNo);
    ASSERT_NO_FATAL_FAILURE(RefreshGuild());
    ASSERT_EQ(user()->userGuildData.guildInfo.guildNo, hawks);
    ASSERT_EQ(user()->userGuildData.GetGuildMemberList().size(), 5u);
    ASSERT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 5);

    PlayMode(eGameType::GuildHeadHeroBattle, [&] {
        GuildBattleMenu* tab = GuildWarTab();
        ASSERT_TRUE(tab);
        TouchExpectingIt(tab->battleItem[0]->searchButton->gameObject());
        ASSERT_NO_FATAL_FAILURE(PlaceTheAttackAndConfirm(eGuildBattleSearchType::GuildBattle));
        const std::vector<int>& attack = Hub()->GetAllyPosition();
        EXPECT_EQ(std::count_if(attack.begin(), attack.end(), [](int n) { return n != 0; }), 5);
    }, [] { TouchTheResultsConfirm(); });
    const SearchGuildBattleResultClass* match = Hub()->GetBattleData(eGuildBattleType::RepresentativeHero);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->guildName, "Wolves");
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 4);

    ASSERT_TRUE(user()->userGuildData.guildInfo.eliteSquad.empty());
    PlayMode(eGameType::GuildEliteBattle, [&] {
        GuildBattleMenu* tab = GuildWarTab();
        ASSERT_TRUE(tab);
        TouchExpectingIt(tab->battleItem[1]->searchButton->gameObject());  // no squad yet: the master's picker first
        auto* picker = Shown<GuildEliteBattleSelectMember>(K::GuildEliteBattleSelectMember);
        ASSERT_TRUE(picker);
        ASSERT_TRUE(PlayUntil([&] { return picker->memberList.size() == 4; }, 5));
        for (size_t i = 0; i < 3; ++i) TouchExpectingIt(picker->memberList[i]->toggle->gameObject());
        TouchExpectingIt(picker->button->gameObject());
        ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsShowInAllMessageBox(K::GuildEliteBattleSelectMember); }, 10));
        const std::vector<int>& squad = user()->userGuildData.guildInfo.eliteSquad;
        ASSERT_EQ(squad.size(), 4u);
        EXPECT_EQ(squad[0], userNo);
    }, [] { TouchTheResultsConfirm(); });
    match = Hub()->GetBattleData(eGuildBattleType::Elite);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->guildName, "Wolves");
    EXPECT_EQ(Hub()->GetAllyList(eGuildBattleType::Elite).size(), 4u) << "the squad fights";
    EXPECT_EQ(user()->userGuildData.guildInfo.battleTicketCount, 3);

    const std::vector<int> attack = Hub()->GetAllyPosition();
    const int realBest = user()->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 3000);  // the ice kingdom open for its visit
    GiveUpMode(eGameType::MaterialDungeon, [&] {
        // The ice kingdom's dungeon building, past the world map's region picker.
        ASSERT_TRUE(ToRegion("IceLand")) << run->failure();
        ASSERT_EQ(WorldMap::currentMapMode, eWorldMapMode::IceKingdom);
        ASSERT_TRUE(WorldMapIceKingdom::Current());
        TouchExpectingIt(WorldMapIceKingdom::Current()->gameObject()->FindChild("Grid")->FindChild("Dungeon"));
        ASSERT_NO_FATAL_FAILURE(StartFloorDungeon<WorldMapMaterialDungeon>(K::WorldMapMaterialDungeon));
        auto* formation = Shown<GuildBattleSearch>(K::GuildBattleSearch);
        ASSERT_TRUE(formation);
        ASSERT_TRUE(PlayUntil([&] { return formation->heroList.size() == 5; }, 10));
        EXPECT_EQ(formation->GetFormation(), attack) << "filled from the attack formation";
        ASSERT_NO_FATAL_FAILURE(PlaceTheAttackAndConfirm(eGuildBattleSearchType::MaterialDungeon));
    });
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);  // the store's free gold goes by it
    EXPECT_EQ(played.size(), 13u) << "every game mode beside the ladder";
    // The server's side of the battles: the islands the player now holds, the guild battles reported.
    // One island a player: island 3, taken from the rival, in place of island 2.
    const auto held = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Query("SELECT userNo, islandLevel FROM island_holders ORDER BY userNo", {});
    });
    ASSERT_TRUE(held);
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ((*held)[0].Int(0), userNo);
    EXPECT_EQ((*held)[0].Int(1), 3);
    const auto reported = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.One("SELECT COUNT(*) FROM guild_battle_matches WHERE reported = 1", {});
    });
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->Int(0), 2);

    // ---- the menus: open a quest, take the store's free gold, collect the mail, open the settings
    TouchMainMenu(eMainManu::Quest);
    QuestUI* quests = QuestUI::Current();
    ASSERT_NE(quests, nullptr);
    data()->UpdateAsset(eAssetType::Silver, 1000);
    TouchExpectingIt(quests->questItemList[0]->button[0]->gameObject());
    EXPECT_TRUE(user()->questData.questList[0].isOpen);

    TouchMainMenu(eMainManu::Store);
    StoreItem* coin = nullptr;
    for (const auto& ref : StoreUI::Current()->storeItem)
        if (StoreItem* r = ref.get(); r && r->item && r->item->storeItemID == eStoreItemID::FreeCoin) coin = r;
    ASSERT_NE(coin, nullptr);
    int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    ScrollToReach(coin->button->gameObject());
    TouchExpectingIt(coin->button->gameObject());
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 100);

    ASSERT_FALSE(user()->mailData.mailList.empty()) << "the dungeons' rewards";
    TouchTopMenu("MailIcon");
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    auto* box = MessageBoxManager::Instance()->GetPopupObject(K::MailBox)->GetComponent<MailBox>();
    ASSERT_TRUE(box && box->buttonGetAll);
    TouchExpectingIt(box->buttonGetAll->gameObject());
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    // The collected mails leave the stored list at the next save; what is left is what did not fit.
    const size_t mailsLeft = user()->GetMailList().size();
    EXPECT_LT(mailsLeft, user()->mailData.mailList.size()) << "the get-all collected";
    TouchExpectingIt(Control("UI Root/MessageBoxManager/MailBox/Body/ButtonClose"));
    ASSERT_TRUE(run->Play(0.5)) << run->failure();

    TouchTopMenu("SettingIcon");
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(K::Setting));
    TouchExpectingIt(Control("UI Root/MessageBoxManager/Setting/Body/ButtonClose"));
    ASSERT_TRUE(run->Play(0.5)) << run->failure();

    // ---- a save, and the next launch finds it all
    SaveAndWait();
    gold = data()->GetAssetAmount(eAssetType::Gold);
    const std::string guild = user()->userGuildData.guildInfo.guildName;
    LaunchToGame();
    EXPECT_EQ(user()->GetUserNo(), userNo);
    EXPECT_EQ(user()->GetClearedMaxStageLevel(game()->currentStageMode), best);
    EXPECT_GE(data()->GetAssetAmount(eAssetType::Gold), gold);
    EXPECT_EQ(user()->dungeonData.GetDungeon(eDungeonType::Swamp)->maxClearLevel, 2);
    EXPECT_TRUE(user()->questData.questList[0].isOpen);
    EXPECT_EQ(user()->mailData.mailList.size(), mailsLeft);
    EXPECT_FALSE(user()->CanEnterInfinityDungeon()) << "the day's run was used";
    EXPECT_EQ(user()->archivementData.GetAccumulateCount(eArchivementID::NormalPvPWin), 1);
    EXPECT_TRUE(PlayUntil([&] { return Fighting(eGameType::Stage); }, 15)) << "the ladder goes on";
    EXPECT_EQ(user()->userGuildData.guildInfo.guildName, guild);
}

}  // namespace
