#pragma once
// Util: time texts ("yyyy-MM-dd HH:mm:ss", a wall-clock time without zone), the game's present moment,
// arithmetic on time texts and the remaining-time texts windows show.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/RemainTimeInfo.h"

namespace Util {

// A calendar date and time of day; values read from the phone's clock carry microseconds.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// Thrown when a text does not read as a date and time. Texts from outside (a stored record, a reply, a
// notice) pass ReadTimeText where they enter, so the game only ever parses time texts known to read.
class TimeTextError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// ---- the present moment
std::string Now();        // the server clock once the game is initialised, else the start-up server time
const std::string& NowText();  // the same without a copy; valid until the clock is read again
std::string NowClient();  // always the phone's clock
DateTime GetNowDateTime();
int GetNowWeekDay();  // Sunday 0 .. Saturday 6
int GetNowDay();
int GetNowMonth();
int GetNowYear();
int GetNowHour();
int GetNowMin();

// ---- reading and writing
// "" or " " gives the phone's clock; "." reads as ":"; a one-digit hour is accepted. Throws TimeTextError.
DateTime DateTimeParse(std::string_view s);
std::optional<DateTime> TryDateTimeParse(std::string_view s);
std::string ToStringTime(DateTime time);

// ---- outside input
// The one check of a time text that comes from a stored record, a reply or a notice, made once where it
// enters: true when the text is empty (not set) or reads as a time; otherwise one warning naming `where`
// and false, and the caller takes its own failure path (a load error, a skipped entry, a notice without
// its time). Never throws.
bool ReadTimeText(std::string_view text, std::string_view where);

// ---- arithmetic (calendar-exact; each returns a time text)
std::string GetAddTime(int64_t sec);
std::string GetSubtractTime(int64_t sec);
std::string GetAddDayTime(int plusDay);
std::string GetAddTime(std::string_view baseTime, int64_t sec);
std::string GetAddHourTime(std::string_view time, int plusHour);
std::string GetAddMinTime(std::string_view time, int plusMin);
std::string GetAddSecTime(std::string_view time, int plusSec);
std::string NowOnTime(int plusDay);   // midnight of today + plusDay
std::string NowOnTimeHour(int hour);  // today at hour:00:00, the hour without a leading zero

// ---- differences: current minus past, cut toward zero; an empty text on either side gives 0
int GetDiffDay(std::string_view pastTime);  // to Now()
int GetDiffDay(std::string_view currentTime, std::string_view pastTime);
int GetDiffDay(DateTime currentTime, DateTime pastTime);
int GetDiffHour(std::string_view currentTime, std::string_view pastTime);
int GetDiffMin(std::string_view currentTime, std::string_view pastTime);
int64_t GetDiffSec(std::string_view currentTime, std::string_view pastTime);
int GetDiffSecInt(std::string_view currentTime, std::string_view pastTime);
int64_t GetDiffSec(DateTime currentTime, std::string_view pastTime);
int64_t GetDiffSec(DateTime currentTime, DateTime pastTime);

// ---- durations: both fill and return the one shared record, so read it before the next call
RemainTimeInfo& GetRemainTimeInfo(int64_t seconds);     // days, hours, minutes, seconds
RemainTimeInfo& GetRemainTimeMinInfo(int64_t seconds);  // minutes and seconds only
std::string GetRemainTimeInfoText(int64_t seconds);
std::string GetRemainTimeInfoTextType2(int64_t seconds);
std::string GetRemainTimeInfoTextType3(int64_t seconds);
std::string GetRemainTimeInfoShortText(int64_t seconds);
std::string GetRemainTimeInfoShortText2(int64_t seconds, bool showDash);
// Days with hours, hours with minutes (the second unit left out at 0), else the minutes, else the seconds
// (0 as "0초"): the waits and season ends of the world-map dungeons, the islands and the ladders.
std::string GetRemainTimeTwoUnitText(int64_t seconds);
// The largest of days, hours and minutes that is above 0, else the seconds (0 as "0초").
std::string GetRemainTimeLargestUnitText(int64_t seconds);
std::string GetRecentlyConnectTime(std::string_view time);  // "3 시간 전", "온라인" ...

}  // namespace Util
