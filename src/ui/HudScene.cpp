// The overlay's parts. This file does not see the item and asset vocabularies: the overlay's header
// brings its own atlas kinds.
#include "ui/HudScene.h"

#include "core/eLayerType.h"
#include "ui/UIManager.h"

namespace HudScene {

engine::Camera* UICamera(int layer) {
    if (engine::Camera* c = UIManager::Instance()->uiCamera.get()) return c;
    if (engine::Camera* c = engine::Camera::ForLayer(layer)) return c;
    return engine::Camera::main();
}

engine::Camera* MainCamera() {
    if (engine::Camera* c = UIManager::Instance()->GetMainCamera()) return c;
    return engine::Camera::main();
}

engine::GameObject* UIEffectContainer() {
    UIManager* overlay = UIManager::Instance();
    if (!overlay->uiEffectContainer) {
        engine::GameObject* go = engine::GameObject::Create("UIEffectContainer", overlay->gameObject());
        go->SetLayer(static_cast<int>(eLayerType::UI));
        overlay->uiEffectContainer = go;
    }
    return overlay->uiEffectContainer.get();
}

widgets::Sprite* CommonContentFrame() { return UIManager::Instance()->commonContentFrame.get(); }

}  // namespace HudScene
