#pragma once
// The stand-in for a new player who follows the beginner guide, for the headless run: it pages through
// the guide dialogue, and (when following) touches the control the guide arrow points at through the UI
// camera as a finger would (widgets::Finger), claims each finished mission from the mission bar's window,
// and closes a window that stands between it and the arrow. It acts at most once per tap interval of game time,
// so that the delayed redraws and guide pages of the game come between two taps as they do for a player.
#include <string>

namespace engine {
class GameObject;
}
namespace widgets {
class Button;
}

class GuidePlayer {
public:
    static constexpr double TAP_INTERVAL = 0.5;   // game seconds between two taps on the screens
    static constexpr double PAGE_INTERVAL = 0.1;  // and between two on the guide dialogue
    static constexpr double BAR_INTERVAL = 10;    // between two touches on the bar of a mission without arrow

    // One frame of the loaded game. `follow` false only pages through the dialogue.
    void Step(bool follow);
    void Reset() { nextTap_ = nextBarTouch_ = 0; }
    int taps() const { return taps_; }

    // The current mission as a progress line names it: "mission QuestOpen", "mission SetQuestAuto (done)",
    // "" once every mission is done.
    static std::string MissionLine();
    // Touches the button of `target`: its own, else the first enabled one below it, else the nearest above.
    bool Tap(engine::GameObject* target);

private:
    bool Act();
    // Touches the control through the UI camera, as a finger would.
    static void Touch(widgets::Button* button);
    // Closes the open window (or the hero equipment) by its close control, else by the back key.
    static void Close(engine::GameObject* window);
    void TouchBar();  // the mission bar, which leads to the mission's tab or opens the mission window
    double nextTap_ = 0;
    double nextBarTouch_ = 0;
    int taps_ = 0;
};
