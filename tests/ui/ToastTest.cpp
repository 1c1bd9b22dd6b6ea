/*
 * Checks how toasts appear, wait and go: plain ones leave on a timer, event messages scroll
 * through a bar in order, and the pause notice waits for a touch. Tests call the static Show
 * functions, advance the game by frames or seconds, and then read the labels, visibility and queue
 * of the single Toast instance. Game state decides whether a message is shown, dropped or passed
 * to the tip ticker, so several tests set those shared flags first.
 */
#include "GameUiFixture.h"

#include "ui/TipMassageManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

namespace {

class ToastTest : public GameUiFixture {
protected:
    Toast* toast() const { return Toast::Instance(); }
    bool NormalShown() const { return toast()->normalMessage->activeSelf(); }
    std::string NormalText() const { return toast()->normalLabel->text(); }
    bool BarShown() const { return toast()->eventMessage->activeSelf(); }
};

}  // namespace

// The second toast comes at 2.0 s. At 4.0 s the first one's 2.3 s are long over, but only 2.0 s of
// the new time have passed; at 4.4 s that has run out too.
TEST_F(ToastTest, AToastGoesAfterItsTimeAndANewOneRestartsIt) {
    Toast::Show(eToastType::NormalMessage, "하나", 0, 2.3f);
    Seconds(2.0);
    EXPECT_TRUE(NormalShown());
    Toast::Show(eToastType::NormalMessage, "둘", 0, 2.3f);
    EXPECT_EQ(NormalText(), "둘");
    Seconds(2.0);
    EXPECT_TRUE(NormalShown()) << "the timer started again";
    Seconds(0.4);
    EXPECT_FALSE(NormalShown());

    Toast::Show(eToastType::CenterMessage, "가운데", 0, 2.3f);
    EXPECT_TRUE(toast()->centerMessage->activeSelf());
    Toast::Show(eToastType::NormalMessage, "셋", 0, 2.3f);
    EXPECT_FALSE(toast()->centerMessage->activeSelf()) << "one plain toast at a time";
}

// The 60 passed in doesn't lengthen the stay, which remains 2.3 s.
TEST_F(ToastTest, FixedMessagesAlwaysStayTheConventionalTime) {
    Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 60);
    EXPECT_EQ(NormalText(), "인터넷 연결을 확인하세요.");
    EXPECT_FLOAT_EQ(toast()->waitForHideTime, 2.3f);
    Seconds(2.5);
    EXPECT_FALSE(NormalShown());
    // A number without a message gives an empty text instead of failing.
    EXPECT_EQ(Toast::GetMessage(static_cast<eToastMessage>(9)), "");
    EXPECT_EQ(Toast::GetMessage(eToastMessage::SentItemToMail), "아이템이 우편함으로 발송되었습니다.");
}

TEST_F(ToastTest, ThePauseNoticeStaysUntilTheScreenIsTouchedAndTheTouchResumes) {
    ui->SetPauseByIcon(true);
    EXPECT_TRUE(ui->IsPause());
    EXPECT_EQ(NormalText(), "게임이 일시 정지 되었습니다.");
    // Far beyond the usual 2.3 s, so the notice isn't on the timer.
    Seconds(30);
    EXPECT_TRUE(NormalShown());
    // The point lies near a corner, away from any particular button: touching the screen is enough
    // to resume.
    engine::Input::InjectPointerDown({10, 10});
    Frames(2);
    EXPECT_FALSE(ui->IsPause());
    EXPECT_EQ(NormalText(), "게임 일시 정지가 해제 되었습니다.");
    EXPECT_FLOAT_EQ(toast()->waitForHideTime, 2.3f);
}

TEST_F(ToastTest, NothingShowsBeforeTheGameStartsOrInARaid) {
    GameManager::inited = false;
    Toast::Show(eToastType::NormalMessage, "a", 0, 2.3f);
    EXPECT_FALSE(NormalShown());
    GameManager::inited = true;
    GameManager::Instance()->currentGameType = eGameType::Raid;
    Toast::Show(eToastType::NormalMessage, "a", 0, 2.3f);
    Toast::Show(eToastType::EventMessage, "b", 1, 2.3f);
    EXPECT_FALSE(NormalShown());
    // The raid's event message is dropped, not kept for later.
    EXPECT_TRUE(toast()->userMessageQueue.empty());
}

TEST_F(ToastTest, EventMessagesScrollOneAfterAnotherInArrivalOrder) {
    // The texts must differ, because the loop below recognises a new message by the change of
    // text.
    for (const char* text : {"첫째", "둘째", "셋째"}) Toast::Show(eToastType::EventMessage, text, 5, 2.3f);
    std::vector<std::string> seen;
    // Runs until all three were seen and the bar has gone; the limit of 2,400 frames keeps a stuck
    // bar from hanging the test.
    for (int i = 0; i < 60 * 40 && (seen.size() < 3 || BarShown()); ++i) {
        Frames(1);
        const std::string& text = toast()->eventLabel->text();
        if (toast()->startedAnimatingUserMessage && (seen.empty() || seen.back() != text)) seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"첫째", "둘째", "셋째"}));
    EXPECT_FALSE(BarShown()) << "the bar goes once the last has left";
    // The label has travelled past the mirror image of its starting position, so the last text
    // scrolled out completely.
    EXPECT_LT(toast()->eventLabel->transform().localPosition().x, -toast()->initPosX);
}

// The event message at 2.0 s gives the visible toast a fresh 2.3 s: still there at 4.0 s, gone at
// 4.5 s.
TEST_F(ToastTest, AnEventMessageRestartsTheTimerOfAVisibleToast) {
    Toast::Show(eToastType::NormalMessage, "보임", 0, 2.3f);
    Seconds(2.0);
    Toast::Show(eToastType::EventMessage, "이벤트", 5, 2.3f);
    Seconds(2.0);
    EXPECT_TRUE(NormalShown());
    Seconds(0.5);
    EXPECT_FALSE(NormalShown());
}

TEST_F(ToastTest, EventMessagesAreDroppedWhileTheHeroEncyclopediaIsUpOrGoToTheTicker) {
    AllHeroList::isShow = true;
    Toast::Show(eToastType::EventMessage, "영웅", 5, 2.3f);
    EXPECT_TRUE(toast()->userMessageQueue.empty());
    // Lowered again so that the second message is turned away from the bar by the setting alone.
    AllHeroList::isShow = false;
    engine::Settings::SetInt("ShowEventMessage", 1);
    Toast::Show(eToastType::EventMessage, "티커", 5, 2.3f);
    EXPECT_TRUE(toast()->userMessageQueue.empty());
    ASSERT_EQ(TipMassageManager::Instance()->eventMessageList.size(), 1u);
    EXPECT_EQ(TipMassageManager::Instance()->eventMessageList[0].message, "티커");
}

TEST_F(ToastTest, TouchingTheEventBarOpensThatPlayersProfileUnlessItIsOnTop) {
    Toast::Show(eToastType::EventMessage, "이벤트", 77, 2.3f);
    Frames(1);
    toast()->OnClick_EventMessage();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo));
    // If a second profile were opened, the depth would be 2.
    toast()->OnClick_EventMessage();
    EXPECT_EQ(MessageBoxManager::depth, 1) << "not opened again";

    stack->CloseAll();
    // The check for a profile already on top has to recognise this second window kind as well, so
    // both touches are repeated.
    DataManager::settedMainServer = 30;  // the profile opens as ShowUserInfo2 here
    toast()->OnClick_EventMessage();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo2));
    toast()->OnClick_EventMessage();
    EXPECT_EQ(MessageBoxManager::depth, 1);
}
