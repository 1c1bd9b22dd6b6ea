/*
 * Turns player input and app state changes into calls on the game's managers, and passes the
 * player's options on to the engine. Update takes itself out of the update pass when UpdateDue
 * finds no input, and stays in while the back-key cooldown runs. A tap goes through DoTouch to the
 * unit picker, a swipe to the wipeEvent listeners, and the back key through CloseActivePopup,
 * which closes a message box, steps back one screen with BackStepInGame or asks whether to quit.
 * GameManager::inited gates much of this, since the same object also serves the start screen.
 */
#include "core/DeviceManager.h"

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/ShowUserInfo.h"
#include "core/FPSDisplay.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/StartManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "guild/WorldMapGuild.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/TeamManagementUI.h"
#include "itemui/InventoryUI.h"
#include "core/GameOption.h"
#include "phone/NativeBridge.h"
#include "server/IslandStoreRequests.h"
#include "server/TimeManager.h"
#include "server/WWWManager.h"
#include "social/ChatManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "worldmap/FrameStartWake.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapUI.h"

namespace {

void HideLabel(const engine::Ref<widgets::Label>& label) {
    if (widgets::Label* l = label.get()) l->gameObject()->SetActive(false);
}

}  // namespace

// ---- options

void DeviceManager::Init() {
    // Each connection to a main server starts with an empty CrashLog and a zero SetPauseCount. The
    // frame rate, vertical sync and fixed step set below hold until InitOption puts the player's
    // own choice in their place.
    engine::Settings::SetString("CrashLog", "");
    // Update drops taps while this reference is empty, because it needs the camera to turn screen
    // positions into world positions.
    mainCam = engine::Camera::main();
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    HideLabel(batteryLabel);
    HideLabel(packetLabel);
    HideLabel(debugLabel);
    prevBatteryLevel = 100;
    engine::Time::SetTargetFrameRate(60);
    engine::Time::SetVSyncCount(1);
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Settings::SetInt("SetPauseCount", 0);
}

void DeviceManager::InitOption() {
    SetFrameRate();
    SetGraphicsQuality();
    SetShowFPS();
}

void DeviceManager::SetFrameRate() {
    const int option = GameOption::GetOptionValue(eOptionType::GameFPS);
    // Rate, vertical sync and fixed step belong together and have to change together: option 1
    // gives 30 frames, a sync count of 1 and a step of 1/30 s, so one fixed step matches one frame
    // at the target rate. An unknown option value falls to the slowest setting.
    const int rate = option == 2 ? 60 : option == 1 ? 30 : 20;
    engine::Time::SetTargetFrameRate(rate);
    engine::Time::SetVSyncCount(option == 2 ? 0 : option == 1 ? 1 : 2);
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(rate));
    if (FPSDisplay* counter = fps.get()) counter->ResetFPS();
}

void DeviceManager::SetGraphicsQuality() {
    engine::Camera* skill = skillEffectCamera.get();
    // Power saving returns before the option is read, so the quality level and texture limit keep
    // their last values. The camera comes back only when this runs again after power saving has
    // ended.
    if (SystemUtil::IsPowerSavingMode()) {
        if (skill) skill->SetEnabled(false);
        return;
    }
    const int option = GameOption::GetOptionValue(eOptionType::GameGraphics);
    // Options 2 and 1 differ only in the quality level, 5 against 3. Any other value takes level
    // 0, a texture limit of 1 and no skill-effect camera.
    engine::QualitySettings::SetQualityLevel(option == 2 ? 5 : option == 1 ? 3 : 0);
    engine::QualitySettings::SetMasterTextureLimit(option == 2 || option == 1 ? 0 : 1);
    if (skill) skill->SetEnabled(option == 2 || option == 1);
}

void DeviceManager::SetShowFPS() {
    FPSDisplay* counter = fps.get();
    if (!counter) return;
    bool show = !SystemUtil::IsPowerSavingMode() && GameOption::GetOptionValue(eOptionType::ShowFPS) == 1;
    // The state is sampled here and not watched, so this has to run again whenever the hero
    // equipment opens or closes. Its flag counts only once the game is initialised.
    if (GameManager::inited && CharacterInventoryUI::show) show = false;
    counter->SetShow(show);
}

int DeviceManager::GetAPILevel() {
    // Gives 0 when the version field cannot be read.
    return phone::NativeBridge::GetStaticInt("android.os.Build$VERSION", "SDK_INT").value_or(0);
}

// ---- every frame: taps, swipes, the back key

void DeviceManager::Awake() {
    engine::Input::EnsureHooked();  // the frame's input is taken before the wake looks at it
    FrameStartWake<DeviceManager>::Enlist(this);
}

bool DeviceManager::UpdateDue() {
    // These are the inputs Update reacts to. An input handled there but not tested here would be
    // missed while Update is idle.
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0) ||
           engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

void DeviceManager::Update() {
    // A running cooldown keeps Update active without input, because the time is added up further
    // down.
    if (canClose && !UpdateDue()) {
        SetCallbackIdle(engine::eBehaviourCallback::Update, true);
        return;
    }
    const bool desktop = engine::Application::platform() == engine::RuntimePlatform::Desktop;
    if (desktop) {
        if (engine::Input::GetMouseButtonDown(0)) {
            if (engine::Camera* cam = mainCam.get()) {
                const engine::Vector3 p = engine::Input::mousePosition();
                const engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
                DoTouch(world.x, world.y, 0);
            }
        }
    } else if (GameManager::inited && engine::Input::touchCount() > 0 &&
               engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        ToolTip::Hide();
        Toast::Hide(false);
        if (engine::Camera* cam = mainCam.get()) {
            const engine::Vector2 p = engine::Input::GetTouch(0).position;
            const engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
            DoTouch(world.x, world.y, 0);
        }
    }

    if (engine::Input::touchCount() > 0 && GameManager::inited) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Vector2 d = touch.deltaPosition;
        // The test is on the squared length of one frame's movement, which saves a square root: 15
        // pixels sideways give 225 and count as fast, 14 give 196 and do not.
        if (d.x * d.x + d.y * d.y > SWIPE_SQR_DISTANCE) {
            if (!swiping) {
                swiping = true;
                lastPosition = touch.position;
                return;  // the swipe is told on its second fast frame
            }
            if (!eventSent) {
                // The direction is measured from the position stored on the first fast frame. A
                // growing x reports Left and a falling y reports Up; when both distances are equal
                // the vertical direction wins.
                const float dx = touch.position.x - lastPosition.x;
                const float dy = touch.position.y - lastPosition.y;
                eSwipeDirection direction;
                if (std::abs(dx) > std::abs(dy))
                    direction = dx >= 0 ? eSwipeDirection::Left : eSwipeDirection::Right;
                else
                    direction = dy < 0 ? eSwipeDirection::Up : eSwipeDirection::Down;
                if (!wipeEvent.empty() && !MessageBoxManager::Instance()->IsActiveMessageBox()) {
                    // Listeners are called from a copy, so one that adds or removes a handler in
                    // wipeEvent does not disturb this loop.
                    const std::vector<WipeEventHandler> listeners = wipeEvent;
                    for (const WipeEventHandler& listener : listeners)
                        if (listener) listener(direction);
                }
                // Set even when a message box kept the listeners from being told, so that swipe is
                // used up and is not delivered late once the box closes. One swipe is reported at
                // most once until a slow frame clears both flags.
                eventSent = true;
            }
        } else {
            swiping = false;
            eventSent = false;
        }
    }

    if (!canClose) {
        // The frame after the limit is reached frees the key: with frames of 0.2 s the sum is 0.6
        // after the third, and the fourth sets canClose.
        if (sumTimeForClose < BACK_KEY_COOLDOWN) {
            sumTimeForClose += engine::Time::deltaTime();
        } else {
            canClose = true;
            sumTimeForClose = 0;
        }
    }

    // Handled after the cooldown step, so a press on the very frame that ends the cooldown still
    // acts.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseActivePopup();
}

void DeviceManager::DoTouch(float x, float y, float) {
    // The desktop branch of Update calls this without testing the flag, so the test is needed here
    // before the managers are used.
    if (!GameManager::inited) return;
    ToolTip::Hide();
    // There may be no chest. A tap inside one must not also pick the unit behind it, and an open
    // message box blocks picking altogether.
    const StageTreasureBox* chest = GameManager::Instance()->stageTreasureBox.get();
    if (!MessageBoxManager::Instance()->IsActiveMessageBox() && !(chest && chest->IsPosInBox(x, y)))
        UnitManager::Instance()->PickUnit(x, y);
}

void DeviceManager::CloseActivePopup() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // The sync window clears the initialised flag while it shows, so it is tested first: the back key
    // must not close it and leave the game held without a window.
    if (stack->IsShowMessageBox(eMessageBoxType::SyncToServer)) return;
    if (GameManager::inited) {
        Toast::Hide(false);
        ToolTip::Hide();
    }
    // Placed after the toast and tooltip are hidden, so a press during the cooldown still clears
    // those two. The cooldown then starts even if the press closes nothing, as with a Popup.
    if (!canClose) return;
    canClose = false;
    WakeUpdate();  // the cooldown counts in Update

    switch (UIManager::Instance()->GetCurrentActivePopupType()) {
        case eActivePopupType::MessageBox:
            // The back key leaves this box open.
            if (stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon)) return;
            // The character details lie inside the user-info box and close first; the box itself
            // waits for the next press.
            if ((stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo) ||
                 stack->IsShowMessageBox(eMessageBoxType::ShowUserInfo2)) &&
                ShowUserInfo::IsShowCharacterInfo()) {
                ShowUserInfo::CloseCharacterInfo();
                return;
            }
            SoundManager::PlayButtonClick();
            stack->CloseMessageBox();
            return;
        case eActivePopupType::None:
            SoundManager::PlayButtonClick();
            if (GameManager::inited) {
                if (!BackStepInGame()) ShowQuitConfirm();
            } else if (StartManager::Instance()->CheckBackToMainServer()) {
                StartManager::Instance()->ShowSelectMainServerList();
            } else {
                ShowQuitConfirm();
            }
            return;
        case eActivePopupType::Popup: return;
    }
}

bool DeviceManager::BackStepInGame() {
    // One press undoes one step, and the order of the tests decides which screen goes first when
    // several are open. False means nothing was left to close, which makes the caller offer to
    // quit.
    if (CharacterInventoryUI::show) {
        CharacterInventoryUI::Hide();
    } else if (TeamManagementUI::IsShow()) {
        TeamManagementUI::Hide();
    } else if (WorldMapUI::Current() && WorldMapUI::Current()->IsShow(eWorldMapMenu::Storage)) {
        WorldMapUI::Current()->Hide(eWorldMapMenu::Storage);
    } else if (WorldMapMine::IsShow()) {
        WorldMapMine::Hide();
    } else if (WorldMapGuild::IsShow()) {
        WorldMapGuild::Hide();
    } else if (!backMenuQueue.empty()) {
        // The tab is copied out and removed before the menu opens, so that call sees the queue
        // without it. With tabs A and then B queued, the first press shows A and the second B.
        const eMainManu tab = backMenuQueue.front();
        backMenuQueue.pop_front();
        MainMenu::Instance()->ShowMenuByBackKey(tab, true);
    } else if (PvPInfoUI::IsShow()) {
        PvPInfoUI::DoExit();
    } else if (DungeonInfoUI::IsShow()) {
        DungeonInfoUI::DoExit();
    } else if (InventoryUI::IsShowDetailItemInfo()) {
        InventoryUI::CloseDetailItemInfo();
    } else if (SystemUtil::IsPowerSavingMode()) {
        SystemUtil::DeactivePowerSavingMode();
    } else if (ChatManager::IsShow()) {
        ChatManager::SetShow(false, -1);
    } else {
        return false;
    }
    return true;
}

void DeviceManager::ShowQuitConfirm() {
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("게임을 종료할까요?"));
}

void DeviceManager::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) {
    // ShowQuitConfirm is the one place here that opens a box with this object as listener, so a
    // confirmed SimpleConfirm means quit. A second question of the same type would quit as well.
    if (type != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm) return;
    GameManager::Instance()->Quit();
}

// ---- pause, focus and the error reporter

void DeviceManager::UpdateApplicationPauseState(bool paused) {
    // Pause and focus callbacks both end here, the focus value inverted, so losing focus counts as
    // a pause. The flag is kept even before the game is initialised; the ping and the map refresh
    // wait for that.
    isPaused = paused;
    if (!GameManager::inited || paused) return;
    TimeManager::Instance()->DoPing(true);
    if (WorldMap::IsShow()) WorldMap::Invalidate();
}

void DeviceManager::HandleLog(const std::string& condition, const std::string& stackTrace, bool isError) {
    if (!GameManager::inited || !isError || condition.find("Null") == std::string::npos) return;
    // The stack trace is part of the compared text, so the same message raised from another place
    // is reported separately.
    const std::string text = condition + "<br>" + stackTrace;
    const int32_t hash = WWWManager::HashCode(text);  // only recognises repeats
    if (std::find(sentErrorHashes_.begin(), sentErrorHashes_.end(), hash) != sentErrorHashes_.end()) return;
    // Remembered before sending, and the server's answer is ignored, so a failed report is not
    // tried again in this run.
    sentErrorHashes_.push_back(hash);
    RequestSendErrorClass request;
    request.errorMsg = text;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestSendError, request.ToJson());
}
