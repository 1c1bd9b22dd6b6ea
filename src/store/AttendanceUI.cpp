/*
 * Runs a blinking side notice and the touch that trades it for the attendance popup. Attaching the
 * component makes or adopts the widgets and registers the root with SideNotices, which answers the
 * visibility questions asked here. Show and UpdateInfo start a blink; the fixed step then carries
 * it on, moves the notice or hides it. Once hidden, it stays so until Show is called again.
 */
#include "store/AttendanceUI.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "quests/MissionManager.h"
#include "store/AttendanceReward.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "ui/SystemUtil.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

AttendanceUI* AttendanceUI::Build(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("AttendanceUI", parent);
    return holder->AddComponent<AttendanceUI>();
}

void AttendanceUI::MakeMissingParts() {
    // Parts set by the scene are kept; the registration below runs in both cases, since IsShow
    // asks SideNotices by kind.
    if (!main) {
        engine::Ref<AttendanceUI> self(this);
        const SideNotices::Parts parts = SideNotices::MakeParts(gameObject(), [self] {
            if (AttendanceUI* n = self.get()) n->OnClick_Item();
        });
        main = parts.main;
        contentContainer = parts.content;
        icon = parts.icon;
        title = parts.title;
    }
    SideNotices::Register(eSideNotice::Attendance, main.get());
}

bool AttendanceUI::IsShow() { return SideNotices::IsShow(eSideNotice::Attendance); }

void AttendanceUI::ShowShowContent(bool show) {
    if (engine::GameObject* c = Instance()->contentContainer.get()) c->SetActive(show);
}

void AttendanceUI::Show() {
    engine::GameObject* m = main.get();
    // A refused call leaves no mark, so the notice does not appear by itself when the condition
    // clears.
    if (!m || !MissionManager::CompletedAllMission() ||
        SideNotices::AnyShown({eSideNotice::Review, eSideNotice::CompleteResearch}))
        return;
    m->SetActive(true);
    UpdateInfo();
}

void AttendanceUI::Hide() {
    if (engine::GameObject* m = main.get()) m->SetActive(false);
}

void AttendanceUI::UpdateInfo() {
    if (widgets::Sprite* s = icon.get()) {
        s->SetSpriteName("quest");
        s->SetDimensions(14, 34);
        s->gameObject()->transform().SetLocalScale({1, 1, 1});
    }
    // A notice shown again starts its blink afresh instead of going on from where it was hidden.
    inverseEffect = false;
    sumTime = 0;
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("출석 보상을 받으세요."));
}

void AttendanceUI::UpdatePos() {
    engine::GameObject* m = main.get();
    if (!m || !IsShow()) return;
    const bool moved =
        SideNotices::AnyShown({eSideNotice::CompleteResearch, eSideNotice::DailyQuest, eSideNotice::SystemMessage});
    m->transform().SetLocalPosition(mainPos[moved ? 1 : 0]);
}

void AttendanceUI::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::AttendanceReward);
    Hide();
    sumTimeForPopup = 0;
}

void AttendanceUI::FixedUpdate() {
    // A pause or power saving also holds back the hiding rules below, not just the blink.
    if (!GameManager::inited || !IsShow() || GameManager::Instance()->IsPause() || SystemUtil::IsPowerSavingMode())
        return;
    if (MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::AttendanceReward) ||
        !MissionManager::CompletedAllMission() || SideNotices::IsShow(eSideNotice::SystemMessage)) {
        Hide();
        return;
    }
    // The notice stays active here with its colour and position frozen.
    if (SideNotices::AnyShown({eSideNotice::Review, eSideNotice::CompleteResearch})) return;
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
    UpdatePos();
}
