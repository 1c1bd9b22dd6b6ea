/*
 * Builds the flag from code as a registered template and shifts a placed flag when the battle
 * camera moves. Init has to run after the flag is placed, because it records the flag's and the
 * camera's local positions as the baselines; until then LateUpdate returns at once. The click
 * handler built in the template leads to the profile of the owner that Init stored.
 */
#include "battle/TeamFlag.h"

#include <string>

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void TeamFlag::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A second registration under the same path is skipped, so repeated calls are harmless.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        TeamFlag* teamFlag = go->AddComponent<TeamFlag>();
        // The flag is the touch that opens its owner's profile.
        widgets::Button* button = WindowAssets::MakeButton(go, "Flag", [self = engine::Ref<TeamFlag>(teamFlag)] {
            // The handler holds a Ref instead of a raw pointer, and a tap does nothing once it
            // yields null.
            if (TeamFlag* f = self.get()) f->OnClick_UesrInfo();
        });
        teamFlag->flag = button->GetComponent<widgets::Sprite>();
        teamFlag->flag->SetDimensions(60, 80);
        teamFlag->nickname = engine::GameObject::Create("Nickname", go)->AddComponent<widgets::Label>();
        return go;
    });
}

void TeamFlag::Init(UserData* owner, int index) {
    userData = owner;
    flagIndex = index;
    mainCamera = UIManager::Instance()->GetMainCamera();
    if (widgets::Label* label = nickname.get()) {
        label->SetSupportEncoding(false);
        label->SetText(owner ? owner->GetNickName() : std::string());
    }
    if (const engine::Camera* camera = mainCamera.get()) orgCamPos = camera->gameObject()->transform().localPosition();
    orgPos = gameObject()->transform().localPosition();
    inited = true;
    // Indexes count from 0 and sprite names from 1, so index 0 shows "flag01".
    if (widgets::Sprite* sprite = flag.get()) sprite->SetSpriteName(Format::Str("flag0{0}", flagIndex + 1));
}

void TeamFlag::LateUpdate() {
    if (!inited) return;
    const engine::Camera* camera = mainCamera.get();
    const engine::Camera* hud = UIManager::Instance()->uiCamera.get();
    if (!camera || !hud) return;
    const engine::Vector3 camPos = camera->gameObject()->transform().localPosition();
    const engine::Vector3 d{camPos.x - orgCamPos.x, camPos.y - orgCamPos.y, 0};
    // Steps shorter than 0.00001 units are ignored. orgCamPos is left as it was, so a slow drift
    // adds up until it counts.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    orgCamPos = camPos;
    // The camera's step measured on screen, taken back into the interface's space.
    const engine::Vector3 s = camera->WorldToScreenPoint(d);
    // The screen origin is converted too, so that subtracting the two points leaves a shift and
    // not a position.
    const engine::Vector3 o = hud->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 p = hud->ScreenToWorldPoint(s);
    gameObject()->transform().SetLocalPosition({o.x - p.x + orgPos.x, o.y - p.y + orgPos.y, o.z - p.z + orgPos.z});
}

void TeamFlag::OnClick_UesrInfo() {
    SoundManager::PlayButtonClick();
    // Without an owner the tap still clicks but opens nothing.
    if (userData) MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userData->GetUserNo());
}
