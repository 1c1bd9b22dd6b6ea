#pragma once
// The first-time choice of nickname and icon together, which the PvP entry asks for while no nickname is
// set.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "social/settings/NicknameParts.h"
#include "social/settings/UserIconGrid.h"
#include "ui/iWindowShow.h"

class SettingUserInfo : public engine::Behaviour, public iWindowShow<> {
public:
    NicknameParts parts;
    engine::Ref<widgets::Label> userIcon;
    UserIconGrid icons;

    void Show() override;
    void AddItem();
    void SetSelectIcon(UserIconItem* item) { icons.SetSelectIcon(item); }
    int GetSelectedIndex() const { return icons.GetSelectedIndex(); }
    void OnClick_Ok();

    static void RegisterTemplate();
};
