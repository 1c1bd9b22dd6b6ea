/*
 * Keeps a gift button's countdown and asks the server before a gift is opened. Init fetches the
 * last gift time; UpdateProgress turns it into the fill and the text, at first on the reply and
 * then from the fixed step. The fill doubles as the state: a touch counts only at exactly 0. An
 * accepted request restarts the countdown from the current time and opens the gift window.
 */
#include "store/EventGift.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

void EventGift::Build(engine::GameObject* parent) {
    EventGift* gift = Instance();
    engine::GameObject* root = engine::GameObject::Create("EventGift", parent);
    gift->main = root;
    root->AddComponent<widgets::TouchBox>();
    gift->button = root->AddComponent<widgets::Button>();
    engine::Ref<EventGift> self(gift);
    gift->button->onClick.push_back([self] {
        if (EventGift* g = self.get()) g->OnClick_Gift();
    });
    gift->progress = engine::GameObject::Create("Progress", root)->AddComponent<widgets::Sprite>();
    gift->leftTime = engine::GameObject::Create("LeftTime", root)->AddComponent<widgets::Label>();
    // Under the top row's profile, clear of the right menu's row when it slides open; the countdown's fill
    // over the button and its time under it.
    namespace L = widgets::Layout;
    root->AddComponent<widgets::Sprite>();
    L::Place(root, {-300, -250}, {90, 90});
    L::Place(gift->progress->gameObject(), {0, 0}, {90, 90});
    L::Place(gift->leftTime->gameObject(), {0, -60}, {120, 30});
}

void EventGift::Init() {
    // Full means unavailable, so touches are ignored until the reply has been worked into the
    // fill.
    if (widgets::Sprite* fill = progress.get()) fill->SetFillAmount(1);
    if (widgets::Label* label = leftTime.get()) label->SetText("");
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestLastGetGiftDate);
}

void EventGift::Hide() {
    if (engine::GameObject* m = main.get()) m->SetActive(false);
}

const std::string& EventGift::DueTime() {
    // A new lastGetDate differs from dueFrom_ and forces a fresh calculation, so no one has to
    // clear the kept value.
    if (dueKept_ && dueFrom_ == giftInfo.lastGetDate) return due_;
    due_ = Util::GetAddSecTime(giftInfo.lastGetDate, GIFT_DELAY);
    dueKept_ = giftInfo.lastGetDate != " ";
    dueFrom_ = giftInfo.lastGetDate;
    return due_;
}

void EventGift::UpdateProgress() {
    widgets::Sprite* fill = progress.get();
    widgets::Label* label = leftTime.get();
    auto set = [&](float amount, const std::string& text) {
        if (fill) fill->SetFillAmount(amount);
        if (label) label->SetText(text);
    };
    if (giftInfo.lastGetDate.empty()) return set(1, "");
    const std::string now = Util::Now();
    // With the last gift one hour ago, 7200 of 10800 seconds remain and the fill is about 0.67;
    // from three hours on it is 0.
    const int64_t remain = Util::GetDiffSec(DueTime(), now);
    if (Util::GetDiffHour(now, giftInfo.lastGetDate) < 3 && remain > 0)
        return set(static_cast<float>(remain) / static_cast<float>(GIFT_DELAY),
                   Format::Str("{0}\r\n{1}", Util::GetRemainTimeInfoTextType3(remain), Locale::Text("남음")));
    set(0, "");
}

void EventGift::FixedUpdate() {
    const engine::GameObject* m = main.get();
    // The display is refreshed on one frame in sixty, and not at all while the button is hidden.
    if (!GameManager::inited || !m || !m->activeInHierarchy() || engine::Time::frameCount() % 60 != 0) return;
    UpdateProgress();
}

void EventGift::OnClick_Gift() {
    const widgets::Sprite* fill = progress.get();
    if (!fill || fill->fillAmount() != 0.0f) return;
    SoundManager::PlayButtonClick();
    // Button and indicator stay in this state until OnResult handles RequestCheckCanGetGift, which
    // restores both on success and on failure.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(false);
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestCheckCanGetGift);
}

void EventGift::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::RequestLastGetGiftDate) {
        if (result != eServerResult::OK) return;  // the button stays unavailable for the run
        // A reply of another shape leaves giftInfo as it was; while its date is empty, the fill
        // stays at 1.
        if (const auto* reply = WWWRecord<LastGetGiftDate>(data)) giftInfo = *reply;
        UpdateProgress();
        return;
    }
    if (apiType != eServerAPIType::RequestCheckCanGetGift) return;
    // Only the server's own "OK" grants a gift: a refusal or a broken reply gives none.
    if (result == eServerResult::OK && WWWText(data) == "OK") {
        // Set locally, so the three hours start now without a second request for the date.
        giftInfo.lastGetDate = Util::Now();
        UpdateProgress();
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GetEventGift);
    } else {
        Toast::Show(eToastType::NormalMessage, eToastMessage::OccurError, 2.3f);
    }
    if (widgets::Button* b = button.get()) b->SetIsEnabled(true);
    LoadingManager::Instance()->SetShowIndicator(false);
}
