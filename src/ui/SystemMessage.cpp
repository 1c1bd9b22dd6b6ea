/*
 * Runs a small banner that announces a system popup and opens it on touch. Show stores its six
 * values, activates the banner and picks a title by kind; the stored values are handed on
 * unchanged when OnClick_Item opens the full popup. FixedUpdate keeps the position, the blink and
 * the countdown up to date while the game runs and the banner is active. The banner's own active
 * flag records whether a message is showing, and IsShow and UpdatePos both read it.
 */
#include "ui/SystemMessage.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "quests/MissionManager.h"
#include "server/SystemPopupManager.h"
#include "social/ReviewUI.h"
#include "ui/SideNotices.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

void SystemMessage::MakeMissingParts() {
    if (!main) {
        engine::GameObject* banner = engine::GameObject::Create("Main", gameObject());
        main = banner;
        // The whole banner is its touch.
        banner->AddComponent<widgets::Sprite>()->SetDimensions(240, 60);
        banner->AddComponent<widgets::TouchBox>();
        banner->AddComponent<widgets::Button>()->onClick.push_back([self = engine::Ref<SystemMessage>(this)] {
            if (SystemMessage* m = self.get()) m->OnClick_Item();
        });
        icon = engine::GameObject::Create("Icon", banner)->AddComponent<widgets::Sprite>();
        titleLabel = engine::GameObject::Create("Title", banner)->AddComponent<widgets::Label>();
        contentContainer = engine::GameObject::Create("Content", banner);
        banner->SetActive(false);
    }
    // Done for a banner set by the scene too, so it stands outside the block above.
    SideNotices::Register(eSideNotice::SystemMessage, main.get());
    SideNotices::RestWhileHidden(this, main.get(), &SystemMessage::SetCallbackIdle);  // the step does nothing then
}

void SystemMessage::Show(eSystemPopupType popupType, const std::string& titleText, const std::string& contentText,
                         const std::string& buttonText, const std::string& start, const std::string& finish) {
    popup = popupType;
    title = titleText;
    content = contentText;
    button = buttonText;
    startTime = start;
    finishTime = finish;
    UpdateInfo();
    // Activated before the UpdatePos at the end, which returns at once for an inactive banner.
    if (engine::GameObject* banner = main.get()) banner->SetActive(true);
    widgets::Label* label = titleLabel.get();
    switch (popup) {
        case eSystemPopupType::Custom: {
            // An empty look-up result falls back to the text as it came, so titleText may be a key
            // or plain words.
            std::string localised = Locale::Text(titleText);
            if (label) label->SetText(localised.empty() ? titleText : localised);
            break;
        }
        case eSystemPopupType::Notice:
            if (label) label->SetText(Locale::Text("공지사항"));
            break;
        case eSystemPopupType::ShallUpdate:
            if (label) label->SetText(Locale::Text("업데이트 안내"));
            break;
        case eSystemPopupType::NewDownload:
            if (label) label->SetText(Locale::Text("새 앱 출시 안내"));
            break;
        case eSystemPopupType::PrepareServerMaintance: UpdateTitle(); break;
        default: break;  // the title stays as it was
    }
    UpdatePos();
}

void SystemMessage::UpdateInfo() {
    inverseEffect = false;
    sumTime = 0;
}

void SystemMessage::UpdatePos() {
    engine::GameObject* banner = main.get();
    if (!banner || !banner->activeSelf()) return;
    using N = eSideNotice;
    // Unfinished missions or one of the four side notices are enough to select mainPos[1]; only
    // when neither applies does the banner use mainPos[0]. FixedUpdate checks again on each step,
    // so the banner moves as notices come and go.
    const bool lowered = !MissionManager::CompletedAllMission() ||
                         SideNotices::AnyShown({N::Review, N::Attendance, N::CompleteResearch, N::DailyQuest});
    if (lowered) ReviewUI::Hide();
    const engine::Vector3 p = mainPos[lowered ? 1 : 0];
    banner->transform().SetLocalPosition({p.x, p.y, 0});
}

void SystemMessage::UpdateTitle() {
    // The countdown stands still while a system popup is open, which also keeps this method from
    // opening the maintenance popup over it.
    if (popup != eSystemPopupType::PrepareServerMaintance || SystemPopupManager::isShow) return;
    const std::string remain = Util::GetRemainTimeInfoText(Util::GetDiffSec(startTime, Util::Now()));
    if (widgets::Label* label = titleLabel.get())
        label->SetText(Format::Str("{0}({1}: {2})", Locale::Text("서버 점검"), Locale::Text("남은 시간"), remain));
    if (remain == "-")  // the maintenance has begun
        SystemPopupManager::Instance()->Show(eSystemPopupType::ServerMaintance, "", "", "", "", finishTime);
}

void SystemMessage::FixedUpdate() {
    if (!GameManager::inited || GameManager::Instance()->IsPause() || !IsShow()) return;
    UpdatePos();
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
    // Every 60th frame the blink starts afresh and the remaining time is worked out again, so the
    // title can lag behind the clock by that much.
    if (engine::Time::frameCount() % 60 == 0) {
        UpdateInfo();
        UpdateTitle();
    }
}

void SystemMessage::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // Hide only switches the banner off; the stored texts and times stay and are still valid for
    // the call below.
    if (popup != eSystemPopupType::PrepareServerMaintance) Hide();  // the maintenance banner keeps counting
    SystemPopupManager::Instance()->ShowPopup(popup, title, content, button, startTime, finishTime);
}

void SystemMessage::Hide() {
    if (engine::GameObject* banner = main.get()) banner->SetActive(false);
}

bool SystemMessage::IsShow() const {
    const engine::GameObject* banner = main.get();
    return banner && banner->activeSelf();
}

void SystemMessage::ShowShowContent(bool show) {
    if (engine::GameObject* c = contentContainer.get()) c->SetActive(show);
}
