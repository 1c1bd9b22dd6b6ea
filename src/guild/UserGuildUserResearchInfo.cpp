/*
 * Holds the table of member researches and follows the runs on each of them. A level comes from
 * the experience and from the prerequisite's level, while a run is a row in the log list carrying
 * a member's number and finish time. Starting and aborting edit that list locally, the remaining
 * time is read from the player's own row, and Update opens the completion window once that row's
 * time has passed.
 */
#include "guild/UserGuildUserResearchInfo.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilLevel.h"
#include "core/UtilTime.h"
#include "guild/CompleteResearchUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

struct Row {
    const char* icon;
    std::string_view title;
    // Per cent gained per level; hours is the length of one run, and parentLevel the level the
    // research before it must have.
    int percent;
    int hours;
    int parentLevel;
    std::string_view valueInfo;
};

const Row& RowOf(eUserResearchType type) {
    static const Row rows[] = {
        {"world1", Locale::Key("스테이지 방패 강화 A"), 1, 5, 0, Locale::Key("스테이지 전투 시 팀 물리 방어력")},
        {"world2", Locale::Key("스테이지 방패 강화 B"), 1, 5, 3, Locale::Key("스테이지 전투 시 팀 마법 방어력")},
        {"world3", Locale::Key("스테이지 체력 강화"), 2, 8, 3, Locale::Key("스테이지 전투 시 팀 체력")},
        {"world4", Locale::Key("스테이지 공격력 강화"), 1, 12, 3, Locale::Key("스테이지 전투 시 팀 공격력")},
        {"stage1", Locale::Key("모든 던전 방패 강화 A"), 1, 10, 5, Locale::Key("모든 던전 전투 시 팀 물리 방어력")},
        {"stage2", Locale::Key("모든 던전 방패 강화 B"), 1, 10, 5, Locale::Key("모든 던전 전투 시 팀 마법 방어력")},
        {"stage3", Locale::Key("모든 던전 체력 강화"), 2, 15, 5, Locale::Key("모든 던전 전투 시 팀 체력")},
        {"stage4", Locale::Key("모든 던전 공격력 강화"), 1, 24, 5, Locale::Key("모든 던전 전투 시 팀 공격력")},
    };
    const int i = static_cast<int>(type);
    // The position in the table is the enum value, so rows and enum must keep the same order. An
    // unknown type reads as the first row.
    return rows[i >= 0 && i < 8 ? i : 0];
}

std::string Unit(int64_t value, std::string_view word) { return Format::Str("{0}{1}", value, Locale::Text(word)); }

}  // namespace

UserGuildUserResearchInfo::UserGuildUserResearchInfo(eUserResearchType type, const UserGuildUserResearchInfo* prerequisite)
    : parent(prerequisite), researchType(type) {
    const Row& row = RowOf(type);
    icon = row.icon;
    title = Locale::Text(row.title);
    baseValue = row.percent;
    baseResearchHour = row.hours;
    parentLevelForResearch = row.parentLevel;
}

// The parent's level depends on its own parent in turn, so the question climbs the chain to the
// first research. A locked link has level 0 and thereby locks the ones after it.
bool UserGuildUserResearchInfo::CanResearch() const { return !parent || parent->GetLevel() >= parentLevelForResearch; }

int UserGuildUserResearchInfo::GetLevel() const {
    if (!CanResearch()) return 0;
    // An open research starts at level 1 without experience, so its bonus counts before the first
    // run. While it is locked, experience it already has gives no level.
    if (exp == 0) return 1;
    return Util::GetResearchLevel(exp);
}

float UserGuildUserResearchInfo::GetProgress() const { return Util::GetResearchExpProgress(exp); }

int UserGuildUserResearchInfo::GetProgressPercentage() const {
    // Rounded down, so 99.6 reads as 99 and 100 appears only when the level is full.
    return static_cast<int>(std::floor(GetProgress() * 100.0f));
}

// Gives the player's first row, or null without a run. The pointer leads into the log list and
// must not be kept across a change of that list.
const UserGuildResearchUserLogInfoClass* UserGuildUserResearchInfo::GetMyLog() const {
    const int me = DataManager::Instance()->GetUserNo();
    for (const UserGuildResearchUserLogInfoClass& row : logList)
        if (row.userNo == me) return &row;
    return nullptr;
}

void UserGuildUserResearchInfo::SetStartResearch(const std::string& startTime) {
    UserGuildResearchUserLogInfoClass row;
    row.userNo = DataManager::Instance()->GetUserNo();
    if (const UserData* user = DataManager::Instance()->userData.get()) row.nickname = user->GetNickName();
    row.startResearchTime = startTime;
    row.researchIndex = index;
    // Hours become seconds, so a 5-hour run adds 18000. The finish time is worked out here, while
    // startTime is only stored.
    row.finishResearchTime = Util::GetAddTime(static_cast<int64_t>(baseResearchHour) * 3600);
    logList.push_back(std::move(row));
}

void UserGuildUserResearchInfo::SetAbortResearch() {
    const int me = DataManager::Instance()->GetUserNo();
    const auto mine = std::find_if(logList.begin(), logList.end(),
                                   [me](const UserGuildResearchUserLogInfoClass& row) { return row.userNo == me; });
    // Without a row of the player's own there is nothing to abort, and erasing the end position
    // would be undefined behaviour.
    if (mine != logList.end()) logList.erase(mine);
}

std::string UserGuildUserResearchInfo::GetValueInfo() const { return Locale::Text(RowOf(researchType).valueInfo); }

std::string UserGuildUserResearchInfo::GetInfo() const {
    // The missing prerequisite is reported first, ahead of a run or the research time.
    if (parent && parent->GetLevel() < parentLevelForResearch)
        return Format::Str("{0}: {1} Lv.{2}", Locale::Text("선행 연구 필요"), parent->title, parentLevelForResearch);
    if (IsResearchingNow())
        return Format::Str("{0} +{1}%, {2}: {3}", GetValueInfo(), GetValue(), Locale::Text("연구 완료 남은 시간"),
                           GetRemainTime());
    return Format::Str("{0} +{1}%, {2}: {3}{4}", GetValueInfo(), GetValue(), Locale::Text("연구 시간"), baseResearchHour,
                       Locale::Text("시"));
}

std::string UserGuildUserResearchInfo::GetRemainTime() const {
    const UserGuildResearchUserLogInfoClass* mine = GetMyLog();
    return mine ? GetRemainTime(mine->finishResearchTime) : "-";
}

std::string UserGuildUserResearchInfo::GetRemainTime(const std::string& finishResearchTime) {
    // Positive while the finish lies ahead. The text uses at most two neighbouring units and drops
    // the second when it is 0, so 2 hours, 0 minutes and 30 seconds reads as 2 hours.
    const int64_t s = Util::GetDiffSec(finishResearchTime, Util::Now());
    const RemainTimeInfo t = Util::GetRemainTimeInfo(s);
    const std::string_view day = Locale::Key("일"), hour = Locale::Key("시"), min = Locale::Key("분");
    // A day or more reads as days and hours (the hours of the day alone would read 0 seconds).
    if (t.day >= 1) return t.hour >= 1 ? Unit(t.day, day) + " " + Unit(t.hour, hour) : Unit(t.day, day);
    if (t.hour >= 1) return t.min >= 1 ? Unit(t.hour, hour) + " " + Unit(t.min, min) : Unit(t.hour, hour);
    if (t.min >= 1) return t.sec >= 1 ? Unit(t.min, min) + " " + Unit(t.sec, Locale::Key("초")) : Unit(t.min, min);
    // The clamp makes a finish time already passed read as 0 seconds instead of a negative number.
    return Unit(std::clamp(t.sec, 0, 60), Locale::Key("초"));
}

void UserGuildUserResearchInfo::Update() {
    const UserGuildResearchUserLogInfoClass* mine = GetMyLog();
    // The finish must lie strictly in the past, so a difference of 0 still waits for a later call.
    // The row is not removed here, and the window is asked for again at each call while it stays.
    if (mine && Util::GetDiffSec(mine->finishResearchTime, Util::Now()) < 0) CompleteResearchUI::Show();
}
