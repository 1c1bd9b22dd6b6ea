/*
 * Shows, blinks and hides one side notice and leads a touch on it to the guild research. The
 * static calls look up the living notice each time and do nothing when there is none. Show resets
 * the blink state, which FixedUpdate then advances while the notice is visible.
 */
#include "guild/CompleteResearchUI.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "guild/GuildMenuResearch.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "ui/SideNotices.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

CompleteResearchUI* CompleteResearchUI::Build(engine::GameObject* parent) {
    return engine::GameObject::Create("CompleteResearchUI", parent)->AddComponent<CompleteResearchUI>();
}

CompleteResearchUI* CompleteResearchUI::Live() { return engine::FindObjectOfType<CompleteResearchUI>(true); }

void CompleteResearchUI::MakeMissingParts() {
    if (!main) {
        // The touch handler goes through a reference it checks at each touch, since the notice may
        // be gone by then.
        engine::Ref<CompleteResearchUI> self(this);
        const SideNotices::Parts parts = SideNotices::MakeParts(gameObject(), [self] {
            if (CompleteResearchUI* n = self.get()) n->OnClick_Notice();
        });
        main = parts.main;
        contentContainer = parts.content;
        icon = parts.icon;
        title = parts.title;
    }
    // Registered even when the parts already existed, because IsShow asks SideNotices and not this
    // object.
    SideNotices::Register(eSideNotice::CompleteResearch, main.get());
}

bool CompleteResearchUI::OthersInTheWay() {
    return !MissionManager::CompletedAllMission() || SideNotices::IsShow(eSideNotice::Review) ||
           SideNotices::IsShow(eSideNotice::Attendance);
}

// A call made while another notice or a mission is in the way has no effect and is not remembered.
// One made while the notice is already visible leaves its blink undisturbed.
void CompleteResearchUI::Show() {
    CompleteResearchUI* notice = Live();
    engine::GameObject* m = notice ? notice->main.get() : nullptr;
    if (!m || m->activeSelf() || OthersInTheWay()) return;
    m->SetActive(true);
    if (widgets::Sprite* s = notice->icon.get()) {
        s->SetSpriteName("quest");
        s->SetDimensions(14, 34);
        s->gameObject()->transform().SetLocalScale({1, 1, 1});
    }
    // Starts the blink from its beginning rather than where the last showing stopped.
    notice->inverseEffect = false;
    notice->sumTime = 0;
    if (widgets::Label* l = notice->title.get()) l->SetText(Locale::Text("길드 연구를 완료했습니다."));
}

void CompleteResearchUI::Hide() {
    if (CompleteResearchUI* notice = Live())
        if (engine::GameObject* m = notice->main.get()) m->SetActive(false);
}

bool CompleteResearchUI::IsShow() { return SideNotices::IsShow(eSideNotice::CompleteResearch); }

void CompleteResearchUI::ShowShowContent(bool show) {
    if (CompleteResearchUI* notice = Live())
        if (engine::GameObject* c = notice->contentContainer.get()) c->SetActive(show);
}

void CompleteResearchUI::OnClick_Notice() {
    SoundManager::PlayButtonClick();
    Hide();
    // The tab is stored before the guild area is entered, so the choice is already in the settings
    // when the research menu opens.
    engine::Settings::SetInt(GuildMenuResearch::TabKey(), GuildMenuResearch::USER_TAB);
    MainMenu::Instance()->ShowMenu(eMainManu::WorldMap, false);
    WorldMap::EnterGuild(2);
}

// Returning early freezes the blink at its last opacity; it does not hide the notice.
void CompleteResearchUI::FixedUpdate() {
    // Shown or not first: the notice is hidden nearly always, and the other tests only ask.
    if (!GameManager::inited || !IsShow() || GameManager::Instance()->IsPause() || OthersInTheWay()) return;
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user || !user->userGuildData.IsJoinedGuild()) return;
    // sumTime and inverseEffect carry the blink from step to step; the result is the icon's
    // opacity, and the title does not blink.
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
}
