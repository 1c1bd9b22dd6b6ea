// The world map's screens and the windows that open from it, each reached from the loaded game by touches
// on the map (see the fixture's head); and the map's own touches: a drag on its background scrolls it, a
// touch on a control does not, and the map keeps its touches after the windows over it are all closed.
#include "e2e/ControlSweepFixture.h"
#include "engine/Input.h"
#include "widgets/UICamera.h"

namespace {

constexpr const char* kMap = "(singleton) WorldMap/Main/WorldMapContainer/";

WorldMap* map() { return WorldMap::Instance(); }

class WorldMapTouch : public ControlSweep {
protected:
    void SetUp() override {
        ControlSweep::SetUp();
        LaunchToGame();
        UserData* user = DataManager::Instance()->userData.get();
        realBest_ = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, 7000);  // every region and the mine are open
    }
    void TearDown() override {
        stack()->CloseAll();
        if (WorldMap::currentMapMode != eWorldMapMode::Forest) map()->SetWorldMapMode(eWorldMapMode::Forest);
        DataManager::Instance()->userData->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest_);
        ControlSweep::TearDown();
    }
    void Settle(double seconds = 0.3) { PlayUntil([] { return false; }, seconds, 0.05); }

    // The region picker opened by the map's title button, and the region at `button` touched in it.
    void PickRegion(const char* button) {
        OpenWorldMapTab();
        ASSERT_EQ(Finger::Tap(std::string(kMap) + "Title/Region"), eTouchOutcome::Reached);
        Settle();
        ASSERT_EQ(Finger::Tap(std::string("UI Root/MessageBoxManager/WorldMapScroll/Body/") + button), eTouchOutcome::Reached)
            << button;
        Settle();
    }
    // A finger put down at `from`, moved to `to` over a few frames, and lifted there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectPointerDown(from);
        Settle(0.05);
        for (int step = 1; step <= 4; ++step) {
            const float t = static_cast<float>(step) / 4;
            engine::Input::InjectPointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Settle(0.05);
        }
        engine::Input::InjectPointerUp(to);
        Settle(1.5);  // the map's spring arrives
    }
    float ForestY() const { return map()->mapObjects[0]->transform().localPosition().y; }

    int realBest_ = 0;
};

TEST_F(WorldMapTouch, TheMapsScreensAndWindowsTakeTheirTouches) {
    const std::vector<ScreenRow> screens = {
        {"region picker",
         [this] {
             OpenWorldMapTab();
             EXPECT_EQ(Finger::Tap(std::string(kMap) + "Title/Region"), eTouchOutcome::Reached);
         },
         [] { return stack()->currentMessageBox.get(); }, {}},
        {"forest mine",
         [this] {
             OpenWorldMapTab();
             EXPECT_EQ(Finger::Tap(std::string(kMap) + "EnterMine1"), eTouchOutcome::Reached);
         },
         [] { return map()->worldMapMineContainer.get(); }, {}},
        {"ice kingdom", [this] { PickRegion("IceLand"); }, [] { return map()->mapObjects[2].get(); }, {}},
        {"hellfire", [this] { PickRegion("Volcano"); }, [] { return map()->mapObjects[3].get(); }, {}},
    };
    SweepAll(screens);
}

TEST_F(WorldMapTouch, ADragOnTheBackgroundScrollsTheMapAndATouchOnAControlDoesNot) {
    OpenWorldMapTab();
    Settle();
    ASSERT_EQ(ForestY(), 0.0f);  // at rest: the bottom screen in view
    // A point of the view where no control is.
    const engine::Vector2 from{360, 500};
    ASSERT_EQ(widgets::UICamera::Raycast(from), nullptr);
    // 100 pixels down: 0.15625 world units, 100 map units, moved 1.8 times: the map 180 lower.
    Drag(from, {360, 400});
    EXPECT_NEAR(ForestY(), -180.0f, 0.5f);
    // Up past the bottom screen: the map stops where it rests.
    Drag(from, {360, 1000});
    EXPECT_NEAR(ForestY(), 0.0f, 0.5f);

    // A finger's press and release on the region button opens the picker and moves nothing.
    const engine::Vector2 region = *Finger::Middle(Finger::Find(std::string(kMap) + "Title/Region"));
    engine::Input::InjectPointerDown(region);
    Settle(0.05);
    engine::Input::InjectPointerUp(region);
    Settle();
    EXPECT_EQ(stack()->currentMessageBoxType, eMessageBoxType::WorldMapScroll);
    EXPECT_NEAR(ForestY(), 0.0f, 0.5f);
}

TEST_F(WorldMapTouch, ClosingEveryWindowGivesTheTouchesBackToTheMap) {
    OpenWorldMapTab();
    ASSERT_EQ(Finger::Tap(std::string(kMap) + "Title/Region"), eTouchOutcome::Reached);
    Settle();
    ASSERT_EQ(stack()->currentMessageBoxType, eMessageBoxType::WorldMapScroll);
    stack()->CloseAll();
    Settle();
    // The next button takes the player to the island.
    EXPECT_EQ(Finger::Tap(std::string(kMap) + "Title/Next"), eTouchOutcome::Reached);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
}

}  // namespace
