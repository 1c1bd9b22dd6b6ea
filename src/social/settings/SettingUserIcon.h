#pragma once
// The user icon change, free, from the icon button of the player's own profile. The change reaches the
// server with the next periodic save.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "social/settings/UserIconGrid.h"
#include "ui/iWindowShow.h"

class SettingUserIcon : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title, info, buttonLabel, userIcon;
    engine::Ref<widgets::Button> button;
    UserIconGrid icons;

    void Show() override;
    void AddItem();
    void SetSelectIcon(UserIconItem* item) { icons.SetSelectIcon(item); }
    int GetSelectedIndex() const { return icons.GetSelectedIndex(); }
    void OnClick_Ok();

    static void RegisterTemplate();
};
