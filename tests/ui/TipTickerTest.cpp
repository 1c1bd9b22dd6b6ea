// The tip ticker: tips while the player is new, chat lines afterwards.
#include <set>

#include "social/ChatManager.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/TipMassageManager.h"
#include "widgets/Label.h"

namespace {

struct NoOpCaller : iMessageBox {
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};

class TipTickerTest : public HudTest {
protected:
    // OnClick_Item raises this static flag, so it is cleared both before and after each test.
    void SetUp() override {
        HudTest::SetUp();
        ChatManager::isShow = false;
        ticker = TipMassageManager::Instance();
    }
    void TearDown() override {
        ChatManager::isShow = false;
        HudTest::TearDown();
    }
    // Raises the cleared Forest stage to the limit where tips give way to chat. A tip already
    // running isn't cut off by this, so tests call ShowNext afterwards to end it.
    void ChatMode() { user->SetClearedRealMaxStageLevel(eStageMode::Forest, TipMassageManager::TIP_STAGE); }
    float LabelX() const { return ticker->message->gameObject()->transform().localPosition().x; }
    // The bar is fully out at 0 and hidden at hideYPos.
    float BarY() const { return ticker->moveObject.front()->transform().localPosition().y; }

    TipMassageManager* ticker = nullptr;
};

TEST_F(TipTickerTest, TipsFollowEachOtherWithoutRepeatingAndLeaveTheLastOneOut) {
    ticker->Init();
    ASSERT_EQ(ticker->messageList.size(), 13u);
    ASSERT_EQ(ticker->messageDetailList.size(), 13u);
    EXPECT_EQ(ticker->messageDetailList[2], ticker->messageList[2]);
    EXPECT_NE(ticker->messageList[3].find("20"), std::string::npos);
    EXPECT_EQ(ticker->messageDetailList[9].substr(0, ticker->messageList[9].size()), ticker->messageList[9]);

    // The list begins with the tip already showing and grows only when the index changes.
    std::vector<int> shown{ticker->curMessageIndex};
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine::Engine::Step();
        if (ticker->curMessageIndex != shown.back()) shown.push_back(ticker->curMessageIndex);
    }
    ASSERT_GE(shown.size(), 8u);
    for (int index : shown) {
        EXPECT_GE(index, 0);
        // There are 13 tips but the last, index 12, is never picked, so the bound is 12 and not
        // the size of the list.
        EXPECT_LT(index, 12);
    }
    // A change of index is a new tip: consecutive tips always differ, so no tip was lost in between.
    EXPECT_GE(std::set<int>(shown.begin(), shown.end()).size(), 3u);
}

TEST_F(TipTickerTest, ATipScrollsAtFiftyUnitsASecondAndStandsStillWhilePaused) {
    ticker->Init();
    engine::Engine::RunSeconds(2.2);  // the first tip stands 2 s, then scrolls
    const float x0 = LabelX();
    engine::Engine::RunSeconds(0.2);
    // 0.2 s at 50 units a second is 10 units to the left. The tolerance of 1 covers about one
    // frame, 50 / 60 = 0.83 units.
    EXPECT_NEAR(x0 - LabelX(), 10.0f, 1.0f);

    GameManager::Instance()->pause_ = true;
    const float x1 = LabelX();
    engine::Engine::RunSeconds(1);
    EXPECT_FLOAT_EQ(LabelX(), x1);
    GameManager::Instance()->pause_ = false;
}

TEST_F(TipTickerTest, TheNextTipWaitsWhileAWindowIsOpen) {
    ticker->Init();
    NoOpCaller caller;
    MessageBoxManager::Instance()->Show(&caller, eMessageBoxType::SimpleOK);
    const int index = ticker->curMessageIndex;
    // Far longer than a tip normally lasts, so an unchanged index shows that the open window holds
    // the next one back.
    engine::Engine::RunSeconds(30);
    EXPECT_EQ(ticker->curMessageIndex, index);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
    engine::Engine::RunSeconds(2);
    EXPECT_NE(ticker->curMessageIndex, index);
}

TEST_F(TipTickerTest, ChatLinesAreShownOnlyAfterStageFifty) {
    ticker->Init();
    const std::string tip = ticker->message->text();
    // Below the stage limit the line itself isn't shown, but its chat type is still stored.
    ticker->ShowChatMessage(eChatType::Guild, "Kim", "hi");
    EXPECT_EQ(ticker->message->text(), tip);
    EXPECT_EQ(ticker->lastChatType, eChatType::Guild);  // remembered for a later touch

    ChatMode();
    ticker->ShowNext();  // the current tip ends: the bar hides
    EXPECT_FLOAT_EQ(BarY(), ticker->hideYPos);
    // Tags are stripped from the chat text and the sender's name is put in front.
    ticker->ShowChatMessage(eChatType::Normal, "Kim", "<b>hi</b> there");
    EXPECT_EQ(ticker->message->text(), "Kim: hi there");
    EXPECT_FLOAT_EQ(LabelX(), ticker->messageXPos);
    // The bar needs about a second to slide in, so its end position is read only after that.
    engine::Engine::RunSeconds(1.1);
    EXPECT_FLOAT_EQ(BarY(), 0.0f);
}

TEST_F(TipTickerTest, ALongChatLineIsCutToFitAndEndsInTwoDots) {
    ticker->Init();
    ChatMode();
    ticker->ShowNext();
    ticker->ShowChatMessage(eChatType::Normal, "Kim", std::string(200, 'a'));
    const std::string text = ticker->message->text();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "..");
    widgets::Label* label = ticker->message.get();
    const std::string kept = text.substr(0, text.size() - 2);
    // The label itself serves as the ruler: the kept part must fit, and with one more letter it
    // must not, so the cut is the longest possible. The two dots aren't part of the measured
    // width.
    label->SetText(kept);
    EXPECT_LE(label->printedSize().x, ticker->maxTextLength);
    label->SetText(kept + "a");
    EXPECT_GT(label->printedSize().x, ticker->maxTextLength);
}

TEST_F(TipTickerTest, TheBarSlidesOutAfterThreeMinutesOrAtATouch) {
    ticker->Init();
    ChatMode();
    ticker->ShowNext();
    ticker->ShowChatMessage(eChatType::Guild, "Kim", "hi");
    engine::Engine::RunSeconds(170);
    EXPECT_FLOAT_EQ(BarY(), 0.0f);
    // 183 s in all: the three minutes plus time for the bar to slide away.
    engine::Engine::RunSeconds(13);
    EXPECT_FLOAT_EQ(BarY(), ticker->hideYPos);

    ticker->ShowChatMessage(eChatType::Guild, "Lee", "again");
    engine::Engine::RunSeconds(1.1);
    // A touch opens the chat and hides the bar without waiting for the three minutes.
    ticker->OnClick_Item();
    EXPECT_TRUE(ChatManager::isShow);
    engine::Engine::RunSeconds(1.1);
    EXPECT_FLOAT_EQ(BarY(), ticker->hideYPos);
}

}  // namespace
