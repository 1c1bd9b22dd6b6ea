// The daily quest's reward on the whole road, against the local game server on a Friday: a counted step
// is claimed in the achievement window's daily panel, arrives in the mail box, is collected there (the
// closing forces a save the server stores) and a relaunch holds the next step and no such mail.
#include <chrono>
#include <string>

#include "core/Locale.h"
#include "e2e/LaunchFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "quests/Archivement2.h"
#include "quests/DailyQuestAlramUI.h"
#include "quests/DailyQuestUI.h"
#include "quests/MissionManager.h"
#include "server/SaveDataClass.h"
#include "social/MailBox.h"
#include "social/MailBoxItem.h"
#include "social/MailData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "core/UtilReward.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"

namespace {

using K = eMessageBoxType;
constexpr const char* kTitle = "일일 퀘스트 보상";
// The title as the player reads it in the launch's language.
std::string Title() { return Locale::Text(kTitle); }
// The daily quest's first-step reward: its title and 20 C promotion stones.
bool IsReward(const MailInfo& m) {
    return m.title == Title() && m.assetList.size() == 1 && m.assetList[0].itemID == eItemID::PromotionStone &&
           m.assetList[0].itemQuility == eItemQuality::C && m.assetList[0].amount == 20;
}

// Seconds from now to the coming Friday at noon (UTC), the server's clock.
int64_t ToFridayNoon() {
    using namespace std::chrono;
    const sys_seconds now = floor<seconds>(system_clock::now());
    const sys_days today = floor<days>(now);
    const int ahead = (5 - static_cast<int>(weekday(today).c_encoding()) + 7) % 7;
    sys_seconds target = today + days(ahead) + hours(12);
    if (target <= now) target += days(7);
    return (target - now).count();
}

class DailyQuestMailRoad : public LaunchFixture {
protected:
    void SetUp() override {
        wallLimitSeconds = 120;
        LaunchFixture::SetUp();
        devserver::DevServer::SetClockOffset(ToFridayNoon());
    }
    void TearDown() override {
        devserver::DevServer::SetClockOffset(0);
        LaunchFixture::TearDown();
    }
    static MessageBoxManager* stack() { return MessageBoxManager::Instance(); }
    template <class W>
    static W* Shown(K kind) {
        engine::GameObject* go = stack()->GetPopupObject(kind);
        return go && go->activeSelf() ? go->GetComponent<W>() : nullptr;
    }
    int64_t Saves() const { return server.Count(static_cast<int>(eServerAPIType::SaveUserData)); }
    static int Mails(const MailList& mails) {
        int n = 0;
        for (const MailInfo& m : mails) n += IsReward(m);
        return n;
    }
    SaveDataClass Stored(int userNo) {
        SaveDataClass record;
        const auto stored = server.store().LoadSave(userNo);
        EXPECT_TRUE(stored && codec::FromJsonText(*stored, record, nullptr));
        return record;
    }
    static int64_t Stones() {
        return InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(eItemID::PromotionStone, eItemQuality::C));
    }
};

TEST_F(DailyQuestMailRoad, AClaimedStepIsMailedCollectedSavedAndGoneAfterARelaunch) {
    LaunchToGame();
    HoldTheLadder();
    const int userNo = user()->GetUserNo();
    const DailyQuestInfo& quest = user()->dailyQuestData.dailyQuestInfo;
    ASSERT_EQ(quest.GetDailyQuestID(), eDailyQuestID::UnlockQuests) << "the server's Friday";
    ASSERT_EQ(quest.questStep, 0);
    // The first stage's start asked for the side notice; it shows once no beginner mission is left.
    EXPECT_EQ(DailyQuestAlramUI::Instance()->IsShow(), MissionManager::CompletedAllMission());
    user()->dailyQuestData.IncreaseCount(eDailyQuestID::UnlockQuests, 1);  // as opening an idle quest counts

    // The achievement button opens the window; its daily panel claims the step into mail.
    UIManager::Instance()->OnClick_Archivement();
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    Archivement2* window = Shown<Archivement2>(K::Archivement2);
    ASSERT_TRUE(window);
    DailyQuestUI* daily = window->dailyQuestUI.get();
    ASSERT_TRUE(daily->getButton->isEnabled());
    EXPECT_EQ(widgets::Finger::Tap(daily->getButton->gameObject()), widgets::eTouchOutcome::Reached);
    EXPECT_EQ(quest.questStep, 1);
    EXPECT_EQ(Mails(user()->GetMailList()), 1);
    stack()->CloseMessageBox();

    // The mail button opens the box; the row holds 20 C promotion stones.
    const int64_t stones = Stones();
    UIManager::Instance()->OnClick_Mail();
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    MailBox* box = Shown<MailBox>(K::MailBox);
    ASSERT_TRUE(box);
    MailBoxItem* row = nullptr;
    for (const auto& ref : box->mailList)
        if (MailBoxItem* r = ref.get(); r && r->mail && IsReward(*r->mail)) row = r;
    ASSERT_TRUE(row) << "a row of 20 C promotion stones";
    EXPECT_EQ(row->title->text(), Title());
    EXPECT_EQ(widgets::Finger::Tap(row->button->gameObject()->parent()), widgets::eTouchOutcome::Reached);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(Stones(), stones + 20);
    EXPECT_EQ(Mails(user()->GetMailList()), 0);

    // Closing forces a save; the stored record has neither the mail nor the claimed step.
    const int64_t savesBefore = Saves();
    stack()->CloseMessageBox();
    EXPECT_FALSE(MailBox::needToForceSave);
    ASSERT_TRUE(run->Play(1.0)) << run->failure();
    ASSERT_GT(Saves(), savesBefore) << "the closing saved";
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);
    SaveDataClass record = Stored(userNo);
    ASSERT_TRUE(record._mailData);
    MailData stored;
    ASSERT_TRUE(stored.SetData(*record._mailData));
    EXPECT_EQ(Mails(stored.mailList), 0);
    ASSERT_TRUE(record._dailyQuestData);
    EXPECT_NE(record._dailyQuestData->find(R"("questStep":1)"), std::string::npos) << *record._dailyQuestData;

    // A new launch: the next step, no such mail, the stones in the bag.
    LaunchToGame();
    EXPECT_EQ(user()->dailyQuestData.dailyQuestInfo.GetDailyQuestID(), eDailyQuestID::UnlockQuests);
    EXPECT_EQ(user()->dailyQuestData.dailyQuestInfo.questStep, 1);
    EXPECT_EQ(user()->dailyQuestData.dailyQuestInfo.questProgress, 0);
    EXPECT_EQ(user()->dailyQuestData.dailyQuestInfo.GetAssetItem()->itemQuility, eItemQuality::B);
    EXPECT_EQ(Mails(user()->mailData.mailList), 0);
    EXPECT_EQ(Stones(), stones + 20);
}

TEST_F(DailyQuestMailRoad, TheGetAllButtonCollectsEveryMailByTouch) {
    LaunchToGame();
    UserData* u = user();
    MailInfo a, b;
    a.title = "A";
    a.assetList = {Util::MakeReward(eAssetType::Gold, 300)};
    b.title = "B";
    b.assetList = {Util::MakeReward(eAssetType::Jewel, 40), Util::MakeReward(eAssetType::Gold, 5)};
    u->AddMail(a, 7);
    u->AddMail(b, 2);
    UIManager::Instance()->OnClick_Mail();
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    MailBox* box = Shown<MailBox>(K::MailBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->buttonGetAllLabel->text(), Locale::Text("모두 받기"));
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    EXPECT_EQ(widgets::Finger::Tap(box->buttonGetAll->gameObject()), widgets::eTouchOutcome::Reached);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 305);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels + 40);
    EXPECT_TRUE(u->GetMailList().empty());
    EXPECT_TRUE(box->info->gameObject()->activeSelf());
    EXPECT_FALSE(box->buttonGetAll->isEnabled());
    EXPECT_TRUE(MailBox::needToForceSave);
    stack()->CloseMessageBox();
}

}  // namespace
