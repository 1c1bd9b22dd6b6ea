// ItemInfo: stat lines, base values, reinforce scaling, battle power and ratings. Every float formula is
// single precision in the written order; the worked values of the stored items depend on it.
#include <array>
#include <cmath>

#include "core/ExtensionMethods.h"
#include "items/ItemInfoHelpers.h"
#include "core/UnitVocabulary.h"
#include "core/UtilNumber.h"
#include "core/UtilRandom.h"
#include "engine/Math.h"
#include "items/ItemInfo.h"
#include "items/ItemRandomManager.h"
#include "player/DataManager.h"

namespace {

using S = eStatType;
// V marks a line that adds a flat amount, P one that GetStatLongValue works out from quality and
// reinforce level.
constexpr auto V = eStatValueCalcType::Value;
constexpr auto P = eStatValueCalcType::Percentage;

struct Line {
    eStatType stat;
    eStatValueCalcType calc;
};
using Lines = std::array<Line, 4>;

// Stat lines of the equipment families, in order; an item keeps the first quality + 1 of them.
constexpr Lines kBow{{{S::Attack, V}, {S::Haste, V}, {S::Critical, V}, {S::CriticalDamage, V}}};
constexpr Lines kStaff{{{S::Attack, V}, {S::Cooltime, V}, {S::Critical, V}, {S::CriticalDamage, V}}};
constexpr Lines kSword{{{S::Attack, V}, {S::Critical, V}, {S::Hit, V}, {S::CriticalDamage, V}}};
constexpr Lines kClothHead{{{S::Stamina, V}, {S::MagicDefence, V}, {S::Resist, V}, {S::MagicDamageReduce, V}}};
constexpr Lines kLightHead{{{S::Stamina, V}, {S::Defence, V}, {S::Resist, V}, {S::DamageReduce, V}}};
constexpr Lines kHeavy{{{S::Stamina, V}, {S::Defence, V}, {S::Tough, V}, {S::DamageReduce, V}}};
constexpr Lines kClothBody{{{S::Stamina, V}, {S::MagicDefence, V}, {S::Cooltime, V}, {S::MagicDamageReduce, V}}};
constexpr Lines kLeatherArmor{{{S::Stamina, V}, {S::Defence, V}, {S::Evade, V}, {S::DamageReduce, V}}};
constexpr Lines kClothGlove{{{S::Stamina, V}, {S::MagicDefence, V}, {S::Cooltime, V}, {S::Critical, V}}};
constexpr Lines kLeatherGlove{{{S::Stamina, V}, {S::Defence, V}, {S::Haste, V}, {S::Critical, V}}};
constexpr Lines kChainGlove{{{S::Stamina, V}, {S::Defence, V}, {S::Critical, V}, {S::Haste, V}}};
constexpr Lines kPlateGlove{{{S::Stamina, V}, {S::Defence, V}, {S::Critical, V}, {S::Hit, V}}};
constexpr Lines kMageAcc{{{S::MagicDefence, V}, {S::Cooltime, V}, {S::Critical, V}, {S::CriticalDamage, V}}};
constexpr Lines kHunterAcc{{{S::MagicDefence, V}, {S::Haste, V}, {S::Evade, V}, {S::Critical, V}}};
constexpr Lines kDealerAcc{{{S::Defence, V}, {S::Haste, V}, {S::Critical, V}, {S::CriticalDamage, V}}};
constexpr Lines kTankerAcc{{{S::Defence, V}, {S::Stamina, V}, {S::Critical, V}, {S::CriticalDamage, V}}};
// One stat can stand here both as V and as P, so a line is identified by the pair.
// GetStatLongValue and IsExistStat compare both parts for that reason.
constexpr Lines kExcalibur{{{S::Attack, V}, {S::Critical, V}, {S::CriticalDamage, V}, {S::Attack, P}}};
constexpr Lines kSpiritBow{{{S::Attack, V}, {S::Attack, P}, {S::Haste, V}, {S::Critical, V}}};
constexpr Lines kSunStaff{{{S::Attack, V}, {S::Attack, P}, {S::Cooltime, V}, {S::Critical, V}}};
constexpr Lines kDClothHead{{{S::Stamina, V}, {S::Stamina, P}, {S::MagicDefence, V}, {S::Resist, V}}};
constexpr Lines kDLight{{{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Resist, V}}};
constexpr Lines kDHeavy{{{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Tough, V}}};
constexpr Lines kDCloth{{{S::Stamina, V}, {S::Stamina, P}, {S::MagicDefence, V}, {S::Cooltime, V}}};
constexpr Lines kDLeatherArmor{{{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Evade, V}}};
constexpr Lines kDLeatherGlove{{{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Haste, V}}};
constexpr Lines kDCritGlove{{{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Critical, V}}};

// The result points at a constant table that lives as long as the program, so the caller must not
// free it. An id without stat lines gives nullptr.
const Lines* EquipmentLines(int32_t id) {
    if (id >= 10080 && id <= 10102) id -= 80;  // raid items carry the lines of their dungeon twins
    // The order inside a family decides what a low quality has: a bow of quality C keeps Attack
    // alone, B adds Haste.
    switch (id) {
        case 1: return &kBow;
        case 2: return &kStaff;
        case 3: return &kSword;
        case 4: return &kBow;  // AssassinSword: Attack, Haste, Critical, CriticalDamage
        case 5: case 13: return &kClothHead;
        case 6: case 7: case 14: case 15: case 18: case 19: return &kLightHead;
        case 8: case 11: case 12: case 16: case 20: return &kHeavy;
        case 9: case 17: return &kClothBody;
        case 10: return &kLeatherArmor;
        case 21: return &kClothGlove;
        case 22: return &kLeatherGlove;
        case 23: return &kChainGlove;
        case 24: return &kPlateGlove;
        case 25: case 29: case 33: return &kMageAcc;
        case 26: case 30: case 34: return &kHunterAcc;
        case 27: case 31: case 35: return &kDealerAcc;
        case 28: case 32: case 36: return &kTankerAcc;
        case 10000: return &kExcalibur;
        case 10001: return &kSpiritBow;
        case 10002: return &kSunStaff;
        case 10003: case 10011: return &kDClothHead;
        case 10004: case 10005: case 10012: case 10013: case 10016: case 10017: return &kDLight;
        case 10006: case 10009: case 10010: case 10014: case 10018: return &kDHeavy;
        case 10007: case 10015: case 10019: return &kDCloth;
        case 10008: return &kDLeatherArmor;
        case 10020: return &kDLeatherGlove;
        case 10021: case 10022: return &kDCritGlove;
        default: return nullptr;
    }
}

int Group() { return DataManager::GetServerGroup(); }

// Main-server rows of the reinforce tables: 1, 2 to 4, 5 and above.
enum class ServerRow { First, Early, Late };
ServerRow Row() {
    const int m = MainServer();
    if (m == 1) return ServerRow::First;
    if (m <= 4) return ServerRow::Early;
    return ServerRow::Late;
}

// The number is used as an array index. Long stats must be 0 to 3 to fit the four-entry tables,
// and GetStatFloatCommonValue expects its stats from 4 on, so reordering the enum would shift the
// values without an error.
int StatIndex(eStatType s) { return static_cast<int>(s); }

}  // namespace

int32_t ItemInfo::RollKey(eStatType statType, int32_t index) const {
    // Index 0 rolls from randomSeed and other indexes from randomSeed2, which lets a second line
    // of the same stat roll differently.
    const int32_t seed = index != 0 ? randomSeed2 : randomSeed;
    // The + 1 keeps stat 0 from turning every seed into key 0. Seed 1000 with stat number 4 gives
    // 5000. The product is taken unsigned because it may overflow, and unsigned overflow wraps
    // while signed overflow is undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(seed) * static_cast<uint32_t>(StatIndex(statType) + 1));
}

// Builds a fresh list with stat and calculation type only and does not touch the item. The result
// is never null, just empty for an id without lines, so SetItemStat can read its size directly.
std::shared_ptr<ItemInfo::StatList> ItemInfo::SetItemAddInfo() const {
    auto list = std::make_shared<StatList>();
    if (const Lines* lines = EquipmentLines(Id())) {
        for (const Line& l : *lines) {
            StatAddInfo info;
            info.statType = l.stat;
            info.statValueCalcType = l.calc;
            list->push_back(info);
        }
    }
    return list;
}

void ItemInfo::SetItemStat() {
    // Items of another type keep the list they have; their lines come through AddStat or from
    // elsewhere.
    if (itemType != eItemType::Equipment) return;
    auto all = SetItemAddInfo();
    // Qualities outside C..S (and ids without lines) get no more lines than the table has.
    size_t keep = Quality() < 0 ? 0 : static_cast<size_t>(Quality()) + 1;
    if (keep > all->size()) keep = all->size();
    // Quality 1 keeps two lines, quality 3 all four.
    all->resize(keep);
    // The item gets a new list rather than an edited one, so another holder of the old list keeps
    // its lines. The values are not worked out yet; SetStatPower has to follow.
    statAddList = all;
}

void ItemInfo::AddStat(eStatType stat) {
    if (!statAddList) statAddList = std::make_shared<StatList>();
    StatAddInfo info;
    info.statType = stat;
    // The line goes into the existing list, so others that hold the same list see it too. Its
    // value still has to be set by SetStatPower.
    statAddList->push_back(info);
}

// Fills in the values before reinforcement. Lines must exist first, and the call is needed again
// after a change of seed or quality. The reinforce level is applied on reading, in
// GetStatLongValue and GetStatFloatValue, so raising it needs no new call.
void ItemInfo::SetStatPower() {
    if (!statAddList) return;
    for (size_t i = 0; i < statAddList->size(); ++i) {
        StatAddInfo& line = (*statAddList)[i];
        if (Util::IsLongValueType(line.statType)) {
            line.statValueType = eStatValueType::Long;
            // The line's position picks the seed of a jewel roll, while randomSeed in the last
            // argument is the raid bonus in percent.
            line.statLongValue = GetLongStatPower(line.statType, static_cast<int32_t>(i), randomSeed);
        } else {
            line.statValueType = eStatValueType::Float;
            line.statFloatValue = GetStatFloatBaseValue(line.statType, static_cast<int32_t>(i)) * GetItemQualityFactorFloat();
        }
    }
}

void ItemInfo::SetStatPower(eStatType statType, int32_t /*index*/, int32_t raidItemRandomSeedValue) {
    if (!statAddList) return;
    // Matching lines get one value, worked out for index 0 with the given raid value, whether they
    // are Value or Percentage lines.
    for (StatAddInfo& line : *statAddList) {
        if (line.statType != statType) continue;
        line.statValueType = eStatValueType::Long;
        line.statLongValue = GetLongStatPower(statType, 0, raidItemRandomSeedValue);
    }
}

int64_t ItemInfo::GetLongStatPower(eStatType statType, int32_t index, int32_t raidItemRandomSeedValue) const {
    const int64_t base = GetStatLongBaseValue(statType, index);
    const float factor = GetStatTypeLongValueFactor(statType);
    // Base 3, factor 8 and quality factor 125 give 3000.
    int64_t value = Util::ToLong(factor * static_cast<float>(base) * GetItemQualityFactor());
    if (IsRaidItem() && (statType == eStatType::Attack || statType == eStatType::Stamina)) {
        // The raid value is a percentage on top: 3000 with 20 gives 60000 * 0.01 + 3000 = 3600.
        // Only Attack and Stamina get it.
        const int64_t scaled = value * static_cast<int64_t>(raidItemRandomSeedValue);
        value = Util::ToLong(static_cast<float>(scaled) * 0.01f + static_cast<float>(value));
    }
    return value;
}

int64_t ItemInfo::GetStatLongBaseValue(eStatType statType) const { return GetStatLongBaseValue(statType, 0); }

int64_t ItemInfo::GetStatLongBaseValue(eStatType statType, int32_t index) const {
    if (IsJewel()) {
        // The same key gives the same roll, so a jewel's value can be worked out again from its
        // seeds. GetStatLongRating repeats the key and bounds used here; if one side changes, the
        // rating no longer fits the value.
        const int32_t key = RollKey(statType, index);
        if (itemQuality == eItemQuality::A) return Util::GetItemRandom(key, 1, 100);
        return Util::GetItemRandom(key, 10, 200);
    }
    // This check also guards the table lookup below, which has four entries.
    if (!Util::IsLongValueType(statType)) return 0;
    static constexpr int64_t kCommon[4] = {3, 4, 2, 2};
    static constexpr int64_t kRune[4] = {1, 2, 2, 2};
    // Runes take their own row only away from main server 1.
    const bool common = MainServer() == 1 || !IsRune();
    return (common ? kCommon : kRune)[StatIndex(statType)];
}

float ItemInfo::GetStatTypeLongValueFactor(eStatType statType) const {
    const int s = StatIndex(statType);
    float factor = 1.0f;
    if (Util::IsLongValueType(statType)) {
        const bool early = Group() <= 2;
        // Runes are tested before the server group, as they have their own pair of factors for
        // both; their stats 2 and 3 stay at 1.0.
        if (IsRune()) {
            if (s == 0) factor = early ? 2.0f : 1.2f;
            else if (s == 1) factor = early ? 3.0f : 2.0f;
        } else if (early) {
            static constexpr float k[4] = {8.0f, 10.0f, 3.0f, 3.0f};
            factor = k[s];
        } else if (IsJewel()) {
            static constexpr float k[4] = {1.0f, 1.5f, 0.6f, 0.6f};
            factor = k[s];
        } else {
            static constexpr float k[4] = {3.0f, 4.0f, 1.5f, 1.5f};
            factor = k[s];
        }
    }
    // The armour factor comes on top of the stat factor: plate in a later group with stat 1 gets
    // 4.0 * 2.0 = 8.0.
    if (IsArmor()) {
        switch (armorType) {
            case eArmorType::Fabric: factor = factor * 1.4f; break;
            case eArmorType::Leather: factor = factor * 1.6f; break;
            case eArmorType::Chain: factor = factor * 1.8f; break;
            case eArmorType::Plate: factor = factor * 2.0f; break;
            default: break;
        }
    }
    return factor;
}

float ItemInfo::GetStatFloatCommonValue(eStatType statType) const {
    static constexpr float kFirst[10] = {0.008f, 0.003f, 0.008f, 0.007f, 0.006f, 0.01f, 0.01f, 0.01f, 0.003f, 0.003f};
    static constexpr float kOther[10] = {0.0015f, 0.002f, 0.006f, 0.005f, 0.003f, 0.02f, 0.0014f, 0.0013f, 0.0012f, 0.0011f};
    const int i = StatIndex(statType) - 4;
    // The tables start at stat number 4, so stat 5 reads entry 1: 0.003 on main server 1 and 0.002
    // elsewhere. A stat outside 4 to 13 gets 0.03.
    if (i < 0 || i >= 10) return 0.03f;
    return MainServer() == 1 ? kFirst[i] : kOther[i];
}

float ItemInfo::GetStatFloatBaseValue(eStatType statType, int32_t index) const {
    const float c = GetStatFloatCommonValue(statType);
    // Only jewels roll; other items take the common value as it is.
    if (!IsJewel()) return c;
    const int32_t key = RollKey(statType, index);
    if (statType == eStatType::CriticalDamage)
        return c * static_cast<float>(Util::GetItemRandom(key, 20, 35)) * 0.03f;
    // A roll of 10 gives half the common value, and 20 the whole of it. GetStatFloatRating uses
    // the same bounds, which must stay equal to these.
    return c * 0.5f * (static_cast<float>(Util::GetItemRandom(key, 5, 20)) * 0.1f);
}

// Equipment grows fivefold with each quality step, while jewels stay level and double at S,
// because their rolled base already depends on quality. An unknown quality counts as 1.
float ItemInfo::GetItemQualityFactor() const {
    static constexpr float kItem[4] = {1.0f, 5.0f, 25.0f, 125.0f};
    static constexpr float kJewel[4] = {1.0f, 1.0f, 1.0f, 2.0f};
    const int q = Quality();
    if (q < 0 || q > 3) return 1.0f;
    return IsJewel() ? kJewel[q] : kItem[q];
}

float ItemInfo::GetItemQualityFactorFloat() const {
    static constexpr float k[4] = {1.0f, 3.0f, 8.0f, 30.0f};
    const int q = Quality();
    return (q < 0 || q > 3) ? 1.0f : k[q];
}

int32_t ItemInfo::GetItemQualityPowerFactor() const {
    static constexpr int32_t k[4] = {1, 3, 6, 10};
    const int q = Quality();
    return (q < 0 || q > 3) ? 1 : k[q];
}

int64_t ItemInfo::GetStatLongValue(eStatType statType, eStatValueCalcType statValueCalcType) const {
    int64_t t = 0;
    const int32_t r = reinforceLevel;
    // Percentage lines use this product in place of the stored value: quality S at reinforce level
    // 9 gives 4 * 10 = 40.
    const int32_t q = (Quality() + 1) * (r + 1);
    const ServerRow row = Row();
    if (statAddList) {
        for (const StatAddInfo& line : *statAddList) {
            if (!Util::IsLongValueType(line.statType) || line.statType != statType ||
                line.statValueCalcType != statValueCalcType)
                continue;
            // Level 0 must still give the plain value, hence r + 1.
            const int64_t p = line.statLongValue * static_cast<int64_t>(r + 1);
            if (line.statValueCalcType == eStatValueCalcType::Value) {
                if (r <= 30) {
                    // A stored 3000 at level 9 gives p = 30000 and a total of 75000, which becomes
                    // 112500 for a weapon through the final factor 1.5.
                    t = Util::ToLong(static_cast<float>(p) * 2.5f + static_cast<float>(t));
                } else {
                    float e = 1.6f, k = 0.5f;
                    if (r >= 61 && row == ServerRow::Early) k = 1.1f;
                    if (r >= 61 && row == ServerRow::Late) e = 1.7f;
                    // Past level 30 the multiplier grows from 2.5 by a power curve. Level 31 gives
                    // 2 to the power 1.6, about 3.03, times 0.05, so roughly 2.65.
                    const float m = engine::Mathf::Pow(static_cast<float>(r + 1 - 30), e) * k * 0.1f + 2.5f;
                    t = Util::ToLong(m * static_cast<float>(p) + static_cast<float>(t));
                }
            } else if (line.statValueCalcType == eStatValueCalcType::Percentage) {
                float f = 0.7f;
                if (row != ServerRow::First) {
                    if (r <= 30) f = 0.2f;
                    else if (r <= 60) f = 0.3f;
                    else f = row == ServerRow::Early ? 0.5f : 0.35f;
                }
                // This sets the total instead of adding to it, unlike the Value branch. The
                // product 40 from above gives 28 on main server 1 and 8 elsewhere; a weapon then
                // shows 42 or 12.
                t = Util::ToLong(static_cast<float>(q) * f);
            }
        }
    }
    const int32_t type = EquipmentTypeNumber();
    const float m = (type >= 1 && type <= 6) ? 1.5f : 1.0f;  // weapons and armour pieces
    return Util::ToLong(m * static_cast<float>(t));
}

float ItemInfo::GetStatFloatValue(eStatType statType) const {
    float sum = 0.0f;
    if (!statAddList) return sum;
    const int32_t r = reinforceLevel;
    // Main server 1 keeps 2.0 at any level. Elsewhere the factor steps up above 30 and again above
    // 60.
    float f = 2.0f;
    if (MainServer() != 1 && r > 30) {
        if (r <= 60) f = 2.5f;
        else f = Row() == ServerRow::Early ? 3.0f : 2.6f;
    }
    for (const StatAddInfo& line : *statAddList) {
        if (Util::IsLongValueType(line.statType) || line.statType != statType) continue;
        // Quality is already inside the stored value, so only the level comes in here: level 9
        // multiplies by 10 * 2.0 = 20.
        sum = sum + line.statFloatValue * static_cast<float>(r + 1) * f;
    }
    return sum;
}

int64_t ItemInfo::GetItemBattlePower() const {
    int64_t power = 0;
    if (!statAddList) return power;
    for (const StatAddInfo& line : *statAddList) {
        if (Util::IsLongValueType(line.statType)) {
            // GetStatLongValue already adds up the lines that match, so this sum relies on a stat
            // and calculation pair standing in the list once.
            power += GetStatLongValue(line.statType, line.statValueCalcType);
        } else {
            // Float stats are small fractions and need scaling to count beside the long ones: 0.05
            // adds about 50, or about 5 for CriticalDamage.
            const float scale = line.statType == eStatType::CriticalDamage ? 100.0f : 1000.0f;
            power += Util::ToLong(GetStatFloatValue(line.statType) * scale);
        }
    }
    return power;
}

bool ItemInfo::IsExistStat(eStatType statType, eStatValueCalcType statValueCalcType) const {
    if (!statAddList) return false;
    for (const StatAddInfo& line : *statAddList)
        if (line.statType == statType && line.statValueCalcType == statValueCalcType) return true;
    return false;
}

// Index 0 is also the answer for a missing stat, so ask IsExistStat first where the difference
// matters.
int32_t ItemInfo::GetStatIndex(eStatType statType) const {
    if (!statAddList) return 0;
    for (size_t i = 0; i < statAddList->size(); ++i)
        if ((*statAddList)[i].statType == statType) return static_cast<int32_t>(i);
    return 0;
}

float ItemInfo::GetStatLongRating(eStatType statType, int32_t index) const {
    // The roll is repeated from the seeds, not read from the stored line, and set against the best
    // possible one: 50 of 100 at quality A rates 5.
    const int32_t key = RollKey(statType, index);
    if (itemQuality == eItemQuality::A)
        return static_cast<float>(Util::GetItemRandom(key, 1, 100)) / 100.0f * 10.0f;
    return static_cast<float>(Util::GetItemRandom(key, 10, 200)) / 200.0f * 10.0f;
}

float ItemInfo::GetStatFloatRating(eStatType statType, int32_t index) const {
    const float c = GetStatFloatCommonValue(statType);
    const int32_t key = RollKey(statType, index);
    if (statType == eStatType::CriticalDamage) {
        const float rolled = c * static_cast<float>(Util::GetItemRandom(key, 20, 35)) * 0.1f;
        // Dividing by the value of the top roll cancels the common value, so the rating depends on
        // the roll alone: 28 of 35 gives about 8, and below 10 of 20 gives about 5.
        return rolled / (c * 35.0f * 0.1f) * 10.0f;
    }
    const float rolled = c * 0.5f * (static_cast<float>(Util::GetItemRandom(key, 5, 20)) * 0.1f);
    return rolled / (c * 0.5f * 20.0f * 0.1f) * 10.0f;
}

std::string ItemInfo::GetStatRatingString(eStatType statType, int32_t index) const {
    const float rating = Util::IsLongValueType(statType) ? GetStatLongRating(statType, index)
                                                         : GetStatFloatRating(statType, index);
    // The top rating is shown without a decimal place; this also catches a float result slightly
    // above 10.
    if (rating >= 10.0f) return "10";
    return ExtensionMethods::ToDecimalPointFormat(rating, 1);
}

int32_t ItemInfo::GetItemQualityPower() const {
    // One piece of quality S counts 1 * 10 * 10 = 100.
    if (itemType == eItemType::Equipment) return count * 10 * GetItemQualityPowerFactor();
    // Quality C is 0 here, so such items add nothing. Quality 2 with a stack limit of 10 and a
    // count of 3 gives 60.
    return Quality() * maxStackCount * count;
}
