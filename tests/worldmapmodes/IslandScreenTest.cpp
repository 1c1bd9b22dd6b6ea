// The island map screen (ticket labels on every change, the reset countdown, participation, the shield and
// ticket boxes, the clouds) and the island information window (occupant pages of ten, the own row first,
// shield rows, markup-free nicknames, the fights' refusals and connection errors).
#include <string>
#include <vector>

#include "DevFamily.h"
#include "DevSql.h"
#include "core/PoolingManager.h"
#include "engine/Engine.h"
#include "server/IslandStoreRequests.h"
#include "server/ServerFixture.h"
#include "server/IslandRecords.h"
#include "support/Missions.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmapmodes/WorldMapDungeonScene.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapIslandInformation.h"

namespace {

// Checks the island map screen and its information window through what a player would see: label
// texts, enabled buttons, toasts and the open message box. Requests fail in this fixture, so
// Season and Answer hand the replies to OnResult, and Open presses an island's button before
// answering its first page. Frames have to run between a reply and the checks, because occupant
// rows and clouds appear with a delay. The second fixture repeats the guardian fight's check with
// a local server, where a real refusal and a lost connection can be told apart.
class IslandScreenTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The window templates are registered before the UI is built and before the screen opens a
        // window from them.
        GameUI::RegisterTemplates();
        WorldMapDungeonScene::RegisterTemplates();
        GameUI::Build();
        stack = MessageBoxManager::Instance();
        // With the beginner missions unfinished, the participation and island buttons only show a
        // toast, so the tests start with them completed.
        testsupport::SetCurrentMission(eMissionID::Max);
        save = &user->userSaveData;
        screen = WorldMapIsland::Create(nullptr);
        screen->Init();
    }
    void TearDown() override {
        // The depth is static and some tests end with a window still open, so it is reset for the
        // next one.
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    // Counts from the fixed kNow and not from the current server time, so a test that moves the
    // clock does not move these dates.
    static std::string At(int64_t sec) { return Util::GetAddTime(kNow, sec); }
    // A missing label reads as a text that no check expects, so the test fails on the comparison
    // instead of dereferencing null.
    static std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : "<none>"; }
    // Null counts as not shown, and the same goes for Enabled below. An EXPECT_FALSE on either
    // therefore also passes when the object is missing.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
    // A toast's label keeps its last text, so a test that expects the same message twice clears
    // the label in between.
    std::string NormalToast() { return Text(Toast::Instance()->normalLabel); }
    std::string CenterToast() { return Text(Toast::Instance()->centerLabel); }
    std::string WorldMapToast() { return Text(Toast::Instance()->worldLabel); }
    std::string OKText() {
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::SimpleOK);
        SimpleOK* box = go ? go->GetComponent<SimpleOK>() : nullptr;
        // The box object can still exist after it was closed, so its text is given only while the
        // stack shows it.
        return box && stack->IsShowMessageBox(eMessageBoxType::SimpleOK) ? Text(box->message) : "<closed>";
    }
    // The season reply: season 4 ending in `finishIn` seconds, the player holding island `held` (0: none).
    void Season(int64_t finishIn, int held = 0) {
        IslandAllInfoClass reply;
        reply.season = 4;
        reply.seasonFinishDate = At(finishIn);
        reply.myIslandInfo.hasDomination = held > 0;
        reply.myIslandInfo.islandLevel = held;
        user->islandData.OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, reply);
    }
    // An empty shieldEnd stands for an occupant who never had a shield, as opposed to one whose
    // shield has run out.
    static IslandUserInfo Occupant(int userNo, const std::string& shieldEnd, const std::string& nickname = "P") {
        IslandUserInfo u;
        u.userNo = userNo;
        u.nickname = nickname;
        u.finishedShieldTime = shieldEnd;
        return u;
    }
    // The occupant count is given apart from the rows, so a page can claim 25 occupants and carry
    // a single row. The island always has 10 places here.
    static IslandDetailInfoClass Page(int occupants, std::vector<IslandUserInfo> rows = {}, bool mine = false) {
        IslandDetailInfoClass page;
        page.maximumUserCount = 10;
        page.currentUserCount = occupants;
        page.isMine = mine;
        page.userList = std::move(rows);
        return page;
    }
    // The information window of `level`, opened by its island button, with this first page answered.
    WorldMapIslandInformation* Open(int level, const IslandDetailInfoClass& page) {
        // Levels start at 1 and the buttons at 0. The button does nothing while another window is
        // open, so callers close the previous one first.
        screen->islandButtons[static_cast<size_t>(level - 1)]->OnClick();  // the island button, as a touch presses it
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::WorldMapIslandInformation);
        auto* w = go ? go->GetComponent<WorldMapIslandInformation>() : nullptr;
        if (!w || !stack->IsShowMessageBox(eMessageBoxType::WorldMapIslandInformation)) return nullptr;
        // The order matters: the failure of the window's own request has to arrive before the
        // page, or it would come after the answer and could undo it.
        Frames(2);  // the page request fails at once here; the server's page comes after
        Answer(w, page);
        return w;
    }
    void Answer(WorldMapIslandInformation* w, const IslandDetailInfoClass& page) {
        w->OnResult(eServerAPIType::GetIslandDetailInfo, eServerResult::OK, page);
        Frames(10);  // the rows come 0.1 s later
    }
    // Reads the occupant rows from the second tab in display order. Inactive children of the grid
    // are left out, so rows no longer in use are not counted.
    static std::vector<WorldMapIslandInformationUserItem*> Rows(const WorldMapIslandInformation* w) {
        std::vector<WorldMapIslandInformationUserItem*> rows;
        for (engine::GameObject* go : w->tabList[1].GridObject()->children())
            if (auto* row = go->GetComponent<WorldMapIslandInformationUserItem>(); row && go->activeSelf()) rows.push_back(row);
        return rows;
    }

    MessageBoxManager* stack = nullptr;
    UserSaveData* save = nullptr;
    WorldMapIsland* screen = nullptr;
};

// ---- the screen

TEST_F(IslandScreenTest, TicketLabelsFollowEveryTicketChangeOfThePlayer) {
    save->islandTicket = 3;
    // Writing the field directly does not refresh the labels, unlike the player's methods below,
    // so the update is called by hand. Label 0 counts battle tickets and label 1 the cancel
    // tickets.
    WorldMapIsland::UpdateTicketLabel();
    EXPECT_EQ(Text(screen->ticketLabel[0]), "3");
    EXPECT_EQ(Text(screen->ticketLabel[1]), "0");

    // The flag chooses the bought tickets, which appear in green brackets behind the free ones and
    // only when there are some: 3 free and 2 bought. The two consume calls then lower the free
    // count to 2 and the bought count to 1.
    user->IncreaseIslandTicket(eIslandTicketType::Battle, true, 2);
    EXPECT_EQ(Text(screen->ticketLabel[0]), "3[13FF00](2)[-]");
    user->ConsumeIslandTicket(eIslandTicketType::Battle, false);
    EXPECT_EQ(Text(screen->ticketLabel[0]), "2[13FF00](2)[-]");
    user->ConsumeIslandTicket(eIslandTicketType::Battle, true);
    EXPECT_EQ(Text(screen->ticketLabel[0]), "2[13FF00](1)[-]");
    user->IncreaseIslandPurchasedTicket(eIslandTicketType::Participant, 1);
    EXPECT_EQ(Text(screen->ticketLabel[1]), "0[13FF00](1)[-]");

    GameManager::inited = false;  // before the game is up the labels wait
    user->IncreaseIslandTicket(eIslandTicketType::Battle, false, 5);
    EXPECT_EQ(Text(screen->ticketLabel[0]), "2[13FF00](1)[-]");
}

TEST_F(IslandScreenTest, TheResetCountdownRunsToMidnight) {
    // 12:00: half a day to the reset.
    EXPECT_FLOAT_EQ(screen->ticketResetProgress->fillAmount(), 0.5f);
    EXPECT_EQ(Text(screen->ticketResetRemainTime), "12h");
    EXPECT_EQ(Text(screen->seasonInfo), "자원섬 티켓 리셋: 12시 남음");
    // 35 minutes before midnight. UpdateAll refreshes the info line, which changes from hours to
    // minutes once less than an hour is left.
    TimeManager::SetServerTime("2024-03-10 23:25:00");
    WorldMapIsland::UpdateAll();
    EXPECT_EQ(Text(screen->seasonInfo), "자원섬 티켓 리셋: 35분 남음");
    EXPECT_EQ(Text(screen->ticketResetRemainTime), "12h");  // the bar and its label are set by Init alone
}

TEST_F(IslandScreenTest, TheParticipationButtonJoinsOrCancelsAndRefusesAfterTheSeason) {
    Season(86400);
    screen->OnClick_Participant();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::IslandBattleFormation));
    screen->OnClick_Participant();  // an open window makes the screen's buttons do nothing
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // Applies the change locally, as after an accepted request. The second argument tells whether
    // a cancel ticket is spent: false when joining, true for the cancel below.
    WorldMapIsland::DoSetParticipant(true, false);
    EXPECT_TRUE(save->participateIsland);
    EXPECT_EQ(WorldMapToast(), "자원섬 점령전에 참가되었습니다.");
    EXPECT_EQ(screen->participantIcon->spriteName(), "world_island_button_x");
    EXPECT_TRUE(Shown(screen->effect));
    // The same button now opens the cancel window, because the player is taking part.
    screen->OnClick_Participant();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NeedIslandParticipantTicket));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // The cancel spends the free cancel ticket before the bought ones and restarts the storage clock.
    save->islandParticipantTicket = 1;
    save->islandParticipantTicketPurchase = 2;
    // Set two hours back so that the restart of the storage clock to kNow can be seen.
    save->islandLastGetItemTime = At(-7200);
    WorldMapIsland::DoSetParticipant(false, true);
    EXPECT_FALSE(save->participateIsland);
    EXPECT_EQ(save->islandParticipantTicket, 0);
    EXPECT_EQ(save->islandParticipantTicketPurchase, 2);
    EXPECT_EQ(save->islandLastGetItemTime, kNow);
    EXPECT_EQ(Text(screen->ticketLabel[1]), "0[13FF00](2)[-]");
    EXPECT_EQ(WorldMapToast(), "자원섬 점령전에 참가 취소 되었습니다.");
    EXPECT_EQ(screen->participantIcon->spriteName(), "world_island_button");
    EXPECT_FALSE(Shown(screen->effect));

    // After the finish date only the season's end is told, taking part or not.
    Season(-1);
    // Both states are tried because the button otherwise opens a different window for each; the
    // season check has to come before that choice.
    for (bool taking : {false, true}) {
        save->participateIsland = taking;
        screen->OnClick_Participant();
        EXPECT_EQ(NormalToast(), "시즌이 종료 되었습니다.");
        EXPECT_FALSE(stack->IsActiveMessageBox()) << taking;
    }
    // A running season is needed again, or the season's end would be told in place of the
    // missions.
    Season(86400);
    save->participateIsland = false;
    testsupport::SetCurrentMission(eMissionID::HeroLevelUp);
    screen->OnClick_Participant();
    EXPECT_EQ(WorldMapToast(), "초보자 미션을 모두 완료해야합니다.");
    EXPECT_FALSE(stack->IsActiveMessageBox());
    // Cleared so that the next check cannot pass on the text left by the participation button.
    Toast::Instance()->worldLabel->SetText("");
    screen->islandButtons[0]->OnClick();  // the island buttons too
    EXPECT_EQ(WorldMapToast(), "초보자 미션을 모두 완료해야합니다.");
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

// The label depends only on a running shield, while the effect also needs the participation and a
// held island. 90 minutes read as 1h, since only the largest unit is shown and the rest is
// dropped.
TEST_F(IslandScreenTest, TheShieldShowsItsLargestUnitAndItsEffectOnlyOnAHeldIsland) {
    struct Case {
        const char* shieldEnd;  // "": never had one
        bool taking;
        int held;
        const char* label;
        bool effect;
    };
    // Kept in named strings because Case stores bare pointers, which must stay valid for the whole
    // loop.
    const std::string inNinetyMinutes = At(90 * 60), aSecondAgo = At(-1);
    for (const Case& c : {Case{"", true, 1, "", false}, Case{inNinetyMinutes.c_str(), true, 1, "1h", true},
                          Case{inNinetyMinutes.c_str(), false, 1, "1h", false}, Case{inNinetyMinutes.c_str(), true, 0, "1h", false},
                          Case{aSecondAgo.c_str(), true, 1, "", false}}) {
        Season(86400, c.held);
        save->participateIsland = c.taking;
        save->islandShieldTime = c.shieldEnd;
        WorldMapIsland::UpdateAll();
        EXPECT_EQ(Text(screen->shieldRemainTime), c.label) << c.shieldEnd << " " << c.taking << c.held;
        EXPECT_EQ(Shown(screen->shieldEffect), c.effect) << c.shieldEnd << " " << c.taking << c.held;
    }
}

TEST_F(IslandScreenTest, TicketBoxesCountFreeBoughtAndTotal) {
    save->islandTicket = 3;
    save->islandTicketPurchase = 2;
    screen->OnClick_BattleTicketInfo();
    EXPECT_EQ(OKText(),
              "[b]자원섬 티켓[/b]\r\n\r\n자원섬에서 전투 시 사용 됩니다.\r\n\r\n기본 제공 티켓 수: 3\r\n"
              "추가 구매 티켓 수: [13FF00]2[-]\r\n총 보유 티켓 수: 5");
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    save->islandParticipantTicket = 1;
    screen->OnClick_ParticipantTicketInfo();
    // The bought count is shown here even when it is 0, unlike on the screen's ticket labels,
    // where the brackets are then left out.
    EXPECT_EQ(OKText(),
              "[b]자원섬 점령전 참여 취소 티켓[/b]\r\n\r\n자원섬 점령전 참여 취소 시 사용 됩니다.\r\n\r\n기본 제공 티켓 수: 1\r\n"
              "추가 구매 티켓 수: [13FF00]0[-]\r\n총 보유 티켓 수: 1");
}

TEST_F(IslandScreenTest, TenCloudsDriftAndOneLeavingThePoolMakesRoom) {
    Frames(10);  // the first ten 0.1 s after Init
    ASSERT_EQ(screen->cloudList.size(), 10u);
    for (const auto& ref : screen->cloudList) {
        const engine::Vector3 at = ref->transform().localPosition();
        EXPECT_GE(at.x, -406.0f);
        EXPECT_LE(at.y, 1500.0f);
        EXPECT_GE(ref->sprite->width(), 208);  // 0.8 to 1 of 260
        EXPECT_LE(ref->sprite->width(), 260);
    }
    // Set to a value other than 0 so that the restart of the timer shows although no cloud is
    // added.
    screen->sumTime = 2;
    screen->CreateCloud();  // full: only the timer starts anew
    EXPECT_EQ(screen->cloudList.size(), 10u);
    EXPECT_EQ(screen->sumTime, 0.0f);
    EXPECT_GE(screen->needToTime, 3.0f);
    EXPECT_LE(screen->needToTime, 9.0f);

    // The pointer is taken before the cloud leaves the list. It stays usable afterwards because
    // the cloud goes back to the pool and is not destroyed.
    WorldMapIslandCloudItem* leaving = screen->cloudList.front().get();
    const engine::Vector3 at = leaving->transform().localPosition();
    // An x of 501 lies beyond the point where a drifting cloud is taken out, so the next frame
    // removes it.
    leaving->transform().SetLocalPosition({501, at.y, 0});
    screen->needToTime = 1000;  // no new cloud meanwhile
    Frames(1);
    EXPECT_EQ(screen->cloudList.size(), 9u);
    EXPECT_FALSE(leaving->isEnable);
    EXPECT_FALSE(PoolingManager::Instance()->poolingDict["Prefabs/UI/WorldMapIslandCloudItem"].empty());
    // With one of the ten gone, the same call that added nothing above now adds a cloud.
    screen->CreateCloud();
    EXPECT_EQ(screen->cloudList.size(), 10u);
}

// ---- the information window

TEST_F(IslandScreenTest, OccupantPagesOfTenEnableTheirPageButtons) {
    struct Case {
        int occupants, page;
        bool prev, next;
    };
    // Previous is on from page 2, and next is on while page * 10 is below the occupant count: with
    // 25, page 2 covers 20 and has a next page, page 3 covers 30 and has none. Exactly 10
    // occupants fill one page, and the 11th opens a second.
    for (const Case& c : {Case{0, 1, false, false}, Case{25, 1, false, true}, Case{25, 2, true, true}, Case{25, 3, true, false},
                          Case{10, 1, false, false}, Case{11, 1, false, true}}) {
        WorldMapIslandInformation* w = Open(2, Page(c.occupants, {Occupant(7, "")}));
        ASSERT_TRUE(w);
        w->OnClick_ShowTab2();
        Frames(10);
        if (c.page != 1) {
            w->UpdateInfo(c.page);
            EXPECT_FALSE(Enabled(w->nextButton));  // both off while the page is asked for
            // Lets the failed request finish before the page is answered, as in Open.
            Frames(2);
            Answer(w, Page(c.occupants, {Occupant(8, "")}));
        }
        EXPECT_EQ(Enabled(w->prevButton), c.prev) << c.occupants << " p" << c.page;
        EXPECT_EQ(Enabled(w->nextButton), c.next) << c.occupants << " p" << c.page;
        ASSERT_EQ(Rows(w).size(), 1u);
        EXPECT_EQ(Rows(w)[0]->userInfo.userNo, c.page == 1 ? 7 : 8);  // a new page replaces the rows
        // An open window blocks the island buttons, so the next round's Open needs this one
        // closed.
        stack->CloseMessageBox(eMessageBoxResult::Close);
    }

    WorldMapIslandInformation* w = Open(2, Page(0));
    w->OnClick_ShowTab2();
    Frames(10);
    EXPECT_EQ(Text(w->noUserInfo), "점령 중인 유저가 없습니다.");
    EXPECT_EQ(Text(w->infoMaximumCount), "수용 인원: 0/10");
    EXPECT_TRUE(Rows(w).empty());
}

TEST_F(IslandScreenTest, TheOwnRowComesFirstAndRowsShowAFightButtonOrTheShield) {
    const int own = user->GetUserNo();
    // The player holds no island here, which leaves the fight buttons to each row's shield alone.
    Season(86400, 0);
    WorldMapIslandInformation* w =
        Open(3, Page(4, {Occupant(11, At(-1), "[FF0000]Red[-]"), Occupant(12, At(5 * 3600), "[b]Bold[/b]"),
                         Occupant(13, ""), Occupant(own, At(3600), "Me")}));
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->infoStatus), "[FFEBAB]상태:[-] 점령 가능");
    w->OnClick_ShowTab2();
    Frames(10);
    const auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int> order;
    for (auto* r : rows) order.push_back(r->userInfo.userNo);
    // The page names the own row last. It is moved to the front and the others keep the order they
    // came in.
    EXPECT_EQ(order, (std::vector<int>{own, 11, 12, 13}));
    // Own row: its shield and frame, no fight button.
    EXPECT_TRUE(Shown(rows[0]->activeFrame));
    EXPECT_FALSE(Shown(rows[0]->buttonFightContainer));
    EXPECT_TRUE(Shown(rows[0]->shieldFrame));
    EXPECT_EQ(Text(rows[0]->shieldRemainTime), "1시");
    // A shield that ended a second ago, and none at all: the fight button, enabled.
    for (size_t i : {size_t{1}, size_t{3}}) {
        EXPECT_TRUE(Shown(rows[i]->buttonFightContainer)) << i;
        EXPECT_FALSE(Shown(rows[i]->buttonShieldContainer)) << i;
        EXPECT_TRUE(Enabled(rows[i]->fightButton)) << i;
    }
    EXPECT_TRUE(Shown(rows[2]->buttonShieldContainer));
    EXPECT_EQ(Text(rows[2]->shieldRemainTime), "5시");
    // The frame belongs to the own row: this row has a running shield too and goes without it.
    EXPECT_FALSE(Shown(rows[2]->shieldFrame));
    // Other players' nicknames carry no markup of theirs.
    EXPECT_EQ(Text(rows[1]->nickname), "Red");
    EXPECT_EQ(Text(rows[2]->nickname), "Bold");
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // On the island the player holds, no fight button is enabled and the guardian cannot be fought.
    Season(86400, 3);
    // Player 11's shield has run out, which would normally enable the fight. The button stays off
    // because the player already holds this island.
    w = Open(3, Page(2, {Occupant(own, At(3600)), Occupant(11, At(-1))}, true));
    w->OnClick_ShowTab2();
    Frames(10);
    EXPECT_EQ(Text(w->infoStatus), "[FFEBAB]상태:[-] [1EFF00]점령 중[-]");
    EXPECT_FALSE(Enabled(w->buttonFightWithMonster));
    EXPECT_EQ(Text(w->monsterFightStatus), "[FFEBAB]상태:[-] [FF4949]전투 불가[-]");
    ASSERT_EQ(Rows(w).size(), 2u);
    EXPECT_FALSE(Enabled(Rows(w)[1]->fightButton));
}

TEST_F(IslandScreenTest, AFullIslandWithShieldedHoldersCannotBeTakenAndItsGuardianNotFought) {
    std::vector<IslandUserInfo> shielded;
    // Ten occupants, numbers 20 to 29, fill the ten places, and each shield runs for another ten
    // minutes. No place is free and no holder can be fought.
    for (int no = 20; no < 30; ++no) shielded.push_back(Occupant(no, At(600)));
    WorldMapIslandInformation* w = Open(1, Page(10, shielded));
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->infoStatus), "[FFEBAB]상태:[-] [FF4949]점령 불가[-]");
    w->OnClick_ShowTab2();
    EXPECT_FALSE(Enabled(w->buttonFightWithMonster));

    stack->CloseMessageBox(eMessageBoxResult::Close);
    // One of the ten places is free, so the guardian can be fought. The count decides this, as the
    // page carries no rows.
    w = Open(1, Page(9, {}));
    w->OnClick_ShowTab2();
    EXPECT_TRUE(Enabled(w->buttonFightWithMonster));
    EXPECT_EQ(Text(w->monsterFightStatus), "[FFEBAB]상태:[-] 전투 가능");
}

// The fights' checks before any request; then the server's refusal of the guardian fight (an OK box, the
// button kept off) told from a request that never reached it (a toast, the button back), neither spending
// a ticket; a refused player fight gives the row's button back.
TEST_F(IslandScreenTest, FightsAreCheckedFirstAndARefusalIsToldFromAConnectionError) {
    Season(86400);
    WorldMapIslandInformation* w = Open(1, Page(3, {Occupant(11, At(-1))}));
    ASSERT_TRUE(w);
    w->OnClick_ShowTab2();
    Frames(10);
    WorldMapIslandInformationUserItem* row = Rows(w).at(0);

    // The tickets are there, so the missing participation alone stops the fight. The player is
    // sent to the formation window to join.
    save->participateIsland = false;
    save->islandTicket = 3;
    w->OnClick_FightWithMonster();
    EXPECT_EQ(CenterToast(), "먼저 자원섬 점령전에 참여를 결정해야합니다.");
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::IslandBattleFormation));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    save->participateIsland = true;
    save->islandTicket = 0;
    // The plus sign turns each lambda into a plain function pointer. Both then have the same type
    // and fit into one list, so the guardian and the player fight run through the same checks.
    for (auto fight : {+[](WorldMapIslandInformation* i, WorldMapIslandInformationUserItem*) { i->OnClick_FightWithMonster(); },
                       +[](WorldMapIslandInformation*, WorldMapIslandInformationUserItem* r) { r->OnClick_Fight(); }}) {
        Toast::Instance()->worldLabel->SetText("");
        fight(w, row);
        EXPECT_EQ(WorldMapToast(), "자원섬 티켓이 없습니다.");
        EXPECT_TRUE(Enabled(w->buttonFightWithMonster));  // nothing was sent
        EXPECT_TRUE(Enabled(row->fightButton));
    }

    // Offline here: the check never reaches the server.
    save->islandTicket = 3;
    Toast::Instance()->worldLabel->SetText("");
    w->OnClick_FightWithMonster();
    EXPECT_EQ(WorldMapToast(), Toast::GetMessage(eToastMessage::NeedToConnect));
    // Keeps the comparison above from passing with two empty texts, since the label was cleared
    // before the fight.
    EXPECT_FALSE(WorldMapToast().empty());
    EXPECT_TRUE(Enabled(w->buttonFightWithMonster));
    EXPECT_EQ(Text(w->monsterFightStatus), "[FFEBAB]상태:[-] 전투 가능");
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));

    // The server's answer refuses it.
    w->OnResult(eServerAPIType::CheckIslandCanFightWithMonster, eServerResult::ERROR, std::string("island full"));
    EXPECT_EQ(OKText(),
              "다른 플레이어들에 의해 모두 점령되어 몬스터와 전투를 할 수 없습니다.\n점령 중인 다른 플레이어와 전투를 통해 점령을 "
              "시도하세요.");
    EXPECT_FALSE(Enabled(w->buttonFightWithMonster));
    EXPECT_EQ(Text(w->monsterFightStatus), "[FFEBAB]상태:[-] [FF4949]전투 불가[-]");
    stack->CloseMessageBox(eMessageBoxResult::Confirm);

    row->OnClick_Fight();
    // A failed player fight shows the general error toast and not the connection toast of the
    // guardian check.
    EXPECT_EQ(WorldMapToast(), Toast::GetMessage(eToastMessage::OccurError));
    EXPECT_TRUE(Enabled(row->fightButton));
    EXPECT_EQ(save->islandTicket, 3);  // no refusal spent a ticket
}

// Against the local server: a guardian fight asked for as the island fills is refused by the server (an OK
// box, the button kept off); asked for once the server is gone, it is a connection error (the button back).
class IslandGuardianCheckTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        GameUI::RegisterTemplates();
        WorldMapDungeonScene::RegisterTemplates();
        GameUI::Build();
        userNo = LoadAccount();
        MakePlayer(userNo);
        GameManager::inited = true;
        testsupport::SetCurrentMission(eMissionID::Max);
        // Taking part and holding tickets lets the fight pass the local checks, so that the
        // request is really sent.
        UserSaveData& save = DataManager::Instance()->userData->userSaveData;
        save.participateIsland = true;
        save.islandTicket = 3;
    }
    void TearDown() override {
        MessageBoxManager::depth = 0;
        ServerFixture::TearDown();
    }
    // `count` other players hold island 1 this season.
    void Holders(int count) {
        // Fills the island in three steps: the test's account captures it through the API, its
        // holder row is copied to players from 900 on, and the own row is deleted. The copies take
        // season and time from the real capture, so the own row may go only after them.
        RequestIslandInfo island1;
        island1.level = 1;
        // The server takes a capture only after a guardian fight; the test's own account stands in for it.
        const int64_t season = devserver::IslandSeasonNow(server.store());
        server.store().Locked([&](devserver::DevSql& sql) {
            // The update on conflict lets Holders run more than once in a test, since the account
            // then already has a fight row.
            return sql.Run("INSERT INTO island_guardian_fights (userNo, season, islandLevel) VALUES (?1, ?2, 1)"
                           "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season, islandLevel = 1",
                           {static_cast<int64_t>(userNo), season});
        });
        Recorder took;
        www()->CallServerAPI(&took, eServerAPIType::RequestIslandDomination, island1.ToJson());
        ASSERT_TRUE(Wait(took));
        ASSERT_EQ(took.calls[0].result, eServerResult::OK);
        server.store().Locked([&](devserver::DevSql& sql) {
            // Players who already hold a place are skipped. After Holders(9) has placed 900 to
            // 908, Holders(10) adds only 909.
            for (int64_t no = 900; no < 900 + count; ++no)
                sql.Run("INSERT OR IGNORE INTO island_holders (userNo, season, islandLevel, since)"
                        "  SELECT ?1, season, islandLevel, since FROM island_holders WHERE userNo = ?2",
                        {no, static_cast<int64_t>(userNo)});
            return sql.Run("DELETE FROM island_holders WHERE userNo = ?1", {static_cast<int64_t>(userNo)});
        });
    }
    int userNo = 0;
};

TEST_F(IslandGuardianCheckTest, TheServersRefusalIsToldFromAConnectionError) {
    Holders(9);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Opened directly with level 1 as its argument, without the map screen that the other fixture
    // uses.
    stack->Show(nullptr, eMessageBoxType::WorldMapIslandInformation, 1);
    auto* w = stack->GetPopupObject(eMessageBoxType::WorldMapIslandInformation)->GetComponent<WorldMapIslandInformation>();
    ASSERT_TRUE(RunUntil([&] { return w->isEnable; }));
    EXPECT_EQ(w->islandInfo->currentUserCount, 9);
    w->OnClick_ShowTab2();
    // Nine of ten places are taken, so the window lets the guardian be fought.
    ASSERT_TRUE(w->buttonFightWithMonster->isEnabled());

    Holders(10);  // the last place is taken meanwhile
    // The window still works from the nine holders it loaded, so it sends the request and the
    // server is the one to refuse.
    w->OnClick_FightWithMonster();
    EXPECT_FALSE(w->buttonFightWithMonster->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return stack->IsShowMessageBox(eMessageBoxType::SimpleOK); }));
    EXPECT_FALSE(w->buttonFightWithMonster->isEnabled());
    stack->CloseMessageBox(eMessageBoxResult::Confirm);

    // The refusal leaves the button off, so it is switched on by hand for the second attempt.
    w->buttonFightWithMonster->SetIsEnabled(true);
    server.Stop();
    w->OnClick_FightWithMonster();
    // The button coming back is the sign of a connection error. The wait has a longer limit, as a
    // request to a stopped server may take a while to fail.
    ASSERT_TRUE(RunUntil([&] { return w->buttonFightWithMonster->isEnabled(); }, 20));
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapIslandInformation));
    EXPECT_EQ(DataManager::Instance()->userData->userSaveData.islandTicket, 3);
}

}  // namespace
