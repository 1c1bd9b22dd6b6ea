/*
 * Turns time texts into DateTime values and back, and does date arithmetic on them.
 * TryDateTimeParse is the one reader: DateTimeParse wraps it with an exception, ReadTimeText with
 * a warning, and the add and difference functions parse their texts, calculate and, where a text
 * is wanted, print through ToStringTime. Functions about the present start from the text Now()
 * gives, except NowClient, which reads the phone's clock. The two remaining-time splits share one
 * result object.
 */
#include "core/UtilTime.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/Debug.h"

namespace Util {
namespace {

using namespace std::chrono;

// Reads 1..maxDigits decimal digits at s[i]; false when none.
bool ReadNumber(std::string_view s, size_t& i, int maxDigits, int& out) {
    size_t start = i;
    out = 0;
    while (i < s.size() && i - start < static_cast<size_t>(maxDigits) && s[i] >= '0' && s[i] <= '9')
        out = out * 10 + (s[i++] - '0');
    // A digit still waiting after maxDigits also fails, so "123" is refused as a month instead of
    // being read as 12. On failure i may have moved, so callers give up at once.
    return i > start && (i >= s.size() || s[i] < '0' || s[i] > '9');
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int64_t ToSecondsCut(microseconds span) { return duration_cast<seconds>(span).count(); }  // toward zero

template <class Unit>
int CutToInt(DateTime current, DateTime past) {
    double v = duration<double, typename Unit::period>(current - past).count();
    // Toward zero: 47 hours are 1 day, and -36 hours are -1 day. The limits are tested before the
    // cast, which is undefined for a double outside the range of int.
    v = std::trunc(v);
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Floor of a single-precision quotient, as the duration split works it.
int FloorDiv(int64_t seconds, float unit) {
    // A float holds whole seconds exactly up to 16777216 (about 194 days); larger values may be
    // rounded before the division. Floor turns -5 seconds into -1 unit, not 0.
    double v = std::floor(static_cast<double>(static_cast<float>(seconds) / unit));
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int SaturateInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

RemainTimeInfo& SharedInfo() {
    // One object for the whole program: the next call of either split overwrites it, so a caller
    // that keeps a result has to copy it.
    static RemainTimeInfo info;
    return info;
}

}  // namespace

std::string NowClient() { return ToStringTime(DateTimeParse("")); }

DateTime GetNowDateTime() { return DateTimeParse(Now()); }

int GetNowWeekDay() {
    // Sunday is 0 and Saturday is 6.
    return static_cast<int>(weekday(floor<days>(GetNowDateTime())).c_encoding());
}

// These getters call Now() again each time; values that must belong together, such as day and
// month around midnight, have to come from one GetNowDateTime result.
int GetNowDay() { return static_cast<int>(unsigned(year_month_day(floor<days>(GetNowDateTime())).day())); }
int GetNowMonth() { return static_cast<int>(unsigned(year_month_day(floor<days>(GetNowDateTime())).month())); }
int GetNowYear() { return static_cast<int>(year_month_day(floor<days>(GetNowDateTime())).year()); }

int GetNowHour() {
    DateTime t = GetNowDateTime();
    return static_cast<int>(duration_cast<hours>(t - floor<days>(t)).count());
}

int GetNowMin() {
    DateTime t = GetNowDateTime();
    return static_cast<int>(duration_cast<minutes>(t - floor<hours>(t)).count());
}

std::optional<DateTime> TryDateTimeParse(std::string_view s) {
    // Empty text or one blank means the phone's local time, down to microseconds. Callers for whom
    // empty means "no time" have to test for it first, as the difference functions do.
    if (s.empty() || s == " ") {
        auto now = system_clock::now();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        auto micros = duration_cast<microseconds>(now.time_since_epoch()) % seconds(1);
        if (micros.count() < 0) micros += seconds(1);
        local_days day{year_month_day(year(local.tm_year + 1900), month(local.tm_mon + 1), std::chrono::day(local.tm_mday))};
        return DateTime(day) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + micros;
    }
    // Dots become colons, so "12.30.05" reads as a time. A dotted date then fails on its
    // separator, and a fraction of a second fails as text after the seconds.
    std::string text(s);
    for (char& c : text)
        if (c == '.') c = ':';
    std::string_view v(text);
    size_t i = 0;
    while (i < v.size() && IsBlank(v[i])) ++i;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!ReadNumber(v, i, 4, y)) return std::nullopt;
    if (i >= v.size() || (v[i] != '-' && v[i] != '/')) return std::nullopt;
    char dateSep = v[i++];
    if (!ReadNumber(v, i, 2, mo)) return std::nullopt;
    if (i >= v.size() || v[i] != dateSep) return std::nullopt;
    ++i;
    if (!ReadNumber(v, i, 2, d)) return std::nullopt;
    size_t afterDate = i;
    if (i < v.size() && v[i] == 'T') {
        ++i;
    } else {
        while (i < v.size() && IsBlank(v[i])) ++i;
    }
    if (i < v.size()) {
        if (i == afterDate) return std::nullopt;  // the time needs a separator
        if (!ReadNumber(v, i, 2, h)) return std::nullopt;
        if (i >= v.size() || v[i] != ':') return std::nullopt;
        ++i;
        if (!ReadNumber(v, i, 2, mi)) return std::nullopt;
        if (i < v.size() && v[i] == ':') {
            ++i;
            if (!ReadNumber(v, i, 2, sec)) return std::nullopt;
        }
        while (i < v.size() && IsBlank(v[i])) ++i;
        // Only blanks may follow the time, so a zone mark such as "Z" is refused. A text that ends
        // after the date skips this block and means midnight.
        if (i != v.size()) return std::nullopt;
    }
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return DateTime(local_days(date)) + hours(h) + minutes(mi) + seconds(sec);
}

DateTime DateTimeParse(std::string_view s) {
    std::optional<DateTime> t = TryDateTimeParse(s);
    if (!t) throw TimeTextError("not a time text: \"" + std::string(s.substr(0, 64)) + "\"");
    return *t;
}

bool ReadTimeText(std::string_view text, std::string_view where) {
    if (text.empty()) return true;
    // A single blank reads as the phone's clock, but no record stores that: it is not a time.
    if (text != " " && TryDateTimeParse(text)) return true;
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    engine::Debug::LogWarning(fmt::format("{}: not a time text \"{}\"", where, shown));
    return false;
}

std::string ToStringTime(DateTime time) {
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss<seconds> clock(floor<seconds>(time - day));
    return fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", static_cast<int>(date.year()),
                       unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string GetAddTime(int64_t sec) { return GetAddTime(Now(), sec); }
std::string GetSubtractTime(int64_t sec) { return ToStringTime(DateTimeParse(Now()) - seconds(sec)); }
std::string GetAddDayTime(int plusDay) { return ToStringTime(DateTimeParse(Now()) + days(plusDay)); }
// An empty baseTime is read as the phone's clock, and text that is no time throws TimeTextError;
// the same holds for the hour, minute and second variants below.
std::string GetAddTime(std::string_view baseTime, int64_t sec) {
    return ToStringTime(DateTimeParse(baseTime) + seconds(sec));
}
std::string GetAddHourTime(std::string_view time, int plusHour) {
    return ToStringTime(DateTimeParse(time) + hours(plusHour));
}
std::string GetAddMinTime(std::string_view time, int plusMin) {
    return ToStringTime(DateTimeParse(time) + minutes(plusMin));
}
std::string GetAddSecTime(std::string_view time, int plusSec) {
    return ToStringTime(DateTimeParse(time) + seconds(plusSec));
}

// The first 10 characters of ToStringTime are the date, as long as the year has four digits.
std::string NowOnTime(int plusDay) { return GetAddDayTime(plusDay).substr(0, 10) + " 00:00:00"; }
// The hour is not padded: 9 gives "9:00:00" after the date, which the parser reads but which does
// not sort as text among padded times. An hour of 24 gives a text the parser refuses.
std::string NowOnTimeHour(int hour) { return fmt::format("{} {}:00:00", GetAddDayTime(0).substr(0, 10), hour); }

int GetDiffDay(std::string_view pastTime) {
    if (pastTime.empty()) return 0;
    return GetDiffDay(Now(), pastTime);
}

int GetDiffDay(std::string_view currentTime, std::string_view pastTime) {
    if (currentTime.empty() || pastTime.empty()) return 0;
    return GetDiffDay(DateTimeParse(currentTime), DateTimeParse(pastTime));
}

// Counts full 24-hour spans, not calendar dates: 23:00 to 01:00 the next day is 0.
int GetDiffDay(DateTime currentTime, DateTime pastTime) { return CutToInt<days>(currentTime, pastTime); }

int GetDiffHour(std::string_view currentTime, std::string_view pastTime) {
    if (currentTime.empty() || pastTime.empty()) return 0;
    return CutToInt<hours>(DateTimeParse(currentTime), DateTimeParse(pastTime));
}

int GetDiffMin(std::string_view currentTime, std::string_view pastTime) {
    if (currentTime.empty() || pastTime.empty()) return 0;
    return CutToInt<minutes>(DateTimeParse(currentTime), DateTimeParse(pastTime));
}

int64_t GetDiffSec(std::string_view currentTime, std::string_view pastTime) {
    if (currentTime.empty() || pastTime.empty()) return 0;
    return ToSecondsCut(DateTimeParse(currentTime) - DateTimeParse(pastTime));
}

int GetDiffSecInt(std::string_view currentTime, std::string_view pastTime) {
    return SaturateInt(GetDiffSec(currentTime, pastTime));
}

int64_t GetDiffSec(DateTime currentTime, std::string_view pastTime) {
    if (pastTime.empty()) return 0;
    return ToSecondsCut(currentTime - DateTimeParse(pastTime));
}

int64_t GetDiffSec(DateTime currentTime, DateTime pastTime) { return ToSecondsCut(currentTime - pastTime); }

RemainTimeInfo& GetRemainTimeInfo(int64_t seconds) {
    RemainTimeInfo& info = SharedInfo();
    info.Reset();
    // 93784 seconds split into 1 day (7384 left), 2 hours (184 left), 3 minutes and 4 seconds. A
    // unit at or below zero is not subtracted, so -5 gives -1 for day, hour and minute and -5 for
    // sec.
    info.day = FloorDiv(seconds, 86400.0f);
    if (info.day > 0) seconds -= int64_t{info.day} * 86400;
    info.hour = FloorDiv(seconds, 3600.0f);
    if (info.hour > 0) seconds -= int64_t{info.hour} * 3600;
    info.min = FloorDiv(seconds, 60.0f);
    info.sec = SaturateInt(info.min <= 0 ? seconds : seconds - int64_t{info.min} * 60);
    return info;
}

RemainTimeInfo& GetRemainTimeMinInfo(int64_t seconds) {
    RemainTimeInfo& info = SharedInfo();
    info.Reset();
    // No day or hour is split off here: 93784 seconds give 1563 minutes and 4 seconds.
    info.min = FloorDiv(seconds, 60.0f);
    info.sec = SaturateInt(info.min <= 0 ? seconds : seconds - int64_t{info.min} * 60);
    return info;
}

}  // namespace Util
