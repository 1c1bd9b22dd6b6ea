/*
 * Checks that controls can be found by scene path, measured in screen pixels and tapped as a
 * finger would, and that the layout helpers put them where those measurements expect. The cases
 * build objects under the fixture's root, tap them and compare the returned outcome with a click
 * log that the buttons fill. The two differ: Reached means the touch got to the object, a log
 * entry means its button was clicked. Pixels count from the bottom left, and on the 720 x 1280
 * screen the root's point (x, y) is pixel (360 + x, 640 + y).
 */
#include "UiFixture.h"

#include <string>
#include <vector>

#include "widgets/Button.h"
#include "widgets/EventListener.h"
#include "widgets/Finger.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "widgets/UICamera.h"

using namespace widgets;
using engine::GameObject;
using engine::Rect;

namespace {
class FingerTest : public UiFixture {
protected:
    // A w x h button at (x, y) drawn at `depth`, that logs its clicks.
    GameObject* Control(const char* name, float x, float y, int depth = 1, GameObject* parent = nullptr, int w = 200, int h = 100) {
        GameObject* go = Make(name, {x, y, 0}, parent);
        auto* sprite = go->AddComponent<Sprite>();
        sprite->SetDimensions(w, h);
        sprite->SetDepth(depth);
        go->AddComponent<TouchBox>();
        std::string tag = name;
        // The closure holds its own copy of the name, so the log does not depend on how long the
        // caller's pointer stays valid.
        go->AddComponent<Button>()->onClick.push_back([this, tag] { clicks.push_back(tag); });
        return go;
    }
    // Names in click order over the whole test: a later expectation still includes the entries of
    // earlier taps.
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(FingerTest, PathsNameObjectsFromTheSceneRootHiddenOnesIncluded) {
    GameObject* window = Make("Window");
    GameObject* ok = Control("Ok", 0, 0, 1, window);
    // Only the window is switched off; the button keeps its own active state, yet its tap is
    // refused as Hidden because of its parent.
    window->SetActive(false);
    EXPECT_EQ(Finger::PathOf(ok), "UI Root/Window/Ok");
    EXPECT_EQ(Finger::Find("UI Root/Window/Ok"), ok);
    EXPECT_EQ(Finger::Find("UI Root"), root);
    EXPECT_EQ(Finger::Find("UI Root/Window/Cancel"), nullptr);
    EXPECT_EQ(Finger::Find("Window/Ok"), nullptr);  // a path starts at a root
    EXPECT_EQ(Finger::Tap("UI Root/Window/Ok"), eTouchOutcome::Hidden);
    EXPECT_EQ(Finger::Tap("UI Root/Nothing"), eTouchOutcome::NoObject);
    EXPECT_TRUE(clicks.empty());
}

// Rows made from one template share their names: the second and later carry their place among them, so
// every path PathOf gives finds its own object again and a tap by it reaches that row.
TEST_F(FingerTest, SiblingsOfOneNameAreNamedByTheirPlace) {
    GameObject* list = Make("List");
    GameObject* first = Control("Row", 0, 300, 1, list);
    // A different name between the rows does not count towards their place: the next Row is [2],
    // not [3].
    Make("Other", {}, list);
    GameObject* second = Control("Row", 0, 0, 1, list);
    GameObject* third = Control("Row", 0, -300, 1, list);
    GameObject* inThird = Make("Label", {}, third);
    struct Case {
        GameObject* object;
        const char* path;
    };
    for (const Case& c : {Case{first, "UI Root/List/Row"}, Case{second, "UI Root/List/Row[2]"},
                          Case{third, "UI Root/List/Row[3]"}, Case{inThird, "UI Root/List/Row[3]/Label"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Finger::PathOf(c.object), c.path);
        EXPECT_EQ(Finger::Find(c.path), c.object);
    }
    // Find also takes an explicit [1], though PathOf writes the first row without a number.
    EXPECT_EQ(Finger::Find("UI Root/List/Row[1]"), first);
    EXPECT_EQ(Finger::Find("UI Root/List/Row[4]"), nullptr);
    GameObject* bracketed = Make("Slot[7]", {}, list);  // a name of its own with brackets
    EXPECT_EQ(Finger::Find("UI Root/List/Slot[7]"), bracketed);
    EXPECT_EQ(Finger::Tap("UI Root/List/Row[2]"), eTouchOutcome::Reached);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row"}));
    // Other and Label carry no touch box, so neither is listed.
    EXPECT_EQ(Finger::Reachable(), (std::vector<GameObject*>{first, second, third}));
}

TEST_F(FingerTest, ScreenRectIsTheTouchBoxInPixelsAndFollowsTheWidgetsBelowABareBox) {
    GameObject* button = Control("Button", 100, -200);
    // Left is 360 + 100 - 100 = 360 and bottom 640 - 200 - 50 = 390: the object's position is the
    // middle, the rectangle starts at its lower left corner.
    EXPECT_EQ(Finger::ScreenRect(button), (Rect{360, 390, 200, 100}));
    // A box on an object without a widget stands for the picture under it.
    GameObject* gift = Make("Gift", {-100, 300, 0});
    gift->AddComponent<TouchBox>();
    auto* picture = Make("Picture", {10, 0, 0}, gift)->AddComponent<Sprite>();
    picture->SetDimensions(80, 40);
    // The picture's own offset counts: its middle is at pixel 360 - 100 + 10 = 270, so the left
    // edge is 270 - 40 = 230.
    EXPECT_EQ(Finger::ScreenRect(gift), (Rect{230, 920, 80, 40}));
    EXPECT_EQ(Finger::Tap(gift), eTouchOutcome::Reached);

    // On a 1080 x 1920 phone the 720-unit design screen is 1.5 pixels a unit.
    engine::Screen::SetResolution(1080, 1920);
    // No frame is run here, so the root's scale must be brought up to the new resolution by hand
    // before measuring.
    uiRoot->UpdateScale();
    EXPECT_EQ(Finger::ScreenRect(button), (Rect{540, 585, 300, 150}));
    EXPECT_EQ(Finger::Middle(button), (engine::Vector2{690, 660}));
    EXPECT_EQ(Finger::Tap(button), eTouchOutcome::Reached);
    // The gift's tap left no entry: it was Reached, but it has no Button to click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(FingerTest, ATouchReachesOnlyTheTopmostEnabledShownControlOnAnOpenLayer) {
    camera->eventMask = 1 << 5;  // the main screen is shown
    GameObject* open = Control("open", -200, 400);
    GameObject* hidden = Control("hidden", 200, 400);
    hidden->SetActive(false);
    GameObject* bare = Make("bare", {-200, 200, 0});
    bare->AddComponent<Sprite>();
    GameObject* disabled = Control("disabled", 200, 200);
    disabled->GetComponent<Button>()->SetIsEnabled(false);
    GameObject* boxOff = Control("boxOff", -200, 0);
    boxOff->GetComponent<TouchBox>()->SetEnabled(false);
    GameObject* window = Control("window", 200, 0);
    window->SetLayer(10);
    GameObject* offScreen = Control("offScreen", 500, 0);  // its middle is at pixel 860 of 720
    GameObject* under = Control("under", -200, -200, 1);
    // Spans x -250..-50 and so takes in the middle of "under" at -200. Each box contains the
    // other's middle, which leaves depth, 5 against 1, to decide.
    Control("over", -150, -200, 5);
    GameObject* clipped = Control("clipped", 0, 0, 1, Make("list", {200, -200, 0}));
    auto* view = clipped->parent()->AddComponent<Panel>();
    view->clipping = Panel::Clipping::SoftClip;
    // In the list's units the view covers y 150..250 and the row -50..50. A middle that is clipped
    // away counts as Covered even with no other control over it.
    view->baseClipRegion = {0, 200, 100, 100};  // the row lies 200 below the list's view

    struct Case {
        GameObject* control;
        eTouchOutcome outcome;
    } cases[] = {
        {open, eTouchOutcome::Reached},     {hidden, eTouchOutcome::Hidden},
        {bare, eTouchOutcome::NoTouchBox},  {disabled, eTouchOutcome::Disabled},
        {boxOff, eTouchOutcome::Disabled},  {window, eTouchOutcome::LayerShut},
        {offScreen, eTouchOutcome::OffScreen}, {under, eTouchOutcome::Covered},
        {clipped, eTouchOutcome::Covered},  {nullptr, eTouchOutcome::NoObject},
    };
    for (const Case& c : cases) EXPECT_EQ(Finger::Tap(c.control), c.outcome) << (c.control ? c.control->name() : "null");
    EXPECT_EQ(clicks, (std::vector<std::string>{"open"}));  // a refused touch touches nothing, the cover included

    GameObject* reached = nullptr;
    // The second argument receives the object that holds the point, here the cover rather than the
    // control asked about.
    EXPECT_EQ(Finger::Check(under, &reached), eTouchOutcome::Covered);
    EXPECT_EQ(reached->name(), "over");
    std::vector<std::string> names;
    for (GameObject* go : Finger::Reachable()) names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>{"open", "over"}));

    camera->eventMask = 1 << 10;  // a window is shown: only its layer takes touches
    EXPECT_EQ(Finger::Tap(window), eTouchOutcome::Reached);
    EXPECT_EQ(Finger::Tap(open), eTouchOutcome::LayerShut);
    auto drawn = Finger::ScreenRect(open);  // still drawn where it was
    // The rectangle is optional, so the test must stop here if it is empty, before the
    // dereferences below.
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->x, 60, 1e-3f);
    EXPECT_NEAR(drawn->y, 990, 1e-3f);
}

TEST_F(FingerTest, APressThatCoversTheControlTakesItsClickAway) {
    camera->eventMask = 1 << 5;
    GameObject* button = Control("button", 0, 0, 1);
    GameObject* cover = Control("cover", 0, 0, 9);
    // Has to be hidden before the tap: at depth 9 on the same spot it would make the first tap
    // Covered.
    cover->SetActive(false);
    button->AddComponent<EventListener>()->onPress.push_back([cover](bool pressed) {
        if (pressed) cover->SetActive(true);
    });
    EXPECT_EQ(Finger::Tap(button), eTouchOutcome::Reached);
    EXPECT_EQ(UICamera::selectedObject(), button);  // pressed where it was found
    EXPECT_TRUE(clicks.empty()) << "the release lands on the cover the press showed";
    EXPECT_EQ(Finger::Tap(cover), eTouchOutcome::Reached);
    EXPECT_EQ(clicks, (std::vector<std::string>{"cover"}));
}

TEST_F(FingerTest, LayoutPlacesRowsColumnsAndCellsByTheirMiddles) {
    std::vector<GameObject*> items;
    for (const char* name : {"a", "b", "c", "d", "e"}) items.push_back(Control(name, 0, 0, 1, nullptr, 10, 10));
    // Two to a line, left to right and then down: the fifth item is at x -240, y 300 - 2 x 150 =
    // 0.
    Layout::Cells(items, {-240, 300}, {120, 150}, 2);
    std::vector<engine::Vector3> cells;
    for (GameObject* go : items) cells.push_back(go->transform().localPosition());
    EXPECT_EQ(cells, (std::vector<engine::Vector3>{{-240, 300, 0}, {-120, 300, 0}, {-240, 150, 0}, {-120, 150, 0}, {-240, 0, 0}}));
    Layout::Row(std::span(items).first(3), {0, -100}, 90);
    EXPECT_EQ(items[2]->transform().localPosition(), (engine::Vector3{180, -100, 0}));
    // A positive step goes down, so the third item is at 0 - 2 x 120 = -240.
    Layout::Column(std::span(items).first(3), {50, 0}, 120);
    EXPECT_EQ(items[2]->transform().localPosition(), (engine::Vector3{50, -240, 0}));
    // Resizes the 10 x 10 item as well as moving its middle: left 360 + 300 - 40 = 620, bottom 640
    // + 560 - 30 = 1170.
    Layout::Place(items[0], {300, 560}, {80, 60});
    EXPECT_EQ(Finger::ScreenRect(items[0]), (Rect{620, 1170, 80, 60}));
    // Offsets count from the screen's corner at (720, 1280), negative ones inwards. Refresh
    // applies the anchor at once, as no frame is run before the check.
    Layout::ToScreen(items[1], Anchor::Side::TopRight, {-40, -30})->Refresh();
    EXPECT_EQ(Finger::Middle(items[1]), (engine::Vector2{680, 1250}));
}
