#pragma once
// What the three nickname windows share: their labels and field, and the check of the typed nickname (no
// line break kept, no blank, no special character, a printed width from 29 to 114 with the field's font).
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Label;
class TextInput;
}  // namespace widgets

struct NicknameParts {
    static constexpr float MIN_WIDTH = 29;
    static constexpr float MAX_WIDTH = 114;
    static constexpr int FONT_SIZE = 20;  // the field's font, which decides the printed width

    engine::Ref<widgets::Label> title, info, nicknameLabel, nickname, buttonLabel;
    engine::Ref<widgets::TextInput> nicknameInput;
    engine::Ref<widgets::Button> button;

    // The parts under `body`; the button runs onOk.
    void Make(engine::GameObject* body, std::function<void()> onOk);
    // The typed nickname when it passes, else false with the refusal's toast shown.
    bool Check(std::string& text) const;
    void Clear() const;  // the field emptied
};

// The accepted nickname stored, saved at once and kept for the start screen.
void StoreNickname(const std::string& text);
