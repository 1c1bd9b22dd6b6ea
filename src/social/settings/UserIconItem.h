#pragma once
// One cell of a user icon grid: the portrait of its index, framed while picked. A tap picks it in its window.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class SettingUserInfo;
class SettingUserIcon;

namespace widgets {
class Sprite;
}

class UserIconItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UserIconItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<engine::GameObject> selectFrame;
    engine::Ref<SettingUserInfo> settingUserInfo;  // one of the two is set
    engine::Ref<SettingUserIcon> settingUserIcon;
    int index = 0;  // 1 to 52

    void Init(SettingUserInfo* window, int iconIndex);
    void Init(SettingUserIcon* window, int iconIndex);
    void SetSelect(bool select);
    bool IsSelected() const;
    int GetIndex() const { return index; }
    void OnClick_Select();

    static void RegisterTemplate();

private:
    void ShowIndex(int iconIndex);
};
