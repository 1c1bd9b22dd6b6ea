/*
 * Runs the waiting window of an opponent search and holds the game paused meanwhile. Show resets
 * the counters and turns the pause on, and FixedUpdate animates the dots. DoComplete swaps the
 * search text for a message and the OK button, but the pause stays until DoClose lifts it.
 * OnClick_Close only adds the click sound to DoClose.
 */
#include "guild/battle/SearchGuildBattleProgress.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

// Null when the message box manager has no such window, so callers must test the result.
SearchGuildBattleProgress* SearchGuildBattleProgress::Instance() {
    engine::GameObject* window = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::SearchGuildBattleProgress);
    return window ? window->GetComponent<SearchGuildBattleProgress>() : nullptr;
}

void SearchGuildBattleProgress::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SearchGuildBattleProgress";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SearchGuildBattleProgress");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SearchGuildBattleProgress>();
        engine::Ref<SearchGuildBattleProgress> self(w);
        w->search = P::Label(body, "Search");
        w->complete = P::Label(body, "Complete");
        w->buttonContainer = P::Object(body, "ButtonContainer");
        widgets::Button* okButton = P::Button(w->buttonContainer.get(), "ButtonOK", [self] {
            if (SearchGuildBattleProgress* p = self.get()) p->OnClick_Close();
        });
        w->ok = P::Label(okButton->gameObject(), "Label");
        return go;
    });
}

void SearchGuildBattleProgress::Show() {
    GameManager::Instance()->pause = true;
    progressCount = 0;
    sumTime = 0;
    isShow = true;
    defaultMessage = Locale::Text("대전할 길드를 검색 중 입니다.");
    P::SetText(ok, Locale::Text("확인"));
    P::SetText(complete, "");
    // DoComplete hides this label, so a window shown again needs it back on.
    if (widgets::Label* l = search.get()) l->gameObject()->SetActive(true);
    P::SetActive(buttonContainer, false);
    // Runs last because it reads defaultMessage and progressCount, both set above.
    UpdateSearchString();
}

void SearchGuildBattleProgress::UpdateSearchString() {
    P::SetText(search, Format::Str("{0}{1}", defaultMessage, std::string(static_cast<size_t>(progressCount), '.')));
}

void SearchGuildBattleProgress::DoComplete(const std::string& message) {
    P::SetText(complete, message);
    // Hiding the label also ends the animation, since FixedUpdate returns early when it is
    // inactive.
    if (widgets::Label* l = search.get()) l->gameObject()->SetActive(false);
    P::SetActive(buttonContainer, true);
}

void SearchGuildBattleProgress::OnClick_Close() {
    SoundManager::PlayButtonClick();
    DoClose();
}

void SearchGuildBattleProgress::DoClose() {
    isShow = false;
    GameManager::Instance()->pause = false;
    CloseOwnMessageBox(eMessageBoxType::SearchGuildBattleProgress, eMessageBoxResult::Close);
}

void SearchGuildBattleProgress::FixedUpdate() {
    const widgets::Label* label = search.get();
    if (!GameManager::inited || !isShow || !label || !label->gameObject()->activeSelf()) return;
    // The call that reaches the limit only adds time; the next one changes the dots. With steps of
    // 0.2 s the sum goes 0.2, 0.4, and the third call acts, dropping the excess.
    if (sumTime < DOT_SECONDS) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    // Counts 0 to 5 and wraps: at 5 dots, 6 > MAX_DOTS gives 0. The count stays non-negative, as
    // the size_t cast in UpdateSearchString needs.
    progressCount = progressCount + 1 > MAX_DOTS ? 0 : progressCount + 1;
    sumTime = 0;
    UpdateSearchString();
}
