/*
 * Builds a one-label object under the UI prefab path and keeps that label beneath its hero.
 * RegisterTemplate adds the template once, and a second call finds the path taken and returns.
 * Init hands over text and unit and opens the way for LateUpdate, which follows the unit until it
 * is dead or gone.
 */
#include "combat/HeroNickname.h"

#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "widgets/Label.h"

void HeroNickname::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        HeroNickname* label = go->AddComponent<HeroNickname>();
        label->nickname = go->AddComponent<widgets::Label>();
        return go;
    });
}

void HeroNickname::Init(Unit* owner, const std::string& text) {
    if (widgets::Label* label = nickname.get()) {
        label->SetSupportEncoding(false);
        label->SetText(text);
    }
    unit = owner;
    inited = true;
}

void HeroNickname::LateUpdate() {
    if (!inited) return;
    Unit* u = unit.get();
    if (!u || u->IsDead()) {
        gameObject()->SetActive(false);
        if (widgets::Label* label = nickname.get()) engine::Destroy(label);
        // Clearing the flag makes this teardown run once, until another Init.
        inited = false;
        return;
    }
    engine::Vector2 pos = u->GetCurPos();
    pos.y -= 0.6f;
    const engine::Vector2 ui = ExtensionMethods::ToUIPosFromWorldPos(pos);
    gameObject()->transform().SetPosition({ui.x, ui.y, 0});
}
