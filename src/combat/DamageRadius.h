#pragma once
// The help window that explains area damage (window kind DamageRadius), opened from the skill window's
// level-up help button. Its body is fixed artwork and text of the window; only the title is filled.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class DamageRadius : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title;

    void Show() override;  // the title font and the title "데미지 반경"

    // The window's template "Prefabs/MessageBox/DamageRadius"; registered once with the engine's templates.
    static void RegisterTemplate();
};
