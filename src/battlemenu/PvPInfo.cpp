/*
 * Compares a ladder's finish date with the present; an unfinished start-up or a missing date
 * counts as time remaining but reads as "-".
 */
#include "battlemenu/PvPInfo.h"

#include "battle/GameManager.h"
#include "core/UtilTime.h"

bool PvPInfo::IsRemainTime(ePvPType pvpType) const {
    const std::string finish = GetCurrentSeasonFinishDate(pvpType);
    return !GameManager::inited || finish.empty() || Util::GetDiffSec(finish, Util::Now()) >= 0;
}

std::string PvPInfo::GetRemainTime(ePvPType pvpType) const {
    if (!GameManager::inited) return "-";
    return SeasonRecord::RemainTime(GetCurrentSeasonFinishDate(pvpType));
}
