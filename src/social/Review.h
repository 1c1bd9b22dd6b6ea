#pragma once
// The review window: asks for a store rating; its review button opens the game's store page and closes
// with Confirm, its cancel button closes without confirming.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class Review : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title, content, cancel, review;

    void Show() override;
    void OnClick_Review();

    static void RegisterTemplate();
};
