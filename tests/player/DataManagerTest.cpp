// The data manager's class-wide rules (server groups, editions, endpoints), its local settings and the
// stat tables.
#include "PlayerFixture.h"
#include "core/DeploymentConfig.h"
#include "core/GameOption.h"
#include "engine/Application.h"
#include "server/WebServerManager.h"

// The rules under test live in static members and the shared deployment configuration, so the
// fixture clears the server address on the way in and on the way out. Otherwise an address
// accepted in one test would block the unforced change in another. The configuration it loads
// names one bootstrap server and two further allowed hosts.
class DataManagerRules : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        DeploymentConfig::Reset();
        // An assert, since the address and edition tests mean nothing without this configuration.
        // The package and the current edition are the same here, which makes this build the
        // current one by default.
        ASSERT_TRUE(DeploymentConfig::LoadFromText(
            R"({"bootstrapServerUrl":"http://127.0.0.1:8080","allowedHosts":["game.test","10.0.0.7"],)"
            R"("packageId":"dev.idlegame.client","currentEditionPackageId":"dev.idlegame.client"})"));
        DataManager::setServer = false;
        DataManager::DEFAULT_SERVER_URL.clear();
        DataManager::URL.clear();
    }
    void TearDown() override {
        DeploymentConfig::Reset();
        DataManager::setServer = false;
        DataManager::DEFAULT_SERVER_URL.clear();
        DataManager::URL.clear();
        PlayerTest::TearDown();
    }
};

TEST_F(DataManagerRules, ServerGroupsByMainServer) {
    // Groups span five servers: 1 to 5 are group 1, 6 to 10 group 2, and so on. Numbers below 1
    // fall into group 1, and from 21 upwards all tested servers share group 5.
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3},
                                         {16, 4}, {20, 4}, {21, 5}, {99, 5}};
    for (auto [mainServer, group] : cases) {
        DataManager::settedMainServer = mainServer;
        EXPECT_EQ(DataManager::GetServerGroup(), group) << "main server " << mainServer;
    }
}

TEST_F(DataManagerRules, EditionAndNewContent) {
    const struct {
        int mainServer;
        // Servers 98 and 99 sit on either side of the edition boundary; new content is a separate
        // rule, open on 1 and 20 but closed on 2 and 98.
        bool original, newContent;
    } cases[] = {{1, true, true}, {2, true, false}, {20, true, true}, {98, true, false}, {99, false, false}};
    for (const auto& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        EXPECT_EQ(DataManager::IsOriginalVersion(), c.original) << c.mainServer;
        EXPECT_EQ(DataManager::CanOpenNewContent(), c.newContent) << c.mainServer;
    }
    EXPECT_TRUE(DataManager::IsAnewVersion());  // no identifier set: this build's package
    engine::Application::SetIdentifier("old.edition");
    EXPECT_FALSE(DataManager::IsAnewVersion());
    engine::Application::SetIdentifier("dev.idlegame.client");
    EXPECT_TRUE(DataManager::IsAnewVersion());
    // Here the package differs from the current edition. With the identifier reset, the configured
    // package "old.edition" is compared with "new.edition", so the answer is false with no
    // identifier set at all.
    ASSERT_TRUE(DeploymentConfig::LoadFromText(R"({"packageId":"old.edition","currentEditionPackageId":"new.edition"})"));
    engine::Application::Reset();
    EXPECT_FALSE(DataManager::IsAnewVersion());
}

TEST_F(DataManagerRules, MainServerComesFromTheStore) {
    DataManager::SetMainServer();
    EXPECT_EQ(DataManager::GetMainServer(), 0);  // absent reads 0
    // Storing the number is not enough: SetMainServer has to be called again to copy it into the
    // static member that the other rules read.
    engine::Settings::SetInt("MainServer", 21);
    DataManager::SetMainServer();
    EXPECT_EQ(DataManager::settedMainServer, 21);
}

TEST_F(DataManagerRules, GameServerAddressOnlyForAllowedHosts) {
    // As long as no server has been set, the addresses are built from the bootstrap server.
    EXPECT_EQ(DataManager::GetURL(), "http://127.0.0.1:8080/Server.aspx");
    EXPECT_EQ(DataManager::GetLoadServerURL(), "http://127.0.0.1:8080/Server.aspx");

    for (const char* bad : {"http://evil.test", "http://game.test@evil.test/", "http://game.test.evil.test",
                            "ftp://game.test", "file:///etc/passwd", "game.test", "", "http://"}) {
        EXPECT_FALSE(DataManager::SetServerURL(bad, true, false)) << bad;
    }
    // A refused address does not use up the one unforced change, so the next call can still
    // succeed.
    EXPECT_FALSE(DataManager::setServer);
    EXPECT_EQ(DataManager::GetDefaultServerURL(), "http://127.0.0.1:8080");

    // Hosts are compared without regard to case, but the address keeps the spelling it was given.
    // Once a server is set, the page name changes from Server.aspx to Server77.aspx.
    EXPECT_TRUE(DataManager::SetServerURL("http://GAME.test:9000", false, false));
    EXPECT_EQ(DataManager::GetURL(), "http://GAME.test:9000/Server77.aspx");
    EXPECT_EQ(DataManager::GetDefaultChatURL(), "http://GAME.test:9000");
    EXPECT_FALSE(DataManager::SetServerURL("http://10.0.0.7", false, false));  // only the first call counts
    EXPECT_EQ(DataManager::GetURL(), "http://GAME.test:9000/Server77.aspx");

    EXPECT_TRUE(DataManager::SetServerURL("http://10.0.0.7", true, true));  // a forced change always does
    EXPECT_EQ(DataManager::GetURL(), "http://10.0.0.7/Server77.aspx");
    EXPECT_FLOAT_EQ(WebServerManager::waitForCheckDelay, 30.0f);
    EXPECT_TRUE(DataManager::SetServerURL("http://127.0.0.1:8080", true, false));  // the bootstrap host
    EXPECT_FLOAT_EQ(WebServerManager::waitForCheckDelay, 180.0f);
    // Set to a value that neither accepted call produces, so any write by the refused call would
    // show.
    WebServerManager::waitForCheckDelay = 0.0f;
    EXPECT_FALSE(DataManager::SetServerURL("http://evil.test", true, false));
    EXPECT_FLOAT_EQ(WebServerManager::waitForCheckDelay, 0.0f);  // a refused address changes nothing
    EXPECT_EQ(DataManager::GetURL(), "http://127.0.0.1:8080/Server77.aspx");
}

TEST_F(DataManagerRules, PatchNotesAddress) {
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean
    // The language name in the address comes from the game option.
    EXPECT_EQ(DataManager::GetPatchInfoURL(true), "http://127.0.0.1:8080/Patch/?lang=Korean&Mode=Notice&OS=Android");
}

TEST_F(DataManagerRules, SaveDelayFollowsTheOption) {
    // Option 7 lies outside the three known choices and gets the same delay as option 2.
    for (auto [option, delay] : {std::pair{0, 30.0f}, {1, 60.0f}, {2, 180.0f}, {7, 180.0f}}) {
        GameOption::SetOptionValue(eOptionType::AutoSaveDelay, option);
        data->SetSaveDelayTime();
        EXPECT_FLOAT_EQ(data->SAVE_TIME_DELAY, delay);
    }
}

TEST_F(DataManagerRules, StatDefaultsAndLimits) {
    // The skill limit is the percent limit divided by 100: 170 gives 1.7 and 99900 gives 999.
    // Values are compared exactly, so the division must give the same float as the literal. Of the
    // stats listed, only Haste has a default other than 0.
    const struct {
        eStatType stat;
        float def, limit, skillPercent, skill;
    } cases[] = {
        {eStatType::Attack, 0, 0, 99900, 999},       {eStatType::MagicDefence, 0, 0, 99900, 999},
        {eStatType::Resist, 0, 0, 80, 0.8f},         {eStatType::Evade, 0, 0, 170, 1.7f},
        {eStatType::Critical, 0, 0, 170, 1.7f},      {eStatType::Haste, 3.0f, 0.15f, 95, 0.95f},
        {eStatType::Cooltime, 0, 3.0f, 80, 0.8f},    {eStatType::CriticalDamage, 0, 3.0f, 300, 3.0f},
        {eStatType::Hit, 0, 0, 160, 1.6f},           {eStatType::Tough, 0, 0, 160, 1.6f},
        {eStatType::DamageReduce, 0, 0, 80, 0.8f},   {eStatType::MagicDamageReduce, 0, 0, 80, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(codec::EnumName(c.stat)));
        EXPECT_EQ(DataManager::GetDefaultValue(c.stat), c.def);
        EXPECT_EQ(DataManager::GetLimitValue(c.stat), c.limit);
        EXPECT_EQ(DataManager::GetLimitSkillValuePercent(c.stat), c.skillPercent);
        EXPECT_EQ(DataManager::GetLimitSkillValue(c.stat), c.skill);
    }
}

// ---- local settings

TEST_F(DataManagerRules, SettingsVersionCheck) {
    DataManager::CheckPrefabVersion();  // first start: nothing to delete
    EXPECT_EQ(engine::Settings::GetInt("SaveVersion", 0), 1);

    // Serves as a marker for the whole store: it survives a check with an equal version and goes
    // when the store is wiped.
    engine::Settings::SetInt("GamePerformance", 1);
    DataManager::CheckPrefabVersion();  // same version: nothing changes
    EXPECT_TRUE(engine::Settings::HasKey("GamePerformance"));

    // The stored version is higher than the current 1 and still causes a wipe, so the check is for
    // a difference and not for an older version.
    engine::Settings::SetInt("SaveVersion", 2);
    engine::Settings::SetInt("MainServer", 7);
    DataManager::CheckPrefabVersion();  // another version wipes the store, but keeps the chosen main server
    EXPECT_FALSE(engine::Settings::HasKey("GamePerformance"));
    EXPECT_EQ(engine::Settings::GetInt("MainServer", 0), 7);
    EXPECT_EQ(engine::Settings::GetInt("SaveVersion", 0), 1);

    // Removing the key first tells a main server carried over from one written as a default: after
    // the wipe it must be absent, not 0.
    engine::Settings::DeleteKey("MainServer");
    engine::Settings::SetInt("SaveVersion", 3);
    DataManager::CheckPrefabVersion();  // no main server stored: none is made up
    EXPECT_FALSE(engine::Settings::HasKey("MainServer"));
}

TEST_F(DataManagerRules, GameLanguageAndMultibyteTexts) {
    using L = engine::SystemLanguage;
    // A known option decides the language whatever the phone uses, so option 19 gives Turkish on a
    // Korean phone. With 0, and with 20 or -1, the phone's language is taken. Korean, Japanese and
    // the three Chinese values count as multibyte; Arabic does not.
    const struct {
        int option;
        L device;
        L language;
        bool multibyte;
    } cases[] = {
        {1, L::English, L::Korean, true},           {2, L::Korean, L::English, false},
        {3, L::English, L::Japanese, true},         {4, L::English, L::ChineseSimplified, true},
        {5, L::English, L::German, false},          {19, L::Korean, L::Turkish, false},
        {0, L::ChineseTraditional, L::ChineseTraditional, true},  // 0 follows the phone
        {0, L::Chinese, L::Chinese, true},          {0, L::French, L::French, false},
        {20, L::Korean, L::Korean, true},           {-1, L::Arabic, L::Arabic, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        GameOption::SetOptionValue(eOptionType::GameLanguage, c.option);
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(DataManager::GetSystemLanguage(), c.language);
        EXPECT_EQ(DataManager::IsMultibyteLanguage(), c.multibyte);
        // The static and the instance version are separate functions and have to agree for each
        // row.
        EXPECT_EQ(data->IsMultiByteLanguage(), c.multibyte);
    }
    // The device language is process-wide, so it is put back before another test runs.
    engine::Application::Reset();
}
