// Chat between two devices on one local server, through the game's own buttons: PlayerA opens the chat
// with the chat button and sends "hello"; PlayerB's heartbeat marks PlayerB's chat button and PlayerB's
// chat shows the line; PlayerB blocks PlayerA from the profile a tap on the portrait opens, and after a
// relaunch sees none of PlayerA's lines. A reinforce try of PlayerB reaches PlayerA's ticker once.
#include <algorithm>

#include "battlemenu/ShowUserInfo.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "social/BlockListManager.h"
#include "social/EventManager.h"
#include "social/chat/ChatItem.h"
#include "social/chat/ChatManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace {

// Holds the steps the test takes for either device. The fixture's device member picks who the next
// launch plays as, so user(), data() and any window pointer taken before a launch belong to the
// earlier session; the test looks up its windows again after each one.
class ChatRoad : public LaunchFixture {
protected:
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    // The device is chosen before the launch, and the nickname is written after it, into the save
    // data of the player just launched. The save has to finish before going on: the chat row and
    // the event entry checked later carry this nickname.
    void LaunchAs(const std::string& who, const std::string& nickname) {
        device = who;
        LaunchToGame();
        HoldTheLadder();
        user()->userSaveData.nickName = nickname;
        user()->userSaveData.settingNickname = true;
        SaveAndWait();  // the server knows the nickname
    }
    // Returns nullptr when the touch did not bring the chat up, so callers assert on the result
    // before they use it.
    ChatManager* OpenChat() {
        TouchTopMenu("ChatIcon");
        ChatManager* chat = ChatManager::Current();
        return chat && ChatManager::IsShow() ? chat : nullptr;
    }
    // An entry of chatItemList may refer to nothing; those are skipped, so callers can dereference
    // every row they get.
    static std::vector<const ChatItem*> Rows(const ChatManager* chat) {
        std::vector<const ChatItem*> rows;
        for (const auto& ref : chat->chatItemList)
            if (const ChatItem* r = ref.get()) rows.push_back(r);
        return rows;
    }
    // Gives the first row in list order, or nullptr when that player has none, which is how the
    // test checks that blocked lines are absent.
    static const ChatItem* RowOf(const ChatManager* chat, int userNo) {
        for (const ChatItem* r : Rows(chat))
            if (r->GetChatUserNo() == userNo) return r;
        return nullptr;
    }
    // One reinforce try of a sword through the bag, the detail popup and the reinforce window.
    void ReinforceOnce() {
        InventoryManager* bag = InventoryManager::Instance();
        ItemInfo::Ptr sword = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::S)->ShallowCopy(true);
        sword->SetReinforceLevel(3);
        sword->SetData();
        // The same object is asked for its itemSlot further down, so the bag has to show this
        // sword and not another copy of it.
        ASSERT_TRUE(bag->AddItem(sword));
        // The two materials are worked out from the sword at its level of 3, so this comes after
        // SetReinforceLevel. For materials a result of 0 is the expected one, while adding the
        // sword must give a true value.
        for (int i = 0; i < 2; ++i) {
            ItemInfo::Ptr material = ItemReinforce::MaterialOf(*sword, i);
            ASSERT_EQ(bag->AddItem(*material, ItemReinforce::NeedCountOf(*sword, i)), 0);
        }
        TouchExpectingIt(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject());
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        ASSERT_TRUE(sword->itemSlot);
        TouchExpectingIt(sword->itemSlot->gameObject());
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        TouchExpectingIt(Control("UI Root/InventoryUI/DetailItemInfo/Window/Grid/Reinforce"));
        ASSERT_TRUE(run->Play(0.3)) << run->failure();
        MessageBoxManager* stack = MessageBoxManager::Instance();
        ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ItemReinforce));
        TouchExpectingIt(stack->GetPopupObject(eMessageBoxType::ItemReinforce)->GetComponent<ItemReinforce>()->reinforceButton->gameObject());
        // Whether the try succeeds is not checked; what matters here is that it was reported to
        // the server, since PlayerA's ticker is fed from there.
        ASSERT_TRUE(PlayUntil([&] { return server.Count(static_cast<int>(eServerAPIType::SendEventInfo)) > 0; }, 10));
        ASSERT_TRUE(run->Play(4)) << run->failure();
    }
};

TEST_F(ChatRoad, AHelloSeenBlockedAndAReinforceOnTheOthersTicker) {
    wallLimitSeconds = 120;
    LaunchAs("a", "PlayerA");
    const int aNo = user()->GetUserNo();

    // ---- PlayerA: the chat button, "hello" on the shared language channel
    ChatManager* chat = OpenChat();
    ASSERT_NE(chat, nullptr) << "the chat button opens the chat";
    // Kept to compare with PlayerB's channel after the second launch: the line can be expected
    // there only if both devices are on the same one.
    const std::string channel = ChatManager::GetActiveLanguage(true);
    ASSERT_FALSE(channel.empty());
    TouchExpectingIt(chat->chatText->gameObject());
    // The text is put straight into the field, without the keyboard.
    chat->chatText->SetValue("hello");
    TouchExpectingIt(chat->sendButton->gameObject());
    ASSERT_TRUE(PlayUntil([&] { return chat->chatText->value().empty(); }, 10)) << "the server took the line";
    ASSERT_TRUE(PlayUntil([&] { return RowOf(chat, aNo) != nullptr; }, 10)) << "the own line comes back";
    // The row's object name tells the two kinds apart: MyChatItem for the player's own line,
    // ChatItem for someone else's, as PlayerB's side checks below.
    EXPECT_EQ(RowOf(chat, aNo)->gameObject()->name(), "MyChatItem");

    // ---- PlayerB: the heartbeat marks the chat button; the chat shows PlayerA's line
    LaunchAs("b", "PlayerB");
    const int bNo = user()->GetUserNo();
    ASSERT_NE(aNo, bNo);
    engine::GameObject* mark = UIManager::Instance()->newMessageIcon.get();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return mark->activeSelf(); }, 30)) << "the heartbeat marks the chat button";
    chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(ChatManager::GetActiveLanguage(true), channel);
    ASSERT_TRUE(PlayUntil([&] { return RowOf(chat, aNo) != nullptr; }, 15));
    const ChatItem* line = RowOf(chat, aNo);
    EXPECT_EQ(line->chatMessage->text(), "[7b828b]PlayerA[-]\r\n[000000]hello[-]");
    EXPECT_EQ(line->gameObject()->name(), "ChatItem");

    // ---- PlayerB taps PlayerA's portrait and blocks PlayerA on the profile
    TouchExpectingIt(line->gameObject()->FindChild("Portrait"));
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ShowUserInfo* profile = nullptr;
    // The profile may come up as either of two popup kinds; the first active one is taken.
    for (eMessageBoxType kind : {eMessageBoxType::ShowUserInfo, eMessageBoxType::ShowUserInfo2})
        if (engine::GameObject* go = stack->GetPopupObject(kind); go && go->activeSelf() && !profile)
            profile = go->GetComponent<ShowUserInfo>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return profile->GetShownUser() != nullptr; }, 10));
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    TouchExpectingIt(profile->blockContainer->FindChild("Button"));
    // Checked right after the touch with no play in between, so the block and the removal of the
    // rows must not wait for a server reply.
    EXPECT_TRUE(BlockListManager::Instance()->IsInBlockList(aNo));
    EXPECT_EQ(RowOf(chat, aNo), nullptr) << "the blocked player's rows go at once";
    TouchExpectingIt(WindowAssets::Body(profile->gameObject())->FindChild("ButtonClose"));

    // ---- PlayerB relaunched: the list is read again and PlayerA's lines stay out
    LaunchToGame();
    HoldTheLadder();
    EXPECT_TRUE(BlockListManager::Instance()->IsInBlockList(aNo));
    chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    // A missing line cannot be waited for, so the test waits for proof that the chat has asked
    // again. If 3 requests were counted here, it goes on at 5, then plays one more second for the
    // last reply to arrive.
    const int64_t asked = server.Count(static_cast<int>(eServerAPIType::RequestChatList));
    ASSERT_TRUE(PlayUntil([&] { return server.Count(static_cast<int>(eServerAPIType::RequestChatList)) >= asked + 2; }, 25))
        << "the open chat polls";
    ASSERT_TRUE(run->Play(1)) << run->failure();
    EXPECT_EQ(RowOf(chat, aNo), nullptr);
    EXPECT_TRUE(Rows(chat).empty());

    // ---- PlayerB's reinforce try reaches PlayerA's ticker, once
    TouchExpectingIt(chat->closeButton->gameObject());
    ReinforceOnce();
    device = "a";
    LaunchToGame();
    HoldTheLadder();
    EventManager* ticker = EventManager::Instance();
    int toasts = 0;
    std::string text;
    // Counts PlayerB's toasts on screen and in the queue at one moment. A toast moving from the
    // queue to the screen gives 1 + 0 and then 0 + 1, so the largest count seen stays 1, where a
    // sum over the steps would count it again and again.
    auto handedOver = [&] {
        const Toast* toast = Toast::Instance();
        int n = toast->currentMessage && toast->currentMessage->userNo == bNo ? 1 : 0;
        for (const EventMessage& m : toast->userMessageQueue) n += m.userNo == bNo ? 1 : 0;
        return n;
    };
    // The loop does not stop at the first toast: the later fetch must not hand the same event over
    // again. Steps of a quarter second, 280 in all, let the queue be looked at while a toast is
    // still there.
    for (double t = 0; t < 70; t += 0.25) {  // two fetches of the feed
        ASSERT_TRUE(run->Play(0.25)) << run->failure();
        toasts = std::max(toasts, handedOver());
        // The text is copied at the first sighting, because the toast may be gone when the loop
        // ends.
        if (const Toast* toast = Toast::Instance(); toasts > 0 && text.empty())
            text = toast->currentMessage && toast->currentMessage->userNo == bNo ? toast->currentMessage->message
                                                                                 : toast->userMessageQueue.back().message;
    }
    EXPECT_EQ(toasts, 1);

    auto bs = std::find_if(ticker->receivedUserEventList.begin(), ticker->receivedUserEventList.end(),
                           [&](const EventInfoClass& e) { return e.userNo == bNo; });
    // This must be a fatal check, as the lines below dereference the iterator.
    ASSERT_NE(bs, ticker->receivedUserEventList.end());
    EXPECT_EQ(bs->eventType, eEventType::Reinforce);
    EXPECT_EQ(bs->userNickName, "PlayerB");
    EXPECT_EQ(text, *EventManager::GetMessage(*bs)) << "an event toast of that entry";
    // The entry must also be listed once, however many fetches returned it.
    EXPECT_EQ(std::count_if(ticker->receivedUserEventList.begin(), ticker->receivedUserEventList.end(),
                            [&](const EventInfoClass& e) { return e.userNo == bNo; }),
              1);
    EXPECT_TRUE(ticker->userEventList.empty());
}

}  // namespace
