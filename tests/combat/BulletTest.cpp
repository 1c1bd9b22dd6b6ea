// Projectiles by travel type: the flight and the hit of a sprite arrow (also at a target that died in
// flight), a piercing line that hits each unit once, a delayed strike, a curve shot, several projectiles
// from one record, a mark that replaces the one before it, a poison cloud's three ticks, and the end of
// every projectile exactly once.
#include <memory>

#include "battle/BattleFixture.h"
#include "combat/Bullet.h"
#include "combat/BulletInfo.h"
#include "combat/EffectManager.h"

class BulletTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        game->stopBattle = true;  // the test steps the projectiles itself
        shooter = Fighter(eUnitTeam::Ally, eUnitPosition::None, {0, 0});
        for (int i = 0; i < 15; ++i) Spawn(eUnitTeam::Ally, eUnitID::Fighter, eUnitPosition::I);  // no defence penalty
    }
    Unit* Fighter(eUnitTeam team, eUnitPosition slot, engine::Vector2 at) {
        Unit* u = Spawn(team, eUnitID::Fighter, slot);
        u->statLongValue = {100, 1000, 0, 0};
        u->statFloatValue.fill(0);
        u->SetHP(1000);
        u->SetCurPos({at.x, at.y, 0});
        return u;
    }
    BulletInfo::Ptr Shot(eBulletType type, Unit* target) {
        auto bi = std::make_shared<BulletInfo>();
        bi->bulletType = type;
        bi->attacker = shooter;
        bi->target = target;
        bi->initPos = shooter->GetCurPos();
        bi->damage = 100;
        bi->damageType = eDamageType::MagicDamage;
        bi->velocity = 10;
        return bi;
    }
    // Battle steps of 1/60 s x 1.5.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Step();
            bullets->BattleUpdate();
        }
    }
    size_t Live() const {
        size_t n = 0;
        for (const auto& b : bullets->bulletList) n += b && !b->IsEnded();
        return n;
    }
    Unit* shooter = nullptr;
};

TEST_F(BulletTest, ArrowFliesToItsTargetAndHitsOnce) {
    Unit* target = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {3, 0});
    bullets->CreateBullet(Shot(eBulletType::FlyToGoal, target));
    Steps(10);  // 0.25 s of battle time at 10 a second: 2.5 of the 3
    EXPECT_EQ(target->curHP, 1000);
    Steps(4);
    EXPECT_EQ(target->curHP, 900);
    Steps(10);
    EXPECT_EQ(target->curHP, 900);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(BulletTest, ArrowAtATargetThatDiesFliesToItsLastPlace) {
    Unit* target = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {3, 0});
    bullets->CreateBullet(Shot(eBulletType::FlyToGoal, target));
    Steps(2);
    target->curHP = 0;
    target->SetCurPos({3, 5, 0});  // moving after death changes nothing: the aim stays where it was
    Steps(14);
    ASSERT_EQ(Live(), 0u);
}

TEST_F(BulletTest, PiercingLineHitsEachEnemyOnce) {
    Unit* a = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {2, 0});
    Unit* b = Fighter(eUnitTeam::Enemy, eUnitPosition::B, {4, 0});
    Unit* off = Fighter(eUnitTeam::Enemy, eUnitPosition::C, {4, 3});
    BulletInfo::Ptr line = EffectManager::GetEffect(eEffectType::Spear)->GetBulletInfo();
    line->attacker = shooter;
    line->initPos = {0, 0};
    line->targetPos = {5, 0};
    line->isPiercing = true;
    line->affectRange = 0.5f;
    line->damage = 100;
    line->damageType = eDamageType::MagicDamage;
    line->velocity = 10;
    bullets->CreateBullet(line);
    Steps(60);
    EXPECT_EQ(a->curHP, 900);
    EXPECT_EQ(b->curHP, 900);
    EXPECT_EQ(off->curHP, 1000);
}

TEST_F(BulletTest, DelayedStrikeAndCurveShotHitOnTime) {
    Unit* target = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {3, 0});
    BulletInfo::Ptr strike = EffectManager::GetEffect(eEffectType::FireRain)->GetBulletInfo();
    strike->attacker = shooter;
    strike->target = target;
    strike->damage = 100;
    strike->damageType = eDamageType::MagicDamage;
    strike->delayDamageTime = 0.5f;
    bullets->CreateBullet(strike);
    Steps(25);  // 25 frames of 1/60 s: not yet half a second
    EXPECT_EQ(target->curHP, 1000);
    Steps(6);
    EXPECT_EQ(target->curHP, 900);

    auto curve = Shot(eBulletType::CurveToGoal, target);
    curve->gpt = eGamePrefabType::Effect;
    curve->effectType = eEffectType::Bomb;
    bullets->CreateBullet(curve);
    Steps(78);  // 1.95 s of battle time of the 2
    EXPECT_EQ(target->curHP, 900);
    Steps(5);
    EXPECT_EQ(target->curHP, 800);
}

TEST_F(BulletTest, SeveralFromOneRecordStartOneAfterAnother) {
    Unit* target = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {0.5f, 0});
    BulletInfo::Ptr hit = EffectManager::GetEffect(eEffectType::HitEffect1)->GetBulletInfo();  // Direct
    hit->attacker = shooter;
    hit->target = target;
    hit->damage = 100;
    hit->damageType = eDamageType::MagicDamage;
    hit->bulletCount = 3;
    hit->delayPerBullet = 0.2f;
    bullets->CreateBullet(hit);
    Steps(2);  // fired, then the hit
    EXPECT_EQ(target->curHP, 900);
    Steps(5);  // 0.175 s
    EXPECT_EQ(target->curHP, 900);
    Steps(6);  // 0.325 s: the second
    EXPECT_EQ(target->curHP, 800);
    Steps(8);  // 0.525 s: the third
    EXPECT_EQ(target->curHP, 700);
}

TEST_F(BulletTest, NewDebuffMarkReplacesTheOldAndCloudTicksThreeTimes) {
    Unit* target = Fighter(eUnitTeam::Enemy, eUnitPosition::A, {1, 0});
    for (int i = 0; i < 2; ++i) {
        BulletInfo::Ptr mark = EffectManager::GetEffect(eEffectType::Blind)->GetBulletInfo();
        mark->justEffect = true;
        mark->buffType = eBuffType::Debuff;
        mark->skillEffectType = eSkillEffectType::HitRateReduce;
        mark->skillEffectValue = 10.0f * static_cast<float>(i + 1);
        mark->target = target;
        mark->finishTime = 5;
        mark->parentTransform = target->GetEffectContainer(eEffectContainerType::Head);
        bullets->CreateBullet(mark);
    }
    EXPECT_EQ(target->bulletList.size(), 1u);
    EXPECT_FLOAT_EQ(target->GetEffectValue(eSkillEffectType::HitRateReduce), 20);

    BulletInfo::Ptr cloud = EffectManager::GetEffect(eEffectType::PoisonCloud)->GetBulletInfo();
    cloud->attacker = shooter;
    cloud->justEffect = true;  // the cloud itself strikes nothing; its ticks do
    cloud->initPos = {1, 0};
    cloud->goalPos = {1, 0};
    cloud->skillEffectType = eSkillEffectType::PoisonCloud;
    cloud->skillEffectValue = 0.1f;
    cloud->tickTimeToDamage = 1;
    cloud->affectRange = 1;
    cloud->finishTime = 5;
    bullets->CreateBullet(cloud);
    Steps(200);  // 5 s of battle time
    EXPECT_EQ(target->curHP, 729);  // 10 % of the HP left, three times
    bullets->DestroyAll();
    EXPECT_EQ(Live(), 0u);
    EXPECT_TRUE(target->bulletList.empty());
}
