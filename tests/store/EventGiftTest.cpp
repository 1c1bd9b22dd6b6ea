// The event gift on the started game of the HUD tests (the clock at 2024-03-10 12:00:00, the device
// offline so that a server call fails at once): its 3-hour countdown, the server's answer before any
// gift, and the three gifts drawn from their tables and mailed as the window opens.
#include <set>
#include <tuple>

#include "core/UtilTime.h"
#include "engine/Random.h"
#include "quests/ProgressWindowsFixture.h"
#include "store/EventGift.h"
#include "store/GetEventGift.h"
#include "widgets/Sprite.h"

namespace {

class EventGiftTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        GetEventGift::RegisterTemplate();
        ProgressWindowsTest::SetUp();
        EventGift::Build(root);
        gift = EventGift::Instance();
        gift->Init();  // offline: no date comes
    }
    void Dated(int secondsAgo) {
        gift->giftInfo.lastGetDate = Util::GetAddSecTime(kNow, -secondsAgo);
        gift->UpdateProgress();
    }
    float Fill() const { return gift->progress->fillAmount(); }
    bool WindowShown() const { return stack->IsShowInAllMessageBox(eMessageBoxType::GetEventGift); }
    int GiftMails() const {
        int n = 0;
        for (const MailInfo& m : user->GetMailList()) n += m.title == "이벤트 선물" && m.assetList.size() == 3;
        return n;
    }
    EventGift* gift = nullptr;
};

TEST_F(EventGiftTest, CountdownOfThreeHoursFromTheServersDate) {
    EXPECT_EQ(Fill(), 1.0f) << "no date: unavailable";
    gift->OnClick_Gift();
    EXPECT_TRUE(gift->button->isEnabled()) << "the button does nothing";

    Dated(2 * 3600 + 59 * 60);
    EXPECT_NEAR(Fill(), 60.0f / 10800.0f, 1e-6f);
    EXPECT_EQ(gift->leftTime->text(), Util::GetRemainTimeInfoTextType3(60) + "\r\n남음");
    gift->OnClick_Gift();
    EXPECT_TRUE(gift->button->isEnabled()) << "not ready: nothing is asked";

    Dated(3 * 3600);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(gift->leftTime->text(), "");

    // Back to a later gift time: the due time follows the date each time it changes.
    Dated(3 * 3600 - 1);
    EXPECT_NEAR(Fill(), 1.0f / 10800.0f, 1e-7f);
    gift->giftInfo.lastGetDate.clear();
    gift->UpdateProgress();
    EXPECT_EQ(Fill(), 1.0f);
}

// The gift is granted only on the server's own "OK": a failed or a blank answer gives none.
TEST_F(EventGiftTest, OnlyTheServersOkOpensTheGift) {
    Dated(4 * 3600);
    gift->OnClick_Gift();  // offline: fails at once
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(gift->button->isEnabled());
    EXPECT_EQ(GiftMails(), 0);

    gift->OnResult(eServerAPIType::RequestCheckCanGetGift, eServerResult::OK, std::string(""));
    EXPECT_FALSE(WindowShown()) << "a blank answer grants nothing";
    EXPECT_EQ(GiftMails(), 0);

    gift->OnResult(eServerAPIType::RequestCheckCanGetGift, eServerResult::OK, std::string("OK"));
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(GiftMails(), 1) << "mailed as the window opens";
    EXPECT_EQ(gift->giftInfo.lastGetDate, kNow);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(EventGiftTest, EveryEntryOfEveryTableCanBeDrawn) {
    GetEventGift* window = Open<GetEventGift>(eMessageBoxType::GetEventGift);
    ASSERT_TRUE(window);
    auto key = [](const AssetInfoClass& a) {
        return std::make_tuple(static_cast<int>(a.assetType), static_cast<int>(a.itemID), static_cast<int>(a.itemQuility));
    };
    std::set<std::tuple<int, int, int>> cell[3];
    engine::Random::InitState(7);
    for (int i = 0; i < 600; ++i) {
        window->SetRandomGift();
        for (int c = 0; c < 3; ++c) cell[c].insert(key(window->cellAsset[c]));
    }
    EXPECT_EQ(cell[0].size(), 6u);
    EXPECT_EQ(cell[1].size(), 8u);
    EXPECT_EQ(cell[2].size(), 8u);
    EXPECT_TRUE(cell[0].count({static_cast<int>(eAssetType::DungeonTicket), 0, 0}));
    EXPECT_TRUE(cell[2].count({static_cast<int>(eAssetType::ResetTicket), 0, 0}));
    EXPECT_TRUE(cell[1].count({static_cast<int>(eAssetType::Item), 10048, static_cast<int>(eItemQuality::S)}));
}

}  // namespace
