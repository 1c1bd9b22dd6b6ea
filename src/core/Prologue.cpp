/*
 * Plays the opening's speech-bubble lines one at a time. ShowStep picks a step's first line, and
 * coShow pauses the battle, waits out the delay, then fills the bubble and restarts the
 * typewriter. OnClick_Dialog completes a line still being typed, or dismisses a finished one and
 * schedules the line that follows. prolougeStep and currentStep together decide whether another
 * line follows, while readyToEffect and finishedTypEffect track how far the current one has come.
 */
#include "core/Prologue.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "heroes/HeroUI.h"
#include "widgets/Label.h"
#include "widgets/TypewriterEffect.h"

// Each line is looked up where it is written, so that the localisation table collects it.
bool Prologue::GetLine(eDialogStep step, std::string& line, engine::Vector2& position) {
    switch (step) {
        case eDialogStep::STEP1_LEFT: line = Locale::Text("이제 마지막인건가.."); position = {-187.91f, 1011.3f}; return true;
        case eDialogStep::STEP1_RIGHT: line = Locale::Text("절망을 보여주겠다."); position = {107.7f, 1041.9f}; return true;
        case eDialogStep::STEP2_RIGHT: line = Locale::Text("먹이감들이 찾아왔군."); position = {154.4f, 1081.74f}; return true;
        case eDialogStep::STEP2_LEFT: line = Locale::Text("처치해 주마!"); position = {-187.91f, 1115.3f}; return true;
        case eDialogStep::STEP3_LEFT: line = Locale::Text("이렇게 강할 줄이야..\r\n다시 환생을.."); position = {-189.21f, 1011.3f}; return true;
        // On false, line and position keep what the caller passed in, so coShow leaves the label
        // blank and the bubble where it was.
        default: return false;
    }
}

void Prologue::Show(bool show) {
    if (engine::GameObject* m = main.get()) m->SetActive(show);
    if (show) HeroUI::UpdateAll();
}

void Prologue::HideDialog() {
    if (engine::GameObject* d = dialog.get()) d->SetActive(false);
}

void Prologue::ShowStep(int step) {
    Show(true);
    HideDialog();
    // The battle's combat numbers and projectiles are cleared here once the combat layer has them.
    prolougeStep = step;
    const eSupportLanguage language = Locale::GetCurrentSupportLanguage();
    const bool fast = language == eSupportLanguage::English || language == eSupportLanguage::Japanese;
    if (widgets::TypewriterEffect* effect = typeEffect.get()) effect->charsPerSecond = fast ? FAST_TYPING : SLOW_TYPING;
    const eDialogStep line = step == 1 ? eDialogStep::STEP1_LEFT : step == 2 ? eDialogStep::STEP2_RIGHT : eDialogStep::STEP3_LEFT;
    currentStep = line;
    Show(line, step == 2 ? 0.3f : 0.1f);
}

void Prologue::Show(eDialogStep step, float delay) { StartCoroutine(coShow(step, delay)); }

engine::Routine Prologue::coShow(eDialogStep line, float delay) {
    // Set ahead of the wait so that the battle also stands still during the delay; OnClick_Dialog
    // has just lifted the pause when one line follows another.
    GameManager::Instance()->pause = true;
    readyToEffect = false;
    finishedTypEffect = false;
    widgets::Label* label = text.get();
    if (label) label->SetText("");
    co_await engine::WaitForSeconds{delay};

    if (engine::GameObject* m = main.get()) m->SetActive(true);
    if (engine::GameObject* d = dialog.get()) d->SetActive(true);
    // Fetched again because the label may have been destroyed during the wait.
    label = text.get();
    if (label) label->gameObject()->SetActive(false);
    currentStep = line;
    std::string lineText;
    engine::Vector2 position{};
    if (GetLine(line, lineText, position)) {
        if (label) label->SetText(lineText);
        if (engine::GameObject* d = dialog.get()) d->transform().SetLocalPosition({position.x, position.y, 0});
    }
    if (label) label->gameObject()->SetActive(true);
    Invoke("SetBeginTypeEffect", 0.2f, [this] { SetBeginTypeEffect(); });
    if (widgets::TypewriterEffect* effect = typeEffect.get()) {
        // onFinished keeps its callbacks from line to line, so the hook is added once; the Ref
        // makes a late report harmless after this object is destroyed.
        if (!hooked_) {
            hooked_ = true;
            engine::Ref<Prologue> self(this);
            effect->onFinished.push_back([self] {
                if (Prologue* p = self.get()) p->OnFinishTypeEffect();
            });
        }
        effect->ResetToBeginning();
    }
}

void Prologue::OnFinishTypeEffect() {
    // An end reported before readyToEffect is set does not count, so the next tap still completes
    // the line instead of dismissing it.
    if (readyToEffect) finishedTypEffect = true;
}

void Prologue::OnClick_Dialog() {
    SoundManager::PlayButtonClick();
    if (!finishedTypEffect) {
        if (widgets::TypewriterEffect* effect = typeEffect.get()) effect->Finish();
        // Set here as well, because OnFinishTypeEffect ignores a report that comes before
        // readyToEffect.
        finishedTypEffect = true;
        return;
    }
    HideDialog();
    readyToEffect = false;
    GameManager::Instance()->pause = false;
    // Step 1 runs STEP1_LEFT, then STEP1_RIGHT, and a further tap leaves the battle running. Step
    // 2 does the same with STEP2_RIGHT and STEP2_LEFT; step 3 has one line and ends the prologue.
    switch (prolougeStep) {
        case 3:
            finishedProlouge = true;
            if (engine::GameObject* m = main.get()) m->SetActive(false);
            return;
        case 2:
            if (currentStep != eDialogStep::STEP2_LEFT) Show(eDialogStep::STEP2_LEFT, 0.1f);
            return;
        case 1:
            if (currentStep != eDialogStep::STEP1_RIGHT) Show(eDialogStep::STEP1_RIGHT, 0.1f);
            return;
        default: {
            // For any other step the lines follow in enum order: STEP1_RIGHT (2) leads to 3, and
            // after STEP3_LEFT (5) the 6 fails the test.
            const int next = static_cast<int>(currentStep) + 1;
            if (next <= static_cast<int>(eDialogStep::STEP3_LEFT)) Show(static_cast<eDialogStep>(next), 0.1f);
            return;
        }
    }
}
