#pragma once
// The device layer between the phone and the game: frame rate, vertical sync, fixed step and graphics
// quality from the options; the screen kept awake; taps on the battle field; swipes for the screens that
// page by swiping; the back key (close what is open, step back through the main-menu tabs, return to the
// main-server list, or offer to quit), with a 0.5 s cooldown; quitting; and the server clock's resync when
// the app comes back to the foreground.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/eMainManu.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace engine {
class Camera;
}
namespace widgets {
class Label;
}
class FPSDisplay;

enum class eSwipeDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };

class DeviceManager : public SingletonMono_Destroyable<DeviceManager>, public iMessageBox, public iWWWResult {
public:
    static constexpr float BACK_KEY_COOLDOWN = 0.5f;  // seconds
    static constexpr float SWIPE_SQR_DISTANCE = 200;  // squared screen pixels moved in one frame

    using WipeEventHandler = std::function<void(eSwipeDirection direction)>;

    // ---- scene references
    engine::Ref<widgets::Label> batteryLabel, packetLabel, debugLabel;  // always hidden
    // Read by the option setters, which power saving calls without a device layer of its own.
    static inline engine::Ref<FPSDisplay> fps;                    // the frames-per-second read-out
    static inline engine::Ref<engine::Camera> skillEffectCamera;  // off at low quality and in power saving
    engine::Ref<engine::Camera> mainCam;

    // ---- state
    float prevBatteryLevel = 0;
    bool canClose = true;  // the back key may act
    float sumTimeForClose = 0;
    bool swiping = false;
    bool eventSent = false;
    engine::Vector2 lastPosition{};
    bool isPaused = false;
    static inline std::vector<WipeEventHandler> wipeEvent;  // swipe listeners
    static inline std::deque<eMainManu> backMenuQueue;     // tabs to return to, oldest first

    void Init();        // each time the start screen connects to a main server
    void InitOption();  // at the end of the start-up
    // By GameFPS: 2 gives 60 frames a second (no vertical sync), 1 gives 30 (every blank), any other 20
    // (every second blank); the fixed step follows the frame rate.
    static void SetFrameRate();
    static void SetGraphicsQuality();  // by GameGraphics; in power saving only the skill-effect camera goes off
    static void SetShowFPS();          // by ShowFPS; hidden in power saving and behind the hero equipment
    static void Quit() { engine::Application::Quit(); }
    static void AddBackMenuQueue(eMainManu menu) { backMenuQueue.push_back(menu); }
    static void ClearBackMenuQueue() { backMenuQueue.clear(); }

    void DoTouch(float x, float y, float z);
    void CloseActivePopup();  // the back key
    void UpdateApplicationPauseState(bool paused);

    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

    // The error reporter (not registered with the log): sends each distinct error text about a null
    // reference once per run, once the game is initialised.
    void HandleLog(const std::string& condition, const std::string& stackTrace, bool isError);

    // Update has work only on a frame with a finger down, a press or the back key (known at the frame's
    // start), or while the back key cools down; otherwise it is out of the update pass.
    static bool UpdateDue();
    void WakeUpdate() { SetCallbackIdle(engine::eBehaviourCallback::Update, false); }

    static float GetBatteryLevel() { return 100; }
    static int GetAPILevel();
    void SetDebugLabel(const std::string&) {}

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { UpdateApplicationPauseState(paused); }
    void OnApplicationFocus(bool focused) override { UpdateApplicationPauseState(!focused); }

private:
    void ShowQuitConfirm();
    bool BackStepInGame();
    std::vector<int32_t> sentErrorHashes_;
};
