#pragma once
// The nickname change without a price. No window of the game opens it; the paid change derives from it.
#include "social/settings/NicknameParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class SettingNickname : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    NicknameParts parts;

    void Show() override;
    virtual void OnClick_Ok();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();

protected:
    void Accept(const std::string& text);  // stores it and closes with Confirm
};
