/*
 * Declares the options once as a list, from which the enum and its names are made.
 */
#pragma once
// The stored options; each member's name (codec::EnumName) is its key in the key-value store.
#include "codec/Enum.h"

// Renaming a member, even just its spelling, changes its key, and a value stored under the old
// name is no longer found. Max comes last and equals the number of options before it.
#define E_OPTION_TYPE_LIST(X)       \
    X(GamePerformance, 0)           \
    X(EffectSoundOnOff, 1)          \
    X(EffectSoundVolume, 2)         \
    X(BackgroundSoundOnOff, 3)      \
    X(BackgroundSoundVolume, 4)     \
    X(GameLanguage, 5)              \
    X(PushArlamOnOff, 6)            \
    X(ShowCombatText, 7)            \
    X(CombatShowText, 8)            \
    X(CombatTextSize, 9)            \
    X(AutoSaveDelay, 10)            \
    X(SeasonBestUserDisplay, 11)    \
    X(HibernationEnable, 12)        \
    X(HibernationDelay, 13)         \
    X(HibernationScreenBright, 14)  \
    X(SwitchAppOnPause, 15)         \
    X(GameGraphics, 16)             \
    X(GameFPS, 17)                  \
    X(ShowFPS, 18)                  \
    X(Max, 19)

CODEC_ENUM(eOptionType, int, E_OPTION_TYPE_LIST)
