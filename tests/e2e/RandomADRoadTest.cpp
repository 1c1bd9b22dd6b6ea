// The ad bubble on a main server that hides the event gift: it sits where the gift would be, a touch before
// the hour is up does nothing, and once it is up a touch reserves the offer, the offer window's button
// plays the ad, and the reward arrives in the player's mail box.
#include <algorithm>
#include <atomic>
#include <numeric>
#include <string>
#include <unistd.h>

#include "core/StartManager.h"
#include "e2e/LaunchFixture.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "social/MailInfo.h"
#include "store/EventGift.h"
#include "store/RandomADManager.h"
#include "ui/MessageBoxManager.h"

namespace {

class RandomADRoad : public LaunchFixture {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("e2e-randomad-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "server");
        devserver::DevServer::Options options;
        options.dataFolder = (root / "server").string();
        // A new player is sent to the last of the list's servers: 29.
        options.mainServers.resize(29);
        std::iota(options.mainServers.begin(), options.mainServers.end(), 1);
        std::string error;
        ASSERT_TRUE(server.Start(options, &error)) << error;
    }
    // An older edition's package: it takes the main server the server's list recommends (the last).
    void LaunchOlderEdition() {
        NewProcess();
        engine::Application::SetIdentifier(DeploymentConfig::Get().packageId + ".older");
        HeadlessRun::Options options;
        options.bootstrapUrl = server.BaseUrl();
        options.wallLimitSeconds = wallLimitSeconds;
        options.followGuide = false;
        options.progress = [this](const std::string& what) { log += what + "\n"; };
        run = std::make_unique<HeadlessRun>(options);
        run->Launch();
        for (int frame = 0; frame < 20000 && !GameManager::inited; ++frame) {
            engine::Engine::Step();
            if (engine::SceneManager::ActiveSceneName() == "Game" && StartManager::Instance()->CanTouchToStart()) break;
        }
        ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
        for (int i = 0; i < 200 && (!GameManager::allInited || GuideManager::IsShow()); ++i)
            ASSERT_TRUE(run->Play(0.1)) << run->failure();
        DismissTheDaysAttendance();
    }
    // The mails of the live mail box (each kept by the box itself, so its address names it).
    static std::vector<const MailInfo*> Mails() {
        std::vector<const MailInfo*> out;
        for (const MailInfo& m : DataManager::Instance()->userData->GetMailList()) out.push_back(&m);
        return out;
    }
};

TEST_F(RandomADRoad, TheBubbleSitsAtTheGiftsPlaceAndItsAdsRewardArrivesByMail) {
    LaunchOlderEdition();
    ASSERT_EQ(DataManager::settedMainServer, 29);
    RandomADManager* bubble = RandomADManager::Instance();
    engine::GameObject* container = Control("UI Root/Main/TopMenu/RandomADManager/Container");
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(EventGift::Instance()->main->activeInHierarchy());
    // Where the hidden gift would be among the top menu's side notices: (200, -550) on the top menu, whose
    // middle stands at the screen's top edge, 640 above the middle; on the screen (560, 730).
    const engine::Vector3 onMenu = container->transform().localPosition() + container->parent()->transform().localPosition();
    EXPECT_EQ(onMenu.x, 200.0f);
    EXPECT_EQ(onMenu.y, -550.0f);
    const std::optional<engine::Vector2> middle = widgets::Finger::Middle(container);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, 560.0f, 0.01f);
    EXPECT_NEAR(middle->y, 730.0f, 0.01f);
    ASSERT_EQ(bubble->assetList.size(), 8u);
    EXPECT_EQ(bubble->assetList[0].amount, 10);  // the jewel reward of these servers

    // A new account's first offer is ready a minute after start-up; a touch before then reserves nothing.
    ASSERT_TRUE(PlayUntil([&] { return bubble->inited; }, 5, 0.1));
    const std::vector<const MailInfo*> earlier = Mails();
    const size_t before = earlier.size();
    TouchExpectingIt(container);
    PlayUntil([] { return false; }, 1, 0.1);
    EXPECT_EQ(MessageBoxManager::Instance()->currentMessageBox.get(), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return bubble->CanShowAD(); }, 70, 0.5));

    TouchExpectingIt(container);
    ASSERT_TRUE(PlayUntil([] { return MessageBoxManager::Instance()->currentMessageBox.get() != nullptr; }, 10, 0.1));
    const AssetInfoClass drawn = bubble->asset;
    PlayUntil([] { return false; }, 0.3, 0.05);
    TouchExpectingIt(Control("UI Root/MessageBoxManager/RandomAD/Body/Button"));
    // The reward drawn for the offer, in one new mail of the live mail box.
    ASSERT_TRUE(PlayUntil([&] { return Mails().size() == before + 1; }, 10, 0.1)) << log;
    const std::vector<const MailInfo*> mails = Mails();
    const auto found = std::find_if(mails.begin(), mails.end(), [&](const MailInfo* m) {
        return std::find(earlier.begin(), earlier.end(), m) == earlier.end();
    });
    ASSERT_NE(found, mails.end());
    const MailInfo* mail = *found;
    ASSERT_EQ(mail->assetList.size(), 1u);
    EXPECT_EQ(mail->assetList[0].assetType, drawn.assetType);
    EXPECT_EQ(mail->assetList[0].amount, drawn.amount);
    EXPECT_EQ(mail->assetList[0].itemID, drawn.itemID);
    PlayUntil([] { return false; }, 2, 0.1);
    EXPECT_EQ(Mails().size(), before + 1) << "one mail per ad";
    EXPECT_FALSE(bubble->CanShowAD());  // the next hour has begun
}

}  // namespace
