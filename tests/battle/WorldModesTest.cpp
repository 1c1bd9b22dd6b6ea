// The battles that start from the world map and the guild, each entered through its start operation and
// run by the driver's fade hand-off on the fixed step: the world-map dungeon (its win's mail and save, and
// its start without a network), both island battles (the capture answer, its failure and its time-out,
// the achievement by level) and both guild battles (their sides, backgrounds, win report and return).
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/TeamFlag.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPUI.h"
#include "combat/DPSManager.h"
#include "combat/DPSUI.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "core/MainMenu.h"
#include "guild/GuildMenuBattle.h"
#include "guild/WorldMapGuild.h"
#include "guild/battle/GuildBattleItem.h"
#include "items/ItemData.h"
#include "player/StorageManager.h"
#include "player/UserCharacterInfo.h"
#include "server/IslandRecords.h"
#include "net/HttpClient.h"
#include "server/WWWManager.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Texture.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapUI.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

namespace {

std::shared_ptr<UserData> Other(const std::string& nickname, int userNo) {
    auto other = std::make_shared<UserData>();
    other->userSaveData.nickName = nickname;
    other->userSaveData.no = userNo;
    return other;
}

// The island formation the formation window would set: the player's team in its own cells.
void PlaceIslandFormation(UserData& u) {
    for (UserCharacterInfo* hero : u.userCharacterData.GetAllocatedCharacterList(-1)) hero->islandPosition = hero->GetUnitPosition(-1);
}

}  // namespace

class WorldModesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameUI::RegisterTemplates();  // the message boxes the results open
        ItemData::Instance()->Init();  // the potions' catalogue
        GuildMenuBattle::Instance()->Clear();
        WorldMapGuild::Hide();
        PvPInfoUI::Hide();
        PvPInfoUI::isShow = false;
        DungeonInfoUI::isShow = false;
        game->stage = engine::GameObject::Create("Stage")->AddComponent<widgets::Label>();
        PlaceIslandFormation(*user);
    }
    void TearDown() override {
        GuildMenuBattle::Instance()->Clear();
        WorldMap::SetShow(false);
        WorldMapGuild::Hide();
        BattleTest::TearDown();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Engine::Step();
    }
    // Past the entry's fade-out, the start routine and the fade-in that lets the battle begin.
    void RunToBattle() { Run(4.0f); }
    // Felling one side decides the battle on the next steps.
    void Decide(eBattleResult result) {
        for (Unit* u : result == eBattleResult::Win ? roster->enemyList : roster->allyList) u->SetHP(0);
        for (int i = 0; i < 120 && !game->finishedBattle; ++i) engine::Engine::Step();
        ASSERT_TRUE(game->finishedBattle);
    }
    static GuildMenuBattle* Hub() { return GuildMenuBattle::Instance(); }
    // The row of the hub's current view: 0 head hero, 1 elite.
    static GuildBattleItem& Row(int index) { return *Hub()->GetBattleItem(index); }
    // The request layer stops answering: a reply of a request sent after this never comes.
    void ServerNeverAnswers() { net::Reachability::SetReachable(true); }
    void DropRequests() {
        WWWManager::Instance()->StopAllCoroutines();
        net::HttpClient::Shutdown();  // what was posted is dropped; its callback never runs
    }
    // Pal, another member, the army's one placed hero.
    static void PalInTheArmy() {
        Hub()->allyUserList = {Other("Pal", 101)};
        Hub()->allyArmyData.position.positionList = {101};
    }
    // A head-hero battle of Pal against a rival, fought with the server silent and its requests dropped.
    void StartPalsHeadHeroBattle() {
        PalInTheArmy();
        Row(0).opponentList = {Other("Rival", 200)};
        ServerNeverAnswers();
        game->StartGuildBattle(eGuildBattleType::RepresentativeHero);
        RunToBattle();
        DropRequests();
    }
    std::string BoxText() const {
        MessageBoxManager* stack = MessageBoxManager::Instance();
        if (!stack->IsShowMessageBox(eMessageBoxType::SimpleOK)) return {};
        auto* box = stack->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>();
        return box && box->message ? box->message->text() : std::string();
    }
    std::string Background() const {
        const widgets::Texture* t = game->bgCurrent.get();
        return t && t->mainTexture ? t->mainTexture->name() : std::string();
    }
    size_t TeamFlagsShown() const {
        size_t flags = 0;
        const engine::GameObject* container = roster->flagContainer.get();
        for (size_t i = 0; container && i < container->childCount(); ++i)
            if (container->GetChild(i)->GetComponent<TeamFlag>()) ++flags;
        return flags;
    }
    std::shared_ptr<WorldMapDungeonBattle> Monster(int level) {
        auto monster = std::make_shared<WorldMapDungeonBattle>();
        monster->dungeonInfo = std::make_shared<WorldMapDungeonInfo>();
        monster->dungeonInfo->level = level;
        monster->dungeonInfo->unitList = {eUnitID::Minotaur};
        return monster;
    }
};

TEST_F(WorldModesTest, WorldMapDungeonWinMailsItsRollSavesAndReportsThenGoesBackToTheMap) {
    net::Reachability::SetReachable(true);  // the start's network test passes
    auto pal = Other("Pal", 77);
    auto monster = Monster(7);
    monster->startBattleFriendUserDataList = {pal};
    WorldMapDungeonRewardInfo sure;
    sure.asset.assetType = eAssetType::Item;
    sure.asset.itemID = eItemID::Lumber1;
    sure.asset.itemQuility = eItemQuality::C;
    sure.dropRate = 1.0f;
    sure.minDropCount = sure.maxDropCount = 4;
    monster->dungeonInfo->worldMapDungeonRewardList = {sure};
    game->StartWorldMapDungeon(monster);
    EXPECT_EQ(game->currentGameType, eGameType::WorldMapDungeon);
    EXPECT_EQ(game->GetTotalMemberCount(), 36);
    RunToBattle();
    EXPECT_FALSE(game->pause);
    EXPECT_FALSE(game->stopBattle);
    EXPECT_EQ(game->stage->text(), "WORLDMAP DUNGEON");
    ASSERT_FALSE(roster->enemyList.empty());
    EXPECT_EQ(TeamFlagsShown(), 1u);  // the friend's group carries its flag
    DropRequests();

    const size_t mails = user->mailData.mailList.size();
    data->savedDataResult = eServerResult::OK;
    Decide(eBattleResult::Win);
    EXPECT_EQ(game->battleResult, eBattleResult::Win);
    EXPECT_EQ(monster->dungeonInfo->clearedCount, 1);
    EXPECT_FALSE(monster->dungeonInfo->lastClearedTime.empty());
    ASSERT_EQ(game->rewardItemlist.size(), 1u);
    EXPECT_EQ(game->rewardItemlist[0].itemID, eItemID::Lumber1);
    EXPECT_EQ(game->rewardItemlist[0].amount, 4);
    ASSERT_EQ(user->mailData.mailList.size(), mails + 1);
    const MailInfo& mail = user->mailData.mailList.back();
    EXPECT_EQ(mail.title, Locale::Text("던전 클리어 보상"));
    ASSERT_EQ(mail.assetList.size(), 1u);
    EXPECT_EQ(mail.assetList[0].amount, 4);
    EXPECT_NE(data->savedDataResult, eServerResult::OK);  // a forced save was started
    EXPECT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_TRUE(roster->unitList.empty());

    DungeonInfoUI::DoExit();
    Run(4.0f);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(game->GetTotalMemberCount(), 9);
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(game->GetWorldMapDungeonUnit(), monster);  // kept until the next dungeon replaces it
}

TEST_F(WorldModesTest, WorldMapDungeonWithoutNetworkKeepsItsPotionsSavesAndGoesBackToTheLadder) {
    StorageManager* storage = StorageManager::Instance();
    storage->Init();
    ItemInfo::Ptr potion = ItemData::Instance()->GetItem(eItemID::RarePortionDefence)->ShallowCopy(true);
    potion->SetItemCount(2);
    storage->AddItem(potion);
    WorldMapDungeon* window = WorldMapDungeon::Instance();
    const auto offered = storage->GetPotionItemList({}, false);
    ASSERT_EQ(offered.size(), 1u);
    window->SelectPotionItems[1].Init(offered.front());
    window->UsePortion();
    EXPECT_EQ(storage->GetItemCount(*potion), 1);
    EXPECT_FLOAT_EQ(window->GetCalcPotionStatPlusRate(eStatType::MagicDefence), 1.5f);
    EXPECT_FLOAT_EQ(window->GetCalcPotionStatPlusRate(eStatType::Attack), 0.0f);
    EXPECT_TRUE(window->SelectPotionItems[0].isDisable);

    data->savedDataResult = eServerResult::OK;
    game->StartWorldMapDungeon(Monster(2));
    RunToBattle();
    // The battle never began: no result window, the potion back, a save asked for, the ladder again.
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    EXPECT_EQ(storage->GetItemCount(*potion), 2);
    EXPECT_FLOAT_EQ(window->GetCalcPotionStatPlusRate(eStatType::MagicDefence), 0.0f);
    EXPECT_NE(data->savedDataResult, eServerResult::OK);
    EXPECT_NE(Toast::Instance()->normalLabel->text().find("인터넷 연결을 확인하세요."), std::string::npos);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(WorldModesTest, IslandAgainstTheGuardianWaitsForTheCaptureAnswer) {
    // A loss shows its result at once and asks nothing.
    game->StartResourcesIslandVsCom(5, false);
    EXPECT_TRUE(PvPInfoUI::IsShow());
    RunToBattle();
    EXPECT_EQ(game->stage->text(), "Resource Island 5");
    Decide(eBattleResult::Lose);
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Lose);
    EXPECT_FALSE(game->waitingIslandCapture);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IslandOccupation), 0);
    PvPInfoUI::DoExit();
    Run(4.0f);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);

    // A win: no result until the answer; the first capture of the season brings the 12-hour shield
    // on top of the 3 hours still running; the achievement counts the level.
    user->userSaveData.islandShieldTime = Util::GetAddTime(3 * 3600);
    ServerNeverAnswers();
    game->StartResourcesIslandVsCom(5, true);
    RunToBattle();
    ASSERT_FALSE(roster->allyList.empty());
    ASSERT_FALSE(roster->enemyList.empty());
    ASSERT_FALSE(game->finishedBattle);
    Decide(eBattleResult::Win);
    DropRequests();
    EXPECT_TRUE(game->waitingIslandCapture);
    EXPECT_FALSE(PvPInfoUI::showResult);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IslandOccupation), 5);
    Run(1.0f);
    EXPECT_FALSE(PvPInfoUI::showResult);
    IslandDominationResultClass answer;
    answer.appliedFreeShield = true;
    game->OnResult(eServerAPIType::RequestIslandDomination, eServerResult::OK, std::any(answer));
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Win);
    EXPECT_EQ(BoxText(), Format::Str(Locale::Text("자원섬 {0} 레벨 점령에 성공했으며, 이번 시즌 첫 점령 성공으로 무료 쉴드 12시간이 적용 됩니다."), 5));
    EXPECT_NEAR(static_cast<double>(Util::GetDiffSec(user->userSaveData.islandShieldTime, Util::Now())), 15 * 3600, 30);
    EXPECT_FALSE(game->waitingIslandCapture);
}

TEST_F(WorldModesTest, AnIslandCaptureWithoutAnswerTimesOutAsFailed) {
    user->IncreaseIslandTicket(eIslandTicketType::Battle, true, 1);
    user->ConsumeIslandTicket(eIslandTicketType::Battle, true);
    const int bought = user->userSaveData.islandTicketPurchase;
    ServerNeverAnswers();
    game->StartResourcesIslandVsCom(2, true);
    RunToBattle();
    Decide(eBattleResult::Win);
    DropRequests();
    EXPECT_FALSE(PvPInfoUI::showResult);
    Run(29.0f);
    EXPECT_FALSE(PvPInfoUI::showResult);  // still waiting
    Run(1.5f);
    // Taken as a failed capture: the won result shown, the bought ticket back, the player told.
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Win);
    EXPECT_EQ(user->userSaveData.islandTicketPurchase, bought + 1);
    EXPECT_EQ(BoxText(), Locale::Text("다른 유저에 의해 이미 점령되어 더 이상 점령할 수 없습니다."));
    EXPECT_FALSE(game->waitingIslandCapture);
    // An answer that comes after all changes nothing.
    const std::string shield = user->userSaveData.islandShieldTime;
    IslandDominationResultClass late;
    late.appliedFreeShield = true;
    game->OnResult(eServerAPIType::RequestIslandDomination, eServerResult::OK, std::any(late));
    EXPECT_EQ(user->userSaveData.islandShieldTime, shield);
    EXPECT_EQ(user->userSaveData.islandTicketPurchase, bought + 1);
}

TEST_F(WorldModesTest, IslandAgainstAPlayerFightsTheOccupantsHeroes) {
    auto occupant = Other("Holder", 900);
    PlaceIslandFormation(*occupant);
    SaveDataClass record;
    record._userSaveData = occupant->userSaveData.ToJson();
    record._userCharacterData = occupant->userCharacterData.ToJson();
    data->SetOtherUserData(record);
    ServerNeverAnswers();
    game->StartResourcesIslandVsPlayer(3, 900, 41, false);
    EXPECT_EQ(game->islandBattleLogNo, 41);
    RunToBattle();
    EXPECT_EQ(game->stage->text(), "Resource Island 3");
    EXPECT_FALSE(roster->enemyList.empty());
    Decide(eBattleResult::Win);
    DropRequests();
    EXPECT_TRUE(game->pause);
    EXPECT_FALSE(roster->unitList.empty());  // the field stays until the finish routine
    EXPECT_TRUE(game->waitingIslandCapture);
    game->OnResult(eServerAPIType::SendIslandBattleWin, eServerResult::ERROR, std::any(std::string("taken")));
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(user->userSaveData.islandTicket, 1);  // the free ticket given back
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IslandOccupation), 3);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    PvPInfoUI::DoExit();
    Run(4.0f);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_FALSE(PvPInfoUI::IsShow());
}

TEST_F(WorldModesTest, GuildBattlesOfEachKindWithTheirSidesAndReturn) {
    user->userSaveData.no = 100;
    user->userSaveData.nickName = "Me";
    user->userGuildData.guildInfo.guildNo = 12;
    user->userGuildData.guildInfo.guildMasterNo = 100;
    SearchGuildBattleResultClass elite;
    elite.pvpNo = 55;
    elite.guildName = "Wolves";
    PvPUI::Create(engine::GameObject::Create("UI"));  // the battle menu's guild war tab holds the search
    Hub()->SetWhereFromGuildBattleData(eWhereFromBattleData::PvPMenu);
    Row(1).battleType = eGuildBattleType::Elite;
    Row(1).battleData = elite;
    Row(1).allyList = {Other("Pal", 101)};
    Row(1).opponentList = {Other("<b>Rival", 200)};
    Hub()->SetEnable(false);

    ServerNeverAnswers();
    game->StartGuildBattle(eGuildBattleType::Elite);
    EXPECT_EQ(game->currentGameType, eGameType::GuildEliteBattle);
    EXPECT_EQ(game->GetGuildBattleType(), eGuildBattleType::Elite);
    EXPECT_TRUE(PvPInfoUI::showOpponent);
    RunToBattle();
    DropRequests();
    EXPECT_EQ(game->stage->text(), "Guild Battle");
    const size_t n = user->userCharacterData.GetAllocatedCharacterList(-1).size();
    EXPECT_EQ(roster->allyList.size(), 2 * n);  // the elite member's group and the player's own
    EXPECT_EQ(roster->enemyList.size(), n);
    EXPECT_EQ(TeamFlagsShown(), 2u);
    Decide(eBattleResult::Win);
    EXPECT_TRUE(Row(1).searchButton->isEnabled()) << "the master may fight the elite battle";
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Win);
    EXPECT_TRUE(roster->unitList.empty());
    PvPInfoUI::DoExit();
    Run(4.0f);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_FALSE(WorldMapGuild::IsShow());  // started from the battle menu: back to its guild war tab

    // The head-hero battle: each member's head hero; a loss reports nothing; started from the guild
    // area, it returns there on tab 3.
    Hub()->SetWhereFromGuildBattleData(eWhereFromBattleData::GuildBattleMenu);
    Hub()->allyArmyData.position.positionList = {0, 100};  // the player in the second slot
    Row(0).opponentList = {Other("Rival", 200)};
    Hub()->SetEnable(false);
    WorldMapUI::Create(GameUI::Build());  // the map tab the return shows, as the game scene places it
    MainMenu::Instance()->Init();         // the tabs take their views, as at start-up
    WorldMap::SetShow(true);
    game->StartGuildBattle(eGuildBattleType::RepresentativeHero);
    EXPECT_EQ(game->currentGameType, eGameType::GuildHeadHeroBattle);
    RunToBattle();
    EXPECT_EQ(roster->allyList.size(), 1u);
    EXPECT_EQ(roster->enemyList.size(), 1u);
    EXPECT_EQ(roster->GetMineHero(), roster->allyList[0]->characterInfo);
    Decide(eBattleResult::Lose);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Lose);
    PvPInfoUI::DoExit();
    Run(4.0f);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(WorldMapGuild::CurrentTab(), 3);

    // Any other kind starts nothing.
    game->StartGuildBattle(eGuildBattleType::Normal);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_FALSE(game->pause);
}

// The damage meter's guild list and guild group hold raw pointers to the members' hero records: each
// start rebuilds the list from the battle's allies, and a new search drops both before the records go, so
// the meter's guild tab never reads a freed hero (the sanitizer build shows it).
TEST_F(WorldModesTest, TheDamageMetersGuildHeroesLiveNoLongerThanTheirRecords) {
    DPSUI* meter = DPSUI::Current() ? DPSUI::Current() : DPSUI::Build(engine::GameObject::Create("Meter"));
    auto allyHeroes = [&] {
        std::vector<const UserCharacterInfo*> heroes;
        for (Unit* unit : roster->allyList) heroes.push_back(unit->characterInfo);
        return heroes;
    };
    StartPalsHeadHeroBattle();
    ASSERT_EQ(roster->allyList.size(), 1u);
    EXPECT_EQ(meter->guildAllyList, allyHeroes());
    const UserCharacterInfo* pal = roster->allyList[0]->characterInfo;
    DPSManager::Instance()->AddHero(eGameType::GuildHeadHeroBattle, pal);  // as the guild tab counts it
    ASSERT_NE(DPSManager::Instance()->GetInfo(eGameType::GuildHeadHeroBattle, pal), nullptr);
    Decide(eBattleResult::Win);
    PvPInfoUI::DoExit();
    Run(4.0f);
    ASSERT_EQ(game->currentGameType, eGameType::Stage);

    // A new army reply replaces Pal's record: nothing of the meter points at it any more.
    Hub()->OnResult(eServerAPIType::RequestGuildArmy, eServerResult::OK, std::any(GuildArmyInfoClass{}));
    EXPECT_TRUE(meter->guildAllyList.empty());
    EXPECT_TRUE(DPSManager::Instance()->guildBattleDPSDict.empty());
    meter->ShowTab(3);  // the guild tab builds its rows from the list
    Run(0.5f);
    EXPECT_TRUE(meter->dpsItemList.empty());

    // The material dungeon's start takes its allies into the list as well. Clear during that battle keeps
    // the records and the list the battle reads; once it has ended, the next release drops both.
    PalInTheArmy();
    game->StartMaterialDungeon();
    RunToBattle();
    ASSERT_FALSE(roster->allyList.empty());
    EXPECT_EQ(meter->guildAllyList, allyHeroes());
    Hub()->Clear();
    EXPECT_EQ(meter->guildAllyList, allyHeroes());
    Run(0.5f);
    Decide(eBattleResult::Win);
    Run(8.0f);
    ASSERT_EQ(game->currentGameType, eGameType::Stage);
    Hub()->Clear();
    EXPECT_TRUE(meter->guildAllyList.empty());
}

// The guild refresh runs during battles: an army reply that replaces the members' records while a
// head-hero battle fights leaves the records its units read alive until the battle has ended (the
// sanitizer build reports any read of a freed one).
TEST_F(WorldModesTest, AnArmyReplyDuringAGuildBattleKeepsTheRecordsItsUnitsRead) {
    StartPalsHeadHeroBattle();
    ASSERT_EQ(roster->allyList.size(), 1u);
    Unit* pal = roster->allyList[0];
    ASSERT_EQ(pal->characterInfo->GetUserNickname(), "Pal");
    const int64_t attack = pal->GetStatLongValue(eStatType::Attack);

    GuildArmyInfoClass changed;  // Pal left: the army comes without Pal
    Hub()->OnResult(eServerAPIType::RequestGuildArmy, eServerResult::OK, std::any(changed));
    EXPECT_TRUE(Hub()->allyUserList.empty());
    Run(1.0f);  // every step reads the allies' stats
    EXPECT_EQ(pal->characterInfo->GetUserNickname(), "Pal");
    EXPECT_EQ(pal->GetStatLongValue(eStatType::Attack), attack);
    Decide(eBattleResult::Win);
    PvPInfoUI::DoExit();
    Run(4.0f);
    ASSERT_EQ(game->currentGameType, eGameType::Stage);
}
