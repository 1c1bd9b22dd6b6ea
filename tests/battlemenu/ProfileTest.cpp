// The profile window: another player's fetched record, its lines by server group, the badges, the block
// button, the practice match price and start, respect once a day, and the fight's record left alone.
#include "battle/GameManager.h"
#include "battlemenu/BattleMenuScene.h"
#include "battlemenu/CurrentPvPInfo.h"
#include "battlemenu/ShowUserInfo.h"
#include "codec/Json.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "player/SaveData.h"
#include "social/BlockListManager.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// The record the server sends for another player: a profile with no heroes placed and no runes.
SaveDataClass RecordOf(int userNo, const std::string& nickname, int forestStage = 1) {
    // The record takes the same road as a save: a UserData is filled, written to JSON by SaveData
    // and read back as a SaveDataClass. Fields not set here keep the defaults of a new UserData.
    // The level-up power of 1234 turns up again in the expected texts of the server group test.
    UserData other;
    other.SetClearedRealMaxStageLevel(eStageMode::Forest, forestStage);
    other.userSaveData.limitReinforceLevel = 4;
    // The loop variable is a reference, as a copy would leave the rankings unchanged. The badges
    // write 9999 as "-".
    for (int& r : other.userSaveData.myPvPInfo.ranking) r = 9999;  // ranked nowhere
    other.userSaveData.no = userNo;
    other.userSaveData.nickName = nickname;
    other.userSaveData.server = 5;
    other.userSaveData.levelUpPower = 1234;
    SaveData writer;
    SaveDataClass record;
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and cannot be used
    // in a function that returns one. A failed read is reported and the record handed back as it
    // is.
    EXPECT_TRUE(codec::FromJsonText(writer.ToJson(other), record));
    return record;
}

// The profile is built without the UI root and its camera, so these cases try its rules through its
// handlers; the practice button is touched on a loaded game in BattleMenuSideRoad.
class ProfileTest : public HudTest {
protected:
    // The player is number 7, so opening 7 shows the own profile, while 50, 60 and 61 in the tests
    // are other players.
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        BattleMenuScene::RegisterTemplates();
        user->userSaveData.no = 7;
        user->userSaveData.nickName = "Me";
    }
    // UpdateAsset adds to the amount, so the difference to the wanted total is passed; setting 0
    // while holding 100 passes -100.
    void SetHeld(eAssetType asset, int64_t amount) { data->UpdateAsset(asset, amount - data->GetAssetAmount(asset)); }
    // Opens another player's profile and answers its request with that player's record.
    ShowUserInfo* OpenOther(int userNo, const std::string& nickname, int forestStage = 1) {
        MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::ShowUserInfo, userNo, 0, eUserInfoType::Normal);
        ShowUserInfo* w = Profile();
        if (!w) return nullptr;
        // The reply is handed straight to the window in place of a server's answer. The std::any
        // must hold a SaveDataClass, and the record must carry the number the window was opened
        // for, as a reply for someone else is dropped.
        w->OnResult(eServerAPIType::GetUserInfo, eServerResult::OK, std::any(RecordOf(userNo, nickname, forestStage)));
        engine::Engine::RunSeconds(0.2);  // the content lines come 0.1 s after filling
        return w;
    }
    // The profile can be open under either of two box types, so the second is tried when the first
    // is missing or inactive. The result is null when neither is showing.
    static ShowUserInfo* Profile() {
        MessageBoxManager* stack = MessageBoxManager::Instance();
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::ShowUserInfo);
        if (!go || !go->activeSelf()) go = stack->GetPopupObject(eMessageBoxType::ShowUserInfo2);
        return go && go->activeSelf() ? go->GetComponent<ShowUserInfo>() : nullptr;
    }
};

TEST_F(ProfileTest, TheLinesFollowTheServerGroup) {
    struct Case {
        int mainServer;
        std::string respect, limit, powerEnd;
        bool switchShown;
    };
    // Servers 5 and 1 share the same lines and differ in the switch button. Servers 11 and 16
    // replace the PvP and drop lines with level-up power and reinforcement, and add the power to
    // the team line.
    const Case cases[] = {
        {5, "시즌 PvP 최고 성적: 브론즈2", "월드맵 던전 추가 드랍율: +0%", "", true},
        {1, "시즌 PvP 최고 성적: 브론즈2", "월드맵 던전 추가 드랍율: +0%", "", false},
        {11, "레벨업 파워: 1234, 총 아이템 강화 레벨(S): 0", "S급 아이템 강화 한계 레벨: 15 레벨", ", 레벨업 파워: 1234", true},
        {16, "레벨업 파워: 1234, 총 아이템 강화 레벨(S): 0", "S급 아이템 강화 한계 레벨: 15 레벨", ", 레벨업 파워: 1234", true},
    };
    for (const Case& c : cases) {
        // The server is set before the profile opens, since the lines are written while it fills.
        DataManager::settedMainServer = c.mainServer;
        ShowUserInfo* w = OpenOther(60, "Rival");
        ASSERT_NE(w, nullptr) << c.mainServer;
        EXPECT_EQ(w->respect->text(), c.respect) << c.mainServer;
        EXPECT_EQ(w->limitReinforceLevel->text(), c.limit) << c.mainServer;
        const std::string power = w->userTeamBattlePower->text();
        // rfind with position 0 can match only at the start, so this checks that the text begins
        // with the prefix.
        EXPECT_EQ(power.rfind("팀 전투력: ", 0), 0u) << power;
        // ends_with is true of any text when the ending is empty, so the servers without an ending
        // need this separate check that the level-up part is absent.
        if (c.powerEnd.empty()) {
            EXPECT_EQ(power.find("레벨업"), std::string::npos) << power;
        } else {
            EXPECT_TRUE(power.ends_with(c.powerEnd)) << power;
        }
        EXPECT_EQ(w->switchButtonContainer->activeSelf(), c.switchShown) << c.mainServer;
        EXPECT_EQ(w->userNickname->text(), "Rival");
        EXPECT_EQ(w->maxStage->text(), "최고 클리어 스테이지: 1");
        EXPECT_TRUE(w->buttonTestMatch->isEnabled());
        EXPECT_FALSE(w->buttonRespectObject->activeSelf()) << "hidden once filled";
        EXPECT_FALSE(w->buttonRespectListObject->activeSelf());
        // Closed before the next case so that its profile is opened and filled again for the new
        // server.
        MessageBoxManager::Instance()->CloseAll();
    }
}

TEST_F(ProfileTest, TheDailyBadgeFollowsTheShownPlayersForestStage) {
    struct Case {
        int stage;
        ePvPType type;
        const char* title;
    };
    // The limits are 1000, 5000, 20000 and 100000 cleared stages, and the limit itself already
    // belongs to the higher class: 999 is beginner and 1000 intermediate, 99999 is master and
    // 100000 pro.
    for (const Case& c : {Case{999, ePvPType::BeginnerDaily, "일일 초보자 PvP"}, Case{1000, ePvPType::IntermediateDaily, "일일 중수 PvP"},
                          Case{4999, ePvPType::IntermediateDaily, "일일 중수 PvP"}, Case{5000, ePvPType::ExpertDaily, "일일 숙련자 PvP"},
                          Case{20000, ePvPType::MasterDaily, "일일 마스터 PvP"}, Case{99999, ePvPType::MasterDaily, "일일 마스터 PvP"},
                          Case{100000, ePvPType::ProDaily, "일일 프로 PvP"}}) {
        EXPECT_EQ(ShowUserInfo::GetDailyPvPType(c.stage), c.type) << c.stage;
        EXPECT_EQ(ShowUserInfo::GetDailyPvPTitle(c.stage), c.title) << c.stage;
    }
    // Stage 20000 goes into the rival's record, not the viewer's, so the master title shows whose
    // stage the badge follows.
    ShowUserInfo* w = OpenOther(60, "Rival", 20000);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPvPInfo[3]->title->text(), "일일 마스터 PvP");
    EXPECT_EQ(w->currentPvPInfo[0]->title->text(), "스테이지 클리어");
    // The record's ranking of 9999 stands for no rank: the number becomes a dash and the suffix
    // stays empty.
    EXPECT_EQ(w->currentPvPInfo[2]->ranking->text(), "-") << "not ranked";
    EXPECT_EQ(w->currentPvPInfo[2]->rankingInfo->text(), "");
}

TEST_F(ProfileTest, TheBadgeWritesItsRankingWithItsSuffix) {
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    CurrentPvPInfo* badge = w->currentPvPInfo[1].get();
    struct Case {
        int ranking;
        const char* shown;
        const char* suffix;
    };
    for (const Case& c : {Case{1, "1", "st"}, Case{2, "2", "nd"}, Case{3, "3", "rd"}, Case{4, "4", "th"}, Case{11, "11", "th"},
                          Case{12, "12", "th"}, Case{13, "13", "th"}, Case{21, "21", "th"}, Case{9999, "-", ""}}) {
        // The same badge is filled again for each ranking, so Init has to overwrite both texts,
        // including clearing the suffix for 9999.
        badge->Init(eRankGrade::Gold1, "시즌 PvP", 12345, c.ranking, w, false);
        EXPECT_EQ(badge->ranking->text(), c.shown) << c.ranking;
        EXPECT_EQ(badge->rankingInfo->text(), c.suffix) << c.ranking;
    }
    EXPECT_EQ(badge->rating->text(), "12345");
    // As the stage clear badge, with the last argument true, the same 12345 is written with a
    // thousands separator.
    badge->Init(eRankGrade::Gold1, "스테이지 클리어", 12345, 1, w, true);
    EXPECT_EQ(badge->rating->text(), "12,345");
}

TEST_F(ProfileTest, ThePracticeMatchIsPricedByTheViewersOwnForestStage) {
    // The price steps up at 100 and 500: 99 pays 1 jewel, 100 and 499 pay 5, and 500 pays 10. The
    // first entry names the pair type, which the plain braces after it take over.
    for (const auto& [stage, price] : {std::pair{99, "1"}, {100, "5"}, {499, "5"}, {500, "10"}}) {
        // The viewer's stage is changed while the rival's stays at 1, so a price taken from the
        // shown player would be the same each time and fail.
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, stage);
        ShowUserInfo* w = OpenOther(60, "Rival");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->testMatchNeedAmount->text(), price) << stage;
        MessageBoxManager::Instance()->CloseAll();
    }
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 99);
    // At stage 99 the price is 1, so no jewels is just too little: the profile must stay open and
    // the game type must not change.
    SetHeld(eAssetType::Jewel, 0);
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    w->OnClick_TestMatch();
    EXPECT_EQ(Profile(), w) << "short of the price: nothing happens";
    EXPECT_NE(GameManager::Instance()->currentGameType, eGameType::TestMatch);

    // Exactly the price is enough. The jewel is spent, the match type set and the profile closed.
    SetHeld(eAssetType::Jewel, 1);
    w->OnClick_TestMatch();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::TestMatch);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());
    // Starting the match is what puts the shown player's record into otherUserData; opening a
    // profile alone leaves it as it was.
    ASSERT_NE(data->otherUserData, nullptr);
    EXPECT_EQ(data->otherUserData->GetUserNo(), 60) << "the match fights the shown player";
}

// A practice match from a profile opened during another battle would drop that battle unfinished.
TEST_F(ProfileTest, NoPracticeMatchWhileABattleOtherThanTheLadderRuns) {
    GameManager* game = GameManager::Instance();
    // 100 jewels cover the highest price tested above, 10, so a refusal below cannot come from a
    // lack of jewels.
    SetHeld(eAssetType::Jewel, 100);
    const struct {
        eGameType running;
        bool enabled;
    } cases[] = {{eGameType::PvP, false}, {eGameType::BasementDungeon, false}, {eGameType::GuildHeadHeroBattle, false},
                 {eGameType::Stage, true}};
    for (const auto& c : cases) {
        // The running battle is set before the profile opens, since the button's state is read
        // right after opening.
        game->currentGameType = c.running;
        ShowUserInfo* w = OpenOther(60, "Rival");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->buttonTestMatch->isEnabled(), c.enabled) << static_cast<int>(c.running);
        if (!c.enabled) {
            // Both ways in are tried: the disabled button, and then the handler called directly,
            // which has to make the check on its own. Neither may change the running battle or
            // take a jewel.
            w->buttonTestMatch->OnClick();
            w->OnClick_TestMatch();  // nor through the handler itself
            EXPECT_EQ(game->currentGameType, c.running);
            EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 100);
        }
        MessageBoxManager::Instance()->CloseAll();
    }
    game->currentGameType = eGameType::Stage;
}

// The limit is a full 24 hours since the last respect, not a change of date: one second short is
// refused although the stored time lies on the day before.
TEST_F(ProfileTest, RespectIsOncePerDayAndPaysTenHonorPoints) {
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    // Starting from 0 lets the amount held show the gain directly.
    SetHeld(eAssetType::HonorPoint, 0);
    user->userSaveData.respectTime = "2024-03-09 12:00:01";  // 86,399 s before now
    w->OnClick_RespectUser();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 0);
    EXPECT_EQ(user->userSaveData.respectTime, "2024-03-09 12:00:01");

    user->userSaveData.respectTime = "2024-03-09 12:00:00";  // exactly a day
    // The accepted respect pays 10 and stores the present time. That restarts the wait, so the
    // next press pays nothing and the progress bar stands at 0.
    w->OnClick_RespectUser();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 10);
    EXPECT_EQ(user->userSaveData.respectTime, Util::Now());
    w->OnClick_RespectUser();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 10) << "not twice on one day";
    EXPECT_FLOAT_EQ(w->buttonRespectProgress->fillAmount(), 0.0f);
}

TEST_F(ProfileTest, AFetchedProfileLeavesTheFightsRecordAlone) {
    // The fight's opponent is stored first, as player 50. The profile of player 60 must keep its
    // fetched record apart from it, because the units in the battle read this one.
    data->SetOtherUserData(RecordOf(50, "Opponent"));
    const UserData* fight = data->otherUserData.get();
    ShowUserInfo* w = OpenOther(60, "[FF0000]Red");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(data->otherUserData.get(), fight) << "the units' record is not replaced";
    EXPECT_EQ(fight->GetUserNo(), 50);
    ASSERT_NE(w->GetShownUser(), nullptr);
    EXPECT_EQ(w->GetShownUser()->GetUserNo(), 60);
    EXPECT_EQ(w->userNickname->text(), "[FF0000]Red");
    // With encoding on, the label would take [FF0000] as a colour and hide it. Off, the nickname
    // appears as typed.
    EXPECT_FALSE(w->userNickname->supportEncoding()) << "a nickname shows no markup";

    // A late reply for another player is dropped.
    w->OnResult(eServerAPIType::GetUserInfo, eServerResult::OK, std::any(RecordOf(61, "Late")));
    // The window was opened for 60 and the reply carries 61, so the number in the record decides
    // whether it is used.
    EXPECT_EQ(w->GetShownUser()->GetUserNo(), 60);

    // Reopening with the cached flag for the fight's opponent needs no request.
    MessageBoxManager::Instance()->CloseAll();
    // 50 is the number of the record in otherUserData, so the flag lets the window show it at
    // once; no reply is handed in here.
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::ShowUserInfo, 50, true);
    ASSERT_NE(Profile(), nullptr);
    // Comparing the pointers shows that the window uses the fight's record itself, not a copy.
    EXPECT_EQ(Profile()->GetShownUser(), fight);
}

TEST_F(ProfileTest, TheBlockButtonFlipsAtOnceAndTheListIsPerAccount) {
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    // The button names what a press will do, so it offers blocking while the player is not blocked
    // and unblocking afterwards.
    EXPECT_EQ(w->buttonBlockText->text(), "차단 하기");
    EXPECT_TRUE(w->blockContainer->activeSelf());
    w->OnClick_Block();
    EXPECT_EQ(w->buttonBlockText->text(), "차단 해제");
    EXPECT_FALSE(w->blockIconContainer->activeSelf());
    ASSERT_EQ(BlockListManager::Instance()->GetBlockList().size(), 1u);
    EXPECT_EQ(BlockListManager::Instance()->GetBlockList()[0].nickname, "Rival");
    // The list is looked for in the settings straight after the press, so it is not lost if the
    // game ends before the window closes.
    EXPECT_NE(engine::Settings::GetString(BlockListManager::GetKey()).find("\"userNo\":60"), std::string::npos) << "stored at once";

    // The list is chosen by the MainServer setting when it is asked for. With 6 set, player 60 is
    // not found; back on 0 the stored list is found again with no further step.
    engine::Settings::SetInt("MainServer", 6);  // another main server on the same phone
    EXPECT_FALSE(BlockListManager::Instance()->IsInBlockList(60));
    engine::Settings::SetInt("MainServer", 0);
    EXPECT_TRUE(BlockListManager::Instance()->IsInBlockList(60));
    w->OnClick_Block();
    EXPECT_EQ(w->buttonBlockText->text(), "차단 하기");
    EXPECT_FALSE(BlockListManager::Instance()->IsInBlockList(60));
}

TEST_F(ProfileTest, TheOwnProfileOpensWithoutARequest) {
    // 1234 is large enough to show the thousands separator in the stage line below.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1234);
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::ShowUserInfo, 7);  // main server 0: the own one
    ShowUserInfo* w = Profile();
    ASSERT_NE(w, nullptr);
    // The pointer is the player's own live data, available before any reply and without a copy.
    EXPECT_EQ(w->GetShownUser(), user);
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(w->maxStage->text(), "최고 클리어 스테이지: 1,234");
    // What makes no sense against oneself is off: the practice match is disabled and the block
    // part hidden, while the portrait can be changed.
    EXPECT_FALSE(w->buttonTestMatch->isEnabled());
    EXPECT_TRUE(w->portraitChange->activeSelf());
    EXPECT_FALSE(w->blockContainer->activeSelf());
}

TEST_F(ProfileTest, TheHeroDetailOpensOnTheItemViewAndTheBackKeyClosesItFirst) {
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    const UserData* rival = w->GetShownUser();
    ASSERT_NE(rival, nullptr);
    // The heroes come from the team formation the shown player has selected.
    const auto heroes = rival->userCharacterData.GetAllocatedCharacterList(rival->userSaveData.teamFormatinoIndex);
    // An ASSERT, since heroes[0] is used below and reading it from an empty list would be
    // undefined.
    ASSERT_FALSE(heroes.empty());
    w->ShowCharacterInfo(heroes[0]);
    EXPECT_TRUE(ShowUserInfo::IsShowCharacterInfo());
    EXPECT_FALSE(w->buttonObject->activeSelf()) << "the button row hides under the panel";
    EXPECT_EQ(w->currentShowInfoType, eShowInfoType::Inventory);
    EXPECT_EQ(w->switchButtonLabel->text(), "스킬");
    // The switch button names the view it leads to, not the one shown: on the items it reads
    // skills, and after the press the reverse.
    w->OnClick_SwitchShowInfoType();
    EXPECT_EQ(w->currentShowInfoType, eShowInfoType::Skill);
    EXPECT_EQ(w->switchButtonLabel->text(), "아이템");

    // The flag is shared by the whole program, so it is cleared first to make the next check speak
    // for this press alone.
    ToolTip::shown = false;
    w->currentPvPInfo[0]->OnClick_Badge();
    EXPECT_FALSE(ToolTip::shown) << "the badges wait while the panel is open";

    // A static call that finds the open profile by itself. It closes the hero panel but leaves the
    // profile open, with its button row back and its badges answering again.
    ShowUserInfo::CloseCharacterInfo();  // what the back key does first
    EXPECT_FALSE(w->IsShowCharacterInfoPanel());
    EXPECT_TRUE(w->buttonObject->activeSelf());
    w->currentPvPInfo[0]->OnClick_Badge();
    EXPECT_TRUE(ToolTip::shown);
    // The panel was closed on the skill view, so starting on the items shows that the last choice
    // is not kept.
    w->ShowCharacterInfo(heroes[0]);
    EXPECT_EQ(w->currentShowInfoType, eShowInfoType::Inventory) << "each opening starts on the items";
}

TEST_F(ProfileTest, TheGuildButtonOfAPlayerWithoutAGuildDoesNothing) {
    ShowUserInfo* w = OpenOther(60, "Rival");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->guildMarkContainer->activeSelf());
    w->OnClick_GuildInfo();
    // The profile is still the current box, so no guild window was opened above it.
    EXPECT_EQ(MessageBoxManager::Instance()->GetCurrentMessageBoxType(), eMessageBoxType::ShowUserInfo);
}

TEST_F(ProfileTest, TheRespectLogButtonClosesTheProfileAndOpensTheLog) {
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::ShowUserInfo, 7);
    ShowUserInfo* w = Profile();
    ASSERT_NE(w, nullptr);
    w->OnClick_RespectLog();
    // The profile closes and the log opens over some time, so the log is looked for after a wait.
    engine::Engine::RunSeconds(0.6);
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::RespectLog));
}

TEST_F(ProfileTest, TheBasementOpponentsPortraitShowsTheFoughtRecordWithoutARequest) {
    data->SetOtherUserData(RecordOf(50, "Opponent"));
    // The opponent's record has to be in otherUserData before this call. No reply is handed in
    // afterwards, so the nickname read below can come only from the record already held.
    GameManager::Instance()->OnClick_BasementOpponentInfo();
    ShowUserInfo* w = Profile();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetShownUser(), data->otherUserData.get());
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(w->userNickname->text(), "Opponent");
}

}  // namespace
