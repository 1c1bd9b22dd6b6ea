#pragma once
// The single holder of the player's state for the run, the server endpoints, the chosen main server and
// the rules derived from it (edition, server group), and the language look-ups.
#include <string>

namespace engine {
enum class SystemLanguage;  // the platform's language enumeration
}

class DataManager {
public:
    // ---- endpoints (one value for the run)
    static inline const std::string SERVER = "Server77";           // page name of the game server
    static inline const std::string LOAD_SERVER_PAGE = "Server.aspx";  // bootstrap page
    static inline std::string BASE_SERVER_URL;                     // bootstrap base address (configuration)
    static inline std::string DEFAULT_SERVER_URL;                  // game web server in use
    static inline std::string URL;                                 // page every request is posted to
    static inline bool setServer = false;                          // the game web server was set

    // ---- account and main server
    static inline int server = 0;             // 0 normal, 1 beginner
    static inline int slot = 0;               // account slot
    static inline int settedMainServer = -1;  // chosen main server; the current edition plays on 99
    static constexpr int CURRENT_PREFAB_VERSION = 1;  // layout version of the local settings

    static int GetServer() { return server; }
    static void SetServer(int value) { server = value; }
    static int GetSlot() { return slot; }
    static void SetSlot(int value) { slot = value; }

    static void SetMainServer();  // settedMainServer = stored "MainServer" (0 when absent)
    static int GetMainServer() { return settedMainServer; }
    static bool IsOriginalVersion();  // an earlier edition's main server (below 99)
    static bool IsAnewVersion();      // the running app is the current edition
    static bool CanOpenNewContent();  // main servers 1 and 20
    static int GetServerGroup();      // 1..5 by main server

    // ---- local settings
    static void CheckPrefabVersion();

    // ---- identity and language
    static std::string GetUserID();  // the device's unique identifier
    static engine::SystemLanguage GetSystemLanguage();
    static bool IsMultibyteLanguage();  // Korean, Japanese or Chinese

    // ---- endpoints
    // Sets the game web server; refused (false) when the address's host is not allowed by the deployment
    // configuration.
    static bool SetServerURL(const std::string& url, bool forceChange, bool changeByAuto);
    static std::string GetLoadServerURL();
    static std::string GetPatchInfoURL(bool justPatchURL);
    static std::string GetDefaultChatURL() { return DEFAULT_SERVER_URL; }
};
