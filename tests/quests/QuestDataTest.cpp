// The idle quests: prices and rewards worked in single precision (halves to even), the cycle timer,
// the offline income of the automated quests, the rebirth reset and the saved part.
#include <limits>

#include "engine/Time.h"

#include "player/PlayerFixture.h"
#include "quests/QuestData.h"

namespace {

class QuestDataTest : public PlayerTest {
protected:
    QuestInfo& Quest(int grade) { return user->questData.questList.at(static_cast<size_t>(grade - 1)); }
    int64_t Silver() const { return data->GetAssetAmount(eAssetType::Silver); }
    // Steps the quest's timer as the fixed step does, `seconds` of 1/60 s steps.
    static void Run(QuestInfo& quest, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) quest.Update(1.0f / 60.0f);
    }
    void PlaceNeedle() {
        for (UserArtifactInfo& a : user->userArtifactData.artifactList)
            if (a.abilityType == eArtifactAbilityType::GoldenFishingNeedle) a.purchased = a.allocated = true;
    }
};

TEST_F(QuestDataTest, PricesAndRewardsPerGradeAndLevel) {
    // Worked by hand in single precision, each product rounded to float in the written order and made
    // whole with halves to even (22.5 -> 22, 11824.5 -> 11824, 19707.5 -> 19708, 988769.5 -> 988770).
    const struct {
        int grade, level;
        int64_t open, reward, levelUp1, levelUp10, autoSilver;
        int autoJewel;
    } cases[] = {
        {1, 1, 22, 4, 4, 143, 66, 2},
        {4, 1, 10547, 187, 176, 5710, 31641, 17},
        {6, 11, 263672, 11824, 5102, 70153, 791016, 37},
        {5, 44, 52734, 19708, 8697, -1, 158202, 26},
        {7, 1, 988770, 1935, 1403, 45600, 2966310, 50},
        {10, 50, 257492, 2786, 794, -1, 772476, 101},
        {11, 1, 2145767, 223, 114, 3708, 6437301, 122},
    };
    for (const auto& c : cases) {
        QuestInfo& q = Quest(c.grade);
        q.level = c.level;
        EXPECT_EQ(q.GetQuestOpenAmount(), c.open) << c.grade;
        EXPECT_EQ(q.GetRewardAmount(0), c.reward) << c.grade;
        EXPECT_EQ(q.GetGainAmount(), c.reward) << c.grade << ": no artifact, no guild";
        EXPECT_EQ(q.GetLevlUpNeedAmount(1), c.levelUp1) << c.grade;
        if (c.levelUp10 >= 0) {
            EXPECT_EQ(q.GetLevlUpNeedAmount(10), c.levelUp10) << c.grade;
        }
        EXPECT_EQ(q.GetAutoQuestSilverAmount(), c.autoSilver) << c.grade;
        EXPECT_EQ(q.GetAutoQuestJewelAmount(), c.autoJewel) << c.grade;
    }
    // Each level step is priced at the level it leads to and rounded by itself: 4 + 7 + 9 + 11 + 13.
    EXPECT_EQ(Quest(1).GetLevlUpNeedAmount(5), 44);
    EXPECT_EQ(Quest(1).GetRewardAmount(1), 7);  // 1.2 x 3 x 1 x 2 = 7.2
}

TEST_F(QuestDataTest, TheCycleWaitsForItsCollectionUnlessAutomated) {
    QuestInfo& q = Quest(2);  // 5 s, 22 silver a cycle
    Run(q, 5);
    EXPECT_FALSE(q.canGetReward) << "a closed quest does not run";
    q.DoOpen();
    Run(q, 4.9f);
    EXPECT_FALSE(q.canGetReward);
    EXPECT_EQ(q.GetRemainTimeString(), "00:01");
    Run(q, 0.2f);
    EXPECT_TRUE(q.canGetReward);
    Run(q, 30);
    EXPECT_EQ(Silver(), 0) << "it waits";
    q.DoGet();
    EXPECT_EQ(Silver(), 22);
    EXPECT_FALSE(q.canGetReward);

    q.isAuto = true;
    Run(q, 21);  // four cycles of about 302 steps each, each paid in the step that ends it
    EXPECT_EQ(Silver(), 22 + 4 * 22);
    EXPECT_FALSE(q.canGetReward);
}

TEST_F(QuestDataTest, TheListStepMovesEachQuestAsItsOwnStepDoes) {
    // The list passes over the quests whose step does nothing; a quest opened or collected between steps
    // runs again from the next one. A second list stepped quest by quest is the reference.
    if (!(engine::Time::deltaTime() > 0.0f)) engine::Engine::Step();
    ASSERT_GT(engine::Time::deltaTime(), 0.0f);
    QuestData& list = user->questData;
    QuestData ref;
    auto both = [&](auto change) {
        change(list);
        change(ref);
    };
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            list.Update();
            for (QuestInfo& q : ref.questList) q.Update(engine::Time::deltaTime());
        }
    };
    auto same = [&](const char* when) {
        for (size_t i = 0; i < list.questList.size(); ++i) {
            const QuestInfo& a = list.questList[i];
            const QuestInfo& b = ref.questList[i];
            EXPECT_EQ(a.sumTime, b.sumTime) << when << ", quest " << i + 1;
            EXPECT_EQ(a.canGetReward, b.canGetReward) << when << ", quest " << i + 1;
        }
    };
    both([](QuestData& d) {
        d.questList[0].DoOpen();
        d.questList[0].isAuto = true;  // 1 s, 4 silver a cycle
        d.questList[1].DoOpen();       // 5 s, waits for its collection
        d.questList[3].DoOpen();       // 30 s, its cycle over and waiting
        d.questList[3].sumTime = 30;
        d.questList[3].canGetReward = true;
    });
    step(400);
    same("first run");
    EXPECT_EQ(list.questList[2].sumTime, 0.0f) << "closed";
    EXPECT_EQ(list.questList[3].sumTime, 30.0f) << "waiting";
    EXPECT_TRUE(list.questList[1].canGetReward);

    both([](QuestData& d) {
        d.questList[2].DoOpen();   // opened between steps
        d.questList[3].DoGet();    // collected between steps
        d.questList[1].isAuto = true;
    });
    step(10);
    same("after the changes");
    EXPECT_GT(list.questList[2].sumTime, 0.0f) << "the opened quest counts";
    EXPECT_GT(list.questList[3].sumTime, 0.0f) << "the collected quest counts again";
}

TEST_F(QuestDataTest, RemainingTimeReadsMinutesAndSeconds) {
    QuestInfo& q = Quest(9);  // 500 s
    q.DoOpen();
    EXPECT_EQ(q.GetRemainTimeString(), "08:20");
    q.sumTime = 440.5f;
    EXPECT_EQ(q.GetRemainTimeString(), "01:00");
    q.sumTime = 441;
    EXPECT_EQ(q.GetRemainTimeString(), "00:59");
}

TEST_F(QuestDataTest, AFinishedCycleNotCollectedIsStillThereAfterAReload) {
    QuestInfo& q = Quest(1);
    q.DoOpen();
    Run(q, 1.1f);
    ASSERT_TRUE(q.canGetReward);
    const std::string saved = user->questData.ToJson();

    QuestData loaded;
    ASSERT_TRUE(loaded.SetData(saved));
    QuestInfo& back = loaded.questList[0];
    EXPECT_FALSE(back.canGetReward) << "not saved as such";
    back.Update(1.0f / 60.0f);
    EXPECT_TRUE(back.canGetReward) << "the first step finds the cycle over";
    back.DoGet();
    EXPECT_EQ(Silver(), 4);
}

TEST_F(QuestDataTest, OfflineSilverCountsOnePaidCyclePerThreeCycleTimes) {
    EXPECT_EQ(user->questData.GetTotalOfflineSilver(3600), 0);
    Quest(1).DoOpen();
    Quest(1).isAuto = true;  // 4 a cycle, 1 s
    Quest(2).DoOpen();
    Quest(2).isAuto = true;  // 22 a cycle, 5 s
    Quest(3).DoOpen();       // open but not automated: nothing
    EXPECT_EQ(user->questData.GetTotalOfflineSilver(0), 0);
    EXPECT_EQ(user->questData.GetTotalOfflineSilver(1), 4 + 22) << "a begun cycle counts whole";
    EXPECT_EQ(user->questData.GetTotalOfflineSilver(3600), 4 * 1200 + 22 * 240);
    EXPECT_FALSE(Quest(1).canGetReward);
    EXPECT_EQ(Quest(1).sumTime, 0.0f) << "the quests themselves do not move";

    Quest(11).DoOpen();
    Quest(11).isAuto = true;
    Quest(11).level = 2'000'000'000;
    EXPECT_EQ(user->questData.GetTotalOfflineSilver(4'000'000'000'000), std::numeric_limits<int64_t>::max());
}

TEST_F(QuestDataTest, RebirthClosesEveryQuestAndTheNeedleKeepsTheFirst) {
    for (QuestInfo& q : user->questData.questList) {
        q.DoOpen();
        q.isAuto = true;
        q.level = 30;
        q.sumTime = 0.5f;
    }
    user->questData.ResetQuest();
    for (const QuestInfo& q : user->questData.questList) {
        EXPECT_FALSE(q.isOpen);
        EXPECT_FALSE(q.isAuto);
        EXPECT_EQ(q.level, 1);
        EXPECT_EQ(q.sumTime, 0.0f);
    }

    PlaceNeedle();  // level 1, grade 1: value 1.0, so level 100
    user->questData.ResetQuest();
    EXPECT_TRUE(Quest(1).isOpen);
    EXPECT_TRUE(Quest(1).isAuto);
    EXPECT_EQ(Quest(1).level, 100);
    EXPECT_FALSE(Quest(2).isOpen);
}

TEST_F(QuestDataTest, TheSavedPartIsPositionalAndABadTextChangesNothing) {
    Quest(3).DoOpen();
    Quest(3).level = 12;
    Quest(3).isAuto = true;
    Quest(3).sumTime = 2.5f;
    const std::string saved = user->questData.ToJson();
    EXPECT_EQ(saved.substr(0, 56), R"([{"level":1,"isOpen":false,"sumTime":0.0,"isAuto":false})");

    QuestData back;
    ASSERT_TRUE(back.SetData(saved));
    EXPECT_EQ(back.ToJson(), saved);
    EXPECT_EQ(back.questList[2].timeFactor, 10) << "table values never come from the save";

    QuestData shorter;
    ASSERT_TRUE(shorter.SetData(R"([{"level":5,"isOpen":true,"sumTime":0,"isAuto":false}])"));
    EXPECT_EQ(shorter.questList[0].level, 5);
    EXPECT_FALSE(shorter.questList[1].isOpen);

    QuestData broken;
    broken.questList[0].level = 9;
    EXPECT_FALSE(broken.SetData(R"([{"level":5},{"level":"x"}])"));
    EXPECT_EQ(broken.questList[0].level, 9) << "nothing of a bad text applies";
    EXPECT_FALSE(broken.SetData("not json"));
    EXPECT_TRUE(broken.SetData(""));
    EXPECT_EQ(broken.questList[0].level, 9);
}

}  // namespace
