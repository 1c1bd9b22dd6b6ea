#pragma once
// The numbered flag over one player's formation in the battles where several players fight side by side
// (the world-map dungeon with friends, the guild elite battle). The roster places it under its flag
// container; afterwards it follows the battle camera's moves, and a tap opens its owner's profile.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/iMessageBox.h"

namespace engine {
class Camera;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class UserData;

class TeamFlag : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "TeamFlag";

    engine::Ref<widgets::Sprite> flag;
    engine::Ref<widgets::Label> nickname;
    UserData* userData = nullptr;        // the owner (the battle's caller keeps it alive)
    engine::Vector3 orgCamPos;           // the battle camera's local position last seen
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 orgPos;              // the flag's local position when placed; never changes after
    bool inited = false;
    int flagIndex = 0;

    static void RegisterTemplate();
    // The owner's nickname is shown as plain text: a nickname from another player carries no label codes.
    void Init(UserData* owner, int index);
    // Opens the owner's profile (nothing when the profile window is not in the scene).
    void OnClick_UesrInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void LateUpdate() override;  // follows the battle camera's moves since the last one seen
};
