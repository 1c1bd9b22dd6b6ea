/*
 * Asks for the reconnect popup and turns a season's end date into display text; with exactly 0
 * seconds left it still formats a time.
 */
#include "battlemenu/SeasonRecord.h"

#include "core/Locale.h"
#include "core/UtilTime.h"
#include "server/SystemPopupManager.h"

void SeasonRecord::AskToReconnect() {
    SystemPopupManager::Instance()->Show(eSystemPopupType::RetryConnectToServer, "", "", "", "", "");
}

std::string SeasonRecord::RemainTime(const std::string& finishDate) {
    if (finishDate.empty()) return "-";
    const int64_t left = Util::GetDiffSec(finishDate, Util::Now());
    if (left < 0) return Locale::Text("종료");
    return Util::GetRemainTimeTwoUnitText(left);
}
