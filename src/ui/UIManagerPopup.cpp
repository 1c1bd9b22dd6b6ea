// The window animations: up to eight at once, one routine per slot.
#include "core/UtilScene.h"
#include "engine/Time.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"

// Picks a slot, records what it animates and starts the routine that does the scaling. A null `go`
// is ignored; a null `child` only skips the scaling.
void UIManager::PopupAnimation(engine::GameObject* go, engine::GameObject* child, PopupAnimationType pat) {
    if (!go) return;
    // A window opened again while it is still closing must not be hidden when that closing ends.
    if (pat == PopupAnimationType::Open) {
        for (int i = 0; i < POPUP_ANIMATION_SLOTS; ++i) {
            if (iePopupAnimation[i].IsRunning() && animatedType_[i] == PopupAnimationType::Close &&
                animatedWindow_[i] == go) {
                // Clearing the handle also frees this slot for the search below.
                StopCoroutine(iePopupAnimation[i]);
                iePopupAnimation[i] = {};
                animatedWindow_[i] = {};
            }
        }
    }
    int slot = -1;
    for (int i = 0; i < POPUP_ANIMATION_SLOTS && slot < 0; ++i)
        if (!iePopupAnimation[i].IsRunning()) slot = i;
    if (slot < 0) {
        // All busy: the first one stops where it is, without its ending.
        StopCoroutine(iePopupAnimation[0]);
        slot = 0;
    }
    // Recorded before the start, because the routine clears its own slot when it ends.
    animatedWindow_[slot] = go;
    animatedType_[slot] = pat;
    iePopupAnimation[slot] = engine::RoutineHandle{};
    engine::RoutineHandle handle = StartCoroutine(coPopupAnimation(slot, go, child, pat));
    // Stored only while running, so a routine that has already ended does not put a dead handle
    // back.
    if (handle.IsRunning()) iePopupAnimation[slot] = handle;
}

engine::Routine UIManager::coPopupAnimation(int slot, engine::Ref<engine::GameObject> go,
                                            engine::Ref<engine::GameObject> child, PopupAnimationType pat) {
    const float aniTime = POPUP_ANIMATION_TIME;
    float sumTime = 0;
    if (pat == PopupAnimationType::Open)
        if (engine::GameObject* g = go.get()) g->SetActive(true);
    while (true) {
        sumTime = engine::Mathf::Clamp(sumTime + engine::Time::deltaTime(), 0, aniTime);
        // Closing reads the same curve backwards: after 0.1 of 0.3 seconds, opening is at about
        // 0.33 and closing at about 0.67.
        const float t = pat == PopupAnimationType::Open ? sumTime / aniTime : 1 - sumTime / aniTime;
        const float v = animationOpenCurve.Evaluate(t);
        if (engine::GameObject* c = child.get()) c->transform().SetLocalScale({v, v, 1});
        co_await engine::NextFrame{};
        if (sumTime >= aniTime) break;
    }
    if (pat == PopupAnimationType::Close) {
        if (engine::GameObject* g = go.get()) g->SetActive(false);
        // Touches return to the screen below only when no other message box is left; otherwise
        // they stay with the message boxes.
        if (MessageBoxManager::Instance()->IsActiveMessageBox()) {
            SetUICameraEventMask(eLayerType::MessageBox);
            if (engine::GameObject* g = go.get()) Util::SetLayer(&g->transform(), eLayerType::MessageBox, false);
        } else {
            SetUICameraEventMask(MessageBoxManager::ScreenLayer());
        }
    }
    // animatedType_ may keep its old value, since PopupAnimation looks at it only for a running
    // slot.
    iePopupAnimation[slot] = {};
    animatedWindow_[slot] = {};
}
