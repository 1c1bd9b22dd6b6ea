/*
 * Checks the Korean texts that Util builds for remaining time, last connection and servers, and
 * the small lookups for server moves and response codes. Most tests walk a table of inputs and
 * expected results and print the input on failure, so a wrong row can be told from its neighbours.
 * The server name test also changes the stored account creation time, which the beginner server's
 * text counts from.
 */
#include "KoreanTextFixture.h"
#include "core/Util.h"

namespace {

class KoreanTextTest : public KoreanTextFixture {
protected:
    // Set in the constructor because gtest builds the fixture before it runs SetUp, so the time is
    // in place by then.
    KoreanTextTest() { startTime = "2024-05-20 12:00:00"; }
};

}  // namespace

TEST_F(KoreanTextTest, RemainingTimeForms) {
    // In these rows form1 adds a second unit only when the leading count is 1: 100 s is "1분 40초",
    // but 150 s is just "2분". form2 keeps the second unit (7300 s is 2 h 1 min 40 s, so "2시 1분"),
    // and form3 does the same except that it drops seconds once there are minutes. A second unit
    // of zero is left out, as for 86400.
    struct Case {
        int64_t seconds;
        const char *form1, *form2, *form3, *shortText, *short2;
    } cases[] = {
        {0, "-", "-", "-", "-", "-"},
        {59, "59초", "59초", "59초", "59초", "59s"},
        {100, "1분 40초", "1분 40초", "1분", "1분", "1m"},
        {7300, "2시", "2시 1분", "2시 1분", "2시", "2h"},
        {86400, "1일", "1일", "1일", "1일", "1d"},
        {90061, "1일 1시", "1일 1시", "1일 1시", "1일", "1d"},
        {-5, "-", "-", "-", "-", "-"},
        {3660, "1시 1분", "1시 1분", "1시 1분", "1시", "1h"},
        {180000, "2일", "2일 2시", "2일 2시", "2일", "2d"},
        {150, "2분", "2분 30초", "2분", "2분", "2m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetRemainTimeInfoText(c.seconds), c.form1) << c.seconds;
        EXPECT_EQ(Util::GetRemainTimeInfoTextType2(c.seconds), c.form2) << c.seconds;
        EXPECT_EQ(Util::GetRemainTimeInfoTextType3(c.seconds), c.form3) << c.seconds;
        EXPECT_EQ(Util::GetRemainTimeInfoShortText(c.seconds), c.shortText) << c.seconds;
        EXPECT_EQ(Util::GetRemainTimeInfoShortText2(c.seconds, true), c.short2) << c.seconds;
    }
    // The flag picks the text for zero: true gives the "-" of the table's first row, false gives
    // an empty string.
    EXPECT_EQ(Util::GetRemainTimeInfoShortText2(0, false), "");
}

TEST_F(KoreanTextTest, RecentlyConnectedTexts) {
    // Minutes are cut, not rounded, so 20 min 59 s still counts as 20 and reads as online. Days
    // stop at 7, which is why 10 days ago reads the same as a week.
    struct Case {
        int64_t agoSeconds;
        const char* text;
    } cases[] = {
        {20 * 60, "온라인"},       {20 * 60 + 59, "온라인"}, {21 * 60, "21 분 전"},
        {3 * 3600, "3 시간 전"},   {10 * 86400, "7 일 전"},  {2 * 86400, "2 일 전"},
        {-3600, "온라인"},  // a time after now
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::GetRecentlyConnectTime(Util::GetSubtractTime(c.agoSeconds)), c.text) << c.agoSeconds;
}

TEST_F(KoreanTextTest, ServerNamesAndMoves) {
    EXPECT_EQ(Util::GetMainServerName(1), "키프트");
    // Different numbers may share a name. Names exist at 1 and 49, while 0 and 50, just outside,
    // give an empty string.
    EXPECT_EQ(Util::GetMainServerName(31), Util::GetMainServerName(10));
    EXPECT_EQ(Util::GetMainServerName(49), "스타인");
    EXPECT_EQ(Util::GetMainServerName(30), "베스");
    EXPECT_EQ(Util::GetMainServerName(50), "");
    EXPECT_EQ(Util::GetMainServerName(0), "");
    EXPECT_EQ(Util::GetJustServerName(0), "일반 서버");
    EXPECT_EQ(Util::GetJustServerName(1), "초보자 서버");

    // Servers 2 and 15 move to 1, 16 and 19 move to 20, and the targets themselves stay put.
    // needsMove is true exactly in the rows where movedTo differs from server.
    struct Move {
        int server, movedTo;
        bool needsMove;
    } moves[] = {{1, 1, false}, {2, 1, true}, {15, 1, true}, {16, 20, true}, {19, 20, true},
                 {20, 20, false}, {33, 33, false}, {99, 99, false}};
    for (const Move& m : moves) {
        EXPECT_EQ(Util::GetMovedServer(m.server), m.movedTo) << m.server;
        EXPECT_EQ(Util::IsNeedToMoveServer(m.server), m.needsMove) << m.server;
    }
    EXPECT_TRUE(Util::CanCreateNewAccount(5));
    for (int n : {100, 200, 300, 401, 402, 403, 404, 405, 406, 408, 500, 600, 900, 8038}) EXPECT_TRUE(Util::IsToastDataInfo(n)) << n;
    // 407 lies between accepted codes and 8037 just below one, so a plain range check would fail
    // here.
    for (int n : {0, 407, 409, 700, 8037}) EXPECT_FALSE(Util::IsToastDataInfo(n)) << n;
}

TEST_F(KoreanTextTest, BeginnerServerNameCountsItsThirtyDays) {
    EXPECT_EQ(Util::GetServerName(0), "일반 서버");
    EXPECT_EQ(Util::GetServerName(1), "초보자 서버(30일 남음)");  // creation time unknown
    // The name counts down to 30 days after creation: 30 days less 29 days 3 hours leaves 21
    // hours.
    ServerAccountManager::createTimeForDefaultAccount = Util::GetSubtractTime(29 * 86400 + 3 * 3600);
    EXPECT_EQ(Util::GetServerName(1), "초보자 서버(21시 남음)");
    ServerAccountManager::createTimeForDefaultAccount = Util::GetSubtractTime(20 * 86400);
    EXPECT_EQ(Util::GetServerName(1), "초보자 서버(10일 남음)");
    ServerAccountManager::createTimeForDefaultAccount = Util::GetSubtractTime(31 * 86400);
    EXPECT_EQ(Util::GetServerName(1), "초보자 서버(-86400초 남음)");
}
