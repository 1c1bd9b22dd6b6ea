/*
 * Owns the player's state and passes saves, asset changes and achievement counts on to it, and
 * answers for the server addresses, game language, server group and stat limits. Init has to come
 * first: until then userData is null, and the methods that need it skip that work or return 0.
 * BattleUpdate counts play time towards timed saves, while ForceSaveData saves at once and
 * restarts the same timer. The addresses and the chosen main server are static; until SetServerURL
 * accepts an address, the getters fall back to the bootstrap one.
 */
#include "player/DataManager.h"

#include <algorithm>
#include <limits>

#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/Format.h"
#include "core/GameOption.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "player/UserData.h"
#include "server/WebServerManager.h"
#include "server/WireEnums.h"
#include "ui/AssetUI.h"
#include "ui/TopAssetUI.h"

// Both are defined here because the header only forward-declares UserData, and destroying a
// unique_ptr needs the complete type.
DataManager::DataManager() = default;
DataManager::~DataManager() = default;

// ---- lifecycle

void DataManager::Init() {
    userData = std::make_unique<UserData>();
    commonData = std::make_unique<CommonData>();
    SetSaveDelayTime();
}

void DataManager::BattleUpdate() {
    if (!userData) return;
    // The save timer: D, D + 5, D + 10 ... seconds of unpaused play, at most D + 60; no timed save in PvP
    // or the raid, though the timer keeps counting.
    if (sumTimeForSave < SAVE_TIME_DELAY + static_cast<float>(delayToSave)) {
        sumTimeForSave += engine::Time::deltaTime();
    } else {
        sumTimeForSave = 0.0f;
        // With a 30 s base the waits run 30, 35, 40 s and so on up to 90 s, where the clamp holds
        // them until ForceSaveData sets the growth back to 0.
        delayToSave = std::clamp(delayToSave + 5, 0, 60);
        const eGameType mode = GameManager::Instance()->currentGameType;
        if (mode != eGameType::PvP && mode != eGameType::Raid) userData->SaveData(false, false, false);
    }
    userData->Update();
    if (commonData) commonData->Update();
}

void DataManager::ForceUpdate() {
    if (userData) userData->ForceUpdate();
}

void DataManager::ForceSaveData(bool passCheckPause, bool needToShowResult, bool forceSaveToServer) {
    sumTimeForSave = 0.0f;
    delayToSave = 0;
    if (!userData) return;
    if (needToShowResult) LoadingManager::Instance()->SetShowIndicator(true);
    // Cleared before SaveData starts, so a waiter cannot take the previous save's result for this
    // one's.
    savedDataResult = eServerResult::NONE;
    if (!userData->SaveData(passCheckPause, needToShowResult, forceSaveToServer)) {
        // A save that may not start answers its waiters with a failure and lets go of the input.
        savedDataResult = eServerResult::ERROR;
        if (needToShowResult) LoadingManager::Instance()->SetShowIndicator(false);
    }
}

// Each call destroys the previously viewed player's data, so pointers into it must not be kept
// across calls.
void DataManager::SetOtherUserData(const SaveDataClass& saveData) { otherUserData = std::make_unique<UserData>(saveData); }

void DataManager::SetSaveDelayTime() {
    const int option = GameOption::GetOptionValue(eOptionType::AutoSaveDelay);
    // Any option value other than 0 and 1 gives 180 s.
    SAVE_TIME_DELAY = option == 0 ? 30.0f : option == 1 ? 60.0f : 180.0f;
}

// ---- assets

void DataManager::UpdateAsset(eAssetType assetType, int64_t amount) {
    if (!userData) return;
    // Taken before the write below, because AssetUI is given both the old and the new amount.
    const int64_t prevAmount = GetAssetAmount(assetType);
    // The stored value is twice the amount; an amount beyond half the 64-bit range saturates.
    constexpr int64_t kHalf = std::numeric_limits<int64_t>::max() / 2;
    // The range is checked before doubling because signed overflow is undefined in C++. An amount
    // of 5 is stored as 10.
    const int64_t stored = amount > kHalf ? std::numeric_limits<int64_t>::max()
                           : amount < -kHalf ? std::numeric_limits<int64_t>::min()
                                             : amount * 2;
    userData->UpdateAsset(assetType, stored);
    AssetUI::UpdateAsset(assetType, prevAmount, amount);
    TopAssetUI::UpdateAsset(assetType);
    if (GetAssetAmount(assetType) == 0) {
        // The main menu's battle-menu badge watches these keys.
        if (assetType == eAssetType::DungeonTicket) engine::Settings::SetInt("DTicket", 0);
        if (assetType == eAssetType::PvPTicket) engine::Settings::SetInt("PTicket", 0);
    }
}

int64_t DataManager::GetAssetAmount(eAssetType assetType) const {
    // With no player data the amount is 0, so IsEnoughAsset fails for any positive price.
    return userData ? userData->GetAssetAmount(assetType) : 0;
}

void DataManager::IncreaseArchivementCount(eArchivementID archivement, int64_t increseCount) {
    if (userData) userData->archivementData.IncreaseCount(archivement, increseCount);
}

int DataManager::GetUserNo() const { return userData ? userData->GetUserNo() : 0; }

// ---- endpoints

std::string DataManager::GetBaseServerURL() { return DeploymentConfig::Get().bootstrapServerUrl; }

bool DataManager::SetServerURL(const std::string& url, bool forceChange, bool changeByAuto) {
    // Comes before any write and applies to forced changes too, so a refused address leaves the
    // URLs, the wait and setServer as they were.
    if (!DeploymentConfig::Get().IsAllowedAddress(url)) {
        engine::Debug::LogError("SetServerURL: the address's host is not allowed by the deployment configuration");
        return false;
    }
    if (forceChange) {
        // The forced path sets this wait and does not touch setServer; only the unforced path uses
        // up the single accepted call.
        WebServerManager::waitForCheckDelay = changeByAuto ? 30.0f : 180.0f;
    } else {
        if (setServer) return false;
        setServer = true;
    }
    DEFAULT_SERVER_URL = url;
    // Kept in step with DEFAULT_SERVER_URL: the page is the new base followed by /Server77.aspx.
    URL = Format::Str("{0}/{1}.aspx", url, SERVER);
    return true;
}

std::string DataManager::GetDefaultServerURL() {
    return DEFAULT_SERVER_URL.empty() ? GetBaseServerURL() : DEFAULT_SERVER_URL;
}

std::string DataManager::GetURL() {
    return URL.empty() ? Format::Str("{0}/{1}", GetBaseServerURL(), LOAD_SERVER_PAGE) : URL;
}

// Always the bootstrap page, even after SetServerURL, whereas GetURL moves on to the game server's
// page.
std::string DataManager::GetLoadServerURL() { return Format::Str("{0}/{1}", GetBaseServerURL(), LOAD_SERVER_PAGE); }

std::string DataManager::GetPatchInfoURL(bool) {
    // Language and platform enter the query as enumerator names, so renaming an enumerator changes
    // the request.
    return Format::Str("{0}/Patch/?lang={1}&Mode=Notice&OS={2}", GetBaseServerURL(),
                       codec::EnumName(Locale::GetCurrentSupportLanguage()), codec::EnumName(GetClientOS()));
}

eSystemOS DataManager::GetClientOS() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    // Every platform other than IPhone and Desktop is reported as Android.
    return platform == engine::RuntimePlatform::IPhone    ? eSystemOS::iOS
           : platform == engine::RuntimePlatform::Desktop ? eSystemOS::Window
                                                          : eSystemOS::Android;
}

// ---- local settings

void DataManager::CheckPrefabVersion() {
    const int version = engine::Settings::GetInt("SaveVersion", 0);
    // Any difference counts, an older or a newer number alike. A stored 0, also the result for a
    // missing key, skips the wipe and is only stamped with the current version.
    if (version == CURRENT_PREFAB_VERSION) return;
    if (version != 0) {
        // The wipe clears every local key, but the main server chosen at start must survive it.
        const bool hadMainServer = engine::Settings::HasKey("MainServer");
        const int mainServer = engine::Settings::GetInt("MainServer", 0);
        engine::Settings::DeleteAll();
        // Written back only if it was there, so HasKey still tells a device that never stored a
        // main server from one that stored 0.
        if (hadMainServer) engine::Settings::SetInt("MainServer", mainServer);
    }
    // Has to follow DeleteAll, which would erase the stamp and cause another pass at the next
    // check.
    engine::Settings::SetInt("SaveVersion", CURRENT_PREFAB_VERSION);
}

// ---- identity and language

std::string DataManager::GetUserID() { return engine::SystemInfo::deviceUniqueIdentifier(); }

engine::SystemLanguage DataManager::GetSystemLanguage() {
    using L = engine::SystemLanguage;
    // The order is tied to the stored option: 1 is Korean, 4 ChineseSimplified, 19 Turkish.
    // Reordering the table would change the language of players who already chose one.
    static constexpr L kByOption[19] = {L::Korean,    L::English,    L::Japanese, L::ChineseSimplified, L::German,
                                        L::Russian,   L::Portuguese, L::Polish,   L::Spanish,           L::French,
                                        L::Italian,   L::Indonesian, L::Thai,     L::Danish,            L::Swedish,
                                        L::Norwegian, L::Dutch,      L::Vietnamese, L::Turkish};
    const int option = GameOption::GetOptionValue(eOptionType::GameLanguage);
    // Option 0 and values outside 1 to 19 fall through to the phone's language.
    if (option >= 1 && option <= 19) return kByOption[option - 1];
    return engine::Application::systemLanguage();
}

bool DataManager::IsMultibyteLanguage() {
    using L = engine::SystemLanguage;
    const L language = GetSystemLanguage();
    // The option table offers only ChineseSimplified; the other two Chinese values can come only
    // from the phone's language.
    return language == L::Korean || language == L::Japanese || language == L::Chinese ||
           language == L::ChineseSimplified || language == L::ChineseTraditional;
}

// ---- main server, edition and server group

void DataManager::SetMainServer() { settedMainServer = engine::Settings::GetInt("MainServer", 0); }

bool DataManager::IsAnewVersion() {
    const DeploymentConfig& config = DeploymentConfig::Get();
    // The running app's identifier; a run that has not set one is this build's package.
    const std::string& id = engine::Application::identifier();
    const std::string& running = id.empty() ? config.packageId : id;
    // An unset edition id never matches, so a configuration without one answers false for every
    // app.
    return !config.currentEditionPackageId.empty() && running == config.currentEditionPackageId;
}

int DataManager::GetServerGroup() {
    // Also takes in 0 and the initial -1, so the group is 1 before a main server is chosen. At the
    // other end everything above 20 is group 5, including 99.
    if (settedMainServer < 6) return 1;
    if (settedMainServer <= 10) return 2;
    if (settedMainServer <= 15) return 3;
    if (settedMainServer <= 20) return 4;
    return 5;
}

// ---- stat defaults and limits

float DataManager::GetDefaultValue(eStatType stat) { return stat == eStatType::Haste ? 3.0f : 0.0f; }

// A separate table from GetLimitSkillValuePercent, and the two are not interchangeable: Haste is
// 0.15 here and 95 percent there. Stats without a case return 0.
float DataManager::GetLimitValue(eStatType stat) {
    switch (stat) {
        case eStatType::Haste: return 0.15f;
        case eStatType::Cooltime:
        case eStatType::CriticalDamage: return 3.0f;
        default: return 0.0f;
    }
}

// In percent; GetLimitSkillValue divides by 100, so Evade's 170 becomes 1.7 and the 99900 of
// unlisted stats becomes 999.
float DataManager::GetLimitSkillValuePercent(eStatType stat) {
    switch (stat) {
        case eStatType::Resist: return 80.0f;
        case eStatType::Evade: return 170.0f;
        case eStatType::Critical: return 170.0f;
        case eStatType::Haste: return 95.0f;
        case eStatType::Cooltime: return 80.0f;
        case eStatType::CriticalDamage: return 300.0f;
        case eStatType::Hit: return 160.0f;
        case eStatType::Tough: return 160.0f;
        case eStatType::DamageReduce: return 80.0f;
        case eStatType::MagicDamageReduce: return 80.0f;
        default: return 99900.0f;
    }
}

// The same limits as a fraction (the quotients are the exact float values of the fractions).
float DataManager::GetLimitSkillValue(eStatType stat) { return GetLimitSkillValuePercent(stat) / 100.0f; }
