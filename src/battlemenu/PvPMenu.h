#pragma once
// The battle menu's PvP rows. Only what the driver's mode finishes ask of it so far: enabling their buttons.
class PvPMenu {
public:
    static inline bool buttonEnabled = true;  // the buttons of every PvP row
    static void SetButtonEnable(bool enable) { buttonEnabled = enable; }
};
