/*
 * Keeps the beginner mission bar in step with the player's mission data and carries out the calls
 * by which screens complete, guide, hide or pass missions. The object holds only currentMissionID_
 * and looks the MissionInfo up again through Mission() at each use. DoUpdateInfo picks the current
 * mission, so it must run before the guide or a touch can find one. Completing marks the mission
 * at once, then delayed calls redraw the bar and start the guide. FixedUpdate animates the icon
 * from the mission's state at that step.
 */
#include "quests/MissionManager.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/GuideManager.h"
#include "quests/MissionData.h"
#include "quests/SelectArrow.h"
#include "server/AccountRecords.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using M = eMissionID;

constexpr int kBeginnerPvPStage = 300;  // a player this far up the ladder has no need of the beginner match

// Points into the live user data, so callers fetch it for each use and test for null, which means
// there is no user data.
MissionData* Missions() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->missionData : nullptr;
}

bool AnyHeroPromoted() {
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user) return false;
    for (const UserCharacterInfo* hero : user->userCharacterData.GetAllCharacterList())
        if (hero && hero->grade > 1) return true;
    return false;
}

}  // namespace

// From here on the statics find this bar through Current(); a bar that awakes later takes its
// place.
void MissionManager::Awake() { live_ = this; }

// ---- the table of tabs and guide pages

eMainManu MissionManager::GetMissionTab(eMissionID mission) {
    // Max makes callers skip both the arrow and the menu; StageClear, for one, has no tab and ends
    // there.
    switch (mission) {
        case M::QuestOpen:
        case M::SetQuestAuto:
        case M::ReQuestOpen:
        case M::ReSetQuestAuto: return eMainManu::Quest;
        case M::HeroLevelUp:
        case M::Rebirth:
        case M::HeroReinforce:
        case M::HeroSkillLevelUp:
        case M::HeroPromote:
        case M::HeroPurchase:
        case M::HeroFormation:
        case M::HeroAutoLevelUp: return eMainManu::Hero;
        case M::AutoEquipItem:
        case M::RuneEquip:
        case M::ItemExtract:
        case M::ItemReinforce: return eMainManu::Inventory;
        case M::DungeonClear:
        case M::BeginnerPvP: return eMainManu::PvP;
        case M::ArtifactPurchase:
        case M::ArtifactAllocate: return eMainManu::Artifact;
        case M::FreeGameSpeedUse: return eMainManu::Store;
        default: return eMainManu::Max;
    }
}

// callByTouch matters only while QuestOpen is in progress: the automatic start gives Welcome1, a
// touch goes straight to QuestOpen1. Max tells DoShowQuestGuide to show nothing, as for a null
// mission, a finished StageClear or a mission without a case here.
eGuideStep MissionManager::GetGuideStep(const MissionInfo* mission, bool callByTouch) {
    using S = eGuideStep;
    if (!mission) return S::Max;
    const bool inProgress = mission->IsInProgress();
    switch (mission->missionID) {
        case M::QuestOpen: return inProgress ? (callByTouch ? S::QuestOpen1 : S::Welcome1) : S::QuestOpenComplete1;
        case M::SetQuestAuto: return inProgress ? S::AutoQuest1 : S::AutoQuestComplete1;
        case M::HeroLevelUp: return inProgress ? S::HeroLevelUp1 : S::HeroLevelUpComplete1;
        case M::StageClear: return inProgress ? S::StageClear1 : S::Max;
        default: return S::Max;
    }
}

// ---- statics

MissionInfo* MissionManager::Mission() const {
    MissionData* missions = Missions();
    return missions && currentMissionID_ != M::Max ? missions->Find(currentMissionID_) : nullptr;
}

MissionInfo* MissionManager::GetCurrentMission() {
    const MissionManager* m = Current();
    return m ? m->Mission() : nullptr;
}

// A completed mission awaiting its claim gives Max here although GetCurrentMission() still returns
// it, so a screen that tests for its mission id does not complete it twice.
eMissionID MissionManager::GetCurrentMissionID() {
    const MissionInfo* mission = GetCurrentMission();
    return mission && mission->IsInProgress() ? mission->missionID : M::Max;
}

// Null also comes back without a bar and before DoInit has set currentMissionID_, so the answer is
// true then as well.
bool MissionManager::CompletedAllMission() { return GetCurrentMission() == nullptr; }

bool MissionManager::CanPassableQuest() {
    const MissionManager* m = Current();
    return m && m->canPassQuest;
}

void MissionManager::Init() { Instance()->DoInit(); }

void MissionManager::UpdateInfo() {
    if (MissionManager* m = Current()) m->DoUpdateInfo();
}

void MissionManager::SetCompleteCurrentMission(bool showToolTip) {
    if (MissionManager* m = Current()) m->DoSetComplete(showToolTip);
}

void MissionManager::ShowQuestGuide() {
    if (MissionManager* m = Current()) m->DoShowQuestGuide(false);
}

void MissionManager::ShowQuestGuide(bool /*callByTouch*/) {
    if (MissionManager* m = Current()) m->DoShowQuestGuide(true);
}

void MissionManager::Hide() {
    if (MissionManager* m = Current())
        if (engine::GameObject* bar = m->main.get()) bar->SetActive(false);
}

void MissionManager::ShowShowContent(bool show) {
    if (MissionManager* m = Current())
        if (engine::GameObject* content = m->contentContainer.get()) content->SetActive(show);
}

// The data is passed even without a bar. Clearing currentMissionID_ makes Mission() null at once,
// so the icon animation stops and CompletedAllMission() turns true without waiting for
// DoUpdateInfo.
void MissionManager::PassAllMission() {
    if (MissionData* missions = Missions()) missions->PassAllMission();
    if (MissionManager* m = Current()) m->currentMissionID_ = M::Max;
    Hide();
    GuideManager::SetHide();
    SelectArrow::DoHide();
}

// ---- the bar

void MissionManager::DoInit() {
    // Must come first: the guide and the Mission() test below read the currentMissionID_ set here.
    DoUpdateInfo();
    DoShowQuestGuide(false);
    if (Mission()) {
        if (engine::GameObject* bar = main.get()) bar->SetActive(true);
        // Whether the mission window may offer passing them all is the game server's to say.
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CheckPassableQuest);
    }
}

void MissionManager::DoUpdateInfo() {
    MissionData* missions = Missions();
    MissionInfo* mission = missions ? missions->GetCurrentMission() : nullptr;
    // Set before the checks below, because DoSetComplete finds its mission through this id.
    currentMissionID_ = mission ? mission->missionID : M::Max;
    if (!mission) {
        SelectArrow::DoHide();
        if (engine::GameObject* bar = main.get()) bar->SetActive(false);
        return;
    }
    if (mission->missionID == M::FreeGameSpeedUse) mission->completed = true;  // done as soon as it is current

    if (mission->IsInProgress()) {
        if (widgets::Sprite* s = icon.get()) {
            s->SetSpriteName("quest");
            s->SetDimensions(14, 34);
        }
        RestartAnimation();
        if (widgets::Label* l = title.get()) l->SetText(mission->GetTitle());
        Reanchor();
        // A goal met before its mission came up is completed on the spot. DoSetComplete schedules
        // another DoUpdateInfo, which draws the claimable bar, so the arrow is skipped here.
        if (mission->missionID == M::HeroPromote && AnyHeroPromoted()) {
            DoSetComplete(true);
            return;
        }
        if (mission->missionID == M::BeginnerPvP) {
            const UserData* user = DataManager::Instance()->userData.get();
            // A cleared stage of 300 completes the mission, 299 leaves it to be played.
            if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= kBeginnerPvPStage) {
                DoSetComplete(true);
                return;
            }
        }
        const eMainManu tab = GetMissionTab(mission->missionID);
        if (tab != eMainManu::Max) MainMenu::Instance()->ShowArrow(tab);
        return;
    }

    SelectArrow::DoHide();
    if (widgets::Sprite* s = icon.get()) {
        // The blink may have left the icon partly transparent, and the pulse changes only its
        // scale, so full white is restored here.
        s->SetColor(engine::Color::white());
        s->SetSpriteName("quest_reward");
        s->SetDimensions(19, 33);
    }
    RestartAnimation();
    if (widgets::Label* l = title.get())
        l->SetText(Format::Str("[{0}] {1}", Locale::Text("완료"), mission->GetTitle()));
    Reanchor();
}

// Marks the mission and leaves the bar and guide to two delayed calls, the redraw at 0.1 s ahead
// of the guide at 0.3 s. The mission counts as completed by then, so the guide takes the
// completion page where there is one. Without a current mission nothing happens.
void MissionManager::DoSetComplete(bool showToolTip) {
    MissionInfo* mission = Mission();
    if (!mission) return;
    mission->completed = true;
    if (showToolTip) Toast::Show(eToastType::NormalMessage, Locale::Text("미션을 완료했습니다. 보상을 받으세요."), 0, 2.3f);
    // The delayed calls may find the bar gone, so they hold a Ref and test it instead of using
    // this.
    engine::Ref<MissionManager> self(this);
    Invoke("UpdateInfo", REFRESH_DELAY, [self] {
        if (MissionManager* m = self.get()) m->DoUpdateInfo();
    });
    Invoke("ShowQuestGuide", GUIDE_DELAY, [self] {
        if (MissionManager* m = self.get()) m->DoShowQuestGuide(false);
    });
}

void MissionManager::DoShowQuestGuide(bool callByTouch) {
    const eGuideStep step = GetGuideStep(Mission(), callByTouch);
    if (step != eGuideStep::Max) GuideManager::Show(step);
}

// An interrupted pulse would otherwise leave the icon enlarged, since the blink changes only its
// colour.
void MissionManager::RestartAnimation() {
    inverseEffect = false;
    sumTime = 0;
    if (widgets::Sprite* s = icon.get()) s->transform().SetLocalScale({1, 1, 1});
}

void MissionManager::Reanchor() {
    if (widgets::Sprite* f = frame.get()) f->UpdateAnchors();
    if (widgets::Sprite* s = icon.get()) s->UpdateAnchors();
}

// A claimable mission opens its window and stops there; one in progress shows its guide as a touch
// does, then opens its tab if it has one.
void MissionManager::OnClick_Item() {
    if (CharacterInventoryUI::IsShow()) return;
    SoundManager::PlayButtonClick();
    const MissionInfo* mission = Mission();
    if (!mission) return;
    if (mission->IsClaimable()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::Mission);
        return;
    }
    DoShowQuestGuide(true);
    const eMainManu tab = GetMissionTab(mission->missionID);
    if (tab != eMainManu::Max) MainMenu::Instance()->ShowMenu(tab, false);
}

// Acts whichever way the mission window was answered. A mission still waiting for its claim gives
// Max and ends here; only SetQuestAuto and HeroLevelUp, when in progress, start their guide from
// this point.
void MissionManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::Mission) return;
    const eMissionID current = GetCurrentMissionID();
    if (current != M::SetQuestAuto && current != M::HeroLevelUp) return;
    engine::Ref<MissionManager> self(this);
    Invoke("ShowQuestGuide", GUIDE_AFTER_WINDOW_DELAY, [self] {
        if (MissionManager* m = self.get()) m->DoShowQuestGuide(false);
    });
}

void MissionManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // A failed call leaves canPassQuest as it was, which is false from the start.
    if (apiType != eServerAPIType::CheckPassableQuest || result != eServerResult::OK) return;
    if (const auto* reply = WWWRecord<CheckQuestPassableInfoClass>(data)) canPassQuest = reply->canQuestPass;
}

void MissionManager::FixedUpdate() {
    if (!GameManager::inited || !main || GameManager::Instance()->IsPause()) return;
    const MissionInfo* mission = Mission();
    if (!mission) return;
    const bool claimable = mission->IsClaimable();
    // The span is chosen before the clamp because a mission can turn claimable in mid-blink: a
    // sumTime of 0.45 is then cut to 0.4, so the fraction given to the curve stays within 0 and 1.
    time = claimable ? SCALE_ANI_TIME : ANI_TIME;
    sumTime = engine::Mathf::Clamp(sumTime + engine::Time::deltaTime(), 0, time);
    // Runs the curve forward, then backward: 0.1 s into a 0.5 s blink gives 0.2 on the way out and
    // 0.8 on the way back.
    v = curve.Evaluate(inverseEffect ? (time - sumTime) / time : sumTime / time);
    if (widgets::Sprite* s = icon.get()) {
        if (claimable) {
            // A curve value of 0.5 gives a scale of 1.05.
            const float scale = 1 + 0.1f * v;
            s->transform().SetLocalScale({scale, scale, scale});
        } else {
            s->SetColor({1, 1, 1, v});
        }
    }
    if (sumTime >= time) {
        sumTime = 0;
        inverseEffect = !inverseEffect;
    }
}
