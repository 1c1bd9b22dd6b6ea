// The tip window: the island rules' pages and the tip ticker's tips, paged with the two buttons.
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/TipMassageManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmapmodes/TipDetailInfo.h"

namespace {

// Opens the tip window through the message box stack, either with Show or with the ticker's touch,
// then moves between pages and reads the text, curIndex and button states. Top takes the component
// from the current message box and gives null when no box is open, so a test asserts it before
// use. The template has to be registered before a window is opened.
class TipDetailInfoTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TipDetailInfo::RegisterTemplate();
    }
    static TipDetailInfo* Top() {
        engine::GameObject* top = MessageBoxManager::Instance()->currentMessageBox.get();
        return top ? top->GetComponent<TipDetailInfo>() : nullptr;
    }
};

TEST_F(TipDetailInfoTest, TheIslandRulesPageThroughNineteenPages) {
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::TipDetailInfo, 0, eTipType::IslandHelp);
    TipDetailInfo* w = Top();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->islandHelpList.size(), 19u);
    EXPECT_EQ(w->ok->text(), "확인");
    // rfind limited to position 0 matches only a prefix, so the rest of this page's text is left
    // open.
    EXPECT_EQ(w->message->text().rfind("참여하기 위해 최소 1명, 최대 9명의 영웅을 선택해야하며", 0), 0u);
    EXPECT_FALSE(w->prev->isEnabled());
    EXPECT_TRUE(w->next->isEnabled());

    w->SetText(8);
    EXPECT_EQ(w->message->text(),
              "자원 섬을 점령한 경우 공격자는 기본적으로 최대 12시간 다른 유저의 공격에 보호 됩니다.(다른 유저가 공격 불가)"
              "(시즌 마다 첫 점령 성공 시에만 쉴드 무료 제공)");
    // Pages count from 0, so 18 is the last of 19: one step from 17 reaches it and must turn next
    // off.
    w->SetText(17);
    w->OnClick_Next();
    EXPECT_EQ(w->curIndex, 18);
    EXPECT_EQ(w->message->text(), "자원 임시 보관함의 최대 보관량은 보석을 통해 확장 가능합니다.");
    EXPECT_TRUE(w->prev->isEnabled());
    EXPECT_FALSE(w->next->isEnabled());
    w->OnClick_Prev();
    EXPECT_EQ(w->curIndex, 17);
    EXPECT_TRUE(w->next->isEnabled());
}

// The ticker's touch opens the window on the tip it shows.
TEST_F(TipDetailInfoTest, TheTickersTipOpensOnItsOwnPage) {
    TipMassageManager* ticker = TipMassageManager::Instance();
    ticker->Init();
    // Setting the index directly picks a tip other than the first, so a window opening on page 0
    // would fail here.
    ticker->curMessageIndex = 4;
    ticker->OnClick_Item();
    TipDetailInfo* w = Top();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curIndex, 4);
    EXPECT_EQ(w->message->text(), ticker->messageDetailList[4]);
    EXPECT_TRUE(w->prev->isEnabled());
}

}  // namespace
