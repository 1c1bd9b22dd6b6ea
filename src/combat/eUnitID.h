#pragma once
// Unit ids belong to the combat units; the vocabulary helpers in core read them.
#include <cstdint>

#include "codec/Json.h"

// Unit ids of heroes and monsters (0..536). Only the members the rules name are listed (every hero among
// them); every other id is carried as its number.
#define EUNITID_LIST(X)                                                                                   \
    X(HeroAssassinStart, 0) X(OrcAssassin, 1) X(Fencer, 2) X(NightBlade, 3) X(Fanatic, 4)                 \
    X(Fireslicer1, 5) X(Xslayer, 6) X(Slicer, 7) X(Vanquisher, 8) X(Champion, 11) X(Master, 12)           \
    X(Spearmanx, 13) X(Highlord, 14) X(Goldenwarrior, 15) X(Celestial, 16) X(Cotinga, 17) X(Efraim, 18)   \
    X(Elvishbladedancer, 19) X(Lord, 22) X(Navenger, 23) X(Sentry, 24) X(Commanderx, 25) X(Horseman, 28)  \
    X(GrandKnight, 29) X(Hknight, 30) X(Blackknight, 31) X(Heavycamelrider, 32) X(Rogueknightfemale, 33)  \
    X(Grandknightx, 34) X(Chaosrider, 35) X(Marksman, 38) X(Ranger, 39) X(Elfranger, 40) X(Bowrider, 41)  \
    X(Masterbowman, 42) X(Hunteress, 43) X(Mountedbowman, 44) X(Strongbowbow, 45) X(Assassinbow, 46)      \
    X(Mysticdeadshot, 47) X(Sylpharcher, 48) X(Gryphonbow, 49) X(Archmagef, 52) X(Greatmagef, 53)         \
    X(Enchantress, 54) X(Redmage, 55) X(Prophetess, 56) X(Xadept, 57) X(Msorcerer, 58)                    \
    X(Tempestmage, 59) X(Menchantress, 60) X(Seeress, 61) X(Scribe, 62) X(Blizzard, 63) X(Elvengs, 64)    \
    X(Icefairy, 65) X(Woodlandenchanter, 66) X(Humanqueen, 67) X(Necromancer, 70)                         \
    X(Masterofdarkness, 71) X(Darkwizard, 72) X(Archnecromancer, 73) X(Whitecleric, 76) X(Whitemage, 77)  \
    X(Shyde, 78) X(Windlasher, 79) X(Enlightenedarchmage, 80) X(Wisp, 81) X(Zealot, 82)                   \
    X(Highelvesfaerie, 83) X(Elynia, 84) X(Druid, 87) X(Shaman, 88) X(Sylph, 89) X(Acolyte, 90)           \
    X(Adeptn, 91) X(Melime, 92) X(Rogue, 95) X(Dnightstalker, 105) X(Custodian, 376) X(Dxcommander, 391)  \
    X(Grimknight, 394) X(Dsteerer, 408) X(Archer, 411) X(Dsatyrarcher, 446) X(SeaserpentBoss, 449)        \
    X(Dxfireshaman, 483) X(Ancientlich, 486) X(Dundeadvampirelady, 505) X(White, 508) X(Dlilith, 520)     \
    X(Oracle, 523) X(Dshaman2, 532) X(Bloodswordsman, 534) X(Dummy, 535) X(Kensai, 536)
CODEC_ENUM(eUnitID, int32_t, EUNITID_LIST)
