// The ranking window: the stage-clear ranking and the PvP ladders page by page with the player's own row
// first, the seasons a ladder offers, and what the drop-downs remember.
#include "battlemenu/BattleMenuScene.h"
#include "battlemenu/CommonData.h"
#include "battlemenu/Ranking.h"
#include "battlemenu/RankingItem.h"
#include "engine/Settings.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using P = ePvPType;

// Builds one row of a ranking reply. The main server is fixed at 5, and the grade falls back to
// Silver1 where a test does not look at it.
RankingInfoClass Entry(int userNo, const std::string& nick, int ranking, int rating, eRankGrade grade = eRankGrade::Silver1) {
    RankingInfoClass e;
    e.mainServer = 5;
    e.userNo = userNo;
    e.nickName = nick;
    e.ranking = ranking;
    e.rating = rating;
    e.rankGrade = grade;
    return e;
}

// Feeds the ranking window hand-made replies, so that paging, the own row and the stored choices
// can be checked without a server.
class RankingTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        BattleMenuScene::RegisterTemplates();
        // User number 7 ties the local player to the replies below, where the own entry carries
        // the same number. The nickname "Me" differs from the one some replies use, which shows
        // where a displayed name was taken from.
        user->userSaveData.no = 7;
        user->userSaveData.nickName = "Me";
    }
    // Opens the window through the message box manager and returns its component, or null when no
    // popup object exists. A test that needs a stored ranking row or a season count has to set it
    // before this call, because the window picks its first page while opening.
    Ranking* Open() {
        MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::Ranking);
        engine::GameObject* go = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::Ranking);
        Ranking* w = go ? go->GetComponent<Ranking>() : nullptr;
        engine::Engine::RunFrames(3);  // the request goes out (and fails: no connection here)
        return w;
    }
    // Calls the window's result handler directly with an OK status. The reply travels inside a
    // std::any, so its type has to be exactly RankingDataClass.
    static void Reply(Ranking* w, eServerAPIType api, const RankingDataClass& reply) {
        w->OnResult(api, eServerResult::OK, std::any(reply));
    }
    // Collects the rows in the order of the grid's children, so index 0 is the first row shown.
    // Children without a RankingItem are passed over.
    static std::vector<RankingItem*> Rows(const Ranking* w) {
        std::vector<RankingItem*> rows;
        for (engine::GameObject* c : w->list.GridObject()->children())
            if (auto* r = c->GetComponent<RankingItem>()) rows.push_back(r);
        return rows;
    }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b->isEnabled(); }
    // Season counts start at the ladder with enum value 1, hence the minus one. A type of value 0
    // would wrap to a huge index, and at() would throw.
    void SetLatestSeason(P type, int season) {
        auto& counts = data->commonData->pvpInfo.seasonCount;
        counts.at(static_cast<size_t>(type) - 1) = season;
    }
};

TEST_F(RankingTest, TheStageClearPageShowsTheOwnRowFirstAndPages) {
    Ranking* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->info->text(), "랭킹 데이터가 없습니다.") << "a failed page does not stay on loading";
    EXPECT_EQ(w->pvpTypeLabel->text(), "스테이지 클리어");

    RankingDataClass reply;
    reply.myRanking = Entry(7, "server copy", 3, 1500, eRankGrade::Gold1);
    reply.rankingList = {Entry(11, "Ann", 1, 3000), Entry(12, "Bea", 2, 2000), Entry(7, "server copy", 3, 1500)};
    // The page size equals the three entries sent, which makes this a full page even though the
    // own entry is dropped from the list. The grid then holds the own row, Ann and Bea.
    reply.paging = 3;
    Reply(w, eServerAPIType::StageClearRankingList, reply);
    const auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 3u) << "the server's copy of the own row is not shown twice";
    EXPECT_EQ(rows[0]->nickname->text(), "Me");
    EXPECT_EQ(rows[0]->rank->text(), "3");
    EXPECT_EQ(rows[0]->rating->text(), "1,500");
    EXPECT_EQ(rows[0]->frame->color(), Util::ToColor(255, 217, 94));
    EXPECT_EQ(rows[1]->nickname->text(), "Ann");
    EXPECT_EQ(rows[1]->rating->text(), "3,000");
    EXPECT_EQ(rows[1]->frame->color(), Util::ToColor(255, 248, 223));
    EXPECT_EQ(rows[2]->nickname->text(), "Bea");
    EXPECT_FALSE(rows[1]->nickname->supportEncoding()) << "nicknames are shown as typed";
    EXPECT_TRUE(Enabled(w->nextButton)) << "a full page";
    EXPECT_FALSE(Enabled(w->prevButton));
    const MyPvPInfoClass& mine = user->userSaveData.myPvPInfo;
    // Slot 8 of the player's PvP record belongs to the stage-clear ranking. Rank, rating and grade
    // are copied there from myRanking.
    EXPECT_EQ(mine.ranking[8], 3);
    EXPECT_EQ(mine.rating[8], 1500);
    EXPECT_EQ(mine.grade[8], eRankGrade::Gold1);

    w->OnClick_Next();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(w->currentPage, 1);
    EXPECT_TRUE(w->IsStageRanking());
    // One entry against a page size of 3 marks the last page. Two rows are expected because the
    // own row also leads the second page.
    reply.rankingList = {Entry(13, "Cid", 4, 900)};
    Reply(w, eServerAPIType::StageClearRankingList, reply);
    EXPECT_FALSE(Enabled(w->nextButton)) << "fewer than a page";
    EXPECT_TRUE(Enabled(w->prevButton));
    EXPECT_EQ(Rows(w).size(), 2u);
}

TEST_F(RankingTest, AStoredLadderOpensSelectedAndPagesThatLadder) {
    // Row 0 of the drop-down is the stage-clear ranking and row 1 the normal ladder, so the stored
    // 3 leads to BeginnerDaily.
    engine::Settings::SetInt(Ranking::GetKey(), 3);  // the third ladder row: BeginnerDaily
    Ranking* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPvPType, P::BeginnerDaily);
    EXPECT_EQ(w->selectPvP->GetSelectedIndex(), 3);
    EXPECT_FALSE(w->IsStageRanking());

    RankingDataClass reply;
    reply.myRanking = Entry(7, "Me", 5, 1200);
    reply.rankingList = {Entry(11, "Ann", 1, 1300)};
    reply.paging = 20;
    Reply(w, eServerAPIType::RankingList, reply);
    const auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->rating->text(), "1200") << "ladder ratings are plain";
    const MyPvPInfoClass& mine = user->userSaveData.myPvPInfo;
    // The ladder's enum value is the index here: BeginnerDaily writes slot 2, without the minus
    // one that the season counts use.
    EXPECT_EQ(mine.ranking[2], 5);
    EXPECT_EQ(mine.ranking[8], 0) << "nothing goes into the stage-clear slot";

    EXPECT_FALSE(Enabled(w->nextButton)) << "1 entry of a page of 20";
    w->OnClick_Next();  // the window's own handler pages the ladder shown
    engine::Engine::RunFrames(3);
    EXPECT_EQ(w->currentPvPType, P::BeginnerDaily);
    EXPECT_EQ(w->currentPage, 1);

    // Unranked: no own row, the record untouched.
    w->ShowRanking(P::BeginnerDaily);
    engine::Engine::RunFrames(3);
    // Rank 9999 stands for unranked. Since mine refers to the live record, the last check reads
    // the current slot and still finds the 5 from the earlier reply.
    reply.myRanking = Entry(7, "Me", 9999, 1000);
    Reply(w, eServerAPIType::RankingList, reply);
    ASSERT_EQ(Rows(w).size(), 1u);
    EXPECT_EQ(Rows(w)[0]->nickname->text(), "Ann");
    EXPECT_EQ(mine.ranking[2], 5);
}

TEST_F(RankingTest, AStoredPositionOutsideTheListOpensTheNormalLadder) {
    engine::Settings::SetInt(Ranking::GetKey(), 8);  // no row for the all-server ladder here
    Ranking* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPvPType, P::Normal);
    EXPECT_EQ(w->selectPvP->GetSelectedIndex(), 1);
    EXPECT_EQ(w->pvpTypeLabel->text(), "일반 PvP");
}

TEST_F(RankingTest, ALadderOffersItsCurrentSeasonAndAtMostFiveEarlierOnes) {
    struct Case {
        int latest;
        std::vector<int> seasons;
    };
    // Season 7 offers itself and five before it, down to 2. Season 3 stops at 1, and a ladder in
    // its first season has nothing to choose, so its button is disabled.
    for (const Case& c : {Case{7, {7, 6, 5, 4, 3, 2}}, Case{3, {3, 2, 1}}, Case{1, {}}}) {
        SetLatestSeason(P::Season, c.latest);
        engine::Settings::SetInt(Ranking::GetKey(), 2);  // Season
        Ranking* w = Open();
        ASSERT_NE(w, nullptr);
        std::vector<int> offered;
        // With a single season the list is not read, and the empty vector matches the expected
        // one.
        if (!c.seasons.empty())
            for (const auto& row : w->selectSeason->list) offered.push_back(row->GetValue());
        EXPECT_EQ(offered, c.seasons) << c.latest;
        EXPECT_EQ(Enabled(w->selectSeasonButton), c.latest > 1) << c.latest;
        if (c.latest == 7) {
            EXPECT_EQ(w->selectSeason->list[0]->title->text(), "현재 시즌");
            EXPECT_EQ(w->selectSeason->list[1]->title->text(), "시즌 6");
            EXPECT_EQ(w->pvpSeasonLabel->text(), "현재 시즌");
            // Picking season 5 asks for it and leaves the ranking choice as it was.
            w->selectSeason->list[2]->OnClick_Item();
            // The offered seasons run 7, 6, 5, so index 2 is season 5.
            EXPECT_EQ(w->currentSeason, 5);
            EXPECT_EQ(engine::Settings::GetInt(Ranking::GetKey(), -1), 2) << "only the ranking list writes the key";
        }
        // Closes the window so that the next case opens it afresh with its own season count.
        MessageBoxManager::Instance()->CloseAll();
    }
}

TEST_F(RankingTest, PickingARankingRemembersItsRowAndAPickDuringARequestStartsNoOther) {
    Ranking* w = Open();
    ASSERT_NE(w, nullptr);
    w->selectPvP->list[4]->OnClick_Item();  // IntermediateDaily
    EXPECT_EQ(engine::Settings::GetInt(Ranking::GetKey(), -1), 4);
    EXPECT_EQ(w->currentPvPType, P::IntermediateDaily);
    // No frame has run since the click, so the request is still pending when the next row is
    // picked.
    EXPECT_TRUE(w->requested);
    w->selectPvP->list[5]->OnClick_Item();  // ExpertDaily, while the first is under way
    EXPECT_EQ(w->currentPvPType, P::IntermediateDaily);
    EXPECT_EQ(w->selectPvP->GetSelectedIndex(), 5) << "the list still shows the row picked";
    // These frames let the pending request fail. Without them the pick of row 0 would also be
    // ignored as a second request.
    engine::Engine::RunFrames(3);

    w->selectPvP->list[0]->OnClick_Item();
    EXPECT_EQ(engine::Settings::GetInt(Ranking::GetKey(), -1), 0);
    EXPECT_TRUE(w->IsStageRanking());
}

}  // namespace
