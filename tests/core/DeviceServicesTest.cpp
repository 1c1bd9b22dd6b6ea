// The device layer: frame-rate and quality options, the back key's chain with its 0.5 s cooldown, swipes
// and the clock's resync on returning to the foreground.
#include <functional>
#include <vector>

#include "StartScreenFixture.h"
#include "core/DeviceManager.h"
#include "core/MainMenu.h"
#include "engine/Input.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "heroes/CharacterInventoryUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleConfirm.h"
#include "ui/UIManager.h"

namespace {

class DeviceUpdateProbe : public engine::Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

}  // namespace

class DeviceServices : public StartScreenFixture {
protected:
    void SetUp() override {
        StartScreenFixture::SetUp();
        engine::Input::Reset();
        CharacterInventoryUI::show = false;
        DeviceManager::backMenuQueue.clear();
        DeviceManager::wipeEvent.clear();
        Build(true);
        device = DeviceManager::Instance();
        stack = MessageBoxManager::Instance();
    }
    void TearDown() override {
        DeviceManager::wipeEvent.clear();
        DeviceManager::backMenuQueue.clear();
        CharacterInventoryUI::show = false;
        engine::Input::Reset();
        StartScreenFixture::TearDown();
    }
    // One press of the back key, and the frame that takes it.
    void Back() {
        engine::Input::InjectBackKey();
        engine::Engine::RunFrames(2);
    }
    bool QuitAsked() const {
        if (!stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm)) return false;
        return stack->GetCurrentMessageBoxObject()->GetComponent<SimpleConfirm>()->message->text() ==
               Locale::Text("게임을 종료할까요?");
    }

    DeviceManager* device = nullptr;
    MessageBoxManager* stack = nullptr;
};

TEST_F(DeviceServices, FrameRateAndQualityFollowTheOptions) {
    struct Case {
        int option, rate, vSync;
    };
    for (const Case& c : {Case{2, 60, 0}, Case{1, 30, 1}, Case{0, 20, 2}}) {
        GameOption::SetOptionValue(eOptionType::GameFPS, c.option);
        DeviceManager::SetFrameRate();
        EXPECT_EQ(engine::Time::targetFrameRate(), c.rate) << c.option;
        EXPECT_EQ(engine::Time::vSyncCount(), c.vSync) << c.option;
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), 1.0 / c.rate, 1e-6) << c.option;
    }
    struct Quality {
        int option, level, textureLimit;
    };
    for (const Quality& q : {Quality{2, 5, 0}, Quality{1, 3, 0}, Quality{0, 0, 1}}) {
        GameOption::SetOptionValue(eOptionType::GameGraphics, q.option);
        DeviceManager::SetGraphicsQuality();
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), q.level) << q.option;
        EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), q.textureLimit) << q.option;
    }
    // The connection's own set-up: a steady 60 with a fixed step of 0.02 s until the options apply.
    device->Init();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
}

TEST_F(DeviceServices, BackKeyClosesOneWindowPerCooldown) {
    GameManager::inited = true;
    stack->Show(nullptr, eMessageBoxType::SimpleOK, "a");
    stack->Show(nullptr, eMessageBoxType::SimpleConfirm, "b");
    ASSERT_EQ(stack->messageBoxStack.size(), 2u);
    Back();
    engine::Engine::RunSeconds(0.2);
    Back();  // within 0.3 s of the first: ignored
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
    engine::Engine::RunSeconds(0.5);
    Back();
    EXPECT_TRUE(stack->messageBoxStack.empty());
}

TEST_F(DeviceServices, BackKeyStepsBackThroughViewsAndQueuedTabsThenOffersToQuit) {
    GameManager::inited = true;
    auto* menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenu>();
    CharacterInventoryUI::show = true;
    DeviceManager::AddBackMenuQueue(eMainManu::Quest);
    DeviceManager::AddBackMenuQueue(eMainManu::Store);

    Back();
    EXPECT_FALSE(CharacterInventoryUI::show);  // the open view goes first
    EXPECT_EQ(DeviceManager::backMenuQueue.size(), 2u);
    engine::Engine::RunSeconds(0.6);
    Back();
    EXPECT_EQ(menu->GetCurrentMenu(), eMainManu::Quest);  // the tab queued first
    engine::Engine::RunSeconds(0.6);
    Back();
    EXPECT_TRUE(QuitAsked());
}

TEST_F(DeviceServices, BackKeyBeforeTheGameRunsReturnsToTheListOrOffersToQuit) {
    ASSERT_TRUE(ReachAccountScreen());
    const int64_t urls = server.Count(43);
    Back();
    // The account screen returns to the list, which for the current edition settles 99 again at once.
    EXPECT_FALSE(QuitAsked());
    ASSERT_TRUE(RunUntil([&] { return server.Count(43) == urls + 1 && start->finishedGetMainServerURL; }));
    EXPECT_EQ(DataManager::settedMainServer, 99);

    start->selectServerContainer->SetActive(false);
    start->mainServerListContainer->SetActive(true);
    engine::Engine::RunSeconds(0.6);
    Back();
    EXPECT_TRUE(QuitAsked());
}

TEST_F(DeviceServices, OneFastMovementReportsOneSwipe) {
    GameManager::inited = true;
    std::vector<std::pair<eSwipeDirection, int64_t>> swipes;
    DeviceManager::wipeEvent.push_back([&](eSwipeDirection d) { swipes.emplace_back(d, engine::Time::frameCount()); });
    auto move = [](engine::Vector2 from, engine::Vector2 step, int frames) {
        engine::Input::InjectTouchBegan(0, from);
        engine::Engine::RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouchMoved(0, from + step * static_cast<float>(i));
            engine::Engine::RunFrames(1);
        }
        engine::Input::InjectTouchEnded(0, from + step * static_cast<float>(frames));
        engine::Engine::RunFrames(2);
    };
    const int64_t began = engine::Time::frameCount();
    move({400, 600}, {-15, 0}, 3);  // leftwards
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].first, eSwipeDirection::Right);
    EXPECT_EQ(swipes[0].second, began + 3);  // the second fast frame
    move({400, 600}, {0, -15}, 3);  // downwards (y grows upwards)
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[1].first, eSwipeDirection::Up);

    // With a window open nothing is reported, but the movement counts as told.
    stack->Show(nullptr, eMessageBoxType::SimpleOK, "x");
    move({400, 600}, {20, 0}, 3);
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(DeviceServices, ReturningToTheForegroundResyncsTheClockOnlyInTheGame) {
    device->UpdateApplicationPauseState(true);
    device->UpdateApplicationPauseState(false);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server.Count(4), 0);
    EXPECT_FALSE(device->isPaused);

    ASSERT_TRUE(DataManager::SetServerURL(server.GameServerBase(99), true, false));
    GameManager::inited = true;
    engine::Engine::SendApplicationFocus(false);
    EXPECT_TRUE(device->isPaused);
    engine::Engine::SendApplicationFocus(true);
    EXPECT_TRUE(RunUntil([&] { return server.Count(4) == 1; }));
}

TEST_F(DeviceServices, BackKeyIsIgnoredWhileTheClockSyncs) {
    GameManager::inited = true;
    stack->Show(nullptr, eMessageBoxType::SyncToServer);
    ASSERT_FALSE(GameManager::inited);  // the sync window holds the game as not initialised
    Back();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SyncToServer));
    EXPECT_TRUE(device->canClose);  // not even the cooldown starts
}

TEST_F(DeviceServices, TheDeviceLayerIsOutOfTheUpdatePassWithoutInputAndActsInItsPlaceWithIt) {
    auto listed = [] { return engine::World::CallbacksFor(engine::eBehaviourCallback::Update).size(); };
    engine::Engine::RunFrames(2);
    const size_t quiet = listed();
    // A finger on the screen before the game runs does nothing, but the layer looks at it while it is down.
    engine::Input::InjectTouchBegan(0, {100, 100});
    engine::Engine::Step();
    EXPECT_EQ(listed(), quiet + 1);
    engine::Input::InjectTouchEnded(0, {100, 100});
    engine::Engine::RunFrames(3);
    EXPECT_EQ(listed(), quiet);

    // The back key closes the top window in its own frame, ahead of a behaviour made after the layer, and
    // its cooldown runs out on frames without input.
    GameManager::inited = true;
    stack->Show(nullptr, eMessageBoxType::SimpleOK, "a");
    stack->Show(nullptr, eMessageBoxType::SimpleConfirm, "b");
    auto* after = engine::GameObject::Create("after")->AddComponent<DeviceUpdateProbe>();
    std::vector<size_t> open;  // windows open as the later behaviour sees them
    after->onUpdate = [&] { open.push_back(stack->messageBoxStack.size()); };
    engine::Engine::RunFrames(2);
    open.clear();
    engine::Input::InjectBackKey();
    engine::Engine::Step();
    EXPECT_EQ(open, (std::vector<size_t>{1}));
    EXPECT_FALSE(device->canClose);
    engine::Engine::RunSeconds(0.6);
    EXPECT_TRUE(device->canClose);
    Back();
    EXPECT_TRUE(stack->messageBoxStack.empty());
}
