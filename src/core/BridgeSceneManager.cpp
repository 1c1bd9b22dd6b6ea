/*
 * Shows loading progress and also starts the load: Start sets the display to zero before calling
 * LoadScene, so progress reported during that call is not overwritten. Either widget may be
 * absent.
 */
#include "core/BridgeSceneManager.h"

#include <cmath>

#include "core/Format.h"
#include "core/LoadSceneManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void BridgeSceneManager::Start() {
    UpdateProgress(0);
    LoadSceneManager::Instance()->LoadScene();
}

void BridgeSceneManager::UpdateProgress(float value) {
    if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(value);
    // In single precision, as the bar's value is: 0.8 reads 80 %, 0.801 reads 81 %.
    int percent = static_cast<int>(std::ceil(value * 100.0f));
    if (widgets::Label* label = progressPercentage.get()) label->SetText(Format::Str("{0}%", percent));
}
