#pragma once
// The small popup of a boost icon: its kind and remaining time, and the buttons that switch it off and on
// (the clock keeps running either way).
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

class BuffItem;
namespace widgets {
class Label;
}

class BuffItemControl : public engine::Behaviour, public iWindowShow<BuffItem*> {
public:
    engine::Ref<widgets::Label> title, info, buttonDisable, buttonEnable;
    engine::Ref<BuffItem> buffItem;  // the icon being controlled

    void Show(BuffItem* item) override;
    void OnClick_Disable();
    void OnClick_Enable();

    static void RegisterTemplate();  // "Prefabs/MessageBox/BuffItemControl"

private:
    void Switch(bool enable);
};
