#pragma once
// The credits window: the credits text is the layout's; one button opens the credited outside project's
// page.
#include "engine/Behaviour.h"
#include "ui/iWindowShow.h"

class Credit : public engine::Behaviour, public iWindowShow<> {
public:
    void Show() override {}
    void OnClick_URL();

    static void RegisterTemplate();
};
