#pragma once
// Power saving: after a while without touches (when the player enabled it) a black overlay covers the
// screen, every game camera but the overlay's goes off and the frame rate drops to 18, while the battle
// goes on underneath with fewer, longer fixed steps. A touch on the overlay, an opening window, a system
// popup or the back key brings the game back.
//
// The player's auto-save choice is left as the player set it.
#include <vector>

#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

class SystemUtil : public SingletonMono<SystemUtil> {
public:
    static constexpr int POWER_SAVING_FRAME_RATE = 18;
    static constexpr int POWER_SAVING_VSYNC = 2;
    static constexpr float POWER_SAVING_FIXED_STEP = 1.0f / 18.0f;

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> blackObject;  // the overlay; shown = power saving
    engine::Ref<widgets::Sprite> black;           // its black sprite, also a button
    engine::Ref<widgets::Label> title, info, buttonLabel, optionLabel;
    engine::Ref<widgets::Slider> slider;  // overlay brightness
    std::vector<engine::Ref<engine::Camera>> toHideCameras;
    engine::Ref<engine::Camera> currentCamera;  // draws the overlay; never switched off
    std::vector<engine::Ref<engine::GameObject>> toHideObjects;
    engine::Ref<engine::GameObject> autoPowerSavingContainer;  // the idle ring on the main screen
    engine::Ref<widgets::Sprite> autoPowerSavingProgress;      // its fill

    // ---- state
    std::vector<engine::Ref<engine::Camera>> disabledCameraList;  // switched off here, to switch back on
    float sumTime = 0;                                             // idle seconds counted
    bool started = false;                                          // Init has run

    void Init();
    // Callers reach the one object through these; leaving does nothing while power saving is off.
    static void ActivePowerSavingMode();
    static void DeactivePowerSavingMode();
    static bool IsPowerSavingMode();
    void SetShowPowerSavingProgress();
    void SetPowerSavingProgress(float p);
    static int GetSeconds();        // idle delay: HibernationDelay 0 -> 30 s, 1 -> 60 s, other -> 180 s
    static float GetOptionValue();  // HibernationScreenBright
    void OnSlider();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void Activate();
    void Deactivate();
    bool OverlayShown() const;
    void ApplyBrightness(float brightness);
    static inline engine::Ref<SystemUtil> current_;
};
