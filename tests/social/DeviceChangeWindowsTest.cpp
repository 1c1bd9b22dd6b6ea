// The device change windows: the button waits for the games-service sign-in, the account list shows its
// rows or the no-account text, each row shows the heroes of the formation this player shows, and a row's
// change ends at the re-login popup only on success.
#include "heroes/HeroIcon.h"
#include "phone/GamesService.h"
#include "quests/ProgressWindowsFixture.h"
#include "server/SystemPopupManager.h"
#include "social/settings/AccountList.h"
#include "social/settings/SettingDeviceChange.h"
#include "social/settings/SettingsScene.h"

namespace {

using K = eMessageBoxType;

// Server answers are handed to the windows' OnResult by hand, so each test decides what the server
// says. The games-service sign-in and the popup flag are static state that outlives a test, which
// is why the service is reset on both sides of a test and TearDown clears the flag.
class DeviceChangeWindowsTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        // The templates have to exist before the base SetUp, in which the stack wakes and makes
        // its windows.
        SettingsScene::RegisterTemplates();
        ProgressWindowsTest::SetUp();
        phone::GamesService::Reset();
    }
    void TearDown() override {
        phone::GamesService::Reset();
        SystemPopupManager::isShow = false;  // the re-login popup of the last test
        ProgressWindowsTest::TearDown();
    }
    // Sets the player the games service reports, then authenticates. The status given to the
    // callback is dropped; callers judge the sign-in by the window they open next, after the two
    // frames run here.
    static void SignIn() {
        phone::GamesService::SetPlayer("gid-ann", "Ann");
        phone::GamesService::Authenticate([](phone::SignInStatus) {});
        Frames(2);
    }
    // The three numbers are the hero's positions in the all, stage and pvp formations; 0 means the
    // hero is not placed in that one.
    static UserCharacterInfoClass Hero(eUnitID id, int all, int stage, int pvp) {
        UserCharacterInfoClass h;
        h.unitID = id;
        h.allPosition = static_cast<eUnitPosition>(all);
        h.stagePosition = static_cast<eUnitPosition>(stage);
        h.pvpPosition = static_cast<eUnitPosition>(pvp);
        return h;
    }
    static AccountInfoClass Account(int no, const std::string& nickname, std::vector<UserCharacterInfoClass> heroes = {}) {
        AccountInfoClass a;
        a.userNo = no;
        a.nickname = nickname;
        a.portrait = 3;
        // An account carries its heroes as JSON text, so the row has to parse them back before it
        // can show icons.
        a.userCharacterData = codec::ToJsonText(heroes);
        return a;
    }
    // Follows the grid's child order and skips hidden children and those without a HeroIcon, so
    // inactive icons do not count.
    static std::vector<std::string> Icons(const AccountItem* row) {
        std::vector<std::string> names;
        for (engine::GameObject* child : row->grid->gameObject()->children())
            if (const HeroIcon* icon = child->activeSelf() ? child->GetComponent<HeroIcon>() : nullptr)
                names.push_back(icon->icon->spriteName());
        return names;
    }
};

TEST_F(DeviceChangeWindowsTest, TheButtonOpensTheListOnlyForASignedInPlayer) {
    auto* w = Open<SettingDeviceChange>(K::SettingDeviceChange);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "디바이스 변경");
    EXPECT_EQ(Text(w->buttonLabel), "디바이스 변경");
    EXPECT_NE(Text(w->info).find("* 동일한 버전의 계정만 목록에 표시됩니다."), std::string::npos);
    EXPECT_FALSE(w->button->isEnabled()) << "nobody signed in";
    stack->CloseAll();

    SignIn();
    w = Open<SettingDeviceChange>(K::SettingDeviceChange);
    EXPECT_TRUE(w->button->isEnabled());
    w->OnClick_Button();
    Seconds(0.2);
    EXPECT_TRUE(stack->IsShowMessageBox(K::AccountList));
}

TEST_F(DeviceChangeWindowsTest, TheListShowsItsRowsOrTheNoAccountText) {
    auto* w = Open<AccountList>(K::AccountList);
    ASSERT_TRUE(w);
    Seconds(0.5);  // no server here: the request fails
    EXPECT_EQ(Text(w->info), "로딩 중..") << "a failed request leaves the loading text";

    AccountListClass empty;
    // The reply travels in a std::any, which gives its value back only as the exact type put in:
    // AccountListClass for this call, std::string for ChangeDevice.
    w->OnResult(eServerAPIType::GetAccountList, eServerResult::OK, std::any(empty));
    EXPECT_EQ(Text(w->info), "* 변경 가능한 계정이 없습니다.");
    EXPECT_TRUE(w->info->gameObject()->activeSelf());
    EXPECT_TRUE(w->Rows().empty());

    AccountListClass two;
    two.accountList = {Account(1001, "Ann"), Account(1007, "[ff0000]Bea")};
    w->OnResult(eServerAPIType::GetAccountList, eServerResult::OK, std::any(two));
    EXPECT_FALSE(w->info->gameObject()->activeSelf());
    const std::vector<AccountItem*> rows = w->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->account.userNo, 1001);
    EXPECT_EQ(Text(rows[1]->nickName), "[ff0000]Bea");
    EXPECT_FALSE(rows[1]->nickName->supportEncoding()) << "another player's markup shows as typed";
    EXPECT_EQ(Text(rows[0]->button), "변경");
    EXPECT_EQ(rows[0]->portrait->spriteName(), "m_03");
}

TEST_F(DeviceChangeWindowsTest, ARowShowsTheHeroesOfTheFormationThisPlayerShows) {
    const std::vector<UserCharacterInfoClass> heroes = {Hero(eUnitID::Fencer, 1, 0, 0), Hero(eUnitID::Champion, 0, 2, 3),
                                                        Hero(eUnitID::Marksman, 4, 0, 5)};
    struct Case {
        int formation;
        std::vector<std::string> icons;
    };
    // Index 0 reads allPosition (1, 0, 4), so the champion is left out. Index 1 reads
    // stagePosition (0, 2, 0), which leaves the champion alone. Index 2 reads pvpPosition (0, 3,
    // 5), which drops the fencer. Index 3 lists all three heroes, although no single position
    // field is set for all of them.
    const Case cases[] = {
        {0, {"fencer", "marksman"}},
        {1, {"champion"}},
        {2, {"champion", "marksman"}},
        {3, {"fencer", "champion", "marksman"}},
    };
    for (const Case& c : cases) {
        // The choice of formation comes from this player's save, not from the account in the
        // reply.
        user->userSaveData.teamFormatinoIndex = c.formation;
        auto* w = Open<AccountList>(K::AccountList);
        AccountListClass reply;
        reply.accountList = {Account(1001, "Ann", heroes)};
        w->OnResult(eServerAPIType::GetAccountList, eServerResult::OK, std::any(reply));
        Seconds(0.2);
        ASSERT_EQ(w->Rows().size(), 1u);
        EXPECT_EQ(Icons(w->Rows()[0]), c.icons) << c.formation;
        stack->CloseAll();
        Frames(1);
    }
}

TEST_F(DeviceChangeWindowsTest, AChangeEndsAtTheReLoginPopupOnlyOnSuccess) {
    auto* w = Open<AccountList>(K::AccountList);
    AccountListClass reply;
    reply.accountList = {Account(1001, "Ann")};
    w->OnResult(eServerAPIType::GetAccountList, eServerResult::OK, std::any(reply));
    AccountItem* row = w->Rows().at(0);
    row->OnClick_Change();
    EXPECT_TRUE(row->click);
    row->OnResult(eServerAPIType::ChangeDevice, eServerResult::ERROR, std::any(std::string()));
    EXPECT_TRUE(row->click) << "a failed change leaves the row unresponsive";
    EXPECT_NE(SystemPopupManager::Instance()->popup, eSystemPopupType::NeedToReLogin);

    // The second answer reaches the same row without another click; success is what releases click
    // and raises the popup.
    row->OnResult(eServerAPIType::ChangeDevice, eServerResult::OK, std::any(std::string("OK")));
    EXPECT_FALSE(row->click);
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::NeedToReLogin);
}

}  // namespace
