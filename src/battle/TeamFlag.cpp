#include "battle/TeamFlag.h"

#include <string>

#include "core/Format.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "player/UserData.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void TeamFlag::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        TeamFlag* teamFlag = go->AddComponent<TeamFlag>();
        teamFlag->flag = engine::GameObject::Create("Flag", go)->AddComponent<widgets::Sprite>();
        teamFlag->nickname = engine::GameObject::Create("Nickname", go)->AddComponent<widgets::Label>();
        return go;
    });
}

void TeamFlag::Init(UserData* owner, int index) {
    userData = owner;
    flagIndex = index;
    if (widgets::Label* label = nickname.get()) {
        label->SetSupportEncoding(false);
        label->SetText(owner ? owner->GetNickName() : std::string());
    }
    orgPos = gameObject()->transform().localPosition();
    inited = true;
    if (widgets::Sprite* sprite = flag.get()) sprite->SetSpriteName(Format::Str("flag0{0}", flagIndex + 1));
}
