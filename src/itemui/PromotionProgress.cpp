/*
 * Fills a bar over a set time and then has the derived window make its change through OnFilled.
 * BuildParts must come before Open, and StartFilling starts the run. Both the end of the coroutine
 * and OnDisable lead to Finish, where the filling flag lets the change through once per run.
 */
#include "itemui/PromotionProgress.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

// A window that is inactive does not count, even if its flag is still set.
bool PromotionProgress::IsFilling() {
    PromotionProgress* w = live_.get();
    return w && w->filling && w->gameObject()->activeInHierarchy();
}

void PromotionProgress::BuildParts(engine::GameObject* body) {
    progress = P::Sprite(body, "Progress");
    progress->type = widgets::Sprite::Type::Filled;
    result = P::Object(body, "Result");
    engine::Ref<PromotionProgress> self(this);
    widgets::Button* ok = P::Button(body, "Button", [self] {
        if (PromotionProgress* s = self.get()) MessageBoxManager::Instance()->CloseWindow(s->gameObject(), eMessageBoxResult::Confirm);
    });
    button = ok->gameObject();
    buttonLabel = P::Label(ok->gameObject(), "Label");
}

void PromotionProgress::Open() {
    live_ = this;
    P::SetText(buttonLabel, Locale::Text("확인"));
    GameManager::Instance()->pause = true;
    if (widgets::Sprite* bar = progress.get()) {
        bar->SetFillAmount(0);
        bar->gameObject()->SetActive(true);
    }
    P::SetActive(result, false);
    P::SetActive(button, false);
}

void PromotionProgress::StartFilling() {
    StopAllCoroutines();
    filling = true;
    StartCoroutine(coUpdateProgress());
}

engine::Routine PromotionProgress::coUpdateProgress() {
    float t = 0;
    while (true) {
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, aniTime_);
        if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(t / aniTime_);
        // The wait stands before the exit test so that the full bar gets a frame on screen.
        co_await engine::NextFrame{};
        if (t >= aniTime_) break;
    }
    Finish();
}

void PromotionProgress::OnDisable() {
    // Hidden before its bar ended (all windows closed at once): the paid change still takes place.
    if (filling) Finish();
}

void PromotionProgress::Finish() {
    if (!filling) return;
    // Cleared before OnFilled: should that call hide the window, OnDisable finds the flag down and
    // does not make the change again.
    filling = false;
    if (widgets::Sprite* bar = progress.get()) bar->gameObject()->SetActive(false);
    P::SetActive(result, true);
    P::SetActive(button, true);
    OnFilled();
}
