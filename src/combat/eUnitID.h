/*
 * Puts heroes and monsters on one number line, so that team and job follow from where an id falls,
 * not from its name. The list macro holds the name and number pairs, and CODEC_ENUM takes it to
 * make the enum. The block markers are ordinary members, so code can test a range against them
 * instead of literal numbers: Prophetess 56 lies between HeroMageStart 51 and HeroMageEnd 68 and
 * is thus a hero mage. The test must leave out both ends, since a marker is no unit. Zero is a
 * marker too, so a zeroed id names no unit.
 */
#pragma once
// Unit ids of heroes and monsters, 0..536; saves and the wire carry them by name.
//
// The ids lie in blocks by team and job, each framed by two marker members (Hero{Job}Start ..
// Hero{Job}End for heroes, Enemy{Job}Start .. Enemy{Job}End for monsters; jobs in the order Assassin,
// WarriorDelaer, WarriorTanker, Knight, Range, Mage, DarkMage, Healer, Buffer). After the last block come
// Bloodswordsman 534, Dummy 535 and Kensai 536. Only markers contain "Start" or "End".
// Every member the game rules name with its number keeps that number. The few kinds the rules name without
// a number (in the attack sounds) take the free numbers of the monster warrior-dealer block from 111 on,
// in alphabetical order. Every other id is named after its block and its number (EnemyMage454).
#include <cstdint>

#include "codec/Enum.h"

// Judge team and job by number: Hero 133 and Knight 137 both lie in the monster WarriorDelaer
// block (107 to 374), and Archmagef 52 is a hero while Archmage 450 is a monster. A search for
// markers by text must respect case, as Rogueknightdefend holds a lower-case "end". The blocks
// touch, HeroAssassinEnd 9 before HeroWarriorDelaerStart 10, and have no free numbers, so a unit
// added inside one shifts every later id or takes over a filler such as EnemyMage454. A line
// comment in the list would swallow the entries after it, since the backslashes join the lines.
#define E_UNIT_ID_LIST(X) \
    X(HeroAssassinStart, 0) X(OrcAssassin, 1) X(Fencer, 2) X(NightBlade, 3) \
    X(Fanatic, 4) X(Fireslicer1, 5) X(Xslayer, 6) X(Slicer, 7) \
    X(Vanquisher, 8) X(HeroAssassinEnd, 9) X(HeroWarriorDelaerStart, 10) X(Champion, 11) \
    X(Master, 12) X(Spearmanx, 13) X(Highlord, 14) X(Goldenwarrior, 15) \
    X(Celestial, 16) X(Cotinga, 17) X(Efraim, 18) X(Elvishbladedancer, 19) \
    X(HeroWarriorDelaerEnd, 20) X(HeroWarriorTankerStart, 21) X(Lord, 22) X(Navenger, 23) \
    X(Sentry, 24) X(Commanderx, 25) X(HeroWarriorTankerEnd, 26) X(HeroKnightStart, 27) \
    X(Horseman, 28) X(GrandKnight, 29) X(Hknight, 30) X(Blackknight, 31) \
    X(Heavycamelrider, 32) X(Rogueknightfemale, 33) X(Grandknightx, 34) X(Chaosrider, 35) \
    X(HeroKnightEnd, 36) X(HeroRangeStart, 37) X(Marksman, 38) X(Ranger, 39) \
    X(Elfranger, 40) X(Bowrider, 41) X(Masterbowman, 42) X(Hunteress, 43) \
    X(Mountedbowman, 44) X(Strongbowbow, 45) X(Assassinbow, 46) X(Mysticdeadshot, 47) \
    X(Sylpharcher, 48) X(Gryphonbow, 49) X(HeroRangeEnd, 50) X(HeroMageStart, 51) \
    X(Archmagef, 52) X(Greatmagef, 53) X(Enchantress, 54) X(Redmage, 55) \
    X(Prophetess, 56) X(Xadept, 57) X(Msorcerer, 58) X(Tempestmage, 59) \
    X(Menchantress, 60) X(Seeress, 61) X(Scribe, 62) X(Blizzard, 63) \
    X(Elvengs, 64) X(Icefairy, 65) X(Woodlandenchanter, 66) X(Humanqueen, 67) \
    X(HeroMageEnd, 68) X(HeroDarkMageStart, 69) X(Necromancer, 70) X(Masterofdarkness, 71) \
    X(Darkwizard, 72) X(Archnecromancer, 73) X(HeroDarkMageEnd, 74) X(HeroHealerStart, 75) \
    X(Whitecleric, 76) X(Whitemage, 77) X(Shyde, 78) X(Windlasher, 79) \
    X(Enlightenedarchmage, 80) X(Wisp, 81) X(Zealot, 82) X(Highelvesfaerie, 83) \
    X(Elynia, 84) X(HeroHealerEnd, 85) X(HeroBufferStart, 86) X(Druid, 87) \
    X(Shaman, 88) X(Sylph, 89) X(Acolyte, 90) X(Adeptn, 91) \
    X(Melime, 92) X(HeroBufferEnd, 93) X(EnemyAssassinStart, 94) X(Rogue, 95) \
    X(EnemyAssassin96, 96) X(EnemyAssassin97, 97) X(EnemyAssassin98, 98) X(EnemyAssassin99, 99) \
    X(EnemyAssassin100, 100) X(Slitherblade, 101) X(EnemyAssassin102, 102) X(Dkiller, 103) \
    X(Dironwheel, 104) X(Dnightstalker, 105) X(EnemyAssassinEnd, 106) X(EnemyWarriorDelaerStart, 107) \
    X(Ancientdragon, 108) X(Youngdragon, 109) X(Golddragon, 110) X(Armageddon, 111) \
    X(Bandit, 112) X(Berserker, 113) X(Blademaster, 114) X(Burner, 115) \
    X(Clasher, 116) X(Dragonguard, 117) X(Dwarvesfighter, 118) X(Elflord, 119) \
    X(Enforcer, 120) X(Fighter, 121) X(Flameheart, 122) X(Fire, 123) \
    X(Flare, 124) X(Footpad, 125) X(Fugitive, 126) X(General, 127) \
    X(Ghast, 128) X(Ghost, 129) X(Ghoul, 130) X(Glider, 131) \
    X(Guard, 132) X(Hero, 133) X(Highwayman, 134) X(Hurricane, 135) \
    X(Inferno, 136) X(Knight, 137) X(Mfighter, 138) X(Mwarrior, 139) \
    X(Myrmidon, 140) X(Nfighter, 141) X(Nightgaunt, 142) X(Nwarrior, 143) \
    X(Outlaw, 144) X(Pathfinder, 145) X(Peasant, 146) X(Rogueknightdefend, 147) \
    X(Royalwarrior, 148) X(Runesmith, 149) X(Scout, 150) X(Sentinel, 151) \
    X(Sergeant, 152) X(Shocktrooper, 153) X(Siegetrooper, 154) X(Sky, 155) \
    X(Soulless, 156) X(Soullessdrake, 157) X(Soullessdwarf, 158) X(Soullessgoblin, 159) \
    X(Soullessmounted, 160) X(Soullesssaurian, 161) X(Soullessswimmer, 162) X(Soullesstroll, 163) \
    X(Waterserpent, 164) X(Soullesswose, 165) X(Spectre, 166) X(Stalwart, 167) \
    X(Steelclad, 168) X(Swordsman, 169) X(Thug, 170) X(Thunderer, 171) \
    X(Thunderguard, 172) X(Ulfserker, 173) X(Warrior, 174) X(Woseancient, 175) \
    X(Wose, 176) X(Wraith, 177) X(Zombie, 178) X(Zombiewose, 179) \
    X(EnemyWarriorDelaer180, 180) X(EnemyWarriorDelaer181, 181) X(EnemyWarriorDelaer182, 182) X(EnemyWarriorDelaer183, 183) \
    X(EnemyWarriorDelaer184, 184) X(EnemyWarriorDelaer185, 185) X(EnemyWarriorDelaer186, 186) X(EnemyWarriorDelaer187, 187) \
    X(EnemyWarriorDelaer188, 188) X(EnemyWarriorDelaer189, 189) X(EnemyWarriorDelaer190, 190) X(EnemyWarriorDelaer191, 191) \
    X(EnemyWarriorDelaer192, 192) X(EnemyWarriorDelaer193, 193) X(Armouredtroll, 194) X(EnemyWarriorDelaer195, 195) \
    X(EnemyWarriorDelaer196, 196) X(Bloodwarrior, 197) X(EnemyWarriorDelaer198, 198) X(EnemyWarriorDelaer199, 199) \
    X(EnemyWarriorDelaer200, 200) X(Brazierimp, 201) X(EnemyWarriorDelaer202, 202) X(EnemyWarriorDelaer203, 203) \
    X(EnemyWarriorDelaer204, 204) X(EnemyWarriorDelaer205, 205) X(EnemyWarriorDelaer206, 206) X(EnemyWarriorDelaer207, 207) \
    X(EnemyWarriorDelaer208, 208) X(EnemyWarriorDelaer209, 209) X(Deathmarshal, 210) X(Decimator, 211) \
    X(EnemyWarriorDelaer212, 212) X(Destroyer, 213) X(EnemyWarriorDelaer214, 214) X(EnemyWarriorDelaer215, 215) \
    X(Eldercactosewose, 216) X(EnemyWarriorDelaer217, 217) X(Emperor, 218) X(EnemyWarriorDelaer219, 219) \
    X(Forager, 220) X(Gargantuanclam, 221) X(EnemyWarriorDelaer222, 222) X(Goblinking, 223) \
    X(Goblinravager, 224) X(Gobocaravan, 225) X(Golem, 226) X(Greateogre, 227) \
    X(EnemyWarriorDelaer228, 228) X(EnemyWarriorDelaer229, 229) X(EnemyWarriorDelaer230, 230) X(EnemyWarriorDelaer231, 231) \
    X(EnemyWarriorDelaer232, 232) X(EnemyWarriorDelaer233, 233) X(EnemyWarriorDelaer234, 234) X(EnemyWarriorDelaer235, 235) \
    X(EnemyWarriorDelaer236, 236) X(EnemyWarriorDelaer237, 237) X(EnemyWarriorDelaer238, 238) X(EnemyWarriorDelaer239, 239) \
    X(EnemyWarriorDelaer240, 240) X(Minotaur, 241) X(EnemyWarriorDelaer242, 242) X(EnemyWarriorDelaer243, 243) \
    X(EnemyWarriorDelaer244, 244) X(EnemyWarriorDelaer245, 245) X(EnemyWarriorDelaer246, 246) X(EnemyWarriorDelaer247, 247) \
    X(EnemyWarriorDelaer248, 248) X(Prowler, 249) X(EnemyWarriorDelaer250, 250) X(EnemyWarriorDelaer251, 251) \
    X(EnemyWarriorDelaer252, 252) X(EnemyWarriorDelaer253, 253) X(EnemyWarriorDelaer254, 254) X(EnemyWarriorDelaer255, 255) \
    X(EnemyWarriorDelaer256, 256) X(EnemyWarriorDelaer257, 257) X(Siegeyeti, 258) X(EnemyWarriorDelaer259, 259) \
    X(EnemyWarriorDelaer260, 260) X(EnemyWarriorDelaer261, 261) X(EnemyWarriorDelaer262, 262) X(EnemyWarriorDelaer263, 263) \
    X(EnemyWarriorDelaer264, 264) X(EnemyWarriorDelaer265, 265) X(Sylphxx, 266) X(EnemyWarriorDelaer267, 267) \
    X(EnemyWarriorDelaer268, 268) X(Titaniumdrake, 269) X(EnemyWarriorDelaer270, 270) X(EnemyWarriorDelaer271, 271) \
    X(Tyrserker, 272) X(EnemyWarriorDelaer273, 273) X(Unicorn, 274) X(EnemyWarriorDelaer275, 275) \
    X(EnemyWarriorDelaer276, 276) X(EnemyWarriorDelaer277, 277) X(Warmonger, 278) X(EnemyWarriorDelaer279, 279) \
    X(EnemyWarriorDelaer280, 280) X(EnemyWarriorDelaer281, 281) X(Wosearch, 282) X(EnemyWarriorDelaer283, 283) \
    X(Xxcrab, 284) X(EnemyWarriorDelaer285, 285) X(EnemyWarriorDelaer286, 286) X(EnemyWarriorDelaer287, 287) \
    X(EnemyWarriorDelaer288, 288) X(EnemyWarriorDelaer289, 289) X(EnemyWarriorDelaer290, 290) X(EnemyWarriorDelaer291, 291) \
    X(EnemyWarriorDelaer292, 292) X(EnemyWarriorDelaer293, 293) X(EnemyWarriorDelaer294, 294) X(EnemyWarriorDelaer295, 295) \
    X(EnemyWarriorDelaer296, 296) X(EnemyWarriorDelaer297, 297) X(EnemyWarriorDelaer298, 298) X(EnemyWarriorDelaer299, 299) \
    X(EnemyWarriorDelaer300, 300) X(EnemyWarriorDelaer301, 301) X(EnemyWarriorDelaer302, 302) X(EnemyWarriorDelaer303, 303) \
    X(EnemyWarriorDelaer304, 304) X(EnemyWarriorDelaer305, 305) X(EnemyWarriorDelaer306, 306) X(EnemyWarriorDelaer307, 307) \
    X(EnemyWarriorDelaer308, 308) X(EnemyWarriorDelaer309, 309) X(EnemyWarriorDelaer310, 310) X(EnemyWarriorDelaer311, 311) \
    X(EnemyWarriorDelaer312, 312) X(Dabaddon, 313) X(EnemyWarriorDelaer314, 314) X(EnemyWarriorDelaer315, 315) \
    X(EnemyWarriorDelaer316, 316) X(EnemyWarriorDelaer317, 317) X(EnemyWarriorDelaer318, 318) X(EnemyWarriorDelaer319, 319) \
    X(EnemyWarriorDelaer320, 320) X(EnemyWarriorDelaer321, 321) X(EnemyWarriorDelaer322, 322) X(EnemyWarriorDelaer323, 323) \
    X(EnemyWarriorDelaer324, 324) X(EnemyWarriorDelaer325, 325) X(EnemyWarriorDelaer326, 326) X(Dchaoswyvern, 327) \
    X(EnemyWarriorDelaer328, 328) X(EnemyWarriorDelaer329, 329) X(EnemyWarriorDelaer330, 330) X(EnemyWarriorDelaer331, 331) \
    X(EnemyWarriorDelaer332, 332) X(EnemyWarriorDelaer333, 333) X(Ddemondespot, 334) X(EnemyWarriorDelaer335, 335) \
    X(EnemyWarriorDelaer336, 336) X(EnemyWarriorDelaer337, 337) X(Ddestroyer, 338) X(EnemyWarriorDelaer339, 339) \
    X(EnemyWarriorDelaer340, 340) X(EnemyWarriorDelaer341, 341) X(EnemyWarriorDelaer342, 342) X(EnemyWarriorDelaer343, 343) \
    X(EnemyWarriorDelaer344, 344) X(Dgoliath, 345) X(EnemyWarriorDelaer346, 346) X(EnemyWarriorDelaer347, 347) \
    X(EnemyWarriorDelaer348, 348) X(EnemyWarriorDelaer349, 349) X(EnemyWarriorDelaer350, 350) X(EnemyWarriorDelaer351, 351) \
    X(EnemyWarriorDelaer352, 352) X(EnemyWarriorDelaer353, 353) X(EnemyWarriorDelaer354, 354) X(EnemyWarriorDelaer355, 355) \
    X(EnemyWarriorDelaer356, 356) X(EnemyWarriorDelaer357, 357) X(EnemyWarriorDelaer358, 358) X(EnemyWarriorDelaer359, 359) \
    X(EnemyWarriorDelaer360, 360) X(EnemyWarriorDelaer361, 361) X(EnemyWarriorDelaer362, 362) X(EnemyWarriorDelaer363, 363) \
    X(EnemyWarriorDelaer364, 364) X(Dtriplehydra, 365) X(EnemyWarriorDelaer366, 366) X(EnemyWarriorDelaer367, 367) \
    X(EnemyWarriorDelaer368, 368) X(EnemyWarriorDelaer369, 369) X(Dwatergod, 370) X(EnemyWarriorDelaer371, 371) \
    X(Dwyvern, 372) X(Dyoungeyestalk, 373) X(EnemyWarriorDelaerEnd, 374) X(EnemyWarriorTankerStart, 375) \
    X(Custodian, 376) X(Deathlord, 377) X(EnemyWarriorTanker378, 378) X(EnemyWarriorTanker379, 379) \
    X(EnemyWarriorTanker380, 380) X(Heavyprotector, 381) X(EnemyWarriorTanker382, 382) X(EnemyWarriorTanker383, 383) \
    X(Warriortt, 384) X(Major, 385) X(Dgiantporcupine, 386) X(EnemyWarriorTanker387, 387) \
    X(EnemyWarriorTanker388, 388) X(EnemyWarriorTanker389, 389) X(Dveteran, 390) X(Dxcommander, 391) \
    X(EnemyWarriorTankerEnd, 392) X(EnemyKnightStart, 393) X(Grimknight, 394) X(EnemyKnight395, 395) \
    X(EnemyKnight396, 396) X(EnemyKnight397, 397) X(Dcamelmaster, 398) X(EnemyKnight399, 399) \
    X(Dlordofthedeep, 400) X(EnemyKnight401, 401) X(EnemyKnight402, 402) X(EnemyKnight403, 403) \
    X(EnemyKnight404, 404) X(EnemyKnight405, 405) X(EnemyKnight406, 406) X(Dsquire, 407) \
    X(Dsteerer, 408) X(EnemyKnightEnd, 409) X(EnemyRangeStart, 410) X(Archer, 411) \
    X(EnemyRange412, 412) X(EnemyRange413, 413) X(EnemyRange414, 414) X(EnemyRange415, 415) \
    X(EnemyRange416, 416) X(EnemyRange417, 417) X(EnemyRange418, 418) X(EnemyRange419, 419) \
    X(EnemyRange420, 420) X(EnemyRange421, 421) X(EnemyRange422, 422) X(EnemyRange423, 423) \
    X(Banebow, 424) X(EnemyRange425, 425) X(Boneshooter, 426) X(EnemyRange427, 427) \
    X(EnemyRange428, 428) X(EnemyRange429, 429) X(Forestwardenbow, 430) X(Horsearcher, 431) \
    X(Hummingbird, 432) X(EnemyRange433, 433) X(Hunternewx, 434) X(Marksmanewx, 435) \
    X(EnemyRange436, 436) X(EnemyRange437, 437) X(EnemyRange438, 438) X(Soulshooter, 439) \
    X(EnemyRange440, 440) X(Xoverlordbow, 441) X(Baroncrossbow, 442) X(EnemyRange443, 443) \
    X(EnemyRange444, 444) X(EnemyRange445, 445) X(Dsatyrarcher, 446) X(EnemyRangeEnd, 447) \
    X(EnemyMageStart, 448) X(SeaserpentBoss, 449) X(Archmage, 450) X(Eldermage, 451) \
    X(Greatmage, 452) X(Mage, 453) X(EnemyMage454, 454) X(Redmagef, 455) \
    X(EnemyMage456, 456) X(EnemyMage457, 457) X(Initiate, 458) X(EnemyMage459, 459) \
    X(DragonBoss, 460) X(EnemyMage461, 461) X(EnemyMage462, 462) X(EnemyMage463, 463) \
    X(EnemyMage464, 464) X(EnemyMage465, 465) X(EnemyMage466, 466) X(EnemyMage467, 467) \
    X(EnemyMage468, 468) X(EnemyMage469, 469) X(EnemyMage470, 470) X(Maiden, 471) \
    X(EnemyMage472, 472) X(EnemyMage473, 473) X(EnemyMage474, 474) X(Sorceressmn, 475) \
    X(EnemyMage476, 476) X(EnemyMage477, 477) X(EnemyMage478, 478) X(Desoteric, 479) \
    X(Dfireshaman3, 480) X(Dmystic, 481) X(EnemyMage482, 482) X(Dxfireshaman, 483) \
    X(EnemyMageEnd, 484) X(EnemyDarkMageStart, 485) X(Ancientlich, 486) X(EnemyDarkMage487, 487) \
    X(EnemyDarkMage488, 488) X(EnemyDarkMage489, 489) X(Elderlichlord, 490) X(EnemyDarkMage491, 491) \
    X(EnemyDarkMage492, 492) X(EnemyDarkMage493, 493) X(EnemyDarkMage494, 494) X(EnemyDarkMage495, 495) \
    X(EnemyDarkMage496, 496) X(Warlockx, 497) X(Dbloodmanipulator, 498) X(EnemyDarkMage499, 499) \
    X(EnemyDarkMage500, 500) X(EnemyDarkMage501, 501) X(EnemyDarkMage502, 502) X(Dmara43, 503) \
    X(Drichnew, 504) X(Dundeadvampirelady, 505) X(EnemyDarkMageEnd, 506) X(EnemyHealerStart, 507) \
    X(White, 508) X(EnemyHealer509, 509) X(Silvermage, 510) X(Silvermagef, 511) \
    X(Cleric, 512) X(EnemyHealer513, 513) X(EnemyHealer514, 514) X(Prophetoflight, 515) \
    X(EnemyHealer516, 516) X(EnemyHealer517, 517) X(Dhighlord, 518) X(Dincarnation, 519) \
    X(Dlilith, 520) X(EnemyHealerEnd, 521) X(EnemyBufferStart, 522) X(Oracle, 523) \
    X(EnemyBuffer524, 524) X(EnemyBuffer525, 525) X(EnemyBuffer526, 526) X(Eldershaman, 527) \
    X(EnemyBuffer528, 528) X(EnemyBuffer529, 529) X(EnemyBuffer530, 530) X(EnemyBuffer531, 531) \
    X(Dshaman2, 532) X(EnemyBufferEnd, 533) X(Bloodswordsman, 534) X(Dummy, 535) \
    X(Kensai, 536)

// The underlying type must hold 536: in one unsigned byte Kensai would wrap to 24, which is
// Sentry. The members after the last block, 534 to 536, fail each block test, so code that chooses
// by team or job needs its own case for them. A bare "above HeroBufferEnd 93" check for monsters
// would take them in; an upper bound of EnemyBufferEnd 533 keeps them out. An id appended as 537
// would land outside the blocks too. Because saves and the wire use names, a changed spelling cuts
// a member off from stored data even when its number stays.
CODEC_ENUM(eUnitID, int32_t, E_UNIT_ID_LIST)
