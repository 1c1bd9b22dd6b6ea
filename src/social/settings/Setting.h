#pragma once
// The settings menu: a grid of buttons that open the option, account, contact, coupon and language windows,
// the notice page, the store page, the games service's own views and the credits (or, in Korean, the terms).
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Grid;
class Label;
}  // namespace widgets

class Setting : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr float SERVICE_VIEW_PAUSE_GUARD = 320;  // seconds the game keeps running behind a games-service view

    engine::Ref<widgets::Label> title;
    engine::Ref<widgets::Button> gameSetting, push, coupon;
    std::array<engine::Ref<widgets::Label>, 11> buttonLabel;
    engine::Ref<engine::GameObject> notice;
    engine::Ref<widgets::Button> credit;
    engine::Ref<widgets::Label> creditLabel;
    engine::Ref<widgets::Grid> grid;

    void Show() override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    void OnClick_Notice();
    void OnClick_Performance();
    void OnClick_SettingGame();
    void OnClick_Sound();
    void OnClick_Push();
    void OnClick_Contact();
    void OnClick_Review();
    void OnClick_Account();
    void OnClick_Language();
    void OnClick_Archivement();
    void OnClick_Ranking();
    void OnClick_Coupon();
    void OnClick_Credit();

    static void RegisterTemplate();

private:
    void Open(eMessageBoxType kind);
};
