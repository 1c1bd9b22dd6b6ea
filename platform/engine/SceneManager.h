#pragma once
// Named scenes built by registered functions. Loading destroys the active scene's objects (except those
// marked to persist) and runs the new scene's builder.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AsyncOperation {
    float progress = 0;               // climbs to 0.9 while loading, 1 once the scene is active
    bool isDone = false;
    bool allowSceneActivation = true;  // when false the load waits at 0.9
};

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> builder);
    static bool IsRegistered(const std::string& name);

    // Outside a frame the switch is immediate; inside a frame it happens at the end of that frame.
    static void LoadScene(const std::string& name);
    // Progresses over frames (LoadFrames() of them) and switches at the end of a frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void SetLoadFrames(int frames);

    static const std::string& ActiveSceneName();
    static int ActiveSceneHandle();
};

}  // namespace engine
