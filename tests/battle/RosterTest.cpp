// The roster: the enemy wave by stage mode and stage, the boss and elite stages, start positions of both
// teams and of the material dungeon, the range rules of the queries, the lowest-HP rule, the
// end-of-battle test (no living ally is a loss, checked first) and the kill reward.
#include <set>

#include "battle/BattleFixture.h"

using P = eUnitPosition;

class RosterTest : public BattleTest {};

TEST_F(RosterTest, EnemyWaveByStageModeAndStage) {
    struct Case {
        eStageMode mode;
        int stage;
        std::vector<P> slots;
        eUnitLevelType level;
    };
    const Case cases[] = {
        {eStageMode::Forest, 1, {P::B, P::D, P::F}, eUnitLevelType::Normal},
        {eStageMode::Forest, 10, {P::B, P::D, P::E, P::F}, eUnitLevelType::Normal},
        {eStageMode::Forest, 39, {P::B, P::D, P::E, P::F, P::H}, eUnitLevelType::Normal},
        {eStageMode::Forest, 45, {P::A, P::B, P::C, P::D, P::E, P::F}, eUnitLevelType::Normal},
        {eStageMode::Forest, 50, {P::A, P::B, P::C, P::D, P::E, P::F}, eUnitLevelType::Elite},
        {eStageMode::Forest, 149, {P::A, P::B, P::C, P::D, P::E, P::F, P::H}, eUnitLevelType::Normal},
        {eStageMode::Forest, 150, {P::A, P::B, P::C, P::D, P::E, P::F, P::H, P::I}, eUnitLevelType::Elite},
        {eStageMode::Forest, 200, {P::A, P::B, P::C, P::D, P::E, P::F, P::G, P::H, P::I}, eUnitLevelType::Elite},
        {eStageMode::IceKingdom, 1, {P::A, P::B, P::C, P::D, P::E, P::F, P::G, P::H, P::I}, eUnitLevelType::Normal},
    };
    for (const Case& c : cases) {
        game->SetCurrentStageMode(c.mode, false);
        game->currentStage = c.stage;
        roster->DestroyAll();
        roster->CreateUnit(eUnitTeam::Enemy, false);
        ASSERT_EQ(roster->enemyList.size(), c.slots.size()) << c.stage;
        std::set<eUnitID> ids;
        for (size_t i = 0; i < c.slots.size(); ++i) {
            const Unit* u = roster->enemyList[i];
            EXPECT_EQ(u->unitPosition, c.slots[i]) << c.stage << " " << i;
            EXPECT_EQ(u->unitLevelType, c.level) << c.stage;
            EXPECT_FALSE(roster->IsSpecialEnemy(u->unitID)) << c.stage;
            ids.insert(u->unitID);
        }
        EXPECT_EQ(ids.size(), c.slots.size()) << "no id twice on stage " << c.stage;
    }
    EXPECT_EQ(roster->GetEnemyPosition(7), P::H);  // beyond the 7 of stage 149... (stage 200 here: i + 1)
}

TEST_F(RosterTest, BossStagesSpawnOneDragonAtE) {
    struct Case {
        int stage;
        eUnitID boss;
    };
    for (const Case& c : {Case{500, eUnitID::Ancientdragon}, Case{1000, eUnitID::Golddragon}, Case{1500, eUnitID::Ancientdragon}}) {
        game->currentStage = c.stage;
        roster->DestroyAll();
        roster->CreateUnit(eUnitTeam::Enemy, false);
        ASSERT_EQ(roster->enemyList.size(), 1u) << c.stage;
        EXPECT_EQ(roster->enemyList[0]->unitID, c.boss) << c.stage;
        EXPECT_EQ(roster->enemyList[0]->unitPosition, P::E);
        EXPECT_EQ(roster->enemyList[0]->unitLevelType, eUnitLevelType::StageBoss);
        EXPECT_FLOAT_EQ(roster->enemyList[0]->defaultAttackRange, 1.5f);
    }
}

TEST_F(RosterTest, StartPositionsOfBothTeamsAndTheMaterialDungeon) {
    auto near = [](engine::Vector2 a, float x, float y) { return std::abs(a.x - x) < 1e-4f && std::abs(a.y - y) < 1e-4f; };
    EXPECT_TRUE(near(Spawn(eUnitTeam::Ally, eUnitID::Fighter, P::A)->initPos, -1.07f, 4.33f));
    EXPECT_TRUE(near(Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::I)->initPos, 2.87f, 2.71f));
    EXPECT_TRUE(near(Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::None)->initPos, 0, 3.52f));
    game->SetCurrentGameType(eGameType::MaterialDungeon);
    Unit* a = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::A, eUnitLevelType::MaterialEnemy);
    Unit* i = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::I, eUnitLevelType::MaterialEnemy);
    EXPECT_TRUE(near(a->initPos, 1.87f, 4.93f));
    EXPECT_TRUE(near(i->initPos, 4.07f, 2.11f));
    EXPECT_FLOAT_EQ(a->orgScale, 1.8f);
}

TEST_F(RosterTest, QueryRangeRulesAndLowestHp) {
    Unit* me = Spawn(eUnitTeam::Ally, eUnitID::Fighter, P::None);
    me->SetCurPos({0, 0, 0});
    Unit* atTwo = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::A);
    atTwo->SetCurPos({2, 0, 0});
    Unit* atThree = Spawn(eUnitTeam::Enemy, eUnitID::Archer, P::B);
    atThree->SetCurPos({3, 0, 0});
    EXPECT_EQ(roster->GetNearestEnemy(me, 0.0f), atTwo);     // 0 ignores the range
    EXPECT_EQ(roster->GetNearestEnemy(me, 2.0f), nullptr);   // strictly nearer than the range
    EXPECT_EQ(roster->GetNearestEnemy(me, 2.01f), atTwo);
    EXPECT_EQ(roster->GetInRangeEnemyTeamUnit(me, {0, 0}, 2.0f).size(), 1u);       // the edge counts
    EXPECT_EQ(roster->GetInRangeSameTeamUnit(eUnitTeam::Enemy, {0, 0}, 2.0f).size(), 0u);  // the edge does not
    EXPECT_EQ(roster->GetInRangeEnemyTeamUnit(me, atTwo, {2, 0}, 1.0f).size(), 1u);  // the target left out
    EXPECT_EQ(roster->GetRandomEnemy(me, 2), (std::vector<Unit*>{atTwo, atThree}));  // all, in list order

    atTwo->curHP = atTwo->maxHP / 2;
    EXPECT_EQ(roster->GetSortyMinHPSameTeamUnitList(eUnitTeam::Enemy, 1), (std::vector<Unit*>{atTwo}));
    atTwo->curHP = atTwo->maxHP;
    std::set<Unit*> drawn;  // nobody hurt and one asked: a random living one
    for (int k = 0; k < 40; ++k) drawn.insert(roster->GetSortyMinHPSameTeamUnitList(eUnitTeam::Enemy, 1).at(0));
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(roster->GetRandomAlly(eUnitTeam::Enemy, 1), (std::vector<Unit*>{atTwo}));
}

TEST_F(RosterTest, EndOfBattleWaitsForDeadAndCountsNoAllyAsLossFirst) {
    Unit* hero = Spawn(eUnitTeam::Ally, eUnitID::Fighter, P::A);
    Unit* monster = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::A);
    RunUntilReady();
    monster->unitState = eUnitState::DIE;  // dying still counts
    monster->curHP = 0;
    roster->BattleUpdate();
    EXPECT_FALSE(game->finishedBattle);
    // Both sides gone in the same step: lost.
    hero->unitState = eUnitState::DEAD;
    monster->unitState = eUnitState::DEAD;
    roster->BattleUpdate();
    EXPECT_TRUE(game->finishedBattle);
    EXPECT_EQ(game->battleResult, eBattleResult::Lose);
}

TEST_F(RosterTest, KillOnStageHundredPaysSilverWhenDead) {
    game->currentStage = 100;
    GameOption::SetOptionValue(eOptionType::GameFPS, 0);  // silver at once, no flying coins
    Unit* ally = Spawn(eUnitTeam::Ally, eUnitID::Fighter, P::A);  // a monster kind on the player's side: stats by hand
    ally->statLongValue = {1, 100, 0, 0};
    ally->SetHP(100);
    Unit* monster = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::A);
    RunUntilReady();
    const int64_t silver = data->GetAssetAmount(eAssetType::Silver);
    monster->curHP = 0;
    engine::Engine::Step();
    EXPECT_EQ(monster->unitState, eUnitState::DIE);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), silver);  // not while dying
    // 0.3 s of battle time knock-back, 0.5 / 1.5 s fade, 0.2 / 1.5 s rest: under 0.8 s of engine time.
    engine::Engine::RunFrames(48);
    EXPECT_TRUE(roster->enemyList.empty());
    // ceil(2 x log1.3 100) = 36, and the guild level 1 bonus every player has: ceil(36 + 36 x 0.1) = 40
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), silver + 40);
}

TEST_F(RosterTest, KillSilverTakesTheSinglePrecisionBase) {
    GameOption::SetOptionValue(eOptionType::GameFPS, 0);
    Unit* monster = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, P::A);
    struct Case {
        int stage;
        int64_t silver;
    };
    // log of 6563 to 1.2999999523162842 is 33.500004, so 2 x that rounds up to 68; the double base 1.3
    // gives 33.5 and 67. Then the guild level 1 bonus every player has: ceil(68 + 68 x 0.099999994) = 75
    // (74 from 67), and ceil(36 + 3.6) = 40.
    for (const Case& c : {Case{1, 0}, Case{100, 40}, Case{6563, 75}}) {
        game->currentStage = c.stage;
        const int64_t before = data->GetAssetAmount(eAssetType::Silver);
        monster->DoRewardSilver();
        EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver) - before, c.silver) << c.stage;
    }
}
