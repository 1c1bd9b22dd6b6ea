// The skill rules apart from the casts: growth, level cap and gold prices; the effective and the shown cool
// time, the cool-down cycle with its ready event and interrupt, the auto-cast keys; the monster skill lists
// by job, stage mode and stage, their levels by level type; the queue of a unit; the Korean texts; and a
// stage battle in which the spawned units cast their skills on their own.
#include <set>
#include <tuple>
#include <string>

#include "battle/BattleFixture.h"
#include "battlemenu/Raid.h"
#include "combat/SkillData.h"
#include "core/UnitVocabulary.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "support/PlatformReset.h"

namespace {

using S = eSkillID;

eUnitID MonsterOfJob(eUnitJob job) {
    for (eUnitID id : codec::EnumValues<eUnitID>())
        if (Util::GetUnitJob(id) == job && std::string(codec::EnumName(id)).rfind("Hero", 0) != 0) return id;
    return eUnitID::Fighter;
}

std::vector<S> IdsOf(const Unit* u) {
    std::vector<S> ids;
    for (const auto& s : u->skillList) ids.push_back(s->skillID);
    return ids;
}

}  // namespace

class SkillRulesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        game->stopBattle = true;
    }
    Unit* Monster(eUnitTeam team, eUnitID id, eUnitPosition slot, eUnitLevelType level = eUnitLevelType::Normal) {
        Unit* u = Spawn(team, id, slot, level);
        u->statLongValue = {100, 10000, 0, 0};
        u->statFloatValue.fill(0);
        u->SetHP(10000);
        return u;
    }
    // The first roster hero that has the skill, with the skill at that level.
    SkillData* HeroSkill(S id, int level) {
        for (const auto& hero : user->userCharacterData.characterList)
            for (const auto& s : hero->heroSkillList)
                if (s->skillID == id) {
                    s->level = level;
                    return s.get();
                }
        return nullptr;
    }
};

TEST_F(SkillRulesTest, GrowthLevelCapAndPrices) {
    Unit* u = Monster(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::A);
    SkillData blow(S::Blow, u, 0);
    blow.SetLevel(1);
    EXPECT_EQ(blow.GetCost(1), 40);  // main server 1
    EXPECT_EQ(blow.GetCost(2), 98);
    EXPECT_EQ(blow.GetCost(10), 796);
    blow.SetLevel(101);
    EXPECT_FLOAT_EQ(blow.GetDamageFactor(), 2.0f);
    EXPECT_EQ(blow.GetDamage(), 200);
    DataManager::settedMainServer = 2;
    EXPECT_EQ(blow.GetCost(1), 158);
    EXPECT_EQ(blow.GetCost(2), 447);
    EXPECT_EQ(blow.GetCost(10), 5000);
    EXPECT_FLOAT_EQ(blow.GetDamageFactor(), 1.5f);
    DataManager::settedMainServer = 1;
    blow.level = 0;
    EXPECT_FLOAT_EQ(blow.GetDamageFactor(), 0.0f);  // total level 0 does nothing

    // The level store: 0 changes nothing, no limit caps at 600, a limit caps at itself.
    blow.SetLevel(7);
    blow.SetLevel(0);
    EXPECT_EQ(blow.level, 7);
    blow.SetLevel(900);
    EXPECT_EQ(blow.level, 600);
    SkillData mind(S::MindControl, u, 1);
    mind.SetLevel(900);
    EXPECT_EQ(mind.level, 500);
    mind.level = 499;
    EXPECT_TRUE(mind.CanLevelUp(1));
    EXPECT_FALSE(mind.CanLevelUp(2));
    mind.DoIncreaseLevel(2);
    EXPECT_EQ(mind.level, 499);

    // Target count 1 to 9 over a limit of 500: one more every 62.5 levels.
    for (auto [level, count] : {std::pair{1, 1}, {62, 1}, {63, 2}, {500, 9}}) {
        mind.level = level;
        EXPECT_EQ(mind.GetTargetCount(), count) << level;
    }
    mind.level = 1;
    EXPECT_EQ(mind.GetRefundAmount(1), 0);
    EXPECT_EQ(mind.GetRefundAmount(0), 0);

    // Durations grow by 0.01 s a level (Blind 0.014, GodShield 0.0121) up to their maxima.
    SkillData physics(S::PhysicsShield, u, 2), magic(S::MagicShield, u, 3), god(S::GodShield, u, 4), blind(S::Blind, u, 5);
    for (int level : {1, 300}) {
        physics.level = level;
        EXPECT_FLOAT_EQ(physics.GetDurationTime(), 7.0f) << level;
    }
    magic.level = 1;
    EXPECT_FLOAT_EQ(magic.GetDurationTime(), 0.0f);
    magic.level = 101;
    EXPECT_NEAR(magic.GetDurationTime(), 1.0f, 1e-5);
    magic.level = 600;
    EXPECT_NEAR(magic.GetDurationTime(), 5.99f, 1e-4);
    god.level = 101;
    EXPECT_NEAR(god.GetDurationTime(), 5.21f, 1e-4);
    blind.level = 101;
    EXPECT_NEAR(blind.GetDurationTime(), 4.4f, 1e-4);

    // Grown effect values: HPSteel 0.05 + 0.001 a level up to 0.40; the shout's percent rule as a fraction.
    SkillData steal(S::HPSteel, u, 6), shout(S::ShoutOfBattleField, u, 7), sleep(S::Sleep, u, 8);
    for (auto [level, value] : {std::pair{1, 0.05f}, {101, 0.15f}, {351, 0.40f}, {400, 0.40f}}) {
        steal.level = level;
        EXPECT_NEAR(steal.GetSkillEffectValue(), value, 1e-5) << level;
    }
    shout.level = 1;
    EXPECT_NEAR(shout.GetSkillEffectValue(), 0.10f, 1e-6);
    shout.level = 301;
    EXPECT_NEAR(shout.GetSkillEffectValue(), 0.20f, 1e-6);
    sleep.level = 501;  // stun seconds 2 + 0.01 a level, at most 7 on main server 1
    EXPECT_FLOAT_EQ(sleep.GetSkillEffectValue(eSkillEffectType::Stun), 7.0f);
}

TEST_F(SkillRulesTest, CoolTimeCycleAndAutoCastKeys) {
    Unit* u = Monster(eUnitTeam::Ally, eUnitID::Fencer, eUnitPosition::A);
    Unit* foe = Monster(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A);
    auto blow = std::make_shared<SkillData>(S::Blow, u, 0);
    blow->SetLevel(1);
    EXPECT_FLOAT_EQ(blow->GetCoolTime(), 12.0f);     // 17 less the least cut of 5 s
    EXPECT_FLOAT_EQ(blow->GetJustCoolTime(), 17.0f);  // the shown one leaves the cut out
    SkillData alone(nullptr, S::Blow, 0);
    EXPECT_FLOAT_EQ(alone.GetCoolTime(), 17.0f);  // no caster: the base

    // The key and its first-time default; a switch-off survives later casters; the key stays cached.
    EXPECT_EQ(blow->GetKey(), "FencerBlow0");
    EXPECT_EQ(engine::Settings::GetInt("FencerBlow0"), 1);
    EXPECT_EQ(engine::Settings::GetInt("FencerBlow0Set"), 1);
    EXPECT_TRUE(blow->IsAuto());
    blow->SetAuto(false);
    blow->SetCaster(foe);
    EXPECT_FALSE(blow->IsAuto());
    EXPECT_EQ(blow->GetKey(), "FencerBlow0");
    blow->SetCaster(u);

    // Cooling on the battle step (1/60 s x 1.5): ready after 12 s, raising its event once.
    int raised = 0;
    blow->skillReadyEvent.Subscribe(this, [&raised](SkillData*) { ++raised; });
    int frames = 0;
    while (!blow->IsReady() && frames < 2000) {
        engine::Engine::Step();
        blow->BattleUpdate();
        ++frames;
    }
    EXPECT_NEAR(frames * 0.025f, 12.0f, 0.1f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(blow->GetCoolTimeRatio(), 1.0f);
    EXPECT_EQ(blow->GetRemainTime(), 0);

    // A cast refused for want of a target keeps the skill ready; a cast starts the cool-down again.
    roster->DestroyTeam(eUnitTeam::Enemy);
    u->target.reset();
    blow->SetAndUseSkill(u);
    EXPECT_TRUE(blow->IsReady());
    EXPECT_EQ(u->unitState, eUnitState::IDLE);
    foe = Monster(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A);
    u->target = foe;
    blow->SetAndUseSkill(u);
    EXPECT_FALSE(blow->IsReady());
    EXPECT_EQ(blow->GetRemainTime(), 12);

    // Interrupted: frozen from the next 20th frame until a 20th frame finds the mark gone.
    auto mark = std::make_shared<BulletInfo>();
    mark->skillEffectType = eSkillEffectType::InterruptSkillCasting;
    u->AddBullet(mark);
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step();
        blow->BattleUpdate();
    }
    const float frozen = blow->sumTime;
    EXPECT_LT(frozen, 20 * 0.025f + 1e-4f);
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step();
        blow->BattleUpdate();
    }
    EXPECT_FLOAT_EQ(blow->sumTime, frozen);
    u->RemoveBullet(mark.get());
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step();
        blow->BattleUpdate();
    }
    EXPECT_GT(blow->sumTime, frozen);
    blow->skillReadyEvent.Unsubscribe(this);

    SkillData unknown(static_cast<eSkillID>(60), u, 0);  // no row: no definition, no cast
    EXPECT_FLOAT_EQ(unknown.coolTime, 0.0f);
    EXPECT_FALSE(unknown.bi);
}

TEST_F(SkillRulesTest, MonsterSkillsByJobModeAndStage) {
    struct Case {
        eStageMode mode;
        int stage;
        eUnitJob job;
        std::vector<S> skills;
    };
    const Case cases[] = {
        {eStageMode::Forest, 150, eUnitJob::Mage, {S::IceExplosion, S::ElectricExplosion}},
        {eStageMode::Forest, 600, eUnitJob::Mage, {S::IceExplosion, S::ElectricExplosion, S::BigFireBall, S::LightningBolt, S::Meteo}},
        {eStageMode::Forest, 99, eUnitJob::Knight, {S::Blow}},
        {eStageMode::IceKingdom, 99, eUnitJob::Knight, {S::HeroSmash}},
        {eStageMode::Hellfire, 499, eUnitJob::Assassin, {S::LastHit, S::HPSteel, S::Slaughter, S::BoomInstall, S::PoisonCloud}},
        {eStageMode::Forest, 450, eUnitJob::Assassin, {S::LastHit, S::HPSteel, S::Slaughter, S::Smoke, S::PoisonCloud}},
        {eStageMode::IceKingdom, 300, eUnitJob::WarriorDelaer, {S::RageOfBlood, S::SunderArmor, S::Extermination, S::CryOfFear}},
    };
    for (const Case& c : cases) {
        game->SetCurrentStageMode(c.mode, false);
        game->currentStage = c.stage;
        Unit* u = Spawn(eUnitTeam::Enemy, MonsterOfJob(c.job), eUnitPosition::A);
        EXPECT_EQ(IdsOf(u), c.skills) << c.stage << " " << codec::EnumName(c.job);
        roster->DestroyAll();
    }
    // Outside the stage ladder there is no count limit; a stage boss has none.
    game->currentStage = 1;
    game->SetCurrentGameType(eGameType::InfinityDungeon);
    EXPECT_EQ(Spawn(eUnitTeam::Enemy, MonsterOfJob(eUnitJob::Healer), eUnitPosition::A)->skillList.size(), 5u);
    game->SetCurrentGameType(eGameType::Stage);
    EXPECT_TRUE(Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::B, eUnitLevelType::StageBoss)->skillList.empty());
}

TEST_F(SkillRulesTest, MonsterSkillLevelsByLevelType) {
    struct Case {
        eUnitLevelType type;
        int stage;
        int levelOfFirstSkill;  // the level asked for, held at the skill's cap of 600
    };
    game->SetCurrentGameType(eGameType::Dungeon);  // no count limit, the stage as it stands
    for (const Case& c : {Case{eUnitLevelType::Normal, 99, 1}, Case{eUnitLevelType::Normal, 70000, 600},
                          Case{eUnitLevelType::Elite, 3456, 34}, Case{eUnitLevelType::InfinityDungeonBoss, 7, 70},
                          Case{eUnitLevelType::MaterialEnemy, 50, 600}}) {
        game->currentStage = c.stage;
        Unit* u = Spawn(eUnitTeam::Enemy, MonsterOfJob(eUnitJob::Mage), eUnitPosition::A, c.type);
        ASSERT_FALSE(u->skillList.empty());
        EXPECT_EQ(u->skillList[0]->level, c.levelOfFirstSkill) << static_cast<int>(c.type) << " " << c.stage;
        roster->DestroyAll();
    }
    // The skill level asked for, before the skill's own cap of 600.
    game->currentStage = 70000;
    EXPECT_EQ(Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::A)->GetEnemySkillLevel(), 700);
    game->currentStage = 50;
    EXPECT_EQ(Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::B, eUnitLevelType::MaterialEnemy)->GetEnemySkillLevel(), 1000);
    Unit* map = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::C, eUnitLevelType::WorldMapDungeonBoss);
    map->diffLevel = 3000;
    EXPECT_EQ(map->GetEnemySkillLevel(), 100);
    Raid::Instance()->level = 3;
    Unit* raid = Spawn(eUnitTeam::Enemy, eUnitID::Fighter, eUnitPosition::D, eUnitLevelType::RaidBoss);
    EXPECT_EQ(raid->GetEnemySkillLevel(), 250);
    EXPECT_EQ(IdsOf(raid), (std::vector<S>{S::Meteo, S::GroundRockHit}));
    Raid::Instance()->level = 0;

    // A battle-menu dungeon boss on dungeon level 1: ceiling of 1.07, level 2.
    game->dungeonLevel = 1;
    Unit* dragon = Spawn(eUnitTeam::Enemy, eUnitID::DragonBoss, eUnitPosition::E, eUnitLevelType::DungeonBoss);
    EXPECT_EQ(IdsOf(dragon), (std::vector<S>{S::BigFireBall, S::Meteo, S::MagicShield, S::Blessing}));
    for (const auto& s : dragon->skillList) EXPECT_EQ(s->level, 2);
}

TEST_F(SkillRulesTest, QueueTakesReadySkillsOnce) {
    Unit* monster = Monster(eUnitTeam::Enemy, MonsterOfJob(eUnitJob::Mage), eUnitPosition::A);
    ASSERT_FALSE(monster->skillList.empty());
    SkillData* first = monster->skillList[0].get();

    // Stunned: still queued (the ready event goes straight to the queue).
    auto stun = std::make_shared<BulletInfo>();
    stun->skillEffectType = eSkillEffectType::Stun;
    monster->AddBullet(stun);
    first->SetReadySkill();
    ASSERT_EQ(monster->skillQueue.size(), 1u);
    EXPECT_TRUE(first->GetQueueingSkillToUse());
    monster->CastSkill(first);  // twice: queued once
    EXPECT_EQ(monster->skillQueue.size(), 1u);
    monster->skillQueue.clear();
    first->SetUseSkill();

    // Interrupted: the skill neither becomes ready nor is queued.
    auto interrupt = std::make_shared<BulletInfo>();
    interrupt->skillEffectType = eSkillEffectType::InterruptSkillCasting;
    monster->AddBullet(interrupt);
    first->SetReadySkill();
    EXPECT_FALSE(first->IsReady());
    first->readySkill = true;
    monster->CastSkill(first);
    EXPECT_TRUE(monster->skillQueue.empty());
}

TEST_F(SkillRulesTest, KoreanTextsAtTwoLevels) {
    SkillData* blow = HeroSkill(S::Blow, 1);
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->GetSkillName(), "강타");
    const std::string levelOne =
        "스킬 종류: 액티브\r\n레벨: 1 레벨\r\n쿨타임: 17.0초\r\n타켓: 적 1인\r\n타겟팅: 가까운 적\r\n"
        "데미지: 공격력의 100%\r\n데미지 종류: 물리 데미지\r\n최대 레벨: 무제한\r\n\r\n레벨업 시\r\n- 데미지 증가\r\n";
    EXPECT_EQ(blow->GetSkillDescription(), levelOne);
    blow->level = 101;
    EXPECT_EQ(blow->GetDamageString(), "데미지: 공격력의 200%");
    EXPECT_EQ(blow->GetLevelString(), "레벨: 101 레벨");
    EXPECT_EQ(blow->GetShortSkillDescription(), "쿨타임: 17.0초    타켓: 적 1인");

    // The localisation table turns the line breaks of a looked-up text into "\n"; the joins keep "\r\n".
    SkillData* steal = HeroSkill(S::HPSteel, 1);
    ASSERT_NE(steal, nullptr);
    EXPECT_EQ(steal->GetSkillEffectString(eSkillEffectType::HPSteel), "스킬 효과 \n - 생명력 5.0% 착취");
    steal->level = 101;
    EXPECT_EQ(steal->GetSkillEffectString(eSkillEffectType::HPSteel), "스킬 효과 \n - 생명력 15.0% 착취");
    EXPECT_EQ(steal->GetWhenLevelUpString(), "레벨업 시\r\n- 생명력 착취율(최대 40%)\r\n- 데미지 증가");

    // Sleep on main server 1: the stun line up to 7 s and the target line up to 7 with 125 levels a target;
    // no duration line in the description.
    SkillData* sleep = HeroSkill(S::Sleep, 1);
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(sleep->GetWhenLevelUpString(),
              "레벨업 시\r\n- 스턴 지속 시간 증가(최대 7초)\r\n- 타겟수 증가(최대 7인)\r\n    125레벨당 타켓 수 1 증가");
    sleep->SetDefinition();  // a second pass: its duration is now the stun's 2 s
    EXPECT_EQ(sleep->GetDurationTimeString(), "지속 시간: 2.00초");
    EXPECT_EQ(sleep->GetSkillDescription().find("2.00"), std::string::npos);
    EXPECT_EQ(sleep->GetTargetString(), "타켓: 적 3인");
    sleep->level = 251;
    EXPECT_EQ(sleep->GetTargetString(), "타켓: 적 5인");

    // A piercing skill names its target once; a cloud has no target line.
    SkillData* fire = HeroSkill(S::FireHorse, 1);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetTargetString(), "타켓: 관통");
    EXPECT_EQ(fire->GetPenetrationDamageString(), "관통 데미지: 데미지의 60%");
    SkillData* cloud = HeroSkill(S::PoisonCloud, 1);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetTargetString(), "");
    EXPECT_EQ(cloud->GetSkillEffectTypeString(eSkillEffectType::PoisonCloud),
              "\n - 3.0초 동안 독구름 활성화\n - 독구름 효과 반경 1.5m내 \n    적 초당 현재 HP 5.0% 감소");
    cloud->level = 301;
    EXPECT_EQ(cloud->GetSkillEffectTypeString(eSkillEffectType::PoisonCloud),
              "\n - 3.0초 동안 독구름 활성화\n - 독구름 효과 반경 1.5m내 \n    적 초당 현재 HP 10.0% 감소");
}

TEST_F(SkillRulesTest, StageBattleUnitsCastTheirSkills) {
    game->stopBattle = false;
    game->currentStage = 150;  // two skills a monster
    game->finishedBattle = false;
    roster->CreateAllUnit();
    RunUntilReady();
    for (Unit* u : roster->unitList) u->curHP = u->maxHP = 1'000'000'000'000;  // nobody falls in the 40 s
    bool monsterCast = false, heroCast = false;
    for (int frame = 0; frame < 60 * 40 && !(monsterCast && heroCast) && !game->finishedBattle; ++frame) {
        engine::Engine::Step();
        for (Unit* u : roster->unitList) {
            const auto s = u->unitState;
            const bool casting = s == eUnitState::CASTING_SKILL1 || s == eUnitState::CASTING_SKILL2 || s == eUnitState::CASTING_SKILL3;
            if (casting && u->IsHero()) heroCast = true;
            if (casting && !u->IsHero()) monsterCast = true;
        }
    }
    EXPECT_TRUE(monsterCast);
    EXPECT_TRUE(heroCast);
    for (Unit* u : roster->unitList) {
        if (u->IsHero()) EXPECT_EQ(u->skillList.size(), u->characterInfo->GetSkillList().size());
        else EXPECT_EQ(u->skillList.size(), 2u);
    }
}

TEST_F(SkillRulesTest, HeroSkillsFromTheRecordWaitForTheTapWhenAutoIsOff) {
    UserCharacterInfo* healer = nullptr;
    for (const auto& hero : user->userCharacterData.characterList)
        if (hero->GetJob() == eUnitJob::Healer) healer = hero.get();
    ASSERT_NE(healer, nullptr);
    healer->grade = 1;
    Unit* u = roster->CreateUnit(eUnitTeam::Ally, healer->unitID, eUnitPosition::A, healer, eUnitLevelType::Hero, -1);
    EXPECT_EQ(IdsOf(u), (std::vector<S>{S::MinorHeal, S::HolyDefense, S::LightExplosion}));
    SkillData* heal = u->skillList[0].get();
    EXPECT_EQ(heal->GetCaster(), u);
    EXPECT_EQ(heal->skillReadyEvent.Count(), 1u);

    // Switched off: ready but not queued until the player taps it; two taps queue it once.
    heal->SetAuto(false);
    heal->SetReadySkill();
    EXPECT_TRUE(u->skillQueue.empty());
    u->CastSkill(heal);
    u->CastSkill(heal);
    EXPECT_EQ(u->skillQueue.size(), 1u);
    ASSERT_EQ(u->readySkillList.size(), 1u);  // what the skill bar shows (tests/heroes)
    EXPECT_EQ(u->readySkillList[0].get(), heal);
    u->currentSkill = u->skillQueue.front();
    u->skillQueue.pop_front();
    u->SetUseSkill();
    EXPECT_TRUE(u->readySkillList.empty());
    EXPECT_EQ(u->currentSkill, nullptr);

    // A promotion that brings the fourth skill while the hero fights.
    healer->grade = 3;
    u->AddNewSkill();
    EXPECT_EQ(IdsOf(u).back(), S::Blessing);

    // Leaving the battle lets go of the record's skills.
    u->Remove();
    EXPECT_EQ(heal->skillReadyEvent.Count(), 0u);

    // The basement dungeon leaves the healing shields out.
    game->SetCurrentGameType(eGameType::BasementDungeon);
    healer->grade = 5;
    Unit* below = roster->CreateUnit(eUnitTeam::Ally, healer->unitID, eUnitPosition::B, healer, eUnitLevelType::Hero, -1);
    EXPECT_EQ(IdsOf(below), (std::vector<S>{S::MinorHeal, S::LightExplosion}));
}

TEST_F(SkillRulesTest, DefinitionsThatFollowTheServerAndTheRaid) {
    struct Case {
        int mainServer;  // 1: group 1 and main server 1; 3: group 1; 7: group 2; 12: group 3
        float shieldHitStun, thundClapStun, blackHoleStun, spikyReflect, godShieldCool;
        int multiShotTargets;
        float multiShotFactor, multiShotPerArrow;
    };
    for (const Case& c : {Case{1, 3, 5, 5, 30, 65, 3, 1, 0.8f}, Case{3, 1, 5, 2, 30, 65, 2, 0.5f, 0.6f},
                          Case{7, 1, 2, 2, 15, 88, 2, 0.5f, 0.6f}, Case{12, 1, 1, 2, 15, 88, 2, 0.5f, 0.6f}}) {
        DataManager::settedMainServer = c.mainServer;
        SkillData shield(nullptr, S::ShieldHit, 0), clap(nullptr, S::ThundClap, 0), hole(nullptr, S::BlackHole, 0),
            spiky(nullptr, S::SpikyAura, 0), god(nullptr, S::GodShield, 0), multi(nullptr, S::MultiShot, 0);
        EXPECT_FLOAT_EQ(shield.skillEffectValue, c.shieldHitStun) << c.mainServer;
        EXPECT_FLOAT_EQ(clap.skillEffectValue, c.thundClapStun) << c.mainServer;
        EXPECT_FLOAT_EQ(hole.skillEffectValue, c.blackHoleStun) << c.mainServer;
        EXPECT_FLOAT_EQ(spiky.skillEffectValue, c.spikyReflect) << c.mainServer;
        EXPECT_FLOAT_EQ(god.coolTime, c.godShieldCool) << c.mainServer;
        EXPECT_EQ(multi.targetCount, c.multiShotTargets) << c.mainServer;
        EXPECT_FLOAT_EQ(multi.baseDamageFactor, c.multiShotFactor) << c.mainServer;
        EXPECT_FLOAT_EQ(multi.damagePerTarget, c.multiShotPerArrow) << c.mainServer;
    }
    DataManager::settedMainServer = 1;

    // The raid boss's ground areas by the raid level, read at every pass.
    SkillData gate(nullptr, S::HellGate, 0), blood(nullptr, S::BloodArea, 0);
    for (auto [level, range, seconds, bloodValue] : {std::tuple{4, 1.5f, 5.0f, 1.0f}, {5, 1.6f, 6.0f, 1.5f},
                                                     {49, 1.8f, 7.0f, 2.0f}, {100, 2.0f, 10.0f, 3.0f}}) {
        Raid::Instance()->level = level;
        gate.SetDefinition();
        blood.SetDefinition();
        EXPECT_FLOAT_EQ(gate.affectRange, range) << level;
        EXPECT_FLOAT_EQ(gate.durationTime, seconds) << level;
        EXPECT_FLOAT_EQ(blood.skillEffectValue, bloodValue) << level;
    }
    Raid::Instance()->level = 0;
}

// A new player's record builds its heroes' skills without a battle: that must not place a battle roster
// in the scene (a record read by a loader or a fuzzer would leave one behind).
TEST(SkillRecordTest, ANewPlayersSkillsMakeNoRoster) {
    testsupport::ResetPlatform();
    {
        UserData user;
        ASSERT_FALSE(user.userCharacterData.characterList.empty());
        EXPECT_FALSE(user.userCharacterData.characterList[0]->heroSkillList.empty());
    }
    for (engine::GameObject* root : engine::World::roots)
        EXPECT_EQ(root->GetComponentInChildren<UnitManager>(true), nullptr) << root->name();
    testsupport::ResetPlatform();
}
