// Device change through the game's own settings buttons: a second phone signed in as PlayerA's
// games-service player lists PlayerA's account, moves it with the row's change button (two quick taps
// send one request), ends at the re-login popup, and its next launch loads PlayerA's record. A phone of
// another games-service player lists nothing.
#include "core/GameOption.h"
#include "e2e/LaunchFixture.h"
#include "server/SystemPopupManager.h"
#include "social/settings/AccountList.h"
#include "social/settings/Setting.h"
#include "social/settings/SettingAccount.h"
#include "social/settings/SettingDeviceChange.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"

namespace {

class DeviceChangeRoad : public LaunchFixture {
protected:
    template <class W>
    static W* Top() {
        engine::GameObject* go = MessageBoxManager::Instance()->GetCurrentMessageBoxObject();
        return go ? go->GetComponent<W>() : nullptr;
    }
    void LaunchAs(const std::string& phone, const std::string& player, const std::string& nickname) {
        device = phone;
        gamesPlayer = player;
        LaunchToGame();
        HoldTheLadder();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
        user()->userSaveData.nickName = nickname;
        user()->userSaveData.settingNickname = true;
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    // A touch on the control, as a finger's; it must reach it.
    static void Touch(engine::GameObject* control) {
        EXPECT_EQ(widgets::Finger::Tap(control), widgets::eTouchOutcome::Reached) << widgets::Finger::PathOf(control);
    }
    static void Touch(const std::string& path) { Touch(widgets::Finger::Find(path)); }
    // Settings, account, device change, its button: the account list once its answer is in.
    AccountList* OpenAccountList() {
        UIManager::Instance()->OnClick_Setting();
        EXPECT_TRUE(run->Play(0.5)) << run->failure();
        Setting* menu = Top<Setting>();
        if (!menu) return nullptr;
        Touch("UI Root/MessageBoxManager/Setting/Body/Grid/Account");
        EXPECT_TRUE(run->Play(0.5)) << run->failure();
        SettingAccount* account = Top<SettingAccount>();
        if (!account) return nullptr;
        Touch("UI Root/MessageBoxManager/SettingAccount/Body/ButtonDeviceChange");
        EXPECT_TRUE(run->Play(0.5)) << run->failure();
        SettingDeviceChange* change = Top<SettingDeviceChange>();
        if (!change || !change->button->isEnabled()) return nullptr;
        EXPECT_TRUE(run->Play(0.1)) << run->failure();
        Touch(change->button->gameObject());
        AccountList* list = nullptr;
        PlayUntil([&] {
            list = Top<AccountList>();
            return list && list->info->text() != "로딩 중..";
        }, 10);
        return list;
    }
};

TEST_F(DeviceChangeRoad, ASecondPhoneOfTheSamePlayerMovesTheAccountHere) {
    wallLimitSeconds = 120;
    LaunchAs("phone-a", "gid-ann", "PlayerA");
    const int aNo = user()->GetUserNo();
    ASSERT_GT(aNo, 0);

    // Another player's phone: nothing to move.
    LaunchAs("phone-x", "gid-other", "PlayerX");
    AccountList* list = OpenAccountList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_EQ(list->info->text(), "* 변경 가능한 계정이 없습니다.");

    // PlayerA's new phone.
    LaunchAs("phone-b", "gid-ann", "NewPhone");
    const int ownNo = user()->GetUserNo();
    ASSERT_NE(ownNo, aNo);
    list = OpenAccountList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(PlayUntil([&] { return list->Rows().size() == 1; }, 2));
    AccountItem* row = list->Rows()[0];
    EXPECT_EQ(row->account.userNo, aNo);
    EXPECT_EQ(row->nickName->text(), "PlayerA");
    Touch(row->gameObject()->FindChild("ButtonChange"));
    row->OnClick_Change();  // a second tap before the answer, to the handler: the first one's wait may shut touches
    EXPECT_FALSE(PlayUntil([] { return SystemPopupManager::isShow; }, 10)) << "the popup stops the run";
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::NeedToReLogin) << run->failure();
    EXPECT_EQ(server.Count(static_cast<int>(eServerAPIType::ChangeDevice)), 1);

    LaunchToGame();
    EXPECT_EQ(user()->GetUserNo(), aNo);
    EXPECT_EQ(user()->userSaveData.nickName, "PlayerA");
}

}  // namespace
