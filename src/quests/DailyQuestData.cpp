/*
 * Guards the daily quest's state: renews it when its day is over, lets matching actions count and
 * moves it to and from its saved text.
 */
#include "quests/DailyQuestData.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/UtilTime.h"
#include "engine/Time.h"

void DailyQuestData::Update() {
    if (!GameManager::inited || engine::Time::frameCount() % RENEW_CHECK_FRAMES != 0) return;
    if (dailyQuestInfo.IsNeedToInit()) dailyQuestInfo.Init();
}

void DailyQuestData::IncreaseCount(eDailyQuestID dailyQuestID, int amount) {
    DailyQuestInfo& quest = dailyQuestInfo;
    if (dailyQuestID != quest.GetDailyQuestID() || quest.IsCompleted() || quest.CanGetReward()) return;
    quest.IncreaseCount(amount);
}

// The cast to the base class limits the text to the saved fields; titles, needs and rewards are
// rebuilt by Init.
std::string DailyQuestData::ToJson() const { return codec::ToJsonText(static_cast<const DailyQuestInfoClass&>(dailyQuestInfo)); }

bool DailyQuestData::SetData(const std::string& data) {
    dailyQuestInfo.Init();
    if (data.empty()) return true;
    DailyQuestInfoClass saved;
    if (!codec::FromJsonText(data, saved, nullptr) || !Util::ReadTimeText(saved.questDate, "_dailyQuestData: questDate"))
        return false;
    saved.questStep = std::clamp(saved.questStep, 0, DailyQuestInfo::STEP_COUNT - 1);
    // Assigns the base part alone, so what Init has just built stays. A saved date from an earlier
    // day is caught by the next renewal check in Update.
    static_cast<DailyQuestInfoClass&>(dailyQuestInfo) = saved;
    return true;
}
