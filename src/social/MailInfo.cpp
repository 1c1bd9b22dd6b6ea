/*
 * Turns the expiry, which remainTime holds as a point in time and not as a duration, into seconds
 * left and a short text.
 */
#include "social/MailInfo.h"

#include "core/Format.h"
#include "core/UtilTime.h"

int64_t MailInfo::GetRemainSeconds() const { return Util::GetDiffSec(remainTime, Util::Now()); }

std::string MailInfo::GetRemainTime() const {
    const int64_t s = GetRemainSeconds();
    if (s < 0) return "-";
    const RemainTimeInfo& t = Util::GetRemainTimeInfo(s);
    // At most the two largest units appear: 1 day, 1 hour and 5 minutes reads "1d 1h".
    if (t.day > 0) return t.hour > 0 ? Format::Str("{0}d {1}h", t.day, t.hour) : Format::Str("{0}d", t.day);
    if (t.hour > 0) return t.min > 0 ? Format::Str("{0}h {1}m", t.hour, t.min) : Format::Str("{0}h", t.hour);
    return t.min > 0 ? Format::Str("{0}m", t.min) : Format::Str("{0}s", t.sec);
}
