// The rules that read the player state: drops, rebirth, daily dungeons, island tickets, attendance,
// reinforce limit, slot prices, time away and automation.
#include "PlayerFixture.h"

class PlayerRules : public PlayerTest {
protected:
    // Sets the three levels separately because the rules read different ones: the quality rates
    // follow the current stage, while the item drop rate turns on the real maximum.
    void Play(eStageMode mode, int current, int clearedMax, int realMax) {
        game->currentStageMode = mode;
        user->SetClearedCurrentStageLevel(mode, current);
        user->SetClearedMaxStageLevel(mode, clearedMax);
        user->SetClearedRealMaxStageLevel(mode, realMax);
    }
};

// The points fit clearedMax^1.3 rounded to the nearest whole number, plus 1, times a mode factor:
// 19^1.3 = 45.96 gives 46 + 1 = 47. The factor is 1 for Forest, 2 for IceKingdom (2 * 50 = 100)
// and 3 for Hellfire (3 * 399 = 1197). The price ignores the mode. It is a flat 5 through stage
// 99, and from 100 it fits 5 + (stage / 20)^1.1, rounded: stage 200 gives 5 + 12.59, so 18.
// Rebirth itself opens at stage 20.
TEST_F(PlayerRules, RebirthPointsAndTheirDoublingPrice) {
    const struct {
        eStageMode mode;
        int clearedMax;
        bool canRebirth;
        int points, doublePrice;
    } cases[] = {
        {eStageMode::Forest, 19, false, 47, 5},
        {eStageMode::Forest, 20, true, 50, 5},        // 20^1.3 = 49.13
        {eStageMode::IceKingdom, 20, true, 100, 5},
        {eStageMode::Forest, 99, true, 394, 5},
        {eStageMode::Forest, 100, true, 399, 11},     // 5^1.1 = 5.87
        {eStageMode::Hellfire, 100, true, 1197, 11},
        {eStageMode::Forest, 200, true, 981, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearedMax);
        Play(c.mode, 1, c.clearedMax, c.clearedMax);
        EXPECT_EQ(user->CanRebirth(), c.canRebirth);
        EXPECT_EQ(user->GetAmountRebirthPoint(), c.points);
        EXPECT_EQ(user->GetAmountJewelForDoubleRebirthPoint(), c.doublePrice);
    }
    EXPECT_EQ(UserData::GetAmountRebirthPoint(20), 50);  // the offline result's form has no mode factor
}

// The item rate is 0.25 while the real maximum is below 100 and 0.05 from 100 on, which the 99 and
// 100 rows pin down. The Forest material rate fits 0.4 + 0.002 per stage with a ceiling of 0.6:
// stage 30 gives 0.46, and stage 5000 stops at the ceiling. The two IceKingdom rows fit a steeper
// 0.01 per stage, so stage 30 gives 0.7.
TEST_F(PlayerRules, DropRates) {
    const struct {
        eStageMode mode;
        int stage, realMax;
        float item, material;
    } cases[] = {
        {eStageMode::IceKingdom, 30, 99, 0.25f, 0.7f},
        {eStageMode::IceKingdom, 10, 100, 0.05f, 0.5f},
        {eStageMode::Forest, 30, 30, 0.25f, 0.46f},
        {eStageMode::Forest, 1, 1, 0.25f, 0.402f},
        {eStageMode::Forest, 5000, 5000, 0.05f, 0.6f},
        {eStageMode::Hellfire, 30, 30, 0.25f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Play(c.mode, c.stage, c.stage, c.realMax);
        EXPECT_FLOAT_EQ(user->GetItemDropRate(), c.item);
        EXPECT_FLOAT_EQ(user->GetMaterialDropRate(), c.material);
    }
}

// The rates follow log2 of the stage. Stage 1024 has log2 = 10, so S is 10 * 0.00001 and A is 10 *
// 0.0001. B starts only after log2 = 3 and then adds 0.01 per doubling: (10 - 3) * 0.01 = 0.07.
// Stage 8 therefore gives exactly 0, and stage 1 is held at 0 instead of going negative. C is the
// fallback quality, with a rate of 1.
TEST_F(PlayerRules, QualityRatesGrowWithTheStage) {
    const struct {
        int stage;
        float s, a, b;
    } cases[] = {{1, 0, 0, 0}, {1024, 0.0001f, 0.001f, 0.07f}, {8, 0.00003f, 0.0003f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        Play(eStageMode::Forest, c.stage, c.stage, c.stage);
        EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::S), c.s, 1e-9);
        EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::A), c.a, 1e-8);
        EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::B), c.b, 1e-7);
        EXPECT_EQ(user->GetItemDropQualityRate(eItemQuality::C), 1.0f);
    }
    // The research that serves the A rate is the one titled B, and the other way round.
    user->userGuildData.masterResearchList[5].level = 3;
    user->userGuildData.masterResearchList[6].level = 2;
    // The research bonus is in percent, hence the factor 0.01. Three levels add 0.03 percent to A,
    // and two levels add only 0.0002 percent to B. The stage is still 8 from the last case, so A
    // is 0.0003 + 0.0003 = 0.0006, which the percentage form returns as 0.06.
    EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::A), 0.0003f + 0.03f * 0.01f, 1e-7);
    EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::B), 0.0f + 0.0002f * 0.01f, 1e-8);
    EXPECT_NEAR(user->GetItemDropQualityPercentage(eItemQuality::A), 0.06f, 1e-5);
    // Only the current stage is high here, which shows that the cleared levels do not matter. With
    // log2 = 30, S is 0.0003 and B is 27 * 0.01 plus the research bonus of 0.000002.
    Play(eStageMode::Forest, 1 << 30, 1, 1);
    EXPECT_FLOAT_EQ(user->GetItemDropQualityRate(eItemQuality::S), 0.0003f);
    EXPECT_NEAR(user->GetItemDropQualityRate(eItemQuality::B), 0.270002f, 1e-6);

    save->respectCount = 1500;
    EXPECT_FLOAT_EQ(user->GetAddWorldDungeonDropRate(), 0.5f);
    // The bonus has a ceiling of 3.0; at the ratio of the case above, this count would give about
    // 33.
    save->respectCount = 99999;
    EXPECT_FLOAT_EQ(user->GetAddWorldDungeonDropRate(), 3.0f);
}

// With no upgrade the limit is 5, and from the first one on it is 3 * upgrades + 3: 10 gives 33
// and 25 gives 78. At 26 the formula would give 81, so the ceiling of 80 applies. The level needed
// for the next upgrade is 20 times the limit, for example 33 * 20 = 660.
TEST_F(PlayerRules, ReinforceLimit) {
    const struct {
        int upgrades, limit, needed;
    } cases[] = {{0, 5, 100}, {1, 6, 120}, {10, 33, 660}, {25, 78, 1560}, {26, 80, 1600}, {40, 80, 1600}};
    for (const auto& c : cases) {
        save->limitReinforceLevel = c.upgrades;
        EXPECT_EQ(user->GetReinforceLimitLevel(), c.limit) << c.upgrades;
        EXPECT_EQ(user->GetReinforceLevelForUpgradeLimitLevel(), c.needed) << c.upgrades;
        EXPECT_EQ(user->IsMaxSystemReinforceLevel(), c.limit >= 80) << c.upgrades;
    }
    save->limitReinforceLevel = 0;
    // This form works from the count passed in, not the saved one, which is 0 here: 3 * 2 + 3 = 9.
    EXPECT_EQ(user->GetReinforceLimitLevelValue(2), 9);
    // On server 1 the limit is the full 80 without a single upgrade.
    DataManager::settedMainServer = 1;
    EXPECT_EQ(user->GetReinforceLimitLevel(), 80);
    EXPECT_TRUE(user->IsMaxSystemReinforceLevel());
}

TEST_F(PlayerRules, RaisingTheLimitReportsTheNewLevel) {
    user->IncreaseLimitReinforceLevel();
    EXPECT_EQ(save->limitReinforceLevel, 1);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IncreaseLimitReinforceLevel), 1);
    user->IncreaseLimitReinforceLevel();
    // The achievement count equals the level reached. Adding up the reported levels would leave 1
    // + 2 = 3.
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IncreaseLimitReinforceLevel), 2);
}

TEST_F(PlayerRules, AttendancePay) {
    const int group1[] = {30, 50, 70, 90, 120, 150, 180, 210, 250, 300};
    for (int day = 1; day <= 10; ++day) {
        DataManager::settedMainServer = 20;  // group 4 pays like group 1
        EXPECT_EQ(UserData::GetAmountForAttendanceReward(day), group1[day - 1]) << day;
        DataManager::settedMainServer = 99;
        EXPECT_EQ(UserData::GetAmountForAttendanceReward(day), day * 10) << day;
    }
    // Days outside 1 to 10 pay 1. The server is still 99 from the loop, so its day * 10 rule must
    // not reach them: day 11 is not 110 and day -3 is not negative.
    for (int day : {0, 11, -3}) EXPECT_EQ(UserData::GetAmountForAttendanceReward(day), 1) << day;
}

TEST_F(PlayerRules, ExpansionPricesByRowsBought) {
    using Get = int (UserData::*)() const;
    // Pairs each row counter with its price getter through member pointers, so a getter reading
    // the wrong counter fails under its own name. prices[r] is the cost of the next row once r
    // have been bought. Bag and artifact start at 100; rune and island use the same steps from 200
    // and storage from 400. Material has its own, dearer steps.
    const struct {
        const char* name;
        int UserSaveData::*rows;
        Get price;
        int prices[7];
    } cases[] = {
        {"bag", &UserSaveData::expandedInventoryRow, &UserData::GetAmountForExpandInventorySlot, {100, 200, 400, 600, 800, 1000, 1000}},
        {"artifact", &UserSaveData::expandedArtifactRow, &UserData::GetAmountForExpandArtifactSlot, {100, 200, 400, 600, 800, 1000, 1000}},
        {"storage", &UserSaveData::expandedStorageRow, &UserData::GetAmountForExpandStorageSlot, {400, 600, 800, 1000, 1000, 1000, 1000}},
        {"rune", &UserSaveData::expandedRuneInventoryCol, &UserData::GetAmountForExpandRuneSlot, {200, 400, 600, 800, 1000, 1000, 1000}},
        {"island", &UserSaveData::expandedIslandStorageRow, &UserData::GetAmountForExpandIslandStorageSlot, {200, 400, 600, 800, 1000, 1000, 1000}},
        {"material", &UserSaveData::expandedMaterialStorageRow, &UserData::GetAmountForExpandMaterialStorageSlot, {1000, 2000, 4000, 8000, 20000, 20000, 20000}},
    };
    for (const auto& c : cases) {
        // Runs past the last price step of each table, so the final price has to hold and not read
        // beyond the end.
        for (int r = 0; r < 7; ++r) {
            (*save).*c.rows = r;
            EXPECT_EQ((user->*c.price)(), c.prices[r]) << c.name << " " << r;
        }
    }
    save->expandedIslandStorageRow = 2;
    save->expandedMaterialStorageRow = 0;
    // The island storage counts its bought rows into the total; the material storage has 18 before
    // any purchase.
    EXPECT_EQ(user->GetIslandStorageMaxRowCount(), 30);
    EXPECT_EQ(user->GetMaterialStorageMaxRowCount(), 18);
}

TEST_F(PlayerRules, ExpandedRowsGrowByOne) {
    user->IncreaseInventoryRowCount();
    user->IncreaseInventoryRowCount();
    user->IncreaseRuneInventoryCol();
    user->IncreaseMaterialStorageRowCount();
    EXPECT_EQ(user->GetExpandedInventoryRowCount(), 2);
    EXPECT_EQ(user->GetExpandedRuneInventoryColCount(), 1);
    EXPECT_EQ(user->GetExpandedMaterialStorageRowCount(), 1);
    // No storage row was bought, so the other counters must not have moved it.
    EXPECT_EQ(user->GetExpandedStorageRowCount(), 0);
}

// away is the number of seconds until the dungeon reopens. The long text joins up to two units and
// leaves out zero ones, so 3600 is only the hour; the short text keeps the largest unit. Progress
// is 1 - away / 86400 held between 0 and 1: 5400 gives 0.9375, and anything over a day gives 0. A
// date already past gives progress 1, but its text still shows the negative seconds.
TEST_F(PlayerRules, DailyDungeonReopening) {
    const struct {
        int64_t away;
        const char* longText;
        const char* shortText;
        float progress;
    } cases[] = {
        {5400, "1시 30분", "1시", 1.0f - 5400.0f / 86400.0f},
        {3600, "1시", "1시", 1.0f - 3600.0f / 86400.0f},
        {45, "45초", "45초", 1.0f - 45.0f / 86400.0f},
        {43200, "12시", "12시", 0.5f},
        {86400 + 7200, "1일 2시", "1일", 0.0f},
        {3 * 86400, "3일", "3일", 0.0f},
        {-10, "-10초", "-10초", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        save->dailyMaterialDungeonDate = At(c.away);
        EXPECT_EQ(user->GetRemainTimeForResetMaterialDungeon(), c.longText);
        EXPECT_EQ(user->GetShortRemainTimeForResetMaterialDungeon(), c.shortText);
        EXPECT_FLOAT_EQ(user->GetRemainProgressForResetMaterialDungeon(), c.progress);
    }

    // The boundary is inclusive: one second before the date the check leaves the dungeon closed,
    // and at the exact date it opens it.
    save->dailyInfinityDungeonDate = At(1);
    EXPECT_FALSE(user->CanEnterInfinityDungeon());
    user->CheckResetInfinityDungeon();
    EXPECT_FALSE(user->CanEnterInfinityDungeon());
    save->dailyInfinityDungeonDate = kNow;
    user->CheckResetInfinityDungeon();
    EXPECT_TRUE(user->CanEnterInfinityDungeon());
    save->dailyBasementDungeonDate = At(-60);
    user->CheckResetBasementDungeon();
    EXPECT_TRUE(user->CanEnterBasementDungeon());
}

TEST_F(PlayerRules, IslandTickets) {
    const struct {
        eIslandTicketType type;
        bool purchased;
        int freeBefore, boughtBefore, freeAfter, boughtAfter;
    } cases[] = {
        {eIslandTicketType::Participant, true, 2, 5, 1, 5},  // free ones go first, whatever is asked
        {eIslandTicketType::Participant, false, 0, 5, 0, 4},
        {eIslandTicketType::Battle, true, 2, 5, 2, 4},
        {eIslandTicketType::Battle, false, 2, 5, 1, 5},
        {eIslandTicketType::Battle, false, 0, 0, 0, 0},      // never below 0
    };
    for (const auto& c : cases) {
        const bool battle = c.type == eIslandTicketType::Battle;
        // References to the save fields, so one case table drives both ticket kinds and
        // ConsumeIslandTicket changes the values checked below.
        int& free = battle ? save->islandTicket : save->islandParticipantTicket;
        int& bought = battle ? save->islandTicketPurchase : save->islandParticipantTicketPurchase;
        free = c.freeBefore;
        bought = c.boughtBefore;
        // A battle ticket comes from the pool the flag names: with 2 free and 5 bought, true
        // leaves 2 and 4. A participant ticket ignores the flag and uses a bought one only when no
        // free one is left.
        user->ConsumeIslandTicket(c.type, c.purchased);
        EXPECT_EQ(free, c.freeAfter);
        EXPECT_EQ(bought, c.boughtAfter);
    }
    save->islandTicket = 0;
    save->islandTicketPurchase = 0;
    EXPECT_FALSE(user->IsEnoughIslandTicket(eIslandTicketType::Battle));
    // The three go to the free pool and the next two to the purchased pool, so the total of 5
    // counts both.
    user->IncreaseIslandTicket(eIslandTicketType::Battle, false, 3);
    user->IncreaseIslandPurchasedTicket(eIslandTicketType::Battle, 2);
    EXPECT_EQ(user->GetTotalIslandTicketCount(eIslandTicketType::Battle), 5);
    EXPECT_EQ(save->islandTicketPurchase, 2);
    EXPECT_TRUE(user->IsEnoughIslandTicket(eIslandTicketType::Battle));
}

// Added hours run from the later of now and the current end. A shield that ended a day ago gives
// 12 hours from now, while one with 3 hours left gives 3 + 12 = 15. An empty time counts as no
// shield.
TEST_F(PlayerRules, ShieldTime) {
    save->islandShieldTime = At(-86400);
    user->AddShieldTime(12);
    EXPECT_EQ(save->islandShieldTime, At(12 * 3600));
    save->islandShieldTime = At(3 * 3600);
    user->AddShieldTime(12);
    EXPECT_EQ(save->islandShieldTime, At(15 * 3600));
    save->islandShieldTime = "";
    user->AddShieldTime(1);
    EXPECT_EQ(save->islandShieldTime, At(3600));
}

TEST_F(PlayerRules, TimeAwayAndAutomation) {
    // Time away is in whole minutes, rounded down and limited to one day: 30 hours would be 1800
    // but gives 1440, and 59 seconds gives 0. A save time ahead of the clock also gives 0, not a
    // negative amount.
    for (auto [away, minutes] : {std::pair<int64_t, int>{30 * 3600, 1440}, {90, 1}, {59, 0}, {-600, 0}}) {
        save->lastSaveTime = At(-away);
        EXPECT_EQ(user->GetDiffMinRelogin(), minutes) << away;
    }
    save->lastSaveTime = "";
    EXPECT_EQ(user->GetDiffMinRelogin(), 0);

    user->IncreaseAutoLevelUpHour(1);
    EXPECT_EQ(save->autoLevelUpTotalHour, 1);
    save->autoLevelUpTotalHour = 3;
    // The total rises by one whatever is passed: 3 becomes 4 here, not 6, and an argument of 0
    // below still adds an hour.
    user->IncreaseAutoLevelUpHour(3);
    EXPECT_EQ(save->autoLevelUpTotalHour, 4);
    user->IncreaseAutoExtractHour(0);
    EXPECT_EQ(save->autoExtractTotalHour, 1);
    EXPECT_EQ(UserData::GetJewelAmountForAutoLevelUp(3), 60);
    EXPECT_EQ(UserData::GetGoldAmountForAutoExtract(2), 30000);
}

// A hero counts the reinforce levels of S items in the set it wears, and only while placed in the
// chosen formation. The first hero has 5 + 7 = 12, without the A item's 9. The second wears the
// other set, so its 10 is ignored and 3 remains. The bench hero's 40 counts for nothing, which
// leaves 12 + 3 = 15.
TEST_F(PlayerRules, TotalReinforceCountsSItemsOfPlacedHeroes) {
    auto item = [](eItemQuality quality, int reinforce) {
        auto i = std::make_shared<ItemInfo>();
        i->itemQuality = quality;
        i->reinforceLevel = reinforce;
        return i;
    };
    auto hero = [&](eUnitPosition all) {
        user->userCharacterData.characterList.push_back(std::make_unique<UserCharacterInfo>());
        // The roster owns the hero. The raw pointer stays valid when later heroes make the vector
        // grow, because only the unique_ptr moves.
        UserCharacterInfo* h = user->userCharacterData.characterList.back().get();
        h->userData = user;
        h->allPosition = all;
        return h;
    };
    UserCharacterInfo* first = hero(eUnitPosition::A);
    first->liveItemList[0] = item(eItemQuality::S, 5);
    first->liveItemList[8] = item(eItemQuality::S, 7);
    first->liveItemList[2] = item(eItemQuality::A, 9);  // not S
    UserCharacterInfo* second = hero(eUnitPosition::B);
    second->activeSlotIndex = 1;                      // wears the second set
    second->liveItemList[0] = item(eItemQuality::S, 10);
    second->liveItemList2[4] = item(eItemQuality::S, 3);
    UserCharacterInfo* bench = hero(eUnitPosition::None);
    bench->liveItemList[0] = item(eItemQuality::S, 40);

    save->teamFormatinoIndex = 0;
    EXPECT_EQ(user->GetReinforceLevel(first), 12);
    EXPECT_EQ(user->GetReinforceLevel(second), 3);
    EXPECT_EQ(user->GetReinforceLevel(bench), 0);
    EXPECT_EQ(user->GetReinforceLevel(nullptr), 0);
    EXPECT_EQ(user->GetTotalReinforceLevel(), 15);
    // The helper fills only allPosition, which counts for formation 0, so switching the index
    // leaves the same heroes unplaced.
    save->teamFormatinoIndex = 1;  // nobody placed on the stage formation
    EXPECT_EQ(user->GetTotalReinforceLevel(), 0);
}
