#pragma once
// A boost icon of the battle screen's boost bar: shown while its boost's time runs, and within that switched
// on or off (switching off keeps the clock running). The first icon of the bar is the pause icon. The
// speed icon stands for the double or the triple speed and sets the game speed when switched.
#include <string>

#include "combat/eBuffMenuType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class BuffItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int TICK_FRAMES = 120;            // the remaining time is refreshed that often
    static constexpr float SPEED_2X = 2.5f;            // game speed of the double-speed boost
    static constexpr float SPEED_3X = 4.0f;            // and of the triple one
    static constexpr float MAX_SPEED_BONUS = 0.3f;     // the artifact's speed bonus counts up to this

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Button> button;               // the icon's button (its normal sprite follows the icon)
    engine::Ref<engine::GameObject> effect;            // shown while switched on
    eBuffMenuType buffMenuType = eBuffMenuType::Pause;
    engine::Ref<engine::GameObject> remainTimeObject;  // holds the remaining-time label
    engine::Ref<widgets::Label> remainTime;
    bool enableBuff = false;  // switched on
    bool is3xSpeed = false;   // the speed icon stands for the triple speed

    void OnClick_Item();
    void SetEnable(bool enable, bool showMessage);
    void SetActive(bool active);  // shows or hides the icon and switches it the same way, quietly
    void Set3XSpeed(bool is3xSpeed);
    void UpdateInfo();
    void UpdateTimeInfo();  // refreshes the remaining time, or ends the icon once its time has run out
    bool IsEnable() const { return enableBuff; }
    bool Is3xSpeed() const { return is3xSpeed; }
    std::string GetBuffName() const;
    std::string GetRemainTime() const;  // the long remaining-time text of its timer
    bool IsRemainTime() const;          // whether its boost's time still runs
    // The game speed of a switched-on speed boost: 2.5 or 4.0, raised by the artifact bonus (at most 30 %).
    static float GetBoostedSpeed(bool triple);

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void FixedUpdate() override;

private:
    void ShowRemainTime();
    std::string RemainText(bool shortInfo) const;  // short or long form of its timer's remaining time
    void EndBuff();  // switched off and hidden; the bar re-lays
};
