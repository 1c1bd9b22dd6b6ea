#pragma once
// Reveals its label's text a character at a time (inline codes appear with the character after them and
// are not counted). A new text on the label starts the typing again. When the last character shows, the
// finished handlers run once.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace widgets {

class Label;

class TypewriterEffect : public engine::Behaviour {
public:
    int charsPerSecond = 20;
    bool ignoreTimeScale = true;
    std::vector<std::function<void()>> onFinished;

    void ResetToBeginning();  // types the current text again from its first character
    void Finish();            // shows the whole text now (and reports the end, if not yet reported)
    bool isActive() const { return typing_; }  // still typing

protected:
    void OnEnable() override { ResetToBeginning(); }
    void Update() override;

private:
    Label* label();
    void Done();

    std::string text_;
    float shown_ = 0;  // characters shown, with the fraction still to come
    bool typing_ = false;
};

}  // namespace widgets
