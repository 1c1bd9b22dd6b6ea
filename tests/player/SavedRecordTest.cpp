// The saved profile: its JSON form, load rules, booster and package timers, ticket regeneration and the
// PvP standing.
#include "PlayerFixture.h"
#include "guild/UserGuildData.h"
#include "player/TimeTextMemo.h"

namespace {

// The text is compared byte for byte, so adding, renaming, moving or re-defaulting a member means
// changing it here too. The adjacent raw literals join into one string, which is why each piece
// ends in its comma and has no line break. Empty times are written as "" rather than left out,
// asset has eight entries, and the three PvP arrays have nine each.
const char* const kFreshJson =
    R"({"no":0,"dataVer":0,"userID":"","nickName":"","settingNickname":false,"badgeLevel":"Bronze2",)"
    R"("portraitIndex":0,"currentStageLevel":1,"maxStageLevel":1,"realMaxStageLevel":1,"newStageClearCount":0,)"
    R"("asset":[0,0,0,0,0,0,0,0],"expandedInventoryRow":0,"expandedStorageRow":0,"expandedRuneInventoryCol":0,)"
    R"("expandedArtifactRow":0,"dungeonTicketCrateTime":"","maxDungeonTicketCount":2,"pvpTicketCrateTime":"",)"
    R"("maxPvPTicketCount":2,"lastSaveTime":"","finishSpeedTime":"","finish3xSpeedTime":"",)"
    R"("dailyJewelPackageFinishTime":"","liteDailyJewelPackageFinishTime":"","respectTime":"",)"
    R"("finishAutoLevelUpTime":"","finishAutoExtractTime":"","finishGoldBuffTime":"","levelUpPower":1,)"
    R"("heroLevelGrade":1,"autoLevelUpTotalHour":0,"autoExtractTotalHour":0,"respectCount":0,)"
    R"("showPrologue":false,"language":"","useDeviceModel":"","activeRuneSlot":0,"saveToken":"",)"
    R"("storeResetDay":0,"attendanceCount":0,"canGetTodayAttendanceReward":false,"location":"",)"
    R"("communityLang":"","representationHeroIndex":0,"representationHeroID":0,"guildNo":0,"guildName":"",)"
    R"("guildMark":0,"forceSaveToServer":false,"dailyInfinityDungeonDate":"","server":0,"teamFormatinoIndex":0,)"
    R"("participateIsland":false,"islandTicket":0,"islandTicketPurchase":0,"islandParticipantTicket":0,)"
    R"("islandParticipantTicketPurchase":0,"islandShieldTime":"","expandedIslandStorageRow":0,)"
    R"("islandLastGetItemTime":"","currentStageMode":"Forest","iceCurrentStageLevel":1,"iceMaxStageLevel":1,)"
    R"("iceRealMaxStageLevel":1,"hellCurrentStageLevel":1,"hellMaxStageLevel":1,"hellRealMaxStageLevel":1,)"
    R"("expandedMaterialStorageRow":0,"dailyMaterialDungeonDate":"","dailyBasementDungeonDate":"",)"
    R"("limitReinforceLevel":0,"myPvPInfo":{"rating":[0,0,0,0,0,0,0,0,0],"ranking":[0,0,0,0,0,0,0,0,0],)"
    R"("grade":["Bronze2","Bronze2","Bronze2","Bronze2","Bronze2","Bronze2","Bronze2","Bronze2","Bronze2"],)"
    R"("totalBattleWin":0,"totalBattleLose":0}})";

}  // namespace

using SavedRecord = PlayerTest;

TEST_F(SavedRecord, FreshRecordWritesEveryMemberInOrder) {
    UserSaveData fresh;
    EXPECT_EQ(fresh.ToJson(), kFreshJson);
}

// A member absent from the text is set to the default of the JSON form, even where the constructed
// object holds something else. attendanceCount shows the difference: a fresh record writes 0, yet
// loading a text without it gives 1.
TEST_F(SavedRecord, MissingMembersLoadTheJsonDefaults) {
    UserSaveData loaded;
    ASSERT_TRUE(loaded.LoadJson(R"({"no":42,"nickName":"Tester"})"));
    EXPECT_EQ(loaded.no, 42);
    EXPECT_EQ(loaded.nickName, "Tester");
    EXPECT_EQ(loaded.attendanceCount, 1);  // the live record's 0 is not the JSON form's default
    EXPECT_EQ(loaded.maxDungeonTicketCount, 2);
    EXPECT_EQ(loaded.levelUpPower, 1);
    EXPECT_EQ(loaded.iceRealMaxStageLevel, 1);
    EXPECT_EQ(loaded.badgeLevel, eRankGrade::Bronze2);
    EXPECT_EQ(loaded.currentStageMode, eStageMode::Forest);
    EXPECT_EQ(loaded.asset.size(), 8u);
}

// Loading repairs values instead of refusing the text. Ticket caps are clamped to 0 to 7, so 9 and
// 8 become 7 and -3 becomes 0, and the asset array always ends up with eight entries, whether the
// text had three or ten.
TEST_F(SavedRecord, LoadMendsWhatWouldBreakTheRecord) {
    struct Case {
        const char* json;
        int dungeonCap, pvpCap;
        size_t assetCount;
    };
    // A cap the row's text doesn't mention is expected as 2, the default, so each row also shows
    // that mending one member leaves the others at their usual values.
    const Case cases[] = {
        {R"({"maxPvPTicketCount":9})", 2, 7, 8},
        {R"({"maxDungeonTicketCount":8,"maxPvPTicketCount":-3})", 7, 0, 8},
        {R"({"asset":[2,4,6]})", 2, 2, 8},
        {R"({"asset":[1,2,3,4,5,6,7,8,9,10]})", 2, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        UserSaveData loaded;
        ASSERT_TRUE(loaded.LoadJson(c.json));
        EXPECT_EQ(loaded.maxDungeonTicketCount, c.dungeonCap);
        EXPECT_EQ(loaded.maxPvPTicketCount, c.pvpCap);
        EXPECT_EQ(loaded.asset.size(), c.assetCount);
    }
}

TEST_F(SavedRecord, WideNumbersTravelAsDigitStrings) {
    UserSaveData record;
    // 2^53 + 1 is the first whole number a double can't hold. A reader that went through a double
    // would give back 9007199254740992, so the value is written in quotes and must return exactly.
    record.dataVer = (int64_t{1} << 53) + 1;
    record.asset[1] = 6;
    const std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("dataVer":"9007199254740993")"), std::string::npos);

    UserSaveData back;
    ASSERT_TRUE(back.LoadJson(text));
    EXPECT_EQ(back.dataVer, record.dataVer);
    ASSERT_TRUE(back.LoadJson(R"({"asset":["12",4]})"));  // either form reads
    EXPECT_EQ(back.asset[0], 12);
    EXPECT_EQ(back.asset[1], 4);
}

// The bad texts cover empty input, a cut-off object, a word for a number, an object for an array,
// an unknown grade name and an array at the top level. None of them has a nickName, and a
// successful load would default a missing one, so "kept" surviving shows that a failed load
// applies no defaults either.
TEST_F(SavedRecord, MalformedTextIsAnErrorAndKeepsTheRecord) {
    UserSaveData record;
    record.nickName = "kept";
    for (const char* bad : {"", "{", R"({"no":"many"})", R"({"asset":{"a":1}})", R"({"badgeLevel":"Wood"})", "[]"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(record.LoadJson(bad, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(record.nickName, "kept");
    }
    EXPECT_TRUE(record.LoadJson(R"({"somethingNew":1})"));  // unknown members are ignored
}

// ---- boosters and packages

TEST_F(SavedRecord, BoostersAddFromTheStoredEnd) {
    // Time is added to the stored end even when that end has passed: -3600 + 600 = -3000, so the
    // booster is still over after the purchase.
    save->finishGoldBuffTime = At(-3600);
    save->AddGoldBuffTime(600);
    EXPECT_EQ(save->finishGoldBuffTime, At(-3000));
    // The query also writes: it empties an end that has passed. The next step relies on this,
    // because only an empty end makes the added time count from now.
    EXPECT_FALSE(save->IsRemainGoldBuffTime());
    EXPECT_EQ(save->finishGoldBuffTime, "");  // a finished end is cleared

    save->AddGoldBuffTime(600);  // from now when unset
    EXPECT_EQ(save->finishGoldBuffTime, At(600));
    EXPECT_TRUE(save->IsRemainGoldBuffTime());
    EXPECT_EQ(save->GetRemainSecForGoldBuff(), 600);
}

// All five ends equal the current time, so zero seconds are left. The two speed boosters count
// that as finished, while gold buff, auto level-up and auto extract still count as running.
TEST_F(SavedRecord, SpeedBoostersNeedTimeLeftTheOthersAllowZero) {
    save->finish3xSpeedTime = kNow;
    save->finishSpeedTime = kNow;
    save->finishGoldBuffTime = kNow;
    save->finishAutoLevelUpTime = kNow;
    save->finishAutoExtractTime = kNow;
    EXPECT_FALSE(save->IsRemain3xSpeedTime());
    EXPECT_FALSE(save->IsRemainSpeedTime());
    EXPECT_TRUE(save->IsRemainGoldBuffTime());
    EXPECT_TRUE(save->IsRemainAutoLevelUpTime());
    EXPECT_TRUE(save->IsRemainAutoExtractTime());
    // The queries above have already acted on the fields: the 3x speed end was emptied as
    // finished, while the gold buff end, still valid at zero, was left in place.
    EXPECT_EQ(save->finish3xSpeedTime, "");
    EXPECT_EQ(save->finishGoldBuffTime, kNow);
}

TEST_F(SavedRecord, RemainingBoosterTexts) {
    struct Case {
        int64_t sec;
        const char* speedLong;
        const char* goldLong;
        const char* shortForm;
    };
    // The long forms differ only above 60 minutes. At 3700 s the speed text rounds 1.03 hours up
    // to 2, while gold buff and auto extract keep whole minutes, 61. The short form takes the
    // largest unit that fits and rounds down, so 90061 s is 1 day. Exactly 3600 s is still 60
    // minutes in both long forms.
    const Case cases[] = {
        {30, "30초", "30초", "30초"},
        {600, "10분", "10분", "10분"},
        {3600, "60분", "60분", "1시"},
        {3700, "2시", "61분", "1시"},  // above 60 minutes: hours rounded up
        {90061, "26시", "1501분", "1일"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sec);
        save->finishSpeedTime = At(c.sec);
        save->finish3xSpeedTime = At(c.sec);
        save->finishGoldBuffTime = At(c.sec);
        save->finishAutoExtractTime = At(c.sec);
        EXPECT_EQ(save->GetRemainTimeForSpeed(false), c.speedLong);
        EXPECT_EQ(save->GetRemainTimeFor3xSpeed(false), c.speedLong);
        EXPECT_EQ(save->GetRemainTimeForGoldBuff(false), c.goldLong);
        EXPECT_EQ(save->GetRemainTimeForAutoExtract(false), c.goldLong);
        EXPECT_EQ(save->GetRemainTimeForSpeed(true), c.shortForm);
        EXPECT_EQ(save->GetRemainTimeForGoldBuff(true), c.shortForm);
    }
}

// The tick only empties an end that has passed. One still ahead keeps its exact text, so calling
// it repeatedly doesn't shift the booster.
TEST_F(SavedRecord, SpeedTickClearsAFinishedDoubleSpeed) {
    save->finishSpeedTime = At(-1);
    save->UpdateSpeedTime();
    EXPECT_EQ(save->finishSpeedTime, "");
    save->finishSpeedTime = At(10);
    save->UpdateSpeedTime();
    EXPECT_EQ(save->finishSpeedTime, At(10));
}

// Whole days are shown, but never less than one while time is left: 10 hours gives 1, and 3 days
// and 5 seconds gives 3, not 4.
TEST_F(SavedRecord, DailyPackageDaysLeft) {
    save->dailyJewelPackageFinishTime = At(10 * 3600);
    EXPECT_EQ(save->GetRemainTimeForDailyJewel(), "1일");
    save->dailyJewelPackageFinishTime = At(3 * 86400 + 5);
    EXPECT_EQ(save->GetRemainTimeForDailyJewel(), "3일");
    save->liteDailyJewelPackageFinishTime = At(-1);
    // The order of these three checks matters. One second past the end the subscription still
    // reads as active, and it reads as over once the remaining-time text has been asked for.
    EXPECT_TRUE(save->IsSubscriptionLiteDailyJewel());
    EXPECT_EQ(save->GetRemainTimeForLiteDailyJewel(), "0일");
    EXPECT_FALSE(save->IsSubscriptionLiteDailyJewel());
}

// The fixture's clock stands at noon, so 12 of 24 hours are left and progress is one half. The
// text shows one unit, rounded down: 90 s before midnight is "1m", and 29 s before it is "29s".
TEST_F(SavedRecord, NextDailyJewelAtMidnight) {
    EXPECT_EQ(save->GetRemainSecForGetDailyJewel(), 12 * 3600);
    EXPECT_FLOAT_EQ(save->GetRemainProgressForGetDailyJewel(), 0.5f);
    EXPECT_EQ(save->GetRemainTimeForGetDailyJewel(), "12h");
    SetNow("2024-03-10 23:58:30");
    EXPECT_EQ(save->GetRemainTimeForGetDailyJewel(), "1m");
    SetNow("2024-03-10 23:59:31");
    EXPECT_EQ(save->GetRemainTimeForGetDailyJewel(), "29s");
}

// An empty time allows respect at once. Otherwise a full 86400 s must have passed: 23 hours is too
// short and gives progress 23/24, while exactly one day is enough.
TEST_F(SavedRecord, RespectOnceADay) {
    EXPECT_TRUE(save->CanRespect());
    save->respectTime = At(-23 * 3600);
    EXPECT_FALSE(save->CanRespect());
    EXPECT_NEAR(save->GetRemainProgressForRespect(), 23.0f / 24.0f, 1e-6);
    save->respectTime = At(-86400);
    EXPECT_TRUE(save->CanRespect());
    EXPECT_FLOAT_EQ(save->GetRemainProgressForRespect(), 1.0f);
}

// The time is set 60 s ahead again for each server, since the update may have emptied it. Servers
// 1 and 8 clear it, 11 and 99 keep it, and the expected limit is 10.
TEST_F(SavedRecord, RespectTimeAfterNowIsClearedOnGroupsOneAndTwo) {
    for (int mainServer : {1, 8, 11, 99}) {
        SCOPED_TRACE(mainServer);
        DataManager::settedMainServer = mainServer;
        save->respectTime = At(60);
        save->UpdateRespectTime();
        EXPECT_EQ(save->respectTime.empty(), mainServer <= 10);
    }
}

// ---- tickets

class Tickets : public PlayerTest {
protected:
    // The asset array stores twice the amount, and GetAssetAmount gives the plain one back: two
    // tickets are stored as 4. Writing the plain number into the array would give a test half the
    // tickets it meant.
    void Give(eAssetType kind, int amount) { save->asset[static_cast<size_t>(kind)] = 2 * amount; }
};

TEST_F(Tickets, RegenerationAddsWholeIntervalsUpToTheCap) {
    struct Case {
        int held;
        int64_t elapsed;
        int wantHeld;
        int64_t wantStartShift;  // how far the interval start moved on
    };
    // The start moves by 1800 s per ticket added, not up to now. In the first row six intervals
    // have passed but two tickets are added, so the start goes from -10800 to -7200. In the
    // second, 5400 s is three intervals, limited to 2, and 1 + 2 = 3.
    const Case cases[] = {
        {0, 3 * 3600, 2, 3600},  // min(6, 2) = 2 tickets
        {1, 5400, 3, 3600},      // clamped to the cap, not to what is missing: one above the cap
        {0, 1799, 0, 0},         // not a whole interval yet
        {1, 1800, 2, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        Give(eAssetType::DungeonTicket, c.held);
        save->dungeonTicketCrateTime = At(-c.elapsed);
        // Reset for every row, so that a result other than OK below can only come from this row's
        // update and not from an earlier one.
        data->savedDataResult = eServerResult::OK;
        save->UpdateTicket(eAssetType::DungeonTicket);
        EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), c.wantHeld);
        EXPECT_EQ(save->dungeonTicketCrateTime, At(-c.elapsed + c.wantStartShift));
        // a save is forced exactly when tickets were added (here it may not start, so it reports ERROR)
        EXPECT_EQ(data->savedDataResult != eServerResult::OK, c.wantHeld != c.held);
    }
}

TEST_F(Tickets, NothingHappensWhenFullOrBeforeTheGameRuns) {
    Give(eAssetType::PvPTicket, 2);
    save->pvpTicketCrateTime = At(-7200);
    save->UpdateTicket(eAssetType::PvPTicket);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::PvPTicket), 2);
    EXPECT_EQ(save->pvpTicketCrateTime, At(-7200));  // the start is left alone while full

    // The start is still 7200 s back, which is four whole intervals, so with no tickets held only
    // the cleared inited flag keeps the update from adding some.
    Give(eAssetType::PvPTicket, 0);
    GameManager::inited = false;
    save->UpdateTicket(eAssetType::PvPTicket);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::PvPTicket), 0);
}

// Asking for the start of an interval also stores it: an empty field is set to the current time.
// UpdateTicket does the same for its own kind, and so adds nothing on that first call.
TEST_F(Tickets, FirstRequestStartsTheInterval) {
    EXPECT_EQ(save->GetTicketCreateTime(eAssetType::DungeonTicket), kNow);
    EXPECT_EQ(save->dungeonTicketCrateTime, kNow);
    save->UpdateTicket(eAssetType::PvPTicket);  // elapsed 0 the first time
    EXPECT_EQ(save->pvpTicketCrateTime, kNow);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::PvPTicket), 0);
}

// The cap is the stored count plus the research level: 2 + 2 = 4 for dungeon tickets and 7 + 1 = 8
// for PvP. The limit of 7 therefore applies to the stored count and not to the total.
TEST_F(Tickets, CapsAndIntervalFollowTheGuild) {
    UserGuildData& guild = user->userGuildData;
    EXPECT_EQ(save->GetMaxTicketCount(eAssetType::DungeonTicket), 2);
    EXPECT_EQ(save->GetTimeToCreateTicketTime(), 1800);
    guild.masterResearchList[7].level = 2;  // dungeon cap research at level 2: +2
    guild.masterResearchList[8].level = 1;
    save->maxPvPTicketCount = 7;
    EXPECT_EQ(save->GetMaxTicketCount(eAssetType::DungeonTicket), 4);
    EXPECT_EQ(save->GetMaxTicketCount(eAssetType::Gold), 4);  // any other kind counts as dungeon tickets
    EXPECT_EQ(save->GetMaxTicketCount(eAssetType::PvPTicket), 8);
    guild.guildInfo.guildExperience = 39040;  // guild level 10
    EXPECT_EQ(save->GetTimeToCreateTicketTime(), 1710);
}

TEST_F(Tickets, RemainingTimeTexts) {
    struct Case {
        int64_t elapsed;
        const char* text;
        const char* textSec;
        float progress;
    };
    // What is left is 1800 minus the elapsed time: 100 s gone leaves 1700 s, or 28m 20s, and the
    // plain text drops the seconds. Past the interval the texts stop at "0s" and progress at 1,
    // rather than going negative or beyond.
    const Case cases[] = {
        {100, "28m", "28m 20s", 100.0f / 1800.0f},
        {900, "15m", "15m 0s", 0.5f},
        {1790, "10s", "10s", 1790.0f / 1800.0f},
        {1800, "0s", "0s", 1.0f},
        {4000, "0s", "0s", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        save->dungeonTicketCrateTime = At(-c.elapsed);
        EXPECT_EQ(save->GetRemainTimeToCreateTicket(eAssetType::DungeonTicket), c.text);
        EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::DungeonTicket), c.textSec);
        EXPECT_FLOAT_EQ(save->GetProgressToCreateTicket(eAssetType::DungeonTicket), c.progress);
    }
    // With the tickets at the cap, progress is full whatever the start says. It is read before the
    // text, because asking for the text empties the start.
    Give(eAssetType::DungeonTicket, 2);
    EXPECT_FLOAT_EQ(save->GetProgressToCreateTicket(eAssetType::DungeonTicket), 1.0f);
    EXPECT_EQ(save->GetRemainTimeToCreateTicket(eAssetType::DungeonTicket), "Max");
    EXPECT_EQ(save->dungeonTicketCrateTime, "");  // the full text clears the start
}

// Each kind's interval follows its own start and the clock, read in turn as the regeneration check does.
TEST_F(Tickets, IntervalsFollowTheClockAndEachKindsStart) {
    // The kinds are read alternately so that an interval remembered for one can't be returned for
    // the other: 1800 - 100 = 1700 s against 1800 - 900 = 900 s.
    save->dungeonTicketCrateTime = At(-100);
    save->pvpTicketCrateTime = At(-900);
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::DungeonTicket), "28m 20s");
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::PvPTicket), "15m 0s");
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::DungeonTicket), "28m 20s");
    SetNow(At(60));
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::DungeonTicket), "27m 20s");
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::PvPTicket), "14m 0s");
    // At counts from kNow even after the clock has moved. With the clock at +60 this start is 1060
    // s old, which leaves 740 s, or 12m 20s.
    save->pvpTicketCrateTime = At(-1000);
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::PvPTicket), "12m 20s");
    SetNow(kNow);
    EXPECT_EQ(save->GetRemainTimeToCreateTicketSec(eAssetType::DungeonTicket), "28m 20s");
    // The check itself at the new clock: 1,740 s since the start is no whole interval, 1,800 s is one.
    save->dungeonTicketCrateTime = At(-1740);
    save->UpdateTicket(eAssetType::DungeonTicket);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 0);
    // Moving the clock by 60 s completes the interval: 1740 + 60 = 1800. One ticket is added and
    // the start becomes -1740 + 1800 = +60, the new current time.
    SetNow(At(60));
    save->UpdateTicket(eAssetType::DungeonTicket);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 1);
    EXPECT_EQ(save->dungeonTicketCrateTime, At(60));
}

// The read time of a text is kept for that text only; a text that is not a time throws every time.
TEST(TimeTextMemoTest, ReadsEachNewTextAndKeepsNothingOfABadOne) {
    // One memo serves all the reads, so each result depends on it noticing that the text has
    // changed. The second bad read must throw like the first, which it wouldn't if the failed text
    // had been remembered as read. The good texts after it must still give their own times,
    // including a return to the very first one.
    TimeTextMemo memo;
    const Util::DateTime first = memo.Read("2024-03-10 12:00:00");
    EXPECT_EQ(Util::GetDiffSec(memo.Read("2024-03-11 12:00:01"), first), 86401);
    EXPECT_THROW(memo.Read("not a time"), std::exception);
    EXPECT_THROW(memo.Read("not a time"), std::exception);
    EXPECT_EQ(Util::GetDiffSec(memo.Read("2024-03-11 12:00:01"), first), 86401);
    EXPECT_EQ(Util::GetDiffSec(memo.Read("2024-03-10 12:00:00"), first), 0);
}

// Setting a cap through the user clamps it to the same 0 to 7 as loading a record does, for both
// ticket kinds.
TEST_F(Tickets, CapPurchasesStayWithinZeroToSeven) {
    for (auto [count, want] : {std::pair{9, 7}, {-1, 0}, {5, 5}}) {
        user->SetMaxDungeonTicket(count);
        user->SetMaxPvPTicket(count);
        EXPECT_EQ(save->maxDungeonTicketCount, want);
        EXPECT_EQ(save->maxPvPTicketCount, want);
    }
}

// ---- PvP standing

TEST_F(SavedRecord, WinRateRoundsHalvesToEven) {
    struct Case {
        int wins, losses, rate;
    };
    // The rate is wins out of all battles in percent, and exact halves go to the even number: 1 of
    // 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. No battles at all gives 0 instead
    // of dividing by zero.
    for (const Case& c : {Case{0, 5, 0}, {0, 0, 0}, {1, 2, 33}, {1, 7, 12}, {3, 5, 38}, {2, 0, 100}}) {
        save->myPvPInfo.totalBattleWin = c.wins;
        save->myPvPInfo.totalBattleLose = c.losses;
        EXPECT_EQ(save->GetWinRate(), c.rate) << c.wins << "/" << c.losses;
    }
}

// Rating, grade and ranking are separate arrays indexed by the ladder's enum value, so setting one
// ladder's rating leaves its grade and ranking alone.
TEST_F(SavedRecord, StandingIsIndexedByLadderAndGuardsItsBounds) {
    save->SetRating(ePvPType::Season, 1200);
    save->SetRankGrade(ePvPType::ProDaily, eRankGrade::Master);
    save->SetRanking(ePvPType::Max, 3);  // index 8 exists in the nine-entry arrays
    EXPECT_EQ(save->GetRating(ePvPType::Season), 1200);
    EXPECT_EQ(save->GetRankGrade(ePvPType::ProDaily), eRankGrade::Master);
    EXPECT_EQ(save->GetRanking(ePvPType::Max), 3);

    // With the array empty, the write is dropped rather than growing the array, and the read gives
    // 0 instead of the 5 just set.
    save->myPvPInfo.rating.clear();  // a short array from a server reply
    save->SetRating(ePvPType::Season, 5);
    EXPECT_EQ(save->GetRating(ePvPType::Season), 0);
}
