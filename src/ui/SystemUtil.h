#pragma once
// Power saving and frame rate. Only what the main screen overlay asks of it so far.
class SystemUtil {
public:
    static inline bool powerSaving = false;
    static void ActivePowerSavingMode() { powerSaving = true; }
    static void DeactivePowerSavingMode() { powerSaving = false; }
};
