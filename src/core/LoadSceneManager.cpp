#include "core/LoadSceneManager.h"

#include <algorithm>
#include <string>

#include "core/BridgeSceneManager.h"
#include "core/UtilScene.h"
#include "engine/SceneManager.h"

void LoadSceneManager::LoadSceneByBridge(eSCENE scene) {
    LoadSceneManager* self = Instance();
    self->prevLoadScene = self->sceneToLoad;
    self->sceneToLoad = scene;  // the engine keeps no unused assets to release
    engine::SceneManager::LoadScene(std::string(codec::EnumName(eSCENE::Bridge)));
}

void LoadSceneManager::LoadScene() {
    // The bridge view of the scene that asks; it is gone once the target scene is active.
    StartCoroutine(coLoadScene(engine::Ref<BridgeSceneManager>(engine::FindObjectOfType<BridgeSceneManager>())));
}

engine::Routine LoadSceneManager::coLoadScene(engine::Ref<BridgeSceneManager> bridge) {
    Util::StartLoadingIndicator();
    co_await engine::NextFrame{};
    auto op = engine::SceneManager::LoadSceneAsync(std::string(codec::EnumName(sceneToLoad)));
    for (;;) {
        if (op->isDone) {
            Util::StopLoadingIndicator();
            co_return;
        }
        if (BridgeSceneManager* view = bridge.get()) view->UpdateProgress(std::clamp(op->progress * 0.8f, 0.0f, 0.8f));
        co_await engine::NextFrame{};
    }
}
