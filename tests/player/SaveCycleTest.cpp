// The save record, the load at start-up, the save timer, forced saves and the save flow through the
// connection check, against the local game server.
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "codec/Json.h"
#include "core/GameOption.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "engine/Escapes.h"
#include "engine/Time.h"
#include "widgets/Label.h"
#include "server/ServerFixture.h"
#include "social/MailData.h"
#include "store/StoreUI.h"
#include "ui/UIManager.h"

namespace {

// Calls the data manager's battle update on every fixed step, as the game driver does.
class BattleTicker : public engine::Behaviour {
protected:
    void FixedUpdate() override { DataManager::Instance()->BattleUpdate(); }
};

const char* const kMembers[] = {
    "_userSaveData",     "_userCharacterData",  "_userInventoryData",   "_userStorageData",
    "_userRuneInventoryData", "_userArtifactData", "_questData",       "_dungeonData",
    "_storeData",        "_mailData",           "_archivementData",     "_missionData",
    "_worldMapDungeonData", "_worldMapNPCData", "_specialMarketData",   "_worldMapMinerData",
    "_dailyQuestData",   "_islandStorageData",  "_restorePurchaseData", "_materialStorageData",
    "_iceKingdomMineData"};

}  // namespace

class SaveCycle : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        DataManager::Instance()->Dispose();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        Locale::Init();
        StoreUI::restorePurchase.reset();
        spinner = engine::GameObject::Create("Spinner");
        spinner->SetActive(false);
        LoadingManager::Instance()->loading = spinner;
        data = DataManager::Instance();
    }
    void TearDown() override {
        data->userData.reset();
        DataManager::Instance()->Dispose();
        ServerFixture::TearDown();
    }

    // The account's stored record on the server, made before the client asks for it.
    int64_t StoreRecord(const SaveDataClass& record) {
        auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
        EXPECT_TRUE(account.has_value());
        EXPECT_TRUE(server.store().StoreSave(account->userNo, codec::ToJsonText(record), "", "2024-01-01 00:00:00"));
        return account->userNo;
    }
    // Creates the player's state, asks for its record and waits for the result.
    eLoadingDataResult Load() {
        data->userData.reset();
        data->Init();
        data->userData->LoadData();
        EXPECT_TRUE(RunUntil([&] { return data->userData->initLoadUserDataResult != eLoadingDataResult::Loading; }));
        return data->userData->initLoadUserDataResult;
    }
    // A loaded state in a running game.
    void LoadAndRun() {
        ASSERT_EQ(Load(), eLoadingDataResult::Done);
        GameManager::inited = true;
    }
    std::string ToastText() const {
        widgets::Label* label = Toast::Instance()->normalLabel.get();
        return label ? label->text() : std::string();
    }
    bool WaitForSave() {
        return RunUntil([&] { return data->savedDataResult != eServerResult::NONE; });
    }
    // A received mail the player has removed: the next save must carry its removal.
    void RemoveAReceivedMail() {
        MailInfo mail;
        mail.title = "받은 메일";
        data->userData->mailData.AddMail(mail);
        data->userData->DeleteMail(data->userData->mailData.mailList[0]);
    }

    DataManager* data = nullptr;
    engine::GameObject* spinner = nullptr;
};

TEST_F(SaveCycle, RecordHoldsTwentyOneTextsInOrderAndRoundTrips) {
    data->Init();
    UserData& u = *data->userData;
    u.userSaveData.nickName = "용사";
    u.userSaveData.asset[1] = 1234;
    MailInfo mail;
    mail.title = "보상";
    u.mailData.AddMail(mail);
    u.missionData.missionList[1].completed = true;

    const std::string text = u.saveData.ToJson();
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(j.size(), 21u);
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), kMembers[i]);
        EXPECT_TRUE(it.value().is_string()) << it.key();
    }
    // The profile carries the device identifier; the restore list is an empty record.
    EXPECT_EQ(nlohmann::json::parse(j["_userSaveData"].get<std::string>())["userID"], DataManager::GetUserID());
    EXPECT_EQ(j["_restorePurchaseData"], R"({"restorePurchaseList":[]})");

    SaveDataClass record;
    ASSERT_TRUE(codec::FromJsonText(text, record));
    UserData back;
    std::vector<std::string> bad;
    EXPECT_TRUE(SaveData::JsonToData(back, record, true, &bad));
    EXPECT_TRUE(bad.empty());
    EXPECT_EQ(back.userSaveData.nickName, "용사");
    EXPECT_EQ(back.userSaveData.asset[1], 1234);
    ASSERT_EQ(back.mailData.mailList.size(), 1u);
    EXPECT_EQ(back.mailData.mailList[0].title, "보상");
    EXPECT_FALSE(back.missionData.missionList[0].completed);
    EXPECT_TRUE(back.missionData.missionList[1].completed);
}

TEST_F(SaveCycle, ApplyingARecordByItsParts) {
    SaveDataClass record;
    UserSaveDataClass profile;
    profile.nickName = "상대";
    profile.maxPvPTicketCount = 9;  // older records held more than the cap
    record._userSaveData = profile.ToJson();
    record._missionData = R"([{"completed":true,"getReward":false}])";
    record._restorePurchaseData = std::nullopt;

    // Another player's record: profile, heroes and runes only; nothing is sent.
    data->Init();
    data->SetOtherUserData(record);
    ASSERT_TRUE(data->otherUserData);
    EXPECT_EQ(data->otherUserData->userSaveData.nickName, "상대");
    EXPECT_FALSE(data->otherUserData->missionData.missionList[0].completed);
    EXPECT_EQ(data->userData->userSaveData.nickName, "");
    // Only the season records' own first requests (PvP and guild seasons and rewards) went out. They are still
    // landing: the server counts a request in all before its type, so the two agree once they have landed.
    auto seasons = [&] { return server.Count(16) + server.Count(17) + server.Count(23) + server.Count(24); };
    const auto landed = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.TotalRequests() != seasons() && std::chrono::steady_clock::now() < landed)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.TotalRequests() - seasons(), 0);

    // The player's own record in full: the cap comes down to 7; a missing restore list changes nothing.
    UserData own;
    EXPECT_TRUE(SaveData::JsonToData(own, record, true));
    EXPECT_EQ(own.userSaveData.maxPvPTicketCount, 7);
    EXPECT_TRUE(own.missionData.missionList[0].completed);

    // A part that is not JSON keeps what it held and is named; the other parts still apply.
    record._missionData = "[{\"completed\":tr";
    record._mailData = "not a list";
    UserData broken;
    std::vector<std::string> bad;
    EXPECT_FALSE(SaveData::JsonToData(broken, record, true, &bad));
    EXPECT_EQ(bad, (std::vector<std::string>{"_mailData", "_missionData"}));
    EXPECT_FALSE(broken.missionData.missionList[0].completed);
    EXPECT_EQ(broken.userSaveData.nickName, "상대");
}

TEST_F(SaveCycle, LoadAppliesTheStoredRecordAndKeepsTheNickname) {
    SaveDataClass record;
    UserSaveDataClass profile;
    profile.nickName = "저장된용사";
    profile.asset[1] = 500;
    profile.lastSaveTime = "2024-02-02 02:02:02";
    record._userSaveData = profile.ToJson();
    const int64_t userNo = StoreRecord(record);

    ASSERT_EQ(Load(), eLoadingDataResult::Done);
    UserData& u = *data->userData;
    EXPECT_EQ(u.userSaveData.nickName, "저장된용사");
    EXPECT_EQ(u.userSaveData.asset[1], 500);
    EXPECT_EQ(u.beforeLastSaveTime, "2024-02-02 02:02:02");
    const std::string nicknameKey = "MainServer" + std::to_string(engine::Settings::GetInt("MainServer", 0)) +
                                    DataManager::GetUserID() + "_Nickname";
    EXPECT_EQ(engine::Settings::GetString(nicknameKey), "저장된용사");
    EXPECT_NE(userNo, 0);
    // The guild and the island season are asked for once the record is in.
    EXPECT_TRUE(RunUntil([&] { return server.Count(55) == 1 && server.Count(77) == 1; }));
    EXPECT_FALSE(SystemPopupManager::isShow);
}

TEST_F(SaveCycle, FailedOrUnreadableLoadReportsErrorAndNeverSaves) {
    // A part that is not JSON: the load is an error, the other parts keep what they read.
    SaveDataClass record;
    UserSaveDataClass profile;
    profile.nickName = "망가진";
    record._userSaveData = profile.ToJson();
    record._mailData = "{{{";
    StoreRecord(record);
    EXPECT_EQ(Load(), eLoadingDataResult::Error);
    EXPECT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::ErrorConnectToServer);
    EXPECT_EQ(data->userData->userSaveData.nickName, "망가진");

    // Saving stays off, so the server's record is never replaced by defaults.
    SystemPopupManager::Instance()->Close();
    GameManager::inited = true;
    data->ForceSaveData(true, false, false);
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server.Count(6), 0);

    // A load the server refuses.
    GameManager::inited = false;
    server.SetFault(5, Fault(devserver::FaultKind::ErrorStatus, 500));
    EXPECT_EQ(Load(), eLoadingDataResult::Error);
    EXPECT_TRUE(SystemPopupManager::isShow);
}

// Every time and number member of the profile record with values that a stored record may hold but that
// are not what the member is: the load fails (or, for an empty time, reads as "not set"), the game runs on
// without anything escaping, and saving stays off, so the record stays as the server stored it.
TEST_F(SaveCycle, BadTimeOrNumberInTheStoredProfileIsALoadErrorAndTheRecordStaysStored) {
    const std::string tooLong = "2024-03-10 12:00:00" + std::string(5000, '9');
    const std::vector<nlohmann::json> badTimes = {"x", "2024-13-10 13:00:00", "2024-02-30 10:00:00",
                                                  "2024-03-10 24:00:00", "99999-01-01 00:00:00", tooLong, 5, " "};
    const std::vector<nlohmann::json> badNumbers = {"x", "", 2147483648LL, -2147483649LL, 1.5, 1e300,
                                                    std::string(400, '9'), nlohmann::json::array()};
    const std::vector<nlohmann::json> badLongs = {"x", "", "99999999999999999999", 1.5, 1e300, nlohmann::json::object()};

    UserSaveDataClass stored;
    stored.nickName = "원래대로";
    const nlohmann::json base = nlohmann::json::parse(stored.ToJson());
    struct Case {
        std::string member;
        nlohmann::json value;
    };
    std::vector<Case> cases;
    for (const auto& item : base.items()) {
        const std::string member = item.key();
        const nlohmann::json& value = item.value();
        if (value.is_string() && member.find("Time") == std::string::npos && member.find("Date") == std::string::npos)
            continue;  // texts that are not times: any text is one
        const std::vector<nlohmann::json>* bad = value.is_string()            ? &badTimes
                                                 : member == "dataVer"        ? &badLongs
                                                 : value.is_number_integer() ? &badNumbers
                                                                              : nullptr;
        if (bad)
            for (const nlohmann::json& v : *bad) cases.push_back({member, v});
    }
    for (const nlohmann::json& v : badLongs) cases.push_back({"asset", nlohmann::json::array({0, v, 0, 0, 0, 0, 0, 0})});
    ASSERT_GT(cases.size(), 300u);  // 16 times, 50 numbers, the assets

    auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
    ASSERT_TRUE(account);
    GameManager::inited = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " = " + c.value.dump().substr(0, 60));
        nlohmann::json profile = base;
        profile[c.member] = c.value;
        SaveDataClass record;
        record._userSaveData = profile.dump();
        // Straight into the reply path (the road through the server is the next test's and the e2e one's).
        data->userData.reset();
        data->Init();
        SystemPopupManager::isShow = false;
        data->userData->OnResult(eServerAPIType::LoadUserData, eServerResult::OK, std::any(record));
        EXPECT_EQ(data->userData->initLoadUserDataResult, eLoadingDataResult::Error);
        data->ForceSaveData(true, false, false);
        EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    }
    engine::Engine::RunFrames(10);
    EXPECT_EQ(server.Count(6), 0) << "nothing was saved over the stored record";
    EXPECT_EQ(engine::Escapes::Count(), 0);
}

TEST_F(SaveCycle, ProfileTimesThatAreNotTimesFailTheLoadThroughTheServerAndTheGameRunsOn) {
    GameManager::inited = false;
    for (const char* member : {"finishSpeedTime", "dungeonTicketCrateTime", "pvpTicketCrateTime"}) {
        SCOPED_TRACE(member);
        engine::Debug::Clear();
        SystemPopupManager::isShow = false;
        UserSaveDataClass profile;
        profile.nickName = "기록";
        nlohmann::json json = nlohmann::json::parse(profile.ToJson());
        json[member] = "x";
        SaveDataClass record;
        record._userSaveData = json.dump();
        const int64_t userNo = StoreRecord(record);
        const auto before = server.store().LoadSave(userNo);
        ASSERT_EQ(Load(), eLoadingDataResult::Error);
        EXPECT_EQ(engine::Debug::CountContaining(std::string("_userSaveData.") + member + ": not a time text",
                                                 engine::LogLevel::Warning),
                  1);
        // The popup comes with the failed load's answer, which may wait behind a reply still on its way.
        for (int i = 0; i < 120 && !SystemPopupManager::isShow; ++i) engine::Engine::Step();
        EXPECT_TRUE(SystemPopupManager::isShow);

        // The game's own updates run on the record as read: nothing escapes, nothing is saved.
        engine::GameObject::Create("Ticker")->AddComponent<BattleTicker>();
        GameManager::inited = true;
        engine::Engine::RunSeconds(40.0);  // past the first timed save
        EXPECT_EQ(engine::Escapes::Count(), 0);
        EXPECT_EQ(server.Count(6), 0);
        EXPECT_EQ(server.store().LoadSave(userNo), before);
        GameManager::inited = false;
        engine::Destroy(engine::FindGameObject("Ticker"));
        engine::Engine::Step();
        engine::Engine::RunSeconds(2.0);  // replies still on their way land before the next load
    }
}

TEST_F(SaveCycle, ForcedSaveUploadsAndTheNextLoadReadsIt) {
    LoadAndRun();
    data->userData->userSaveData.nickName = "새이름";
    data->UpdateAsset(eAssetType::Gold, 777);
    data->ForceSaveData(true, true, true);
    EXPECT_EQ(data->savedDataResult, eServerResult::NONE);
    EXPECT_TRUE(spinner->activeSelf());
    ASSERT_TRUE(WaitForSave());
    EXPECT_EQ(data->savedDataResult, eServerResult::OK);
    EXPECT_TRUE(data->userData->IsFinishedSave());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(ToastText(), "게임을 저장 했습니다.");
    EXPECT_EQ(server.Count(76), 1);  // the connection check went first
    EXPECT_TRUE(data->userData->userSaveData.forceSaveToServer);

    GameManager::inited = false;
    ASSERT_EQ(Load(), eLoadingDataResult::Done);
    EXPECT_EQ(data->userData->userSaveData.nickName, "새이름");
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 777);
}

TEST_F(SaveCycle, ForcedSaveThatMayNotStartReportsFailure) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> arrange;
        bool passCheckPause;
    };
    const Case cases[] = {
        {"not loaded", [](UserData& u) { u.initLoadUserDataResult = eLoadingDataResult::Loading; }, true},
        {"not initialised", [](UserData&) { GameManager::inited = false; }, true},
        {"paused", [](UserData&) { GameManager::Instance()->pause = true; }, false},
        {"popup shown", [](UserData&) { SystemPopupManager::isShow = true; }, true},
    };
    LoadAndRun();
    for (const Case& c : cases) {
        GameManager::inited = true;
        GameManager::Instance()->pause = false;
        SystemPopupManager::isShow = false;
        data->userData->initLoadUserDataResult = eLoadingDataResult::Done;
        c.arrange(*data->userData);
        data->ForceSaveData(c.passCheckPause, true, false);
        EXPECT_EQ(data->savedDataResult, eServerResult::ERROR) << c.name;
        EXPECT_FALSE(spinner->activeSelf()) << c.name;
    }
    SystemPopupManager::isShow = false;
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server.Count(76), 0);
}

TEST_F(SaveCycle, SaveWithoutConnectionDropsMarkedMailAndTellsThePlayer) {
    LoadAndRun();
    RemoveAReceivedMail();
    net::Reachability::SetReachable(false);
    data->ForceSaveData(true, true, false);
    // The offline gate answers at once: check, mail removal, upload, failure.
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    EXPECT_TRUE(data->userData->mailData.mailList.empty());
    EXPECT_FALSE(data->userData->IsFinishedSave());
    EXPECT_EQ(ToastText(), Locale::Text("게임을 저장하지 못했습니다.\r\n인터넷 연결을 확인하세요."));
    EXPECT_FALSE(spinner->activeSelf());

    // A refused upload leaves the state unchanged and reports the failure the same way.
    net::Reachability::SetReachable(true);
    server.SetFault(6, Fault(devserver::FaultKind::ErrorStatus, 503));
    data->ForceSaveData(true, false, false);
    ASSERT_TRUE(WaitForSave());
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    EXPECT_FALSE(data->userData->IsFinishedSave());
}

TEST_F(SaveCycle, FailedConnectionCheckUploadsNothingAndTheNextSaveCarriesTheChange) {
    LoadAndRun();
    RemoveAReceivedMail();
    data->UpdateAsset(eAssetType::Gold, 321);
    server.SetFault(76, Fault(devserver::FaultKind::ErrorStatus, 503));
    data->ForceSaveData(true, true, false);
    ASSERT_TRUE(WaitForSave());
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    EXPECT_EQ(server.Count(76), 1);
    EXPECT_EQ(server.Count(6), 0);  // no upload behind a failed check
    EXPECT_FALSE(data->userData->IsFinishedSave());
    EXPECT_EQ(ToastText(), Locale::Text("게임을 저장하지 못했습니다.\r\n인터넷 연결을 확인하세요."));
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(data->userData->mailData.mailList.empty());  // stays removed on the phone

    server.SetFault(76, Fault(devserver::FaultKind::None));
    data->ForceSaveData(true, false, false);
    ASSERT_TRUE(WaitForSave());
    EXPECT_EQ(data->savedDataResult, eServerResult::OK);
    GameManager::inited = false;
    ASSERT_EQ(Load(), eLoadingDataResult::Done);
    EXPECT_TRUE(data->userData->mailData.mailList.empty());
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 321);
}

TEST_F(SaveCycle, TimerSavesAfterGrowingIntervals) {
    GameOption::SetOptionValue(eOptionType::AutoSaveDelay, 0);
    LoadAndRun();
    engine::GameObject::Create("Ticker")->AddComponent<BattleTicker>();
    // Seconds from the start of each run at which a timed save fired.
    std::vector<double> saveTimes;
    auto run = [&](double seconds) {
        const double start = engine::Time::timeAsDouble();
        int lastDelay = data->delayToSave;
        while (engine::Time::timeAsDouble() < start + seconds) {
            engine::Engine::Step();
            if (data->delayToSave != lastDelay) saveTimes.push_back(engine::Time::timeAsDouble() - start);
            lastDelay = data->delayToSave;
        }
    };
    data->sumTimeForSave = 0;
    run(106);
    ASSERT_EQ(saveTimes.size(), 3u);
    EXPECT_NEAR(saveTimes[0], 30, 0.1);
    EXPECT_NEAR(saveTimes[1], 65, 0.1);
    EXPECT_NEAR(saveTimes[2], 105, 0.1);
    // Each save sends one connection check (an upload may be replaced by the next one in flight).
    EXPECT_TRUE(RunUntil([&] { return server.Count(76) == 3; }));

    // A forced save starts the timer over.
    data->ForceSaveData(true, false, false);
    saveTimes.clear();
    run(31);
    ASSERT_EQ(saveTimes.size(), 1u);
    EXPECT_NEAR(saveTimes[0], 30, 0.1);

    // In a PvP match the timer runs and climbs, but sends nothing.
    ASSERT_TRUE(RunUntil([&] { return server.Count(76) == 5; }));
    const int64_t checks = server.Count(76);
    GameManager::Instance()->currentGameType = eGameType::PvP;
    run(36);
    EXPECT_EQ(data->delayToSave, 10);
    engine::Engine::RunFrames(30);
    EXPECT_EQ(server.Count(76), checks);
    GameManager::Instance()->currentGameType = eGameType::Stage;
}
