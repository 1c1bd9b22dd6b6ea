#pragma once
// Deployment settings: the bootstrap server address, the hosts the client may be redirected to, the
// edition's package identifiers and the games-service ids. Read from the text asset "Config/deployment" on first use; the command
// line may override the bootstrap address.
#include <optional>
#include <string>
#include <vector>

class DeploymentConfig {
public:
    std::string bootstrapServerUrl;         // base address of the bootstrap web server
    std::vector<std::string> allowedHosts;  // hosts a server or popup may send the client to
    std::string packageId;                  // this build's package identifier
    std::string currentEditionPackageId;    // the package identifier of the current edition
    std::string paidEditionPackageId;       // the package identifier of the paid edition
    // The phone store's application ids: the paid edition's and every other edition's.
    std::string paidEditionAppStoreId, appStoreId;
    // Games-service ids: five achievements (by eArchivementType) for the current edition and for the
    // others, and four leaderboards: the current edition's, then the other editions' for server groups 1-2,
    // 3-4 and 5 and above. Empty entries where the configuration names none.
    std::vector<std::string> achievementIds, originalAchievementIds, leaderboardIds;
    // The stand-in games service's signing key (its "signingKey"): the game servers hold the same one to
    // check the player ids the service vouches for. Empty: the service vouches for nobody.
    std::string gamesServiceKey;
    // Addresses the settings open: the game's store page, the maker's web site (its terms under
    // "Policy/KR/"), the support e-mail address and the credited outside project's page; the two tutorial
    // videos.
    std::string storePageUrl, makerSiteUrl, supportEmail, creditProjectUrl;
    std::string tutorialVideoUrl1, tutorialVideoUrl2;
    // Rewarded-ads service: the application and rewarded-unit ids of the current edition and of the older
    // one, the ad network's published sample ids for test mode, one test-device id and the keyword every
    // ad request carries.
    struct Ads {
        std::string appId, originalAppId, unitId, originalUnitId, testAppId, testUnitId, testDeviceId, keyword;
    } ads;

    // The settings in use: loaded from the asset on first use, or built-in loopback defaults (logged)
    // when the asset is missing or malformed.
    static const DeploymentConfig& Get();
    // Replaces the settings in use with a JSON text; false with a reason (the settings unchanged) when the
    // text is malformed.
    static bool LoadFromText(const std::string& text, std::string* error = nullptr);
    static void SetBootstrapServerUrl(const std::string& url);  // command-line override
    static void Reset();                                        // forget the loaded settings

    // True for an http or https address whose host is allowed; the bootstrap host always is.
    bool IsAllowedAddress(const std::string& url) const;
    // The lower-cased host of an http or https address; none when the address is not one or carries
    // credentials.
    static std::optional<std::string> HostOf(const std::string& url);
};
