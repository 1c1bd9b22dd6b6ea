#pragma once
// What the two battle result screens share: the language suffix of their title sprites, the countdown on
// their confirm buttons, the reward icons and the pop-in.
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/AssetInfoClass.h"

class MailBoxAssetItem;
namespace widgets {
class Grid;
class Label;
}  // namespace widgets

namespace ResultScreen {

constexpr float AUTO_CLOSE_SECONDS = 5.0f;
constexpr int COUNTDOWN_FRAMES = 30;  // the button labels count down on frames that are multiples of this
constexpr float POP_IN_SECONDS = 0.5f;
// In the popped-in panel's units: the reward icons and, below them, the confirm. The dungeon result's
// panel stands 302.25 above the screen's middle, so the confirm stays well inside the screen.
constexpr int PANEL_DEPTH = 100;  // over the main screen and its tabs, under the windows of the stack
constexpr engine::Vector2 REWARDS_AT{0, -60};
constexpr engine::Vector2 CONFIRM_AT{0, -220};
constexpr const char* WIN_SOUND = "MUSIC_EFFECT_Orchestral_Battle_Neutral_stereo";
constexpr const char* LOSE_SOUND = "MUSIC_EFFECT_Orchestral_Battle_Negative_stereo";

// "kr", "jp", "cn" for those languages of the texts, "en" for every other.
std::string TitleSuffix();
// Every label reads "확인".
void SetConfirm(const std::vector<engine::Ref<widgets::Label>>& labels);
// Every label reads "확인(n)" with n the whole seconds left of the 5 s.
void SetCountdown(const std::vector<engine::Ref<widgets::Label>>& labels, float sumTime);
// One fixed step of the auto-close: true once 5 s have been counted (sumTime starts again at 0).
bool CountAutoClose(float& sumTime);
// Hides every icon, then shows one per entry, making more icons under `grid` when the list is longer than
// the icons there are.
void ShowRewards(engine::GameObject* grid, std::vector<engine::Ref<MailBoxAssetItem>>& icons,
                 const std::vector<AssetInfoClass>& entries);
// The pop-in: the panel's scale follows the curve over 0.5 s.
engine::Routine PopIn(engine::Ref<engine::GameObject> panel, engine::AnimationCurve curve);

}  // namespace ResultScreen
