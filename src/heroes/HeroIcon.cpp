/*
 * Builds a portrait object from a registered template and fills it from a hero record, so
 * RegisterTemplate has to run before the template can be created by its path.
 */
#include "heroes/HeroIcon.h"

#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"

namespace P = ItemWindowParts;

void HeroIcon::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* w = go->AddComponent<HeroIcon>();
        w->icon = go->AddComponent<widgets::Sprite>();
        return go;
    });
}

void HeroIcon::Init(const UserCharacterInfoClass& hero) {
    // GetPortrait belongs to UserCharacterInfo, so a temporary one carrying just the unit ID looks
    // up the sprite name.
    UserCharacterInfo shown;
    shown.unitID = hero.unitID;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(shown.GetPortrait());
}
