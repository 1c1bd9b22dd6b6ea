/*
 * Counts time into a number of visible glyphs and passes it to the label on the same object.
 * ResetToBeginning remembers the text being typed, and Update compares it with the label's to
 * notice a new one.
 */
#include "widgets/TypewriterEffect.h"

#include "engine/Time.h"
#include "widgets/Handlers.h"
#include "widgets/Label.h"

namespace widgets {

Label* TypewriterEffect::label() { return GetComponent<Label>(); }

void TypewriterEffect::ResetToBeginning() {
    Label* l = label();
    if (!l) return;
    text_ = l->text();
    shown_ = 0;
    typing_ = true;
    l->SetVisibleCharacters(0);
    if (l->glyphCount() == 0) Done();
}

void TypewriterEffect::Finish() {
    if (!typing_) return;
    Done();
}

void TypewriterEffect::Done() {
    typing_ = false;
    if (Label* l = label()) l->SetVisibleCharacters(-1);
    CallHandlers(onFinished);
}

void TypewriterEffect::Update() {
    Label* l = label();
    if (!l) return;
    if (l->text() != text_) ResetToBeginning();
    if (!typing_) return;
    float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    shown_ += dt * static_cast<float>(charsPerSecond > 0 ? charsPerSecond : 1);
    int total = l->glyphCount();
    // The small addition lets a sum rounded to 2.99999 count as 3 instead of waiting another
    // frame.
    int n = static_cast<int>(shown_ + 1e-4f);
    if (n >= total) {
        Done();
        return;
    }
    l->SetVisibleCharacters(n);
}

}  // namespace widgets
