#pragma once
// The confirm box (window kind SimpleConfirm): a yes-or-no question with "확인" and "취소". It pauses the
// battle until the window stack has closed its last window. The caller learns Confirm, Cancel or (back
// key) Close.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class SimpleConfirm : public engine::Behaviour, public iWindowShow<const std::string&> {
public:
    engine::Ref<widgets::Label> message, cancel, ok;
    engine::Ref<widgets::Button> buttonOK;

    void Show(const std::string& message) override;
    void OnClick_OK();

    // The window's template "Prefabs/MessageBox/SimpleConfirm"; registered once with the engine's templates.
    static void RegisterTemplate();
};
