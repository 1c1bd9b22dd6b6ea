#include "scenes/GuidePlayer.h"

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "quests/GuideManager.h"
#include "quests/Mission.h"
#include "quests/MissionInfo.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "engine/Debug.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Sprite.h"

namespace {

widgets::Button* EnabledButton(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return nullptr;
    auto* b = go->GetComponent<widgets::Button>();
    return b && b->isEnabled() && b->enabled() ? b : nullptr;
}

widgets::Button* FirstBelow(engine::GameObject* go) {
    for (engine::GameObject* child : go->children()) {
        if (widgets::Button* b = EnabledButton(child)) return b;
        if (child->activeInHierarchy())
            if (widgets::Button* b = FirstBelow(child)) return b;
    }
    return nullptr;
}

// The claim button of the first claimable row of the open mission window.
widgets::Button* ClaimButton() {
    engine::GameObject* window = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::Mission);
    const Mission* missions = window ? window->GetComponent<Mission>() : nullptr;
    if (!missions) return nullptr;
    for (const auto& ref : missions->missionList)
        if (MissionItem* row = ref.get(); row && row->gameObject()->activeInHierarchy() && row->CanGetReward())
            if (widgets::Button* b = row->buttonGet.get(); b && b->isEnabled()) return b;
    return nullptr;
}

}  // namespace

bool GuidePlayer::Tap(engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    widgets::Button* button = EnabledButton(target);
    if (!button) button = FirstBelow(target);
    for (engine::GameObject* up = target->transform().parent() ? target->transform().parent()->gameObject() : nullptr;
         !button && up; up = up->transform().parent() ? up->transform().parent()->gameObject() : nullptr)
        button = EnabledButton(up);
    if (!button) return false;
    Touch(button);
    return true;
}

void GuidePlayer::Touch(widgets::Button* button, bool laidOut) {
    if (widgets::Finger::Tap(button->gameObject()) == widgets::eTouchOutcome::Reached) return;
    // A control of a laid-out screen takes only a touch: one that misses is retried on a later step.
    if (laidOut) return;
    // A control on a screen that is not laid out yet takes no touch where it is drawn: until every screen
    // is, the run presses it as the touch would, and says so once per control.
    const std::string path = widgets::Finger::PathOf(button->gameObject());
    if (untouched_.insert(path).second)
        engine::Debug::Log("guide: pressed without a touch (" +
                           std::string(widgets::Describe(widgets::Finger::Check(button->gameObject()))) + "): " + path);
    button->OnClick();
}

void GuidePlayer::TouchBar() {
    MissionManager* bar = MissionManager::Current();
    widgets::Sprite* frame = bar ? bar->frame.get() : nullptr;
    if (widgets::Button* b = frame ? frame->gameObject()->GetComponent<widgets::Button>() : nullptr) Touch(b, true);
}

std::string GuidePlayer::MissionLine() {
    const MissionInfo* mission = MissionManager::GetCurrentMission();
    if (!mission) return MissionManager::Current() ? "missions done" : "";
    return "mission " + std::string(codec::EnumName(mission->missionID)) + (mission->IsClaimable() ? " (done)" : "");
}

void GuidePlayer::Step(bool follow) {
    if (!GameManager::allInited) return;
    const double now = engine::Time::timeAsDouble();
    if (now < nextTap_) return;
    if (GuideManager::IsShow()) {
        if (GuideManager* guide = GuideManager::Current()) guide->OnClick_Guide();
        ++taps_;
        nextTap_ = now + PAGE_INTERVAL;
        return;
    }
    if (!follow || !Act()) return;
    ++taps_;
    nextTap_ = now + TAP_INTERVAL;
}

bool GuidePlayer::Act() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    const MissionInfo* mission = MissionManager::GetCurrentMission();
    if (!mission) return false;

    if (mission->IsClaimable()) {
        if (stack->IsShowMessageBox(eMessageBoxType::Mission)) {
            widgets::Button* claim = ClaimButton();
            if (!claim) return false;  // the rows come a moment after the window
            Touch(claim, true);
            return true;
        }
        if (stack->IsActiveMessageBox()) {
            stack->OnClick_Close();
            return true;
        }
        if (CharacterInventoryUI::IsShow()) {
            CharacterInventoryUI::Hide();  // the bar takes no touch over the hero's equipment
            return true;
        }
        TouchBar();
        return true;
    }

    if (SelectArrow::IsShow()) {
        // An arrow on the main screen under an open window: the window goes first.
        if (stack->IsActiveMessageBox() && SelectArrow::Depth() < SelectArrow::WINDOW_LAYER_DEPTH) {
            stack->OnClick_Close();
            return true;
        }
        if (Tap(SelectArrow::Target())) return true;
    }

    // No arrow to follow: the bar leads to the mission's tab, whose screen points the arrow again.
    const double now = engine::Time::timeAsDouble();
    if (MissionManager::GetMissionTab(mission->missionID) == eMainManu::Max || now < nextBarTouch_) return false;
    nextBarTouch_ = now + BAR_INTERVAL;
    if (stack->IsActiveMessageBox()) {
        stack->OnClick_Close();
        return true;
    }
    if (CharacterInventoryUI::IsShow()) {
        CharacterInventoryUI::Hide();  // the bar takes its touch once the main screen's layer is back
        return true;
    }
    TouchBar();
    return true;
}
