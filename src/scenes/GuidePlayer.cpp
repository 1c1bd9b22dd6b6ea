#include "scenes/GuidePlayer.h"

#include <vector>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "quests/GuideManager.h"
#include "quests/Mission.h"
#include "quests/MissionInfo.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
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

// The close control of an open window: its enabled button named "ButtonClose" or "Close", nearest first.
widgets::Button* CloseControl(engine::GameObject* window) {
    if (!window) return nullptr;
    std::vector<engine::GameObject*> level{window};
    while (!level.empty()) {
        std::vector<engine::GameObject*> next;
        for (engine::GameObject* go : level)
            for (engine::GameObject* child : go->children()) {
                if (!child->activeInHierarchy()) continue;
                if (child->name() == "ButtonClose" || child->name() == "Close")
                    if (widgets::Button* b = EnabledButton(child)) return b;
                next.push_back(child);
            }
        level = std::move(next);
    }
    return nullptr;
}

engine::GameObject* HeroEquipment() {
    CharacterInventoryUI* ui = CharacterInventoryUI::Live();
    return ui ? ui->window.get() : nullptr;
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

void GuidePlayer::Touch(widgets::Button* button) {
    // Only a touch: a control that the touch misses is tried again on a later step.
    if (button) widgets::Finger::Tap(button->gameObject());
}

void GuidePlayer::Close(engine::GameObject* window) {
    // A window without a close control goes as a player would send it: by the phone's back key.
    if (widgets::Button* close = CloseControl(window))
        Touch(close);
    else
        engine::Input::InjectBackKey();
}

void GuidePlayer::TouchBar() {
    MissionManager* bar = MissionManager::Current();
    widgets::Sprite* frame = bar ? bar->frame.get() : nullptr;
    Touch(frame ? frame->gameObject()->GetComponent<widgets::Button>() : nullptr);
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
        // The dialogue's own touch area; a touch there pages on.
        if (GuideManager* guide = GuideManager::Current(); guide && guide->main)
            Touch(EnabledButton(guide->main->FindChild("Dialog")));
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
            Touch(claim);
            return true;
        }
        if (stack->IsActiveMessageBox()) {
            Close(stack->currentMessageBox.get());
            return true;
        }
        if (CharacterInventoryUI::IsShow()) {
            Close(HeroEquipment());  // the bar takes no touch over it
            return true;
        }
        TouchBar();
        return true;
    }

    if (SelectArrow::IsShow()) {
        // An arrow on the main screen under an open window: the window goes first.
        if (stack->IsActiveMessageBox() && SelectArrow::Depth() < SelectArrow::WINDOW_LAYER_DEPTH) {
            Close(stack->currentMessageBox.get());
            return true;
        }
        if (Tap(SelectArrow::Target())) return true;
    }

    // No arrow to follow: the bar leads to the mission's tab, whose screen points the arrow again.
    const double now = engine::Time::timeAsDouble();
    if (MissionManager::GetMissionTab(mission->missionID) == eMainManu::Max || now < nextBarTouch_) return false;
    nextBarTouch_ = now + BAR_INTERVAL;
    if (stack->IsActiveMessageBox()) {
        Close(stack->currentMessageBox.get());
        return true;
    }
    if (CharacterInventoryUI::IsShow()) {
        Close(HeroEquipment());  // the bar takes its touch once it is gone
        return true;
    }
    TouchBar();
    return true;
}
