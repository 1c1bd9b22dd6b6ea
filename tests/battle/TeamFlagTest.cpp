// The team flag over a player's group: its number and plain nickname, following the battle camera's moves
// measured from the last move seen, and a tap that opens the owner's profile.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleFixture.h"
#include "battle/TeamFlag.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

class TeamFlagTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // 200 × 100 pixels: the battle camera sees 20 × 10 units, the interface camera 4 × 2.
        engine::Screen::SetResolution(200, 100);
        UIManager* ui = UIManager::Instance();
        battleCam = MakeCamera("BattleCam", 5);
        ui->mainCamera[0] = battleCam;
        ui->uiCamera = MakeCamera("UICam", 1);
        owner = std::make_shared<UserData>();
        owner->userSaveData.nickName = "[b]Bold[/b]";
        owner->userSaveData.no = 4242;
        engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, TeamFlag::TEMPLATE_NAME);
        go->transform().SetLocalPosition({0.3f, 0.4f, 0});
        flag = go->GetComponent<TeamFlag>();
        flag->Init(owner.get(), 2);
    }
    static engine::Camera* MakeCamera(const char* name, float size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetLocalPosition({0, 0, -10});
        engine::Camera* cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }
    void MoveCamera(float x, float y) {
        battleCam->gameObject()->transform().SetLocalPosition({x, y, -10});
        engine::Engine::Step();
    }
    engine::Vector3 FlagPos() const { return flag->gameObject()->transform().localPosition(); }

    engine::Camera* battleCam = nullptr;
    std::shared_ptr<UserData> owner;
    TeamFlag* flag = nullptr;
};

TEST_F(TeamFlagTest, ThirdGroupShowsItsNumberAndPlainNickname) {
    EXPECT_EQ(flag->flag->spriteName(), "flag03");
    EXPECT_EQ(flag->nickname->text(), "[b]Bold[/b]");
    EXPECT_FALSE(flag->nickname->supportEncoding());
    EXPECT_EQ(flag->mainCamera.get(), battleCam);
    EXPECT_TRUE(flag->inited);
}

TEST_F(TeamFlagTest, FollowsEachCameraMoveFromTheLastOneSeen) {
    // Standing still: the flag stays where the roster put it.
    for (int i = 0; i < 5; ++i) engine::Engine::Step();
    EXPECT_FLOAT_EQ(FlagPos().x, 0.3f);
    EXPECT_FLOAT_EQ(FlagPos().y, 0.4f);

    // A step of (1, 0): its screen point through the moved camera is the centre (100, 50); the interface
    // camera's origin (-2, -1) minus the centre's world point (0, 0), plus the placed position.
    MoveCamera(1, 0);
    EXPECT_NEAR(FlagPos().x, -1.7f, 1e-5f);
    EXPECT_NEAR(FlagPos().y, -0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(flag->orgCamPos.x, 1.0f);

    // A step of (0.5, 0.5) seen from (1.5, 0.5): screen (90, 50), interface world (-0.2, 0).
    MoveCamera(1.5f, 0.5f);
    EXPECT_NEAR(FlagPos().x, -1.5f, 1e-5f);
    EXPECT_NEAR(FlagPos().y, -0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(flag->orgPos.x, 0.3f);  // never changes after Init

    // No step: neither the flag nor the last camera position seen changes.
    flag->gameObject()->transform().SetLocalPosition({9, 9, 0});
    MoveCamera(1.5f, 0.5f);
    EXPECT_FLOAT_EQ(FlagPos().x, 9.0f);
    EXPECT_FLOAT_EQ(flag->orgCamPos.x, 1.5f);
    EXPECT_FLOAT_EQ(flag->orgCamPos.y, 0.5f);
}

TEST_F(TeamFlagTest, TapOpensTheOwnersProfile) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    flag->OnClick_UesrInfo();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo));
    stack->CloseMessageBox(eMessageBoxResult::Close);  // the flag takes the profile's result and does nothing
    EXPECT_FALSE(stack->IsActiveMessageBox());
}
