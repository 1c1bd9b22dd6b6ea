/*
 * Compares the player's total reinforce level with the required sum and either explains the
 * refusal or raises the limit behind a short progress bar. Show picks the path: a refusal shows
 * its text and button at once, while a raise starts coProcess, which fills the bar and ends in
 * ShowSuccess. The raise itself happens in Show, so the bar delays only the message.
 * beforeLimitLevel carries the old limit from Show to the success text.
 */
#include "itemui/UpgradeLimitReinforceLevel.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {
// Kept as a key and translated where it is displayed, because both the refusal and the success
// text end with it.
constexpr std::string_view kPlacedHeroesNote = Locale::Key("스테이지 배치 중인 영웅들의 S급 장비 아이템 강화 레벨 합계만 적용됩니다.");
}

void UpgradeLimitReinforceLevel::RegisterTemplate() {
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "UpgradeLimitReinforceLevel", [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "UpgradeLimitReinforceLevel");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<UpgradeLimitReinforceLevel>();
            engine::Ref<UpgradeLimitReinforceLevel> self(w);
            w->title = P::Label(body, "Title");
            w->info = P::Label(body, "Info");
            w->buttonContainer = P::Object(body, "ButtonContainer");
            widgets::Button* ok = P::Button(w->buttonContainer.get(), "Ok", [self] {
                if (UpgradeLimitReinforceLevel* s = self.get()) s->OnClick_Ok();
            });
            w->okLabel = P::Label(ok->gameObject(), "Label");
            w->progressContainer = P::Object(body, "ProgressContainer");
            w->progress = P::Sprite(w->progressContainer.get(), "Progress");
            // coProcess moves the bar through SetFillAmount, which has an effect only on a Filled
            // sprite.
            w->progress->type = widgets::Sprite::Type::Filled;
            return go;
        });
}

void UpgradeLimitReinforceLevel::Show() {
    if (info) info->gameObject()->SetActive(false);
    P::SetActive(buttonContainer, false);
    P::SetActive(progressContainer, true);
    P::SetText(okLabel, Locale::Text("확인"));
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // Must be read before IncreaseLimitReinforceLevel below, or the success text would show the
    // new level on both sides of its arrow.
    beforeLimitLevel = user->GetReinforceLimitLevel();
    const int total = user->GetTotalReinforceLevel();
    const int required = user->GetReinforceLevelForUpgradeLimitLevel();
    // Reaching the sum exactly is enough: with 500 required, a total of 499 is refused and 500
    // passes.
    if (total < required) {
        if (info) info->gameObject()->SetActive(true);
        P::SetActive(buttonContainer, true);
        P::SetActive(progressContainer, false);
        P::SetText(info, Format::Str("{0}\r\n\r\n- {1}: [A9A9A9]{2} {3}[-]\r\n- {4}: {5} {6}\r\n\r\n* {7}",
                                     Locale::Text("최대 아이템 강화 한계 레벨을 업그레이드 할 수 없습니다."),
                                     Locale::Text("현재 아이템 강화 레벨 합계"), ExtensionMethods::ToNumberFormat(total),
                                     Locale::Text("레벨"), Locale::Text("필요한 아이템 강화 레벨 합계"),
                                     ExtensionMethods::ToNumberFormat(required), Locale::Text("레벨"),
                                     Locale::Text(kPlacedHeroesNote)));
        return;
    }
    // Ends a bar left running by an earlier Show; otherwise two routines would move the same
    // sprite and each would call ShowSuccess.
    StopAllCoroutines();
    StartCoroutine(coProcess());
    // Not tied to the bar's end, so closing the window early does not cancel the raise. coProcess
    // waits at least one frame before ShowSuccess, which therefore reads the raised limit.
    user->IncreaseLimitReinforceLevel();
}

engine::Routine UpgradeLimitReinforceLevel::coProcess() {
    float t = 0;
    while (true) {
        // Drawn before the end check so that the full bar is set too. At t = 1.99 a frame of 0.03
        // s gives 2.02, clamped to 2.0; the next pass sets the fill to 1.0 and then leaves the
        // loop.
        if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(t / PROGRESS_TIME);
        if (t >= PROGRESS_TIME) break;
        co_await engine::NextFrame{};
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, PROGRESS_TIME);
    }
    ShowSuccess();
}

void UpgradeLimitReinforceLevel::ShowSuccess() {
    if (info) info->gameObject()->SetActive(true);
    P::SetActive(buttonContainer, true);
    P::SetActive(progressContainer, false);
    UserData* user = DataManager::Instance()->userData.get();
    // Read back from the player's data instead of computed from the old level, so the text shows
    // the limit actually held.
    const int after = user ? user->GetReinforceLimitLevel() : beforeLimitLevel;
    P::SetText(info, Format::Str("{0}\r\n\r\n- {1}: {2} {3} -> {4} {5}\r\n\r\n* {6}",
                                 Locale::Text("최대 아이템 강화 한계 레벨이 업그레이드 되었습니다."),
                                 Locale::Text("최대 아이템 강화 한계 레벨"), beforeLimitLevel, Locale::Text("레벨"), after,
                                 Locale::Text("레벨"), Locale::Text(kPlacedHeroesNote)));
}

void UpgradeLimitReinforceLevel::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
