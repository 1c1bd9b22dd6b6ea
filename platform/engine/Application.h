#pragma once
// The running app as the phone reports it: identifier, version, data folder, platform and language, and
// the quit request. Headless: the run sets the values; Quit() only records the request, and the loop's
// owner (app/) ends the run when it sees it.
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhone, Desktop };

// The phone's language setting.
enum class SystemLanguage {
    Unknown, English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional, German, Russian,
    Portuguese, Polish, Spanish, French, Italian, Indonesian, Thai, Danish, Swedish, Norwegian, Dutch,
    Vietnamese, Turkish, Arabic
};

class Application {
public:
    static const std::string& identifier();  // package id, "" until the run sets it
    static void SetIdentifier(std::string id);
    static const std::string& version();     // "" until the run sets it
    static void SetVersion(std::string version);

    // The player's data folder ("" keeps nothing on disk).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string folder);

    static RuntimePlatform platform();  // Android unless set
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }

    static SystemLanguage systemLanguage();  // English unless set
    static void SetSystemLanguage(SystemLanguage language);

    static void Quit();                  // asks the loop to stop; later calls change nothing
    static bool IsQuitRequested();

    static void Reset();  // every value back to its default, no quit request
};

}  // namespace engine
