#pragma once
// The player's 19 options on the durable key-value store, read lazily and cached for the run. Init seeds
// the defaults that earlier versions lacked, each step guarded by a one-time flag key, so that an update
// never overwrites a choice the player has made.
#include "core/eOptionType.h"

class GameOption {
public:
    static constexpr int COUNT = static_cast<int>(eOptionType::Max);

    static void Init();  // empties the caches, then seeds
    static int GetOptionValue(eOptionType option);           // integer options
    static float GetOptionSliderValue(eOptionType option);   // the three float options
    static void SetOptionValue(eOptionType option, int value);
    static void SetOptionValue(eOptionType option, float value);

    static int optionIntValues[COUNT];      // -1: not read yet
    static float optionFloatValues[COUNT];  // -1: not read yet
};
