/*
 * Builds and runs the window that waits for a payment. Show pauses the game, raises the busy
 * indicator and locks the stop button; FixedUpdate counts the time and unlocks it; OnClick_Stop
 * then lowers the indicator and closes the window. The button's enabled state is the only record
 * of whether the wait is still on.
 */
#include "store/purchase/BillingProgress.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void BillingProgress::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "BillingProgress";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "BillingProgress");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<BillingProgress>();
        engine::Ref<BillingProgress> self(w);
        w->message = WindowAssets::MakeLabel(body, "Message");
        widgets::Button* stop = WindowAssets::MakeButton(body, "ButtonStop", [self] {
            if (BillingProgress* b = self.get()) b->OnClick_Stop();
        });
        w->button = stop;
        w->buttonLabel = WindowAssets::MakeLabel(stop->gameObject(), "Label");
        return go;
    });
}

void BillingProgress::Show() {
    LoadingManager::Instance()->SetShowIndicator(true);
    GameManager::Instance()->pause = true;
    if (widgets::Label* l = message.get())
        l->SetText(Format::Str("{0}\r\n{1}", Locale::Text("결재가 진행 중 입니다."),
                               Locale::Text("결제가 정상 종료 될때까지 이창을 닫지 마세요.")));
    if (widgets::Label* l = buttonLabel.get()) l->SetText(Locale::Text("중지"));
    // Disabling the button is also what starts the count, because FixedUpdate returns early while
    // it is enabled.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(false);
    // Each Show begins a full wait, whatever an earlier one had reached.
    sumTime = 0;
}

void BillingProgress::FixedUpdate() {
    widgets::Button* b = button.get();
    if (!b || b->isEnabled()) return;
    sumTime += engine::Time::deltaTime();
    // At 179.9 s the button stays locked; the first step that brings the sum to 180 s or more
    // unlocks it.
    if (sumTime < STOP_DELAY) return;
    sumTime = 0;
    b->SetIsEnabled(true);
}

void BillingProgress::OnClick_Stop() {
    widgets::Button* b = button.get();
    // A click that arrives while the button is still locked is ignored here too.
    if (!b || !b->isEnabled()) return;
    LoadingManager::Instance()->SetShowIndicator(false);  // else the indicator would hold every touch for good
    MessageBoxManager::Instance()->OnClick_Close();
}
