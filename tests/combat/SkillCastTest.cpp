// Every one of the 52 skills cast once at level 1 in a small battle (caster, two allies, two enemies side
// by side and one far away), as one table: the effective cool time, the HP each enemy lost, whom it healed,
// and the buff, debuff or ground area it left, which must be gone once its time is over.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "combat/Bullet.h"
#include "combat/SkillData.h"
#include "core/UnitVocabulary.h"

namespace {

enum class Hit {
    Target,  // the caster's target takes `primary`, the enemy beside it `around`, the far one nothing
    Chosen,  // a random enemy takes `primary`, one beside it `around`
    All,     // every enemy takes `primary`
};
enum class On { None, Caster, Target, TargetAndNext, Chosen, Enemies, HurtAlly, Allies, Zone };

struct Row {
    eSkillID id;
    float cool;  // effective cool time with no cool-time stat: the base less the least cut of 5 s, at least 3 s
    Hit hit;
    int64_t primary, around;
    int64_t healed;  // HP the hurt ally gained; -1: some
    eSkillEffectType mark;
    On on;
    float life;  // battle seconds the mark lasts
    float wait;  // battle seconds before the hits are counted
};

using S = eSkillID;
using E = eSkillEffectType;

// Attack 100, every unit 10,000 HP and no defence; main server 1 (server group 1), raid level 0.
const Row kRows[] = {
    {S::Blow, 12, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::HPSteel, 27, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::HeroSmash, 27, Hit::Target, 100, 30, 0, E::None, On::None, 0, 1.5f},
    {S::ShieldHit, 19, Hit::Target, 150, 0, 0, E::Stun, On::Target, 3, 1.5f},
    {S::Gigantic, 29, Hit::Target, 0, 0, 0, E::Gigantic, On::Caster, 8, 1.5f},
    {S::EarthQuake, 50, Hit::All, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::Smoke, 40, Hit::Target, 0, 0, 0, E::AllDamageHitRateReduce, On::Zone, 8, 1.5f},
    {S::GroundRockHit, 40, Hit::Target, 100, 50, 0, E::None, On::None, 0, 1.5f},
    {S::ThundClap, 40, Hit::Target, 100, 50, 0, E::Stun, On::TargetAndNext, 5, 1.5f},
    {S::FireHorse, 30, Hit::All, 100, 100, 0, E::Stun, On::Enemies, 4, 2.5f},
    {S::WaterHorse, 23, Hit::All, 100, 100, 0, E::None, On::None, 0, 2.5f},
    {S::PoisonCloud, 65, Hit::Target, 500, 500, 0, E::PoisonCloud, On::Target, 3, 1.5f},
    {S::Slaughter, 38, Hit::Target, 100, 50, 0, E::None, On::None, 0, 1.5f},
    {S::LastHit, 16, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::SpikyAura, 34, Hit::Target, 0, 0, 0, E::DamageReflect, On::Caster, 8, 1.5f},
    {S::Meteo, 40, Hit::Chosen, 50, 50, 0, E::Stun, On::Chosen, 2, 1.5f},
    {S::BigFireBall, 29, Hit::Target, 100, 40, 0, E::None, On::None, 0, 1.5f},
    {S::SkullMissile, 33, Hit::Target, 100, 10, 0, E::HealEffectRateReduce, On::TargetAndNext, 30, 1.5f},
    {S::RageOfBlood, 23, Hit::Target, 0, 0, 0, E::RageOfBlood, On::Caster, 5, 1.5f},
    {S::RapidShot, 26, Hit::Target, 400, 0, 0, E::None, On::None, 0, 1.5f},
    {S::MultiShot, 17, Hit::All, 80, 80, 0, E::None, On::None, 0, 1.5f},
    {S::ArrowRain, 45, Hit::Target, 100, 10, 0, E::None, On::None, 0, 1.5f},
    {S::AttackSpeedBuff, 23, Hit::Target, 0, 0, 0, E::AttackSpeedUp, On::Caster, 5, 1.5f},
    {S::MagicArrow, 14, Hit::All, 100, 100, 0, E::None, On::None, 0, 2.5f},
    {S::PhysicsShield, 23, Hit::Target, 0, 0, 0, E::InvinciblePhysics, On::Allies, 7, 1.5f},
    {S::MagicShield, 24, Hit::Target, 0, 0, 0, E::InvincibleMagic, On::Allies, 0, 1.5f},
    {S::GodShield, 60, Hit::Target, 0, 0, 0, E::InvincibleAll, On::HurtAlly, 4, 1.5f},
    {S::MinorHeal, 17, Hit::Target, 0, 0, 50, E::None, On::None, 0, 1.5f},
    {S::IceExplosion, 16, Hit::Chosen, 100, 20, 0, E::Chilling, On::Chosen, 3, 1.5f},
    {S::ElectricExplosion, 3, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::LightningBolt, 34, Hit::Chosen, 100, 40, 0, E::MagicDamageRateIncrease, On::Chosen, 3, 1.5f},
    {S::DarkExplosion, 23, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::BlackHole, 27, Hit::Target, 100, 80, 0, E::Stun, On::TargetAndNext, 5, 6},
    {S::DeathExplosion, 34, Hit::Target, 100, 30, 0, E::None, On::None, 0, 1.5f},
    {S::Blind, 31, Hit::Target, 0, 0, 0, E::AttackDamageReduce, On::Enemies, 3, 1.5f},
    {S::DarknessArrow, 16, Hit::Target, 100, 0, 0, E::None, On::None, 0, 1.5f},
    {S::LightExplosion, 13, Hit::Target, 100, 30, 0, E::None, On::None, 0, 1.5f},
    {S::Sleep, 40, Hit::Target, 0, 0, 0, E::Stun, On::Enemies, 2, 1.5f},
    {S::HolyDefense, 50, Hit::Target, 0, 0, 0, E::ReduceDamage, On::HurtAlly, 8, 1.5f},
    {S::Clean, 33, Hit::Target, 0, 0, 0, E::HitCritical, On::Allies, 10, 1.5f},
    {S::BloodLust, 30, Hit::Target, 0, 0, 0, E::BloodLust, On::Allies, 6, 1.5f},
    {S::DotHeal, 47, Hit::Target, 0, 0, -1, E::DotHeal, On::HurtAlly, 3, 1.5f},
    {S::Blessing, 57, Hit::Target, 0, 0, -1, E::Blessing, On::Zone, 3, 1.5f},
    {S::MindControl, 33, Hit::Target, 0, 0, 0, E::HitCritical, On::Caster, 8, 1.5f},
    {S::SunderArmor, 27, Hit::Target, 100, 30, 0, E::None, On::None, 0, 1.5f},
    {S::Extermination, 30, Hit::Target, 400, 200, 0, E::None, On::None, 0, 1.5f},
    {S::MultiPoisonMissile, 3, Hit::All, 100, 100, 0, E::None, On::None, 0, 1.5f},
    {S::CryOfFear, 40, Hit::Target, 0, 0, 0, E::DefenceAndCoolTimeReduce, On::Enemies, 4, 1.5f},
    {S::ShoutOfBattleField, 37, Hit::Target, 0, 0, 0, E::AttackAndDefenceIncrease, On::Allies, 4, 1.5f},
    {S::BoomInstall, 43, Hit::Target, 100, 80, 0, E::InterruptSkillCasting, On::TargetAndNext, 3, 1.5f},
    {S::HellGate, 35, Hit::Chosen, 100, 100, 0, E::HellGate, On::Zone, 5, 1.5f},
    {S::BloodArea, 55, Hit::Chosen, 100, 100, 0, E::BloodArea, On::Zone, 10, 1.5f},
};

constexpr int64_t HP = 10000;

}  // namespace

class SkillCastTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        game->stopBattle = true;  // the test steps the projectiles itself
    }
    Unit* Place(eUnitTeam team, eUnitPosition slot, engine::Vector2 at, int64_t hp) {
        Unit* u = Spawn(team, eUnitID::Fighter, slot);
        u->statLongValue = {100, HP, 0, 0};
        u->statFloatValue.fill(0);
        u->SetHP(HP);
        u->curHP = hp;
        u->SetCurPos({at.x, at.y, 0});
        return u;
    }
    void Field() {
        roster->DestroyAll();
        bullets->DestroyAll();
        caster = Place(eUnitTeam::Ally, eUnitPosition::A, {0, 0}, HP);
        hurt = Place(eUnitTeam::Ally, eUnitPosition::B, {0, 1}, HP / 2);
        other = Place(eUnitTeam::Ally, eUnitPosition::C, {0, -1}, HP);
        target = Place(eUnitTeam::Enemy, eUnitPosition::A, {2, 0}, HP);
        next = Place(eUnitTeam::Enemy, eUnitPosition::B, {2.4f, 0}, HP);
        far = Place(eUnitTeam::Enemy, eUnitPosition::C, {7, 0}, HP);
        caster->target = target;
    }
    // Battle steps of 1/60 s x 1.5 until `seconds` of battle time have passed.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 40 + 0.5f); ++i) {
            engine::Engine::Step();
            bullets->BattleUpdate();
        }
    }
    bool ZoneLives(eSkillEffectType type) const {
        return std::any_of(bullets->bulletList.begin(), bullets->bulletList.end(), [type](const engine::Ref<Bullet>& r) {
            return r && !r->IsEnded() && r->bi->skillEffectType == type;
        });
    }
    std::vector<Unit*> Marked(On on, Unit* chosen) const {
        switch (on) {
            case On::Caster: return {caster};
            case On::Target: return {target};
            case On::TargetAndNext: return {target, next};
            case On::Chosen: return {chosen};
            case On::Enemies: return {target, next, far};
            case On::HurtAlly: return {hurt};
            case On::Allies: return {caster, hurt, other};
            default: return {};
        }
    }
    Unit *caster = nullptr, *hurt = nullptr, *other = nullptr, *target = nullptr, *next = nullptr, *far = nullptr;
};

TEST_F(SkillCastTest, EverySkillCastOnceAtLevelOne) {
    for (const Row& row : kRows) {
        const std::string name(codec::EnumName(row.id));
        Field();
        SkillData skill(row.id, caster, 0);
        skill.SetLevel(1);
        EXPECT_FLOAT_EQ(skill.GetCoolTime(), row.cool) << name;
        skill.readySkill = true;
        skill.SetAndUseSkill(caster);
        EXPECT_FALSE(skill.IsReady()) << name;  // cast: cooling again
        Run(row.wait);

        Unit* enemies[] = {target, next, far};
        Unit* chosen = target;
        for (Unit* u : enemies)
            if (HP - u->curHP > HP - chosen->curHP) chosen = u;
        for (Unit* u : enemies) {
            int64_t expected = 0;
            switch (row.hit) {
                case Hit::Target: expected = u == target ? row.primary : u == next ? row.around : 0; break;
                case Hit::All: expected = row.primary; break;
                case Hit::Chosen: {
                    const bool beside = chosen != far && u != far && u != chosen;
                    expected = u == chosen ? row.primary : beside ? row.around : 0;
                    break;
                }
            }
            EXPECT_EQ(HP - u->curHP, expected) << name << " on " << u->gameObject()->name();
        }
        if (row.healed >= 0) EXPECT_EQ(hurt->curHP - HP / 2, row.healed) << name;
        else EXPECT_GT(hurt->curHP, HP / 2) << name;

        if (row.mark == E::None) continue;
        // A mark lasts its time plus half a second (an untimed one 2 s), from when it was made (by `wait`).
        const float life = std::max(row.life, 2.0f);
        const std::vector<Unit*> marked = Marked(row.on, chosen);
        auto check = [&](bool present, const char* when) {
            if (row.on == On::Zone) {
                EXPECT_EQ(ZoneLives(row.mark), present) << name << " " << when;
            }
            for (Unit* u : marked) EXPECT_EQ(u->IsExistEffect(row.mark), present) << name << " " << when << " on " << u->gameObject()->name();
        };
        check(true, "made");
        float elapsed = row.wait;
        if (life - 0.1f > elapsed) {
            Run(life - 0.1f - elapsed);
            elapsed = life - 0.1f;
            check(true, "still there");
        }
        Run(row.wait + life + 0.6f - elapsed);
        check(false, "gone");
    }
}

TEST_F(SkillCastTest, ChoosesItsTargetsByTheRules) {
    // EarthQuake against twelve enemies: the nine nearest.
    Field();
    std::vector<Unit*> enemies{target, next, far};
    for (int i = 0; i < 9; ++i)
        enemies.push_back(Place(eUnitTeam::Enemy, eUnitPosition::D, {3.0f + 0.5f * static_cast<float>(i), 1}, HP));
    SkillData quake(S::EarthQuake, caster, 0);
    quake.SetLevel(1);
    quake.SetAndUseSkill(caster);
    Run(1.5f);
    int hit = 0;
    for (Unit* u : enemies) hit += u->curHP < HP;
    EXPECT_EQ(hit, 9);
    EXPECT_EQ(far->curHP, HP);  // the three farthest of the twelve are left out
    EXPECT_EQ(enemies.back()->curHP, HP);

    // Sleep passes over a buffer without taking another in its place.
    Field();
    Unit* buffer = Place(eUnitTeam::Enemy, eUnitPosition::D, {3, 0}, HP);
    for (eUnitID id : codec::EnumValues<eUnitID>())
        if (Util::GetUnitJob(id) == eUnitJob::Buffer) buffer->unitID = id;
    SkillData sleep(S::Sleep, caster, 0);
    sleep.SetLevel(125);  // four targets (one more every 125 levels): all four enemies drawn
    sleep.SetAndUseSkill(caster);
    Run(0.5f);
    EXPECT_FALSE(buffer->IsExistEffect(E::Stun));
    for (Unit* u : {target, next, far}) EXPECT_TRUE(u->IsExistEffect(E::Stun)) << u->gameObject()->name();

    // DotHeal cast by an enemy in a world-map dungeon heals at most 10 % over its time; an ally's is not held.
    game->SetCurrentGameType(eGameType::WorldMapDungeon);
    Field();
    SkillData allyHeal(S::DotHeal, caster, 0), enemyHeal(S::DotHeal, target, 0);
    allyHeal.SetLevel(500);
    enemyHeal.SetLevel(500);
    allyHeal.SetAndUseSkill(caster);
    target->target = caster;
    enemyHeal.SetAndUseSkill(target);
    EXPECT_NEAR(allyHeal.bi->skillEffectValue, 0.4992f, 1e-4);  // 10 + 499 / 500 x 40 percent
    EXPECT_FLOAT_EQ(enemyHeal.bi->skillEffectValue, 0.1f);
    game->SetCurrentGameType(eGameType::Stage);
}
