// Hero growth: levels, reinforce, promotion, maximum stats, stat levels and skill resets, with prices.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/UnitManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"

namespace {

// Doubles as the mark of a sum that no longer fits; DoSilverLevelUp refuses to pay it.
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// The running price sums stay within 0 .. the largest 64-bit value.
int64_t AddClamped(int64_t sum, int64_t add) {
    // The test subtracts instead of adding, so the check itself cannot overflow.
    if (add > 0 && sum > kLongMax - add) return kLongMax;
    return std::max<int64_t>(0, sum + add);
}

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

// Adds the price of each step, starting with the current level: two steps from level 10 cost about
// 50^1.6 + 55^1.6, roughly 523 + 609. The level cap is not applied here; GetLevelUpSteps does
// that. Zero or negative steps cost nothing.
int64_t UserCharacterInfo::GetAmountForLevelUp(int increaseLevel) const {
    int64_t sum = 0;
    for (int k = 0; k < increaseLevel; ++k) {
        const int64_t a = static_cast<int64_t>(level) + k;
        // The exponent is chosen for each level separately, so the price jumps at a band's edge:
        // about 272 thousand at level 499, about 598 thousand at level 500.
        const float e = a < 500 ? 1.6f : a < 1000 ? 1.7f : a < 1500 ? 1.8f : a <= 1999 ? 1.9f : 2.0f;
        sum = AddClamped(sum, Util::ToLong(std::pow(static_cast<float>(5 * a), e)));
    }
    return sum;
}

// Neither takes payment nor checks the cap. A living unit receives the difference in maximum HP as
// an amount, unlike UpdateHP, which scales the current HP.
void UserCharacterInfo::DoLevelUp(int increaseLevel) {
    const int64_t h0 = GetTotalStatLongValue(eStatType::Stamina);
    level += increaseLevel;
    const int64_t h1 = GetTotalStatLongValue(eStatType::Stamina);
    Unit* unit = UnitManager::Instance()->GetHero(this);
    if (unit && !unit->IsDead()) unit->UpdateHp(h1 - h0);
}

int UserCharacterInfo::GetMaxLevel() const {
    const UserData* owner = userData ? userData : DataManager::Instance()->userData.get();
    const float book = owner ? owner->userArtifactData.GetAbilityValue(eArtifactAbilityType::HerosBook) : 0.0f;
    // The fraction of the artifact value is cut off: 25.9 gives a maximum of 1025.
    return BASE_MAX_LEVEL + static_cast<int>(book);
}

int UserCharacterInfo::GetLevelUpSteps(int increaseLevel) const {
    // At level 995 with a maximum of 1000, a request for 10 gives 5. A level at or above the
    // maximum gives 0, and raising a negative request to 0 keeps the clamp bounds in order.
    return std::clamp(GetMaxLevel() - level, 0, std::max(increaseLevel, 0));
}

int64_t UserCharacterInfo::GetAmountForSilverLevelUp(int increaseLevel) const {
    return GetAmountForLevelUp(GetLevelUpSteps(increaseLevel));
}

bool UserCharacterInfo::DoSilverLevelUp(int increaseLevel) {
    const int steps = GetLevelUpSteps(increaseLevel);
    if (steps <= 0) return false;
    // The price depends on the current level, so it has to be worked out before DoLevelUp raises
    // it.
    const int64_t cost = GetAmountForLevelUp(steps);
    DataManager* data = DataManager::Instance();
    if (cost == kLongMax || !data->IsEnoughAsset(eAssetType::Silver, cost)) return false;
    data->UpdateAsset(eAssetType::Silver, -cost);
    DoLevelUp(steps);
    // The quest counts the levels really added, which near the cap are fewer than requested.
    if (UserData* user = data->userData.get()) user->dailyQuestData.IncreaseCount(eDailyQuestID::UpgradeHeroLevel, steps);
    return true;
}

int64_t UserCharacterInfo::GetAmountHonorForReinforce(int increaseReinforceLevel) const {
    return GetTotalAmountHonorForReinforce(increaseReinforceLevel);
}

int64_t UserCharacterInfo::GetTotalAmountHonorForReinforce(int increaseReinforceLevel) const {
    // Price of the level j above the current one. At reinforce level 4, two more levels cost about
    // 10^1.2 + 12^1.2, near 15.8 + 19.7, each made whole before it is added.
    auto term = [this](int j) {
        return Util::ToLong(std::pow(static_cast<float>(2 * (static_cast<int64_t>(reinforceLevel) + j)), 1.2f));
    };
    // A request of 0 does not give 0 but the price of the level already reached.
    if (increaseReinforceLevel <= 0) return std::max<int64_t>(0, term(increaseReinforceLevel));
    int64_t sum = 0;
    for (int j = increaseReinforceLevel; j >= 1; --j) sum = AddClamped(sum, term(j));
    return sum;
}

void UserCharacterInfo::IncreaseReinforceLevel(int increaseReinforceLevel) { reinforceLevel += increaseReinforceLevel; }

// Uses the same price per level as GetTotalAmountHonorForReinforce, from the current level down to
// 1. Change both formulas together, or refunds no longer match what was paid.
int64_t UserCharacterInfo::GetTotalAmountHonorForRefund() const {
    int64_t sum = 0;
    for (int k = reinforceLevel; k >= 1; --k)
        sum = AddClamped(sum, Util::ToLong(std::pow(static_cast<float>(2 * static_cast<int64_t>(k)), 1.2f)));
    return sum;
}

void UserCharacterInfo::IncreaseGrade() { grade = std::clamp(grade + 1, 1, MAX_HERO_GRADE); }

namespace {
// During this mission the promotion amount, essence count and material count are small fixed
// numbers, whatever the grade or server.
bool PromoteMission() { return MissionManager::GetCurrentMissionID() == eMissionID::HeroPromote; }
}  // namespace

// The price grows with the square of the grade on main server 1 and with the cube elsewhere: grade
// 3 gives 135000 or 540000.
int64_t UserCharacterInfo::GetPromotionAmount() const {
    if (PromoteMission()) return 100;
    const float g = static_cast<float>(GetGrade());
    if (DataManager::settedMainServer == 1) return Util::ToLong(g * g * 15000.0f);
    return Util::ToLong(g * g * g * 20000.0f);
}

int UserCharacterInfo::GetUpgradeEssenceCount() const {
    if (PromoteMission()) return 1;
    if (DataManager::settedMainServer == 1) return grade * 5;
    // The power is rounded up before it is multiplied: grade 3 gives 5.2, then 6, then 30, against
    // 15 on main server 1. GetUpgradeMaterialCount follows the same pattern with 2 in place of 5.
    return CeilToInt(std::pow(static_cast<float>(grade), 1.5f)) * 5;
}

int UserCharacterInfo::GetUpgradeMaterialCount() const {
    if (PromoteMission()) return 1;
    if (DataManager::settedMainServer == 1) return grade * 2;
    return CeilToInt(std::pow(static_cast<float>(grade), 1.5f)) * 2;
}

ItemInfo::Ptr UserCharacterInfo::GetUpgradeEssence() {
    // Looked up once and then reused. A failed lookup leaves the member null, so the next call
    // tries again.
    if (!essenceItem) {
        essenceItem = ItemData::Instance()->GetItem(eItemID::Essence);
        if (essenceItem) essenceItem->itemQuality = eItemQuality::S;
    }
    return essenceItem;
}

eItemID UserCharacterInfo::GetUpgradeMaterialItemID() {
    switch (GetJob()) {
        case eUnitJob::Assassin:
        case eUnitJob::Range: return eItemID::AncientStone;
        case eUnitJob::Buffer:
        case eUnitJob::Mage:
        case eUnitJob::Healer:
        case eUnitJob::DarkMage: return eItemID::SpritDead;
        default: return eItemID::DragonHeart;
    }
}

ItemInfo::Ptr UserCharacterInfo::GetUpgradeMaterial() {
    // The job is consulted only for the first successful lookup; after that the stored item is
    // returned.
    if (!upgradeMaterialItem) upgradeMaterialItem = ItemData::Instance()->GetItem(GetUpgradeMaterialItemID());
    return upgradeMaterialItem;
}

int UserCharacterInfo::GetAmountForPurchase() const {
    return priceGrade >= 2 && priceGrade <= 5 ? 500 * priceGrade - 500 : 0;
}

// Together with GetAmountForPurchase this always makes 2000: price grade 2 gives 500 + 1500, grade
// 5 gives 2000 + 0, and grades outside 2 to 5 give 0 + 2000.
int UserCharacterInfo::GetAmountForMaxStat() const {
    return priceGrade >= 2 && priceGrade <= 5 ? 2500 - 500 * priceGrade : 2000;
}

void UserCharacterInfo::SetMaxStat() {
    // Must come before the call below, since default stats go by price grade. From then on
    // GetAmountForMaxStat returns 0.
    priceGrade = 5;
    UserCharacterData::SetDefaultStat(*this);
}

int UserCharacterInfo::GetAmountDustForStatByLevel(eStatType statType, int forLevel) {
    const int s = static_cast<int>(statType);
    // At level 10 the base is about 15.8, so stat 0 costs 32, stats 1 to 3 cost 16 and the later
    // ones 80.
    const float m = s == 0 ? 2.0f : s < 4 ? 1.0f : 5.0f;
    return CeilToInt(std::pow(static_cast<float>(forLevel), 1.2f) * m);
}

int UserCharacterInfo::GetAmountDustForStatLevelUp(eStatType statType, int increaseLevel) const {
    // An increaseLevel of 0 means the next level, matching DoStatLevelUp, which adds increaseLevel
    // + 1.
    return GetAmountDustForStatByLevel(statType, GetStatLevel(statType) + increaseLevel + 1);
}

void UserCharacterInfo::DoStatLevelUp(eStatType statType, int increaseLevel) {
    const int s = static_cast<int>(statType);
    if (s < 0 || s >= STAT_COUNT) return;
    // A shorter saved list is padded with zeros first, so the index below is valid.
    if (statLevel.size() < STAT_COUNT) statLevel.resize(STAT_COUNT, 0);
    statLevel[s] += increaseLevel + 1;
}

// The first four stats have no cap. The others may rise while their bonus is still below the
// limit, which is tested before the step and not after it.
bool UserCharacterInfo::CanStatLevelUp(eStatType statType) const {
    const int s = static_cast<int>(statType);
    if (s >= 0 && s < 4) return true;
    return GetStatLevelFloatValue(statType) < MAX_FLOAT_STAT_LEVEL_UP_VALUE;
}

// Adds the price of every level held, for all stats, but resets nothing. Read it before
// ResetAllStatLevel, after which it returns 0.
int64_t UserCharacterInfo::GetTotalDustAmountForStatLevelUp() const {
    int64_t sum = 0;
    for (int s = 0; s < STAT_COUNT; ++s)
        for (int l = 1; l <= GetStatLevel(static_cast<eStatType>(s)); ++l)
            sum = AddClamped(sum, GetAmountDustForStatByLevel(static_cast<eStatType>(s), l));
    return sum;
}

void UserCharacterInfo::ResetAllStatLevel() { statLevel.assign(STAT_COUNT, 0); }

// Only adds up the amounts; paying them out and calling ResetAllSkill are left to the caller.
int64_t UserCharacterInfo::GetRefundAmountGoldForSkill() const {
    int64_t sum = 0;
    for (const SkillPtr& skill : heroSkillList) sum = AddClamped(sum, skill->GetRefundAmount(0));
    return sum;
}

// The shorter skill lists share these objects and so see the reset too, while the saved
// skillDataList changes only at the next PrepareSaveData.
void UserCharacterInfo::ResetAllSkill() {
    for (const SkillPtr& skill : heroSkillList) skill->Reset();
}
