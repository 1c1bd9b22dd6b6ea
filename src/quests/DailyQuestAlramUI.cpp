/*
 * Shows today's daily quest as a blinking side notice and keeps it in step with the quest. The
 * parts are settled when the component is attached; Show redraws them and opens the notice if
 * nothing forbids it. While it is open, FixedUpdate blinks the icon, redraws every 60 frames and
 * closes the notice when a condition for it falls away. The quest is looked up through DataManager
 * on each use, so no pointer to it is stored.
 */
#include "quests/DailyQuestAlramUI.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "ui/SystemUtil.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// Null while there is no user data; callers test for it before reading.
const DailyQuestInfo* Quest() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->dailyQuestData.dailyQuestInfo : nullptr;
}

void SetIcon(widgets::Sprite* s, const char* sprite, int width, int height) {
    if (!s) return;
    s->SetSpriteName(sprite);
    s->SetDimensions(width, height);
}

}  // namespace

DailyQuestAlramUI* DailyQuestAlramUI::Build(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("DailyQuestAlramUI", parent);
    return holder->AddComponent<DailyQuestAlramUI>();
}

// A `main` set by the scene keeps its parts; a missing one has all four references filled from
// SideNotices. The touch handler holds a Ref and tests it, so a touch after this object is gone
// does nothing.
void DailyQuestAlramUI::MakeMissingParts() {
    if (!main) {
        engine::Ref<DailyQuestAlramUI> self(this);
        const SideNotices::Parts parts = SideNotices::MakeParts(gameObject(), [self] {
            if (DailyQuestAlramUI* n = self.get()) n->OnClick_Item();
        });
        main = parts.main;
        contentContainer = parts.content;
        icon = parts.icon;
        title = parts.title;
    }
    SideNotices::Register(eSideNotice::DailyQuest, main.get());
    SideNotices::RestWhileHidden(this, main.get(), &DailyQuestAlramUI::SetCallbackIdle);  // the step does nothing then
}

// Without a stored value the default 1 applies, so the notice starts enabled.
// DailyQuestUI::OnClick_Toggle writes the same key.
bool DailyQuestAlramUI::IsOptionOn() { return engine::Settings::GetInt(Util::GetServerKey() + OPTION_KEY, 1) == 1; }

bool DailyQuestAlramUI::MustStayHidden() const {
    const DailyQuestInfo* quest = Quest();
    return !MissionManager::CompletedAllMission() || SideNotices::IsShow(eSideNotice::CompleteResearch) ||
           (quest && quest->IsCompleted());
}

// The redraw comes before the early returns, so a call while the notice is already open still
// brings title and icon up to date, as after DailyQuestInfo::DoGetReward has moved to the next
// step.
void DailyQuestAlramUI::Show() {
    UpdateInfo();
    if (IsShow()) return;
    if (MustStayHidden() || !IsOptionOn()) return;
    if (engine::GameObject* m = main.get()) m->SetActive(true);
}

void DailyQuestAlramUI::Hide() {
    if (engine::GameObject* m = main.get()) m->SetActive(false);
}

bool DailyQuestAlramUI::IsShow() const {
    const engine::GameObject* m = main.get();
    return m && m->activeSelf();
}

// The first call draws the plain icon even when a step is claimable, then queues a second call one
// second later, which can switch to the reward icon. Every call also restarts the blink from zero.
void DailyQuestAlramUI::UpdateInfo() {
    const DailyQuestInfo* quest = Quest();
    const bool claimable = quest && quest->CanGetReward();
    widgets::Sprite* s = icon.get();
    if (!inited) {
        inited = true;
        SetIcon(s, "quest", 14, 34);
        if (claimable) {
            engine::Ref<DailyQuestAlramUI> self(this);
            Invoke("DailyQuestAlramUI.UpdateInfo", 1.0f, [self] {
                if (DailyQuestAlramUI* n = self.get()) n->UpdateInfo();
            });
        }
    } else if (claimable) {
        if (s) s->SetColor({1, 1, 1, 1});
        SetIcon(s, "quest_reward", 19, 33);
    } else {
        SetIcon(s, "quest", 14, 34);
    }
    inverseEffect = false;
    sumTime = 0;
    if (s) s->gameObject()->transform().SetLocalScale({1, 1, 1});
    if (widgets::Label* l = title.get()) l->SetText(quest ? quest->GetDailyQuestTitle() : "");
}

void DailyQuestAlramUI::ShowShowContent(bool show) {
    if (engine::GameObject* c = contentContainer.get()) c->SetActive(show);
}

void DailyQuestAlramUI::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Archivement);
}

void DailyQuestAlramUI::FixedUpdate() {
    if (!GameManager::inited || GameManager::Instance()->IsPause() || !IsShow() || SystemUtil::IsPowerSavingMode()) return;
    // These conditions can change without a call to this class, so they are tested at each step.
    // Nothing here reopens the notice afterwards; that takes a new call to Show.
    if (MustStayHidden()) {
        Hide();
        return;
    }
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
    if (engine::Time::frameCount() % 60 == 0) UpdateInfo();
}
