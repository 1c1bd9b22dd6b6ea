// The event ticker: the feed's new entries of other players, one event toast every 5 s, each entry once.
#include "items/ItemData.h"
#include "quests/ProgressWindowsFixture.h"
#include "server/SystemPopupManager.h"
#include "social/EventManager.h"

namespace {

// The value's meaning depends on the type: the stage for StageClear and Rebirth, the level before
// the attempt for Reinforce.
EventInfoClass Entry(int eventNo, int userNo, eEventType type, int value, const std::string& nickname = "Kim") {
    EventInfoClass e;
    e.eventNo = eventNo;
    e.userNo = userNo;
    e.userNickName = nickname;
    e.eventType = type;
    e.eventValue = value;
    return e;
}

// The tests hand feed answers to the EventManager singleton and let frames pass; what it then
// shows is read from Toast. Entries with user number 7 count as the player's own.
class EventTickerTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        ProgressWindowsTest::SetUp();
        user->userSaveData.no = 7;
        ticker = EventManager::Instance();
    }
    void Feed(std::vector<EventInfoClass> entries) {
        EventDataClass reply;
        reply.eventInfoList = std::move(entries);
        ticker->OnResult(eServerAPIType::GetEventList, eServerResult::OK, reply);
    }
    // The event toast handed over last ("" for none).
    static std::string Newest() {
        // A queued toast was handed over after the one on screen, so the back of the queue is
        // looked at first.
        const Toast* toast = Toast::Instance();
        if (!toast->userMessageQueue.empty()) return toast->userMessageQueue.back().message;
        return toast->currentMessage ? toast->currentMessage->message : "";
    }
    EventManager* ticker = nullptr;
};

TEST_F(EventTickerTest, NewEntriesOfOthersShowFiveSecondsApartOnce) {
    // The first answer comes unsorted and adds three entries. The second repeats 1 and adds just
    // 4, so four are waiting; the toasts then appear for 1, 3 and 4.
    Feed({Entry(2, 7, eEventType::Rebirth, 30), Entry(1, 8, eEventType::StageClear, 1200),
          Entry(3, 9, eEventType::Rebirth, 40, "[ff0000]Lee")});
    Feed({Entry(1, 8, eEventType::StageClear, 1200), Entry(4, 8, eEventType::StageClear, 5)});  // 1 again
    // The own entry 2 passed only as the very first (nothing to compare it with); later own entries do not.
    ASSERT_EQ(ticker->userEventList.size(), 4u);
    Feed({Entry(5, 7, eEventType::StageClear, 9)});
    EXPECT_EQ(ticker->userEventList.size(), 4u);

    std::vector<double> times;
    std::vector<std::string> shown;
    size_t left = ticker->userEventList.size();
    // 21 s at 60 frames a second, just enough for four slots of 5 s.
    for (int frame = 1; frame <= 60 * 21; ++frame) {
        Frames(1);
        if (ticker->userEventList.size() != left) {
            left = ticker->userEventList.size();
            times.push_back(frame / 60.0);
            // A slot used without a toast leaves the newest text as it was, so an unchanged text
            // is not counted again.
            if (const std::string text = Newest(); !text.empty() && (shown.empty() || shown.back() != text))
                shown.push_back(text);
        }
    }
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 5.0, 0.05);
    EXPECT_NEAR(times[0], 5.0, 0.05);
    // Entry 2, the player's own, used its slot without a toast.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "[u]Kim[/u]님이 1,200 스테이지를 클리어 했습니다.");
    // The colour markup typed into the nickname is taken out of the toast.
    EXPECT_EQ(shown[1], "[u]Lee[/u]님이 40 스테이지에서 환생했습니다.");
    EXPECT_EQ(shown[2], "[u]Kim[/u]님이 5 스테이지를 클리어 했습니다.");
}

TEST_F(EventTickerTest, ReinforceTextsAndEntriesThatShowNothing) {
    EventInfoClass fail = Entry(1, 8, eEventType::Reinforce, 9);
    fail.itemID = eItemID::Sword;
    fail.itemQuality = eItemQuality::A;
    fail.eventResult = eEventResult::ReinforceFail;
    auto text = EventManager::GetMessage(fail);
    ASSERT_TRUE(text);
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(text->rfind("[u]Kim[/u]님이 ", 0), 0u);
    // Value 9 is the level the item had; the text names the level tried for, 9 + 1 = 10.
    EXPECT_NE(text->find(" 10 강화에 실패 했습니다"), std::string::npos) << *text;

    EventInfoClass unknownItem = fail;
    // An item id the catalogue lacks gives no message at all, and neither does an unknown event
    // type.
    unknownItem.itemID = static_cast<eItemID>(987654);
    EXPECT_FALSE(EventManager::GetMessage(unknownItem));
    EXPECT_FALSE(EventManager::GetMessage(Entry(2, 8, static_cast<eEventType>(42), 1)));
}

// The catalogue holds the ore in one quality only: an entry naming another still shows, in its own colour.
TEST_F(EventTickerTest, AnItemEntryTakesTheIdsItemInTheEntrysQuality) {
    ASSERT_FALSE(ItemData::Instance()->GetItem(eItemID::Ore1, eItemQuality::S));
    EventInfoClass got = Entry(1, 8, eEventType::ItemGet, 0);
    got.itemID = eItemID::Ore1;
    got.itemQuality = eItemQuality::S;
    auto text = EventManager::GetMessage(got);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("[u]Kim[/u]님이 [BD00FF]", 0), 0u) << *text;
    EXPECT_NE(text->find("[-]를 획득했습니다."), std::string::npos) << *text;
}

TEST_F(EventTickerTest, NothingHappensWhileASystemPopupIsShown) {
    Feed({Entry(1, 8, eEventType::StageClear, 1)});
    SystemPopupManager::isShow = true;
    // 8 s is longer than a slot, so a timer running behind the popup would have used up the entry.
    Seconds(8);
    EXPECT_EQ(ticker->userEventList.size(), 1u);
    EXPECT_FLOAT_EQ(ticker->sumTime, 0.0f);
    SystemPopupManager::isShow = false;
    // The wait starts from zero once the popup is gone: none of the 8 s counts.
    Seconds(5.1);
    EXPECT_TRUE(ticker->userEventList.empty());
}

}  // namespace
