#pragma once
// The artifact hand that may open the stage treasure chest for the player. Only what the chest and the
// driver's set-up ask of it so far: the hand itself (its chance, pop-up and shake) comes with its window
// work; until then it never appears, as for a player without the artifact.
#include "core/Singleton.h"

class MageHand : public Singleton<MageHand> {
public:
    void Init() {}     // hidden, cannot open the chest
    void Show() {}     // the chest is out
    void SetHide() {}  // the chest was opened by a tap
};
