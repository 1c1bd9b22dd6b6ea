#include "worldmap/PotionBuffItem.h"

#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "widgets/Sprite.h"

void PotionBuffItem::RegisterTemplate() {
    engine::Templates::Register(Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE), [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(TEMPLATE, parent);
        engine::GameObject::Create("Icon", go)->AddComponent<widgets::Sprite>();
        go->AddComponent<PotionBuffItem>();
        return go;
    });
}
