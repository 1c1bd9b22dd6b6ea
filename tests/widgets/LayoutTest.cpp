#include "UiFixture.h"
#include <algorithm>
#include <cmath>
#include <functional>

#include "support/ExpectNear.h"
#include "widgets/Anchor.h"
#include "widgets/FullScreenImage.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/SpringPanel.h"
#include "widgets/Table.h"
#include "widgets/TouchBox.h"

using namespace widgets;
using engine::Engine;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;

namespace {
class LayoutTest : public UiFixture {
protected:
    Sprite* Cell(GameObject* parent, const char* name, int w, int h) {
        auto* s = Make(name, {}, parent)->AddComponent<Sprite>();
        s->SetDimensions(w, h);
        return s;
    }
    struct Anchored {
        GameObject* group;
        Sprite* box;
        Sprite* frame;
    };
    // A 200 x 100 box at x 0..200, y 0..100 in the root, and a frame under a holder at (10, 20) in a group,
    // its sides on the box's inset by 5 and 10 units: 190 x 80 around (90, 30) in the holder.
    Anchored FrameOnBox() {
        GameObject* group = Make("group");
        GameObject* holder = Make("holder", {10, 20, 0}, group);
        Sprite* box = Cell(root, "box", 200, 100);
        box->transform().SetLocalPosition({100, 50, 0});
        auto* frame = Make("frame", {}, holder)->AddComponent<Sprite>();
        frame->SetAnchor(box->gameObject(), 5, 10, -5, -10);
        return {group, box, frame};
    }
    // Two frames: the second finds what the first left, so the change after it meets a settled widget.
    static void ExpectSettled(const Sprite* frame, const char* step, int w, int h, Vector3 local) {
        Engine::Step();
        Engine::Step();
        EXPECT_EQ(frame->width(), w) << step;
        EXPECT_EQ(frame->height(), h) << step;
        SCOPED_TRACE(step);
        testsupport::ExpectNear(frame->transform().localPosition(), local, 1e-2f);
    }
};

void ExpectNear(Vector3 a, Vector3 b) { testsupport::ExpectNear(a, b, 1e-2f); }
}  // namespace

TEST_F(LayoutTest, UIRootKeepsTheDesignWidthOnTallScreensAndTheHeightOnWideOnes) {
    struct Case {
        int w, h;
        int activeHeight;
        float virtualWidth;
    } cases[] = {{720, 1280, 1280, 720}, {1080, 1920, 1280, 720}, {1080, 2340, 1560, 720}, {1440, 3040, 1520, 720},
                 {1200, 1600, 1280, 960}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Engine::Step();
        EXPECT_EQ(uiRoot->activeHeight(), c.activeHeight) << c.w << "x" << c.h;
        EXPECT_NEAR(uiRoot->screenSize().x, c.virtualWidth, 0.5f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(root->transform().localScale().y, 2.0f / static_cast<float>(c.activeHeight));
        // the camera sees the virtual screen: its top edge is half the virtual height above the centre
        Vector3 top = camera->ScreenToWorldPoint({c.w * 0.5f, static_cast<float>(c.h), 0});
        EXPECT_NEAR(root->transform().InverseTransformPoint(top).y, c.activeHeight * 0.5f, 0.01f);
    }
}

// The virtual screen is worked out again after any of its inputs changed, and a full-screen image and the
// root's scale follow it on the next frame.
TEST_F(LayoutTest, TheVirtualScreenFollowsTheScreenAndEachSettingOfTheRoot) {
    auto* cover = Make("cover")->AddComponent<FullScreenImage>();
    struct Change {
        const char* what;
        std::function<void()> make;
        int activeHeight, width;  // the virtual screen, its width rounded
    } changes[] = {
        {"the design screen", [] {}, 1280, 720},
        {"a taller screen", [] { Screen::SetResolution(1080, 2340); }, 1560, 720},
        {"a narrower design", [&] { uiRoot->manualWidth = 540; }, 1280, 591},
        {"no fit by height", [&] { uiRoot->fitHeight = false; }, 1170, 540},
        {"no fit by width", [&] { uiRoot->fitWidth = false; }, 1280, 591},
        {"a lower design", [&] { uiRoot->manualHeight = 1000; }, 1000, 462},
        {"one unit a pixel", [&] { uiRoot->scalingStyle = UIRoot::Scaling::Flexible; }, 2340, 1080},
        {"the design screen again", [] { Screen::SetResolution(720, 1280); }, 1280, 720},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_EQ(uiRoot->activeHeight(), c.activeHeight);
        EXPECT_EQ(static_cast<int>(std::lround(uiRoot->screenSize().x)), c.width);
        Engine::Step();
        EXPECT_EQ(cover->width(), c.width);
        EXPECT_EQ(cover->height(), c.activeHeight);
        EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.0f / static_cast<float>(c.activeHeight));
    }
    // A size set on the image by hand is put back on the next frame.
    cover->SetDimensions(10, 10);
    Engine::Step();
    EXPECT_EQ(cover->width(), 720);
    EXPECT_EQ(cover->height(), 1280);
}

// The image follows the nearest root above it (the screen without one) through moves of an object above it,
// a root added on the way and that root destroyed again.
TEST_F(LayoutTest, AFullScreenImageFollowsTheRootAboveItWhereverItMoves) {
    GameObject* holder = Make("holder");
    auto* cover = Make("cover", {}, holder)->AddComponent<FullScreenImage>();
    // Roots kept at their design height whatever the screen's shape.
    auto makeRoot = [](GameObject* go, int height) {
        auto* r = go->AddComponent<UIRoot>();
        r->fitWidth = false;
        r->manualHeight = height;
        return r;
    };
    GameObject* other = GameObject::Create("Other Root");
    makeRoot(other, 1000);
    UIRoot* nearer = nullptr;
    struct Move {
        const char* what;
        std::function<void()> make;
        int width, height;
    } moves[] = {
        {"under the root", [] {}, 720, 1280},
        {"its holder under another root", [&] { holder->SetParent(other, false); }, 563, 1000},
        {"its holder under none: the screen", [&] { holder->SetParent(nullptr, false); }, 720, 1280},
        {"a root on its holder", [&] { nearer = makeRoot(holder, 800); }, 450, 800},
        {"that root gone", [&] { engine::Destroy(nearer); }, 720, 1280},
        {"its holder under the other root again", [&] { holder->SetParent(other, false); }, 563, 1000},
        {"its holder back", [&] { holder->SetParent(root, false); }, 720, 1280},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        m.make();
        Engine::Step();
        Engine::Step();
        EXPECT_EQ(cover->width(), m.width);
        EXPECT_EQ(cover->height(), m.height);
    }
    engine::Destroy(other);
    Engine::Step();
}

TEST_F(LayoutTest, AnchoredFrameGrowsWithTheScreenAndAnchorsFollowSidesAndPixelOffsets) {
    auto* frame = Make("frame")->AddComponent<Sprite>();
    frame->SetAnchor(root, 0, 100, 0, -200);  // full width, 100 above the bottom, 200 below the top
    frame->UpdateAnchors();
    EXPECT_EQ(frame->width(), 720);
    EXPECT_EQ(frame->height(), 1280 - 300);
    Screen::SetResolution(1080, 2340);  // virtual 720 x 1560
    Engine::Step();
    EXPECT_EQ(frame->height(), 1560 - 300);
    ExpectNear(frame->transform().localPosition(), {0, (100 - 200) * 0.5f, 0});

    GameObject* menu = Make("topMenu");
    auto* a = menu->AddComponent<Anchor>();
    a->side = Anchor::Side::Top;
    a->pixelOffset = {0, -130};
    a->Refresh();
    // 130 screen pixels are 130 x 1560 / 2340 units
    ExpectNear(menu->transform().localPosition(), {0, 780 - 130 * 1560.0f / 2340.0f, 0});
    a->pixelOffset = {0, 0};
    Anchor::UpdateAll();
    ExpectNear(menu->transform().localPosition(), {0, 780, 0});
}

TEST_F(LayoutTest, GridAndTableRepositionTheirChildren) {
    GameObject* g = Make("grid");
    auto* grid = g->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    for (const char* n : {"c", "a", "hidden", "b"}) Cell(g, n, 80, 40);
    g->FindChild("hidden")->SetActive(false);
    grid->sorting = Grid::Sorting::Alphabetic;
    grid->Reposition();
    EXPECT_EQ(g->FindChild("a")->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(g->FindChild("b")->transform().localPosition(), (Vector3{100, 0, 0}));
    EXPECT_EQ(g->FindChild("c")->transform().localPosition(), (Vector3{0, -50, 0}));
    grid->pivot = Pivot::Center;  // the block of 2 x 2 cells centred on the grid
    grid->Reposition();
    EXPECT_EQ(g->FindChild("a")->transform().localPosition(), (Vector3{-50, 25, 0}));

    GameObject* t = Make("table");
    auto* table = t->AddComponent<Table>();
    table->columns = 2;
    table->padding = {5, 5};
    Cell(t, "wide", 100, 20);
    Cell(t, "tall", 30, 60);
    Cell(t, "small", 10, 10);
    table->Reposition();
    // cells: column widths 100 and 30, row heights 60 and 10; each child's top-left at its cell's
    EXPECT_EQ(t->FindChild("wide")->transform().localPosition(), (Vector3{5 + 50, -5 - 10, 0}));
    EXPECT_EQ(t->FindChild("tall")->transform().localPosition(), (Vector3{110 + 5 + 15, -5 - 30, 0}));
    EXPECT_EQ(t->FindChild("small")->transform().localPosition(), (Vector3{5 + 5, -70 - 5 - 5, 0}));
}

TEST_F(LayoutTest, AGridLaysOutInAnUpdateOnlyWhenAskedAndOnceEach) {
    GameObject* g = Make("grid");
    auto* grid = g->AddComponent<Grid>();
    grid->cellWidth = 100;
    Cell(g, "a", 10, 10);
    GameObject* b = Cell(g, "b", 10, 10)->gameObject();
    Engine::Step();  // Start lays out
    EXPECT_EQ(b->transform().localPosition(), (Vector3{100, 0, 0}));
    b->transform().SetLocalPosition({7, 7, 0});
    Engine::Step();
    EXPECT_EQ(b->transform().localPosition(), (Vector3{7, 7, 0})) << "nothing asked: the child stays";
    grid->RepositionInUpdate();
    EXPECT_EQ(b->transform().localPosition(), (Vector3{7, 7, 0})) << "not at once";
    Engine::Step();
    EXPECT_EQ(b->transform().localPosition(), (Vector3{100, 0, 0}));
    b->transform().SetLocalPosition({7, 7, 0});
    Engine::Step();
    EXPECT_EQ(b->transform().localPosition(), (Vector3{7, 7, 0})) << "one request, one layout";
    grid->RepositionInUpdate();
    g->SetActive(false);
    g->SetActive(true);
    Engine::Step();
    EXPECT_EQ(b->transform().localPosition(), (Vector3{100, 0, 0})) << "the request outlives a deactivation";
}

TEST_F(LayoutTest, ScrollViewDragsKeepsTheClipRegionOnScreenAndSpringsBack) {
    GameObject* list = Make("list");
    auto* panel = list->AddComponent<Panel>();
    panel->clipping = Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 300};
    auto* sv = list->AddComponent<ScrollView>();
    sv->movement = ScrollView::Movement::Vertical;
    for (int i = 0; i < 10; ++i) {  // rows of 100 from y 150 down
        auto* row = Cell(list, "row", 400, 100);
        row->transform().SetLocalPosition({0, 100.0f - 100.0f * static_cast<float>(i), 0});
        row->gameObject()->AddComponent<widgets::TouchBox>();
    }
    sv->ResetPosition();  // the content's top on the view's top: nothing to move
    EXPECT_EQ(list->transform().localPosition(), (Vector3{0, 0, 0}));
    auto clipCorners = panel->worldCorners();

    engine::Input::InjectSwipe(ScreenOf(0, 0), ScreenOf(30, 200), 4);  // up 200: x is not allowed
    Engine::RunFrames(6);
    Vector3 moved = list->transform().localPosition();
    EXPECT_NEAR(moved.x, 0, 1e-4f);
    EXPECT_GT(moved.y, 150);  // dragged, then carried on by its momentum
    EXPECT_EQ(panel->worldCorners(), clipCorners);  // the region stays where it was on screen
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -moved.y);

    sv->StopMomentum();
    sv->MoveRelative({0, -300, 0});  // past the top: the spring brings the content back
    sv->Press(false);
    Engine::RunFrames(120);
    auto* spring = list->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->enabled());
    EXPECT_NEAR(list->transform().localPosition().y, 0, 1e-4f);
    EXPECT_NEAR(panel->clipOffset.y, 0, 1e-4f);

    sv->SetEnabled(false);  // drags are off
    engine::Input::InjectSwipe(ScreenOf(0, 0), ScreenOf(0, 200), 4);
    Engine::RunFrames(6);
    EXPECT_NEAR(list->transform().localPosition().y, 0, 1e-4f);
}

// A fling never carries the content further past its end than the finger left it: rows 0..9 of 100 in a
// view of 300 scroll at most 700.
TEST_F(LayoutTest, AFlingStopsAtTheListsEndAndALetGoPastItGoesStraightBack) {
    GameObject* list = Make("list");
    auto* panel = list->AddComponent<Panel>();
    panel->clipping = Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 300};
    auto* sv = list->AddComponent<ScrollView>();
    sv->movement = ScrollView::Movement::Vertical;
    for (int i = 0; i < 10; ++i) {
        auto* row = Cell(list, "row", 400, 100);
        row->transform().SetLocalPosition({0, 100.0f - 100.0f * static_cast<float>(i), 0});
        row->gameObject()->AddComponent<widgets::TouchBox>();
    }
    sv->ResetPosition();
    struct Case {
        float swipe;    // screen px up, in four moves
        float highest;  // the furthest the content may go
    } cases[] = {{600, 700}, {900, 900}};
    for (const Case& c : cases) {
        sv->ResetPosition();
        engine::Input::InjectSwipe(ScreenOf(0, 0), ScreenOf(0, c.swipe), 4);
        float highest = 0;
        for (int f = 0; f < 120; ++f) {
            Engine::RunFrames(1);
            highest = std::max(highest, list->transform().localPosition().y);
        }
        EXPECT_LE(highest, c.highest + 0.01f) << c.swipe;
        EXPECT_NEAR(list->transform().localPosition().y, 700, 0.01f) << c.swipe;
        EXPECT_NEAR(panel->clipOffset.y, -700, 0.01f) << c.swipe;
    }
}

// An anchored widget re-anchors in each frame's update; whichever input moves, it follows.
TEST_F(LayoutTest, AnAnchoredWidgetFollowsEveryInputItReads) {
    const Anchored made = FrameOnBox();
    GameObject* group = made.group;
    Sprite* box = made.box;
    Sprite* frame = made.frame;
    auto expect = [&](const char* step, int w, int h, Vector3 local) { ExpectSettled(frame, step, w, h, local); };
    expect("anchored", 190, 80, {90, 30, 0});
    expect("nothing changed", 190, 80, {90, 30, 0});
    box->transform().SetLocalPosition({120, 50, 0});
    expect("the target moved", 190, 80, {110, 30, 0});
    box->SetDimensions(300, 100);
    expect("the target grew", 290, 80, {110, 30, 0});
    box->SetRawPivot(Pivot::BottomLeft);  // x 120..420, y 50..150
    expect("the target's pivot", 290, 80, {260, 80, 0});
    group->transform().SetLocalPosition({-10, -20, 0});
    expect("a parent above moved", 290, 80, {270, 100, 0});
    frame->transform().SetLocalScale({2, 2, 1});
    expect("its own scale", 145, 40, {270, 100, 0});
    frame->SetRawPivot(Pivot::BottomLeft);
    expect("its own pivot", 145, 40, {125, 60, 0});
    frame->transform().SetLocalPosition({0, 0, 7});
    expect("moved by hand", 145, 40, {125, 60, 7});
    frame->SetDimensions(1, 1);
    expect("resized by hand", 145, 40, {125, 60, 7});
    frame->SetAnchor(box->gameObject(), 0, 0, 0, 0);
    expect("new offsets", 150, 50, {120, 50, 7});

    // A target without a widget stands for its root's screen, 720 x 1280 around the root's origin.
    GameObject* plain = Make("plain");
    frame->SetAnchor(plain, 0, 0, 0, 0);
    expect("the screen", 360, 640, {-360, -640, 7});
    uiRoot->scalingStyle = UIRoot::Scaling::Flexible;  // one unit a pixel: the root's scale stays
    Screen::SetResolution(1000, 1280);
    expect("a wider screen", 500, 640, {-500, -640, 7});
    auto* own = plain->AddComponent<Sprite>();  // now the target has a rectangle of its own
    own->SetDimensions(40, 60);
    expect("the target gained a widget", 20, 30, {-20, -30, 7});
    // In its place a panel (as many components as before): it gives its clip region only while it clips.
    engine::DestroyImmediate(own);
    auto* panel = plain->AddComponent<Panel>();
    panel->baseClipRegion = {0, 0, 300, 200};
    expect("a panel that does not clip in the widget's place", 500, 640, {-500, -640, 7});
    panel->clipping = Panel::Clipping::SoftClip;
    expect("the panel clips", 150, 100, {-150, -100, 7});
    panel->clipOffset = {10, 0};
    expect("the clip region moved", 150, 100, {-140, -100, 7});
    engine::Destroy(panel);
    expect("the panel went", 500, 640, {-500, -640, 7});
    frame->SetAnchor(root, 0, 0, 0, 0);
    auto* rootPanel = root->AddComponent<Panel>();
    rootPanel->baseClipRegion = {0, 0, 300, 200};
    expect("the root's screen beside a panel that does not clip", 500, 640, {-500, -640, 7});
    rootPanel->clipping = Panel::Clipping::SoftClip;
    expect("the root's panel clips", 150, 100, {-150, -100, 7});
}

// The content frame's way: every side on the UI root, whose screen is read again each frame.
TEST_F(LayoutTest, AFrameOnTheRootFollowsTheScreenItsParentAndItsOwnValues) {
    GameObject* holder = Make("holder", {10, 20, 0});
    auto* frame = Make("frame", {}, holder)->AddComponent<Sprite>();
    frame->SetAnchor(root, 0, 0, 0, 0);
    auto expect = [&](const char* step, int w, int h, Vector3 local) { ExpectSettled(frame, step, w, h, local); };
    expect("anchored", 720, 1280, {-10, -20, 0});
    expect("nothing changed", 720, 1280, {-10, -20, 0});
    Screen::SetResolution(1080, 2340);  // virtual 720 x 1560
    expect("a taller screen", 720, 1560, {-10, -20, 0});
    holder->transform().SetLocalPosition({30, 20, 0});
    expect("its parent moved", 720, 1560, {-30, -20, 0});
    frame->SetDimensions(1, 1);
    expect("resized by hand", 720, 1560, {-30, -20, 0});
    frame->SetRawPivot(Pivot::BottomLeft);
    expect("its own pivot", 720, 1560, {-390, -800, 0});
    auto* box = Make("box", {100, 50, 0})->AddComponent<Sprite>();
    box->SetDimensions(200, 100);  // x 0..200 in the root
    frame->SetAnchors({box->gameObject(), 0, 0}, {root, 0, 0}, {root, 1, 0}, {root, 1, 0});  // the left side elsewhere
    expect("one side on another target", 360, 1560, {-30, -800, 0});
    box->transform().SetLocalPosition({120, 50, 0});
    expect("that target moved", 340, 1560, {-10, -800, 0});
}

// Every side on one target: the target's going leaves the frame where it stands, and a new target takes over.
TEST_F(LayoutTest, AFrameWhoseOneTargetGoesStaysAndFollowsTheNextTarget) {
    const Anchored made = FrameOnBox();
    Sprite* frame = made.frame;
    auto expect = [&](const char* step, int w, int h, Vector3 local) { ExpectSettled(frame, step, w, h, local); };
    expect("anchored", 190, 80, {90, 30, 0});
    engine::DestroyImmediate(made.box->gameObject());
    expect("the target went", 190, 80, {90, 30, 0});
    expect("nothing changed since", 190, 80, {90, 30, 0});
    frame->transform().SetLocalPosition({1, 2, 0});
    expect("moved by hand", 190, 80, {1, 2, 0});
    auto* next = Make("next", {})->AddComponent<Sprite>();
    next->SetDimensions(100, 100);  // x -50..50, y -50..50 in the root
    frame->SetAnchor(next->gameObject(), 0, 0, 0, 0);
    expect("a new target", 100, 100, {-10, -20, 0});
    next->SetDimensions(100, 60);
    expect("the new target shrank", 100, 60, {-10, -20, 0});
    // The left side on that target, the others on the root's screen: a wider screen still counts.
    frame->SetAnchors({next->gameObject(), 0, 0}, {root, 0, 0}, {root, 1, 0}, {root, 1, 0});
    expect("the sides on two targets", 410, 1280, {145, -20, 0});
    uiRoot->scalingStyle = UIRoot::Scaling::Flexible;  // one unit a pixel: the root's scale stays
    Screen::SetResolution(1000, 1280);
    expect("a wider screen", 550, 1280, {215, -20, 0});
}
