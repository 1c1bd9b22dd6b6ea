/*
 * Drives the launch bar and its text with two coroutines that Start sets going side by side.
 * coLoading cycles the dots, while coLoadGameScene starts the scene load and moves the bar through
 * SetFill. Neither coroutine returns on its own.
 */
#include "core/Loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Format.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void Loading::Start() {
    engine::Debug::Log("Start Loading");
    SetFill(0);
    StartCoroutine(coLoading());
    StartCoroutine(coLoadGameScene());
}

void Loading::SetFill(float fill) {
    if (widgets::Sprite* sprite = bar.get()) sprite->SetFillAmount(fill);
    // One line per tenth of the bar, so a headless run shows the launch's progress.
    int tenths = static_cast<int>(std::floor(fill * 10));
    // A fill of 0.47 gives tenths 4 and the line "Loading 40%"; the initial -1 lets the very first
    // 0 through.
    if (tenths != loggedTenths_) {
        loggedTenths_ = tenths;
        engine::Debug::Log(Format::Str("Loading {0}%", tenths * 10));
    }
}

engine::Routine Loading::coLoading() {
    if (widgets::Label* text = label.get()) text->SetText("Loading");
    float sumTime = 0;
    int count = 0;
    for (;;) {
        sumTime = std::clamp(sumTime + engine::Time::deltaTime(), 0.0f, checkTime);
        // The clamp lands exactly on checkTime, which is what makes this equality test reliable.
        if (sumTime == checkTime) {  // what goes past 0.2 s in this frame is dropped
            sumTime = 0;
            if (widgets::Label* text = label.get()) text->SetText(Format::Str("Loading{0}", std::string(count, '.')));
            count = count == 2 ? 0 : count + 1;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Loading::coLoadGameScene() {
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync("Game");
    while (op->progress <= LOAD_SHARE) {
        SetFill(std::clamp(op->progress, 0.0f, LOAD_SHARE));
        co_await engine::NextFrame{};
    }
    float elapsed = 0;
    for (;;) {
        elapsed = std::clamp(elapsed + engine::Time::deltaTime(), 0.0f, FILL_TIME);
        // Halfway, at 1.5 s, this gives 0.8 + 0.2 * 1.5 / 3 = 0.9; elapsed then stops at 3 s and
        // the bar stays full.
        SetFill(std::clamp(LOAD_SHARE + 0.2f * elapsed / FILL_TIME, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}
