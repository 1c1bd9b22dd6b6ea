// Unit stats and the damage rules, as tables of cases: monster stats by stage, stage mode, level type and
// server; the mode penalties; the damage steps in their order (invincibility, growth, fallen allies, long
// battle, evasion, armour, critical, last hit, cap, floor, reflect, steal) and healing.
#include <memory>

#include "battle/BattleFixture.h"
#include "battlemenu/Raid.h"
#include "combat/BulletInfo.h"
#include "items/StatData.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

class UnitRulesTest : public BattleTest {
protected:
    // A unit of the roster that has not started its spawn, with stats set by hand.
    Unit* Fighter(eUnitTeam team, eUnitID id, int64_t attack, int64_t hp, int64_t defence, eUnitPosition slot) {
        Unit* u = Spawn(team, id, slot);
        u->statLongValue = {attack, hp, defence, defence};
        u->statFloatValue.fill(0);
        u->SetHP(hp);
        return u;
    }
    void Mark(Unit* u, eSkillEffectType type, float value) {
        auto bi = std::make_shared<BulletInfo>();
        bi->skillEffectType = type;
        bi->skillEffectValue = value;
        u->AddBullet(bi);
    }
};

TEST_F(UnitRulesTest, MonsterStatsByStageModeAndLevel) {
    struct Case {
        eStageMode mode;
        int stage;
        eUnitID id;  // Fighter (melee) or Archer (range)
        eUnitLevelType level;
        int64_t attack, stamina;
    };
    // Group 1, Forest (o = r = 0.9): the worked values of the rules.
    const Case cases[] = {
        {eStageMode::Forest, 1000, eUnitID::Fighter, eUnitLevelType::Normal, 7787, 48397},
        {eStageMode::Forest, 1, eUnitID::Fighter, eUnitLevelType::Normal, 1, 4},
    };
    for (const Case& c : cases) {
        game->SetCurrentStageMode(c.mode, false);
        game->currentStage = c.stage;
        Unit* u = Spawn(eUnitTeam::Enemy, c.id, eUnitPosition::A, c.level);
        EXPECT_EQ(u->statLongValue[0], c.attack) << c.stage << " " << static_cast<int>(c.level);
        EXPECT_EQ(u->statLongValue[1], c.stamina) << c.stage << " " << static_cast<int>(c.level);
        roster->DestroyAll();
    }
}

TEST_F(UnitRulesTest, WorldMapDungeonAndRaidBossRowsByServer) {
    struct Case {
        int mainServer;
        eGameType gameType;
        eUnitLevelType level;
        int modeLevel;  // W of the world-map dungeon or R of the raid
        eUnitID id;
        int diffLevel;
        int64_t attack;  // worked by hand in double precision and rounded
        double stamina;  // worked by hand in double precision
    };
    const Case cases[] = {
        // group 1, W 3 (below 5): l = 1.15 W + 0.2 for melee, m 700
        {1, eGameType::WorldMapDungeon, eUnitLevelType::WorldMapDungeonBoss, 3, eUnitID::Siegeyeti, 860, 9175, 40338461.3},
        // group 3, other main server, W 6: d = 200 W - 50, l = 1.5 W + 0.1 for range, m 500 for range
        {12, eGameType::WorldMapDungeon, eUnitLevelType::WorldMapDungeonBoss, 6, eUnitID::Archer, 1150, 37191, 120678019.0},
        // group 1, R 10: d = 250 R + 50, l = 1.3 R + 0.2 for melee, m 2250 for melee
        {1, eGameType::Raid, eUnitLevelType::RaidBoss, 10, eUnitID::Kensai, 2550, 222517, 3552487358.2},
        // main server 28, R 3: d = 110 R + 40, l = 1.1 R + 0.2, m 500
        {28, eGameType::Raid, eUnitLevelType::RaidBoss, 3, eUnitID::Kensai, 370, 2407, 6872179.3},
    };
    auto fought = std::make_shared<WorldMapDungeonBattle>();
    fought->dungeonInfo = std::make_shared<WorldMapDungeonInfo>();
    game->worldMapDungeon = fought;
    for (const Case& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        game->SetCurrentGameType(c.gameType);
        fought->dungeonInfo->level = c.modeLevel;
        Raid::Instance()->level = c.modeLevel;
        Unit* u = Spawn(eUnitTeam::Enemy, c.id, eUnitPosition::E, c.level);
        EXPECT_EQ(u->diffLevel, c.diffLevel) << c.mainServer << " " << c.modeLevel;
        EXPECT_EQ(u->statLongValue[0], c.attack) << c.mainServer;
        EXPECT_NEAR(static_cast<double>(u->maxHP), c.stamina, c.stamina * 1e-5) << c.mainServer;
        EXPECT_EQ(u->GetStatFloatValue(eStatType::Evade), 0.0f);
        EXPECT_LE(u->GetStatFloatValue(eStatType::Cooltime), 0.7f);
        roster->DestroyAll();
    }
    // Haste by job: d^1.2 / 100 percent for a ranged unit, d^1.05 / 100 otherwise; W 1 gives d 300.
    DataManager::settedMainServer = 1;
    game->SetCurrentGameType(eGameType::WorldMapDungeon);
    fought->dungeonInfo->level = 1;
    Unit* archer = Spawn(eUnitTeam::Enemy, eUnitID::Archer, eUnitPosition::A, eUnitLevelType::WorldMapDungeonBoss);
    Unit* fighter = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::B, eUnitLevelType::WorldMapDungeonBoss);
    EXPECT_NEAR(archer->GetStatFloatValue(eStatType::Haste), 0.093874f, 1e-5f);
    EXPECT_NEAR(fighter->GetStatFloatValue(eStatType::Haste), 0.039900f, 1e-5f);
    roster->DestroyAll();
}

TEST_F(UnitRulesTest, DefenceReadsThroughTheLivingAllyPenalty) {
    Unit* monster = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 10, 100, 1000, eUnitPosition::A);
    struct Case {
        int allies;
        int64_t defence;
    };
    // 0..2 allies: 60 % off; 3..5: 50 %; 6..10: 40 %.
    int spawned = 0;
    for (const Case& c : {Case{2, 400}, Case{3, 500}, Case{5, 500}, Case{6, 600}, Case{9, 600}}) {
        while (spawned < c.allies) Spawn(eUnitTeam::Ally, eUnitID::Fighter, static_cast<eUnitPosition>(++spawned));
        EXPECT_EQ(monster->GetStatLongValue(eStatType::Defence), c.defence) << c.allies;
    }
}

// The stat text of a unit shows its current value: defence after the fallen-ally penalty, fractions as
// percentages.
TEST_F(UnitRulesTest, StatTextShowsTheUnitsCurrentValue) {
    Unit* monster = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 250000, 100, 1000, eUnitPosition::A);
    monster->statFloatValue[static_cast<int>(eStatType::Critical) - 4] = 12.5f;  // held in percent
    Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::A);
    const StatData& stats = *StatData::Instance();
    EXPECT_EQ(stats.GetStatString(eStatType::Defence, *monster, false), "400");
    EXPECT_EQ(stats.GetStatString(eStatType::Attack, *monster, true), "[00FF00]250,000[-]");  // never shortened
    EXPECT_EQ(stats.GetStatString(eStatType::Critical, *monster, false), "12.5%");
}

TEST_F(UnitRulesTest, AttackIntervalFromHasteAndChill) {
    Unit* u = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 1, 10, 0, eUnitPosition::A);
    u->statFloatValue[static_cast<int>(eStatType::Haste) - 4] = 95;  // the limit: 0.15 s
    u->SetBaseAttackSpeed();
    EXPECT_NEAR(u->GetAttackSpeed(), 0.15f, 1e-5);
    u->statFloatValue[static_cast<int>(eStatType::Haste) - 4] = 100.0f / 3;  // 2 s
    u->SetBaseAttackSpeed();
    Mark(u, eSkillEffectType::Chilling, 0.5f);
    EXPECT_NEAR(u->GetAttackSpeed(), 3.0f, 1e-5);
}

TEST_F(UnitRulesTest, DamageStepsInTheirOrder) {
    game->currentStage = 7;  // not a multiple of 500: no growth of enemy hits on the stage ladder
    struct Case {
        const char* what;
        eGameType mode;
        float battleClock;
        int64_t defence;
        eSkillEffectType markOnTarget;
        float markValue;
        eSkillEffectType hitEffect;
        float hitValue;
        int64_t targetHp;
        int64_t expectLoss;
    };
    const Case cases[] = {
        {"plain hit meets a monster's full defence", eGameType::Stage, 0, 30, eSkillEffectType::None, 0, eSkillEffectType::None, 0, 1000, 70},
        {"invincible takes nothing", eGameType::Stage, 0, 30, eSkillEffectType::InvincibleAll, 1, eSkillEffectType::None, 0, 1000, 0},
        {"physical shield stops physical", eGameType::Stage, 0, 30, eSkillEffectType::InvinciblePhysics, 1, eSkillEffectType::None, 0, 1000, 0},
        {"defence above the hit leaves the 5 % floor", eGameType::Stage, 0, 500, eSkillEffectType::None, 0, eSkillEffectType::None, 0, 1000, 5},
        {"damage reduction 0.5", eGameType::Stage, 0, 0, eSkillEffectType::ReduceDamage, 50, eSkillEffectType::None, 0, 1000, 50},
        {"last hit doubles below the ratio", eGameType::Stage, 0, 0, eSkillEffectType::None, 0, eSkillEffectType::LastHit, 0.3f, 200, 200},
        {"last hit waits for the ratio", eGameType::Stage, 0, 0, eSkillEffectType::None, 0, eSkillEffectType::LastHit, 0.1f, 200, 100},
        {"the cap is the HP left", eGameType::Stage, 0, 0, eSkillEffectType::None, 0, eSkillEffectType::None, 0, 40, 40},
        {"long battle in PvP: 60 s gives x2", eGameType::PvP, 60, 0, eSkillEffectType::None, 0, eSkillEffectType::None, 0, 1000, 200},
        {"long battle under 40 s: unchanged", eGameType::PvP, 39, 0, eSkillEffectType::None, 0, eSkillEffectType::None, 0, 1000, 100},
    };
    for (const Case& c : cases) {
        roster->DestroyAll();
        game->SetCurrentGameType(c.mode);
        game->sumtimeForBattle = c.battleClock;
        Unit* hero = Fighter(eUnitTeam::Ally, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
        Unit* monster = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 100, c.targetHp, c.defence, eUnitPosition::A);
        monster->maxHP = 1000;
        // Nine units of each team are not there: read defence without the ally penalty by counting 16 allies.
        for (int i = 0; i < 15; ++i) Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::I);
        if (c.markOnTarget != eSkillEffectType::None) Mark(monster, c.markOnTarget, c.markValue);
        const int64_t before = monster->curHP;
        monster->SetDamage(hero, eDamageType::PhysicsDamage, 100, c.hitEffect, c.hitValue, 1, 0);
        EXPECT_EQ(before - monster->curHP, c.expectLoss) << c.what;
    }
}

TEST_F(UnitRulesTest, EnemyHitsGrowWithTheClockAndFallenAllies) {
    game->SetCurrentGameType(eGameType::Dungeon);
    game->sumtimeForBattle = 60;  // x2
    Unit* boss = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
    Unit* hero = Fighter(eUnitTeam::Ally, eUnitID::Fighter, 100, 100000, 0, eUnitPosition::A);
    hero->unitLevelType = eUnitLevelType::Normal;  // no hero record: full armour rule
    for (int i = 0; i < 15; ++i) Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::I);
    // 16 allies standing of 9 members: k is raised to 1, so + 10 %.
    const int64_t before = hero->curHP;
    hero->SetDamage(boss, eDamageType::PhysicsDamage, 100, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(before - hero->curHP, 220);
}

TEST_F(UnitRulesTest, ReflectStealAndHealing) {
    Unit* hero = Fighter(eUnitTeam::Ally, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
    Unit* monster = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
    for (int i = 0; i < 15; ++i) Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::I);
    Mark(monster, eSkillEffectType::DamageReflect, 0.2f);  // also + 0.2 damage reduction
    monster->SetDamage(hero, eDamageType::PhysicsDamage, 100, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(monster->curHP, 920);  // 80 after the reduction
    EXPECT_EQ(hero->curHP, 1000 - 16);  // 0.2 of 80 back as magic damage

    hero->curHP = 500;
    monster->SetDamage(hero, eDamageType::PhysicsDamage, 100, eSkillEffectType::HPSteel, 0.5f, 1, 0);
    EXPECT_EQ(hero->curHP, 500 - 16 + 32);  // the steal heals half of the 64 that stayed

    Mark(hero, eSkillEffectType::HealEffectRateReduce, 50);
    hero->SetDamage(hero, eDamageType::Heal, 100, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(hero->curHP, 516 + 50);
    hero->SetDamage(hero, eDamageType::Heal, 100000, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(hero->curHP, 1000);  // never above the maximum

    monster->curHP = 0;  // a dead attacker does nothing at all
    hero->SetDamage(monster, eDamageType::PhysicsDamage, 100, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(hero->curHP, 1000);
    hero->UpdateHp(-5000);
    EXPECT_EQ(hero->curHP, 0);  // HP never goes below 0
}

TEST_F(UnitRulesTest, CriticalTriplesWithoutCriticalDamage) {
    Unit* hero = Fighter(eUnitTeam::Ally, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
    Unit* monster = Fighter(eUnitTeam::Enemy, eUnitID::Fighter, 100, 1000, 0, eUnitPosition::A);
    for (int i = 0; i < 15; ++i) Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::I);
    hero->statFloatValue[static_cast<int>(eStatType::Critical) - 4] = 170;  // always
    monster->SetDamage(hero, eDamageType::PhysicsDamage, 100, eSkillEffectType::None, 0, 1, 0);
    EXPECT_EQ(monster->curHP, 700);
}
