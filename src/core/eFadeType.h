#pragma once
// A fade's direction and the overlay it uses.
#include "codec/Enum.h"

#define E_FADE_TYPE_LIST(X) X(FadeIn, 0) X(FadeOut, 1)  // FadeIn: covered to clear; FadeOut: clear to covered
CODEC_ENUM(eFadeType, int, E_FADE_TYPE_LIST)

#define E_FADE_EFFECT_TYPE_LIST(X) X(Screen, 0) X(Mesh, 1)  // Screen: black image; Mesh: dark grey mesh
CODEC_ENUM(eFadeEffectType, int, E_FADE_EFFECT_TYPE_LIST)
