#pragma once
// A boost icon of the battle screen: shown while its boost's time runs, and within that switched on or
// off. So far the pause icon, and the timed boosts without the speed change: switching on and off with
// their notices, the auto-extract boost's sale, and the tick that ends an icon whose time has run out.
// The speed icon's game speed and the control popup come with the boost bar.
#include "combat/eBuffMenuType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class BuffItem : public engine::Behaviour {
public:
    eBuffMenuType buffMenuType = eBuffMenuType::Pause;
    bool enableBuff = false;  // switched on
    engine::Ref<engine::GameObject> effectObject;

    void SetEnable(bool enable, bool showMessage);
    void SetActive(bool active);  // shows or hides the icon and switches it the same way, quietly
    bool IsRemainTime() const;    // whether its boost's time still runs
    void UpdateTimeInfo();        // ends the icon once its time has run out

protected:
    void FixedUpdate() override;
};
