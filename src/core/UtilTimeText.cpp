/*
 * Turns a length in seconds, or the time since a past moment, into the short texts that windows
 * show. Each public function lets GetRemainTimeInfo split the seconds into the shared record,
 * picks the units to show and formats them before another call can refill that record. The
 * variants differ in when a second unit appears and in what stands for zero.
 */
#include <algorithm>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"

namespace Util {
namespace {

// Ordered from largest to smallest: adding 1 to a unit gives the next smaller one, and the value
// is also the index into kUnitLetters.
enum class Unit { Day, Hour, Min, Sec, None };

// Has no entry for None, so that case must be handled before indexing.
const char* const kUnitLetters[] = {"{0}d", "{0}h", "{0}m", "{0}s"};

std::string UnitWord(Unit unit) {
    switch (unit) {
        case Unit::Day:
            return Locale::Text("일");
        case Unit::Hour:
            return Locale::Text("시");
        case Unit::Min:
            return Locale::Text("분");
        default:
            return Locale::Text("초");
    }
}

int PartOf(const RemainTimeInfo& info, Unit unit) {
    switch (unit) {
        case Unit::Day:
            return info.day;
        case Unit::Hour:
            return info.hour;
        case Unit::Min:
            return info.min;
        case Unit::Sec:
            return info.sec;
        default:
            return 0;
    }
}

Unit LargestUnit(const RemainTimeInfo& info) {
    if (info.day > 0) return Unit::Day;
    if (info.hour > 0) return Unit::Hour;
    if (info.min > 0) return Unit::Min;
    if (info.sec > 0) return Unit::Sec;
    return Unit::None;
}

std::string OneUnit(const RemainTimeInfo& info, Unit unit) {
    return Format::Str("{0}{1}", PartOf(info, unit), UnitWord(unit));
}

// Must not be called with Sec, which has no smaller unit after it; the callers here pass Day, Hour
// or Min.
std::string TwoUnits(const RemainTimeInfo& info, Unit unit) {
    Unit next = static_cast<Unit>(static_cast<int>(unit) + 1);
    return Format::Str("{0}{1} {2}{3}", PartOf(info, unit), UnitWord(unit), PartOf(info, next), UnitWord(next));
}

// form 1 shows the next unit only after exactly one of the largest; forms 2 and 3 whenever it is there,
// except that form 3 shows minutes alone.
std::string RemainText(int64_t seconds, int form) {
    const RemainTimeInfo& info = GetRemainTimeInfo(seconds);
    Unit unit = LargestUnit(info);
    if (unit == Unit::None) return "-";
    // Seconds leave here, so the unit + 1 below is a real unit. With 65 seconds form 3 gives 1
    // minute, while forms 1 and 2 go on to 1 minute 5 seconds.
    if (unit == Unit::Sec || (form == 3 && unit == Unit::Min)) return OneUnit(info, unit);
    int largest = PartOf(info, unit);
    int next = PartOf(info, static_cast<Unit>(static_cast<int>(unit) + 1));
    // 93600 seconds are 1 day 2 hours and show both units in every form; 180000 seconds are 2 days
    // 2 hours, which form 1 cuts to 2 days.
    bool two = next > 0 && (form != 1 || largest == 1);
    return two ? TwoUnits(info, unit) : OneUnit(info, unit);
}

}  // namespace

std::string GetRemainTimeInfoText(int64_t seconds) { return RemainText(seconds, 1); }
std::string GetRemainTimeInfoTextType2(int64_t seconds) { return RemainText(seconds, 2); }
std::string GetRemainTimeInfoTextType3(int64_t seconds) { return RemainText(seconds, 3); }

std::string GetRemainTimeInfoShortText(int64_t seconds) {
    const RemainTimeInfo& info = GetRemainTimeInfo(seconds);
    Unit unit = LargestUnit(info);
    return unit == Unit::None ? "-" : OneUnit(info, unit);
}

std::string GetRemainTimeInfoShortText2(int64_t seconds, bool showDash) {
    const RemainTimeInfo& info = GetRemainTimeInfo(seconds);
    Unit unit = LargestUnit(info);
    if (unit == Unit::None) return showDash ? "-" : "";
    return Format::Str(kUnitLetters[static_cast<int>(unit)], PartOf(info, unit));
}

std::string GetRemainTimeTwoUnitText(int64_t seconds) {
    const RemainTimeInfo& info = GetRemainTimeInfo(seconds);
    for (Unit unit : {Unit::Day, Unit::Hour}) {
        // Only the direct neighbour is looked at: 1 day 0 hours 30 minutes gives just the day.
        if (PartOf(info, unit) <= 0) continue;
        const Unit next = static_cast<Unit>(static_cast<int>(unit) + 1);
        return PartOf(info, next) > 0 ? TwoUnits(info, unit) : OneUnit(info, unit);
    }
    return OneUnit(info, info.min > 0 ? Unit::Min : Unit::Sec);
}

std::string GetRemainTimeLargestUnitText(int64_t seconds) {
    const RemainTimeInfo& info = GetRemainTimeInfo(seconds);
    const Unit unit = LargestUnit(info);
    return OneUnit(info, unit == Unit::None ? Unit::Sec : unit);
}

// An empty time counts as a difference of 0 and so reads as online.
std::string GetRecentlyConnectTime(std::string_view time) {
    const RemainTimeInfo& info = GetRemainTimeInfo(GetDiffSec(Now(), time));
    // Longer absences stay at 7: 30 days also show as 7.
    if (info.day > 0) return Format::Str("{0} {1}", std::min(info.day, 7), Locale::Text("일 전"));
    if (info.hour > 0) return Format::Str("{0} {1}", info.hour, Locale::Text("시간 전"));
    // Days and hours are 0 here, so the minutes are the whole difference; 20 minutes 59 seconds
    // still count as online, 21 minutes do not.
    if (info.min <= 20) return Locale::Text("온라인");
    return Format::Str("{0} {1}", info.min, Locale::Text("분 전"));
}

}  // namespace Util
