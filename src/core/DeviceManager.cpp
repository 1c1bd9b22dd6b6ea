#include "core/DeviceManager.h"

#include "core/GameOption.h"
#include "engine/QualitySettings.h"
#include "engine/Time.h"
#include "ui/SystemUtil.h"

void DeviceManager::SetFrameRate() {
    int rate = 20;
    int vSync = 2;
    switch (GameOption::GetOptionValue(eOptionType::GameFPS)) {
        case 2: rate = 60, vSync = 0; break;
        case 1: rate = 30, vSync = 1; break;
        default: break;
    }
    engine::Time::SetTargetFrameRate(rate);
    engine::Time::SetVSyncCount(vSync);
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(rate));
    if (FPSDisplay* display = fps.get()) display->ResetFPS();
}

void DeviceManager::SetGraphicsQuality() {
    engine::Camera* camera = skillEffectCamera.get();
    if (SystemUtil::IsPowerSavingMode()) {
        if (camera) camera->SetEnabled(false);
        return;
    }
    switch (GameOption::GetOptionValue(eOptionType::GameGraphics)) {
        case 2:
            engine::QualitySettings::SetQualityLevel(5);
            engine::QualitySettings::SetMasterTextureLimit(0);
            if (camera) camera->SetEnabled(true);
            break;
        case 1:
            engine::QualitySettings::SetQualityLevel(3);
            engine::QualitySettings::SetMasterTextureLimit(0);
            if (camera) camera->SetEnabled(true);
            break;
        default:
            engine::QualitySettings::SetQualityLevel(0);
            engine::QualitySettings::SetMasterTextureLimit(1);
            if (camera) camera->SetEnabled(false);
            break;
    }
}

void DeviceManager::SetShowFPS() {
    FPSDisplay* display = fps.get();
    if (!display) return;
    display->SetShow(!SystemUtil::IsPowerSavingMode() && GameOption::GetOptionValue(eOptionType::ShowFPS) == 1);
}
