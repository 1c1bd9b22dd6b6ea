// The app's road, end to end: a local game server on loopback with its own data folder, a launch that
// reaches the loaded game by itself, a change to the player's state, a save (the timer's, or the quit's),
// then a new launch on the same data folder, as a new process of the same device, that loads it back.
#include <nlohmann/json.hpp>

#include "codec/Json.h"
#include "e2e/LaunchFixture.h"
#include "engine/Engine.h"
#include "engine/Escapes.h"
#include "engine/SystemInfo.h"
#include "items/ItemData.h"
#include "server/SaveDataClass.h"

namespace {

// What the tests change and look for after the reload: gold (profile), a bag item (bag) and a hero's level
// (roster): three parts of the record.
constexpr int64_t kGoldAdded = 123457;
constexpr int32_t kItemSeed = 4242;
constexpr int kHeroLevel = 17;

// In the live bag only: the loaded items must have been taken over by the bag at start-up.
const ItemInfo* FindBagItem(const UserData& user) {
    for (const ItemInfo::Ptr& item : user.userInventoryData.itemList)
        if (item && item->itemID == eItemID::Sword && item->randomSeed == kItemSeed) return item.get();
    return nullptr;
}

}  // namespace

class LaunchToLoadedGame : public LaunchFixture {
protected:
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

    int64_t goldBefore = 0;
    eUnitID hero{};
};

TEST_F(LaunchToLoadedGame, TimedSaveIsLoadedByTheNextLaunchOfTheSameDevice) {
    LaunchToGame();
    HoldTheLadder();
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

// A server that answers every heartbeat with garbage: after the fifth the start-up shows the connection
// popup, where the run stops, instead of retrying every 5 s for ever behind the loading screen.
TEST_F(LaunchToLoadedGame, AHeartbeatThatNeverPassesStopsTheStartUpAtTheConnectionPopup) {
    server.SetFault(static_cast<int>(eServerAPIType::CheckConnect), devserver::Fault{devserver::FaultKind::Garbage});
    Launch();
    EXPECT_FALSE(run->RunToLoadedGame());
    EXPECT_NE(run->failure().find("system popup RetryConnectToServer"), std::string::npos) << run->failure();
    EXPECT_EQ(server.Count(static_cast<int>(eServerAPIType::CheckConnect)), 5);
    EXPECT_FALSE(run->loaded());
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

// Each request costs the same game time however long its reply takes in wall time, and the loop waits for
// the reply instead of stepping ahead of it: a new device's start-up reaches "touch to start" and the
// loaded game at the same game times against a server that answers every request 150 ms late.
TEST_F(LaunchToLoadedGame, StartUpGameTimesDoNotDependOnHowFastTheServerAnswers) {
    LaunchToGame();
    const auto prompt = gameTimes;
    ASSERT_GE(prompt.size(), 3u) << log;  // launch, touch to start, loaded the game

    device = "client2";  // another new device
    gameTimes.clear();
    devserver::Fault late;
    late.kind = devserver::FaultKind::Delay;
    late.delayMs = 150;
    server.SetFault(-1, late);
    LaunchToGame();
    EXPECT_EQ(gameTimes, prompt) << log;
}
