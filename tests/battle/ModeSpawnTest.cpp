// The spawns of the game modes beside the stage ladder, each started as its mode's start does (the game
// type first, then the roster's spawns) and run on the driver's fixed step: the battle-menu dungeon's boss,
// the training dummies, the world-map dungeon with a friend, both guild battles, the material dungeon's
// heroes with its penalty entry, and the raid with its formation, steering and leader changes. Other
// players' nicknames are shown as plain text, never read for label codes.
#include <memory>

#include "battle/BattleFixture.h"
#include "battle/TeamFlag.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/Raid.h"
#include "combat/HeroNickname.h"
#include "core/DeviceManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "heroes/HeroUI.h"
#include "heroes/TeamManagementUI.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

using P = eUnitPosition;

namespace {

engine::Vector2 WorldXY(const engine::GameObject* go) {
    const engine::Vector3 p = go->transform().position();
    return {p.x, p.y};
}

void ExpectAt(engine::Vector2 actual, engine::Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

bool RingShown(const Unit* u) { return u->selectRing && u->selectRing->gameObject()->activeSelf(); }

}  // namespace

class ModeSpawnTest : public BattleTest {
protected:
    void TearDown() override {
        TeamManagementUI::isShow = false;
        BattleTest::TearDown();
    }
    void Start(eGameType gameType) {
        roster->DestroyAll();
        game->SetCurrentGameType(gameType);
        game->finishedBattle = false;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // Runs until the battle is decided, at most `seconds` of engine time.
    bool RunToResult(int seconds) {
        for (int i = 0; i < 60 * seconds && !game->finishedBattle; ++i) engine::Engine::Step();
        return game->finishedBattle;
    }
    // Another player's state as the server sends it: a new player's heroes, a nickname and a number.
    static std::shared_ptr<UserData> Other(const std::string& nickname, int userNo) {
        auto other = std::make_shared<UserData>();
        other->userSaveData.nickName = nickname;
        other->userSaveData.no = userNo;
        return other;
    }
    // The labels of one kind under the flag container, in creation order.
    template <class C>
    std::vector<C*> UnderFlagContainer() const {
        std::vector<C*> found;
        engine::GameObject* container = roster->flagContainer.get();
        for (size_t i = 0; i < container->childCount(); ++i)
            if (auto* c = container->GetChild(i)->GetComponent<C>()) found.push_back(c);
        return found;
    }
    std::vector<TeamFlag*> Flags() const { return UnderFlagContainer<TeamFlag>(); }
    std::vector<HeroNickname*> Nicknames() const { return UnderFlagContainer<HeroNickname>(); }
    engine::GameObject* AllyAnchor(int group, int child) const {
        return roster->worldMapPositionAlly->GetChild(static_cast<size_t>(group))->GetChild(static_cast<size_t>(child));
    }
    size_t FormationSize() const { return user->userCharacterData.GetAllocatedCharacterList(-1).size(); }
};

TEST_F(ModeSpawnTest, DungeonBossAndTrainingDummies) {
    auto dungeon = std::make_shared<DungeonInfo>();
    dungeon->dungeonType = eDungeonType::DragonLair;
    game->dungeon = dungeon;
    game->dungeonLevel = 1;
    Start(eGameType::Dungeon);
    roster->CreateUnit(eUnitTeam::Ally, false);
    roster->CreateBoss();
    ASSERT_EQ(roster->enemyList.size(), 1u);
    const Unit* boss = roster->enemyList[0];
    EXPECT_EQ(boss->unitID, eUnitID::DragonBoss);
    EXPECT_EQ(boss->unitPosition, P::E);
    EXPECT_EQ(boss->unitLevelType, eUnitLevelType::DungeonBoss);
    EXPECT_FLOAT_EQ(boss->effectScale, 2.0f);
    EXPECT_EQ(boss->diffLevel, 1);  // level 1 fights at difficulty 1 on every server
    EXPECT_TRUE(RingShown(boss));
    RunUntilReady();
    EXPECT_TRUE(roster->IsAllReadyToBattle());

    game->positionInfo.position = {true, false, false, false, true, false, false, false, true};
    Start(eGameType::Training);
    roster->CreateUnit(eUnitTeam::Ally, false);
    roster->CreateTrainingEnemy();
    ASSERT_EQ(roster->enemyList.size(), 3u);
    const P slots[] = {P::A, P::E, P::I};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(roster->enemyList[i]->unitID, eUnitID::Dummy);
        EXPECT_EQ(roster->enemyList[i]->unitPosition, slots[i]);
        EXPECT_EQ(roster->enemyList[i]->unitLevelType, eUnitLevelType::Normal);
    }
    // Twenty seconds of blows: the dummies stand idle, refill and never fall, so nothing is decided.
    Run(60 * 20);
    EXPECT_FALSE(game->finishedBattle);
    ASSERT_EQ(roster->enemyList.size(), 3u);
    for (const Unit* dummy : roster->enemyList) EXPECT_EQ(dummy->unitState, eUnitState::IDLE);
}

TEST_F(ModeSpawnTest, WorldMapDungeonWithAFriend) {
    auto pal = Other("[ff0000]Pal[-]", 777);
    auto fought = std::make_shared<WorldMapDungeonBattle>();
    fought->dungeonInfo = std::make_shared<WorldMapDungeonInfo>();
    fought->dungeonInfo->level = 3;
    fought->dungeonInfo->unitList = {eUnitID::Siegeyeti, eUnitID::Minotaur};
    fought->startBattleFriendUserDataList = {pal};
    game->worldMapDungeon = fought;

    Start(eGameType::WorldMapDungeon);
    roster->CreateWorldMapHero({pal.get()});
    roster->CreateWorldMapDungeonBoss();
    EXPECT_EQ(roster->GetWorldMapDungeonInfo(), fought->dungeonInfo.get());

    // The friend's formation is group 0 with a blue ring, the player's own group 1 with a white one.
    const size_t n = FormationSize();
    ASSERT_EQ(roster->allyList.size(), 2 * n);
    for (size_t i = 0; i < roster->allyList.size(); ++i) {
        const Unit* u = roster->allyList[i];
        const int group = i < n ? 0 : 1;
        const engine::Vector2 anchor = WorldXY(AllyAnchor(group, static_cast<int>(u->unitPosition) - 1));
        ExpectAt(u->initPos, {anchor.x, anchor.y + 3.52f}, "ally " + std::to_string(i));
        EXPECT_TRUE(RingShown(u));
        const engine::Color ring = group == 0 ? engine::Color{0, 23 / 255.0f, 1, 1} : engine::Color::white();
        EXPECT_EQ(u->selectRingColor, ring) << i;
    }
    EXPECT_EQ(roster->allyList[0]->characterInfo->userData, pal.get());

    ASSERT_EQ(roster->enemyList.size(), 2u);
    const float scales[] = {2.0f, 3.0f};
    for (size_t i = 0; i < 2; ++i) {
        const Unit* u = roster->enemyList[i];
        EXPECT_EQ(u->unitPosition, static_cast<P>(i + 1));
        EXPECT_EQ(u->unitLevelType, eUnitLevelType::WorldMapDungeonBoss);
        EXPECT_FLOAT_EQ(u->orgScale, scales[i]);
        const engine::Vector2 anchor = WorldXY(roster->worldMapPositionEnemy->GetChild(i)->GetChild(0));
        ExpectAt(u->initPos, {anchor.x, anchor.y + 3.52f}, "boss " + std::to_string(i));
        EXPECT_EQ(u->diffLevel, 860);  // 280 × 3 + 20 on server group 1
    }

    // One flag, the friend's, flag01, with the nickname as it came.
    const std::vector<TeamFlag*> flags = Flags();
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]->flagIndex, 0);
    EXPECT_EQ(flags[0]->userData, pal.get());
    EXPECT_EQ(flags[0]->flag->spriteName(), "flag01");
    EXPECT_EQ(flags[0]->nickname->text(), "[ff0000]Pal[-]");
    EXPECT_FALSE(flags[0]->nickname->supportEncoding());

    RunUntilReady();
    Run(120);
    EXPECT_EQ(roster->unitList.size(), 2 * n + 2);
    roster->DestroyAll();
    Run(1);
    EXPECT_EQ(roster->flagContainer->childCount(), 0u);
}

TEST_F(ModeSpawnTest, GuildBattlesPlaceBothSidesAndShowNicknamesAsPlainText) {
    user->userSaveData.no = 100;
    user->userSaveData.nickName = "Me";
    auto rival = Other("<b>[00ff00]Rival", 200);

    Start(eGameType::GuildHeadHeroBattle);
    roster->CreateGuildBattleRepHero({user}, eUnitTeam::Ally);
    roster->CreateGuildBattleRepHero({nullptr, rival.get()}, eUnitTeam::Enemy);
    ASSERT_EQ(roster->allyList.size(), 1u);
    ASSERT_EQ(roster->enemyList.size(), 1u);
    const Unit* mine = roster->allyList[0];
    const Unit* theirs = roster->enemyList[0];
    const engine::Vector2 a0 = WorldXY(roster->guildBattlePosAllyContainer[0].get());
    const engine::Vector2 a1 = WorldXY(roster->guildBattlePosAllyContainer[1].get());
    ExpectAt(mine->initPos, {a0.x, a0.y + 3.52f}, "own head hero");
    ExpectAt(theirs->initPos, {-a1.x, a1.y + 3.52f}, "rival's head hero, mirrored");  // the null user kept its index
    EXPECT_TRUE(mine->characterInfo->isMyHero);
    EXPECT_FALSE(theirs->characterInfo->isMyHero);
    EXPECT_EQ(theirs->characterInfo->userNickname, "<b>[00ff00]Rival");
    EXPECT_EQ(theirs->characterInfo->userNo, 200);
    EXPECT_EQ(mine->selectRingColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(theirs->selectRingColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(roster->GetMineHero(), mine->characterInfo);

    std::vector<HeroNickname*> labels = Nicknames();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1]->nickname->text(), "<b>[00ff00]Rival");
    EXPECT_FALSE(labels[1]->nickname->supportEncoding());
    EXPECT_EQ(labels[1]->unit.get(), theirs);

    // The fight runs; a fallen head hero's label hides on its next frame, before the decided battle
    // clears the field.
    RunUntilReady();
    roster->enemyList[0]->SetHP(0);
    Run(1);
    EXPECT_FALSE(labels[1]->gameObject()->activeSelf());
    EXPECT_TRUE(labels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(RunToResult(5));
    EXPECT_EQ(game->battleResult, eBattleResult::Win);

    // The elite battle: each listed player is a group with a flag; only the player's side adds its own
    // formation, and the enemy side stands mirrored.
    auto pal = Other("Pal", 300);
    Start(eGameType::GuildEliteBattle);
    roster->CreateGuildBattleEliteHero({pal.get()}, eUnitTeam::Ally);
    roster->CreateGuildBattleEliteHero({rival.get()}, eUnitTeam::Enemy);
    const size_t n = FormationSize();
    EXPECT_EQ(roster->allyList.size(), 2 * n);
    ASSERT_EQ(roster->enemyList.size(), n);
    for (const Unit* u : roster->enemyList) {
        const engine::Vector2 anchor = WorldXY(AllyAnchor(0, static_cast<int>(u->unitPosition) - 1));
        ExpectAt(u->initPos, {-anchor.x, anchor.y + 3.52f}, "elite enemy");
    }
    const std::vector<TeamFlag*> flags = Flags();
    ASSERT_EQ(flags.size(), 2u);
    const engine::Vector2 flagAnchor = WorldXY(AllyAnchor(0, 9));
    ExpectAt(WorldXY(flags[0]->gameObject()), {flagAnchor.x, flagAnchor.y + 4.52f}, "ally flag");
    ExpectAt(WorldXY(flags[1]->gameObject()), {-flagAnchor.x, flagAnchor.y + 4.52f}, "enemy flag");
    EXPECT_EQ(flags[1]->nickname->text(), "<b>[00ff00]Rival");
}

TEST_F(ModeSpawnTest, MaterialDungeonHeroesAndTheirPenaltyEntry) {
    auto entry = engine::GameObject::Create("AliveAllyCountPenalty");
    entry->SetActive(false);
    game->leftPvPBuff.resize(4);
    game->leftPvPBuffLabel.resize(4);
    game->leftPvPBuff[static_cast<size_t>(eBuffInfo::AliveAllyCountPenalty)] = entry;
    auto* label = engine::GameObject::Create("Label", entry)->AddComponent<widgets::Label>();
    game->leftPvPBuffLabel[static_cast<size_t>(eBuffInfo::AliveAllyCountPenalty)] = label;

    Start(eGameType::MaterialDungeon);
    roster->CreateGuildBattleRepHero({user}, eUnitTeam::Ally);
    roster->CreateMaterialDungeonMonster();
    game->UpdateAllyCountDebuffInfo();
    ASSERT_EQ(roster->allyList.size(), 1u);
    const engine::Vector2 a0 = WorldXY(roster->guildBattlePosAllyContainer[0].get());
    ExpectAt(roster->allyList[0]->initPos, {a0.x, a0.y + 3.52f}, "material dungeon hero");
    EXPECT_TRUE(entry->activeSelf());  // one living ally: 60 %
    EXPECT_EQ(label->text(), "-60%");

    // The roster refreshes the label every 60 frames.
    label->SetText("");
    RunUntilReady();
    Run(60);
    EXPECT_EQ(label->text(), "-60%");
}

TEST_F(ModeSpawnTest, SelectedHeroRingAndPickingOnTheStage) {
    std::vector<UserCharacterInfo*> formation = user->userCharacterData.GetAllocatedCharacterList(-1);
    ASSERT_GE(formation.size(), 3u);
    // The hero tab's rows, built 0.1 s after the list is asked for; its first row starts selected.
    engine::GameObject::Create("HeroUI")->AddComponent<HeroUI>();
    HeroUI::UpdateHeroList();
    for (int i = 0; i < 12; ++i) engine::Engine::Step();
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[0]);
    HeroUI::SetSelect(formation[1], true, true);
    ASSERT_EQ(HeroUI::GetSelectedHero(), formation[1]);
    roster->CreateAllUnit();
    for (const Unit* u : roster->allyList) EXPECT_EQ(RingShown(u), u->characterInfo == formation[1]);
    RunUntilReady();

    Unit* third = roster->GetHero(formation[2]);
    ASSERT_NE(third, nullptr);
    const engine::Vector2 at = third->GetCurPos();
    roster->sumTimeForPicking = 1;
    DeviceManager::Instance()->DoTouch(at.x + 0.3f, at.y, 0);  // a tap on the field
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);

    // Not while the team management panel is open.
    TeamManagementUI::isShow = true;
    const engine::Vector2 first = roster->GetHero(formation[0])->GetCurPos();
    roster->sumTimeForPicking = 1;
    roster->PickUnit(first.x, first.y);
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);
}

TEST_F(ModeSpawnTest, RaidFormationSteeringAndLeaderChanges) {
    Raid* raid = Raid::Instance();
    auto raidDungeon = std::make_shared<DungeonInfo>();
    raidDungeon->dungeonType = eDungeonType::PersonalRaid;
    raid->SetRaid(raidDungeon, 1);
    raid->heroList = user->userCharacterData.GetAllocatedCharacterList(-1);
    const size_t n = raid->heroList.size();
    ASSERT_GE(n, 4u);

    Start(eGameType::Raid);
    roster->CreateRaidHero();
    roster->CreateUnit(eUnitTeam::Enemy, false);
    roster->MakeRaidPositionList();
    EXPECT_EQ(roster->raidPositionList.size(), 28u);

    // Heroes in the raid's hero order, at the first places of the wedge; the first leads.
    const std::vector<UserCharacterInfo*> order = raid->GetHeroList(true);
    const engine::Vector2 starts[] = {{0, 0}, {-0.6f, 0.6f}, {-0.6f, -0.6f}, {-1.2f, 1.2f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(roster->allyList[i]->characterInfo, order[i]) << i;
        ExpectAt(roster->allyList[i]->initPos, starts[i], "raid hero " + std::to_string(i));
    }
    Unit* leader = roster->allyList[0];
    EXPECT_EQ(roster->GetRaidLeader(), leader);
    EXPECT_FLOAT_EQ(leader->velocity, 2.0f);
    EXPECT_EQ(leader->sprite->sortingOrder, 10);
    EXPECT_TRUE(RingShown(leader));
    for (size_t i = 1; i < n; ++i) {
        const Unit* u = roster->allyList[i];
        EXPECT_FALSE(u->isLeader);
        EXPECT_FALSE(u->IsFlip());
        const float reach = u->defaultAttackRange;
        const float lo = u->IsMelee() ? 1.5f : u->IsRange() ? 4.0f : 3.5f;
        const float hi = u->IsMelee() ? 2.2f : u->IsRange() ? 5.5f : 4.2f;
        EXPECT_TRUE(reach >= lo && reach <= hi) << reach;
        EXPECT_FLOAT_EQ(u->searchRange, reach + 2);
    }

    ASSERT_EQ(roster->enemyList.size(), 1u);
    const Unit* boss = roster->enemyList[0];
    EXPECT_EQ(boss->unitID, eUnitID::Kensai);
    EXPECT_EQ(boss->unitLevelType, eUnitLevelType::RaidBoss);
    ExpectAt(boss->initPos, {5.0f, 0.0f}, "raid boss");
    EXPECT_FLOAT_EQ(boss->orgScale, 1.0f);
    EXPECT_EQ(boss->sprite->sortingOrder, 10);
    EXPECT_TRUE(boss->IsFlip());
    EXPECT_EQ(boss->diffLevel, 300);             // 250 × 1 + 50 on server group 1
    EXPECT_FLOAT_EQ(boss->velocity, 1.25f);      // 0.05 × 1 + 1.2
    EXPECT_FLOAT_EQ(boss->searchRange, 20.0f);
    ASSERT_TRUE(boss->IsMelee());
    EXPECT_FLOAT_EQ(boss->defaultAttackRange, 2.05f);  // min(0.05 × 1 + 2, 3.5)

    // The battle begins: followers take the places after the front one, in the raid's hero order.
    raid->ReadyToBattle();
    ASSERT_EQ(roster->raidAllyList.size(), n - 1);
    const engine::Vector2 places[] = {{-0.6f, 0.6f}, {-0.6f, -0.6f}, {-1.2f, 1.2f}};
    for (size_t i = 0; i < 3; ++i)
        ExpectAt(roster->GetRaidUnitOffsetPos(roster->raidAllyList[i]), places[i], "place " + std::to_string(i));
    ExpectAt(roster->GetRaidUnitOffsetPos(leader), {0, 0}, "leader's place");

    // The joystick: the leader walks up, every follower is told to follow; releasing stops them all.
    RunUntilReady();
    const engine::Vector2 before = leader->GetCurPos();
    roster->SetStartMoving({0, 1});
    Run(30);
    EXPECT_GT(leader->GetCurPos().y, before.y + 0.5f);
    EXPECT_NEAR(leader->GetCurPos().x, before.x, 1e-4f);
    EXPECT_NEAR(raid->cameraPos.y, std::min(leader->GetCurPos().y, raid->cameraAreaMax.y), 1e-4f);
    roster->SetEndMoving();
    for (const Unit* u : roster->allyList) EXPECT_EQ(u->unitState, eUnitState::IDLE);

    // Picking another hero makes it leader at once; the former one follows in its order.
    Unit* second = roster->allyList[1];
    roster->SetRaidLeader(second);
    EXPECT_EQ(roster->GetRaidLeader(), second);
    EXPECT_FALSE(leader->isLeader);
    EXPECT_EQ(std::count(roster->raidAllyList.begin(), roster->raidAllyList.end(), leader), 1);

    // Left to fight, the heroes walk to the far stronger boss and fall one by one: each fallen leader is
    // replaced by the first living ally and marked dead on its icon, and the raid is lost.
    const float gapBefore = (boss->GetCurPos() - second->GetCurPos()).Magnitude();
    Run(60 * 3);
    EXPECT_LT((boss->GetCurPos() - second->GetCurPos()).Magnitude(), gapBefore);
    ASSERT_TRUE(RunToResult(180));
    EXPECT_EQ(game->battleResult, eBattleResult::Lose);
    EXPECT_EQ(raid->deadUnitList.size(), n);
    EXPECT_EQ(roster->GetRaidLeader(), nullptr);
}
