/*
 * Plays a cube run as a coroutine behind a progress bar. Show resets the run's state, sends a
 * connection check and starts the coroutine, which consumes the material and saves partway through
 * the bar. The check's reply arrives in OnResult, which sets flags that the coroutine polls once
 * the bar is full. Both buttons stop the coroutine before they close the window, so it cannot go
 * on working behind a closed one.
 */
#include "itemui/MagicCubeProgress.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/Item.h"
#include "itemui/MagicCube.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Slider.h"

namespace P = ItemWindowParts;

void MagicCubeProgress::RegisterTemplate() {
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MagicCubeProgress",
        [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "MagicCubeProgress");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<MagicCubeProgress>();
            engine::Ref<MagicCubeProgress> self(w);
            w->progress = P::Object(body, "Progress")->AddComponent<widgets::Slider>();
            w->result = P::Object(body, "Result");
            w->itemContainer = Item::Create(w->result.get());
            w->button = P::Button(body, "ButtonOK", [self] {
                if (MagicCubeProgress* p = self.get()) p->OnClick_OK();
            });
            w->buttonLabel = P::Label(w->button->gameObject(), "Label");
            w->buttonCancel = P::Button(body, "ButtonCancel", [self] {
                if (MagicCubeProgress* p = self.get()) p->OnClick_Cancel();
            });
            w->buttonCancelFrame = w->buttonCancel->gameObject();
            w->buttonCancelLabel = P::Label(w->buttonCancel->gameObject(), "Label");
            return go;
        });
}

void MagicCubeProgress::Show(MagicCube* cube) {
    // A routine left from an earlier opening would otherwise advance the same bar and flags
    // alongside the new one.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    parent = cube;
    GameManager::Instance()->pause = true;
    P::SetEnabled(buttonCancel, true);
    P::SetText(buttonLabel, Locale::Text("확인"));
    P::SetText(buttonCancelLabel, Locale::Text("취소"));
    if (widgets::Slider* s = progress.get()) {
        s->SetValue(0, false);
        s->gameObject()->SetActive(true);
    }
    P::SetActive(result, false);
    if (widgets::Button* b = button.get()) b->gameObject()->SetActive(false);
    P::SetActive(buttonCancelFrame, true);
    // The flags are cleared before the check is sent and the routine starts, since both work on
    // them.
    checkedConnection = false;
    checkFailed_ = false;
    produced_ = false;
    resultItem_.reset();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
    routine_ = StartCoroutine(coUpdateProgress());
}

void MagicCubeProgress::OnResult(eServerAPIType apiType, eServerResult reply, const std::any&) {
    // Once a check has answered OK, later replies are ignored, so a late failure cannot take the
    // result back.
    if (apiType != eServerAPIType::JustCheckConnect || checkedConnection) return;
    if (reply == eServerResult::OK) {
        checkedConnection = true;
        checkFailed_ = false;
        return;
    }
    checkFailed_ = true;
    SystemPopupManager::Instance()->Show(eSystemPopupType::ErrorConnectToServer, "", "", "", "", "");
}

engine::Routine MagicCubeProgress::coUpdateProgress() {
    float elapsed = 0;
    for (;;) {
        // The clamp makes the last step land exactly on 3 seconds, so bar reaches 1.0 and the exit
        // test below holds however long the frame was.
        elapsed = std::clamp(elapsed + engine::Time::deltaTime(), 0.0f, ANIMATION_TIME);
        const float bar = elapsed / ANIMATION_TIME;
        if (widgets::Slider* s = progress.get()) s->SetValue(bar, false);
        // Cancel goes off at about 1.8 s, before the payment at about 2.1 s. A long frame from 1.7
        // s to 2.2 s passes both marks at once, and this line still runs first.
        if (bar >= 0.6f) P::SetEnabled(buttonCancel, false);
        if (bar >= 0.7f && !produced_) {
            // The bar stays above 0.7 for many frames; this flag lets the payment run in just one
            // of them.
            produced_ = true;
            if (MagicCube* cube = parent.get()) {
                const eMagicCubeItemType kind = cube->selectedMagicCubeItemType;
                if (kind == eMagicCubeItemType::CombineRaidItemA ||
                    kind == eMagicCubeItemType::CombineRaidItemB) {
                    // Consuming a raid slot empties it, and emptying item A clears the result slot
                    // too, so the result is fetched before the material goes. The other kinds
                    // fetch it afterwards.
                    resultItem_ = cube->GetResultItem();
                    cube->ConsumeMaterial();
                } else {
                    cube->ConsumeMaterial();
                    resultItem_ = cube->GetResultItem();
                }
            }
            // Saved here without waiting for the connection check, so payment and product are
            // stored together.
            DataManager::Instance()->ForceSaveData(true, false, true);
        }
        if (bar >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    // Paid and produced: without a good check the OK button closes the run, and the check goes out again.
    float sinceCheck = 0;
    while (!checkedConnection) {
        if (checkFailed_) {
            if (widgets::Button* b = button.get()) b->gameObject()->SetActive(true);
            sinceCheck += engine::Time::deltaTime();
            if (sinceCheck >= RECHECK_DELAY) {
                sinceCheck = 0;
                // Clearing the flag stops the timer until the new check fails as well, so a check
                // still waiting for its answer is not followed by another.
                checkFailed_ = false;
                WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
            }
        }
        co_await engine::NextFrame{};
    }
    if (widgets::Slider* s = progress.get()) s->gameObject()->SetActive(false);
    P::SetActive(result, true);
    if (widgets::Button* b = button.get()) b->gameObject()->SetActive(true);
    P::SetActive(buttonCancelFrame, false);
    // If the cube was gone at the time of payment there is no result item, and the container is
    // left as it was.
    if (Item* w = itemContainer.get(); w && resultItem_)
        w->SetItem(resultItem_, false, false, true, false, false);
}

void MagicCubeProgress::OnClick_Cancel() {
    SoundManager::PlayButtonClick();
    const widgets::Button* cancel = buttonCancel.get();
    if (produced_ || (cancel && !cancel->isEnabled())) return;  // from 60 % on a run goes through
    // No material has been consumed yet at this point, so stopping the routine is all the undoing
    // needed.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    MessageBoxManager::Instance()->CloseWindow(gameObject(), eMessageBoxResult::Cancel);
}

void MagicCubeProgress::OnClick_OK() {
    SoundManager::PlayButtonClick();
    // While the connection check is still failing, this also ends the repeated checks. The result
    // item stays readable through GetResultItem until the next Show.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    MessageBoxManager::Instance()->CloseWindow(gameObject(), eMessageBoxResult::Confirm);
}
