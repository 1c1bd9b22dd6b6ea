/*
 * Checks how cameras turn world points into screen points and back, when their projection version
 * changes, and how a camera is found by tag or layer. The expected numbers rest on a screen of 720
 * x 1280, and the z of a screen point is the distance in front of the camera. The platform is
 * reset around each test, because the camera list and the last version given are shared by all
 * cameras.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/ExpectNear.h"
#include "support/PlatformReset.h"

using namespace engine;

namespace {
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetPlatform(); }
    void TearDown() override { testsupport::ResetPlatform(); }
    // Places the object before the camera is added, and leaves the camera with its default
    // projection, which the tests then change as they need.
    static Camera* Make(const char* name, Vector3 pos, float depth = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetLocalPosition(pos);
        auto* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b) { testsupport::ExpectNear(a, b, 1e-3f); }
}  // namespace

TEST_F(CameraTest, OrthographicWorldToScreenFollowsSizeAspectAndViewport) {
    Camera* cam = Make("cam", {2, 3, -10});
    // The size is half the view's height. The half width is 5 * 720 / 1280 = 2.8125, so the point
    // 2.8125 right and 5 above the centre lands on the corner (720, 1280). A point at z = 4 is 14
    // away from the camera at z = -10.
    cam->SetOrthographicSize(5);  // 720 x 1280: the view is 5.625 x 10 units around (2, 3)
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{2, 3, 0}, {360, 640, 10}},
        {{2 + 2.8125f, 3 + 5, 0}, {720, 1280, 10}},
        {{2 - 2.8125f, 3 - 5, 4}, {0, 0, 14}},
        {{2, 3 + 2.5f, 0}, {360, 960, 10}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    // The viewport narrows the aspect to 360 / 1280 = 0.28125 and moves the centre to 360 + 180 =
    // 540. The screen's right edge, 180 pixels further, is then 5 * 0.28125 = 1.40625 units from
    // the camera's x.
    cam->SetRect({0.5f, 0, 0.5f, 1});  // right half of the screen: 360 x 1280
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {540, 640, 10});
    ExpectNear(cam->ScreenToWorldPoint({540 + 180, 640, 10}), {2 + 5 * 0.28125f, 3, 0});
}

TEST_F(CameraTest, RotatedAndPerspectiveCamerasRoundTrip) {
    Camera* cam = Make("cam", {1, -2, -5});
    cam->transform().SetLocalEulerAngles({0, 0, 180});
    Vector3 p{3, 1, 2};
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
    // turned half round, what lies right of the camera in the world shows left of the screen's centre
    ExpectNear(cam->WorldToScreenPoint({1 + 2.8125f, -2, 0}), {0, 640, 5});
    cam->transform().SetLocalEulerAngles({0, 0, 30});
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);

    cam->SetOrthographic(false);
    // The angle spans the height: half of it is 45 degrees, whose tangent is 1, so at distance 10
    // the top edge lies 10 units above the centre.
    cam->SetFieldOfView(90);
    cam->transform().SetLocalEulerAngles({0, 0, 0});
    // at distance 10 a 90-degree view is 20 units high
    ExpectNear(cam->WorldToScreenPoint({1, -2 + 10, 5}), {360, 1280, 10});
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
}

// A reader that kept the projection's version may skip re-reading it only while nothing it projects by changed.
TEST_F(CameraTest, TheProjectionsVersionMovesWithEachValueAndOnlyThen) {
    Camera* cam = Make("cam", {0, 0, -10});
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool moves;
    };
    // The order matters, because each change starts from the state the earlier ones left: a "same
    // again" case is a repeat only after the case before it. The -0.0f case expects a move
    // although -0.0f == 0.0f, so a plain comparison of the values would miss it.
    const Case cases[] = {
        {"the size", [&] { cam->SetOrthographicSize(2.5f); }, true},
        {"the same size again", [&] { cam->SetOrthographicSize(2.5f); }, false},
        {"the size's sign only", [&] { cam->SetOrthographicSize(-2.5f); }, true},
        {"the viewport", [&] { cam->SetRect({0, 0, 1, 0.5f}); }, true},
        {"the same viewport again", [&] { cam->SetRect({0, 0, 1, 0.5f}); }, false},
        {"a zero of the other sign in the viewport", [&] { cam->SetRect({-0.0f, 0, 1, 0.5f}); }, true},
        {"perspective", [&] { cam->SetOrthographic(false); }, true},
        {"perspective again", [&] { cam->SetOrthographic(false); }, false},
        {"the field of view", [&] { cam->SetFieldOfView(75); }, true},
        {"the same field of view", [&] { cam->SetFieldOfView(75); }, false},
        {"the depth, which no projection reads", [&] { cam->depth = 3; }, false},
        {"the layers drawn", [&] { cam->cullingMask = 1; }, false},
    };
    for (const Case& c : cases) {
        // Both counters are read before the change. The camera's own tells whether this camera
        // changed, and the shared one lets a reader notice with one look that some camera did.
        const uint64_t before = cam->projectionVersion(), lastBefore = Camera::lastProjectionVersion();
        c.apply();
        EXPECT_EQ(cam->projectionVersion() != before, c.moves) << c.change;
        EXPECT_EQ(Camera::lastProjectionVersion() != lastBefore, c.moves) << c.change << ", the last version given";
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize(), -2.5f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 75);
    EXPECT_FALSE(cam->orthographic());
    EXPECT_EQ(cam->rect(), (Rect{-0.0f, 0, 1, 0.5f}));
    // Another camera, even one made where a destroyed one stood, has a version of its own.
    const uint64_t kept = cam->projectionVersion();
    // Fetched while the camera still exists, because the new camera is to go on the same object.
    GameObject* holder = cam->gameObject();
    const uint64_t lastKept = Camera::lastProjectionVersion();
    // Destroyed at once, so the next camera may be given the same address. A reader that kept the
    // pointer and a version can then tell the two apart by the version alone.
    DestroyImmediate(cam);
    EXPECT_NE(Camera::lastProjectionVersion(), lastKept) << "a camera that goes moves the last version given";
    Camera* next = holder->AddComponent<Camera>();
    EXPECT_NE(next->projectionVersion(), kept);
    EXPECT_NE(Make("other", {0, 0, -10})->projectionVersion(), next->projectionVersion());
}

TEST_F(CameraTest, AnUnturnedCameraGivesTheFullArithmeticsValuesForInfinitePoints) {
    // The rotation's sums multiply an infinite component by zero: NaN, as a turned camera's would.
    Camera* cam = Make("cam", {2, 3, -10});
    // The x and y asked for are the camera's own, so a shortcut that skips the rotation would give
    // the finite centre 0.5 here instead of NaN.
    const Vector3 viewport = cam->WorldToViewportPoint({2, 3, INFINITY});
    EXPECT_TRUE(std::isnan(viewport.x));
    EXPECT_TRUE(std::isnan(viewport.y));
    const Vector3 world = cam->ScreenToWorldPoint({360, 640, INFINITY});
    EXPECT_TRUE(std::isnan(world.x));
    EXPECT_TRUE(std::isnan(world.y));
}

TEST_F(CameraTest, MainAndLayerLookupsUseTagsMasksAndDepth) {
    Camera* world = Make("world", {0, 0, -10}, 0);
    Camera* ui = Make("ui", {0, 0, -10}, 5);
    world->gameObject()->SetTag("MainCamera");
    world->cullingMask = 1 << 0;
    // Each bit stands for one layer, so this camera answers for 5 and 10. Layer 8 is in neither
    // mask and finds no camera.
    ui->cullingMask = (1 << 5) | (1 << 10);
    EXPECT_EQ(Camera::main(), world);
    EXPECT_EQ(Camera::ForLayer(10), ui);
    EXPECT_EQ(Camera::ForLayer(0), world);
    EXPECT_EQ(Camera::ForLayer(8), nullptr);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    // The camera of depth 5 comes first although it was made second.
    EXPECT_EQ(Camera::allCameras()[0], ui);
    ui->SetEnabled(false);
    EXPECT_EQ(Camera::ForLayer(10), nullptr);
    Destroy(world->gameObject());
    // Destroy leaves the removal to the frame, so one is run before the lookup is expected to find
    // nothing.
    Engine::Step();
    EXPECT_EQ(Camera::main(), nullptr);
}
