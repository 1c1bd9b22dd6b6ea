/*
 * Answers questions about units, stats and grades from constant tables and switches, keeping no
 * state between calls. A unit id is first turned into a job through kRanges; the class follows
 * from that job, and weapon, armour and icons come from the job's row in kJobs. Stat names and
 * help are chosen by stat, with the word for attack depending on the job or item that asks. Values
 * outside the tables end in a default: an empty text, None, or the lowest grade's look.
 */
#include "core/UnitVocabulary.h"

#include <string_view>

#include "core/Format.h"
#include "core/Locale.h"

namespace Util {
namespace {

// What a job wears and the sprites that show it. The views point at string literals, so a row owns
// nothing and may be constexpr; the getters copy them into strings for their callers.
struct JobRow {
    std::string_view jobIcon;
    eWeaponType weapon;
    std::string_view weaponIcon, abilityWeaponIcon;
    eArmorType armor;
    std::string_view armorIcon;
};

// Indexed by the numeric value of eUnitJob, so the rows must stay in enum order: row 0 is
// WarriorTanker, row 4 Buffer, row 8 Range. A new job needs its row at its own number, and the 9
// here and in Row raised with it.
constexpr JobRow kJobs[9] = {
    {"class_Shield", eWeaponType::Sword, "class_sword", "ability_sword", eArmorType::Plate, "icon_item_armor_plate"},
    {"class_spear", eWeaponType::Sword, "class_sword", "ability_sword", eArmorType::Plate, "icon_item_armor_plate"},
    {"class_Sword", eWeaponType::Sword, "class_sword", "ability_sword", eArmorType::Chain, "icon_item_armor_chain"},
    {"class_Assassin", eWeaponType::Sword, "class_sword", "ability_sword", eArmorType::Chain, "icon_item_armor_chain"},
    {"class_Buffer", eWeaponType::Staff, "class_Staff", "ability_staff", eArmorType::Leather, "icon_item_armor_leather"},
    {"class_Staff", eWeaponType::Staff, "class_Staff", "ability_staff", eArmorType::Fabric, "icon_item_armor_cloth"},
    {"class_Life", eWeaponType::Staff, "class_Staff", "ability_staff", eArmorType::Fabric, "icon_item_armor_cloth"},
    {"class_Darkmage", eWeaponType::Staff, "class_Staff", "ability_staff", eArmorType::Fabric, "icon_item_armor_cloth"},
    {"class_Bow", eWeaponType::Bow, "class_Bow", "ability_bow", eArmorType::Leather, "icon_item_armor_leather"},
};

// The one bounds check for kJobs. Max (9) and negative values from a cast give null, which the
// getters below turn into an empty text or None.
const JobRow* Row(eUnitJob job) {
    const int j = static_cast<int>(job);
    return (j >= 0 && j < 9) ? &kJobs[j] : nullptr;
}

// A run of unit ids sharing a job; both ends belong to it, so a single id is written as first ==
// last, as with 534.
struct JobRange {
    int32_t first, last;
    eUnitJob job;
};

// The ranges do not overlap, so their order has no effect on the answer; an overlapping addition
// would make the earlier entry win. WarriorDelaer has no entry because it is the answer for ids
// that no range holds.
constexpr JobRange kRanges[] = {
    {1, 8, eUnitJob::Assassin},        {95, 105, eUnitJob::Assassin},     {22, 25, eUnitJob::WarriorTanker},
    {376, 391, eUnitJob::WarriorTanker}, {534, 534, eUnitJob::WarriorTanker}, {28, 35, eUnitJob::Knight},
    {394, 408, eUnitJob::Knight},      {38, 49, eUnitJob::Range},         {411, 446, eUnitJob::Range},
    {52, 67, eUnitJob::Mage},          {449, 483, eUnitJob::Mage},        {70, 73, eUnitJob::DarkMage},
    {486, 505, eUnitJob::DarkMage},    {76, 84, eUnitJob::Healer},        {508, 520, eUnitJob::Healer},
    {87, 92, eUnitJob::Buffer},        {523, 532, eUnitJob::Buffer},
};

// The help text of a stat: explanation and example (Max: the battle power help).
bool StatHelp(eStatType stat, std::string& explanation, std::string& example) {
    // Both outputs are written before true is returned; on false they are left as the caller
    // passed them. The numbers in the examples are fixed text and are not computed from game
    // values, so a change of the combat rules has to be carried over by hand.
    switch (stat) {
        case eStatType::Attack:
            explanation = Locale::Text("공격력은 공격 시 상대의 방어도에 차감되어 데미지로 적용됩니다.");
            example = Locale::Text("예) 내 공격력 100, 상대 방어력 50 일 경우 상대에게 50의 데미지가 적용됩니다.");
            return true;
        case eStatType::Stamina:
            explanation = Locale::Text("체력은 데미지를 받은 만큼 차감되며 영웅의 현재 체력량이 0이되면 영웅은 사망 처리 됩니다.");
            example = Locale::Text("예) 데미지 100, 내 현재 체력 200 일 경우 내 체력이 100이 남습니다.");
            return true;
        case eStatType::Defence:
            explanation = Locale::Text("물리 방어력은 물리 공격 데미지를 물리 방어력 만큼 차감시킵니다.");
            example = Locale::Text("예) 내 물리 방어력 100, 상대 물리 공격 데미지 150 일 경우 내가 받는 데미지는 50입니다.");
            return true;
        case eStatType::MagicDefence:
            explanation = Locale::Text("마법 방어력은 마법 공격 데미지를 마법 방어력 만큼 차감시킵니다.");
            example = Locale::Text("예) 내 마법 방어력 100, 상대 마법 공격 데미지 150 일 경우 내가 받는 데미지는 50입니다.");
            return true;
        case eStatType::Resist:
            explanation = Locale::Text("상태 이상 저항력은 스턴등 제어 불능의 상태 시 지속 시간을 저항력 만큼 감소 시킵니다.");
            example = Locale::Text("예) 내 상태 이상 저항력 50%, 상대 스턴 스킬 지속 시간 1초 일 경우 내 스턴 시간이 0.5초 감소합니다.");
            return true;
        // The example subtracts the opponent's hit rate: 50% evasion less 10% hit leaves a 40%
        // chance to evade.
        case eStatType::Evade:
            explanation = Locale::Text("회피율은 적의 공격을 회피할 확률이며, 상대의 적중도에 따라 회피 판정이 결정됩니다.");
            example = Locale::Text("예) 내 회피율 50%, 상대 적중도 10% 일 경우 40%의 확률로 공격을 회피합니다. ");
            return true;
        case eStatType::Critical:
            explanation = Locale::Text("크리티컬율은 적에게 크리티컬 데미지를 입힐 확률이며, 상대의 강인함에 따라 크리티컬 판정이 결정됩니다.");
            example = Locale::Text("예) 내 크리티컬율 50%, 상대 강인함 10% 일 경우 40% 확률로 크리티컬 데미지가 적용됩니다.");
            return true;
        case eStatType::Haste:
            explanation = Locale::Text("공격속도는 초당 공격하는 횟수이며, 최대 0.2초까지 감소시킬 수 있습니다.");
            example = Locale::Text("예) 내 공격 속도가 50% 일 경우 기본 공격 속도인 3초에서 50%가 적용되면 1.5초에 한 번씩 공격할 수 있습니다.");
            return true;
        case eStatType::Cooltime:
            explanation = Locale::Text(
                "쿨타임은 스킬 시전 시간을 단축 시키는 확률입니다.(스킬에 레벨업 시 스킬 시전 시간 단축이 있는 스킬 시 쿨타임 "
                "제한 최대 10초, 일반 스킬은 쿨타임이 최대 5초로 제한됩니다.)");
            example = Locale::Text("예) 내 쿨타임이 50%일 경우 20초의 쿨타임을 지닌 스킬은 10초의 쿨타임으로 줄어듭니다.");
            return true;
        case eStatType::CriticalDamage:
            explanation = Locale::Text("크리티컬 데미지는 크리티컬 발동 시 데미지에 적용되는 % 수치 입니다.");
            example = Locale::Text(
                "예) 내 크리티컬 데미지가 200% 이고, 내가 상대에게 주는 데미지가 100일 경우 크리티컬 데미지가 적용되면 200의 "
                "데미지를 입힙니다.");
            return true;
        // The example works through the miss chance: 80% evasion less 50% hit leaves 30% evaded,
        // so 70% of the attacks land.
        case eStatType::Hit:
            explanation = Locale::Text("적중율은 내 공격이 적중할 확률로서 적의 회피율에 차감되어 적용됩니다.");
            example = Locale::Text("예) 내 적중률이 50%, 상대의 회피율이 80%라면 내 공격은 70%의 확률로 적중됩니다.");
            return true;
        // Same subtraction seen from the defender: 80% critical less 50% toughness leaves 30%.
        case eStatType::Tough:
            explanation = Locale::Text("강인함은 내가 크리티컬 데미지를 입지않을 확률로서 상대의 크리티컬 확률과 차감되어 적용됩니다.");
            example = Locale::Text("예) 내 강인함이 50%, 상대의 크리티컬 확률이 80%라면 상대의 공격은 30%의 확률로 크리티컬이 적용됩니다.");
            return true;
        case eStatType::DamageReduce:
            explanation = Locale::Text("물리 데미지 감소는 내가 받을 물리 데미지류의 데미지 감소 % 수치입니다.");
            example = Locale::Text("예) 물리 데미지 감소율이 50%, 내가 받을 계산된 최종 물리 데미지가 100이라면 데미지를 50만 입습니다.");
            return true;
        case eStatType::MagicDamageReduce:
            explanation = Locale::Text("마법 데미지 감소는 내가 받을 마법 데미지류의 데미지 감소 % 수치입니다.");
            example = Locale::Text("예) 마법 데미지 감소율이 50%, 내가 받을 계산된 최종 마법 데미지가 100이라면 데미지를 50만 입습니다.");
            return true;
        // Max is no stat of its own here but stands for battle power, which the text describes as
        // the sum of attack, stamina and the two defences. GetStatName has no word for it and
        // gives an empty text.
        case eStatType::Max:
            explanation = Locale::Text("전투력은 공격력(주문력), 체력, 물리 방어력, 마법 방어력의 총 합을 나타냅니다.");
            example = Locale::Text("* 이외의 스텟은 전투력에 포함되어 계산되고있지 않습니다.");
            return true;
        default: return false;
    }
}

}  // namespace

// A linear search with inclusive ends: 400 lies in 394..408 and gives Knight, while 533 falls
// between 523..532 and 534 and so gives WarriorDelaer. Unknown, zero and negative ids get that
// same answer, so the result cannot be used to test whether a unit exists.
eUnitJob GetUnitJob(eUnitID unitID) {
    const int32_t id = static_cast<int32_t>(unitID);
    for (const JobRange& r : kRanges)
        if (id >= r.first && id <= r.last) return r.job;
    return eUnitJob::WarriorDelaer;
}

// Derived from the job, so a change in kRanges moves the class along with it: id 80 is a Healer
// and therefore Mage, id 40 is Range, id 533 is Melee through the default branch.
eUnitClass GetUnitClass(eUnitID unitID) {
    switch (GetUnitJob(unitID)) {
        case eUnitJob::Buffer: case eUnitJob::Mage: case eUnitJob::Healer: case eUnitJob::DarkMage:
            return eUnitClass::Mage;
        case eUnitJob::Range: return eUnitClass::Range;
        default: return eUnitClass::Melee;
    }
}

// The words are fetched on each call instead of being stored in kJobs, which is constexpr and
// could not hold the result of Locale::Text.
std::string GetJobName(eUnitJob job) {
    switch (job) {
        case eUnitJob::WarriorTanker: return Locale::Text("탱커");
        case eUnitJob::Knight: return Locale::Text("나이트");
        case eUnitJob::WarriorDelaer: return Locale::Text("딜러 전사");
        case eUnitJob::Assassin: return Locale::Text("어쌔신");
        case eUnitJob::Buffer: return Locale::Text("버퍼");
        case eUnitJob::Mage: return Locale::Text("마법사");
        case eUnitJob::Healer: return Locale::Text("힐러");
        case eUnitJob::DarkMage: return Locale::Text("흑마법사");
        case eUnitJob::Range: return Locale::Text("궁수");
        default: return "";
    }
}
// The names are returned exactly as the table spells them, with mixed case such as class_spear
// beside class_Sword.
std::string GetJobIcon(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? std::string(r->jobIcon) : "";
}
eWeaponType GetWeaponType(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? r->weapon : eWeaponType::None;
}
std::string GetWeaponIcon(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? std::string(r->weaponIcon) : "";
}
std::string GetAbilityWeaponIcon(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? std::string(r->abilityWeaponIcon) : "";
}
// Goes through the weapon type, so jobs sharing a weapon share the word; a job without a row
// arrives here as None and gives the empty text.
std::string GetWeaponString(eUnitJob job) {
    switch (GetWeaponType(job)) {
        case eWeaponType::Sword: return Locale::Text("도검");
        case eWeaponType::Staff: return Locale::Text("스태프");
        case eWeaponType::Bow: return Locale::Text("활");
        default: return "";
    }
}
eArmorType GetArmorType(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? r->armor : eArmorType::None;
}
std::string GetArmorIcon(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? std::string(r->armorIcon) : "";
}
// Takes the type from the job's row and leaves the wording to GetArmorTypeString, so the job and
// type versions cannot drift apart.
std::string GetArmorString(eUnitJob job) {
    const JobRow* r = Row(job);
    return r ? GetArmorTypeString(r->armor) : "";
}

std::string GetArmorTypeString(eArmorType armorType) {
    switch (armorType) {
        case eArmorType::Fabric: return Locale::Text("천 계열 방어구");
        case eArmorType::Leather: return Locale::Text("가죽 계열 방어구");
        case eArmorType::Chain: return Locale::Text("사슬 계열 방어구");
        case eArmorType::Plate: return Locale::Text("판금 계열 방어구");
        default: return "";
    }
}

// Two steps: the whole-number stats are open to every job, and the switch then adds two more for
// each job. Since the first test ignores the job, Attack gives true even for Max.
bool CanStatLevelUp(eUnitJob job, eStatType stat) {
    if (IsLongValueType(stat)) return true;
    using S = eStatType;
    // For example, a Knight may train Tough but not Hit, and the four staff jobs share Critical
    // and Cooltime.
    switch (job) {
        case eUnitJob::WarriorTanker: return stat == S::Tough || stat == S::DamageReduce;
        case eUnitJob::Knight: return stat == S::CriticalDamage || stat == S::Tough;
        case eUnitJob::WarriorDelaer: return stat == S::CriticalDamage || stat == S::Hit;
        case eUnitJob::Assassin: return stat == S::Evade || stat == S::Critical;
        case eUnitJob::Buffer: case eUnitJob::Mage: case eUnitJob::Healer: case eUnitJob::DarkMage:
            return stat == S::Critical || stat == S::Cooltime;
        case eUnitJob::Range: return stat == S::Critical || stat == S::Haste;
        default: return false;
    }
}

// Tests the enum's numbers, so it depends on the four whole-number stats keeping the values 0 to
// 3. CanStatLevelUp relies on it too: renumbering the stats would also change what jobs may train.
bool IsLongValueType(eStatType statType) {
    const int s = static_cast<int>(statType);
    return s >= 0 && s <= 3;
}

// combineAttack matters for Attack alone, where it selects the word naming attack and spell power
// together. The other overloads fall back on this one for the remaining stats, so a new stat's
// name is added only here.
std::string GetStatName(eStatType statType, bool combineAttack) {
    switch (statType) {
        case eStatType::Attack: return combineAttack ? Locale::Text("공격력(주문력)") : Locale::Text("공격력");
        case eStatType::Stamina: return Locale::Text("체력");
        case eStatType::Defence: return Locale::Text("물리 방어력");
        case eStatType::MagicDefence: return Locale::Text("마법 방어력");
        case eStatType::Resist: return Locale::Text("상태 이상 저항력");
        case eStatType::Evade: return Locale::Text("회피율");
        case eStatType::Critical: return Locale::Text("크리티컬율");
        case eStatType::Haste: return Locale::Text("공격속도");
        case eStatType::Cooltime: return Locale::Text("쿨타임");
        case eStatType::CriticalDamage: return Locale::Text("크리티컬 데미지");
        case eStatType::Hit: return Locale::Text("적중율");
        case eStatType::Tough: return Locale::Text("강인함");
        case eStatType::DamageReduce: return Locale::Text("물리 데미지 감소");
        case eStatType::MagicDamageReduce: return Locale::Text("마법 데미지 감소");
        default: return "";
    }
}

// Attack is called spell power for jobs 4 to 7 (Buffer, Mage, Healer, DarkMage), the same jobs
// whose row in kJobs holds a staff. The test uses the numbers, so it has to follow any reordering
// of eUnitJob.
std::string GetStatName(eStatType statType, eUnitJob job) {
    if (statType != eStatType::Attack) return GetStatName(statType, true);
    const int j = static_cast<int>(job);
    return j >= 4 && j <= 7 ? Locale::Text("주문력") : Locale::Text("공격력");
}

// With an item in place of a job, just the two staff ids get the spell power word; other items
// read as plain attack.
std::string GetStatName(eStatType statType, eItemID itemID) {
    if (statType != eStatType::Attack) return GetStatName(statType, true);
    const bool staff = itemID == eItemID::Staff || itemID == eItemID::SunStaff;
    return staff ? Locale::Text("주문력") : Locale::Text("공격력");
}

// For Attack both words are shown, joined by a slash, whichever item is passed.
std::string GetStatNameInDetail(eStatType statType, eItemID /*itemID*/) {
    if (statType != eStatType::Attack) return GetStatName(statType, true);
    return Format::Str("{0}/{1}", Locale::Text("공격력"), Locale::Text("주문력"));
}

// Explanation, a blank line, then the example. The early return keeps an unknown stat from
// yielding bare line breaks.
std::string GetStatDescription(eStatType stat) {
    std::string explanation, example;
    if (!StatHelp(stat, explanation, example)) return "";
    std::string text = explanation + "\r\n\r\n" + example;
    // The three stats that take part in the attack-minus-defence sum also carry the note on
    // minimum damage, 10% of attack: by that note, attack 100 against defence 95 gives 10, not 5.
    if (stat == eStatType::Attack || stat == eStatType::Defence || stat == eStatType::MagicDefence)
        text += "\r\n\r\n* " + Locale::Text("최소 데미지: 공격력의 10%");
    return text;
}

// C has no case of its own: it shares the default with values outside the known grades, here and
// in the colour code below.
std::string GetItemQualityFrame(eItemQuality quality) {
    switch (quality) {
        case eItemQuality::B: return "quality_b";
        case eItemQuality::A: return "quality_a";
        case eItemQuality::S: return "quality_s";
        default: return "quality_c";
    }
}

// Opens a colour in the label markup; the caller must close it with [-], as GetItemQualityBBCode
// does.
std::string GetItemQualityColorCode(eItemQuality itemQuality) {
    switch (itemQuality) {
        case eItemQuality::B: return "[00FF00]";
        case eItemQuality::A: return "[FFDB00]";
        case eItemQuality::S: return "[BD00FF]";
        default: return "[FFFFFF]";
    }
}

// addString follows the grade word directly and inside the colour, so it must bring its own
// leading space: B with "+1" gives [00FF00]B 등급+1[-] when the word stays Korean.
std::string GetItemQualityBBCode(eItemQuality itemQuality, const std::string& addString) {
    return Format::Str("{0}{1} {2}{3}[-]", GetItemQualityColorCode(itemQuality), codec::EnumName(itemQuality),
                       Locale::Text("등급"), addString);
}

}  // namespace Util
