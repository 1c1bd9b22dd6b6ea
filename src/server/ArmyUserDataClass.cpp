/*
 * Derives the daily renewal countdown from one stored time; text, progress and CanUpdate all build
 * on GetRemainSec.
 */
#include "server/ArmyUserDataClass.h"

#include "codec/Json.h"
#include "core/UtilTime.h"

int ArmyUserDataClass::GetRemainSec() const {
    // With no time stored nothing is waited for, so the list counts as renewable.
    if (loadedStageUserDataTime.empty()) return 0;
    int64_t elapsed = Util::GetDiffSec(Util::Now(), loadedStageUserDataTime);
    // 3600 s elapsed leaves 82800; beyond a day the result stays 0.
    return elapsed <= ONE_DAY_SEC ? static_cast<int>(ONE_DAY_SEC - elapsed) : 0;
}

std::string ArmyUserDataClass::GetRemainTime() const {
    const RemainTimeInfo& info = Util::GetRemainTimeInfo(GetRemainSec());
    if (info.hour > 0) return std::to_string(info.hour) + "h";
    if (info.min > 0) return std::to_string(info.min) + "m";
    if (info.sec > 0) return std::to_string(info.sec) + "s";
    return "23h";
}

float ArmyUserDataClass::GetRemainProgress() const {
    // 21600 s left gives 0.25, so progress 0.75.
    float x = static_cast<float>(GetRemainSec()) / static_cast<float>(ONE_DAY_SEC);
    if (x < 0.0f) return 1.0f;
    return 1.0f - (x < 1.0f ? x : 1.0f);
}

// Exact comparison works: 0 s left gives exactly 1.0f.
bool ArmyUserDataClass::CanUpdate() const { return GetRemainProgress() == 1.0f; }

std::string ArmyUserDataClass::ToJson() const { return codec::ToJsonText(*this); }
