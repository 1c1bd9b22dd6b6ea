// The resource-island season played by two devices on one local game server, by touch wherever a window's
// control takes one: island heroes placed in the team panel, the world map's region picker to the island map, the
// participation by the formation window, a guardian fight from island 1's window and its free shield, the
// other player's fight over the holder once the shield has run out, the loss notice at the holder's next
// heartbeat, the defence log, the storage's take-all and the cancel of the participation.
#include <chrono>

#include "DevSql.h"
#include "battlemenu/PvPInfoUI.h"
#include "core/GameOption.h"
#include "core/MainMenu.h"
#include "core/UtilTime.h"
#include "e2e/LaunchFixture.h"
#include "engine/Settings.h"
#include "heroes/AllHeroItem.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroUI.h"
#include "heroes/Position.h"
#include "heroes/PositionItem.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementItem.h"
#include "heroes/TeamManagementUI.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "server/SystemPopupManager.h"
#include "support/Missions.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/SimpleOK.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapScroll.h"
#include "worldmapmodes/IslandBattleFormation.h"
#include "worldmapmodes/IslandBattleHeroPositionItem.h"
#include "worldmapmodes/IslandBattleLog.h"
#include "worldmapmodes/IslandBattleLogItem.h"
#include "worldmapmodes/IslandTempStorage.h"
#include "worldmapmodes/NeedIslandParticipantTicket.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapIslandInformation.h"
#include "worldmapmodes/WorldMapIslandMessage.h"

namespace {

using K = eMessageBoxType;

class IslandSeasonRoad : public LaunchFixture {
protected:
    static MessageBoxManager* Stack() { return MessageBoxManager::Instance(); }
    template <class W>
    static W* Shown(eMessageBoxType kind) {
        engine::GameObject* go = Stack()->IsShowMessageBox(kind) ? Stack()->GetPopupObject(kind) : nullptr;
        return go ? go->GetComponent<W>() : nullptr;
    }
    static std::string WorldMapToast() {
        widgets::Label* l = Toast::Instance()->worldLabel.get();
        return l && l->gameObject()->activeInHierarchy() ? l->text() : "";
    }
    static std::string OKText() {
        SimpleOK* box = Shown<SimpleOK>(K::SimpleOK);
        return box && box->message ? box->message->text() : "<closed>";
    }
    void Play(double seconds) { ASSERT_TRUE(run->Play(seconds)) << run->failure(); }
    // A touch on the control, a frame after its window came up.
    void Touch(engine::GameObject* control) {
        ASSERT_TRUE(control);
        Play(0.05);
        engine::GameObject* reached = nullptr;
        widgets::Finger::Check(control, &reached);
        EXPECT_EQ(widgets::Finger::Tap(control), widgets::eTouchOutcome::Reached)
            << widgets::Finger::PathOf(control) << (reached ? " by " + widgets::Finger::PathOf(reached) : "");
    }
    template <class C>
    void Touch(const engine::Ref<C>& control) {
        ASSERT_TRUE(control);
        Touch(control->gameObject());
    }

    // A launch of that device, in Korean, past the beginner missions, the ladder held.
    void LaunchAs(const std::string& who) {
        device = who;
        LaunchToGame();
        HoldTheLadder();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
        testsupport::SetCurrentMission(eMissionID::Max);
    }

    // The encyclopedia sells the player a hero, and the team panel's island tab puts it on place A.
    UserCharacterInfo* PlaceIslandHero(eUnitID id) {
        data()->UpdateAsset(eAssetType::Jewel, 1000);
        UserCharacterInfo* hero = user()->userCharacterData.GetHero(id);
        EXPECT_TRUE(hero && !hero->purchased);
        if (!hero) return nullptr;
        MessageBoxManager* stack = MessageBoxManager::Instance();
        TouchMainMenu(eMainManu::Hero);
        TouchExpectingIt(Control("UI Root/HeroUI/Main/AllHeroList"));
        PlayUntil([] { return false; }, 0.3, 0.05);  // the window's touch layer
        AllHeroList* book = AllHeroList::Current();
        EXPECT_TRUE(book && book->inited);
        if (!book) return nullptr;
        engine::GameObject* card = nullptr;
        for (const auto& r : book->allHeroList)
            if (r && r->GetHero() == hero) card = r->gameObject()->FindChild("Button");
        EXPECT_TRUE(card);
        if (!card) return nullptr;
        ScrollToReach(card);
        TouchExpectingIt(card);
        TouchExpectingIt(book->purchaseObject.get());
        PlayUntil([] { return false; }, 0.3, 0.05);  // the question's touch layer
        if (engine::GameObject* ask = stack->GetPopupObject(K::NeedAssetQuestion))
            TouchExpectingIt(ask->GetComponent<NeedAssetQuestion>()->buttonOK->gameObject());
        EXPECT_TRUE(hero->purchased);
        PlayUntil([] { return false; }, 0.3, 0.05);
        TouchExpectingIt(Control("UI Root/MessageBoxManager/AllHeroList/Body/Close"));

        PlayUntil([] { return false; }, 0.3, 0.05);
        TouchExpectingIt(Control("UI Root/HeroUI/Main/TeamManagement"));
        EXPECT_TRUE(TeamManagementUI::IsShow());
        TeamManagementUI* panel = TeamManagementUI::Current();
        TouchExpectingIt(panel->teamTypeButton[1]->gameObject());  // the island team
        EXPECT_TRUE(run->Play(0.3)) << run->failure();  // the hero list comes 0.1 s later
        engine::GameObject* entry = nullptr;
        for (const auto& r : panel->heroList->teamManagementItemList)
            if (r && r->GetHero() == hero) entry = r->gameObject()->FindChild("Button");
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        if (widgets::Finger::Check(entry) != widgets::eTouchOutcome::Reached) ScrollToReach(entry);
        TouchExpectingIt(entry);
        TouchExpectingIt(panel->position->positionItem[0]->gameObject()->FindChild("Button"));
        TouchExpectingIt(panel->applyFrame.get());
        EXPECT_TRUE(Stack()->IsShowMessageBox(K::SimpleConfirm));  // the island heroes' silver levels reset
        PlayUntil([] { return false; }, 0.3, 0.05);
        TouchExpectingIt(Control("UI Root/MessageBoxManager/SimpleConfirm/Body/ButtonOK"));
        EXPECT_EQ(hero->islandPosition, eUnitPosition::A);
        return hero;
    }

    // The world map tab, its region picker and the island on it.
    WorldMapIsland* GoToTheIsland() {
        Stack()->CloseAll();
        if (!WorldMap::IsShow()) Touch(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::WorldMap)]->gameObject());
        WorldMap* map = WorldMap::Live();
        EXPECT_TRUE(map && WorldMap::IsShow());
        if (!map) return nullptr;
        Touch(map->worldMapTitleContainer->FindChild("Region"));
        WorldMapScroll* picker = Shown<WorldMapScroll>(K::WorldMapScroll);
        EXPECT_TRUE(picker);
        if (!picker) return nullptr;
        Touch(picker->gameObject()->FindChild("Body")->FindChild("Island"));
        EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
        WorldMapIsland* screen = WorldMapIsland::Current();
        EXPECT_TRUE(screen && screen->cloudContainer->activeInHierarchy());
        return screen;
    }

    // The participation button opens the formation window with the island hero; its apply joins.
    void Join(WorldMapIsland* screen, UserCharacterInfo* hero) {
        Touch(screen->participantButton);
        IslandBattleFormation* formation = Shown<IslandBattleFormation>(K::IslandBattleFormation);
        ASSERT_TRUE(formation);
        EXPECT_EQ(formation->heroPositions[0]->GetHero(), hero);
        Touch(formation->applyButton);
        ASSERT_TRUE(PlayUntil([] { return user()->userSaveData.participateIsland; }, 10, 0.05));
        EXPECT_EQ(WorldMapToast(), "자원섬 점령전에 참가되었습니다.");
        EXPECT_FALSE(Stack()->IsActiveMessageBox());
    }

    // Island `level`'s window from its button, on its occupation tab once the first page is in.
    WorldMapIslandInformation* OpenIsland(WorldMapIsland* screen, int level) {
        Stack()->CloseAll();
        Touch(screen->islandButtons[static_cast<size_t>(level - 1)]);
        WorldMapIslandInformation* w = Shown<WorldMapIslandInformation>(K::WorldMapIslandInformation);
        EXPECT_TRUE(w);
        if (!w || !PlayUntil([w] { return w->isEnable; }, 10, 0.05)) return nullptr;
        Touch(w->tabLabel[1]->gameObject()->parent());
        EXPECT_TRUE(run->Play(0.2)) << run->failure();  // the rows come 0.1 s later
        return w;
    }

    // Plays the island battle to its result, the heroes kept standing, then leaves it for the ladder.
    void WinTheIslandBattle(eGameType type) {
        GameManager* game = GameManager::Instance();
        ASSERT_TRUE(PlayUntil([&] { return game->currentGameType == type && !roster()->enemyList.empty(); }, 10));
        for (int i = 0; i < 10 && !game->finishedBattle; ++i) {
            for (Unit* ally : roster()->allyList) {
                ally->SetHP(1'000'000'000);
                ally->maxHP = 1'000'000'000;
            }
            Play(0.5);
        }
        if (!game->finishedBattle)
            for (Unit* enemy : roster()->enemyList) enemy->SetHP(0);
        ASSERT_TRUE(PlayUntil([&] { return game->finishedBattle; }, 10, 0.1));
        ASSERT_EQ(game->battleResult, eBattleResult::Win);
        ASSERT_TRUE(PlayUntil([] { return PvPInfoUI::showResult; }, 10, 0.1));  // the capture's answer came
        if (Stack()->IsActiveMessageBox()) Stack()->CloseMessageBox(eMessageBoxResult::Confirm);
        Play(2);  // the save after the answer
        TouchExpectingIt(ResultsConfirm());
        ASSERT_TRUE(PlayUntil([&] { return game->currentGameType == eGameType::Stage; }, 10));
        HoldTheLadder();
    }

    void Heartbeat() {
        SystemPopupManager* popups = SystemPopupManager::Instance();
        popups->CheckConnect(true);
        ASSERT_TRUE(PlayUntil([popups] { return popups->canSendCheckConnect; }, 10, 0.05));
        Play(0.1);
    }

    int64_t HolderOf(int64_t userNo) {
        auto row = server.store().Locked(
            [&](devserver::DevSql& sql) { return sql.One("SELECT islandLevel FROM island_holders WHERE userNo = ?1", {userNo}); });
        return row ? row->Int(0) : 0;
    }
};

TEST_F(IslandSeasonRoad, TwoPlayersFightForIslandOneAndTheLoserCollectsAndLeaves) {
    wallLimitSeconds = 120;
    using namespace std::chrono;
    // Mid-month: the local server's island season is a calendar month and must not end in between.
    const sys_seconds start = sys_days{year{2031} / 5 / 10} + hours{8};
    ServerClockAt(start);

    // ---- A: island hero, the region picker, participation
    LaunchAs("clientA");
    const int64_t a = user()->GetUserNo();
    UserCharacterInfo* heroA = PlaceIslandHero(eUnitID::Hknight);
    ASSERT_TRUE(heroA);
    WorldMapIsland* screen = GoToTheIsland();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ticketLabel[0]->text(), "3");  // the heartbeat's free battle tickets
    Join(screen, heroA);

    // ---- island 1: room for ten, the guardian fought with one of the three free tickets, the shield
    WorldMapIslandInformation* island = OpenIsland(screen, 1);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->infoMaximumCount->text(), "수용 인원: 0/10");
    ASSERT_TRUE(island->buttonFightWithMonster->isEnabled());
    Touch(island->buttonFightWithMonster);
    ASSERT_TRUE(PlayUntil([] { return !Stack()->IsShowMessageBox(K::WorldMapIslandInformation); }, 10, 0.05));
    EXPECT_EQ(user()->userSaveData.islandTicket, 2);
    WinTheIslandBattle(eGameType::ResourcesIslandVSCom);
    EXPECT_EQ(HolderOf(a), 1);
    const int64_t shield = Util::GetDiffSec(user()->userSaveData.islandShieldTime, Util::Now());
    EXPECT_GT(shield, 11 * 3600);
    EXPECT_LE(shield, 12 * 3600);
    Heartbeat();
    EXPECT_EQ(user()->userSaveData.islandTicket, 2);  // the server counts the same

    // ---- B joins the same way; 12 hours on, A's row shows its fight button and B wins the island
    LaunchAs("clientB");
    const int64_t b = user()->GetUserNo();
    UserCharacterInfo* heroB = PlaceIslandHero(eUnitID::Hknight);
    ASSERT_TRUE(heroB);
    screen = GoToTheIsland();
    ASSERT_TRUE(screen);
    Join(screen, heroB);
    island = OpenIsland(screen, 1);
    ASSERT_TRUE(island);
    {
        auto rows = island->tabList[1].GridObject()->children();
        ASSERT_EQ(rows.size(), 1u);
        auto* row = rows[0]->GetComponent<WorldMapIslandInformationUserItem>();
        EXPECT_EQ(row->userInfo.userNo, a);
        EXPECT_FALSE(row->buttonFightContainer->activeSelf());  // shielded
    }
    // B comes back to the game 12 hours later.
    ServerClockAt(start + hours{12} + minutes{10});
    LaunchAs("clientB");
    EXPECT_TRUE(user()->userSaveData.participateIsland);  // saved with the join
    screen = GoToTheIsland();
    ASSERT_TRUE(screen);
    island = OpenIsland(screen, 1);
    ASSERT_TRUE(island);
    auto rows = island->tabList[1].GridObject()->children();
    ASSERT_EQ(rows.size(), 1u);
    auto* rowA = rows[0]->GetComponent<WorldMapIslandInformationUserItem>();
    ASSERT_TRUE(rowA->buttonFightContainer->activeSelf());
    ASSERT_TRUE(rowA->fightButton->isEnabled());
    Touch(rowA->fightButton);
    ASSERT_TRUE(PlayUntil([] { return GameManager::Instance()->currentGameType == eGameType::ResourcesIslandVsPlayer; }, 10, 0.05));
    EXPECT_GT(GameManager::Instance()->islandBattleLogNo, 0);  // the fight's battle log, opened by the server
    EXPECT_EQ(GameManager::Instance()->islandBattleOpponentUserNo, a);
    WinTheIslandBattle(eGameType::ResourcesIslandVsPlayer);
    EXPECT_EQ(HolderOf(b), 1);
    EXPECT_EQ(HolderOf(a), 0);

    // ---- A: the loss notice at the next heartbeat, its text, the stored log number
    LaunchAs("clientA");
    Heartbeat();
    ASSERT_TRUE(PlayUntil([] { return WorldMapIslandMessage::IsShow(); }, 10, 0.1));
    const int season = user()->islandData.GetCurrentSeason();
    Stack()->CloseAll();  // the launch's offline result is put away first
    Touch(WorldMapIslandMessage::Live()->icon);
    EXPECT_EQ(OKText(), "내 자원섬을 다른 유저에게 빼앗겨 자원 획득이 중단 됐습니다.");
    Stack()->CloseMessageBox(eMessageBoxResult::Confirm);
    const int lostLog = engine::Settings::GetInt("IslandMessageLog" + std::to_string(season), 0);
    EXPECT_GT(lostLog, 0);
    Heartbeat();
    Heartbeat();
    EXPECT_FALSE(WorldMapIslandMessage::IsShow());

    // ---- A's defence log and storage
    screen = GoToTheIsland();
    ASSERT_TRUE(screen);
    Touch(screen->gameObject()->FindChild("BattleLog"));
    IslandBattleLog* log = Shown<IslandBattleLog>(K::IslandBattleLog);
    ASSERT_TRUE(log);
    ASSERT_TRUE(PlayUntil([log] { return !log->list.empty(); }, 10, 0.05));
    std::vector<std::string> results;
    for (engine::GameObject* go : log->scroll.GridObject()->children())
        if (auto* row = go->GetComponent<IslandBattleLogItem>()) results.push_back(row->result->text());
    EXPECT_EQ(results, std::vector<std::string>{"패배"});

    const auto boxes = user()->islandStorageData.storageInfoList;
    ASSERT_EQ(boxes.size(), 12u);  // the hours held, caught up at this launch
    for (const auto& box : boxes) {
        ASSERT_GE(box->assets.size(), 2u);
        EXPECT_EQ(box->assets[0].amount, 50000);  // silver
        EXPECT_EQ(box->assets[1].amount, 25000);  // gold, halved on main server 99
    }
    const int64_t silver = data()->GetAssetAmount(eAssetType::Silver), gold = data()->GetAssetAmount(eAssetType::Gold);
    Stack()->CloseAll();
    Touch(screen->gameObject()->FindChild("Storage"));
    IslandTempStorage* storage = Shown<IslandTempStorage>(K::IslandTempStorage);
    ASSERT_TRUE(storage);
    Play(0.2);
    EXPECT_EQ(storage->storageItemList.size(), 12u);
    Touch(storage->getAllButton);
    Play(0.2);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Silver), silver + 12 * 50000);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 12 * 25000);

    // ---- A's cancel spends the season's one cancel ticket
    Stack()->CloseAll();
    ASSERT_EQ(user()->userSaveData.islandParticipantTicket, 1);
    Touch(screen->participantButton);
    NeedIslandParticipantTicket* cancel = Shown<NeedIslandParticipantTicket>(K::NeedIslandParticipantTicket);
    ASSERT_TRUE(cancel);
    Touch(cancel->buttonOK);
    ASSERT_TRUE(PlayUntil([] { return !user()->userSaveData.participateIsland; }, 10, 0.05));
    EXPECT_EQ(WorldMapToast(), "자원섬 점령전에 참가 취소 되었습니다.");
    EXPECT_EQ(user()->userSaveData.islandParticipantTicket, 0);
    Heartbeat();
    EXPECT_EQ(user()->userSaveData.islandParticipantTicket, 0);  // the server spent it too
    EXPECT_FALSE(user()->userSaveData.participateIsland);
}

}  // namespace
