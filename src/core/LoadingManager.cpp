#include "core/LoadingManager.h"

#include "engine/Camera.h"
#include "ui/ShownEventMask.h"
#include "widgets/SpriteAnimation.h"

void LoadingManager::Init() {
    for (auto& camera : uiCameras) layerMaskList.push_back(camera ? camera->eventMask : 0);
}

void LoadingManager::SetShowIndicator(bool show) {
    if (engine::GameObject* root = loading.get()) root->SetActive(show);
    if (widgets::SpriteAnimation* icon = loadingAni.get()) {
        if (show)
            icon->Play();
        else
            icon->Stop();
    }
    for (size_t i = 0; i < uiCameras.size(); ++i) {
        engine::Camera* camera = uiCameras[i].get();
        if (!camera) continue;
        if (show)
            camera->eventMask = 0;
        else  // what is shown now, not what was at start-up: a window opened during the wait keeps its touches
            camera->eventMask = ShownEventMask(camera, i < layerMaskList.size() ? layerMaskList[i] : camera->eventMask);
    }
}
