/*
 * Smooths the frame time in Update and, on each OnGUI call, turns it into a rounded rate, adds
 * that to a bounded queue and draws it beside the queue's clamped mean.
 */
#include "core/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"

void FPSDisplay::SetShow(bool show) {
    ResetFPS();
    gameObject()->SetActive(show);
}

// Moves a tenth of the way to the newest frame time: from 0.020 s, a 0.040 s frame gives 0.022 s.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::OnGUI() {
    if (!GameManager::inited || deltaTime <= 0) return;
    int cur = static_cast<int>(std::nearbyint(1.0f / deltaTime));  // halves to even
    // Dropping the oldest reading before the push keeps the queue at MAX_READINGS at most.
    if (avgList.size() > MAX_READINGS - 1) avgList.pop_front();
    avgList.push_back(cur);
    int avg = cur;
    if (avgList.size() > 1) {
        long long sum = std::accumulate(avgList.begin(), avgList.end(), 0LL);
        avg = std::clamp(static_cast<int>(sum / static_cast<long long>(avgList.size())), 10, 60);
    }
    int w = engine::Screen::width(), h = engine::Screen::height();
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.fontSize = h * 2 / 120;
    style.textColor = engine::Color::white();
    engine::GUI::Label({50, 10, static_cast<float>(w), static_cast<float>(h * 2 / 100)},
                       Format::Str("Cur: {0}, Avg: {1} fps", cur, avg), style);
}
