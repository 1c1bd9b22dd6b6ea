/*
 * Fills the template registry with builder functions, each of which creates an object tree under
 * the parent it is given. The unit, bullet and effect builders are defined here and guarded by an
 * Exists check on their path; the remaining templates are registered by their own classes. The
 * builders create named children, so code that looks a part up by name or index depends on the
 * names and order used here.
 */
#include "combat/BattleTemplates.h"

#include <string>

#include "battle/TeamFlag.h"
#include "combat/Balloon.h"
#include "combat/CombatText.h"
#include "combat/DPSItem.h"
#include "combat/DamageRadius.h"
#include "combat/HPBar.h"
#include "combat/HeroNickname.h"
#include "combat/eEffectType.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"

namespace {

engine::GameObject* Child(const char* name, engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }

void RegisterEffect(const std::string& name) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::Effect, name);
    if (engine::Templates::Exists(path)) return;
    // The builder captures the name by value, since it can run after the caller's string is gone.
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::ParticleSystem>();
        return go;
    });
}

}  // namespace

void BattleTemplates::RegisterTemplates() {
    const std::string unitPath = Util::GetPrefabPath(eGamePrefabType::Unit, "Unit");
    if (!engine::Templates::Exists(unitPath)) {
        engine::Templates::Register(unitPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Unit", parent);
            engine::GameObject* model = Child("Model", go);
            engine::GameObject* character = Child("Character", model);
            character->AddComponent<engine::SpriteRenderer>();
            character->AddComponent<engine::SpriteAnimator>();
            Child("Trail", model)->SetActive(false);
            Child("SelectRing", go)->AddComponent<engine::SpriteRenderer>();
            // The two anchors are local offsets from the unit's root: the bar sits 0.5 up and head
            // effects 0.6 up, so head effects start 0.1 above the bar.
            Child("HPBarPos", go)->transform().SetLocalPosition({0, 0.5f, 0});
            Child("HeadEffectContainer", go)->transform().SetLocalPosition({0, 0.6f, 0});
            Child("BodyEffectContainer", go);
            return go;
        });
    }
    const std::string bulletPath = Util::GetPrefabPath(eGamePrefabType::Bullet, "Bullet");
    if (!engine::Templates::Exists(bulletPath)) {
        engine::Templates::Register(bulletPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("Bullet", parent);
            go->AddComponent<engine::SpriteRenderer>();
            go->AddComponent<engine::SpriteAnimator>();
            // The trail is the bullet's first child; creating another child before it would move
            // it away from index 0.
            Child("Trail", go)->SetActive(false);
            return go;
        });
    }
    // None and Max name no effect and are skipped. The text of the enum constant becomes both the
    // end of the prefab path and the object's name, so renaming a constant renames its template.
    for (eEffectType type : codec::EnumValues<eEffectType>())
        if (type != eEffectType::None && type != eEffectType::Max) RegisterEffect(std::string(codec::EnumName(type)));
    RegisterEffect(SPAWN_EFFECT);
    HPBar::RegisterTemplate();
    CombatText::RegisterTemplate();
    Balloon::RegisterTemplate();
    DPSItem::RegisterTemplate();
    HeroNickname::RegisterTemplate();
    TeamFlag::RegisterTemplate();
    DamageRadius::RegisterTemplate();
}
