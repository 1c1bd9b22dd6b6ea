// ItemInfo: sockets, enchants from magic scrolls, and the special abilities of raid items.
#include <algorithm>

#include "core/Format.h"
#include "core/Locale.h"
#include "items/ItemInfo.h"

namespace {

// CanHasSocket, DoMakeSocket, HasSocket, HasSocketItem and SetSocketItem ask this test, so a
// change of the range reaches the five together.
bool SocketType(eEquipmentType t) {
    const int v = static_cast<int>(t);
    return v >= 1 && v <= 4;  // weapon, helmet, armour, pants
}

// Grade 1..3 of an enchant, 0 for none or an unknown value.
int Grade(eItemAbility a) {
    const int v = static_cast<int>(a);
    if (v < 1 || v > 9) return 0;
    // Enchant values run in blocks of three per grade: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give
    // 3. Value 5 gives (5 - 1) / 3 + 1 = 2.
    return (v - 1) / 3 + 1;
}

// Effect 1 splash, 2 freeze, 3 piercing of an enchant, 0 for none.
int Effect(eItemAbility a) {
    const int v = static_cast<int>(a);
    if (v < 1 || v > 9) return 0;
    // Inside a grade block the effect is the position, so value 5 gives 4 % 3 + 1 = 2, freeze.
    // Grade and Effect together split one stored value and have to agree on the block size.
    return (v - 1) % 3 + 1;
}

std::string GradeText(int grade) {
    switch (grade) {
        case 1: return Locale::Text("하급");
        case 2: return Locale::Text("중급");
        case 3: return Locale::Text("상급");
        default: return "";
    }
}

std::string EffectText(int effect) {
    switch (effect) {
        case 1: return Locale::Text("스플래쉬");
        case 2: return Locale::Text("빙결");
        case 3: return Locale::Text("피어싱");
        default: return "";
    }
}

// The range spans nine ids, one for each enchant value 1 to 9. SetItemAbility, GetMagicScrollID
// and GetMagicScrollRateText rely on this check before they do arithmetic on the id.
bool IsScroll(int32_t id) { return id >= 10065 && id <= 10073; }

std::string RemoveAll(std::string text, std::string_view what) {
    // The search goes on from the erase position, since the rest of the text has moved up to it.
    // `what` must not be empty: an empty pattern matches at the same place again and the loop
    // would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

// In these templates {0} takes the rolled value and {1}, found in the two healing texts, the fixed
// heal percentage. An ability without a text gives an empty string, which
// GetItemSpecialAbilityInfo uses as its signal to show nothing.
std::string SpecialAbilityText(eItemSpecialAbility a) {
    switch (a) {
        case eItemSpecialAbility::AllSkillLevelIncrease: return Locale::Text("모든 스킬 레벨 +{0} 증가");
        case eItemSpecialAbility::HPRecoveryWhenDamaged: return Locale::Text("피해를 입을 시 {0}% 확률로 생명력 {1}% 회복");
        case eItemSpecialAbility::GoldIncreaseWhenStageClear: return Locale::Text("스테이지 클리어 시 골드 {0}% 추가 획득");
        case eItemSpecialAbility::StaminaRateIncrease: return Locale::Text("체력 {0}% 증가");
        case eItemSpecialAbility::PhysicsDefenceRateIncrease: return Locale::Text("물리 방어력 {0}% 증가");
        case eItemSpecialAbility::MagicDefenceRateIncrease: return Locale::Text("마법 방어력 {0}% 증가");
        case eItemSpecialAbility::EvadeRateIncrease: return Locale::Text("회피율 {0}% 증가");
        case eItemSpecialAbility::ResistRateIncrease: return Locale::Text("상태 이상 저항력 {0}% 증가");
        case eItemSpecialAbility::HitRateIncrease: return Locale::Text("적중율 {0}% 증가");
        case eItemSpecialAbility::ToughRateIncrease: return Locale::Text("강인함 {0}% 증가");
        case eItemSpecialAbility::PhysicsDamageReduceRateIncrease: return Locale::Text("물리 데미지 감소율 {0}% 증가");
        case eItemSpecialAbility::MagicDamageReduceRateIncrease: return Locale::Text("마법 데미지 감소율 {0}% 증가");
        case eItemSpecialAbility::IgnoreTargetArmor: return Locale::Text("목표물의 방어력 {0}% 무시");
        case eItemSpecialAbility::HPRecoveryWhenAttack: return Locale::Text("공격 시 {0}% 확률로 생명력 회복 {1}%");
        case eItemSpecialAbility::AttackRateIncrease: return Locale::Text("공격력 {0}% 증가");
        case eItemSpecialAbility::CriticalRateIncrease: return Locale::Text("크리티컬 확률 {0}% 증가");
        default: return "";
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------- sockets

bool ItemInfo::CanHasSocket() const { return SocketType(equipmentType); }

void ItemInfo::DoMakeSocket() {
    // The count is set to 1, not raised, so calling this twice still leaves one socket.
    if (SocketType(equipmentType)) socketCount = 1;
}

bool ItemInfo::HasSocket() const { return SocketType(equipmentType) && socketCount != 0; }

bool ItemInfo::HasSocketItem() const {
    // The pointer is tested before the item behind it is read. An item with id None, or one that
    // is not a jewel, counts as no socket item.
    return SocketType(equipmentType) && socketItem && socketItem->itemID != eItemID::None && socketItem->IsJewel();
}

void ItemInfo::SetSocketItem(const ItemInfo& item) {
    if (SocketType(equipmentType)) socketItem = item.ShallowCopy(false);
}

// Only the jewel reference goes; socketCount keeps its value, so HasSocket answers as before.
void ItemInfo::SetEmptySocketItem() { socketItem.reset(); }
ItemInfo::Ptr ItemInfo::GetSocketItem() const { return socketItem; }
std::string ItemInfo::GetSocketItemSprite() const { return socketItem ? socketItem->GetTransparentSprite() : ""; }
int32_t ItemInfo::GetSocketItemReinforceLevel() const { return socketItem ? socketItem->reinforceLevel : 0; }

// ---------------------------------------------------------------------------------------------- enchants

void ItemInfo::SetItemAbility(eItemID magicScrollID) {
    const int32_t id = static_cast<int32_t>(magicScrollID);
    // Scroll 10065 gives enchant 1 and scroll 10073 gives 9. Another id leaves the present enchant
    // as it is.
    if (IsScroll(id)) itemAbility = static_cast<eItemAbility>(id - 10064);
}

bool ItemInfo::HasAbilityItem() const { return itemAbility != eItemAbility::None; }
eItemAbility ItemInfo::GetItemAbility() const { return itemAbility; }

float ItemInfo::GetItemAbilityValueFactor(eItemAbility ability) {
    switch (Grade(ability)) {
        case 1: return 0.1f;
        case 2: return 0.2f;
        case 3: return 0.3f;
        default: return 0.0f;
    }
}

float ItemInfo::GetItemAbilityValueFactor() const { return GetItemAbilityValueFactor(itemAbility); }
int32_t ItemInfo::GetItemAbilityValuePercentage() const { return Grade(itemAbility) * 10; }

std::string ItemInfo::GetItemAbilityName() const {
    const int grade = Grade(itemAbility);
    if (grade == 0) return "";
    // Enchant value 5 has effect 2 and grade 2, which reads "빙결(중급)" before translation.
    return Format::Str("{0}({1})", EffectText(Effect(itemAbility)), GradeText(grade));
}

// This returns the opening colour tag alone; whoever puts text after it has to add the closing
// "[-]".
std::string ItemInfo::GetItemAbilityColor() const {
    switch (Grade(itemAbility)) {
        case 1: return "[00FF00]";
        case 2: return "[FFDB00]";
        case 3: return "[BD00FF]";
        default: return "";
    }
}

eEnchantID ItemInfo::GetMagicScrollID() const {
    if (!IsScroll(Id())) return eEnchantID::None;
    // The scroll ids follow the layout of the enchant values: 10069 is 4 past the first, so 4 % 3
    // + 1 = 2 here and, in GetMagicScrollRateText, 4 / 3 + 1 = grade 2.
    return static_cast<eEnchantID>((Id() - 10065) % 3 + 1);
}

std::string ItemInfo::GetMagicScrollRateText() const {
    if (!IsScroll(Id())) return "";
    return GradeText((Id() - 10065) / 3 + 1);
}

// ---------------------------------------------------------------------------------------------- raid items

void ItemInfo::SetUnsetRaidItem() {
    // A zero randomSeed is the mark that IsUnsetRaidItem looks for, so a rolled raid item needs a
    // seed other than 0.
    randomSeed = 0;
    randomSeed2 = 0;
    itemSpecialAbility = eItemSpecialAbility::None;
}

bool ItemInfo::IsUnsetRaidItem() const { return IsRaidItem() && randomSeed == 0; }
int32_t ItemInfo::GetItemSpecialAbilityValue() const { return randomSeed2; }

int32_t ItemInfo::GetItemSpecialAbilityBaseValuePercentage(eItemSpecialAbility ability) {
    const bool heals = ability == eItemSpecialAbility::HPRecoveryWhenDamaged || ability == eItemSpecialAbility::HPRecoveryWhenAttack;
    // GetItemSpecialAbilityInfo writes this 5 as a literal of its own, so the shown text follows
    // only if both are changed.
    return heals ? 5 : 0;
}

float ItemInfo::GetItemSpecialAbilityBaseValueRate(eItemSpecialAbility ability) {
    return static_cast<float>(GetItemSpecialAbilityBaseValuePercentage(ability)) * 0.01f;
}

int32_t ItemInfo::GetItemSpecialAbilityValuePercentage(eItemSpecialAbility ability) const {
    // Callers can ask about an ability without checking which one the item has: a mismatch or a
    // non-raid item gives 0. For raid items randomSeed2 is itself the percentage, so 12 means 12%,
    // or 0.12 from the rate method.
    return (IsRaidItem() && ability == itemSpecialAbility) ? randomSeed2 : 0;
}

float ItemInfo::GetItemSpecialAbilityValueRate(eItemSpecialAbility ability) const {
    return static_cast<float>(GetItemSpecialAbilityValuePercentage(ability)) * 0.01f;
}

std::string ItemInfo::GetAbilityColorValue(int32_t value, bool plusSign) {
    // The flag also decides the unit: 12 gives "[00FF00]+12[-]" with the plus sign and
    // "[00FF00]12%[-]" without it.
    return Format::Str(plusSign ? "[00FF00]+{0}[-]" : "[00FF00]{0}%[-]", value);
}

std::string ItemInfo::GetItemSpecialAbilityInfo() const {
    const std::string text = SpecialAbilityText(itemSpecialAbility);
    if (text.empty()) return "";
    switch (itemSpecialAbility) {
        case eItemSpecialAbility::AllSkillLevelIncrease:
            // The coloured value brings its own sign, so the template's sign is removed first;
            // otherwise it would show twice. In the default case "체력 {0}% 증가" with 12 becomes "체력
            // [00FF00]12%[-] 증가".
            return Format::Str(RemoveAll(text, "+"), GetAbilityColorValue(randomSeed2, true));
        case eItemSpecialAbility::HPRecoveryWhenDamaged:
        case eItemSpecialAbility::HPRecoveryWhenAttack:
            return Format::Str(RemoveAll(text, "%"), GetAbilityColorValue(randomSeed2, false),
                               GetAbilityColorValue(5, false));
        default:
            return Format::Str(RemoveAll(text, "%"), GetAbilityColorValue(randomSeed2, false));
    }
}
