// The credits window, opened by the settings menu's credit button outside Korean, opens the credited
// project's page; the tutorial-video window lists its two videos once per run, each row opening its video.
#include "core/DeploymentConfig.h"
#include "core/GameOption.h"
#include "phone/Links.h"
#include "quests/ProgressWindowsFixture.h"
#include "social/Credit.h"
#include "social/Youtube.h"
#include "social/settings/Setting.h"
#include "social/settings/SettingsScene.h"
#include "widgets/Sprite.h"

namespace {

using K = eMessageBoxType;

// Both windows are opened through the window stack and their buttons clicked, and phone::Links
// records the addresses that would be opened. The addresses come from a small deployment
// configuration loaded as text for each test. Recorded links and configuration are global, so they
// are cleared again afterwards.
class CreditsAndVideosTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        // The settings templates are registered before the base SetUp brings up the window stack.
        SettingsScene::RegisterTemplates();
        ProgressWindowsTest::SetUp();
        phone::Links::Reset();
        ASSERT_TRUE(DeploymentConfig::LoadFromText(
            R"({"creditProjectUrl":"https://credits.example.invalid/","tutorialVideoUrl1":"https://v.example.invalid/1",)"
            R"("tutorialVideoUrl2":"https://v.example.invalid/2"})"));
    }
    void TearDown() override {
        phone::Links::Reset();
        DeploymentConfig::Reset();
        ProgressWindowsTest::TearDown();
    }
};

TEST_F(CreditsAndVideosTest, TheCreditButtonOutsideKoreanOpensTheCreditsAndTheirLink) {
    GameOption::SetOptionValue(eOptionType::GameLanguage, 2);
    auto* menu = Open<Setting>(K::Setting);
    ASSERT_TRUE(menu);
    menu->OnClick_Credit();
    Frames(1);
    engine::GameObject* go = stack->GetCurrentMessageBoxObject();
    // A missing window gives null here, so the test fails at the assertion instead of crashing.
    Credit* credit = go ? go->GetComponent<Credit>() : nullptr;
    ASSERT_TRUE(credit);
    credit->OnClick_URL();
    EXPECT_EQ(phone::Links::Opened(), (std::vector<std::string>{"https://credits.example.invalid/"}));
}

TEST_F(CreditsAndVideosTest, TheVideoWindowListsItsTwoVideosOncePerRun) {
    // The window is opened twice, since rows added again on the second opening would make four.
    for (int opening = 0; opening < 2; ++opening) {
        auto* w = Open<Youtube>(K::Youtube);
        ASSERT_TRUE(w);
        const std::vector<YoutubeItem*> rows = w->Rows();
        ASSERT_EQ(rows.size(), 2u) << "opening " << opening;
        EXPECT_EQ(rows[0]->photo->spriteName(), "youtube1");
        EXPECT_NE(Text(rows[0]->title).find("\r\nTutorial  #1"), std::string::npos);
        EXPECT_EQ(rows[1]->photo->spriteName(), "youtube2");
        EXPECT_EQ(Text(rows[1]->title), "Guia de Fortalecimento #2");
        stack->CloseAll();
        Frames(1);
    }
    auto* w = Open<Youtube>(K::Youtube);
    w->Rows().at(1)->OnClick_Item();
    // The list holds one address, so the three openings of the window opened no link by
    // themselves; only the click on the second row did.
    EXPECT_EQ(phone::Links::Opened(), (std::vector<std::string>{"https://v.example.invalid/2"}));
}

}  // namespace
