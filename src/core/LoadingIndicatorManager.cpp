/*
 * Shows a busy view and blocks one camera's touches until a caller or Update hides it again.
 * ShowLoadingIndicator is the single switch: it sets the content, the animation, the camera mask
 * and whether Update is idle. Update counts the time shown and passes taps on to the handlers in
 * touchedBoxEvent.
 */
#include "core/LoadingIndicatorManager.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "server/SystemPopupManager.h"
#include "ui/ShownEventMask.h"
#include "widgets/Label.h"
#include "widgets/SpriteAnimation.h"

void LoadingIndicatorManager::Start() { RememberCameraMask(); }

// Once, when the view is set up: what a hide gives a camera that is not the interface's own.
void LoadingIndicatorManager::RememberCameraMask() {
    if (maskRemembered_ || !uiEventCamera) return;
    orgUIEventCameraEventMask = uiEventCamera->eventMask;
    maskRemembered_ = true;
}

void LoadingIndicatorManager::Init() {
    if (engine::GameObject* root = content.get()) root->SetActive(false);
}

void LoadingIndicatorManager::ShowLoadingIndicator(bool show) {
    // A show may come before Start, and the mask has to be saved before it is set to 0 below, or 0
    // would be remembered as the original.
    RememberCameraMask();
    needToHideWhenError = show;
    SetCallbackIdle(engine::eBehaviourCallback::Update, !show);
    sumTime = 0;
    maxDurationForShow = 30;
    if (engine::GameObject* root = content.get()) root->SetActive(show);
    if (show) {
        if (widgets::SpriteAnimation* icon = loadingAni.get()) icon->Play();
        if (engine::Camera* camera = uiEventCamera.get()) camera->eventMask = 0;
    } else {
        SetShowMessage(false, "");
        if (widgets::SpriteAnimation* icon = loadingAni.get()) icon->Stop();
        if (engine::Camera* camera = uiEventCamera.get())
            camera->eventMask = ShownEventMask(camera, orgUIEventCameraEventMask);
    }
}

void LoadingIndicatorManager::ShowLoadingIndicator(bool show, float maxDuration) {
    ShowLoadingIndicator(show);
    // Set after the call, because the one-argument version puts it back to 30.
    maxDurationForShow = maxDuration;
}

void LoadingIndicatorManager::SetShowMessage(bool show, const std::string& message) {
    if (widgets::Label* label = textMessage.get()) {
        label->gameObject()->SetActive(show);
        label->SetText(message);
    }
}

void LoadingIndicatorManager::Update() {
    engine::GameObject* root = content.get();
    if (!needToHideWhenError || !root || !root->activeSelf()) return;
    if (SystemPopupManager::isShow) {
        ShowLoadingIndicator(false);
        return;
    }
    if (sumTime < AUTO_HIDE_TIME)
        sumTime += engine::Time::deltaTime();
    else
        ShowLoadingIndicator(false);
    // A hide just above has reset sumTime to 0, so a tap in that same frame raises nothing.
    if (sumTime > TOUCH_DELAY && engine::Input::GetMouseButtonUp(0) && !touchedBoxEvent.empty()) {
        // The loop runs over a copy, so a handler may add or remove entries in touchedBoxEvent
        // while it is being called.
        auto handlers = touchedBoxEvent;
        for (auto& handler : handlers)
            if (handler) handler();
    }
}
