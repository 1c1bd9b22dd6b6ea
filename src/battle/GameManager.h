#pragma once
// The game driver. Only what the other subsystems read of it so far: the start-up flag, pause flags and
// the running mode.
#include "core/Singleton.h"

enum class eGameType : int {
    Stage = 0,
    PvP = 1,
    Dungeon = 2,
    WorldMapDungeon = 3,
    TestMatch = 4,
    GuildHeadHeroBattle = 5,
    GuildEliteBattle = 6,
    InfinityDungeon = 7,
    ResourcesIslandVSCom = 8,
    ResourcesIslandVsPlayer = 9,
    MaterialDungeon = 10,
    BasementDungeon = 11,
    Training = 12,
    Raid = 13,
};

enum class eStageMode : int { Forest = 0, IceKingdom = 1, Hellfire = 2 };

class GameManager : public SingletonMono_Destroyable<GameManager> {
public:
    static inline bool inited = false;  // the start-up sequence has finished

    bool pause = false;   // battle pause set by windows, cleared when the last window closes
    bool pause_ = false;  // battle pause of popups and dialogs
    eGameType currentGameType = eGameType::Stage;
    eStageMode currentStageMode = eStageMode::Forest;

    bool IsPause() const { return !inited || pause_; }
};
