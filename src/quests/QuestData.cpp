/*
 * Builds the fixed quest list from a table, advances it, resets it on rebirth, works out offline
 * silver and turns the list into saved text and back. The table supplies name, time and icon,
 * while level and progress come from play or from SetData, which writes into the existing entries.
 * Saved records are matched by position, so the table's order must hold.
 */
#include "quests/QuestData.h"

#include <cmath>
#include <limits>

#include "core/Locale.h"
#include "core/UtilNumber.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/SavedList.h"

namespace {

struct QuestRow {
    std::string_view title;
    int time;  // cycle seconds
    const char* icon;
};

// The cycle times are not ordered: the grade (position) drives prices and rewards.
constexpr QuestRow kQuests[] = {
    {Locale::Key("낚시 바늘 손질"), 1, "s_062"}, {Locale::Key("얼음 자르기"), 5, "sk_n06"},
    {Locale::Key("덫 설치하기"), 10, "s_031"},   {Locale::Key("무기 손질"), 30, "s_004"},
    {Locale::Key("벌 쫓아내기"), 60, "J_02"},    {Locale::Key("멀록 처치"), 120, "ff_03"},
    {Locale::Key("전투 훈련하기"), 180, "rmn09"}, {Locale::Key("활 쏘기 연습"), 240, "s_143"},
    {Locale::Key("늑대 사냥"), 500, "s_058"},    {Locale::Key("과일 심기"), 3, "sk_f_10"},
    {Locale::Key("열쇠 만들기"), 10, "s_142"},
};

constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();

float GoldenFishingNeedle() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userArtifactData.GetAbilityValue(eArtifactAbilityType::GoldenFishingNeedle) : 0.0f;
}

}  // namespace

QuestData::QuestData() {
    // The grade is read before the entry is added, so the empty list gives the first quest grade
    // 1.
    for (const QuestRow& row : kQuests) questList.emplace_back(GetGrade(), row.time, row.icon, Locale::Text(row.title));
}

void QuestData::Update() {
    const float dt = engine::Time::deltaTime();
    // Most quests are closed or wait for collection most of the time: those steps do nothing, so they
    // are passed over here rather than called.
    for (QuestInfo& quest : questList)
        if (quest.isOpen && !quest.canGetReward) quest.Update(dt);
}

void QuestData::ResetQuest() {
    for (QuestInfo& quest : questList) quest.Reset();
    // A value of 0.25 gives level 25; below 0.01, or without user data, the first quest stays
    // closed like the others.
    const int a = static_cast<int>(std::floor(GoldenFishingNeedle() * 100.0f));
    if (a > 0 && !questList.empty()) {
        QuestInfo& first = questList.front();
        first.DoOpen();
        first.level = a;
        first.isAuto = true;
    }
}

int64_t QuestData::GetTotalOfflineSilver(int64_t totalSec) const {
    int64_t total = 0;
    for (const QuestInfo& quest : questList) {
        if (!quest.isOpen || !quest.isAuto) continue;
        // Away for 100 s with a 10 s quest: 100 / 30 rounds up to 4 paid cycles.
        const float cycles = std::ceil(static_cast<float>(totalSec) / static_cast<float>(quest.timeFactor * 3));
        const int64_t c = Util::ToLong(cycles);
        if (c == 0) continue;
        // Gain times cycles can pass the 64-bit range, so the sum is formed in 128 bits before it
        // is cut back.
        const int64_t gain = quest.GetGainAmount();
        // total + gain x c, held within 0 and the largest long
        const __int128 sum = static_cast<__int128>(total) + static_cast<__int128>(gain) * c;
        total = sum > kMaxLong ? kMaxLong : sum < 0 ? 0 : static_cast<int64_t>(sum);
    }
    return total;
}

std::string QuestData::ToJson() const { return SavedList::Write<QuestInfoClass>(questList); }

bool QuestData::SetData(const std::string& data) {
    if (data.empty()) return true;
    std::vector<QuestInfoClass> loaded;
    // Parsed into a separate vector, so a failed read leaves questList untouched. A shorter save
    // leaves the later quests as they are.
    if (!SavedList::Read(data, questList.size(), loaded)) return false;
    for (size_t i = 0; i < loaded.size(); ++i) {
        QuestInfo& quest = questList[i];
        quest.level = loaded[i].level;
        quest.isOpen = loaded[i].isOpen;
        quest.sumTime = loaded[i].sumTime;
        quest.isAuto = loaded[i].isAuto;
        // The waiting flag is not saved. A finished cycle comes back with sumTime at full length,
        // so the next QuestInfo::Update raises the flag again or, if automated, pays.
        quest.canGetReward = false;
    }
    return true;
}
