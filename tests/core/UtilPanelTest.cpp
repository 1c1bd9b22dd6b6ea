/*
 * Checks how panels and their frames are resized for the screen. UpdatePanelSize compares a
 * frame's height with what it last saw, starting from the overlay's frame table, and passes just
 * the difference on to the panel. What it has seen is kept in static lists in Util, so results
 * depend on earlier calls, and the tests repeat calls to show which changes apply once and which
 * add up. A panel's clip region is centred, so its height and offset must change together to hold
 * an edge still.
 */
#include <gtest/gtest.h>

#include "core/UtilPanel.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "support/PlatformReset.h"
#include "ui/UIManager.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

using engine::GameObject;

namespace {

class UtilPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();  // the debug log too: a test counts its errors
        // These lists are static and outlast a test; an old entry would make a first call look
        // like a repeated one.
        Util::panelList.clear();
        Util::frameList.clear();
        Util::resizedPanelList.clear();
        Util::resizedFrameList.clear();
        overlay = UIManager::Instance();
        auto* window = GameObject::Create("Window");
        frame = GameObject::Create("Frame", window)->AddComponent<widgets::Sprite>();
        frame->SetDimensions(720, 900);
        // The table names the frame by its path in the hierarchy. Its height equals the one set
        // above, so the first update finds no difference.
        overlay->frameList.push_back({"Window/Frame", 900});
        auto* list = GameObject::Create("List", window);
        panel = list->AddComponent<widgets::Panel>();
        panel->clipping = widgets::Panel::Clipping::SoftClip;
        // The region holds centre x, centre y, width and height, so the w checked below is the
        // height.
        panel->baseClipRegion = {0, 0, 700, 800};
        panel->clipOffset = {0, 0};
        list->AddComponent<widgets::ScrollView>()->movement = widgets::ScrollView::Movement::Vertical;
    }
    void TearDown() override { testsupport::ResetPlatform(); }
    UIManager* overlay = nullptr;
    widgets::Sprite* frame = nullptr;
    widgets::Panel* panel = nullptr;
};

TEST_F(UtilPanelTest, PanelFollowsItsFrameByTheDifferenceOnly) {
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(frame->width(), 722);
    EXPECT_EQ(panel->baseClipRegion.w, 800.0f);
    EXPECT_EQ(panel->clipOffset.y, 0.0f);
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(panel->baseClipRegion.w, 800.0f) << "a second call with nothing changed changes nothing";
    EXPECT_EQ(panel->clipOffset.y, 0.0f);

    frame->SetHeight(1000);
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(panel->baseClipRegion.w, 900.0f);
    // The top edge is the offset plus half the height: 0 + 400 before and -50 + 450 now.
    EXPECT_EQ(panel->clipOffset.y, -50.0f) << "the top edge stays, the extra height opens at the bottom";

    overlay->bottomUIOffsetY = 40;
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(frame->height(), 960) << "the frame gives up the bottom inset";
    EXPECT_EQ(panel->baseClipRegion.w, 860.0f);
    // A frame of 1000 less 40 is 960, so the panel shrinks by the same 40 to 860, and -30 + 430
    // still puts the top at 400.
    EXPECT_EQ(panel->clipOffset.y, -30.0f);
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(frame->height(), 960) << "once per change";

    overlay->bottomUIOffsetY = 0;
    Util::UpdatePanelSize(panel, frame, true);
    EXPECT_EQ(frame->height(), 1000) << "and takes it back";
    // Six updates of the same pair leave one entry in each list, as an entry is updated and not
    // added again.
    EXPECT_EQ(Util::panelList.size(), 1u);
    EXPECT_EQ(Util::frameList.size(), 1u);
}

TEST_F(UtilPanelTest, UnlistedFrameIsReportedAndThePanelLeftAlone) {
    auto* stray = GameObject::Create("Stray")->AddComponent<widgets::Sprite>();
    Util::UpdatePanelSize(panel, stray, true);
    EXPECT_EQ(engine::Debug::CountContaining("not in the frame table", engine::LogLevel::Error), 1);
    EXPECT_EQ(panel->baseClipRegion.w, 800.0f);
    // The frame is looked up before anything is recorded, so a failed call leaves no entry behind.
    EXPECT_TRUE(Util::panelList.empty());
}

TEST_F(UtilPanelTest, ScreenOffsetMovesEveryTimeButEnlargesOnce) {
    overlay->screenYOffsetSize = 130;
    Util::SetPanelSize(panel);
    // The shift is 0.45 of the offset, 130 x 0.45 = 58.5, and a second call adds it again to reach
    // 117.
    EXPECT_NEAR(panel->clipOffset.y, -58.5f, 1e-4f);
    EXPECT_EQ(panel->baseClipRegion.w, 924.0f);
    Util::SetPanelSize(panel);
    EXPECT_NEAR(panel->clipOffset.y, -117.0f, 1e-4f);
    EXPECT_EQ(panel->baseClipRegion.w, 924.0f);

    Util::SetFrameHeight(frame);
    Util::SetFrameHeight(frame);
    EXPECT_EQ(frame->height(), 1030);

    Util::SetPanelOffset(panel, 20);
    Util::SetPanelOffset(panel, 20);
    // Over both calls the centre drops by 20 and the height grows by 40, so the top edge stays:
    // -117 + 462 and -137 + 482 are both 345.
    EXPECT_NEAR(panel->clipOffset.y, -137.0f, 1e-4f);
    EXPECT_EQ(panel->baseClipRegion.w, 964.0f);

    Util::SetGameObjectOffset(panel->gameObject(), 15);
    // A positive offset moves the object down.
    EXPECT_EQ(panel->transform().localPosition().y, -15.0f);
}

TEST_F(UtilPanelTest, NotchScreensBySizeAlone) {
    const struct {
        int w, h;
        // Sizes must match exactly and in portrait: one pixel more, or width and height exchanged,
        // does not count, and neither does a tall screen that is not listed.
        bool notch;
    } cases[] = {{1125, 2436, true}, {828, 1792, true}, {1170, 2532, true}, {1242, 2688, true},
                 {1242, 2689, false}, {2688, 1242, false}, {1080, 2340, false}};
    for (auto c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(Util::IsIPhoneX(), c.notch) << c.w << " x " << c.h;
    }
    EXPECT_FALSE(Util::IsPhoneXModelX());
}

}  // namespace
