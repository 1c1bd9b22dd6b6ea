#pragma once
// The stage treasure chest. Only what the player state, the device layer and the artifact hand ask of it
// so far: no chest stands on the field yet, so showing it is at once and opening it pays nothing.
#include "engine/Math.h"
#include "itemui/MageHand.h"

class StageTreasureBox {
public:
    static inline int shownCount = 0;        // how often the chest was shown
    static inline int openedCount = 0;       // how often it was opened (tapped or by the artifact hand)
    static inline bool opened = false;       // the chest shown last has been opened
    static inline engine::Vector3 position;  // its world position on the battle field

    static void Show() {
        ++shownCount;
        SetShow();
    }
    // Shown afresh; the artifact hand may come for it.
    static void SetShow() {
        opened = false;
        MageHand::Instance()->Show();
    }
    static void DoOpen(bool needToHideHand) {
        if (opened) return;
        opened = true;
        ++openedCount;
        if (needToHideHand) MageHand::Instance()->SetHide();
    }
    // A world position inside the chest (a tap there opens it rather than picking a unit).
    static bool IsPosInBox(float /*x*/, float /*y*/) { return false; }
};
