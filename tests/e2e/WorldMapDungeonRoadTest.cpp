// The world-map dungeons on the whole road against the local game server: a touch on a dungeon monster
// opens its window with the three other stored players chosen, auto-select loads the defence potion, the
// start takes one ticket once the team-mates' records have come, the battle runs with their heroes and the
// player's heroes' defence 70 % higher, and the win mails its reward and closes the monster for a day; a
// failed team-mate reply costs nothing. The
// infinity entry's window starts a run with a potion whose icon shows in the battle.
#include <set>

#include "core/Locale.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "items/ItemData.h"
#include "player/StorageManager.h"
#include "player/UserCharacterInfo.h"
#include "social/MailInfo.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "worldmap/PotionBuffItem.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/DungeonFriendItem.h"
#include "worldmapmodes/RemainProgressItem.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

using widgets::eTouchOutcome;
using widgets::Finger;

constexpr int kTeamMateList = 40;  // the request types' numbers, as the server counts them

class WorldMapDungeonRoad : public LaunchFixture {
protected:
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    void StorePotion(eItemID id) {
        ItemInfo::Ptr potion = ItemData::Instance()->GetItem(id)->ShallowCopy(true);
        potion->SetItemCount(1);
        StorageManager::Instance()->AddItem(potion);
    }
    void ShowTheMap() {
        MessageBoxManager::Instance()->CloseAll();
        engine::GameObject* tab = MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::WorldMap)]->gameObject();
        // After a battle the menu takes touches again once the ladder is back.
        EXPECT_TRUE(PlayUntil([tab] { return Finger::Check(tab) == eTouchOutcome::Reached; }, 10));
        EXPECT_EQ(Finger::Tap(tab), eTouchOutcome::Reached);
        ASSERT_TRUE(run->Play(0.2)) << run->failure();  // the touch layer follows a frame later
    }
    static void Touch(engine::GameObject* control) {
        ASSERT_TRUE(control);
        EXPECT_EQ(Finger::Tap(control), eTouchOutcome::Reached) << Finger::PathOf(control);
    }
    static void Touch(const engine::Ref<widgets::Button>& button) {
        ASSERT_TRUE(button);
        Touch(button->gameObject());
    }
    static int64_t Defence(Unit* hero) { return hero->characterInfo->GetTotalStatLongValue(eStatType::Defence); }
};

TEST_F(WorldMapDungeonRoad, AMonstersWindowStartsTheBattleWithThreeStoredPlayersAndADefencePotion) {
    wallLimitSeconds = 180;
    std::set<int> friends;
    for (const char* other : {"f1", "f2", "f3"}) {
        device = other;
        LaunchToGame();
        SaveAndWait();
        friends.insert(user()->GetUserNo());
    }
    device = "client";
    LaunchToGame();
    HoldTheLadder();
    ShowTheMap();
    WorldMap* map = WorldMap::Instance();
    ASSERT_TRUE(PlayUntil([&] { return map->GetBattleFriendList().size() == 3; }, 5)) << "the map's list of other players";
    StorePotion(eItemID::PortionDefence);
    data()->UpdateAsset(eAssetType::DungeonTicket, 3);  // a new player holds none
    const int64_t tickets = data()->GetAssetAmount(eAssetType::DungeonTicket);

    // A touch on the first dungeon's monster.
    ASSERT_EQ(map->enemyList.size(), 13u);
    WorldMapUnit* monster = map->enemyList[0].get();
    Touch(monster->touchArea.get());
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    ASSERT_TRUE(run->Play(0.2)) << run->failure();
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapDungeon>();
    ASSERT_EQ(window->dungeonFriendList.size(), 3u);
    for (const auto& row : window->dungeonFriendList) {
        EXPECT_TRUE(row->IsSelected());
        EXPECT_EQ(friends.count(row->userData.userNo), 1u);
    }
    Touch(window->autoSelectButton);
    ASSERT_FALSE(window->SelectPotionItems[0].IsEmpty());
    EXPECT_EQ(window->SelectPotionItems[0].item->itemID, eItemID::PortionDefence);

    // The start: the ticket only once the team-mates' records have come back.
    Touch(window->startButton);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), tickets);
    ASSERT_TRUE(PlayUntil([&] { return game()->currentGameType == eGameType::WorldMapDungeon; }, 5));
    EXPECT_EQ(server.Count(kTeamMateList), 1);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), tickets - 1);
    EXPECT_EQ(StorageManager::Instance()->GetItemCount(eItemID::PortionDefence), 0);
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    ASSERT_TRUE(PlayUntil([] { return Fighting(eGameType::WorldMapDungeon); }, 5));

    // Beside the player's heroes fight the three friends' heroes; the player's defence is 70 % higher.
    std::set<int> fighting;
    Unit* mine = nullptr;
    for (Unit* ally : roster()->allyList) {
        if (!ally->characterInfo || !ally->characterInfo->userData) continue;
        const int owner = ally->characterInfo->userData->GetUserNo();
        if (owner == user()->GetUserNo()) mine = ally;
        else fighting.insert(owner);
    }
    EXPECT_EQ(fighting, friends);
    ASSERT_NE(mine, nullptr);
    const int64_t withPotion = Defence(mine);
    game()->currentGameType = eGameType::Stage;  // the same hero outside the dungeon's battle
    const int64_t without = Defence(mine);
    game()->currentGameType = eGameType::WorldMapDungeon;
    ASSERT_GT(without, 0);
    // 70 % more, the added part taken to the nearest whole number.
    EXPECT_NEAR(static_cast<double>(withPotion), 1.7 * static_cast<double>(without), 0.5) << withPotion << " " << without;
    ASSERT_TRUE(PlayUntil([] { return game()->potionBuffGrid->gameObject()->childCount() == 1; }, 2)) << "its icon";

    // The win: the reward by mail, and the monster closed for a day.
    WeakenTheEnemies();
    ASSERT_TRUE(PlayUntil([] { return game()->finishedBattle; }, 30));
    ASSERT_EQ(game()->battleResult, eBattleResult::Win);
    ASSERT_FALSE(user()->mailData.mailList.empty());
    EXPECT_EQ(user()->mailData.mailList.back().title, Locale::Text("던전 클리어 보상"));
    ASSERT_TRUE(run->Play(1)) << run->failure();  // the result pops in
    TouchExpectingIt(ResultsConfirm());
    ShowTheMap();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_FALSE(monster->GetDungeonInfo()->CanEnter());
    RemainProgressItem* marker = monster->remainProgressItem.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->content->activeSelf());
    // A day less the seconds since the win, in its largest unit.
    EXPECT_EQ(marker->remainTime->text(), "23" + Locale::Text("시"));
}

TEST_F(WorldMapDungeonRoad, AFailedTeamMateReplyKeepsTheTicketAndTheWindowOpen) {
    wallLimitSeconds = 150;
    for (const char* other : {"f1", "f2", "f3"}) {
        device = other;
        LaunchToGame();
        SaveAndWait();
    }
    device = "client";
    LaunchToGame();
    HoldTheLadder();
    ShowTheMap();
    WorldMap* map = WorldMap::Instance();
    ASSERT_TRUE(PlayUntil([&] { return map->GetBattleFriendList().size() == 3; }, 5));
    data()->UpdateAsset(eAssetType::DungeonTicket, 3);
    const int64_t tickets = data()->GetAssetAmount(eAssetType::DungeonTicket);
    Touch(map->enemyList[0]->touchArea.get());
    ASSERT_TRUE(run->Play(0.2)) << run->failure();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapDungeon>();
    server.SetFault(kTeamMateList, {devserver::FaultKind::ErrorStatus, 0, 500});
    Touch(window->startButton);
    ASSERT_TRUE(PlayUntil([&] { return server.Count(kTeamMateList) == 1 && !window->startBattle; }, 5));
    server.ClearFaults();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::DungeonTicket), tickets);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_TRUE(window->closeButton->isEnabled());
    EXPECT_EQ(window->buttonLabels[0]->text(), Locale::Text("전투 시작"));
    EXPECT_EQ(game()->currentGameType, eGameType::Stage);
}

TEST_F(WorldMapDungeonRoad, TheInfinityEntryStartsARunWithAPotionWhoseIconShows) {
    wallLimitSeconds = 90;
    LaunchToGame();
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 500);
    HoldTheLadder();
    ShowTheMap();
    StorePotion(eItemID::RarePortionAttackStamina);
    WorldMap* map = WorldMap::Instance();
    engine::GameObject* entry = map->mapObjects[0]->FindChild("InfinityDungeon");
    ASSERT_NE(entry, nullptr);
    Touch(entry);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapInfinityDungeon));
    ASSERT_TRUE(run->Play(0.2)) << run->failure();
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapInfinityDungeon>();
    ASSERT_TRUE(window->buttonsContainer[0]->activeSelf()) << "open today";
    Touch(window->autoSelectButton);
    Touch(window->startButton);
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::WorldMapInfinityDungeon));
    ASSERT_TRUE(PlayUntil([] { return Fighting(eGameType::InfinityDungeon); }, 5));
    ASSERT_TRUE(PlayUntil([] { return game()->potionBuffGrid->gameObject()->childCount() == 1; }, 2));
    auto* icon = game()->potionBuffGrid->gameObject()->GetChild(0)->GetComponent<PotionBuffItem>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->item->itemID, eItemID::RarePortionAttackStamina);
    EXPECT_EQ(StorageManager::Instance()->GetItemCount(eItemID::RarePortionAttackStamina), 0);
}

}  // namespace
