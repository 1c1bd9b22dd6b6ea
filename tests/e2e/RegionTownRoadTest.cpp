// The ice kingdom on the whole road against the local game server, on main server 1 (the only one the
// server lists) with a stored best forest stage of 3000: the region picker leads to the town, whose first
// mine works from the account's first start, two materials wait 121 minutes of server clock later, and the
// mine's collect button checks the connection, mails them, books the experience and saves them to the
// server; the town's alchemist makes a defence potion.
#include <atomic>
#include <string>
#include <unistd.h>

#include "codec/Json.h"
#include "core/GameOption.h"
#include "core/MainMenu.h"
#include "core/StartManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "e2e/LaunchFixture.h"
#include "engine/Application.h"
#include "player/StorageManager.h"
#include "itemui/StorageUI.h"
#include "items/ItemData.h"
#include "server/SaveDataClass.h"
#include "server/TimeManager.h"
#include "social/MailData.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "worldmap/AlchemistCamp.h"
#include "worldmap/AlchemyProductItem.h"
#include "worldmap/IceKingdomMineInfo.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapIceKingdom.h"

namespace {

constexpr int kJustCheckConnect = 76;

class RegionTownRoad : public LaunchFixture {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("e2e-town-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "server");
        devserver::DevServer::Options options;
        options.dataFolder = (root / "server").string();
        options.mainServers = {1};
        std::string error;
        ASSERT_TRUE(server.Start(options, &error)) << error;
    }
    void TearDown() override {
        devserver::DevServer::SetClockOffset(0);
        LaunchFixture::TearDown();
    }
    // An older edition's package: it picks its main server from the server's list.
    static constexpr const char* kShowAccounts = "UI Root/StartManager/Main/SelectServer/CurrentServer/SelectButton";
    static constexpr const char* kHideAccounts = "UI Root/StartManager/Main/SelectServer/ServerList/Close";
    void LaunchOlderEdition() {
        NewProcess();
        engine::Application::SetIdentifier(DeploymentConfig::Get().packageId + ".older");
        HeadlessRun::Options options;
        options.bootstrapUrl = server.BaseUrl();
        options.wallLimitSeconds = wallLimitSeconds;
        options.followGuide = false;  // a quiet start: the run only pages through the guide dialogue
        options.progress = [this](const std::string& what) { log += what + "\n"; };
        run = std::make_unique<HeadlessRun>(options);
        run->Launch();
        // A player new on main server 1 is shown no prompt until they have looked at its account list.
        // The account list opens by its select button and shuts by its close, as a finger touches them.
        auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); };
        const char* touchNext = nullptr;
        for (int frame = 0; frame < 20000 && !GameManager::inited; ++frame) {
            engine::Engine::Step();
            if (engine::SceneManager::ActiveSceneName() != "Game") continue;
            StartManager* start = StartManager::Instance();
            if (touchNext) {
                if (widgets::Finger::Tap(touchNext) != widgets::eTouchOutcome::Reached) continue;
                if (touchNext == kHideAccounts) break;
                touchNext = kHideAccounts;
                continue;
            }
            if (start->finishedGetMainServerURL && shown(start->selectServerContainer) &&
                !shown(start->serverListContainer) && !shown(start->selectServerTouchToStartContainer)) {
                touchNext = kShowAccounts;
                continue;
            }
            if (start->CanTouchToStart()) break;
        }
        ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
        for (int i = 0; i < 200 && (!GameManager::allInited || GuideManager::IsShow()); ++i)
            ASSERT_TRUE(run->Play(0.1)) << run->failure();
        DismissTheDaysAttendance();
    }
    static widgets::Button* ButtonAt(engine::GameObject* from, std::initializer_list<const char*> path) {
        for (const char* name : path) {
            from = from ? from->FindChild(name) : nullptr;
        }
        return from ? from->GetComponent<widgets::Button>() : nullptr;
    }
    std::vector<MailInfo> StoredMails(const std::string& title) {
        std::vector<MailInfo> found;
        const auto stored = server.store().LoadSave(user()->GetUserNo());
        if (!stored) return found;
        SaveDataClass record;
        MailData mails;
        if (!codec::FromJsonText(*stored, record, nullptr) || !record._mailData) return found;
        mails.SetData(*record._mailData);
        for (const MailInfo& m : mails.mailList)
            if (m.title == title) found.push_back(m);
        return found;
    }
};

TEST_F(RegionTownRoad, TheIceKingdomsFirstMineMinesAndMailsAndItsAlchemistMakesADefencePotion) {
    wallLimitSeconds = 120;
    LaunchOlderEdition();
    ASSERT_EQ(DataManager::settedMainServer, 1);
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 3000);
    ASSERT_TRUE(run->Quit()) << run->failure();
    LaunchOlderEdition();
    ASSERT_EQ(user()->GetClearedRealMaxStageLevel(eStageMode::Forest), 3000);
    HoldTheLadder();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // the texts as a Korean device reads them
    // A new account's first mine of each town works from its first start, one miner each.
    IceKingdomMineInfo& mine1 = *user()->iceKingdomMineData.GetMine(1);
    ASSERT_TRUE(mine1.IsOpenMine());
    EXPECT_TRUE(user()->iceKingdomMineData.GetMine(4)->IsOpenMine());
    EXPECT_FALSE(user()->iceKingdomMineData.GetMine(2)->IsOpenMine());

    // The region picker leads to the ice kingdom.
    if (!WorldMap::IsShow()) TouchMainMenu(eMainManu::WorldMap);
    ASSERT_TRUE(WorldMap::IsShow()) << static_cast<int>(MainMenu::Instance()->currentMenu);
    WorldMap* map = WorldMap::Instance();
    TouchExpectingIt(ButtonAt(map->worldMapTitleContainer.get(), {"Region"})->gameObject());
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapScroll))
        << static_cast<int>(stack->GetCurrentMessageBoxType()) << " shown " << WorldMap::IsShow() << " storage "
        << GameManager::IsInited();
    TouchExpectingIt(ButtonAt(stack->GetCurrentMessageBoxObject(), {"Body", "IceLand"})->gameObject());
    ASSERT_EQ(WorldMap::currentMapMode, eWorldMapMode::IceKingdom);
    ASSERT_TRUE(PlayUntil([&] { return !stack->IsActiveMessageBox() && mine1.IsOpenMine(); }, 2)) << run->failure();
    engine::GameObject* town = map->mapObjects[2]->FindChild("IceKingdomTown");
    ASSERT_NE(town, nullptr);
    EXPECT_TRUE(town->FindChild("Grid")->FindChild("Map")->activeInHierarchy()) << "main server 1 offers the mines";

    // 121 minutes of server clock later: two materials wait.
    devserver::DevServer::SetClockOffset(121 * 60);
    TimeManager::Instance()->DoPing(false);
    ASSERT_TRUE(PlayUntil([] { return TimeManager::Instance()->result == eLoadingDataResult::Done; }, 10)) << run->failure();
    ASSERT_EQ(mine1.CanGetMiningItemCount(), 2);

    // The mine's collect button: the connection check, the mail, the experience, the save.
    const int64_t checks = server.Count(kJustCheckConnect);
    ASSERT_TRUE(run->Play(0.1)) << run->failure();  // the town takes touches once the picker has gone
    TouchExpectingIt(ButtonAt(town, {"Grid", "Map", "Mine1", "Get"})->gameObject());
    auto mailed = [&] {
        int64_t n = 0;
        for (const MailInfo& m : user()->mailData.mailList)
            if (m.title == "채광 아이템")
                for (const AssetInfoClass& a : m.assetList) n += a.amount;
        return n;
    };
    ASSERT_TRUE(PlayUntil([&] { return mailed() > 0; }, 10))
        << run->failure() << " checks " << server.Count(kJustCheckConnect) - checks << " box "
        << static_cast<int>(stack->GetCurrentMessageBoxType()) << " mode " << static_cast<int>(WorldMap::currentMapMode)
        << " storage " << StorageUI::Instance()->IsShow() << " waiting " << mine1.CanGetMiningItemCount();
    EXPECT_GT(server.Count(kJustCheckConnect), checks);
    EXPECT_EQ(mailed(), 2);
    EXPECT_EQ(mine1.exp, 2);
    EXPECT_EQ(mine1.CanGetMiningItemCount(), 0);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::GetIceKingdomMine));
    EXPECT_TRUE(StoredMails("채광 아이템").empty()) << "saved only 1.4 s after the result shows";
    ASSERT_TRUE(PlayUntil([&] { return !StoredMails("채광 아이템").empty(); }, 10)) << run->failure();
    int64_t stored = 0;
    for (const MailInfo& m : StoredMails("채광 아이템"))
        for (const AssetInfoClass& a : m.assetList) stored += a.amount;
    EXPECT_EQ(stored, 2);
    TouchExpectingIt(ButtonAt(stack->GetCurrentMessageBoxObject(), {"Body", "Get"})->gameObject());
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_FALSE(stack->IsActiveMessageBox());

    // The alchemist: a defence potion from 40 lumber, 40 flowers and 10 jewels.
    StorageManager* storage = StorageManager::Instance();
    ASSERT_EQ(storage->AddItem(*ItemData::Instance()->GetItem(eItemID::Lumber1), 40), 0);
    ASSERT_EQ(storage->AddItem(*ItemData::Instance()->GetItem(eItemID::Flower1), 40), 0);
    if (data()->GetAssetAmount(eAssetType::Jewel) < 10) data()->UpdateAsset(eAssetType::Jewel, 10);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    const int64_t potions = storage->GetItemCount(eItemID::PortionDefence);
    TouchExpectingIt(ButtonAt(town, {"Grid", "Alchemist"})->gameObject());
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::AlchemistCamp));
    auto* camp = stack->GetCurrentMessageBoxObject()->GetComponent<AlchemistCamp>();
    ASSERT_TRUE(PlayUntil([&] { return camp->alchemyProductItemList.size() == 10; }, 2)) << run->failure();
    AlchemyProductItem* defence = camp->alchemyProductItemList[1].get();
    ASSERT_EQ(defence->GetItem()->itemID, eItemID::PortionDefence);
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    TouchExpectingIt(defence->gameObject());
    TouchExpectingIt(ButtonAt(stack->GetCurrentMessageBoxObject(), {"Body", "TabContent1", "Product", "Product"})->gameObject());
    EXPECT_EQ(storage->GetItemCount(eItemID::PortionDefence), potions + 1);
    EXPECT_EQ(storage->GetItemCount(eItemID::Lumber1), 0);
    EXPECT_EQ(storage->GetItemCount(eItemID::Flower1), 0);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels - 10);
}

}  // namespace
