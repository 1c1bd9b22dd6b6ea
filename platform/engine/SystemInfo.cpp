/*
 * Answers device queries from one process-wide state that the setters overwrite. The identifier is
 * looked up by the current data folder, first in memory, then in that folder's file, and is made
 * at random only when neither has one.
 */
#include "engine/SystemInfo.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {
struct DeviceState {
    std::string model = "Headless Phone";
    std::string os = "Android OS 13 / API-33";
    DeviceType type = DeviceType::Handheld;
    std::string gpu = "Headless Renderer";
    float battery = 1;
    // Keyed by folder, so a changed data path gets its own identifier and going back finds the
    // earlier one.
    std::map<std::string, std::string> ids;  // by data folder
};
DeviceState& State() {
    static DeviceState s;
    return s;
}

std::string NewIdentifier() {
    std::random_device rd;
    static const char* kHex = "0123456789abcdef";
    std::string id;
    // The low four bits of each draw pick one digit: a draw of 43 gives 43 & 15 = 11, 'b'.
    for (int i = 0; i < 32; ++i) id += kHex[rd() & 15];
    return id;
}

bool Valid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string LoadOrCreate(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path file = fs::path(folder) / "device_id";
    {
        std::ifstream in(file);
        std::string id;
        // getline drops the newline written below, leaving 32 characters to check. A missing or
        // malformed file falls through and is overwritten.
        if (in && std::getline(in, id) && Valid(id)) return id;
    }
    std::string id = NewIdentifier();
    std::error_code ec;
    // With an error code a failed creation does not throw; it shows when the write fails.
    fs::create_directories(folder, ec);
    std::ofstream out(file, std::ios::trunc);
    if (out << id << '\n')
        out.close();
    else
        Debug::LogWarning("device identifier could not be stored in " + folder + "; it lasts for this run only");
    return id;
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    DeviceState& s = State();
    const std::string& folder = Application::persistentDataPath();
    auto it = s.ids.find(folder);
    if (it != s.ids.end()) return it->second;
    // An empty folder would turn the path into a bare "device_id" in the working directory, so no
    // file is touched.
    std::string id = folder.empty() ? NewIdentifier() : LoadOrCreate(folder);
    s.ids[folder] = id;
    return id;
}

const std::string& SystemInfo::deviceModel() { return State().model; }
const std::string& SystemInfo::operatingSystem() { return State().os; }
DeviceType SystemInfo::deviceType() { return State().type; }
const std::string& SystemInfo::graphicsDeviceName() { return State().gpu; }
float SystemInfo::batteryLevel() { return State().battery; }
void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }
void SystemInfo::SetOperatingSystem(std::string text) { State().os = std::move(text); }
void SystemInfo::SetDeviceType(DeviceType type) { State().type = type; }
void SystemInfo::SetGraphicsDeviceName(std::string name) { State().gpu = std::move(name); }
void SystemInfo::SetBatteryLevel(float level) { State().battery = level; }
// The identifiers go too: the next query reads the folder's file again, or makes a new one without
// a folder.
void SystemInfo::Reset() { State() = DeviceState{}; }

}  // namespace engine
