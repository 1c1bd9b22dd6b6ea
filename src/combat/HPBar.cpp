#include "combat/HPBar.h"

#include "combat/Unit.h"
#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

void HPBar::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        go->AddComponent<HPBar>();
        return go;
    });
}

void HPBar::Init(std::shared_ptr<PoolingObjectInfo> pooled, Unit* owner) {
    poi = std::move(pooled);
    unit = owner;
    show = false;
    visible = false;
    scale = 1;
    UpdateHPBar();
}

void HPBar::UpdateHPBar() {
    if (Unit* u = unit.get()) ratio = u->GetHPRatio();
}

void HPBar::SetSow() {
    Unit* u = unit.get();
    const bool unitShown = u && u->sprite && u->sprite->color.a > 0;
    visible = show && unitShown && u->IsAlive();
}

void HPBar::Remove() {
    visible = false;
    unit.reset();
    if (poi) PoolingManager::Instance()->ReturnInPooling(poi);
    poi.reset();
}
