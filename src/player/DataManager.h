#pragma once
// The single holder of the player's state for the run, the server endpoints, the chosen main server and
// the rules derived from it (edition, server group), the local item filter settings, the language
// look-ups and the stat default and limit tables.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battlemenu/CommonData.h"
#include "codec/Record.h"
#include "engine/Application.h"
#include "core/Singleton.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "items/eStatType.h"
#include "player/eAssetType.h"
#include "quests/ArchivementData.h"
#include "server/SaveDataClass.h"
#include "server/WireEnums.h"
#include "server/eServerResult.h"

class UserData;

// An item never extracted automatically.
struct ExcludeItemInfo {
    eItemID itemID{};
    eItemQuality itemQuality{};
    CODEC_RECORD(ExcludeItemInfo, itemID, itemQuality)
};

// One entry of the start screen's main server list.
struct MainServerInfo {
    bool isPrevConnectServer = false;  // the main server last connected to
    int serverIndex = 0;
    std::string serverName;
    bool isNewServer = false;
    bool isEventServer = false;
    int accountCount = 0;  // accounts of this device on it
};

class DataManager : public Singleton<DataManager> {
public:
    // ---- constants
    static constexpr int ITEM_SORT_OPTION_COUNT = 6;
    static constexpr int ITEM_SELL_OPTION_COUNT = 6;
    static constexpr int STORAGE_ITEM_SELL_OPTION_COUNT = 8;
    static constexpr int ITEM_SELL_QUALITY_OPTION_COUNT = 4;
    static constexpr int TIME_TO_CREATE_TICKET = 1800;  // seconds per regenerated ticket
    static constexpr int TIME_TO_DOUBLE_SPEED = 1200;
    static constexpr int TIME_TO_GOLDBUFF = 600;
    static constexpr int CAN_REBIRTH_STAGE = 20;
    static constexpr int MAX_STAT_LONG_VALUE_TYPE_COUNT = 4;
    static constexpr int MAX_STAT_FLOAT_VALUE_TYPE_COUNT = 13;
    static constexpr int CURRENT_PREFAB_VERSION = 1;  // layout version of the local settings

    // ---- endpoints (one value for the run)
    static inline const std::string SERVER = "Server77";               // page name of the game server
    static inline const std::string LOAD_SERVER_PAGE = "Server.aspx";  // bootstrap page
    static inline std::string DEFAULT_SERVER_URL;  // game web server in use; the bootstrap base until set
    static inline std::string URL;                 // page every request is posted to; the bootstrap page until set
    static inline bool setServer = false;          // the game web server was set

    // ---- account and main server
    static inline int server = 0;             // 0 normal, 1 beginner
    static inline int slot = 0;               // account slot
    static inline int settedMainServer = -1;  // chosen main server; the current edition plays on 99

    // ---- the player's state
    std::unique_ptr<UserData> userData;       // null until Init
    std::unique_ptr<UserData> otherUserData;  // the last viewed other player
    std::unique_ptr<CommonData> commonData;  // the season records; null until Init
    std::vector<ExcludeItemInfo> excludeItemList;

    // ---- save timer and forced-save result
    float SAVE_TIME_DELAY = 30.0f;
    float sumTimeForSave = 0.0f;
    int delayToSave = 0;
    eServerResult savedDataResult = eServerResult::NONE;

    DataManager();
    ~DataManager();

    void Init();  // creates the player's state and sets the save delay; the start-up then loads it
    void BattleUpdate();  // the save timer, then the data parts' ticks; each unpaused fixed step
    void ForceUpdate();
    // Saves now and starts the timer over. savedDataResult is NONE while the save runs, then OK or ERROR;
    // ERROR at once when the save may not start (UserData::SaveData).
    void ForceSaveData(bool passCheckPause, bool needToShowResult, bool forceSaveToServer);
    void SetSaveDelayTime();  // 30, 60 or 180 s by the auto-save option
    void SetOtherUserData(const SaveDataClass& saveData);  // another player's profile, heroes and runes

    // ---- assets (amounts; stored doubled)
    void UpdateAsset(eAssetType assetType, int64_t amount);
    int64_t GetAssetAmount(eAssetType assetType) const;
    bool IsEnoughAsset(eAssetType assetType, int64_t amount) const { return GetAssetAmount(assetType) >= amount; }

    void IncreaseArchivementCount(eArchivementID archivement, int64_t increseCount);
    int GetUserNo() const;

    // ---- local settings
    static void CheckPrefabVersion();
    void InitPrefabOption();
    std::array<bool, ITEM_SORT_OPTION_COUNT> GetItemSortOption();
    std::array<bool, ITEM_SELL_OPTION_COUNT> GetItemSellOption();
    std::array<std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>, ITEM_SELL_OPTION_COUNT> GetItemSellQualityOption();
    std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT> GetItemSellSimpleQualityOption();
    std::array<bool, STORAGE_ITEM_SELL_OPTION_COUNT> GetStorageItemSellOption();
    void SaveItemSortOption(const std::array<bool, ITEM_SORT_OPTION_COUNT>& flags);
    void SaveItemSellOption(const std::array<bool, ITEM_SELL_OPTION_COUNT>& flags);
    void SaveItemSellQualityOption(
        const std::array<std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>, ITEM_SELL_OPTION_COUNT>& flags);
    void SaveItemSellSimpleQualityOption(const std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>& flags);
    void SaveStorageItemSellOption(const std::array<bool, STORAGE_ITEM_SELL_OPTION_COUNT>& flags);

    // ---- identity and language
    static std::string GetUserID();  // the device's unique identifier
    // The game language: the language option when it chooses one, else the phone's language.
    static engine::SystemLanguage GetSystemLanguage();
    static bool IsMultibyteLanguage();  // the game language is Korean, Japanese or Chinese
    bool IsMultiByteLanguage() const { return IsMultibyteLanguage(); }

    // ---- endpoints
    static std::string GetBaseServerURL();  // the bootstrap base address (deployment configuration)
    // Sets the game web server. Refused (false, nothing changes) when the address's host is not allowed
    // by the deployment configuration, and without forceChange after the first accepted call.
    static bool SetServerURL(const std::string& url, bool forceChange, bool changeByAuto);
    static std::string GetDefaultServerURL();
    static std::string GetURL();
    static std::string GetLoadServerURL();
    static std::string GetPatchInfoURL(bool justPatchURL);
    static std::string GetDefaultChatURL() { return GetDefaultServerURL(); }
    static eSystemOS GetClientOS();  // the running platform as the server names it

    // ---- main server, edition and server group
    static int GetServer() { return server; }
    static void SetServer(int value) { server = value; }
    static int GetSlot() { return slot; }
    static void SetSlot(int value) { slot = value; }
    static void SetMainServer();  // settedMainServer = stored "MainServer" (0 when absent)
    static int GetMainServer() { return settedMainServer; }
    static bool IsOriginalVersion() { return settedMainServer < 99; }
    static bool IsAnewVersion();  // the running app is the current edition (by package identifier)
    static bool CanOpenNewContent() { return settedMainServer == 1 || settedMainServer == 20; }
    static int GetServerGroup();  // 1..5 by main server

    // ---- stat defaults and limits
    static float GetDefaultValue(eStatType stat);
    static float GetLimitValue(eStatType stat);
    static float GetLimitSkillValuePercent(eStatType stat);
    static float GetLimitSkillValue(eStatType stat);
};
