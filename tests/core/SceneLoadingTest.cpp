/*
 * Steps the engine frame by frame through scene changes and the views shown while waiting: the
 * launch bar, the bridge scene, the spinner that blocks touches and the busy indicator. Loading
 * views are checked against the progress of the load, and the two blocking views against the event
 * masks of the cameras they silence. The popup flag, the tap subscribers, the input and the native
 * indicator are shared by the whole process, so the fixture resets them around each test.
 * Durations are worked out at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BridgeSceneManager.h"
#include "core/LoadSceneManager.h"
#include "core/Loading.h"
#include "core/LoadingIndicatorManager.h"
#include "core/LoadingManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "phone/ActivityIndicator.h"
#include "scenes/Scenes.h"
#include "server/SystemPopupManager.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

using engine::GameObject;

namespace {

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Input::Reset();
        phone::ActivityIndicator::Reset();
        SystemPopupManager::isShow = false;
        LoadingIndicatorManager::touchedBoxEvent.clear();
        Scenes::RegisterAll();
    }
    void TearDown() override {
        // The launch test slows loading to 1000 frames; without this the following tests would
        // load just as slowly, and the bridge test gives up after 20 frames.
        engine::SceneManager::SetLoadFrames(5);
        SystemPopupManager::isShow = false;
        LoadingIndicatorManager::touchedBoxEvent.clear();
        engine::Input::Reset();
        engine::Engine::Reset();
    }
};

TEST_F(SceneLoadingTest, LaunchBarFollowsTheLoadThenFillsOverThreeSecondsWhileTheDotsCycle) {
    engine::SceneManager::SetLoadFrames(1000);  // a slow load: 0.9 after 1000 frames
    engine::SceneManager::LoadScene("Start");
    auto* loading = engine::FindObjectOfType<Loading>();
    ASSERT_NE(loading, nullptr);
    widgets::Sprite* bar = loading->bar.get();
    widgets::Label* label = loading->label.get();
    ASSERT_TRUE(bar && label);

    std::vector<std::string> labels;
    float fillAtFollow = -1;
    float lastFill = 0;
    int frames = 0;
    // The limit leaves 100 frames beyond the expected load, so a switch that never comes ends in a
    // failed check, not an endless loop.
    while (engine::SceneManager::ActiveSceneName() == "Start" && frames < 1100) {
        engine::Engine::Step();
        ++frames;
        // The step above may have switched scenes, and then the bar and label are gone with the
        // old one; the raw pointers must not be read after that.
        if (engine::SceneManager::ActiveSceneName() != "Start") break;
        // Only changes are recorded, so the list holds the order of the dots and not one entry per
        // frame.
        if (labels.empty() || labels.back() != label->text()) labels.push_back(label->text());
        EXPECT_GE(bar->fillAmount(), lastFill);
        lastFill = bar->fillAmount();
        if (frames == 500) fillAtFollow = bar->fillAmount();
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game") << "the switch comes when the load is complete";
    // The bar shows the progress of the frame before: at frame 500 that is 0.9 * 499 / 1000, about
    // 0.449.
    EXPECT_NEAR(fillAtFollow, 0.9f * 499 / 1000, 0.002f) << "the bar follows the load up to 0.8";
    // Past 0.8 at about frame 889, the bar filled on for about 111 frames of its 3 s.
    EXPECT_NEAR(lastFill, 0.8f + 0.2f * (110.0f / 60) / 3, 0.01f);
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(labels[0], "Loading");
    EXPECT_EQ(labels[1], "Loading.");
    EXPECT_EQ(labels[2], "Loading..");
    EXPECT_EQ(labels[3], "Loading");
    EXPECT_EQ(engine::FindObjectOfType<Loading>(), nullptr) << "the launch view ends with its scene";
}

TEST_F(SceneLoadingTest, BridgeCarriesTheTargetWithItsBarAndTheNativeIndicator) {
    // Gives the manager a current scene, which the bridge load must move to prevLoadScene; the
    // last check reads it back.
    LoadSceneManager::Instance()->sceneToLoad = eSCENE::Start;
    LoadSceneManager::LoadSceneByBridge(eSCENE::Game);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Bridge");
    auto* bridge = engine::FindObjectOfType<BridgeSceneManager>();
    ASSERT_NE(bridge, nullptr);
    engine::Engine::Step();  // the bridge starts: "0%", then the load
    EXPECT_TRUE(phone::ActivityIndicator::IsShown());
    EXPECT_EQ(phone::ActivityIndicator::Style(), phone::IndicatorStyle::Small);
    std::vector<std::string> texts;
    for (int i = 0; i < 20 && engine::SceneManager::ActiveSceneName() == "Bridge"; ++i) {
        // Read before the step, so that the first entry is the initial "0%" and the bridge is not
        // touched after its scene has ended.
        texts.push_back(bridge->progressPercentage->text());
        engine::Engine::Step();
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(texts.front(), "0%");
    EXPECT_NE(texts.back(), "0%") << "the bar moved with the load";
    // The native indicator is expected to be gone one frame after the switch, not within the same
    // frame.
    engine::Engine::Step();
    EXPECT_FALSE(phone::ActivityIndicator::IsShown()) << "stopped once the load is done";
    EXPECT_EQ(LoadSceneManager::Instance()->sceneToLoad, eSCENE::Game);
    EXPECT_EQ(LoadSceneManager::Instance()->prevLoadScene, eSCENE::Start);
}

TEST_F(SceneLoadingTest, BridgePercentageIsTheCeiling) {
    auto* bridge = GameObject::Create("Bridge")->AddComponent<BridgeSceneManager>();
    bridge->progress = GameObject::Create("Bar")->AddComponent<widgets::Sprite>();
    bridge->progressPercentage = GameObject::Create("Label")->AddComponent<widgets::Label>();
    // 0.801 is 80.1 percent and goes up to 81. 0.8f is stored slightly above 0.8, so the product
    // has to round to exactly 80 before the ceiling is taken, or the text would say 81%.
    const std::pair<float, const char*> cases[] = {{0, "0%"}, {0.8f, "80%"}, {0.801f, "81%"}, {0.8f * 0.5f, "40%"}};
    for (auto [value, text] : cases) {
        bridge->UpdateProgress(value);
        EXPECT_EQ(bridge->progressPercentage->text(), text) << value;
        EXPECT_EQ(bridge->progress->fillAmount(), value);
    }
}

TEST_F(SceneLoadingTest, SpinnerShowsAreNotCountedAndHidingRestoresEveryCamera) {
    auto* spinner = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    spinner->loading = GameObject::Create("Spinner");
    auto* a = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    auto* b = GameObject::Create("MessageBoxCamera")->AddComponent<engine::Camera>();
    a->eventMask = 1 << 5;
    b->eventMask = 1 << 10;
    spinner->uiCameras = {a, b};
    spinner->Init();
    spinner->SetShowIndicator(true);
    // The second show must not save the masks again: they are already 0, and the hide would then
    // leave both cameras without touches. A single hide is enough to undo both shows.
    spinner->SetShowIndicator(true);
    EXPECT_EQ(a->eventMask, 0);
    EXPECT_EQ(b->eventMask, 0);
    EXPECT_TRUE(spinner->loading->activeSelf());
    spinner->SetShowIndicator(false);
    EXPECT_EQ(a->eventMask, 1 << 5);
    EXPECT_EQ(b->eventMask, 1 << 10);
    EXPECT_FALSE(spinner->loading->activeSelf());

    // A window opened during the wait (its touches go to layer 10 from then on): the interface's camera
    // gets the window's mask back, not the main screen's of start-up; the other camera keeps its own.
    UIManager::Instance()->uiCamera = a;
    spinner->SetShowIndicator(true);
    UIManager::Instance()->currentLayerType = eLayerType::MessageBox;
    spinner->SetShowIndicator(false);
    EXPECT_EQ(a->eventMask, 1024);
    EXPECT_EQ(b->eventMask, 1024);
    UIManager::Instance()->currentLayerType = eLayerType::WorldMapUI;
    spinner->SetShowIndicator(true);
    spinner->SetShowIndicator(false);
    // 32768 is 1 << 15, the mask for the world map's layer. Here the layer changed before the
    // show, and the mask still follows the layer that is current at the hide.
    EXPECT_EQ(a->eventMask, 32768);
}

// Builds the busy indicator by hand. The camera's mask has to be set before the first step,
// because the view remembers it when it starts and gives that value back on hiding.
class BusyIndicatorTest : public SceneLoadingTest {
protected:
    void SetUp() override {
        SceneLoadingTest::SetUp();
        auto* go = GameObject::Create("Indicator");
        busy = go->AddComponent<LoadingIndicatorManager>();
        busy->content = GameObject::Create("Content", go);
        busy->textMessage = GameObject::Create("Message", busy->content.get())->AddComponent<widgets::Label>();
        camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        camera->eventMask = 1 << 5;
        busy->uiEventCamera = camera;
        engine::Engine::Step();  // the view starts and remembers its camera's mask
        busy->Init();
    }
    // Press and release go into separate frames, so one call takes two frames, about 0.03 s.
    void Release() {
        engine::Input::InjectPointerDown({10, 10});
        engine::Engine::Step();
        engine::Input::InjectPointerUp({10, 10});
        engine::Engine::Step();
    }
    LoadingIndicatorManager* busy = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(BusyIndicatorTest, GivesWayToASystemPopup) {
    busy->ShowLoadingIndicator(true, 45);
    busy->SetShowMessage(true, "광고를 불러오는 중");
    EXPECT_EQ(camera->eventMask, 0);
    EXPECT_EQ(busy->maxDurationForShow, 45);
    // Nothing calls hide here: the view notices the flag on its next frame, then clears its
    // message and gives the camera its mask back.
    SystemPopupManager::isShow = true;
    engine::Engine::Step();
    EXPECT_FALSE(busy->content->activeSelf());
    EXPECT_EQ(busy->textMessage->text(), "");
    EXPECT_FALSE(busy->textMessage->gameObject()->activeSelf());
    EXPECT_EQ(camera->eventMask, 1 << 5);
}

TEST_F(BusyIndicatorTest, HidesAfterSixtySecondsAndRaisesTapsOnlyAfterItsFirstThreeTenths) {
    int taps = 0;
    // The lambda refers to a local of this test, so the subscriber must be gone before anything
    // can raise the event again; TearDown clears the list.
    LoadingIndicatorManager::touchedBoxEvent.push_back([&] { ++taps; });
    busy->ShowLoadingIndicator(true);
    Release();
    EXPECT_EQ(taps, 0) << "released within the first 0.3 s";
    engine::Engine::RunSeconds(0.3);
    Release();
    EXPECT_EQ(taps, 1);
    Release();
    EXPECT_EQ(taps, 2) << "once per release";
    // No duration was passed to the show, so the default limit applies. The time already spent
    // counts too, so 60 more seconds surely pass it.
    engine::Engine::RunSeconds(60);
    EXPECT_FALSE(busy->content->activeSelf());
    EXPECT_EQ(camera->eventMask, 1 << 5);
}

}  // namespace
