/*
 * Keeps scene builders by name and switches scenes either at once or through a queue of pending
 * loads. LoadScene outside a frame calls SwitchTo directly; other loads wait in g_pending until
 * ProcessSceneLoads picks one that is ready. An AsyncOperation is shared between the queue and the
 * caller, who can watch progress and hold back activation.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

namespace {
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for a plain load
};
std::map<std::string, std::function<void()>>& Builders() {
    static std::map<std::string, std::function<void()>> builders;
    return builders;
}
std::vector<PendingLoad> g_pending;
int g_loadFrames = 5;

// An unknown name returns before anything is destroyed, so the current scene stays as it was.
void SwitchTo(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    // The old scene's objects go now; those marked to persist stay.
    std::vector<GameObject*> old;
    for (GameObject* g : World::roots)
        if (g->sceneHandle() != World::kPersistentScene) old.push_back(g);
    // The roots are collected first because destroying objects may change World::roots during a
    // walk.
    std::vector<Ref<GameObject>> refs(old.begin(), old.end());
    for (auto& r : refs) World::DestroyNow(r.get());
    // Handle and name change after the old objects go and before the builder runs, so the builder
    // already sees the new scene as active.
    World::activeScene++;
    World::activeSceneName = name;
    // Copied, since a builder that registers its own name again would replace the function while
    // it runs.
    auto builder = it->second;
    builder();
}
}  // namespace

namespace detail {
void ResetSceneLoads() { g_pending.clear(); }

void ProcessSceneLoads() {
    if (g_pending.empty()) return;
    // The first pending load that is ready switches; async ones advance one step per frame.
    for (size_t i = 0; i < g_pending.size(); ++i) {
        auto& p = g_pending[i];
        if (p.op) {
            if (p.op->progress < 0.9f) {
                // With g_loadFrames at 2, progress goes 0.45, then 0.9, and that second call may
                // already switch.
                p.op->progress += 0.9f / static_cast<float>(g_loadFrames);
                if (p.op->progress > 0.9f) p.op->progress = 0.9f;
            }
            // A load held back here does not block later entries, which may switch before it.
            if (p.op->progress < 0.9f || !p.op->allowSceneActivation) continue;
        }
        // Taken out of the queue before the switch: the builder may queue further loads, which
        // could move the vector's storage and leave p dangling.
        PendingLoad load = p;
        g_pending.erase(g_pending.begin() + static_cast<long>(i));
        SwitchTo(load.name);
        if (load.op) {
            load.op->progress = 1.0f;
            load.op->isDone = true;
        }
        return;
    }
}
}  // namespace detail

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    Builders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (Engine::InFrame())
        g_pending.push_back({name, nullptr});
    else
        SwitchTo(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    g_pending.push_back({name, op});
    return op;
}

// At least 1, as the progress step divides by this number.
void SceneManager::SetLoadFrames(int frames) { g_loadFrames = frames < 1 ? 1 : frames; }

const std::string& SceneManager::ActiveSceneName() { return World::activeSceneName; }
int SceneManager::ActiveSceneHandle() { return World::activeScene; }

}  // namespace engine
