/*
 * Counts idle time in fixed steps and, once the chosen delay has passed, swaps the game picture
 * for a dimmed overlay with cheaper frame settings. FixedUpdate runs the count, while Activate and
 * Deactivate are the two transitions shared by the timer, the overlay's button and the static
 * calls. The active flag of blackObject is the mode itself, so no second flag has to be kept in
 * step with it. The parts are made in Awake, but nothing is counted until Init has run.
 */
#include "ui/SystemUtil.h"

#include "battle/GameManager.h"
#include "core/DeviceManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "server/SystemPopupManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

// The raid's own battle controller is not in this build; its battle is the raid game mode.
bool RaidBattleRuns() { return GameManager::Instance()->currentGameType == eGameType::Raid; }

}  // namespace

void SystemUtil::Awake() {
    current_ = this;
    MakeMissingParts();
}

// Tests each part on its own, so a repeated call creates just what is still empty; Awake, Init and
// Activate all rely on that. blackObject has to come first because the sprite, the labels and the
// slider become its children.
void SystemUtil::MakeMissingParts() {
    if (!blackObject) {
        engine::GameObject* go = engine::GameObject::Create("Black", gameObject());
        // Created inactive, since OverlayShown reads an active blackObject as power saving being
        // on.
        go->SetActive(false);
        blackObject = go;
    }
    if (!black) {
        engine::GameObject* go = engine::GameObject::Create("BlackSprite", blackObject.get());
        black = go->AddComponent<widgets::Sprite>();
        go->AddComponent<widgets::TouchBox>();
        auto* button = go->AddComponent<widgets::Button>();
        button->onClick.push_back([] { DeactivePowerSavingMode(); });
    }
    const auto label = [this](engine::Ref<widgets::Label>& ref, const char* name) {
        if (ref) return;
        engine::GameObject* go = engine::GameObject::Create(name, blackObject.get());
        ref = go->AddComponent<widgets::Label>();
    };
    label(title, "Title");
    label(info, "Info");
    label(buttonLabel, "ButtonLabel");
    label(optionLabel, "OptionLabel");
    if (!slider) {
        engine::GameObject* go = engine::GameObject::Create("Slider", blackObject.get());
        auto* s = go->AddComponent<widgets::Slider>();
        s->onChange.push_back([] {
            if (SystemUtil* u = current_.get()) u->OnSlider();
        });
        slider = s;
    }
    if (!autoPowerSavingContainer) {
        engine::GameObject* go = engine::GameObject::Create("AutoPowerSaving", gameObject());
        autoPowerSavingContainer = go;
        engine::GameObject* ring = engine::GameObject::Create("Progress", go);
        auto* fill = ring->AddComponent<widgets::Sprite>();
        fill->type = widgets::Sprite::Type::Filled;
        fill->SetFillAmount(0);
        autoPowerSavingProgress = fill;
    }
}

void SystemUtil::Init() {
    MakeMissingParts();
    sumTime = 0;
    started = true;
    // Hides the overlay directly rather than through Deactivate, so Init leaves the cameras and
    // the frame settings alone.
    if (engine::GameObject* go = blackObject.get()) go->SetActive(false);
    if (widgets::Slider* s = slider.get()) s->SetValue(GetOptionValue(), false);
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("최대 절전 모드 실행 중"));
    if (widgets::Label* l = info.get()) l->SetText(Locale::Text("화면을 터치하면 최대 절전 모드가 중지됩니다."));
    if (widgets::Label* l = buttonLabel.get()) l->SetText(Locale::Text("최대 절전 모드 중지"));
    if (widgets::Label* l = optionLabel.get()) l->SetText(Locale::Text("화면 밝기"));
    Util::SetLayer(&gameObject()->transform(), eLayerType::Black, false);
    SetShowPowerSavingProgress();
}

// ------------------------------------------------------------------------------------------- options

int SystemUtil::GetSeconds() {
    switch (engine::Settings::GetInt(codec::EnumName(eOptionType::HibernationDelay), 0)) {
        case 0: return 30;
        case 1: return 60;
        default: return 180;
    }
}

float SystemUtil::GetOptionValue() {
    return engine::Settings::GetFloat(codec::EnumName(eOptionType::HibernationScreenBright), 0.0f);
}

// FixedUpdate changes only the ring's fill, so this has to be called after the enable option
// changes or the ring keeps its old visibility.
void SystemUtil::SetShowPowerSavingProgress() {
    if (engine::GameObject* go = autoPowerSavingContainer.get())
        go->SetActive(GameOption::GetOptionValue(eOptionType::HibernationEnable) == 1);
}

void SystemUtil::SetPowerSavingProgress(float p) {
    if (widgets::Sprite* s = autoPowerSavingProgress.get()) s->SetFillAmount(p);
}

void SystemUtil::OnSlider() {
    // Slider changes while the overlay is hidden are ignored, so they cannot overwrite the stored
    // brightness.
    if (!GameManager::inited || !OverlayShown()) return;
    const float value = slider ? slider->value() : 0.0f;
    GameOption::SetOptionValue(eOptionType::HibernationScreenBright, value);
    ApplyBrightness(value);
}

void SystemUtil::ApplyBrightness(float brightness) {
    widgets::Sprite* s = black.get();
    if (!s) return;
    // Brightness becomes the inverse opacity: 0 gives alpha 1, full black, and 0.3 gives alpha
    // 0.7.
    const engine::Color colour{0, 0, 0, 1.0f - brightness};
    s->SetColor(colour);
    // The button holds a colour for each of its states; they all get the same one so that a touch
    // does not change the shade.
    if (auto* button = s->GetComponent<widgets::Button>()) {
        button->hover = colour;
        button->pressed = colour;
        button->disabledColor = colour;
        button->SetDefaultColor(colour);
    }
}

// ------------------------------------------------------------------------------------------- the idle timer

void SystemUtil::FixedUpdate() {
    // These cases freeze the count instead of clearing it: after a system popup closes, sumTime
    // goes on from where it stood.
    if (!started || !GameManager::inited || SystemPopupManager::isShow || RaidBattleRuns()) return;
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) {
        if (OverlayShown()) Deactivate();
        return;
    }
    if (OverlayShown() || GameOption::GetOptionValue(eOptionType::HibernationEnable) != 1) return;
    if (engine::Input::GetMouseButton(0)) {
        sumTime = 0;
        SetPowerSavingProgress(0);
        return;
    }
    const int seconds = GetSeconds();
    // The delay is read again in each step, so a shorter choice applies at once: with 40 s
    // counted, going from 60 s to 30 s activates on the next step. The test comes before the
    // addition, so the ring is drawn full one step before the overlay appears. At 15 of 30 s the
    // fill is 0.5.
    if (sumTime >= static_cast<float>(seconds)) {
        Activate();
        return;
    }
    sumTime += engine::Time::fixedDeltaTime();
    SetPowerSavingProgress(sumTime / static_cast<float>(seconds));
}

// ------------------------------------------------------------------------------------------- in and out

bool SystemUtil::OverlayShown() const {
    // Reads the object's own flag, so hiding a parent does not count as leaving power saving.
    const engine::GameObject* go = blackObject.get();
    return go && go->activeSelf();
}

bool SystemUtil::IsPowerSavingMode() {
    const SystemUtil* u = current_.get();
    return u && u->OverlayShown();
}

void SystemUtil::ActivePowerSavingMode() { Instance()->Activate(); }

void SystemUtil::DeactivePowerSavingMode() {
    if (SystemUtil* u = current_.get()) u->Deactivate();
}

void SystemUtil::Activate() {
    if (SystemPopupManager::isShow) return;
    MakeMissingParts();
    sumTime = 0;
    if (engine::GameObject* go = blackObject.get()) go->SetActive(true);
    const float brightness = GameOption::GetOptionSliderValue(eOptionType::HibernationScreenBright);
    if (widgets::Slider* s = slider.get()) s->SetValue(brightness, false);
    ApplyBrightness(brightness);

    disabledCameraList.clear();
    for (const auto& ref : toHideCameras) {
        engine::Camera* cam = ref.get();
        // A camera that is already off is neither touched nor recorded, so Deactivate does not
        // switch on one that the game had turned off.
        if (!cam || cam == currentCamera.get() || !cam->enabled() || !cam->gameObject()->activeInHierarchy()) continue;
        cam->SetEnabled(false);
        disabledCameraList.push_back(ref);
    }
    for (const auto& ref : toHideObjects)
        if (engine::GameObject* go = ref.get()) go->SetActive(false);

    engine::Time::SetTargetFrameRate(POWER_SAVING_FRAME_RATE);
    engine::Time::SetVSyncCount(POWER_SAVING_VSYNC);
    // One step of 1/18 s matches the target of 18 frames a second, which comes to about one fixed
    // step per frame.
    engine::Time::SetFixedDeltaTime(POWER_SAVING_FIXED_STEP);
    DeviceManager::SetShowFPS();
    DeviceManager::SetGraphicsQuality();
}

void SystemUtil::Deactivate() {
    // Without this test a call outside power saving would switch on everything in toHideObjects
    // and clear the idle count.
    if (!OverlayShown()) return;
    sumTime = 0;
    SetPowerSavingProgress(0);
    if (engine::GameObject* go = blackObject.get()) go->SetActive(false);
    for (const auto& ref : disabledCameraList)
        if (engine::Camera* cam = ref.get()) cam->SetEnabled(true);
    disabledCameraList.clear();
    for (const auto& ref : toHideObjects)
        if (engine::GameObject* go = ref.get()) go->SetActive(true);
    // No copy of the earlier frame settings is kept here, so going back relies on DeviceManager.
    DeviceManager::SetFrameRate();
    DeviceManager::SetShowFPS();
    DeviceManager::SetGraphicsQuality();
}
