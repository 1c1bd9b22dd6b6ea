#include "UiFixture.h"

#include <string>
#include <vector>

#include "widgets/Button.h"
#include "widgets/EventListener.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

using namespace widgets;
using engine::Engine;
using engine::GameObject;
using engine::Input;

namespace {
class TouchTest : public UiFixture {
protected:
    // A 200 x 100 button at (x, y) on `layer`, drawn at `depth`, that logs its clicks.
    Button* MakeButton(const char* name, int layer, int depth, float x = 0, float y = 0, GameObject* parent = nullptr) {
        GameObject* go = Make(name, {x, y, 0}, parent);
        go->SetLayer(layer);
        auto* sprite = go->AddComponent<Sprite>();
        sprite->SetDimensions(200, 100);
        sprite->SetDepth(depth);
        go->AddComponent<TouchBox>();
        auto* b = go->AddComponent<Button>();
        std::string tag = name;
        b->onClick.push_back([this, tag] { clicks.push_back(tag); });
        return b;
    }
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(TouchTest, TapReachesOnlyTheWidgetWhoseLayerTheEventMaskAdmits) {
    MakeButton("ui", 5, 10);         // on top where both overlap
    MakeButton("window", 10, 1, 50);  // the window layer, below it

    camera->eventMask = 1 << 10;
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0))->name(), "window");
    EXPECT_EQ(UICamera::Tap(ScreenOf(-90, 0)), nullptr);  // only "ui" lies there, and its layer is shut
    camera->eventMask = 1 << 5;
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0))->name(), "ui");
    camera->eventMask = 0;  // the loading spinner's empty mask: nothing takes touches
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0)), nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"window", "ui"}));
}

TEST_F(TouchTest, TheTouchBoxListKeepsTheLiveBoxesInTheOrderTheyCameAsBoxesGoAndCome) {
    auto names = [] {
        std::vector<std::string> out;
        for (TouchBox* box : TouchBox::all()) out.push_back(box->gameObject()->name());
        return out;
    };
    std::vector<GameObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) made.push_back(MakeButton(name, 5, 1)->gameObject());
    engine::DestroyImmediate(made[1]);
    engine::DestroyImmediate(made[0]);
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "d", "e", "f"}));
    // More than half of them gone before the next box comes and before the list is read again.
    engine::DestroyImmediate(made[2]);
    engine::DestroyImmediate(made[4]);
    engine::DestroyImmediate(made[5]);
    MakeButton("g", 5, 1);
    MakeButton("h", 5, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"d", "g", "h"}));
    // Of equal depth, the box that came last takes the touch.
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0))->name(), "h");
    engine::DestroyImmediate(engine::FindGameObject("h"));
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0))->name(), "g");
}

TEST_F(TouchTest, InjectedPointerClicksInTheReleaseFrameAndOnlyOnTheSameObject) {
    MakeButton("a", 5, 1, -200);
    MakeButton("b", 5, 1, 200);
    Input::InjectPointerDown(ScreenOf(-200, 0));
    Input::InjectPointerUp(ScreenOf(-200, 0));
    Engine::Step();
    EXPECT_TRUE(clicks.empty());  // pressed only
    EXPECT_EQ(UICamera::pressedObject()->name(), "a");
    Engine::Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));

    clicks.clear();
    Input::InjectPointerDown(ScreenOf(-200, 0));  // pressed on a, released on b
    Input::InjectPointerUp(ScreenOf(200, 0));
    Engine::RunFrames(2);
    EXPECT_TRUE(clicks.empty());

    Input::InjectTap(ScreenOf(200, 0));  // a finger works as the pointer
    Engine::RunFrames(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(TouchTest, TopmostByPanelThenWidgetDepthAndDisabledOrClippedWidgetsLetTouchesThrough) {
    GameObject* low = Make("lowPanel");
    low->AddComponent<Panel>()->depth = 1;
    GameObject* high = Make("highPanel");
    auto* panel = high->AddComponent<Panel>();
    panel->depth = 2;
    MakeButton("deepInLowPanel", 5, 99, 0, 0, low);
    Button* top = MakeButton("inHighPanel", 5, 0, 0, 0, high);
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 0))->name(), "inHighPanel");

    top->SetIsEnabled(false);  // its touch box goes off: the touch falls to what lies below
    EXPECT_EQ(top->state(), Button::State::Disabled);
    EXPECT_EQ(UICamera::Tap(ScreenOf(0, 0))->name(), "deepInLowPanel");
    top->SetIsEnabled(true);

    panel->clipping = Panel::Clipping::SoftClip;  // a clip region that leaves the button's left half out
    panel->baseClipRegion = {60, 0, 120, 300};
    EXPECT_EQ(UICamera::Raycast(ScreenOf(-50, 0))->name(), "deepInLowPanel");
    EXPECT_EQ(UICamera::Raycast(ScreenOf(50, 0))->name(), "inHighPanel");
    panel->clipOffset = {-120, 0};  // the region moves over the left half
    EXPECT_EQ(UICamera::Raycast(ScreenOf(-50, 0))->name(), "inHighPanel");
}

TEST_F(TouchTest, ButtonStatesSwapSpritesAndTintTheTarget) {
    Button* b = MakeButton("tab", 5, 1);
    auto* sprite = b->GetComponent<Sprite>();
    b->normalSprite = "tab_off";
    b->pressedSprite = "tab_pressed";
    b->disabledSprite = "tab_disabled";
    b->SetDefaultColor({1, 0, 0, 1});
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));

    Input::InjectPointerDown(ScreenOf(0, 0));
    Engine::Step();
    EXPECT_EQ(b->state(), Button::State::Pressed);
    EXPECT_EQ(sprite->spriteName(), "tab_pressed");
    EXPECT_EQ(sprite->color(), b->pressed);
    b->normalSprite = "tab_on";  // a tab made active while held keeps its look after the release
    Input::InjectPointerUp(ScreenOf(0, 0));
    Engine::Step();
    EXPECT_EQ(sprite->spriteName(), "tab_on");
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"tab"}));

    clicks.clear();
    b->tweenTarget = nullptr;  // no target: pressing no longer tints
    b->SetIsEnabled(false);
    EXPECT_EQ(sprite->spriteName(), "tab_disabled");
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));
    b->OnClick();
    EXPECT_TRUE(clicks.empty());
}

// A state change reaches the components there now: a tween target swapped for another object (also one
// made in a destroyed one's place), and a touch box or sprite destroyed and made again or added late.
TEST_F(TouchTest, ButtonStatesReachTheComponentsThereNow) {
    Button* b = MakeButton("tab", 5, 1);
    b->normalSprite = "tab_on";
    b->disabledSprite = "tab_off";
    b->SetIsEnabled(false);
    auto* sprite = b->GetComponent<Sprite>();
    EXPECT_EQ(sprite->color(), b->disabledColor);

    GameObject* other = Make("other");
    auto* otherSprite = other->AddComponent<Sprite>();
    b->tweenTarget = other;
    b->SetIsEnabled(true);
    EXPECT_EQ(otherSprite->color(), b->defaultColor);
    EXPECT_EQ(sprite->color(), b->disabledColor) << "no longer the target";

    engine::DestroyImmediate(other);
    GameObject* again = Make("again");
    auto* againSprite = again->AddComponent<Sprite>();
    b->tweenTarget = again;
    b->SetIsEnabled(false);
    EXPECT_EQ(againSprite->color(), b->disabledColor);

    engine::DestroyImmediate(b->GetComponent<TouchBox>());
    auto* box = b->gameObject()->AddComponent<TouchBox>();
    b->SetIsEnabled(false);
    EXPECT_FALSE(box->enabled());
    engine::DestroyImmediate(sprite);
    auto* newSprite = b->gameObject()->AddComponent<Sprite>();
    b->SetIsEnabled(true);
    EXPECT_EQ(newSprite->spriteName(), "tab_on");
    EXPECT_TRUE(box->enabled());

    // A button that found no touch box finds one added later.
    GameObject* plain = Make("plain");
    auto* late = plain->AddComponent<Button>();
    late->SetIsEnabled(false);
    auto* lateBox = plain->AddComponent<TouchBox>();
    late->SetIsEnabled(false);
    EXPECT_FALSE(lateBox->enabled());
}

TEST_F(TouchTest, DragBeyondTheThresholdIsNoClick) {
    MakeButton("row", 5, 1);
    auto* listener = EventListener::Get(root->FindChild("row"));
    float dragged = 0;
    listener->onDrag.push_back([&](engine::Vector2 d) { dragged += d.x; });
    Input::InjectSwipe(ScreenOf(0, 0), ScreenOf(60, 0), 3);
    Engine::RunFrames(6);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(dragged, 60);  // nothing lost below the threshold
}
