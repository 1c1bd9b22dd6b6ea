/*
 * Reads the deployment settings from JSON and keeps one copy for the whole process, which Get
 * loads on first use. Parse fills a fresh object and hands it over only when the whole text
 * passes, so a failed LoadFromText leaves the held settings unchanged. Reset drops the copy, and
 * the next Get loads the asset again. HostOf reduces an address to its host, which
 * IsAllowedAddress compares with the listed hosts and the bootstrap server's.
 */
#include "core/DeploymentConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"

namespace {

// An empty optional means nothing is loaded yet. The local static is created on the first call, so
// it does not depend on the initialization order of other globals.
std::optional<DeploymentConfig>& Current() {
    static std::optional<DeploymentConfig> config;
    return config;
}

// Used only when the asset is missing or fails to parse. A configuration that parses but omits a
// setting keeps that field's initial value, not the one given here.
DeploymentConfig Defaults() {
    DeploymentConfig c;
    c.bootstrapServerUrl = "http://127.0.0.1";
    c.allowedHosts = {"127.0.0.1", "localhost"};
    return c;
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

bool Parse(const std::string& text, DeploymentConfig& out, std::string* error) {
    // The last argument turns exceptions off, so a syntax error gives a discarded value, which the
    // is_object test below rejects along with arrays and bare values.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!j.is_object()) return fail("the configuration is not a JSON object");
    DeploymentConfig c;
    // A missing key counts as success and leaves the field as it was; only a value of another type
    // fails.
    auto readString = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return false;
        field = it->get<std::string>();
        return true;
    };
    if (!readString("bootstrapServerUrl", c.bootstrapServerUrl)) return fail("bootstrapServerUrl is not a text");
    if (!readString("packageId", c.packageId)) return fail("packageId is not a text");
    if (!readString("currentEditionPackageId", c.currentEditionPackageId))
        return fail("currentEditionPackageId is not a text");
    if (!readString("paidEditionPackageId", c.paidEditionPackageId)) return fail("paidEditionPackageId is not a text");
    if (auto it = j.find("appStoreIds"); it != j.end()) {
        if (!it->is_object()) return fail("appStoreIds is not an object");
        for (auto [key, field] : {std::pair<const char*, std::string*>{"paidEdition", &c.paidEditionAppStoreId},
                                  {"other", &c.appStoreId}}) {
            auto v = it->find(key);
            if (v == it->end()) continue;
            if (!v->is_string()) return fail("an app store id is not a text");
            *field = v->get<std::string>();
        }
    }
    for (auto [key, field] : {std::pair<const char*, std::string*>{"storePageUrl", &c.storePageUrl},
                              {"makerSiteUrl", &c.makerSiteUrl},
                              {"supportEmail", &c.supportEmail},
                              {"creditProjectUrl", &c.creditProjectUrl},
                              {"tutorialVideoUrl1", &c.tutorialVideoUrl1},
                              {"tutorialVideoUrl2", &c.tutorialVideoUrl2}})
        if (!readString(key, *field)) return fail("an address of the settings is not a text");
    // A list may be half filled when an entry is not a text, but c is then dropped, so the caller
    // never sees it.
    auto readList = [&](const nlohmann::json& parent, const char* key, std::vector<std::string>& field) {
        auto it = parent.find(key);
        if (it == parent.end()) return true;
        if (!it->is_array()) return false;
        for (const auto& v : *it) {
            if (!v.is_string()) return false;
            field.push_back(v.get<std::string>());
        }
        return true;
    };
    if (auto it = j.find("gamesService"); it != j.end()) {
        if (!it->is_object()) return fail("gamesService is not an object");
        if (!readList(*it, "achievements", c.achievementIds) ||
            !readList(*it, "originalAchievements", c.originalAchievementIds) ||
            !readList(*it, "leaderboards", c.leaderboardIds))
            return fail("a gamesService list is not an array of texts");
        if (auto key = it->find("signingKey"); key != it->end()) {
            if (!key->is_string()) return fail("the games service's signing key is not a text");
            c.gamesServiceKey = key->get<std::string>();
        }
    }
    if (auto it = j.find("ads"); it != j.end()) {
        if (!it->is_object()) return fail("ads is not an object");
        DeploymentConfig::Ads& a = c.ads;
        for (auto [key, field] : {std::pair<const char*, std::string*>{"appId", &a.appId},
                                  {"originalAppId", &a.originalAppId},
                                  {"unitId", &a.unitId},
                                  {"originalUnitId", &a.originalUnitId},
                                  {"testAppId", &a.testAppId},
                                  {"testUnitId", &a.testUnitId},
                                  {"testDeviceId", &a.testDeviceId},
                                  {"keyword", &a.keyword}}) {
            auto v = it->find(key);
            if (v == it->end()) continue;
            if (!v->is_string()) return fail("an ads id is not a text");
            *field = v->get<std::string>();
        }
    }
    if (auto it = j.find("allowedHosts"); it != j.end()) {
        if (!it->is_array()) return fail("allowedHosts is not an array");
        for (const auto& host : *it) {
            if (!host.is_string()) return fail("allowedHosts holds a value that is not a text");
            // Lowered because HostOf lowers the address and IsAllowedAddress compares exactly. An
            // entry must be a bare host, without scheme or port.
            c.allowedHosts.push_back(Lower(host.get<std::string>()));
        }
    }
    out = std::move(c);
    return true;
}

}  // namespace

// The reference points into the held copy: later loads change what it shows, and it must not be
// used after Reset.
const DeploymentConfig& DeploymentConfig::Get() {
    std::optional<DeploymentConfig>& config = Current();
    if (!config) {
        DeploymentConfig loaded;
        std::string error = "the asset Config/deployment is missing";
        const std::optional<std::string> text = engine::Resources::LoadText("Config/deployment");
        // The error starts as the missing-asset message and Parse replaces it on failure, so the
        // log names the cause that applies.
        if (!text || !Parse(*text, loaded, &error)) {
            engine::Debug::LogError("Deployment configuration: " + error + "; using loopback defaults");
            loaded = Defaults();
        }
        config = std::move(loaded);
    }
    return *config;
}

bool DeploymentConfig::LoadFromText(const std::string& text, std::string* error) {
    DeploymentConfig loaded;
    if (!Parse(text, loaded, error)) return false;
    Current() = std::move(loaded);
    return true;
}

void DeploymentConfig::SetBootstrapServerUrl(const std::string& url) {
    // Loads the settings first if none are held, since the next line needs an object to change.
    Get();
    Current()->bootstrapServerUrl = url;
}

void DeploymentConfig::Reset() { Current().reset(); }

// Returns the host in lower case without its port: an authority of LOCALHOST:8080 gives
// "localhost". Schemes other than http and https give nullopt.
std::optional<std::string> DeploymentConfig::HostOf(const std::string& url) {
    const std::string lower = Lower(url);
    size_t start;
    if (lower.rfind("http://", 0) == 0) {
        start = 7;
    } else if (lower.rfind("https://", 0) == 0) {
        start = 8;
    } else {
        return std::nullopt;
    }
    // A query or fragment may follow the host without a slash, so all three characters end the
    // authority.
    const size_t end = lower.find_first_of("/?#", start);
    const std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials before '@' make a naive reader see the wrong host; such addresses are refused.
    if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return std::nullopt;
    std::string host;
    // An IPv6 host contains colons itself, so the closing bracket marks its end. The brackets stay
    // in the result: "[::1]:80" gives "[::1]", and a list entry needs them too.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (host.empty()) return std::nullopt;
    return host;
}

bool DeploymentConfig::IsAllowedAddress(const std::string& url) const {
    const std::optional<std::string> host = HostOf(url);
    if (!host) return false;
    // The whole host must match, so a listed host does not admit its subdomains.
    if (std::find(allowedHosts.begin(), allowedHosts.end(), *host) != allowedHosts.end()) return true;
    // The bootstrap server's host is accepted without being listed. Only hosts are compared, so
    // scheme and port may differ; a bootstrap address without a readable host matches nothing.
    const std::optional<std::string> bootstrap = HostOf(bootstrapServerUrl);
    return bootstrap && *bootstrap == *host;
}
