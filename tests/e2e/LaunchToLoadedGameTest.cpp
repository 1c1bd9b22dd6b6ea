// The app's road, end to end: a local game server on loopback with its own data folder, a launch that
// reaches the loaded game by itself, a change to the player's state, a save (the timer's, or the quit's),
// then a new launch on the same data folder, as a new process of the same device, that loads it back.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Escapes.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "scenes/HeadlessRun.h"
#include "server/SaveDataClass.h"
#include "support/PlatformReset.h"

namespace {

// What the tests change and look for after the reload: gold (profile), a bag item (bag) and a hero's level
// (roster): three parts of the record.
constexpr int64_t kGoldAdded = 123457;
constexpr int32_t kItemSeed = 4242;
constexpr int kHeroLevel = 17;

const ItemInfo* FindBagItem(const UserData& user) {
    for (const auto* list : {&user.userInventoryData.itemList, &user.userInventoryData.initItemList})
        for (const ItemInfo::Ptr& item : *list)
            if (item && item->itemID == eItemID::Sword && item->randomSeed == kItemSeed) return item.get();
    return nullptr;
}

}  // namespace

class LaunchToLoadedGame : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "client");
        std::filesystem::create_directories(root / "server");
        devserver::DevServer::Options options;
        options.dataFolder = (root / "server").string();
        std::string error;
        ASSERT_TRUE(server.Start(options, &error)) << error;
    }
    void TearDown() override {
        HeadlessRun::ForgetPreviousLaunch();  // routines and requests go before the server does
        server.Stop();
        testsupport::ResetPlatform();
        DeploymentConfig::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A new process of the same device: nothing of the previous launch is left but the data folder.
    void NewProcess() {
        HeadlessRun::ForgetPreviousLaunch();
        testsupport::ResetPlatform();
        DeploymentConfig::Reset();
        const std::string client = (root / "client").string();
        engine::Application::SetPersistentDataPath(client);
        ASSERT_TRUE(engine::Settings::OpenFile(client));
        engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);
    }

    // Launches and steps to the loaded game.
    void LaunchToGame() {
        Launch();
        ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
        ASSERT_TRUE(user());
        EXPECT_EQ(user()->initLoadUserDataResult, eLoadingDataResult::Done);
        EXPECT_TRUE(GameManager::inited);
    }
    void Launch() {
        NewProcess();
        HeadlessRun::Options options;
        options.bootstrapUrl = server.BaseUrl();
        options.frameNapMicroseconds = 200;  // sanitizer builds answer slowly; keep game time near the replies
        options.wallLimitSeconds = 20;
        options.progress = [this](const std::string& what) { log += what + "\n"; };
        run = std::make_unique<HeadlessRun>(options);
        run->Launch();
    }

    static DataManager* data() { return DataManager::Instance(); }
    static UserData* user() { return DataManager::Instance()->userData.get(); }

    // Gold, a bag item and a hero level, changed through the game's own operations.
    void ChangeState() {
        goldBefore = data()->GetAssetAmount(eAssetType::Gold);
        data()->UpdateAsset(eAssetType::Gold, kGoldAdded);
        ASSERT_EQ(data()->GetAssetAmount(eAssetType::Gold), goldBefore + kGoldAdded);

        ItemInfo::Ptr sword = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::S);
        ASSERT_TRUE(sword);
        sword = sword->ShallowCopy(true);
        sword->randomSeed = kItemSeed;
        sword->SetData();
        user()->userInventoryData.itemList.push_back(sword);

        const auto heroes = user()->userCharacterData.GetCharacterList();
        ASSERT_FALSE(heroes.empty());
        hero = heroes.front()->unitID;
        heroes.front()->SetLevel(kHeroLevel);
    }

    // The reloaded state is the changed one.
    void ExpectChangedState() {
        EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), goldBefore + kGoldAdded);
        const ItemInfo* item = FindBagItem(*user());
        ASSERT_NE(item, nullptr) << "the bag item did not come back";
        EXPECT_EQ(item->itemQuality, eItemQuality::S);
        const UserCharacterInfo* reloaded = user()->userCharacterData.GetHero(hero);
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->level, kHeroLevel);
    }

    std::filesystem::path root;
    devserver::DevServer server;
    std::unique_ptr<HeadlessRun> run;
    std::string log;
    int64_t goldBefore = 0;
    eUnitID hero{};
};

TEST_F(LaunchToLoadedGame, TimedSaveIsLoadedByTheNextLaunchOfTheSameDevice) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    const std::string device = DataManager::GetUserID();
    ASSERT_GT(userNo, 0);
    ASSERT_TRUE(user()->beforeLastSaveTime.empty()) << "a new account has never saved";
    ChangeState();

    // Only the timer saves here: its first save comes after the auto-save interval of unpaused play and
    // raises the extra delay by 5.
    const float interval = data()->SAVE_TIME_DELAY;
    ASSERT_TRUE(run->Play(interval - 1)) << run->failure();
    EXPECT_FALSE(user()->IsFinishedSave());
    EXPECT_EQ(server.Count(static_cast<int>(eServerAPIType::SaveUserData)), 0);
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_EQ(data()->delayToSave, 5);
    for (int i = 0; i < 20 && !user()->IsFinishedSave(); ++i) ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_TRUE(user()->IsFinishedSave());
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);

    // The server holds the record with the change in it.
    const auto stored = server.store().LoadSave(userNo);
    ASSERT_TRUE(stored);
    SaveDataClass record;
    std::string error;
    ASSERT_TRUE(codec::FromJsonText(*stored, record, &error)) << error;
    ASSERT_TRUE(record._userInventoryData);
    UserInventoryData bag;
    ASSERT_TRUE(bag.SetData(*record._userInventoryData, &error)) << error;
    bool found = false;
    for (const auto& item : bag.initItemList) found |= item->itemID == eItemID::Sword && item->randomSeed == kItemSeed;
    EXPECT_TRUE(found) << *record._userInventoryData;

    // No quit: the process just ends. The next launch is the same device, the same account, the same state.
    LaunchToGame();
    EXPECT_EQ(DataManager::GetUserID(), device);
    EXPECT_EQ(user()->GetUserNo(), userNo);
    EXPECT_FALSE(user()->beforeLastSaveTime.empty());
    ExpectChangedState();
}

TEST_F(LaunchToLoadedGame, QuitSavesWhatTheNextLaunchLoads) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ChangeState();

    // At once, long before the timer: the quit's own save carries the change.
    ASSERT_TRUE(run->Quit()) << run->failure() << "\n" << log;
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(server.Count(static_cast<int>(eServerAPIType::SaveUserData)), 1);

    LaunchToGame();
    EXPECT_EQ(user()->GetUserNo(), userNo);
    ExpectChangedState();
}

TEST_F(LaunchToLoadedGame, ARecordThatCannotBeReadStopsTheRunAtThePopupAndTheQuitKeepsTheStoredOne) {
    LaunchToGame();
    ASSERT_TRUE(run->Quit()) << run->failure();  // the account has a stored record now
    const int userNo = user()->GetUserNo();
    const auto before = server.store().LoadSave(userNo);
    ASSERT_TRUE(before);

    server.SetFault(static_cast<int>(eServerAPIType::LoadUserData), devserver::Fault{devserver::FaultKind::Garbage});
    Launch();
    EXPECT_FALSE(run->RunToLoadedGame());
    EXPECT_NE(run->failure().find("system popup"), std::string::npos) << run->failure();
    EXPECT_FALSE(run->loaded());
    EXPECT_EQ(user()->initLoadUserDataResult, eLoadingDataResult::Error);

    // Quitting from there stores nothing: the defaults never replace the record on the server.
    EXPECT_FALSE(run->Quit());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(server.store().LoadSave(userNo), before);
}

TEST_F(LaunchToLoadedGame, AStoredProfileTimeThatIsNotATimeStopsAtThePopupOnEveryLaunchAndTheRecordStays) {
    LaunchToGame();
    ASSERT_TRUE(run->Quit()) << run->failure();
    const int userNo = user()->GetUserNo();
    // The stored record, with the double-speed end made unreadable, as another client or an old bug left it.
    SaveDataClass record;
    ASSERT_TRUE(codec::FromJsonText(*server.store().LoadSave(userNo), record));
    nlohmann::json profile = nlohmann::json::parse(*record._userSaveData);
    profile["finishSpeedTime"] = "x";
    record._userSaveData = profile.dump();
    ASSERT_TRUE(server.store().StoreSave(userNo, codec::ToJsonText(record), "", "2024-01-01 00:00:00"));
    const auto stored = server.store().LoadSave(userNo);

    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Launch();
        EXPECT_FALSE(run->RunToLoadedGame());
        EXPECT_NE(run->failure().find("system popup"), std::string::npos) << run->failure();
        EXPECT_EQ(user()->initLoadUserDataResult, eLoadingDataResult::Error);
        engine::Engine::RunFrames(600);  // the game keeps running behind the popup
        EXPECT_EQ(engine::Escapes::Count(), 0);
        EXPECT_FALSE(run->Quit());
        EXPECT_EQ(server.store().LoadSave(userNo), stored);
    }
}
