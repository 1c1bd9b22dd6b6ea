// The start screen against the local game server, by touches only: the account screen's select button
// opens the account panel and its close shuts it, the back button leads to the main-server list, a row
// there leads back to the account screen, and a touch in the middle of the screen starts the game.
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/ServerAccountList.h"
#include "core/StartManager.h"
#include "e2e/LaunchFixture.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "widgets/Finger.h"
#include "widgets/Grid.h"
#include "widgets/TouchBox.h"

namespace {

using engine::GameObject;
using widgets::Finger;
using widgets::eTouchOutcome;

constexpr const char* kStartMain = "UI Root/StartManager/Main";

bool ShownStart(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

class StartScreenRoad : public LaunchFixture {
protected:
    // Steps frames until `done` holds (false when it never did).
    static bool StepUntil(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::Engine::Step();
        }
        return done();
    }
    // Touches the control once it takes a touch at its middle (the screen may still be settling).
    // Found again on each try: a list may make its rows anew meanwhile.
    static eTouchOutcome TouchWhenReached(const std::string& path) {
        eTouchOutcome outcome = eTouchOutcome::NoObject;
        StepUntil([&] { return (outcome = Finger::Tap(path)) == eTouchOutcome::Reached; }, 200);
        return outcome;
    }
    static eTouchOutcome TouchWhenReached(GameObject* control) { return TouchWhenReached(Finger::PathOf(control)); }
    static GameObject* At(const std::string& below) { return Finger::Find(std::string(kStartMain) + "/" + below); }
    // Each control takes a touch at its middle, itself and not what lies over it.
    static void ExpectReached(const std::vector<GameObject*>& controls) {
        for (GameObject* control : controls) {
            ASSERT_NE(control, nullptr);
            GameObject* reached = nullptr;
            EXPECT_EQ(Finger::Check(control, &reached), eTouchOutcome::Reached) << Finger::PathOf(control);
            EXPECT_EQ(reached, control) << Finger::PathOf(control) << " covered by " << Finger::PathOf(reached);
        }
    }
};

TEST_F(StartScreenRoad, FromTheAccountScreenThroughThePanelAndTheServerListToTheGameByTouch) {
    // The older edition's package, whose account screen has the back button to the main-server list.
    NewProcess();
    engine::Application::SetIdentifier(DeploymentConfig::Get().packageId + ".older");
    HeadlessRun::Options options;
    options.bootstrapUrl = server.BaseUrl();
    options.wallLimitSeconds = wallLimitSeconds;
    options.followGuide = false;
    options.progress = [this](const std::string& what) { log += what + "\n"; };
    run = std::make_unique<HeadlessRun>(options);
    run->Launch();
    StartManager* start = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        if (engine::SceneManager::ActiveSceneName() != "Game") return false;
        start = StartManager::Instance();
        return start->finishedGetMainServerURL && ShownStart(start->selectServerContainer);
    })) << log;
    GameObject* touch = start->collider->gameObject();
    GameObject* select = At("SelectServer/CurrentServer/SelectButton");
    GameObject* back = At("SelectServer/Back/Button");
    ExpectReached({select, back});

    // The account panel: its close, the server's tab, and the account rows the tab shows.
    ASSERT_EQ(TouchWhenReached(select), eTouchOutcome::Reached);
    ASSERT_TRUE(StepUntil([&] { return ShownStart(start->serverListContainer); }, 200));
    GameObject* tab = At("SelectServer/ServerList/Lists/Server0/Tab");
    ExpectReached({At("SelectServer/ServerList/Close"), tab});
    ASSERT_EQ(TouchWhenReached(tab), eTouchOutcome::Reached);
    ServerAccountList* accounts = start->selectServerAccountList[0].get();
    ASSERT_TRUE(StepUntil([&] { return accounts->gameObject()->activeInHierarchy() && !accounts->grid->GetChildList().empty(); }, 200));
    std::vector<GameObject*> panel;
    for (GameObject* row : start->selectServerAccountList[0]->grid->GetChildList()) panel.push_back(row);
    ExpectReached(panel);
    ASSERT_EQ(TouchWhenReached(At("SelectServer/ServerList/Close")), eTouchOutcome::Reached);
    ASSERT_TRUE(StepUntil([&] { return !ShownStart(start->serverListContainer); }, 200));
    EXPECT_TRUE(ShownStart(start->selectServerTouchToStartContainer));

    // The main-server list: its tabs and rows, and a row leads back to the account screen.
    ASSERT_EQ(TouchWhenReached(back), eTouchOutcome::Reached);
    ASSERT_TRUE(StepUntil([&] { return ShownStart(start->mainServerListContainer); }, 200));
    std::vector<GameObject*> list{At("MainServerList/Tabs/NewTab"), At("MainServerList/Tabs/OldTab")};
    std::string row;
    for (int i = 0; i < 2; ++i) {
        if (!ShownStart(start->mainServerListGrid[i]->gameObject())) continue;
        for (GameObject* r : start->mainServerListGrid[i]->GetChildList()) {
            list.push_back(r);
            if (row.empty()) row = Finger::PathOf(r);
        }
    }
    ASSERT_FALSE(row.empty()) << "no main-server row shown";
    ExpectReached(list);
    ASSERT_EQ(TouchWhenReached(row), eTouchOutcome::Reached);
    ASSERT_TRUE(StepUntil([&] { return ShownStart(start->selectServerContainer) && start->CanTouchToStart(); }, 2000));

    // The middle of the screen belongs to the touch to start.
    ExpectReached({touch});
    ASSERT_EQ(TouchWhenReached(touch), eTouchOutcome::Reached);
    EXPECT_TRUE(ShownStart(start->loadingContainer));
    ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
}

}  // namespace
