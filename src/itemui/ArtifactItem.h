#pragma once
// One artifact slot of the artifact tab: empty (the add mark) or holding a placed artifact with its level,
// its upgrade materials and the level-up button.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class ArtifactMaterialItem;
class UserArtifactInfo;

namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class ArtifactItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ArtifactItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, content, levelUpLabel, info;
    engine::Ref<widgets::Button> levelUpButton;
    engine::Ref<engine::GameObject> plusObject, minusObject, contentObject, buttonObject;
    engine::Ref<widgets::Grid> grid;
    UserArtifactInfo* artifact = nullptr;  // owned by the player's artifact data; none when empty
    std::vector<engine::Ref<ArtifactMaterialItem>> materialList;

    void Init();
    void SetEmpty();
    void SetItem(UserArtifactInfo* artifact);
    void UpdateInfo();
    void SetMaterial();
    bool IsEmpty() const { return artifact == nullptr; }
    void OnClick_Icon();
    void OnClick_Empty();
    void OnClick_Info();
    void OnClick_Button();  // level-up
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();
};
