#pragma once
// The device as the phone reports it. Headless: fixed stand-in values that a run or a test may replace.
//
// The unique device identifier is 32 lower-case hex digits, made once per data folder and kept in the file
// "device_id" inside it, so it survives restarts and a wipe of the settings store; with no data folder it
// lives for the process only.
#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class SystemInfo {
public:
    static std::string deviceUniqueIdentifier();
    static const std::string& deviceModel();          // "Headless Phone"
    static const std::string& operatingSystem();      // "Android OS 13 / API-33"
    static DeviceType deviceType();                    // Handheld
    static const std::string& graphicsDeviceName();   // "Headless Renderer"
    static float batteryLevel();                       // 0..1, 1 unless set; -1 when unknown

    static void SetDeviceModel(std::string model);
    static void SetOperatingSystem(std::string text);
    static void SetDeviceType(DeviceType type);
    static void SetGraphicsDeviceName(std::string name);
    static void SetBatteryLevel(float level);
    static void Reset();  // the stand-in values again; identifiers made so far are forgotten
};

}  // namespace engine
