/*
 * Checks how deployment settings are loaded from JSON, how a host is read out of an address and
 * matched against the allowed ones, and which store id the running application gets. The settings
 * and the application identifier are static state shared by the whole process. A test therefore
 * loads or sets what it needs first, reads it back through Get or AppInfo, and leaves the clean-up
 * to the fixture.
 */
#include <gtest/gtest.h>

#include "core/AppInfo.h"
#include "core/DeploymentConfig.h"
#include "engine/Application.h"

class DeploymentConfigTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so loaded settings and a changed identifier do not reach the
    // next one.
    void TearDown() override {
        DeploymentConfig::Reset();
        engine::Application::Reset();
    }
};

TEST_F(DeploymentConfigTest, ShippedFileLoads) {
    // Dropping the settings first makes Get start from the shipped file, not from what an earlier
    // test loaded.
    DeploymentConfig::Reset();
    const DeploymentConfig& config = DeploymentConfig::Get();
    EXPECT_EQ(DeploymentConfig::HostOf(config.bootstrapServerUrl), "127.0.0.1");
    EXPECT_FALSE(config.packageId.empty());
    EXPECT_EQ(config.packageId, config.currentEditionPackageId);
    EXPECT_TRUE(config.IsAllowedAddress("http://localhost:1234/x"));
    EXPECT_FALSE(config.paidEditionAppStoreId.empty());
    EXPECT_FALSE(config.appStoreId.empty());

    DeploymentConfig::SetBootstrapServerUrl("http://127.0.0.1:40123");
    EXPECT_EQ(DeploymentConfig::Get().bootstrapServerUrl, "http://127.0.0.1:40123");
}

TEST_F(DeploymentConfigTest, HostsOfAddresses) {
    // The host comes back in lower case without port, path or query, and an IPv6 host keeps its
    // brackets. No result means the address was refused: another scheme, no scheme, an empty host,
    // or an @ before the path.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"http://Game.Test:8080/Server77.aspx", "game.test"},
        {"https://game.test", "game.test"},
        {"http://game.test?x=1", "game.test"},
        {"http://[::1]:80/", "[::1]"},
        {"http://user@game.test/", std::nullopt},  // credentials hide the host
        {"http://game.test\\@evil.test/", std::nullopt},
        {"ftp://game.test/", std::nullopt},
        {"game.test", std::nullopt},
        {"http:///path", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, host] : cases) EXPECT_EQ(DeploymentConfig::HostOf(url), host) << url;
}

TEST_F(DeploymentConfigTest, AllowedHostsAndTheBootstrapHost) {
    // The bootstrap host is allowed without being listed. Case, scheme and port play no part, so
    // boot.test:1 also admits https on port 99, but the whole host must match:
    // game.test.other.test is refused.
    ASSERT_TRUE(DeploymentConfig::LoadFromText(
        R"({"bootstrapServerUrl":"http://boot.test:1","allowedHosts":["Game.Test"],"packageId":"a"})"));
    const DeploymentConfig& config = DeploymentConfig::Get();
    EXPECT_TRUE(config.IsAllowedAddress("http://game.test/"));
    EXPECT_TRUE(config.IsAllowedAddress("https://boot.test:99/"));
    EXPECT_FALSE(config.IsAllowedAddress("http://other.test/"));
    EXPECT_FALSE(config.IsAllowedAddress("http://game.test.other.test/"));
    EXPECT_EQ(config.currentEditionPackageId, "");
}

TEST_F(DeploymentConfigTest, MalformedTextKeepsTheSettings) {
    ASSERT_TRUE(DeploymentConfig::LoadFromText(R"({"packageId":"kept"})"));
    for (const char* bad : {"", "[]", "{", R"({"allowedHosts":"x"})", R"({"allowedHosts":[1]})", R"({"packageId":5})",
                            R"({"appStoreIds":["x"]})", R"({"appStoreIds":{"other":1}})"}) {
        // A fresh string for each text, so a message from the previous failure cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(DeploymentConfig::LoadFromText(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(DeploymentConfig::Get().packageId, "kept");
}

TEST_F(DeploymentConfigTest, TheStoreApplicationIdFollowsTheRunningEdition) {
    ASSERT_TRUE(DeploymentConfig::LoadFromText(
        R"({"paidEditionPackageId":"game.paid","appStoreIds":{"paidEdition":"111","other":"222"}})"));
    const std::pair<const char*, const char*> cases[] = {{"game.paid", "111"}, {"game.free", "222"}, {"", "222"}};
    for (const auto& [identifier, id] : cases) {
        engine::Application::SetIdentifier(identifier);
        EXPECT_EQ(AppInfo::GetAppleID(), id) << identifier;
    }
    // Without a paid edition configured, an empty identifier is no paid edition either.
    ASSERT_TRUE(DeploymentConfig::LoadFromText(R"({"appStoreIds":{"paidEdition":"111","other":"222"}})"));
    // The identifier is still empty from the last loop pass. It equals the unset paid package id,
    // so a bare comparison would pick 111.
    EXPECT_EQ(AppInfo::GetAppleID(), "222");
}
