/*
 * Runs the clock-driven parts of the player's record: boosters, respect, daily packages and ticket
 * refill, and also holds the PvP standing. Times are stored as texts, and an empty booster,
 * respect or ticket text means that nothing is running. Some of the readers clear or set these
 * texts themselves, so asking for a value can change the record. Tickets come from elapsed clock
 * time, not from counted frames: the first read stores a start, and UpdateTicket turns full
 * intervals into tickets and moves the start forward.
 */
#include "player/UserSaveData.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/TimeTextMemo.h"
#include "player/UserData.h"
#include "server/WWWManager.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

std::string Unit(int64_t value, const std::string& word) { return Format::Str("{0}{1}", value, word); }

bool IsPvPTicket(eAssetType asset) { return asset == eAssetType::PvPTicket; }

// Util::GetDiffSec(now, start) with both texts read through memos: the ticket checks come every 60
// frames for both kinds, with the same start texts and, within a second, the same clock text.
int64_t TicketSecondsSince(const std::string& now, const std::string& start, bool pvp) {
    static TimeTextMemo clockRead;
    static TimeTextMemo startRead[2];
    // An unset time counts as no time passed, so nothing is granted for it.
    if (now.empty() || start.empty()) return 0;
    const Util::DateTime current = clockRead.Read(now);
    return Util::GetDiffSec(current, startRead[pvp ? 1 : 0].Read(start));
}

// Seconds since the kind's interval started (started now when unset).
int64_t TicketElapsedSec(UserSaveData& save, eAssetType asset) {
    // The start is fetched before the clock is read. GetTicketCreateTime may set it to now, and
    // with the clock read first that new start could lie a second ahead and give a negative
    // result.
    const std::string start = save.GetTicketCreateTime(asset);
    return TicketSecondsSince(Util::Now(), start, IsPvPTicket(asset));
}

}  // namespace

// ---- ticks

void UserSaveData::Update() {
    const int64_t frame = engine::Time::frameCount();
    if (frame % 30 != 0) return;
    UpdateSpeedTime();
    // Nested under the 30-frame check, which works because 180 is a multiple of 30: frame 90
    // checks only the speed booster, frame 180 both.
    if (frame % 180 == 0) UpdateRespectTime();
}

void UserSaveData::UpdateSpeedTime() {
    if (!finishSpeedTime.empty() && GetRemainSecForSpeed() < 0) finishSpeedTime.clear();
}

void UserSaveData::UpdateRespectTime() {
    const int group = DataManager::GetServerGroup();
    if (group != 1 && group != 2) return;
    // A respect time after now can only come from a changed clock; it would block respects for too long.
    if (!respectTime.empty() && Util::GetDiffSec(respectTime, Util::Now()) > 0) respectTime.clear();
}

// ---- boosters

void UserSaveData::AddTime(std::string& end, int sec) {
    // Extends from the stored end rather than from now, so time left is not lost: 600 seconds left
    // plus 3600 gives 4200.
    end = end.empty() ? Util::GetAddTime(static_cast<int64_t>(sec)) : Util::GetAddTime(end, static_cast<int64_t>(sec));
}

int64_t UserSaveData::RemainSec(const std::string& end) { return Util::GetDiffSec(end, Util::Now()); }

// Not a pure query: an end that has run out is cleared here, so later calls stop at the empty
// check. allowZero decides whether the exact end second still counts as running.
bool UserSaveData::IsRemain(std::string& end, bool allowZero) {
    if (end.empty()) return false;
    const int64_t remain = RemainSec(end);
    if (allowZero ? remain >= 0 : remain > 0) return true;
    end.clear();
    return false;
}

// The first unit above 0 among days, hours and minutes, else the seconds.
std::string UserSaveData::ShortText(int64_t sec) {
    // Units are cut, not rounded: 7199 seconds shows 1 hour. The max calls keep negative units out
    // of the rest, so a negative input comes out whole, -90 as -90 seconds.
    const int64_t days = sec / kDay;
    int64_t rest = sec - std::max<int64_t>(days, 0) * kDay;
    const int64_t hours = rest / kHour;
    rest -= std::max<int64_t>(hours, 0) * kHour;
    const int64_t minutes = rest / kMinute;
    rest -= std::max<int64_t>(minutes, 0) * kMinute;
    if (days > 0) return Unit(days, Locale::Text("일"));
    if (hours > 0) return Unit(hours, Locale::Text("시"));
    if (minutes > 0) return Unit(minutes, Locale::Text("분"));
    return Unit(rest, Locale::Text("초"));
}

// Never goes above minutes, so 7200 seconds shows 120 minutes where ShortText shows 2 hours.
std::string UserSaveData::MinutesText(int64_t sec) {
    const int64_t minutes = sec / kMinute;
    if (minutes > 0) return Unit(minutes, Locale::Text("분"));
    return Unit(sec - std::max<int64_t>(minutes, 0) * kMinute, Locale::Text("초"));
}

std::string UserSaveData::SpeedText(int64_t sec) {
    const int64_t minutes = sec / kMinute;
    // Hours are rounded up here, unlike in ShortText: 60 minutes still shows as 60 minutes, while
    // 61 gives (61 + 59) / 60 = 2 hours.
    if (minutes > 60) return Unit((minutes + 59) / 60, Locale::Text("시"));
    if (minutes > 0) return Unit(minutes, Locale::Text("분"));
    return Unit(sec, Locale::Text("초"));
}

std::string UserSaveData::GetRemainTimeForSpeed(bool shortInfo) const {
    const int64_t s = GetRemainSecForSpeed();
    return shortInfo ? ShortText(s) : SpeedText(s);
}
std::string UserSaveData::GetRemainTimeFor3xSpeed(bool shortInfo) const {
    const int64_t s = GetRemainSecFor3xSpeed();
    return shortInfo ? ShortText(s) : SpeedText(s);
}
std::string UserSaveData::GetRemainTimeForGoldBuff(bool shortInfo) const {
    const int64_t s = GetRemainSecForGoldBuff();
    return shortInfo ? ShortText(s) : MinutesText(s);
}
std::string UserSaveData::GetRemainTimeForAutoLevelUp(bool shortInfo) const {
    const int64_t s = GetRemainSecForAutoLevelUp();
    return shortInfo ? ShortText(s) : MinutesText(s);
}
std::string UserSaveData::GetRemainTimeForAutoExtract(bool shortInfo) const {
    const int64_t s = GetRemainSecForAutoExtract();
    return shortInfo ? ShortText(s) : MinutesText(s);
}

// ---- respect

float UserSaveData::GetRemainProgressForRespect() const {
    // Rises from 0 to 1 over the day after the last respect: 43200 seconds gives 0.5. A respect
    // time ahead of the clock gives 0.
    const float days = static_cast<float>(GetRemainSecForRespect()) / static_cast<float>(kDay);
    return std::min(std::max(days, 0.0f), 1.0f);
}

bool UserSaveData::CanRespect() const { return respectTime.empty() || GetRemainProgressForRespect() >= 1.0f; }

// Despite the name this is the time elapsed since the last respect, so it grows; CanRespect waits
// for it to reach a full day.
int64_t UserSaveData::GetRemainSecForRespect() const { return Util::GetDiffSec(Util::Now(), respectTime); }

// ---- daily jewel packages

std::string UserSaveData::PackageDaysText(std::string& end) {
    // Takes the end by reference because reading an ended package also clears it. Anything from 0
    // seconds up to two days shows 1, and later values are cut to whole days: 172800 gives 2.
    const int64_t remain = RemainSec(end);
    const std::string word = Locale::Text("일");
    if (remain < 0) {
        end.clear();
        return Format::Str("0{0}", word);
    }
    const int64_t days = remain / kDay;
    if (days == 0) return Format::Str("1{0}", word);
    return Format::Str("{0}{1}", days, word);
}

int64_t UserSaveData::GetRemainSecForGetDailyJewel() const {
    // Floored at 0 so that the text and the progress built on it never turn negative.
    return std::max<int64_t>(Util::GetDiffSec(Util::NowOnTime(1), Util::Now()), 0);
}

float UserSaveData::GetRemainProgressForGetDailyJewel() const {
    // This is the share of a day still to wait, so it falls towards 0, the opposite of the respect
    // progress: 21600 seconds gives 0.25.
    const float p = static_cast<float>(GetRemainSecForGetDailyJewel()) / static_cast<float>(kDay);
    return std::clamp(p, 0.0f, 1.0f);
}

std::string UserSaveData::GetRemainTimeForGetDailyJewel() const {
    const int64_t s = GetRemainSecForGetDailyJewel();
    const int64_t hours = (s % kDay) / kHour;
    const int64_t minutes = (s % kHour) / kMinute;
    // Shows only the largest unit above 0, cut down: 5400 seconds gives 1h.
    if (hours > 0) return Format::Str("{0}h", hours);
    if (minutes > 0) return Format::Str("{0}m", minutes);
    return Format::Str("{0}s", s % kMinute);
}

// ---- PvP standing

namespace {
// Bounds-checked access for the PvP arrays. A negative type becomes a huge size_t and fails the
// same check as one that is too large. Null makes the getters answer their default and the setters
// do nothing.
template <class V>
auto* At(V& values, ePvPType type) {
    const auto i = static_cast<size_t>(static_cast<int>(type));
    return i < values.size() ? &values[i] : nullptr;
}
}  // namespace

eRankGrade UserSaveData::GetRankGrade(ePvPType pvpType) const {
    auto* v = At(myPvPInfo.grade, pvpType);
    return v ? *v : eRankGrade::Bronze2;
}
int UserSaveData::GetRanking(ePvPType pvpType) const {
    auto* v = At(myPvPInfo.ranking, pvpType);
    return v ? *v : 0;
}
int UserSaveData::GetRating(ePvPType pvpType) const {
    auto* v = At(myPvPInfo.rating, pvpType);
    return v ? *v : 0;
}
void UserSaveData::SetRankGrade(ePvPType pvpType, eRankGrade grade) {
    if (auto* v = At(myPvPInfo.grade, pvpType)) *v = grade;
}
void UserSaveData::SetRanking(ePvPType pvpType, int ranking) {
    if (auto* v = At(myPvPInfo.ranking, pvpType)) *v = ranking;
}
void UserSaveData::SetRating(ePvPType pvpType, int rating) {
    if (auto* v = At(myPvPInfo.rating, pvpType)) *v = rating;
}

int UserSaveData::GetWinRate() const {
    const int wins = myPvPInfo.totalBattleWin;
    const int battles = wins + myPvPInfo.totalBattleLose;
    // Returns before the division when there is no win or no battle. Otherwise 3 wins and 1 loss
    // give 75.
    if (wins == 0 || battles == 0) return 0;
    const float rate = static_cast<float>(wins) / static_cast<float>(battles) * 100.0f;
    return static_cast<int>(Util::ToLong(rate));
}

void UserSaveData::UpdateMyPvPInfo() { WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetMyPvPInfo); }

// A failed reply or one without the expected record keeps the old standing. A good one replaces
// the whole record, including values put there by the setters above.
void UserSaveData::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetMyPvPInfo || result != eServerResult::OK) return;
    if (const auto* info = WWWRecord<MyPvPInfoClass>(data)) myPvPInfo = *info;
}

// ---- tickets

std::string& UserSaveData::TicketCreateTime(eAssetType asset) {
    // Any asset other than the PvP ticket is treated as the dungeon ticket, here and in the other
    // ticket methods.
    return IsPvPTicket(asset) ? pvpTicketCrateTime : dungeonTicketCrateTime;
}

int UserSaveData::GetMaxTicketCount(eAssetType asset) const {
    const bool pvp = IsPvPTicket(asset);
    int count = pvp ? maxPvPTicketCount : maxDungeonTicketCount;
    if (UserData* user = DataManager::Instance()->userData.get()) {
        const float bonus = user->userGuildData.GetMasterEffectValue(
            pvp ? eMasterResearchType::PvPTicketMaxHoldIncrease : eMasterResearchType::DungeonTicketMaxHoldIncrease);
        // The guild bonus is cut to a whole number and added to the stored cap, so 1.9 adds 1.
        // Without player data only the stored cap counts.
        count += static_cast<int>(bonus);
    }
    return count;
}

bool UserSaveData::IsTicketFull(eAssetType asset) const {
    const eAssetType kind = IsPvPTicket(asset) ? eAssetType::PvPTicket : eAssetType::DungeonTicket;
    // Uses >= because a player can hold more tickets than the cap, which also counts as full.
    return DataManager::Instance()->GetAssetAmount(kind) >= GetMaxTicketCount(asset);
}

// Reading an unset start begins the interval now. Callers test IsTicketFull first, so that no
// interval is started while the tickets are at the cap.
std::string UserSaveData::GetTicketCreateTime(eAssetType asset) {
    std::string& start = TicketCreateTime(asset);
    if (start.empty()) start = Util::Now();
    return start;
}

void UserSaveData::ResetTicketCreateTime(eAssetType asset) { TicketCreateTime(asset).clear(); }

int UserSaveData::GetTimeToCreateTicketTime() const {
    if (UserData* user = DataManager::Instance()->userData.get()) {
        // In seconds, so 28.5 minutes per ticket. The result is used as a divisor and must never
        // be 0.
        if (user->userGuildData.guildInfo.CanRewardGuildLevel(10)) return 1710;
    }
    return DataManager::TIME_TO_CREATE_TICKET;
}

float UserSaveData::GetProgressToCreateTicket(eAssetType asset) {
    if (IsTicketFull(asset)) return 1.0f;
    const int64_t elapsed = TicketElapsedSec(*this, asset);
    const float p = static_cast<float>(elapsed) / static_cast<float>(GetTimeToCreateTicketTime());
    return std::clamp(p, 0.0f, 1.0f);
}

// Zero or negative once an interval is over but UpdateTicket has not yet granted its ticket; the
// text methods show that as 0s.
int64_t UserSaveData::TicketRemainSec(eAssetType asset) {
    const int64_t elapsed = TicketElapsedSec(*this, asset);
    return GetTimeToCreateTicketTime() - elapsed;
}

std::string UserSaveData::GetRemainTimeToCreateTicket(eAssetType asset) {
    if (IsTicketFull(asset)) {
        // Dropping the start discards the time spent at the cap. Otherwise the first ticket used
        // would be refilled at once from that old time; now a new interval begins at the next read
        // below the cap.
        ResetTicketCreateTime(asset);
        return "Max";
    }
    const int64_t remain = TicketRemainSec(asset);
    if (remain <= 0) return "0s";
    const int64_t minutes = remain / kMinute;
    if (minutes > 0) return Format::Str("{0}m", minutes);
    return Format::Str("{0}s", remain);
}

std::string UserSaveData::GetRemainTimeToCreateTicketSec(eAssetType asset) {
    if (IsTicketFull(asset)) {
        ResetTicketCreateTime(asset);
        return "Max";
    }
    const int64_t remain = TicketRemainSec(asset);
    if (remain <= 0) return "0s";
    const int64_t minutes = remain / kMinute;
    // Same as the shorter text but with the seconds kept: 119 seconds gives 1m 59s here and 1m
    // there.
    if (minutes > 0) return Format::Str("{0}m {1}s", minutes, remain % kMinute);
    return Format::Str("{0}s", remain);
}

void UserSaveData::UpdateTicket(eAssetType asset) {
    if (!GameManager::inited || IsTicketFull(asset)) return;
    const eAssetType kind = IsPvPTicket(asset) ? eAssetType::PvPTicket : eAssetType::DungeonTicket;
    const int64_t elapsed = TicketElapsedSec(*this, kind);
    const int64_t perTicket = GetTimeToCreateTicketTime();
    // Clamped to the cap itself, not to the tickets missing: a player below the cap may end above it.
    const int64_t n = std::clamp<int64_t>(elapsed / perTicket, 0, GetMaxTicketCount(kind));
    // Also covers a start ahead of the clock, whose negative quotient was clamped to 0.
    if (n < 1) return;
    // Carries the unfinished part over. With 1710 seconds per ticket and 4000 elapsed, n is 2 and
    // the new start is 3420 - 4000 = -580, that is 580 seconds ago.
    TicketCreateTime(kind) = Util::GetAddTime(perTicket * n - elapsed);
    DataManager::Instance()->UpdateAsset(kind, n);
    // Comes after both changes, so that a save made here holds the new tickets together with the
    // moved start.
    DataManager::Instance()->ForceSaveData(false, false, false);
}
