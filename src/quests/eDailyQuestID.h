#pragma once
// The quest of the day; its value is the weekday of the server clock's date, Sunday 0 to Saturday 6.
enum class eDailyQuestID : int {
    UpgradeArtifact = 0,
    UpgradeHeroLevel = 1,
    Reborn = 2,
    ClearDungeon = 3,
    CreatePotion = 4,
    UnlockQuests = 5,
    WinPvPBattle = 6,
    Max = 7,
};
