#pragma once
// The OK box (window kind SimpleOK): information with one "확인" button; it does not pause the battle.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class SimpleOK : public engine::Behaviour, public iWindowShow<const std::string&> {
public:
    engine::Ref<widgets::Label> message, ok;
    engine::Ref<widgets::Button> buttonOK;

    void Show(const std::string& message) override;
    void OnClick_OK();

    // The window's template "Prefabs/MessageBox/SimpleOK"; registered once with the engine's templates.
    static void RegisterTemplate();
};
