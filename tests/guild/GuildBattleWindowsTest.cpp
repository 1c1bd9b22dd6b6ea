// The guild battle reward table with its kind drop-down, the two help pages, and the guild ranking: its
// kinds and seasons, paging, the own guild first and the remembered kind.
#include "battlemenu/CommonData.h"
#include "engine/Settings.h"
#include "guild/GuildWindows.h"
#include "guild/battle/GuildBattleHelp.h"
#include "guild/battle/GuildBattleReward.h"
#include "guild/battle/GuildRanking.h"
#include "guild/battle/GuildRankingItem.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using G = eGuildBattleType;

// The asset and amount fields are lists read side by side; a tier built here pays a single asset,
// so each list gets one entry.
GuildBattleRewardAsset Tier(int tier, int points, eAssetType asset, int amount) {
    GuildBattleRewardAsset r;
    r.tier = tier;
    r.guildPointAmount = points;
    r.asset = {asset};
    r.amount = {amount};
    return r;
}

// The mark 2 and the Silver1 grade are the same for each guild built here. The own guild's record
// has mark 5, so a row's icon tells whether it was drawn from the record or from the reply.
GuildRankingInfoClass Guild(int guildNo, const std::string& name, int ranking, int rating) {
    GuildRankingInfoClass g;
    g.guildNo = guildNo;
    g.guildName = name;
    g.guildMark = 2;
    g.ranking = ranking;
    g.rating = rating;
    g.rankGrade = eRankGrade::Silver1;
    return g;
}

// Runs the windows on the HUD fixture with the player in guild 3, "Knights". Ranking replies are
// handed to the window directly, since requests fail without a connection.
class GuildBattleWindowsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        GuildWindows::RegisterTemplates();
        stack = MessageBoxManager::Instance();
        UserGuildInfo& info = user->userGuildData.guildInfo;
        info.guildNo = 3;
        info.guildName = "Knights";
        info.guildMark = 5;
    }
    void TearDown() override {
        // The depth is static and would carry over into the next test if windows were left open,
        // so it is put back to zero here.
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    // Looks the window up by its kind and gives nullptr when there is none. No time passes in
    // here, so content that arrives later needs frames or seconds run by the test.
    template <class W>
    W* Open(eMessageBoxType kind) {
        stack->Show(nullptr, kind);
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Counts only active children, so a row that is hidden but still attached to the grid does not
    // show up as part of the current list.
    template <class Row>
    static std::vector<Row*> Rows(const ItemWindowParts::List& list) {
        std::vector<Row*> rows;
        for (engine::GameObject* c : list.GridObject()->children())
            if (c->activeSelf())
                if (auto* r = c->GetComponent<Row>()) rows.push_back(r);
        return rows;
    }
    void SetSeason(G type, int season) {
        // The counts begin with the kind of value 1, so a kind's entry sits at its value minus
        // one: Elite, value 2, is at index 1. A kind without an entry makes at() throw.
        data->commonData->guildBattleInfo.seasonCount.at(static_cast<size_t>(type) - 1) = season;
    }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b->isEnabled(); }
    static void Reply(GuildRanking* w, const GuildRankingDataClass& reply) {
        // The std::any must hold exactly a GuildRankingDataClass, because an any cast does not
        // convert between types.
        w->OnResult(eServerAPIType::GuildRankingList, eServerResult::OK, std::any(reply));
    }
    // Opens the ranking and lets its request go out (and fail: no connection here).
    GuildRanking* OpenRanking() {
        GuildRanking* w = Open<GuildRanking>(eMessageBoxType::GuildRanking);
        engine::Engine::RunFrames(3);
        return w;
    }
    std::vector<int> OfferedSeasons(const GuildRanking* w) {
        std::vector<int> values;
        // A disabled button counts as no seasons offered, whatever the drop-down behind it still
        // holds.
        if (!Enabled(w->selectSeasonButton)) return values;
        for (const auto& row : w->selectSeason->list) values.push_back(row->GetValue());
        return values;
    }

    MessageBoxManager* stack = nullptr;
};

TEST_F(GuildBattleWindowsTest, TheRewardTableFollowsTheDropDownAndEveryOpeningStartsOnTheHeadHeroTable) {
    auto& tables = data->commonData->guildBattleRewardInfo.rankingList;
    // Table 0 belongs to the head hero kind and table 1 to Elite. They get two rows and one row,
    // so the row count alone already shows which table is on screen.
    tables.at(0).rewardItem = {Tier(1, 300, eAssetType::Jewel, 500), Tier(2, 200, eAssetType::Item, 3)};
    tables.at(1).rewardItem = {Tier(10, 10, eAssetType::HonorPoint, 40)};

    auto* w = Open<GuildBattleReward>(eMessageBoxType::GuildBattleReward);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title->text(), "길드전 보상");
    EXPECT_EQ(w->info->text(), "시즌 종료 후 보상은 우편함으로 자동 발송됩니다.");
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& row : w->selectPvPType->list) kinds.emplace_back(row->GetIndex(), row->title->text());
    // The rows carry the kind's value, which starts at 1 here, while their positions in the list
    // start at 0.
    EXPECT_EQ(kinds, (std::vector<std::pair<int, std::string>>{{1, "대표 영웅전"}, {2, "길드 엘리트전"}, {3, "주간 길드 경험치"}}));
    EXPECT_EQ(w->currentPvPReward->text(), "대표 영웅전");
    engine::Engine::RunSeconds(0.2);  // the rows come 0.1 s later
    auto rows = Rows<GuildBattleRewardItem>(w->grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ranking->text(), "1위");
    EXPECT_EQ(rows[0]->guildPoint->text(), "길드 포인트 300점");
    EXPECT_EQ(rows[0]->assetAmount->text(), "보석 500");
    EXPECT_EQ(rows[0]->assetIcon->spriteName(), "icon_gem1");
    // A tier is a bracket of ranks and not a rank: tier 1 is first place, tier 2 covers places 2
    // to 3, and tier 10 is open-ended from 101.
    EXPECT_EQ(rows[1]->ranking->text(), "2~\r\n3위");
    EXPECT_EQ(rows[1]->assetAmount->text(), "축복의 보석 3개") << "an item tier pays blessing jewels";
    EXPECT_NE(rows[1]->assetIcon->spriteName(), "");

    w->OnClick_SelectPvP();
    EXPECT_TRUE(w->selectPvPType->IsShow());
    // Position 1 in the list is the row with value 2, Elite. Picking it must change the kind, the
    // caption and, after the same short delay as at opening, the rows.
    w->selectPvPType->list[1]->OnClick_Item();  // "길드 엘리트전"
    EXPECT_EQ(w->battleType, G::Elite);
    EXPECT_EQ(w->currentPvPReward->text(), "길드 엘리트전");
    engine::Engine::RunSeconds(0.2);
    rows = Rows<GuildBattleRewardItem>(w->grid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->ranking->text(), "101위~");
    EXPECT_EQ(rows[0]->assetAmount->text(), "명예 점수 40점");

    stack->OnClick_Close();
    // The Elite choice from before must not survive the reopening. The list is checked too, since
    // filling it at each opening would leave six rows instead of three.
    w = Open<GuildBattleReward>(eMessageBoxType::GuildBattleReward);
    EXPECT_EQ(w->battleType, G::RepresentativeHero);
    EXPECT_EQ(w->selectPvPType->list.size(), 3u) << "the drop-down is filled once";
    EXPECT_EQ(w->selectPvPType->GetSelectedIndex(), 0);
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(Rows<GuildBattleRewardItem>(w->grid).size(), 2u);
}

TEST_F(GuildBattleWindowsTest, TheHelpPagesTurnWithinTheirTwoPages) {
    auto* w = Open<GuildBattleHelp>(eMessageBoxType::GuildBattleHelp);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ok->text(), "확인");
    // rfind with position 0 can match only at the very start, so this is a "starts with" check. It
    // pins the heading and the blank line after it and leaves the rest of the page free to change.
    EXPECT_EQ(w->message->text().rfind("내 대표 영웅 설정\n\n길드전을 위해", 0), 0u) << "the table's breaks";
    EXPECT_FALSE(Enabled(w->prev));
    EXPECT_TRUE(Enabled(w->next));
    w->OnClick_Next();
    EXPECT_EQ(w->curIndex, 1);
    EXPECT_EQ(w->message->text().rfind("길드 기본 방어 진형 설정\n\n길드 마스터만", 0), 0u);
    EXPECT_TRUE(Enabled(w->prev));
    EXPECT_FALSE(Enabled(w->next));
    // The call reaches the handler although the button is disabled, so the handler itself has to
    // keep the index within the last page.
    w->OnClick_Next();  // a stray tap past the last page
    EXPECT_EQ(w->curIndex, 1);
    stack->OnClick_Close();
    w = Open<GuildBattleHelp>(eMessageBoxType::GuildBattleHelp);
    EXPECT_EQ(w->curIndex, 0) << "every opening starts on the first page";
    // Still two pages after the second opening, so the content is not appended again.
    EXPECT_EQ(w->content.size(), 2u);
}

TEST_F(GuildBattleWindowsTest, AKindOffersItsCurrentSeasonAndAtMostFiveEarlierOnes) {
    struct Case {
        G type;
        int latest;
        std::vector<int> seasons;  // the drop-down's values; none when the season button stays disabled
    };
    // With the latest season 8 the list stops at 3, that is 8 and five earlier ones. With 3 it
    // runs down to season 1, and with a single season there is nothing to choose, so the button is
    // disabled.
    for (const Case& c : {Case{G::RepresentativeHero, 8, {8, 7, 6, 5, 4, 3}}, Case{G::Elite, 3, {3, 2, 1}},
                          Case{G::GuildExperience, 1, {}}, Case{G::Normal, 0, {}}}) {
        // The Normal kind has no season count to set, and its window is expected to ask for season
        // 0.
        if (c.type != G::Normal) SetSeason(c.type, c.latest);
        // The window takes its starting kind from this setting, so it has to be written before the
        // window opens.
        engine::Settings::SetInt("GuildRankingPvPType", static_cast<int>(c.type));
        GuildRanking* w = OpenRanking();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->currentBattleType, c.type);
        EXPECT_EQ(w->currentSeason, c.latest) << "the season asked for";
        EXPECT_EQ(OfferedSeasons(w), c.seasons) << c.latest;
        EXPECT_EQ(w->pvpSeasonLabel->text(), "현재 시즌");
        if (c.latest == 8) {
            // The current season is at position 0, so position i holds season 8 - i: position 1 is
            // season 7 and position 5 is season 3.
            EXPECT_EQ(w->selectSeason->list[1]->title->text(), "시즌 7");
            EXPECT_EQ(w->selectSeason->list[5]->title->text(), "시즌 3");
            w->OnClick_SeleceSeason();
            EXPECT_TRUE(w->selectSeason->IsShow());
            w->selectSeason->list[2]->OnClick_Item();  // season 6
            EXPECT_EQ(w->currentSeason, 6);
            EXPECT_FALSE(w->selectSeason->IsShow());
            engine::Engine::RunFrames(3);
            EXPECT_EQ(w->pvpSeasonLabel->text(), "시즌 6");
            EXPECT_EQ(w->currentBattleType, G::RepresentativeHero);
        }
        if (c.latest == 3) {
            // Whether there is a choice depends on the kind's latest season, 3, and not on the one
            // being viewed. If the viewed season 1 decided it, the player could not get back to 2
            // or 3.
            w->OnClick_SeleceSeason();
            w->selectSeason->list[2]->OnClick_Item();  // season 1
            engine::Engine::RunFrames(3);
            EXPECT_EQ(w->currentSeason, 1);
            w->OnClick_SeleceSeason();
            EXPECT_TRUE(w->selectSeason->IsShow()) << "back from season 1 to the others";
        }
        if (c.latest <= 1) {
            // The handler is called directly, past the disabled button, and must refuse by itself.
            w->OnClick_SeleceSeason();
            EXPECT_FALSE(w->selectSeason->IsShow()) << "no season to choose";
        }
        // Closes the window so the next case's opening reads the kind and season set for it.
        stack->CloseAll();
    }
}

TEST_F(GuildBattleWindowsTest, PagesListTheOwnGuildOnceAtTheTopAndTheNextButtonWantsAFullPage) {
    GuildRanking* w = OpenRanking();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title->text(), "길드 랭킹");
    EXPECT_EQ(w->info->text(), "랭킹 데이터가 없습니다.") << "a failed load does not stay on loading";
    EXPECT_EQ(w->pvpTypeLabel->text(), "길드 경험치") << "nothing stored: the Normal kind";

    GuildRankingDataClass reply;
    // The own guild comes twice in the reply, as its own entry and inside the list. The window
    // must merge them: one own row at the top, then Wolves and Bears, three rows in total.
    reply.myGuildRanking = Guild(3, "server copy", 2, 1020);
    reply.myGuildRanking.rankGrade = eRankGrade::Gold1;
    reply.rankingList = {Guild(8, "Wolves", 1, 2500), Guild(3, "server copy", 2, 1020), Guild(9, "Bears", 3, 980)};
    // The page size that decides on the next button: three entries against 3 make a full page,
    // while the single entry of the later reply does not.
    reply.paging = 3;
    Reply(w, reply);
    auto rows = Rows<GuildRankingItem>(w->panel);
    ASSERT_EQ(rows.size(), 3u);
    // The own row mixes two sources. Name and mark come from the player's record (Knights, mark
    // 5), while rank, rating and grade come from the reply.
    EXPECT_EQ(rows[0]->guildName->text(), "Knights") << "the own guild as the phone knows it";
    EXPECT_EQ(rows[0]->rank->text(), "2");
    EXPECT_EQ(rows[0]->rating->text(), "1,020");
    EXPECT_EQ(rows[0]->guildMark->spriteName(), Util::GetGuildIcon(5));
    EXPECT_EQ(rows[0]->frame->color(), Util::ToColor(255, 217, 94));
    EXPECT_EQ(rows[0]->item.rankGrade, eRankGrade::Gold1);
    EXPECT_EQ(rows[1]->guildName->text(), "Wolves");
    EXPECT_EQ(rows[1]->rating->text(), "2,500");
    EXPECT_EQ(rows[1]->frame->color(), Util::ToColor(255, 248, 223));
    EXPECT_EQ(rows[2]->guildName->text(), "Bears");
    EXPECT_TRUE(Enabled(w->nextButton)) << "a full page";
    EXPECT_FALSE(Enabled(w->prevButton));

    w->OnClick_Next();
    // The flag is up as soon as the button is tapped, before a frame has run. It is what lets the
    // second tap be dropped, so the page ends at 1 and not at 2.
    EXPECT_TRUE(w->requested);
    w->OnClick_Next();  // while the first is under way
    engine::Engine::RunFrames(3);
    EXPECT_EQ(w->currentPage, 1) << "a second load during a load is ignored";
    // Rank 9999 stands for no rank, so the own guild is left out and the page shows just the one
    // entry from the list.
    reply.myGuildRanking = Guild(3, "Knights", 9999, 1000);  // unranked: no top row
    reply.rankingList = {Guild(10, "Owls", 4, 900)};
    Reply(w, reply);
    rows = Rows<GuildRankingItem>(w->panel);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->guildName->text(), "Owls");
    EXPECT_FALSE(Enabled(w->nextButton)) << "fewer entries than a page";
    EXPECT_TRUE(Enabled(w->prevButton));
    w->OnClick_Prev();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(w->currentPage, 0);
}

TEST_F(GuildBattleWindowsTest, TheKindPickedIsRememberedForTheNextOpeningFromTheOverlay) {
    // A season other than 0 for Elite makes it visible that picking the kind also moves the window
    // to that kind's latest season.
    SetSeason(G::Elite, 4);
    GuildRanking* w = OpenRanking();
    ASSERT_NE(w, nullptr);
    std::vector<std::string> kinds;
    for (const auto& row : w->selectType->list) kinds.push_back(row->title->text());
    // Unlike the reward window's list, this one starts with the Normal kind, so position and kind
    // value agree: position 2 is Elite, and 2 is what gets stored.
    EXPECT_EQ(kinds, (std::vector<std::string>{"길드 경험치", "대표 영웅전", "길드 엘리트전", "주간 길드 경험치"}));
    w->OnClick_SeleceBattleType();
    EXPECT_TRUE(w->selectType->IsShow());
    w->selectType->list[2]->OnClick_Item();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(w->currentBattleType, G::Elite);
    EXPECT_EQ(w->currentSeason, 4);
    EXPECT_EQ(w->pvpTypeLabel->text(), "길드 엘리트전");
    EXPECT_EQ(engine::Settings::GetInt("GuildRankingPvPType", -1), 2);
    stack->CloseAll();

    net::Reachability::SetReachable(true);  // the overlay opens it only online
    UIManager::Instance()->OnClick_GuildRanking();
    w = stack->GetPopupObject(eMessageBoxType::GuildRanking)->GetComponent<GuildRanking>();
    ASSERT_TRUE(stack->IsVisibleMessageBox(eMessageBoxType::GuildRanking));
    EXPECT_EQ(w->currentBattleType, G::Elite);
    // The drop-down must follow the remembered kind as well, or it would mark a different row than
    // the ranking being shown.
    EXPECT_EQ(w->selectType->GetSelectedIndex(), 2);
}

}  // namespace
