#include <gtest/gtest.h>

#include "core/DeploymentConfig.h"

class DeploymentConfigTest : public ::testing::Test {
protected:
    void TearDown() override { DeploymentConfig::Reset(); }
};

TEST_F(DeploymentConfigTest, ShippedFileLoads) {
    DeploymentConfig::Reset();
    const DeploymentConfig& config = DeploymentConfig::Get();
    EXPECT_EQ(DeploymentConfig::HostOf(config.bootstrapServerUrl), "127.0.0.1");
    EXPECT_FALSE(config.packageId.empty());
    EXPECT_EQ(config.packageId, config.currentEditionPackageId);
    EXPECT_TRUE(config.IsAllowedAddress("http://localhost:1234/x"));

    DeploymentConfig::SetBootstrapServerUrl("http://127.0.0.1:40123");
    EXPECT_EQ(DeploymentConfig::Get().bootstrapServerUrl, "http://127.0.0.1:40123");
}

TEST_F(DeploymentConfigTest, HostsOfAddresses) {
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
    for (const char* bad : {"", "[]", "{", R"({"allowedHosts":"x"})", R"({"allowedHosts":[1]})", R"({"packageId":5})"}) {
        std::string error;
        EXPECT_FALSE(DeploymentConfig::LoadFromText(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(DeploymentConfig::Get().packageId, "kept");
}
