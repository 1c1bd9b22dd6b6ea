/*
 * Takes the rating reminder from the stored date to the notice, on to the window and back to a new
 * date. Init reads the date and lets FixedUpdate run; FixedUpdate finds the prompt due, counts the
 * play time, shows the notice and blinks it. A tap hides the notice and opens the window, whose
 * answer comes back through OnResult and sets the next date. needToShowReview, reviewDate and
 * sumTimeForPopup carry the state between these steps, so a change to one has to leave the others
 * fitting.
 */
#include "social/ReviewUI.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "ui/SystemUtil.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

ReviewUI* ReviewUI::Build(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("ReviewUI", parent);
    return holder->AddComponent<ReviewUI>();
}

ReviewUI* ReviewUI::Current() { return current.get(); }

// Sets `current` first, since the statics depend on it. The notice's parts are made only while
// `main` is unset, but the notice is registered either way, because IsShow asks SideNotices for it
// by kind.
void ReviewUI::MakeMissingParts() {
    current = engine::Ref<ReviewUI>(this);
    if (!main) {
        engine::Ref<ReviewUI> self(this);
        const SideNotices::Parts parts = SideNotices::MakeParts(gameObject(), [self] {
            if (ReviewUI* n = self.get()) n->OnClick_Item();
        });
        main = parts.main;
        contentContainer = parts.content;
        icon = parts.icon;
        title = parts.title;
    }
    SideNotices::Register(eSideNotice::Review, main.get());
}

void ReviewUI::ReadReviewDate() {
    reviewDate = engine::Settings::GetString(REVIEW_DATE_KEY, "");
    // A stored text that does not read as a time counts as never set: the prompt is due.
    if (!Util::ReadTimeText(reviewDate, REVIEW_DATE_KEY)) reviewDate.clear();
}

void ReviewUI::Init() {
    ReviewUI* r = Current();
    if (!r) return;
    r->ReadReviewDate();
    r->inited = true;
}

bool ReviewUI::IsShow() { return SideNotices::IsShow(eSideNotice::Review); }

void ReviewUI::Show() {
    ReviewUI* r = Current();
    // A refusal here leaves needToShowReview set, while FixedUpdate has already put its count back
    // to 0, so with a system message up the next try comes after another full SHOW_TIME.
    if (!r || !MissionManager::CompletedAllMission() || SideNotices::IsShow(eSideNotice::SystemMessage)) return;
    if (engine::GameObject* m = r->main.get()) m->SetActive(true);
    if (widgets::Sprite* s = r->icon.get()) {
        s->SetSpriteName("quest");
        s->SetDimensions(14, 34);
        s->gameObject()->transform().SetLocalScale({1, 1, 1});
    }
    r->inverseEffect = false;
    r->sumTime = 0;
    if (widgets::Label* l = r->title.get()) l->SetText(Locale::Text("게임은 재밌게 하고 계신가요?"));
    r->UpdatePosition();
}

void ReviewUI::Hide() {
    ReviewUI* r = Current();
    if (!r) return;
    if (engine::GameObject* m = r->main.get()) m->SetActive(false);
    r->needToShowReview = false;
}

void ReviewUI::ShowShowContent(bool show) {
    ReviewUI* r = Current();
    if (engine::GameObject* c = r ? r->contentContainer.get() : nullptr) c->SetActive(show);
}

void ReviewUI::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Review);
    Hide();
}

void ReviewUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::Review) return;
    // Written first and then read back through ReadReviewDate, so the due check in FixedUpdate
    // works from the new date at once.
    engine::Settings::SetString(REVIEW_DATE_KEY,
                                Util::GetAddDayTime(result == eMessageBoxResult::Confirm ? RATED_DAYS : LATER_DAYS));
    ReadReviewDate();
    sumTimeForPopup = 0;
    // Nothing is due after an answer, even when the prompt fell due again while the window was open.
    needToShowReview = false;
}

void ReviewUI::UpdatePosition() {
    // The sum indexes mainPos, which has three places, so it must stay within 0 to 2. With the
    // attendance notice and a system message both up it is 1 + 1 = 2, and the notice sits at y
    // -140.
    int others = SideNotices::AnyShown({eSideNotice::Attendance, eSideNotice::CompleteResearch, eSideNotice::DailyQuest});
    others += SideNotices::IsShow(eSideNotice::SystemMessage);
    if (engine::GameObject* m = main.get()) m->transform().SetLocalPosition(mainPos[others]);
}

void ReviewUI::FixedUpdate() {
    // The missions first: while one is open (most of a new player's play) nothing else needs asking.
    if (!inited || !GameManager::inited || !MissionManager::CompletedAllMission() || GameManager::Instance()->IsPause() ||
        SystemUtil::IsPowerSavingMode())
        return;
    // While hidden, wait for the prompt to fall due and then for the play time. The date is looked
    // at only while nothing is due yet; an empty one makes the prompt due at once.
    if (!IsShow()) {
        if (needToShowReview) {
            sumTimeForPopup += engine::Time::deltaTime();
            if (sumTimeForPopup >= SHOW_TIME) {
                sumTimeForPopup = 0;
                Show();
            }
        } else if (reviewDate.empty()) {
            needToShowReview = true;
        } else if (engine::Time::frameCount() % DUE_CHECK_FRAMES == 0) {
            needToShowReview = Util::GetDiffDay(reviewDate) > 0;
        }
        return;
    }
    UpdatePosition();
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
}
