#pragma once
// Unit ids belong to the combat units; the vocabulary helpers in core read them.
#include <cstdint>

#include "codec/Json.h"

// Unit ids of heroes and monsters (0..536). Only the members the rules name are listed; every other id is
// carried as its number.
#define EUNITID_LIST(X)                                                                                 \
    X(HeroAssassinStart, 0) X(OrcAssassin, 1) X(Vanquisher, 8) X(Lord, 22) X(Commanderx, 25) X(Horseman, 28) \
    X(Chaosrider, 35) X(Marksman, 38) X(Gryphonbow, 49) X(Archmagef, 52) X(Humanqueen, 67)                 \
    X(Necromancer, 70) X(Archnecromancer, 73) X(Whitecleric, 76) X(Elynia, 84) X(Druid, 87) X(Melime, 92)  \
    X(Rogue, 95) X(Dnightstalker, 105) X(Custodian, 376) X(Dxcommander, 391) X(Grimknight, 394)           \
    X(Dsteerer, 408) X(Archer, 411) X(Dsatyrarcher, 446) X(SeaserpentBoss, 449) X(Dxfireshaman, 483)      \
    X(Ancientlich, 486) X(Dundeadvampirelady, 505) X(White, 508) X(Dlilith, 520) X(Oracle, 523)           \
    X(Dshaman2, 532) X(Bloodswordsman, 534) X(Dummy, 535) X(Kensai, 536)
CODEC_ENUM(eUnitID, int32_t, EUNITID_LIST)
