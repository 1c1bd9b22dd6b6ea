/*
 * Lists the guide pages once as name and number pairs, from which the enum is generated.
 */
#pragma once
// The guide dialogue's pages, in the order they chain; Max is no page.
#include "codec/Json.h"

// The order of the numbers is the order of the pages: Welcome6 is 5 and QuestOpen1 follows as 6.
// Max must stay last.
#define E_GUIDE_STEP_LIST(X)                                                                                   \
    X(Welcome1, 0) X(Welcome2, 1) X(Welcome3, 2) X(Welcome4, 3) X(Welcome5, 4) X(Welcome6, 5) X(QuestOpen1, 6) \
    X(QuestOpen2, 7) X(QuestOpenComplete1, 8) X(QuestOpenComplete2, 9) X(QuestOpenComplete3, 10)               \
    X(AutoQuest1, 11) X(AutoQuest2, 12) X(AutoQuestComplete1, 13) X(HeroLevelUp1, 14) X(HeroLevelUp2, 15)      \
    X(HeroLevelUp3, 16) X(HeroLevelUpComplete1, 17) X(HeroLevelUpComplete2, 18) X(HeroLevelUpComplete3, 19)   \
    X(StageClear1, 20) X(StageClear2, 21) X(Max, 22)
CODEC_ENUM(eGuideStep, int, E_GUIDE_STEP_LIST)
