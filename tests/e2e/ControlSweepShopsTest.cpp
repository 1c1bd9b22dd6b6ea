// The sweep over the shops, the random box result, the event gift, the sale banner, the video list, the
// profile's name and icon windows and the chat (see the fixture's head), each opened from the loaded game
// by touches.
#include "battlemenu/ShowUserInfo.h"
#include "e2e/ControlSweepFixture.h"
#include "core/UtilTime.h"
#include "engine/Input.h"
#include "store/StoreItem.h"
#include "store/StoreUI.h"
#include "social/chat/ChatManager.h"
#include "social/chat/LanguageItem.h"
#include "widgets/TextInput.h"

namespace {

constexpr const char* TOP_MENU = "UI Root/Main/TopMenu/";

// Suites of their own: every sweep file makes its own fixture class, and one suite name over several
// classes fails when the files' tests run in one process.
class ControlSweepShops : public ControlSweep {};
class ControlSweepRandomBoxes : public ControlSweep {};
class ControlSweepChat : public ControlSweep {};

TEST_F(ControlSweepShops, EveryControlOfTheShopsAndProfileWindowsTakesItsOwnTouch) {
    LaunchToGame();
    // A window of the map's menu bar, touched once the map has come up (its first opening loads it).
    auto fromMap = [this](const char* name, const char* button) {
        return Window(name, [this, button] {
            OpenWorldMapTab();
            const std::string path = std::string("UI Root/WorldMapUI/MenuContainer/") + button;
            PlayUntil([&] { return Finger::Check(Finger::Find(path)) == eTouchOutcome::Reached; }, 5, 0.05);
            EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << button;
        });
    };
    // A window that the player's own profile opens by its button, the profile opened from the top menu.
    auto fromProfile = [this](const char* name, engine::Ref<GameObject> ShowUserInfo::*button) {
        return Window(name, [this, name, button] {
            EXPECT_EQ(Finger::Tap(std::string(TOP_MENU) + "UserInfo"), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.5, 0.05);  // the profile's reply
            ShowUserInfo* profile = stack()->currentMessageBox ? stack()->currentMessageBox->GetComponent<ShowUserInfo>() : nullptr;
            ASSERT_NE(profile, nullptr);
            EXPECT_EQ(Finger::Tap((profile->*button).get()), eTouchOutcome::Reached) << name;
        });
    };
    // The map's first opening after the launch leaves its menu bar's layer untaken (the spinner gives back
    // the main screen's mask); a second opening takes it. Opened once here so that the rows see the map.
    OpenWorldMapTab();
    PlayUntil([] { return false; }, 0.5, 0.05);
    const std::vector<ScreenRow> screens = {
        fromMap("smithy", "Forge"),
        fromMap("special market", "SpecialMarket"),
        Touched("artifact shop", eMainManu::Artifact, {"UI Root/ArtifactUI/Main/ArtifactShop"}),
        Touched("material shop", eMainManu::Inventory, {"UI Root/InventoryUI/Main/MaterialStore"}),
        fromProfile("user icon", &ShowUserInfo::portraitChange),
        fromProfile("nickname change", &ShowUserInfo::nicknameChange),
        Window("event gift", [this] {
            EXPECT_EQ(Finger::Tap(std::string(TOP_MENU) + "EventGift"), eTouchOutcome::Reached);
            PlayUntil([] { return stack()->currentMessageBox != nullptr; }, 5, 0.05);  // the server's yes
        }),
        // The game raises the sale banner itself at the start of a sale; no control opens it.
        Window("sale banner", [] { stack()->Show(nullptr, K::Banner); }),
        // No control opens the video list: the stack opens it.
        Window("video list", [] { stack()->Show(UIManager::Instance(), K::Youtube); }),
    };
    SweepAll(screens);
}

// A free row's button in the store's list.
GameObject* FreeRowButton(eStoreItemID id) {
    for (const auto& ref : StoreUI::Current()->storeItem)
        if (StoreItem* r = ref.get(); r && r->item && r->item->storeItemID == id) return r->button->gameObject();
    return nullptr;
}

// The result of a free random box, opened by its row's button in the store's free tab, dragged into view.
// (The odds lists open from cash offers that this server group does not sell.)
TEST_F(ControlSweepRandomBoxes, TheFreeBoxResultTakesItsTouches) {
    LaunchToGame();
    // The free box's cooldown, which starts when its row first shows, over.
    StoreInfo* box = DataManager::Instance()->userData->storeData.GetStoreInfo(eStoreItemID::RandomWeaponB);
    ASSERT_NE(box, nullptr);
    const std::string realUse = box->useTime;
    box->useTime = Util::GetAddSecTime(Util::Now(), -2 * 86400);
    // Drags the list up from its first row, a step at a time, as a finger would, until the control shows.
    auto dragUntilReached = [this](const std::function<GameObject*()>& control) {
        for (int drags = 0; drags < 4 && control() && Finger::Check(control()) != eTouchOutcome::Reached; ++drags) {
            const engine::Vector2 from = *Finger::Middle(StoreUI::Current()->storeItem.front()->button->gameObject());
            engine::Input::InjectPointerDown(from);
            for (int i = 1; i <= 10; ++i) {
                PlayUntil([] { return false; }, 1.0 / 60, 1.0 / 60);
                engine::Input::InjectPointerMove({from.x, from.y + 30.0f * static_cast<float>(i)});
            }
            PlayUntil([] { return false; }, 1.0 / 60, 1.0 / 60);
            engine::Input::InjectPointerUp({from.x, from.y + 300});
            PlayUntil([] { return false; }, 0.5, 0.05);
        }
    };
    auto fromStore = [this, dragUntilReached](const char* name, const char* tab, std::function<GameObject*()> control) {
        return Window(name, [this, name, tab, control, dragUntilReached] {
            EXPECT_EQ(Finger::Tap(menu()->menuButton[static_cast<int>(eMainManu::Store)]->gameObject()), eTouchOutcome::Reached);
            PlayUntil([] { return false; }, 0.3, 0.05);
            EXPECT_EQ(Finger::Tap(std::string("UI Root/StoreUI/Main/Tabs/") + tab), eTouchOutcome::Reached);
            PlayUntil([&] { return control() != nullptr; }, 5, 0.05);  // the rows
            ASSERT_NE(control(), nullptr) << name;
            dragUntilReached(control);
            GameObject* go = control();
            ASSERT_NE(go, nullptr) << name;
            EXPECT_EQ(Finger::Tap(go), eTouchOutcome::Reached) << name;
        });
    };
    const std::vector<ScreenRow> screens = {
        fromStore("random box result", "Tab1", [] { return FreeRowButton(eStoreItemID::RandomWeaponB); }),
    };
    SweepAll(screens);
    box->useTime = realUse;
}

// The chat panel with a line of the player's own in it: its channel tabs, language buttons, block-list
// button, rows, input and send button.
TEST_F(ControlSweepChat, EveryControlOfTheChatTakesItsOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    const std::string realName = user->userSaveData.nickName;
    const bool realNamed = user->userSaveData.settingNickname;
    user->userSaveData.nickName = "Sweeper";
    user->userSaveData.settingNickname = true;
    auto chat = [] { return ChatManager::Current(); };
    const std::vector<ScreenRow> screens = {
        {"chat",
         [this, chat] {
             EXPECT_EQ(Finger::Tap(std::string(TOP_MENU) + "ChatIcon"), eTouchOutcome::Reached);
             ASSERT_TRUE(chat() && ChatManager::IsShow());
             PlayUntil([] { return false; }, 0.3, 0.05);  // the language buttons
             ASSERT_EQ(Finger::Tap(chat()->chatText->gameObject()), eTouchOutcome::Reached);
             chat()->chatText->SetValue("hi");
             EXPECT_EQ(Finger::Tap(chat()->sendButton->gameObject()), eTouchOutcome::Reached);
             EXPECT_TRUE(PlayUntil([chat] { return !chat()->chatItemList.empty(); }, 10)) << "the own line comes back";
         },
         [chat] { return chat() ? chat()->main.get() : nullptr; },
         // The whisper tab is shown but never chosen; the guild tab's controls show with a guild only.
         {}},
        // The chat's windows, by its block-list button and its extra language button (the chat stays open).
        Window("block list", [chat] { EXPECT_EQ(Finger::Tap(chat()->blockListButton->gameObject()), eTouchOutcome::Reached); }),
        Window("country channels", [chat] {
            GameObject* plus = nullptr;
            for (const auto& b : chat()->langList)
                if (b && b->plusObject && b->plusObject->activeInHierarchy()) plus = b->plusObject.get();
            ASSERT_NE(plus, nullptr);
            EXPECT_EQ(Finger::Tap(plus), eTouchOutcome::Reached);
        }),
    };
    SweepAll(screens);
    // The open chat covers the main screen: a touch beside its controls reaches none of the top menu's.
    GameObject* reached = nullptr;
    EXPECT_EQ(Finger::Check(Finger::Find(std::string(TOP_MENU) + "SettingIcon"), &reached), eTouchOutcome::Covered);
    EXPECT_EQ(reached, chat()->frame->gameObject());
    EXPECT_EQ(Finger::Tap(chat()->closeButton->gameObject()), eTouchOutcome::Reached);
    EXPECT_FALSE(ChatManager::IsShow());
    user->userSaveData.nickName = realName;
    user->userSaveData.settingNickname = realNamed;
}

}  // namespace
