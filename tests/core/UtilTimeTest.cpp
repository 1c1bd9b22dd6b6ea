/*
 * Exercises the time helpers of Util: parsing and writing time texts, the game clock, calendar
 * arithmetic, differences and the split of a duration into parts. The fixture pins the game clock
 * through StartManager::initServerTime, so results that rest on it are compared with exact texts.
 * Where the phone's clock is read instead, only a time window or the length of the text can be
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartManager.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"

namespace {

// The game clock before initialisation is the start-up server time, frozen at the value received.
class UtilTimeTest : public ::testing::Test {
protected:
    // Expected values that rest on the clock are worked out from this text, such as 10:22:00 after
    // adding 90 seconds, so changing it means changing them as well.
    void SetUp() override { StartManager::initServerTime = "2024-05-01 10:20:30"; }
    // An empty text sends the clock back to the phone's time, so the pinned time does not reach
    // later tests.
    void TearDown() override { StartManager::initServerTime.clear(); }
};

}  // namespace

// Each text is parsed and written again, which brings every form to one: "2024-5-1 10:20" gains
// its zeros and 00 seconds, and a bare date becomes midnight.
TEST_F(UtilTimeTest, ParsesTimeTextsInTheAcceptedForms) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"2024-05-01 10:20:30", "2024-05-01 10:20:30"},
        {"2024-05-01 5:00:00", "2024-05-01 05:00:00"},   // one-digit hour, as NowOnTimeHour writes
        {"2024-05-01 10.20.30", "2024-05-01 10:20:30"},  // points read as colons
        {"2024-5-1 10:20", "2024-05-01 10:20:00"},
        {"2024-05-01", "2024-05-01 00:00:00"},
        {"2024/02/29 23:59:59", "2024-02-29 23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::ToStringTime(Util::DateTimeParse(c.text)), c.written) << c.text;

    // These break different rules, among them 29 February outside a leap year, hour 24, minute 61,
    // no space after the date and text left over at the end.
    for (const char* bad : {"2023-02-29 00:00:00", "2024-05-01 24:00:00", "yesterday", "2024-05-01 10:61:00",
                            "2024-05-0110:20:30", "2024-05-01 10:20:30 x", "-"}) {
        // Both entry points must refuse the same texts, one with an empty result and the other by
        // throwing.
        EXPECT_FALSE(Util::TryDateTimeParse(bad).has_value()) << bad;
        EXPECT_THROW(Util::DateTimeParse(bad), Util::TimeTextError) << bad;
    }
}

TEST_F(UtilTimeTest, OutsideTimeTextsAreCheckedOnceAndNeverThrow) {
    struct Case {
        // Not a char pointer, since the last row holds a zero byte. Its length is given as 10 + 1
        // + 1 + 8 = 20; without it the text would end after the date.
        std::string text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"", true},  // not set
        {"2024-03-10 12:00:00", true},
        {"2024-03-10 5:00:00", true},
        {"x", false},
        {"@2024-03-10 12:00:00@", false},
        {"2024-13-10 13:00:00", false},
        {"2024-02-30 10:00:00", false},
        {"2024-03-10 24:00:00", false},
        {"0000-01-01 00:00:00", false},
        {" ", false},
        {"2024-03-10 12:00:00" + std::string(10000, '0'), false},
        {std::string("2024-03-10\0 12:00:00", 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // Emptied for each row, so the count below is of this text's warnings alone: one if
        // refused, none if accepted.
        engine::Debug::Clear();
        EXPECT_EQ(Util::ReadTimeText(c.text, "test"), c.ok);
        EXPECT_EQ(engine::Debug::CountContaining("test: not a time text", engine::LogLevel::Warning), c.ok ? 0 : 1);
    }
    // What the log shows of a long text is cut.
    Util::ReadTimeText(std::string(10000, 'y'), "long");
    EXPECT_LT(engine::Debug::Lines().back().text.size(), 100u);
}

TEST_F(UtilTimeTest, BlankTextReadsAsThePhoneClock) {
    for (const char* blank : {"", " "}) {
        // Taken before the parse, so the parsed time should not be earlier; the five seconds leave
        // room for a slow run.
        auto before = Util::DateTimeParse(Util::NowClient());
        auto parsed = Util::DateTimeParse(blank);
        EXPECT_GE(parsed, before) << '"' << blank << '"';
        EXPECT_LT(parsed - before, std::chrono::seconds(5));
    }
}

TEST_F(UtilTimeTest, ClockBeforeInitialisationIsTheFrozenStartupTime) {
    EXPECT_EQ(Util::Now(), "2024-05-01 10:20:30");
    EXPECT_EQ(Util::GetNowWeekDay(), 3);  // a Wednesday
    EXPECT_EQ(Util::GetNowYear(), 2024);
    EXPECT_EQ(Util::GetNowMonth(), 5);
    EXPECT_EQ(Util::GetNowDay(), 1);
    EXPECT_EQ(Util::GetNowHour(), 10);
    EXPECT_EQ(Util::GetNowMin(), 20);
    // From here on the time is the phone's and not known beforehand, so only the length of
    // "yyyy-MM-dd HH:mm:ss" is checked.
    StartManager::initServerTime.clear();
    EXPECT_EQ(Util::Now().size(), 19u);  // the phone's clock until the server time arrives
}

TEST_F(UtilTimeTest, ArithmeticIsCalendarExact) {
    EXPECT_EQ(Util::GetAddTime(int64_t{90}), "2024-05-01 10:22:00");
    // 10:20:30 is 36000 + 1200 + 30 = 37230 seconds after midnight, so this lands exactly on it
    // and one second more falls into the previous day.
    EXPECT_EQ(Util::GetSubtractTime(int64_t{37230}), "2024-05-01 00:00:00");
    EXPECT_EQ(Util::GetSubtractTime(int64_t{37231}), "2024-04-30 23:59:59");
    EXPECT_EQ(Util::GetAddDayTime(-1), "2024-04-30 10:20:30");
    EXPECT_EQ(Util::GetAddTime("2024-02-28 23:00:00", int64_t{3600}), "2024-02-29 00:00:00");
    EXPECT_EQ(Util::GetAddHourTime("2024-12-31 23:00:00", 2), "2025-01-01 01:00:00");
    EXPECT_EQ(Util::GetAddMinTime("2024-03-01 00:00:00", -1), "2024-02-29 23:59:00");
    EXPECT_EQ(Util::GetAddSecTime("2024-03-01 00:00:00", 61), "2024-03-01 00:01:01");
    EXPECT_EQ(Util::NowOnTime(0), "2024-05-01 00:00:00");
    // Counts days from today's midnight: 31 days after 1 May is 1 June.
    EXPECT_EQ(Util::NowOnTime(31), "2024-06-01 00:00:00");
    // The hour is written without a leading zero, a form the parser has to accept, as the next
    // check confirms.
    EXPECT_EQ(Util::NowOnTimeHour(5), "2024-05-01 5:00:00");
    EXPECT_EQ(Util::ToStringTime(Util::DateTimeParse(Util::NowOnTimeHour(5))), "2024-05-01 05:00:00");
}

TEST_F(UtilTimeTest, DifferencesCutTowardZeroAndIgnoreEmptyTexts) {
    const char* base = "2024-05-01 00:00:00";
    EXPECT_EQ(Util::GetDiffDay("2024-05-01 23:59:59", base), 0);  // a second less than a day
    EXPECT_EQ(Util::GetDiffDay("2024-05-02 00:00:00", base), 1);
    EXPECT_EQ(Util::GetDiffDay("2024-04-29 02:24:00", base), -1);  // -1.9 days
    EXPECT_EQ(Util::GetDiffHour("2024-05-01 02:59:59", base), 2);
    // 90 seconds back is -1.5 minutes, which is cut to -1; rounding down would give -2.
    EXPECT_EQ(Util::GetDiffMin("2024-04-30 23:58:30", base), -1);
    EXPECT_EQ(Util::GetDiffSec("2024-05-01 00:01:40", base), 100);
    EXPECT_EQ(Util::GetDiffSecInt("2024-04-30 23:59:00", base), -60);
    EXPECT_EQ(Util::GetDiffSec(Util::DateTimeParse(base), "2024-04-30 00:00:00"), 86400);
    EXPECT_EQ(Util::GetDiffSec(Util::DateTimeParse(base), Util::DateTimeParse(base)), 0);
    // With one text the difference is the clock minus that text, so a past time gives a positive
    // number.
    EXPECT_EQ(Util::GetDiffDay("2024-04-28 10:20:30"), 3);  // to the game clock

    // An empty side gives 0 before any parsing. DateTimeParse would read it as the present time
    // and turn an unset text into a real difference.
    EXPECT_EQ(Util::GetDiffSec(base, ""), 0);
    EXPECT_EQ(Util::GetDiffSec("", "garbage"), 0);  // nothing parsed when a side is empty
    EXPECT_EQ(Util::GetDiffDay(""), 0);
    EXPECT_EQ(Util::GetDiffSec(Util::DateTimeParse(base), ""), 0);
    EXPECT_THROW(Util::GetDiffSec(base, "garbage"), Util::TimeTextError);
}

TEST_F(UtilTimeTest, DurationSplitWorksInSinglePrecision) {
    struct Case {
        int64_t seconds;
        int day, hour, min, sec;
    } cases[] = {
        {0, 0, 0, 0, 0},       {59, 0, 0, 0, 59},        {100, 0, 0, 1, 40},
        {7300, 0, 2, 1, 40},   {86400, 1, 0, 0, 0},      {90061, 1, 1, 1, 1},
        {-5, -1, -1, -1, -5},  {3599, 0, 0, 59, 59},
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each part. For -5 the day, hour and minute round down
    // to -1 while the seconds stay -5.
    for (const Case& c : cases) {
        const RemainTimeInfo& info = Util::GetRemainTimeInfo(c.seconds);
        EXPECT_EQ(info.day, c.day) << c.seconds;
        EXPECT_EQ(info.hour, c.hour) << c.seconds;
        EXPECT_EQ(info.min, c.min) << c.seconds;
        EXPECT_EQ(info.sec, c.sec) << c.seconds;
    }
    // the one shared record is overwritten by the next split
    RemainTimeInfo& first = Util::GetRemainTimeInfo(90061);
    RemainTimeInfo& second = Util::GetRemainTimeMinInfo(7300);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.day, 0);
    EXPECT_EQ(second.hour, 0);
    // This split leaves day and hour at 0 and puts all whole minutes here: 7300 = 121 * 60 + 40.
    EXPECT_EQ(second.min, 121);
    EXPECT_EQ(second.sec, 40);
}
