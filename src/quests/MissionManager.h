#pragma once
// The beginner mission bar: the current mission's icon and title at the top right of the main screen. An
// in-progress mission blinks its icon and points the guide arrow at the mission's tab; a completed one
// pulses and reads "[완료] title", and a touch opens the mission window where it is claimed. Once every
// mission is claimed the bar stays hidden and CompletedAllMission() is true.
//
// The screens of every subsystem drive the missions through the statics:
//   if (MissionManager::GetCurrentMissionID() == eMissionID::RuneEquip) {   // only while it is to be done
//       SelectArrow::DoHide();
//       MissionManager::SetCompleteCurrentMission(true);
//   }
// They answer "no mission" while the scene has no bar (before the game scene, in tests without it).
#include "core/Singleton.h"
#include "core/eMainManu.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "quests/eGuideStep.h"
#include "quests/eMissionID.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

class MissionInfo;
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class MissionManager : public SingletonMono_Destroyable<MissionManager>, public iMessageBox, public iWWWResult {
public:
    static constexpr float ANI_TIME = 0.5f;        // blink period of a mission in progress
    static constexpr float SCALE_ANI_TIME = 0.4f;  // pulse period of a claimable mission
    static constexpr float REFRESH_DELAY = 0.1f;   // the bar redraws this long after a completion
    static constexpr float GUIDE_DELAY = 0.3f;     // and the guide starts this long after it
    static constexpr float GUIDE_AFTER_WINDOW_DELAY = 0.5f;

    engine::Ref<widgets::Sprite> icon, frame;
    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> main;              // the whole bar
    engine::Ref<engine::GameObject> contentContainer;  // shown with the top-right menu
    engine::AnimationCurve curve;
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    float time = ANI_TIME;
    bool canPassQuest = false;  // the game server allows passing every mission

    // ---- what the rest of the game calls
    static MissionManager* Current() { return live_.get(); }
    static void Init();  // the first stage's start: the bar, its mission and its guide
    static void UpdateInfo();
    static eMissionID GetCurrentMissionID();  // Max unless a mission is current and still in progress
    static void SetCompleteCurrentMission(bool showToolTip);
    static bool CompletedAllMission();
    static void PassAllMission();
    static bool CanPassableQuest();
    static void ShowQuestGuide();
    static void ShowQuestGuide(bool callByTouch);
    static void Hide();
    static void HideMissionBar() { Hide(); }
    static void ShowShowContent(bool show);
    // The current mission, in progress or claimable; null when none.
    static MissionInfo* GetCurrentMission();
    // The tab that serves a mission; Max for none.
    static eMainManu GetMissionTab(eMissionID mission);
    // The first guide page for the current mission; Max for none.
    static eGuideStep GetGuideStep(const MissionInfo* mission, bool callByTouch);

    // ---- the bar's own handlers
    void OnClick_Item();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void Awake() override;
    void FixedUpdate() override;  // the icon's blink or pulse

private:
    void DoInit();
    void DoUpdateInfo();
    void DoSetComplete(bool showToolTip);
    void DoShowQuestGuide(bool callByTouch);
    void RestartAnimation();
    void Reanchor();
    MissionInfo* Mission() const;
    eMissionID currentMissionID_ = eMissionID::Max;  // the current mission's id; Max for none
    static inline engine::Ref<MissionManager> live_;
};
