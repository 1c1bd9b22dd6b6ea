#pragma once
// The scripted opening: five speech-bubble lines around three battles, typed letter by letter, each
// waiting for a tap. The game driver starts a step (ShowStep 1, 2, 3) and, after step 3, waits for
// IsFinishedProlouge. The battle is paused from the moment a line is scheduled until it is tapped away.
#include <string>

#include "codec/Enum.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {
class Label;
class Sprite;
class TypewriterEffect;
}  // namespace widgets

#define E_DIALOG_STEP(X) X(NONE, 0) X(STEP1_LEFT, 1) X(STEP1_RIGHT, 2) X(STEP2_RIGHT, 3) X(STEP2_LEFT, 4) X(STEP3_LEFT, 5)
CODEC_ENUM(eDialogStep, int, E_DIALOG_STEP)

class Prologue : public SingletonMono_Destroyable<Prologue> {
public:
    static constexpr int FAST_TYPING = 22;  // characters per second in English and Japanese
    static constexpr int SLOW_TYPING = 9;   // in every other language

    engine::Ref<engine::GameObject> main, dialog;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Label> text;
    engine::Ref<widgets::TypewriterEffect> typeEffect;
    int prolougeStep = 0;
    eDialogStep currentStep = eDialogStep::NONE;
    bool readyToEffect = false;      // typing began for the current line (0.2 s after it appeared)
    bool finishedTypEffect = false;  // the current line is fully shown
    bool finishedProlouge = false;

    void Show(bool show);
    void ShowStep(int step);
    void Show(eDialogStep step, float delay);
    void HideDialog();
    void SetBeginTypeEffect() { readyToEffect = true; }
    void OnFinishTypeEffect();
    void OnClick_Dialog();
    bool IsFinishedProlouge() const { return finishedProlouge; }

    // The line's text (translated) and the bubble's local position; false for a step outside the five lines.
    static bool GetLine(eDialogStep step, std::string& line, engine::Vector2& position);

private:
    engine::Routine coShow(eDialogStep line, float delay);
    bool hooked_ = false;  // the typewriter reports its end here
};
