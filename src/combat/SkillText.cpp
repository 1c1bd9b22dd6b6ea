// What a skill says about itself to the player: its name, the short line of the skill rows, the full
// description of the skill window and the tooltip. Every word is a localisation key; the formats that only
// join looked-up texts are not keys themselves.
#include <string>

#include "combat/SkillData.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "player/UserCharacterInfo.h"

namespace {

using S = eSkillID;
using SE = eSkillEffectType;
using LT = eLevelUpIncreaseType;

std::string Dec(float v, int digits) { return ExtensionMethods::ToDecimalPointFormat(v, digits); }
std::string Plain(float v) { return Format::Str("{0}", v); }  // the shortest general form
// The result holds at least ": ", so AddLine never drops it; a builder that wants no line must
// return an empty string itself.
std::string Line(const std::string& label, const std::string& value) { return Format::Str("{0}: {1}", label, value); }
// The unit is looked up separately and follows the number without a space.
std::string Seconds(const std::string& label, float v, int digits) {
    return Format::Str("{0}: {1}{2}", label, Dec(v, digits), Locale::Text("초"));
}

// Pairs a skill with the localisation key of its name. The key is a view, so its text must outlive
// the table, as a literal does.
struct NameRow {
    S id;
    std::string_view key;
};
// Searched from the top by GetSkillName, so an id should stand here once. The shown name need not
// follow the enumerator: S::Clean is shown as "mind control". Several effect texts insert the name
// too, so a changed key shows up there as well.
constexpr NameRow kNames[] = {
    {S::Blow, Locale::Key("강타")},           {S::HPSteel, Locale::Key("생명력 스틸")},
    {S::HeroSmash, Locale::Key("영웅의 일격")}, {S::ShieldHit, Locale::Key("방패 가격")},
    {S::Gigantic, Locale::Key("거대화")},       {S::EarthQuake, Locale::Key("지진")},
    {S::Smoke, Locale::Key("연막")},            {S::GroundRockHit, Locale::Key("지면 강타")},
    {S::ThundClap, Locale::Key("썬더 크랩")},   {S::FireHorse, Locale::Key("화마 돌진")},
    {S::WaterHorse, Locale::Key("수마 돌진")},  {S::PoisonCloud, Locale::Key("독구름")},
    {S::Slaughter, Locale::Key("학살")},        {S::LastHit, Locale::Key("마지막 일격")},
    {S::SpikyAura, Locale::Key("스파이크 아우라")}, {S::Meteo, Locale::Key("메테오")},
    {S::BigFireBall, Locale::Key("화염구")},    {S::SkullMissile, Locale::Key("해골 미사일")},
    {S::RageOfBlood, Locale::Key("피의 분노")}, {S::RapidShot, Locale::Key("화살 다발")},
    {S::MultiShot, Locale::Key("멀티샷")},      {S::ArrowRain, Locale::Key("화살 비")},
    {S::AttackSpeedBuff, Locale::Key("공속 버프")}, {S::MagicArrow, Locale::Key("마법 화살")},
    {S::PhysicsShield, Locale::Key("물리 방패")}, {S::MagicShield, Locale::Key("마법 방패")},
    {S::GodShield, Locale::Key("신의 방패")},   {S::MinorHeal, Locale::Key("치유")},
    {S::IceExplosion, Locale::Key("냉기 폭발")}, {S::ElectricExplosion, Locale::Key("전격 폭발")},
    {S::LightningBolt, Locale::Key("라이트닝")}, {S::DarkExplosion, Locale::Key("암흑 폭발")},
    {S::BlackHole, Locale::Key("블랙홀")},      {S::DeathExplosion, Locale::Key("죽음의 폭발")},
    {S::Blind, Locale::Key("블라인드")},        {S::DarknessArrow, Locale::Key("어둠의 화살")},
    {S::LightExplosion, Locale::Key("섬광")},   {S::Sleep, Locale::Key("수면")},
    {S::HolyDefense, Locale::Key("신성한 방패")}, {S::Clean, Locale::Key("마인드 컨트롤")},
    {S::BloodLust, Locale::Key("블러드 러스트")}, {S::DotHeal, Locale::Key("재생")},
    {S::Blessing, Locale::Key("축복")},         {S::SunderArmor, Locale::Key("방어구 가르기")},
    {S::Extermination, Locale::Key("몰살")},    {S::MultiPoisonMissile, Locale::Key("독 발사")},
    {S::CryOfFear, Locale::Key("공포의 외침")}, {S::ShoutOfBattleField, Locale::Key("전장의 함성")},
    {S::BoomInstall, Locale::Key("폭탄 설치")},
};

// How a level-up line shows its maximum: Seconds and Percent put it in brackets with its unit,
// Plain leaves it out, and TargetCount adds a second line with the levels needed per extra target.
enum class UpForm { Seconds, Percent, Plain, TargetCount, Empty };
struct LevelUpRow {
    LT type;
    UpForm form;
    std::string_view key;
};
// The form must fit the unit in which the skill table holds the maximum, because the number is
// printed unconverted. The two heal rows share one text and differ only in form: a percentage
// shows its maximum, an amount does not.
constexpr LevelUpRow kLevelUpLines[] = {
    {LT::StunDurationTimeIncrease, UpForm::Seconds, Locale::Key("스턴 지속 시간 증가")},
    {LT::DamageIncrease, UpForm::Plain, Locale::Key("데미지 증가")},
    {LT::CoolTimeDecrease, UpForm::Seconds, Locale::Key("쿨타임 감소")},
    {LT::TargetCountIncrease, UpForm::TargetCount, Locale::Key("타겟수 증가")},
    {LT::SkillDurationTimeIncrease, UpForm::Seconds, Locale::Key("지속 시간 증가")},
    {LT::AttackSpeedIncrease, UpForm::Percent, Locale::Key("공격 속도 증가")},
    {LT::MaxHPIncrease, UpForm::Plain, Locale::Key("최대 HP 증가")},
    {LT::DamageDecrease, UpForm::Percent, Locale::Key("데미지 감소")},
    {LT::AttackDamageReduce, UpForm::Percent, Locale::Key("적 공격력 감소")},
    {LT::HealAmountIncrease, UpForm::Plain, Locale::Key("힐량 증가")},
    {LT::HealAmountPercentIncrease, UpForm::Percent, Locale::Key("힐량 증가")},
    {LT::EnemyHitRateReduce, UpForm::Percent, Locale::Key("적 적중도 감소")},
    {LT::HPReduceRate, UpForm::Percent, Locale::Key("HP 감소율")},
    {LT::DamageReflectRate, UpForm::Percent, Locale::Key("데미지 감소 및 데미지 반사율")},
    {LT::HPSteelRate, UpForm::Percent, Locale::Key("생명력 착취율")},
    {LT::HitCriticalRateIncrease, UpForm::Percent, Locale::Key("적중, 크리티컬 증가")},
    {LT::FixedDamage1Increase, UpForm::Percent, Locale::Key("적의 남은 현재 HP의 고정 피해")},
    {LT::MagicDamageIncreaseDurationTimeIncrease, UpForm::Seconds, Locale::Key("마법 데미지 피해량 증가 지속 시간 증가")},
    {LT::EnemyHasteDecreaseDurationTimeIncrease, UpForm::Seconds, Locale::Key("적 공격 속도 감소 시간 증가")},
    {LT::DefenceAndCoolTimeReduce, UpForm::Percent, Locale::Key("모든 적군 방어력, 쿨타임 감소")},
    {LT::AttackAndDefenceIncrease, UpForm::Percent, Locale::Key("모든 아군 공격력, 방어력 증가")},
};

void AddLine(std::string& out, const std::string& line, const char* before, const char* after) {
    // A builder returns an empty string when its line does not apply. Dropping the breaks together
    // with the text keeps blank lines out of the result.
    if (line.empty()) return;
    out += before;
    out += line;
    out += after;
}

}  // namespace

std::string SkillData::GetSkillName() const {
    // An id without a row yields an empty name rather than an error.
    for (const NameRow& r : kNames)
        if (r.id == skillID) return Locale::Text(r.key);
    return "";
}

std::string SkillData::GetShortSkillDescription() {
    // The target part may be empty; the four spaces then remain at the end.
    return Format::Str("{0}    {1}", GetCoolTimeString(), GetTargetString());
}

std::string SkillData::GetSkillDescription(int /*increaseLevel*/) {
    // Type, level and cool time are joined directly because their builders always return text.
    // Each line here ends with its own break, so the description ends with one too. The
    // increaseLevel argument has no influence: the texts show the present level.
    std::string out = GetSkillTypeString() + "\r\n" + GetLevelString() + "\r\n" + GetCoolTimeString() + "\r\n";
    AddLine(out, GetTargetString(), "", "\r\n");
    AddLine(out, GetTargetingTypeString(), "", "\r\n");
    AddLine(out, GetDamageString(), "", "\r\n");
    // This duration depends on the skill's first effect; the tooltip uses
    // GetSkillDurationTimeString instead, which goes by skill type.
    if (skillID != S::Sleep) AddLine(out, GetDurationTimeString(), "", "\r\n");
    AddLine(out, GetPenetrationDamageString(), "", "\r\n");
    AddLine(out, GetDamageTypeString(), "", "\r\n");
    AddLine(out, GetMaxLevelString(), "", "\r\n");
    AddLine(out, GetAffectRangeString(), "", "\r\n");
    AddLine(out, GetDamageInRangeString(), "", "\r\n");
    // Both effects pass through the same builder; a skill with one effect has None as the second,
    // which gives an empty string and no line.
    AddLine(out, GetSkillEffectString(skillEffectType), "", "\r\n");
    AddLine(out, GetSkillEffectString(skillEffectType2), "", "\r\n");
    // The extra break in front sets this block and the level-up block apart with a blank line.
    AddLine(out, GetAdditionEffectString(), "\r\n", "\r\n");
    AddLine(out, GetWhenLevelUpString(), "\r\n", "\r\n");
    return out;
}

std::string SkillData::GetToolTipSkillDescription(int /*increaseLevel*/) {
    // Here the break stands before each added line, so the tooltip ends without one. Every later
    // line must follow the same pattern, or two lines run together.
    std::string out = GetSkillTypeString() + "\r\n" + GetLevelString() + "\r\n" + GetCoolTimeString();
    AddLine(out, GetTargetString(), "\r\n", "");
    AddLine(out, GetTargetingTypeString(), "\r\n", "");
    AddLine(out, GetDamageString(), "\r\n", "");
    AddLine(out, GetPenetrationDamageString(), "\r\n", "");
    AddLine(out, GetDamageTypeString(), "\r\n", "");
    AddLine(out, GetMaxLevelString(), "\r\n", "");
    AddLine(out, GetSkillDurationTimeString(), "\r\n", "");
    // A skill that flies in a direction shows no radius lines in the tooltip, while the full
    // description leaves that decision to the two builders.
    if (!IsPenetrationSkill()) {
        AddLine(out, GetAffectRangeString(), "\r\n", "");
        AddLine(out, GetDamageInRangeString(), "\r\n", "");
    }
    AddLine(out, GetSkillEffectString(skillEffectType), "\r\n", "");
    AddLine(out, GetSkillEffectString(skillEffectType2), "\r\n", "");
    // No blank line is put in front here, and the level-up block is left out to keep the tooltip
    // short.
    AddLine(out, GetAdditionEffectString(), "\r\n", "");
    return out;
}

// ---- the lines

std::string SkillData::GetSkillTypeString() const {
    std::string word;
    // ActiveDebuff is presented as a debuff, while Active and ActiveStand both fall to the default
    // word.
    switch (skillType) {
        case eSkillType::ActiveDebuff:
        case eSkillType::Debuff: word = Locale::Text("디버프"); break;
        case eSkillType::Passive: word = Locale::Text("패시브"); break;
        case eSkillType::Buff: word = Locale::Text("버프"); break;
        default: word = Locale::Text("액티브"); break;
    }
    return Line(Locale::Text("스킬 종류"), word);
}

std::string SkillData::GetLevelString() const {
    // With a bonus the number shown is the total, and the bonus is repeated in brackets: level 10
    // with bonus 3 reads as 13 followed by (+3). The codes in square brackets are colour markup
    // for the label and must stay paired.
    const int bonus = GetAdditionalSkillLevel();
    if (bonus != 0)
        return Format::Str("{0}: {1} {2}[00FF00](+{3})[-]", Locale::Text("레벨"), GetTotalSkillLevel(), Locale::Text("레벨"), bonus);
    return Format::Str("{0}: {1} {2}", Locale::Text("레벨"), level, Locale::Text("레벨"));
}

std::string SkillData::GetCoolTimeString() { return Seconds(Locale::Text("쿨타임"), GetJustCoolTime(), 1); }

std::string SkillData::GetTargetString() const {
    // Comes first, so a skill without a target type shows no target line even if it flies in a
    // direction.
    if (targetType == eTargetType::None) return "";
    // The label shows once: "타켓: 관통".
    if (IsPenetrationSkill()) return Line(Locale::Text("타켓"), Locale::Text("관통"));
    // A skill on oneself has no count, since the number would say nothing.
    if (targetType == eTargetType::Self) return Line(Locale::Text("타켓"), GetTargetTypeString());
    // The count is the grown one, so the line changes with the total level. The count word is
    // itself a localised format because its order differs between languages.
    const std::string count = Format::Str(Locale::Text("{0}인"), GetTargetCount());
    return Line(Locale::Text("타켓"), Format::Str("{0} {1}", GetTargetTypeString(), count));
}

std::string SkillData::GetTargetTypeString() const {
    switch (targetType) {
        case eTargetType::Enemy: return Locale::Text("적");
        case eTargetType::Ally: return Locale::Text("아군");
        case eTargetType::Self: return Locale::Text("자신");
        default: return "";
    }
}

std::string SkillData::GetTargetingTypeString() const {
    std::string word;
    // There is no default case: a targeting type not listed here leaves the word empty, and the
    // line is still returned with its label. A new type therefore needs a case.
    switch (targetingType) {
        case eTargetingType::NearestEnemy: word = Locale::Text("가까운 적"); break;
        case eTargetingType::RandomEnemy: word = Locale::Text("랜덤 타겟"); break;
        case eTargetingType::MinHPRatioAlly: word = Locale::Text("생명력 비율이 낮은 아군"); break;
        case eTargetingType::Self: word = Locale::Text("자신"); break;
        case eTargetingType::ReandomAlly: word = Locale::Text("랜덤 아군"); break;
    }
    return Line(Locale::Text("타겟팅"), word);
}

std::string SkillData::GetDamageString() const {
    const int percent = GetDamagePercent();
    // ShieldHit and MinorHeal are answered before the tests on skill type and buff type, which
    // could otherwise suppress their line. Their wording is fixed as well and does not look at the
    // class of the owner.
    if (skillID == S::ShieldHit) return Line(Locale::Text("데미지"), Format::Str(Locale::Text("공격력의 {0}%"), percent));
    if (skillID == S::MinorHeal) return Line(Locale::Text("힐량"), Format::Str(Locale::Text("주문력의 {0}%"), percent));
    // Beyond the two skills above, only active skills show damage. Those that carry a buff or
    // debuff are left out too, except ThundClap and BlackHole.
    if (skillType != eSkillType::Active && skillType != eSkillType::ActiveStand) return "";
    if (buffType != eBuffType::None && skillID != S::ThundClap && skillID != S::BlackHole) return "";
    // The hero record decides when there is one; unitID is the fallback for monster skills and
    // holds its default until it is set.
    const eUnitID owner = hero ? hero->unitID : unitID;
    const bool magic = Util::GetUnitClass(owner) == eUnitClass::Mage;
    // The class picks only the wording, spell power for mages and attack power for the rest; a
    // factor of 1.5 shows as 150% either way.
    return Line(Locale::Text("데미지"), Format::Str(magic ? Locale::Text("주문력의 {0}%") : Locale::Text("공격력의 {0}%"), percent));
}

std::string SkillData::GetDurationTimeString() const {
    const float d = GetDurationTime();
    if (d == 0) return "";
    // Only these first effects show their duration as a separate line. Several others, such as
    // PoisonCloud, already name it inside their own effect text.
    switch (skillEffectType) {
        case SE::Stun:
        case SE::InvincibleAll:
        case SE::ReduceDamage:
        case SE::AttackSpeedUp:
        case SE::AttackDamageReduce:
        case SE::BloodLust:
        case SE::RageOfBlood: return Seconds(Locale::Text("지속 시간"), d, 2);
        default: return "";
    }
}

std::string SkillData::GetSkillDurationTimeString() const {
    const float d = GetDurationTime();
    // Decided by skill type, not by effect: only plain buffs and debuffs pass, and ActiveDebuff
    // does not. MinorHeal is excluded by id whatever its type.
    if (d == 0 || (skillType != eSkillType::Buff && skillType != eSkillType::Debuff) || skillID == S::MinorHeal) return "";
    return Seconds(Locale::Text("지속 시간"), d, 1);
}

std::string SkillData::GetPenetrationDamageString() const {
    if (penetrationDamageFactor == 0) return "";
    // The factor is a fraction of the main damage, so 0.5 is shown as 50.
    return Line(Locale::Text("관통 데미지"), Format::Str(Locale::Text("데미지의 {0}%"), Dec(penetrationDamageFactor * 100, 0)));
}

std::string SkillData::GetDamageTypeString() const {
    std::string word;
    switch (damageType) {
        case eDamageType::Heal: word = Locale::Text("힐"); break;
        case eDamageType::MagicDamage: word = Locale::Text("마법 데미지"); break;
        case eDamageType::PhysicsDamage: word = Locale::Text("물리 데미지"); break;
        // A damage type without a word drops the whole line instead of showing a bare label.
        default: return "";
    }
    return Line(Locale::Text("데미지 종류"), word);
}

std::string SkillData::GetMaxLevelString() const {
    // A limit of 0 means none, so a word for "unlimited" replaces the number.
    if (limitLevel == 0) return Line(Locale::Text("최대 레벨"), Locale::Text("무제한"));
    return Format::Str("{0}: {1} {2}", Locale::Text("최대 레벨"), limitLevel, Locale::Text("레벨"));
}

std::string SkillData::GetAffectRangeString() const {
    if (skillID == S::FireHorse || skillID == S::WaterHorse || skillID == S::MagicArrow) return "";
    // The order of these tests matters. Buffs drop out first unless they heal. BlackHole is
    // answered before the debuff test and the zero test, so it keeps its line, with its own
    // wording, as a debuff and even at range 0. ThundClap is the one other debuff that goes on to
    // the range test.
    if (buffType == eBuffType::Buff && damageType != eDamageType::Heal) return "";
    if (skillID == S::BlackHole) return Format::Str("{0}: {1} {2}m", Locale::Text("데미지 반경"), Locale::Text("폭발 반경"), Plain(affectRange));
    if (buffType == eBuffType::Debuff && skillID != S::ThundClap) return "";
    if (affectRange == 0) return "";
    return Format::Str("{0}: {1} {2}m", Locale::Text("데미지 반경"), Locale::Text("타겟 반경"), Plain(affectRange));
}

std::string SkillData::GetDamageInRangeString() const {
    if (buffType == eBuffType::Debuff && skillID != S::ThundClap && skillID != S::BlackHole) return "";
    if (buffType == eBuffType::Buff && damageType != eDamageType::Heal) return "";
    // Blessing shows no share of damage here; its effect text states radius, time and healing
    // itself.
    if (skillID == S::Blessing || affectRangeDamageFactor == 0) return "";
    return Line(Locale::Text("반경 내 데미지"), Format::Str(Locale::Text("데미지의 {0}%"), Dec(affectRangeDamageFactor * 100, 1)));
}

std::string SkillData::GetSkillEffectString(eSkillEffectType type) {
    // IceExplosion is left out because its effect appears in the block built by
    // GetAdditionEffectString; without this test it would be shown twice.
    if (type == SE::None || skillID == S::IceExplosion) return "";
    // The text is kept in the member str, so the method cannot be const and each call overwrites
    // the previous text. Callers should use the returned string.
    str = GetSkillEffectTypeString(type);
    switch (skillID) {
        case S::GodShield:
        case S::HolyDefense:
        case S::Clean:
        case S::BloodLust:
        case S::DotHeal: return Format::Str("{0} {1}", Locale::Text("버프 효과"), str);
        // The leading break gives ShieldHit a blank line before its effect in both the description
        // and the tooltip.
        case S::ShieldHit: return Format::Str("\r\n{0} {1}", Locale::Text("스킬 효과"), str);
        default: return Format::Str("{0} {1}", Locale::Text("스킬 효과"), str);
    }
}

std::string SkillData::GetSkillEffectDurationTimeString() const {
    if (skillEffectType == SE::None) return "";
    // For Stun, Chilling and MagicDamageRateIncrease the grown value is itself a time in seconds,
    // so it can be printed as one. A stun at total level 101 gives 2 + 100 * 0.01 = 3 seconds,
    // provided the maximum allows it. The first effect is always used, whichever effect text asks
    // for the line.
    const float grown = GetSkillEffectValue(skillEffectType);
    if (grown == 0) return "";
    // For these two effects the value is not a time, so the skill's duration is shown; the value
    // only has to be nonzero for the line to appear.
    const bool byDuration = skillEffectType == SE::AttackSpeedUp || skillEffectType == SE::InvincibleAll;
    return Seconds(Locale::Text("지속 시간"), byDuration ? GetDurationTime() : grown, 1);
}

std::string SkillData::GetAdditionEffectString() {
    if (skillID != S::IceExplosion) return "";
    // str2 keeps this text apart from str, which GetSkillEffectString uses.
    str2 = GetSkillEffectTypeString(skillEffectType);
    return Format::Str("{0}\r\n{1}\r\n{2}", Locale::Text("추가 효과"), Format::Str("    - {0}", str2),
                       Format::Str("    - {0}", GetSkillEffectDurationTimeString()));
}

std::string SkillData::GetWhenLevelUpString() {
    if (levelUpIncreaseInfoList.empty()) return "";
    std::string lines;
    for (size_t i = 0; i < levelUpIncreaseInfoList.size(); ++i) {
        lines += Format::Str("- {0}", GetWhenLevelUpTypeString(levelUpIncreaseInfoList[i]));
        // The break goes between entries only; the one after the last entry comes from AddLine in
        // the description.
        if (i + 1 < levelUpIncreaseInfoList.size()) lines += "\r\n";
    }
    return Format::Str("{0}\r\n{1}", Locale::Text("레벨업 시"), lines);
}

std::string SkillData::GetWhenLevelUpTypeString(const LevelUpIncreaseInfo& info) const {
    for (const LevelUpRow& r : kLevelUpLines) {
        if (r.type != info.increaseType) continue;
        const std::string key = Locale::Text(r.key);
        // Printed as the table holds it: a percent-rule maximum of 50 shows as 50%, although the
        // grown value is returned as 0.5 at most.
        const std::string M = Plain(info.maxValue);
        switch (r.form) {
            case UpForm::Seconds: return Format::Str("{0}({1} {2}{3})", key, Locale::Text("최대"), M, Locale::Text("초"));
            case UpForm::Percent: return Format::Str("{0}({1} {2}%)", key, Locale::Text("최대"), M);
            case UpForm::Plain: return key;
            case UpForm::TargetCount:
                // With limit 100, base 1 and maximum 5 this shows at most 5 targets and one more
                // target per 25 levels.
                return Format::Str("{0}({1})\r\n    {2}", key, Format::Str(Locale::Text("최대 {0}인"), M),
                                   Format::Str(Locale::Text("{0}레벨당 타켓 수 1 증가"), GetLevelPerIncreaseTargetCount()));
            case UpForm::Empty: return "";
        }
    }
    return "";
}

// ---- effect texts

std::string SkillData::GetSkillEffectTypeString(eSkillEffectType type) const {
    // D is the skill's duration in seconds, P a percentage and R the radius in metres. P is always
    // taken from the skill's first effect, not from the type asked for, and expects that value as
    // a fraction: 0.3 becomes 30. Effects that hold a time or a ready percentage must not use P.
    const std::string D = Dec(GetDurationTime(), 1);
    const std::string P = Dec(GetSkillEffectValue(skillEffectType) * 100, 1);
    const std::string R = Plain(affectRange);
    switch (type) {
        // The line break and dash belong to the localisation key, here and in most texts below.
        // Changing the spacing changes the key, so the translations must follow.
        case SE::Stun: return Format::Str("{0} {1}", Locale::Text("\r\n - 스턴"), GetSkillEffectDurationTimeString());
        case SE::InvincibleAll: return Locale::Text("\r\n - 모든 데미지 무시");
        case SE::InvinciblePhysics: return Locale::Text("\r\n - 물리 데미지 무시");
        case SE::InvincibleMagic: return Locale::Text("\r\n - 마법 데미지 무시");
        case SE::ReduceDamage: return Format::Str(Locale::Text("\r\n - 데미지 {0}% 감소"), P);
        case SE::AttackSpeedUp: return Format::Str(Locale::Text("\r\n - 공격 속도 {0}% 증가"), P);
        case SE::AttackDamageReduce: return Format::Str(Locale::Text("\r\n - 공격력 {0}% 감소"), P);
        // Uses the defined value, not P: the grown value of Chilling is a time in seconds, and
        // multiplied by 100 it would make a meaningless percentage.
        case SE::Chilling: return Format::Str(Locale::Text("적 공격 속도 {0}% 감소"), Dec(skillEffectValue * 100, 1));
        case SE::Clean: return Format::Str(Locale::Text("\r\n - 적중, 크리티컬율 {0}% 증가"), P);
        // One value serves both halves of the sentence; the same placeholder appears twice.
        case SE::BloodLust: return Format::Str(Locale::Text("\r\n - 공격 속도 {0}% 증가, 쿨타임 {0}% 감소"), P);
        case SE::DotHeal: return Format::Str(Locale::Text("\r\n - 3초에 걸쳐 체력의 {0}%를 회복"), P);
        case SE::Blessing:
            // The placeholders take name, radius, duration and percentage in that order, and a
            // translation may reorder them but must keep the numbers.
            return Format::Str(Locale::Text("\r\n - {0} 반경 {1}m내 아군들을 {2}초에 걸쳐 \r\n    초당 체력의 {3}%를 회복"), GetSkillName(), R, D, P);
        case SE::AllDamageHitRateReduce:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 연막 활성화\r\n - 연막 안 아군 공격 시 적 적중도 {1}% 감소"), D, P);
        case SE::PoisonCloud:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 독구름 활성화\r\n - 독구름 효과 반경 {1}m내 \r\n    적 초당 현재 HP {2}% 감소"), D, R, P);
        case SE::DamageReflect:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 {1} 활성화\r\n - 물리 피해 {2}% 감소 및 \r\n    물리 데미지 {2}% 반사"), D, GetSkillName(), P);
        case SE::RageOfBlood:
            // The 10% of damage returned as life is part of the wording and does not come from the
            // record, so a change of the rule needs a new text.
            return Format::Str(Locale::Text("\r\n - {0}초 동안 체력 {1} 활성화\r\n - 크리티컬 확률 {2}% 증가\r\n - 단일 타켓 공격 시 데미지의 10%\r\n    생명력으로 회복"),
                               D, GetSkillName(), P);
        case SE::Gigantic:
            // The same percentage is shown twice, once as the gain in health and toughness and
            // once as the damage reduction.
            return Format::Str("{0}\r\n - {1}: {2}%", Format::Str(Locale::Text("\r\n - {0}초 동안 체력 및 강인함 {1}% 증가"), D, P),
                               Locale::Text("데미지 감소"), P);
        case SE::HPSteel: return Format::Str(Locale::Text("\r\n - 생명력 {0}% 착취"), P);
        case SE::LastHit: return Format::Str(Locale::Text("\r\n - 생명력 {0}% 이하인 적 공격 시 2배 데미지"), P);
        case SE::HitCritical:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 {1} 활성화\r\n - 적중, 크리티컬율 {2}% 증가"), D, GetSkillName(), P);
        case SE::IgnoreArmor: return Format::Str(Locale::Text("\r\n - 적의 방어력 {0}% 무시"), P);
        case SE::FixedDamage1: return Format::Str(Locale::Text("\r\n - 적의 남은 현재 HP의 {0}% 고정 피해"), P);
        case SE::HitRateReduce:
            // This value comes from the second effect and is printed without the factor 100, so
            // the table must hold it as a percentage. The same goes for the toughness text below.
            return Format::Str(Locale::Text("\r\n - {0}초 동안 적 적중도 {1}% 감소"), D, Dec(GetSkillEffectValue(skillEffectType2), 1));
        case SE::ToughRateReduce:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 적 강인함 {1}% 감소"), D, Dec(GetSkillEffectValue(skillEffectType2), 1));
        case SE::HealEffectRateReduce:
            // The time here is skillEffectDurationTime, which does not grow with the level, and
            // the value is again already a percentage.
            return Format::Str(Locale::Text("\r\n - {0}초 동안 적 치유 효과 {1}% 감소"), Dec(skillEffectDurationTime, 1),
                               Dec(GetSkillEffectValue(skillEffectType), 1));
        case SE::MagicDamageRateIncrease:
            // The percentage is the defined value, printed as it stands; what grows with the level
            // is the time, which the last part adds.
            return Format::Str("\r\n - {0}: {1}%\r\n - {2} {3}", Locale::Text("마법 데미지 피해량 증가"), Plain(skillEffectValue),
                               Locale::Text("마법 데미지 피해량 증가"), GetSkillEffectDurationTimeString());
        case SE::DefenceAndCoolTimeReduce:
            return Format::Str(Locale::Text("\r\n - {0}초 동안 모든 적 방어력 {1}% 및 쿨타임 {1}% 감소"), D, P);
        case SE::InterruptSkillCasting:
            // Names only the radius and the duration; the value of the effect does not appear.
            return Format::Str(Locale::Text("\r\n - 타겟 반경 {0}m내 모든 적들에게 데미지, 피해 입은 적 최대 {1}초간 스킬 시전 방해"), R, D);
        case SE::AttackAndDefenceIncrease:
            // The halved stun duration is a fixed text, independent of level and record.
            return Format::Str("{0}, {1}", Format::Str(Locale::Text("\r\n - {0}초 동안 모든 아군 공격력 {1}% 및 방어력 {1}% 증가"), D, P),
                               Locale::Text("스턴 지속 시간 50% 감소"));
        // The stun time is the fixed skillEffectDurationTime, not the growing stun duration of the
        // Stun effect.
        case SE::FirseHorse: return Format::Str(Locale::Text("\r\n - 피해 입은 적 {0}초간 스턴"), Dec(skillEffectDurationTime, 1));
        default: return "";
    }
}
