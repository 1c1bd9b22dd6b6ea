#pragma once
// Engine layer numbers the interface draws on (each camera draws only some of them); not consecutive.
// GuildUI, GuildUIUnit and GuildNameUI are protected from the ordinary layer walks.
#include "codec/Enum.h"

#define E_LAYER_TYPE_LIST(X)                                                                                   \
    X(Default, 0) X(TransparentFX, 1) X(IgnoreRaycast, 2) X(Water, 4) X(UI, 5) X(Unit, 8) X(Popup, 9)          \
    X(MessageBox, 10) X(SystemPopup, 11) X(Graph, 12) X(UIEffect, 13) X(WorldMap, 14) X(WorldMapUI, 15)       \
    X(WorldMapUnit, 16) X(MessageBoxBack, 17) X(WorldMapMenuUI, 18) X(WorldMapUI2, 19) X(GuildUI, 20)         \
    X(GuildUIUnit, 21) X(GuildNameUI, 22) X(Black, 23) X(SkillEffect, 24) X(HibernateUI, 25)
CODEC_ENUM(eLayerType, int, E_LAYER_TYPE_LIST)
