// Unit stats in battle: a hero reads its record, a monster generates its stats from a difficulty level;
// both are adjusted on every read by the effects aimed at the unit and the mode's penalties.
#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "combat/UnitGame.h"
#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "worldmapmodes/WorldMapDungeonInfo.h"

namespace {


// The game types in which GetStatLongValue may multiply a hero's stamina by GetStaminaBuffFactor.
bool IsVersusMode(eGameType gt) {
    switch (gt) {
        case eGameType::PvP:
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle:
        case eGameType::TestMatch:
        case eGameType::ResourcesIslandVsPlayer:
        case eGameType::BasementDungeon: return true;
        default: return false;
    }
}

// The member research that raises a whole-number stat of a hero in this game type (HasResearch says
// whether one does).
bool IsDungeonResearchMode(eGameType gt) {
    switch (gt) {
        case eGameType::Dungeon:
        case eGameType::WorldMapDungeon:
        case eGameType::InfinityDungeon:
        case eGameType::ResourcesIslandVSCom:
        case eGameType::MaterialDungeon: return true;
        default: return false;
    }
}
// Stats 0 to 3 are the whole-number ones; the rate stats start at 4, which is why the rate
// accessors subtract 4.
bool HasResearch(eGameType gt, eStatType stat) {
    return static_cast<int>(stat) <= 3 && (gt == eGameType::Stage || IsDungeonResearchMode(gt));
}
// Gives an answer for every input: a game type other than Stage counts as a dungeon and an
// unlisted stat as magic defence. The result means something only when HasResearch agrees.
eUserResearchType ResearchOf(eGameType gt, eStatType stat) {
    using R = eUserResearchType;
    const bool stage = gt == eGameType::Stage;
    switch (stat) {
        case eStatType::Attack: return stage ? R::StageAttack : R::DungeonAttack;
        case eStatType::Stamina: return stage ? R::StageVitality : R::DungeonVitality;
        case eStatType::Defence: return stage ? R::StageDefence : R::DungeonDefence;
        default: return stage ? R::StageMDefence : R::DungeonMDefence;
    }
}

// Picks a separate set of tuning numbers in SetStat, where it is tested only after server group 1
// has been ruled out.
bool IsNewServer(int ms) { return ms == 28 || ms == 29 || ms == 30; }

int Index(eStatType stat) { return static_cast<int>(stat); }

// These three are attack intervals, so a smaller number means faster attacks. The default is also
// the slowest base interval; only chilling can stretch it further, up to the maximum.
constexpr float DEFAULT_ATTACK_SPEED = 3.0f;
constexpr float MIN_ATTACK_SPEED = 0.15f;
constexpr float MAX_ATTACK_SPEED = 10.0f;

// One row of the monster rate stats: exponent and divisor (× 0.5 for the two damage reductions).
struct RateRule {
    eStatType stat;
    // A rate in percent is the difficulty raised to this exponent, divided by divisor and, in the
    // second table of SetStat, multiplied by factor.
    float exponent;
    float divisor;
    float factor;
};

}  // namespace

// ---- reading

int64_t Unit::GetStatLongValue(eStatType stat) {
    // Starts from the record or the stored monster value, then applies research and stamina buffs,
    // effects and the ally penalty, and last the factors of the mode. A monster's value is taken
    // straight from statLongValue, so stat must be one of the four whole-number stats.
    GameManager* game = Game();
    const eGameType gt = game->GetCurrentGameType();
    int64_t v;
    if (IsHero()) {
        if (!characterInfo) return 0;
        v = characterInfo->GetTotalStatLongValue(stat, 0, 1.0f, eUserInfoType::Normal);
        if (UserData* user = DataManager::Instance()->userData.get()) {
            const int research = user->userGuildData.GetUserResearchValue(ResearchOf(gt, stat));
            // Research is in percent: 15 on a value of 2000 adds 300. The HasResearch test matters
            // because ResearchOf also returns a type for modes that have none.
            if (research != 0 && HasResearch(gt, stat))
                v += Util::ToLong(static_cast<float>(v * research) * 0.01f);
        }
        if (stat == eStatType::Stamina && IsVersusMode(gt)) {
            UserData* user = DataManager::Instance()->userData.get();
            if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) > 1000)
                v = Util::ToLong(static_cast<float>(v) * GetStaminaBuffFactor());
        }
    } else {
        v = Util::ToLong(static_cast<float>(statLongValue[Index(stat)]) * 1.0f);
    }

    // The effects below all work on this copy, so they add up instead of compounding: 1000 with a
    // reduction of 0.25 and a raise of 0.5 ends at 1250.
    const float fv = static_cast<float>(v);
    if (stat == eStatType::Attack) {
        const float e = GetEffectValue(eSkillEffectType::AttackAndDefenceIncrease);
        if (e > 0) v += Util::ToLong(e * fv);
        if (gt == eGameType::MaterialDungeon && IsHero()) {
            const int p = GetAliveCountPenaltyPercentage();
            if (p >= 1) v -= Util::ToLong(static_cast<float>(p) * 0.01f * fv);
        }
    } else if (stat == eStatType::Defence || stat == eStatType::MagicDefence) {
        const float reduce = GetEffectValue(eSkillEffectType::DefenceAndCoolTimeReduce);
        if (reduce > 0) v -= Util::ToLong(reduce * fv);
        const float raise = GetEffectValue(eSkillEffectType::AttackAndDefenceIncrease);
        if (raise > 0) v += Util::ToLong(raise * fv);
        // Unlike the attack penalty above, this one is not tied to a mode or a side. With 10
        // allies alive it takes 40 percent.
        const int p = GetAliveCountPenaltyPercentage();
        v -= Util::ToLong(static_cast<float>(p) * 0.01f * fv);
    }
    // Strong reductions can push the sum below zero; it is cut off here, before the mode factors
    // multiply it.
    if (v < 0) v = 0;

    if (gt == eGameType::BasementDungeon && IsEnemy()) {
        // The percentage becomes a factor: -70 gives 0.3 and 2 gives 1.02. From 1 upwards the
        // factor is also multiplied by 5, so stage 14 yields 0.95 times the value and stage 15
        // yields 5.1 times.
        const float f = static_cast<float>(GetEnemyHeroStatBuffPercentage() + 100) * 0.01f;
        return f >= 1 ? Util::ToLong(static_cast<float>(v) * f * 5) : Util::ToLong(static_cast<float>(v) * f);
    }
    // Applies to both sides: a rate of 0.25 leaves 750 of 1000.
    if (gt == eGameType::MaterialDungeon)
        return Util::ToLong(static_cast<float>(v) - GetMyAllyPenaltyRate() * static_cast<float>(v));
    return v;
}

float Unit::GetStatFloatValue(eStatType stat) {
    float value;
    if (IsHero()) {
        value = characterInfo ? characterInfo->GetTotalStatFloatValue(stat, 0, 1.0f) : 0.0f;
    } else if (stat == eStatType::Cooltime) {
        value = prevCoolTime * 0.01f;
    } else {
        // A stat below 4 or past the end of the array reads as 0.
        const int cell = Index(stat) - 4;
        value = cell >= 0 && cell < static_cast<int>(statFloatValue.size()) ? statFloatValue[cell] * 0.01f : 0.0f;
    }

    switch (stat) {
        case eStatType::Critical:
            value = value + GetEffectValue(eSkillEffectType::RageOfBlood) + GetEffectValue(eSkillEffectType::HitCritical);
            break;
        case eStatType::Cooltime: {
            const float e = GetEffectValue(eSkillEffectType::DefenceAndCoolTimeReduce);
            if (value > 0 && e > 0) value -= static_cast<float>(Util::ToLong(value * e));
            value += GetEffectValue(eSkillEffectType::BloodLust);
            break;
        }
        case eStatType::Tough:
            // Gigantic is already a fraction, while ToughRateReduce is in percent and needs
            // scaling.
            value = value + GetEffectValue(eSkillEffectType::Gigantic) -
                    GetEffectValue(eSkillEffectType::ToughRateReduce) * 0.01f;
            break;
        case eStatType::DamageReduce:
        case eStatType::MagicDamageReduce:
            // Only ReduceDamage is in percent here: 20 adds 0.2, while the other two effects are
            // added as they are.
            value = value + GetEffectValue(eSkillEffectType::ReduceDamage) * 0.01f +
                    GetEffectValue(eSkillEffectType::Gigantic) + GetEffectValue(eSkillEffectType::DamageReflect);
            break;
        default: break;
    }

    // The basement factor is the one used for whole-number stats, but without the extra
    // multiplication by 5.
    const eGameType gt = Game()->GetCurrentGameType();
    if (gt == eGameType::BasementDungeon && IsEnemy())
        value = value * static_cast<float>(GetEnemyHeroStatBuffPercentage() + 100) * 0.01f;
    else if (gt == eGameType::MaterialDungeon)
        value = value - value * GetMyAllyPenaltyRate();
    // Clamping after everything else keeps effects and mode factors from lifting a rate over its
    // limit.
    return std::clamp(value, 0.0f, DataManager::GetLimitSkillValue(stat));
}

// Takes percent and does not clamp; a stat without a cell is ignored.
void Unit::SetStatFloatValue(eStatType stat, float v) {
    const int cell = Index(stat) - 4;
    if (cell >= 0 && cell < static_cast<int>(statFloatValue.size())) statFloatValue[cell] = v;
    // Keeps the first non-zero cooltime it is given. GetStatFloatValue reads a monster's cooltime
    // from here and not from the cell.
    if (stat == eStatType::Cooltime && prevCoolTime == 0) prevCoolTime = v;
}

// ---- penalties and buffs of the modes

int Unit::GetAliveCountPenaltyPercentage() {
    // Counts allies whichever side the asking unit is on. The steps are 0 from 16 allies up, 20
    // for 11 to 15, 40 for 6 to 10, 50 for 3 to 5 and 60 below that.
    const int alive = UnitManager::Instance()->GetAliveUnitCount(eUnitTeam::Ally);
    if (alive > 15) return 0;
    if (alive >= 11) return 20;
    if (alive >= 6) return 40;
    if (alive >= 3) return 50;
    return 60;
}

float Unit::GetStaminaBuffFactor() {
    UserData* user = DataManager::Instance()->userData.get();
    const int best = user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
    // A best stage of 1200 gives 4 and is raised to 5, 3000 gives 10, and from 12000 on the factor
    // stays at 40. With no user data the result is 5.
    return std::clamp(static_cast<float>(best) / 300.0f, 5.0f, 40.0f);
}

// A change in percent, to which callers add 100.
int Unit::GetEnemyHeroStatBuffPercentage() {
    const int stage = Game()->GetCurrentStage();
    if (stage <= 1) return -70;
    // Rises by 5 per stage, from -65 at stage 2 to -5 at stage 14.
    if (stage <= 14) return -70 + 5 * (stage - 1);
    switch (stage) {
        case 15: return 2;
        case 16: return 4;
        case 17: return 8;
        case 18: return 10;
        default: return 20;
    }
}

float Unit::GetMyAllyPenaltyRate() {
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data there is no penalty.
    return user ? user->userGuildData.GetMyAllyPenaltyRate() : 0.0f;
}

// ---- generating a monster's stats

void Unit::SetStat(bool applyStorng) {
    // The steps build on each other: d is the difficulty, l scales all four whole-number stats, m
    // scales stamina alone, and the later steps adjust l before the stats are computed. Step 9
    // reads the stored stats back, so it has to stay last.
    GameManager* game = Game();
    const eGameType gt = game->GetCurrentGameType();
    const int group = DataManager::GetServerGroup();
    const int ms = DataManager::settedMainServer;
    const bool melee = IsMelee();
    UnitManager* roster = UnitManager::Instance();

    // 1. difficulty level
    int64_t d;
    if (gt == eGameType::InfinityDungeon) {
        // Stage 1 gives 0 from the power plus 250. The stage must be at least 1, or the base of
        // the power turns negative.
        const int s = game->currentInfinityStage;
        d = Util::ToLong(engine::Mathf::Pow(static_cast<float>(80 * s - 80), 1.2f)) + 250 * static_cast<int64_t>(s);
    } else if (gt == eGameType::ResourcesIslandVSCom) {
        const int l = game->GetCurrentIslandLevel();
        // Level 1 is set by hand to 100; the formula would give 180.
        d = l == 1 ? 100 : Util::ToLong(engine::Mathf::Pow(static_cast<float>(50 * l - 50), 1.1f)) + 180 * static_cast<int64_t>(l);
    } else {
        // A starting value that dungeon, world map and raid bosses replace in step 2 unless an
        // earlier mode branch takes them.
        d = 2 * static_cast<int64_t>(game->GetCurrentStage());
    }

    // 2. level factor and stamina factor
    float l = 0.6f, m = 1;
    const eUnitLevelType lt = unitLevelType;
    // Modes are tested before level types, so a mode branch decides alone. Here a monster that is
    // neither boss nor elite keeps 0.6 and 1.
    if (gt == eGameType::InfinityDungeon) {
        if (lt == eUnitLevelType::InfinityDungeonBoss) {
            l = group == 1 ? 4.5f : 5.3f;
            m = group == 1 ? 160 : 150;
        } else if (lt == eUnitLevelType::Elite) {
            l = group == 1 ? 2.6f : 2.8f;
            m = group == 1 ? 50 : 60;
        }
    } else if (gt == eGameType::MaterialDungeon) {
        // Holds for every monster of this mode, whatever its level type.
        l = 4.3f;
        m = 130;
    } else if (gt == eGameType::ResourcesIslandVSCom) {
        if (lt == eUnitLevelType::InfinityDungeonBoss) l = 4.3f, m = 130;
        else if (lt == eUnitLevelType::Elite) l = 2.4f, m = 45;
    } else if (lt == eUnitLevelType::Elite) {
        // Barely above the normal 0.6, because step 9 multiplies an elite's stats again.
        l = 0.605f;
        m = 1.2f;
    } else if (lt == eUnitLevelType::StageBoss) {
        l = group == 1 ? 1.25f : 1.18f;
        m = group == 1 ? 40.5f : 28;
    } else if (lt == eUnitLevelType::DungeonBoss) {
        // Difficulty and factor both grow with the dungeon level. In group 1, level 10 gives d 40,
        // l 13 and m 25, while level 20 gives d 100, l 24.1 and m 28.
        const int D = game->dungeonLevel;
        const float fD = static_cast<float>(D);
        if (D == 1) {
            d = 1, l = 2, m = 15;
        } else if (group == 1) {
            d = D <= 19 ? 4 * D : 5 * D;
            if (D <= 5) l = fD + 3, m = 20;
            else if (D <= 19) l = fD + 3, m = 25;
            else l = fD + 4.1f, m = 28;
        } else if (IsNewServer(ms)) {
            d = D <= 5 ? 4 * D : D <= 19 ? 6 * D : 8 * D;
            if (D <= 5) l = fD + 3, m = 20;
            else if (D <= 19) l = fD + 4, m = 25;
            else l = fD + 5, m = 38;
        } else {
            d = D <= 5 ? 4 * D : D <= 19 ? 5 * D : 6 * D;
            if (D <= 5) l = fD + 3, m = 20;
            else if (D <= 19) l = fD + 3.5f, m = 25;
            else l = fD + 4.3f, m = 38;
        }
    } else if (lt == eUnitLevelType::WorldMapDungeonBoss) {
        const WorldMapDungeonInfo* info = roster->GetWorldMapDungeonInfo();
        const int W = info ? info->level : 0;
        const float fW = static_cast<float>(W);
        if (group == 1) {
            // Level 5 gives d 1420 and l 7.5, with m 1350 for melee and 900 for others. In all
            // three server branches melee bosses get one and a half times the stamina factor from
            // level 5 on.
            d = 280 * static_cast<int64_t>(W) + 20;
            if (W < 5) l = 1.15f * fW, m = 700;
            else l = 1.5f * fW, m = melee ? 1350.0f : 900.0f;
        } else if (IsNewServer(ms)) {
            d = 200 * static_cast<int64_t>(W);
            if (W < 5) l = 1.1f * fW, m = 400;
            else l = 1.5f * fW, m = melee ? 1200.0f : 800.0f;
        } else {
            d = 200 * static_cast<int64_t>(W) - 50;
            if (W < 5) l = 1.1f * fW, m = 300;
            else l = 1.5f * fW, m = melee ? 750.0f : 500.0f;
        }
    } else if (lt == eUnitLevelType::RaidBoss) {
        const int R = Raid::Instance()->level;
        const float fR = static_cast<float>(R);
        // The new servers share the difficulty of the remaining groups and differ from them only
        // in l and m. In group 1, level 6 gives d 1550 and l 7.8.
        d = group == 1 ? 250 * static_cast<int64_t>(R) + 50 : 110 * static_cast<int64_t>(R) + 40;
        if (group == 1) {
            if (R < 6) l = 1.05f * fR, m = 1200;
            else l = 1.3f * fR, m = melee ? 2250.0f : 1500.0f;
        } else if (IsNewServer(ms)) {
            if (R < 6) l = 1.1f * fR, m = 500;
            else l = 1.4f * fR, m = melee ? 1040.0f : 800.0f;
        } else {
            if (R < 6) l = 1.1f * fR, m = 300;
            else l = 1.4f * fR, m = melee ? 520.0f : 400.0f;
        }
    }
    // GetEnemySkillLevel derives a world map boss's skill level from this, so SetStat has to run
    // before SetSkillList for such a boss: a difficulty of 1420 gives skill level 47.
    diffLevel = static_cast<int>(d);

    // 3. stronger while the player's side is smaller (skipped once no ally lives: the battle is lost)
    if (applyStorng) {
        // With 10 enemies against 5 allies l grows by 0.4. The test for zero also guards the
        // division.
        const int allies = roster->GetAliveUnitCount(eUnitTeam::Ally);
        if (allies > 0)
            l += static_cast<float>(roster->GetAliveUnitCount(eUnitTeam::Enemy)) / static_cast<float>(allies) * 0.2f;
    }
    // 4. kind
    if (melee) l += 0.2f;
    else if (IsRange()) l += 0.1f;

    // 5. stage mode
    float o = 1, r = 1;
    // r scales all four stats and o stamina once more, so IceKingdom multiplies stamina by 6 and
    // Hellfire by 36. Other game types keep 1 for both.
    if (gt == eGameType::Stage || gt == eGameType::Training) {
        switch (game->GetCurrentStageMode()) {
            case eStageMode::Forest:
                if (group == 1) o = 0.9f, r = 0.9f;
                else if (IsNewServer(ms)) o = 1.1f, r = 1.1f;
                else o = 0.8f, r = 0.7f;
                break;
            case eStageMode::IceKingdom: o = 2, r = 3; break;
            case eStageMode::Hellfire: o = 4, r = 9; break;
        }
    }

    // 6. whole-number stats
    const float fd = static_cast<float>(d);
    // Makes the stats grow faster than the powers alone: at d 500 the attack factor is 2.012,
    // against 1.012 near zero.
    const float t = fd / 500.0f;
    // The divisors are swapped between the two defences. A melee unit uses a third of d for
    // physical and a sixth for magic defence, which makes its physical defence about 2.17 times
    // the magic one.
    const float q = melee ? 3.0f : 6.0f;
    const float q2 = melee ? 6.0f : 3.0f;
    SetStatLongValue(eStatType::Attack, Util::ToLong((t + 1.012f) * engine::Mathf::Pow(fd, 1.01f) * l * r));
    // Stamina is the only stat that takes m and o.
    SetStatLongValue(eStatType::Stamina, Util::ToLong((3 * t + 3) * engine::Mathf::Pow(fd, 1.12f) * l * m * r * o));
    SetStatLongValue(eStatType::Defence, Util::ToLong((t + 1.02f) * engine::Mathf::Pow(fd / q, 1.12f) * l * r));
    SetStatLongValue(eStatType::MagicDefence, Util::ToLong((t + 1.02f) * engine::Mathf::Pow(fd / q2, 1.12f) * l * r));

    // 7. rate stats in percent
    auto setRate = [this](eStatType stat, float v) {
        // The clamp is needed here because SetStatFloatValue stores what it gets.
        SetStatFloatValue(stat, std::clamp(v, 0.0f, DataManager::GetLimitSkillValuePercent(stat)));
    };
    using S = eStatType;
    // These two groups have no rule for haste, cooltime or the damage reductions, so those cells
    // change only if step 8 writes them.
    if (group == 1 || group == 2) {
        const RateRule rules[] = {
            {S::Resist, 1.05f, group == 1 ? 1000.0f : 500.0f, 1}, {S::CriticalDamage, 1.13f, 200, 1},
            {S::Critical, 1.115f, 500, 1},                         {S::Hit, 1.122f, 350, 1},
            {S::Evade, 1.043f, group == 1 ? 750.0f : 500.0f, 1},  {S::Tough, 1.112f, 500, 1},
        };
        for (const RateRule& rule : rules) setRate(rule.stat, engine::Mathf::Pow(fd, rule.exponent) / rule.divisor);
    } else {
        // Selects the steeper exponents, for every rate except Critical, which has one exponent
        // for both.
        const bool current = DataManager::IsAnewVersion();
        const RateRule rules[] = {
            {S::Resist, current ? 1.09f : 1.05f, 5000, 1},
            {S::CriticalDamage, current ? 1.08f : 1.03f, 5000, 1},
            {S::Critical, 1.055f, 5000, 1},
            {S::Hit, current ? 1.123f : 1.083f, 3500, 1},
            {S::Evade, current ? 1.053f : 1.023f, 10000, 1},
            {S::Tough, current ? 1.142f : 1.112f, 5000, 1},
            {S::Haste, current ? 1.2f : 1.15f, 5000, 1},
            {S::Cooltime, current ? 1.21f : 1.16f, 5000, 1},
            {S::DamageReduce, current ? 1.08f : 1.04f, 5000, 0.5f},
            {S::MagicDamageReduce, current ? 1.07f : 1.04f, 5000, 0.5f},
        };
        // At d 1000 Critical comes to about 0.29 percent. The factor halves the two damage
        // reductions.
        for (const RateRule& rule : rules) setRate(rule.stat, engine::Mathf::Pow(fd, rule.exponent) / rule.divisor * rule.factor);
    }

    // 8. level-type overrides
    if (lt == eUnitLevelType::DungeonBoss) {
        // Uses the dungeon level and not d. The cooltime written here reaches its cap of 80
        // percent at level 17, since 1.3 to the 16th is about 66.5 and to the 17th about 86.5.
        const float D = static_cast<float>(game->dungeonLevel);
        SetStatFloatValue(S::Cooltime, std::clamp(engine::Mathf::Pow(1.3f, D), 0.0f, 80.0f));
        const float hr = std::clamp(engine::Mathf::Pow(group == 1 ? 1.05f : 1.1f, D), 0.0f, 80.0f);
        SetStatFloatValue(S::Haste, hr);
        SetStatFloatValue(S::Resist, hr);
    } else if (lt == eUnitLevelType::InfinityDungeonBoss) {
        const float I = static_cast<float>(game->currentInfinityStage);
        SetStatFloatValue(S::Cooltime, std::clamp(0.03f * I, 0.0f, 80.0f));
        SetStatFloatValue(S::Haste, std::clamp(0.03f * I, 0.0f, 80.0f));
        SetStatFloatValue(S::Resist, std::clamp(0.015f * I, 0.0f, 80.0f));
    } else if (lt == eUnitLevelType::MaterialEnemy) {
        // Four percent per stage, so the cap is reached at stage 20.
        const float v = std::clamp(4.0f * static_cast<float>(game->GetCurrentStage()), 0.0f, 80.0f);
        SetStatFloatValue(S::Cooltime, v);
        SetStatFloatValue(S::Haste, v);
        SetStatFloatValue(S::Resist, v);
    } else if (lt == eUnitLevelType::WorldMapDungeonBoss || lt == eUnitLevelType::RaidBoss) {
        // No upper bound is set here; GetStatFloatValue applies the limit on reading. The higher
        // exponent gives ranged bosses more haste.
        SetStatFloatValue(S::Haste, engine::Mathf::Pow(fd, GetJob() == eUnitJob::Range ? 1.2f : 1.05f) / 100);
        SetStatFloatValue(S::Cooltime, std::clamp(engine::Mathf::Pow(fd, 1.1f) / 100, 0.0f, 70.0f));
        // Overrides the evade rate that step 7 has just stored.
        SetStatFloatValue(S::Evade, 0);
    } else if (ms == 1) {
        // Reached only by level types without a branch above, such as normal monsters, elites and
        // stage bosses.
        SetStatFloatValue(S::Haste, engine::Mathf::Pow(fd, 1.02f) / 100);
        SetStatFloatValue(S::Cooltime, std::clamp(engine::Mathf::Pow(fd, 1.08f) / 100, 0.0f, 70.0f));
    }

    // 9. level-type multipliers, read through the stat rules of this moment
    auto multiply = [this](eStatType stat, float factor) {
        // The product is written back, so effects and mode rules that alter the read at this
        // moment become part of the stored stat.
        SetStatLongValue(stat, Util::ToLong(static_cast<float>(GetStatLongValue(stat)) * factor));
    };
    float staminaFactor = 1, otherFactor = 1;
    if (lt == eUnitLevelType::Elite) {
        staminaFactor = 4, otherFactor = 2;
    } else if (lt == eUnitLevelType::DungeonBoss || lt == eUnitLevelType::InfinityDungeonBoss) {
        staminaFactor = 8, otherFactor = 6;
    } else if (lt == eUnitLevelType::MaterialEnemy) {
        const float stage = static_cast<float>(game->GetCurrentStage());
        // Stage 3 gives about 109.3 for stamina and, on the next line, about 12.2 for the rest;
        // the added constants dominate in early stages.
        staminaFactor = engine::Mathf::Pow(2.1f, stage) + 100;
        otherFactor = engine::Mathf::Pow(1.3f, stage) + 10;
    }
    // Level types without a multiplier skip the read-back entirely, so their stats stay as step 6
    // stored them.
    if (staminaFactor != 1 || otherFactor != 1) {
        multiply(S::Stamina, staminaFactor);
        multiply(S::Attack, otherFactor);
        multiply(S::Defence, otherFactor);
        multiply(S::MagicDefence, otherFactor);
    }
}

// ---- attack interval

void Unit::SetBaseAttackSpeed() {
    // Haste shortens the interval in proportion: 0.4 gives 1.8. From 0.95 up the minimum of 0.15
    // holds.
    baseAttackSpeed = std::clamp(DEFAULT_ATTACK_SPEED - DEFAULT_ATTACK_SPEED * GetStatFloatValue(eStatType::Haste),
                                 MIN_ATTACK_SPEED, DEFAULT_ATTACK_SPEED);
}

float Unit::GetBaseAttackSpeed() {
    // Haste is read again on about one call in three, so a change may take several calls to show.
    // Between refreshes the cached value is returned.
    if (engine::Random::Range(0, 3) == 0) SetBaseAttackSpeed();
    return baseAttackSpeed;
}

float Unit::GetAttackSpeed() {
    const float base = GetBaseAttackSpeed();
    currentAttackSpeed = base;
    // Chilling takes precedence: while it lasts, AttackSpeedUp and BloodLust are not looked at.
    if (IsExistEffect(eSkillEffectType::Chilling)) {
        const float x = base + GetEffectValue(eSkillEffectType::Chilling) * base;
        return x < MIN_ATTACK_SPEED ? MIN_ATTACK_SPEED : std::min(x, MAX_ATTACK_SPEED);
    }
    // The two speed effects add up before the cap: 0.5 and 0.2 turn an interval of 2 into 0.6. The
    // cap keeps the interval above zero.
    const float u = std::clamp(GetEffectValue(eSkillEffectType::AttackSpeedUp) + GetEffectValue(eSkillEffectType::BloodLust),
                               0.0f, 0.95f);
    const float x = base - base * u;
    currentAttackSpeed = x < MIN_ATTACK_SPEED ? MIN_ATTACK_SPEED : std::min(x, MAX_ATTACK_SPEED);
    return currentAttackSpeed;
}

float Unit::GetAttackSpeedFps() {
    const float interval = GetAttackSpeed();
    // The attack clip speeds up as the interval shrinks: 3 plays at the normal rate, 1 at double
    // and 0.15 at 2.425 times. Intervals over 3 are clamped, so a chilled unit's clip does not
    // drop below its normal rate.
    return clipFPS[static_cast<int>(eUnitState::ATTACK)] * (1 + std::clamp((3 - interval) / 2, 0.0f, 2.0f));
}
