/*
 * Runs one quest's cycle timer and works out its prices and rewards. Update carries sumTime up to
 * the cycle length and sets canGetReward; DoGet pays and starts over, called by Update itself when
 * the quest is automated. Amounts are computed on request from grade, cycle time, level and the
 * player's current bonuses, so a level-up has no stored price to refresh.
 */
#include "quests/QuestInfo.h"

#include <cmath>
#include <limits>

#include "core/Format.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "engine/Math.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();

// b must not be negative, or kMaxLong - b would itself overflow.
int64_t AddSaturated(int64_t a, int64_t b) { return a > kMaxLong - b ? kMaxLong : a + b; }

float ArtifactValue(eArtifactAbilityType ability) {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userArtifactData.GetAbilityValue(ability) : 0.0f;
}

// The guild's quest silver bonus, a fraction.
float GuildQuestSilverGain() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userGuildData.guildInfo.GetQuestSilverGain() : 0.0f;
}

}  // namespace

QuestInfo::QuestInfo(int grade_, int timeFactor_, std::string icon_, std::string title_)
    : icon(std::move(icon_)), title(std::move(title_)), grade(grade_), timeFactor(timeFactor_) {}

void QuestInfo::Update(float deltaTime) {
    if (!isOpen || canGetReward) return;
    const float cycle = static_cast<float>(timeFactor);
    // The step that reaches the cycle length only adds time; the next one ends the cycle. With a 1
    // s cycle and 0.25 s steps the fifth call finishes it. Time beyond the cycle is dropped, not
    // carried over.
    if (sumTime < cycle) {
        sumTime += deltaTime;
        return;
    }
    canGetReward = true;
    if (isAuto) {
        sumTime = 0;
        DoGet();
    } else {
        sumTime = cycle;  // held until collected, so a reload finds the cycle finished
    }
}

// Pays without testing canGetReward, so the caller must know that the cycle is over.
void QuestInfo::DoGet() {
    DataManager::Instance()->UpdateAsset(eAssetType::Silver, GetGainAmount());
    canGetReward = false;
    sumTime = 0;
}

void QuestInfo::Reset() {
    isOpen = false;
    isAuto = false;
    sumTime = 0;
    level = 1;
    canGetReward = false;
}

int64_t QuestInfo::GetRewardAmount(int n) const {
    const float g = static_cast<float>(grade);
    return Util::ToLong(engine::Mathf::Pow(1.2f, g) * static_cast<float>(baseLevelUpIncreaseRewardAmount) *
                        static_cast<float>(timeFactor) * static_cast<float>(level + n));
}

// Each bonus works on an already rounded amount. Grade 1, 1 s, level 1: 3.6 becomes 4, an artifact
// value of 0.5 makes it 6, and a guild value of 0.1 gives 6.6, paid as 7.
int64_t QuestInfo::GetGainAmount() const {
    const float r = static_cast<float>(GetRewardAmount(0));
    const float a = ArtifactValue(eArtifactAbilityType::QuestRewardIncrease);
    const float b = static_cast<float>(Util::ToLong(a * r + r));
    const float q = GuildQuestSilverGain();
    return Util::ToLong(q * b + b);
}

int64_t QuestInfo::GetQuestOpenAmount() const {
    const float g = static_cast<float>(grade);
    const int64_t b = Util::ToLong(engine::Mathf::Pow(2.5f, g) * static_cast<float>(baseOpenAmount) *
                                   static_cast<float>(timeFactor));
    const float d = ArtifactValue(eArtifactAbilityType::QuestOpenCostDecrease);
    // Grade 1 with 1 s: 22.5 becomes 22, a discount of 0.1 rounds to 2, and 20 is left.
    return b - Util::ToLong(d * static_cast<float>(b));
}

int64_t QuestInfo::GetLevlUpNeedAmount(int n) const {
    const float step = engine::Mathf::Pow(1.1f, static_cast<float>(grade)) * static_cast<float>(baseLevelUpAmount) *
                       static_cast<float>(timeFactor);
    int64_t sum = 0;
    // Grade 1, 1 s, from level 2: 6.6 and 8.8 become 7 and 9, so two levels cost 16, the same as
    // bought singly.
    for (int k = 1; k <= n; ++k) sum = AddSaturated(sum, Util::ToLong(step * static_cast<float>(level + k)));
    return sum;
}

int64_t QuestInfo::GetAutoQuestSilverAmount() const {
    const int64_t open = GetQuestOpenAmount();
    // Tested by division, since open * 3 could overflow before it was compared.
    return open > kMaxLong / 3 ? kMaxLong : open * 3;
}

int QuestInfo::GetRemainTime() const {
    return static_cast<int>(std::ceil(static_cast<float>(timeFactor) - sumTime));
}

float QuestInfo::GetProgress() const { return sumTime / static_cast<float>(timeFactor); }

std::string QuestInfo::GetRemainTimeString() const {
    const int s = GetRemainTime();
    if (s < 60) return Format::Str("00:{0:D2}", s);
    const RemainTimeInfo& t = Util::GetRemainTimeInfo(s);
    return Format::Str("{0:D2}:{1:D2}", t.min, t.sec);
}
