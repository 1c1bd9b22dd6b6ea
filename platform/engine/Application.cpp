/*
 * Keeps the app's process-wide values in one object that the static accessors read and write;
 * nothing here acts on them, and a quit request stays set until Reset.
 */
#include "engine/Application.h"

namespace engine {

namespace {
struct AppState {
    std::string identifier;
    std::string version;
    std::string dataPath;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    bool quitRequested = false;
};
// Built on the first call, so it is ready even for callers that run during static initialization.
AppState& State() {
    static AppState s;
    return s;
}
}  // namespace

// Refers to the live field: a later SetIdentifier or Reset shows through it, so copy the string to
// keep the old value.
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::persistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::string folder) { State().dataPath = std::move(folder); }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
SystemLanguage Application::systemLanguage() { return State().language; }
void Application::SetSystemLanguage(SystemLanguage language) { State().language = language; }
void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
// Assigns over the same object, so string references handed out earlier stay valid and then read
// empty.
void Application::Reset() { State() = AppState{}; }

}  // namespace engine
