// The battle menu's PvP tab: its rows and their tiers by the highest forest stage, the rank line, and the
// match search's refusals and failed reply.
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "core/MainMenu.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/NotEnoughAssetConfirm.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

using P = ePvPType;

class PvPTabTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        menu = PvPUI::Create(engine::GameObject::Create("UIRoot"));
        menu->Init();
        tab = menu->pvp.get();
        // A nickname and tickets are conditions of a search. Both are met here, so a test that
        // wants a refusal takes away just the one it is about.
        user->userSaveData.settingNickname = true;
        // UpdateAsset adds a difference and does not set a total. Adding 3 minus the amount held
        // ends at exactly 3, whatever the user starts with: with 1 ticket it adds 2.
        data->UpdateAsset(eAssetType::PvPTicket, 3 - data->GetAssetAmount(eAssetType::PvPTicket));
    }
    // The tests call this before ShowTab, which is where the rows are matched to the stage.
    void SetStage(int stage) { user->SetClearedRealMaxStageLevel(eStageMode::Forest, stage); }
    // The ladders of the rows shown, in row order.
    std::vector<P> Shown() const {
        std::vector<P> out;
        // Rows that a stage does not use stay in pvpItem as inactive objects, so the list's size
        // says nothing about what is on screen.
        for (const auto& row : tab->pvpItem)
            if (row->gameObject()->activeSelf()) out.push_back(row->pvpType);
        return out;
    }
    // A ladder without a row counts as not searchable, the same answer as a row with its button
    // off. Where the difference matters, the caller has to check Row itself.
    bool Searchable(P type) const {
        PvPItem* row = tab->Row(type);
        return row && row->searchButton->isEnabled();
    }
    bool WindowShown(eMessageBoxType kind) const { return MessageBoxManager::Instance()->IsShowMessageBox(kind); }

    PvPUI* menu = nullptr;
    PvPMenu* tab = nullptr;
};

TEST_F(PvPTabTest, RowsAndTheirTiersFollowTheHighestForestStage) {
    struct Case {
        int stage;
        std::vector<P> rows;
        P searchable;  // the one daily ladder open
    };
    // The stages sit on the tier borders, such as 999 against 1000 and 99999 against 100000.
    // Ladders below the user's tier lose their row, while those above keep it with the search off:
    // at 5000 Beginner and Intermediate are gone, Expert is open, and Master and Pro are shown but
    // closed.
    const Case cases[] = {
        {999, {P::Normal, P::Season, P::BeginnerDaily, P::IntermediateDaily, P::ExpertDaily, P::MasterDaily, P::ProDaily},
         P::BeginnerDaily},
        {1000, {P::Normal, P::Season, P::IntermediateDaily, P::ExpertDaily, P::MasterDaily, P::ProDaily}, P::IntermediateDaily},
        {4999, {P::Normal, P::Season, P::IntermediateDaily, P::ExpertDaily, P::MasterDaily, P::ProDaily}, P::IntermediateDaily},
        {5000, {P::Normal, P::Season, P::ExpertDaily, P::MasterDaily, P::ProDaily}, P::ExpertDaily},
        {20000, {P::Normal, P::Season, P::MasterDaily, P::ProDaily}, P::MasterDaily},
        {99999, {P::Normal, P::Season, P::MasterDaily, P::ProDaily}, P::MasterDaily},
        {100000, {P::Normal, P::Season, P::ProDaily}, P::ProDaily},
    };
    const P daily[] = {P::BeginnerDaily, P::IntermediateDaily, P::ExpertDaily, P::MasterDaily, P::ProDaily};
    // One tab serves all cases, with the stage rising, so each ShowTab also has to remove rows
    // that the case before still had.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SetStage(c.stage);
        menu->ShowTab(1);
        EXPECT_EQ(Shown(), c.rows);
        // The buttons are brought up to date by hand, as no frame runs in this test. The next test
        // leaves this step out.
        for (const auto& row : tab->pvpItem)
            if (row->gameObject()->activeSelf()) row->UpdateButton();
        for (P type : daily)
            if (tab->Row(type)) {
                // Ladders without a row are skipped. Among the rest exactly the tier's own ladder
                // may be searchable, so a higher ladder that is open too early fails here.
                EXPECT_EQ(Searchable(type), type == c.searchable) << codec::EnumName(type);
            }
        EXPECT_TRUE(Searchable(P::Normal));
        EXPECT_TRUE(Searchable(P::Season));
    }
}

TEST_F(PvPTabTest, ALadderOutsideTheTierShowsItsSearchOffBeforeAnyFrame) {
    SetStage(1);
    // Neither a frame nor UpdateButton follows, so the button states checked below must come from
    // showing the tab.
    menu->ShowTab(1);
    EXPECT_TRUE(Searchable(P::BeginnerDaily));
    for (P type : {P::IntermediateDaily, P::ExpertDaily, P::MasterDaily, P::ProDaily}) {
        EXPECT_FALSE(Searchable(type)) << codec::EnumName(type);
    }
}

TEST_F(PvPTabTest, TheRankLineNamesTheRankAndTheSeasonsTimeLeft) {
    // A reference into the live save data, indexed by the ladder's enum value; the rows read what
    // is written here.
    auto& ranking = user->userSaveData.myPvPInfo.ranking;
    ranking[static_cast<int>(P::Normal)] = 9999;  // the server's not-ranked
    ranking[static_cast<int>(P::Season)] = 9999;
    ranking[static_cast<int>(P::ProDaily)] = 3;
    menu->ShowTab(1);
    for (P type : {P::Normal, P::Season, P::ProDaily}) tab->Row(type)->UpdateInfo();  // the rows' minute refresh
    EXPECT_EQ(tab->Row(P::Normal)->myRankLabel->text(), "현재 내 순위: 미참여") << "no season time for Normal";
    // rfind with position 0 can match only at the start, so this is a prefix test. The time left
    // depends on the clock and is kept out of the comparison.
    EXPECT_EQ(tab->Row(P::Season)->myRankLabel->text().rfind("현재 내 순위: 미참여, 남은 시간: ", 0), 0u);
    EXPECT_EQ(tab->Row(P::ProDaily)->myRankLabel->text().rfind("현재 내 순위: 3위, 남은 시간: ", 0), 0u)
        << tab->Row(P::ProDaily)->myRankLabel->text();
}

TEST_F(PvPTabTest, TheSearchRefusesBeforeSendingAnything) {
    // With the network up, a refusal below cannot be put down to a missing connection.
    net::Reachability::SetReachable(true);
    SetStage(1000);
    menu->ShowTab(1);

    // Outside the tier: nothing, not even the click.
    tab->pvpItem[3]->Init(P::BeginnerDaily, tab);
    tab->pvpItem[3]->OnClick_SearchPvP();
    EXPECT_FALSE(tab->pvpItem[3]->enter);
    // Without a nickname: the nickname window.
    user->userSaveData.settingNickname = false;
    // Called on the tab and not through a row's click, so it is the tab's own check that has to
    // open the window.
    tab->SearchPvP(P::Normal);
    EXPECT_TRUE(WindowShown(eMessageBoxType::SettingUserInfo));
    // The window is closed and the nickname restored before the next step, so that the missing
    // ticket is the one reason left to refuse.
    MessageBoxManager::Instance()->CloseAll();
    user->userSaveData.settingNickname = true;
    // Without a ticket: the missing-asset window for one ticket.
    data->UpdateAsset(eAssetType::PvPTicket, -data->GetAssetAmount(eAssetType::PvPTicket));
    tab->SearchPvP(P::Normal);
    ASSERT_TRUE(WindowShown(eMessageBoxType::NotEnoughAssetConfirm));
    MessageBoxManager::Instance()->CloseAll();
    // Nothing was sent: a search under way would hold every row's button off until its reply.
    EXPECT_TRUE(PvPMenu::buttonEnabled);
    EXPECT_FALSE(tab->Row(P::Normal)->enter);
    // Reachability is global state and is put back here; the next test counts on having no
    // connection.
    net::Reachability::SetReachable(false);
}

TEST_F(PvPTabTest, AFailedSearchLetsEveryRowSearchAgain) {
    menu->ShowTab(1);
    PvPItem* normal = tab->Row(P::Normal);
    normal->OnClick_SearchPvP();  // no connection: only the notice
    EXPECT_FALSE(normal->enter);

    // Sets up by hand the state of a search under way: the row's own mark plus the shared switch.
    // Without a connection the real click does not get that far.
    normal->enter = true;
    PvPMenu::SetButtonEnable(false);
    // Season did not start the search, yet its button is off too, which shows that the hold
    // reaches beyond the searching row.
    EXPECT_FALSE(Searchable(P::Season));
    // The error reply comes with an empty payload, so the failure path has to work without reading
    // any data.
    normal->OnResult(eServerAPIType::SearchPvP, eServerResult::ERROR, {});
    EXPECT_TRUE(WindowShown(eMessageBoxType::SimpleOK));
    // No stage is set in this test, so ProDaily can pass only because the fixture's user already
    // stands in the top tier.
    for (P type : {P::Normal, P::Season, P::ProDaily}) {
        EXPECT_TRUE(Searchable(type)) << codec::EnumName(type);
        EXPECT_FALSE(tab->Row(type)->enter);
    }
}

}  // namespace
