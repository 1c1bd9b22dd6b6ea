/*
 * Shows a waiting text with moving dots and keeps the game held until one of two ends is reached.
 * Init supplies the base text and Show starts the clocks; FixedUpdate then moves the dots and
 * measures the wait. Close leads to DoClose after a short delay, while a wait that runs out leads
 * to GiveUp. Both ends clear show, which stops the stepping.
 */
#include "ui/SyncToServer.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "server/SystemPopupManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"

void SyncToServer::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SyncToServer",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SyncToServer");
                                    auto* window = go->AddComponent<SyncToServer>();
                                    window->content = WindowAssets::MakeLabel(WindowAssets::Body(go), "Content");
                                    SyncToServer::Instance();  // adopted while active: later look-ups find it
                                    return go;
                                });
}

// Needed before the first step: FixedUpdate writes orgContent plus dots, so without it the label
// would hold dots alone.
void SyncToServer::Init() {
    orgContent = Locale::Text("서버와 동기화 중 입니다.");
    if (widgets::Label* label = content.get()) label->SetText(orgContent);
}

void SyncToServer::Show() {
    sumTime = 0;
    step = 0;
    waitedTime = 0;
    show = true;
    GameManager::inited = false;
    GameManager::Instance()->pause_ = true;
}

void SyncToServer::FixedUpdate() {
    if (!show) return;
    const float dt = engine::Time::deltaTime();
    if (sumTime < DOT_TIME) {
        sumTime += dt;
    } else {
        sumTime = 0;
        // step runs 0, 1, 2, 0, so the text ends in no dot, one dot, two dots and then none again.
        step = (step + 1) % 3;
    }
    if (widgets::Label* label = content.get()) label->SetText(orgContent + std::string(static_cast<size_t>(step), '.'));
    // Once DoClose is pending the wait is no longer counted: a Close at 29.8 s still ends in
    // DoClose at about 30.5 s, not in GiveUp.
    if (!IsInvoking("DoClose")) {
        waitedTime += dt;
        if (waitedTime >= SYNC_TIMEOUT) GiveUp();
    }
}

void SyncToServer::Close() {
    if (!show) return;
    Invoke("DoClose", CLOSE_DELAY, [this] { DoClose(); });
}

void SyncToServer::DoClose() {
    GameManager::inited = true;
    GameManager* gm = GameManager::Instance();
    gm->pause_ = false;
    gm->pause = false;
    show = false;
    // Only this window is closed: a window the player opened above it meanwhile stays.
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsShowMessageBox(eMessageBoxType::SyncToServer)) stack->CloseMessageBox(eMessageBoxResult::Confirm);
}

void SyncToServer::GiveUp() {
    // With show cleared, a Close that comes later returns at once and schedules no DoClose.
    show = false;
    GameManager::inited = true;  // first, so that the popup holds the game and lets it go when closed
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (stack->IsShowMessageBox(eMessageBoxType::SyncToServer)) stack->CloseMessageBox(eMessageBoxResult::Close);
    SystemPopupManager* popups = SystemPopupManager::Instance();
    if (!SystemPopupManager::isShow)
        popups->ShowPopup(eSystemPopupType::RetryConnectToServer, "", "", "", "", "");
}
