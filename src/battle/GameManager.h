#pragma once
// The game driver. Only what the other subsystems read of it so far: the start-up flag, pause flags, the
// running mode, the label fonts the font walk leaves alone and the battle cameras' offset.
#include <vector>

#include "codec/Json.h"
#include "core/Singleton.h"

namespace widgets {
class Font;
}

#define E_GAME_TYPE(X)                                                                                   \
    X(Stage, 0) X(PvP, 1) X(Dungeon, 2) X(WorldMapDungeon, 3) X(TestMatch, 4) X(GuildHeadHeroBattle, 5)         \
    X(GuildEliteBattle, 6) X(InfinityDungeon, 7) X(ResourcesIslandVSCom, 8) X(ResourcesIslandVsPlayer, 9)      \
    X(MaterialDungeon, 10) X(BasementDungeon, 11) X(Training, 12) X(Raid, 13)
CODEC_ENUM(eGameType, int, E_GAME_TYPE)

#define E_STAGE_MODE(X) X(Forest, 0) X(IceKingdom, 1) X(Hellfire, 2)
CODEC_ENUM(eStageMode, int, E_STAGE_MODE)

class GameManager : public SingletonMono_Destroyable<GameManager> {
public:
    static inline bool inited = false;  // the start-up sequence has finished
    // Label fonts that the font walk (Util::ChangeUIFont) leaves unchanged; set by the scene.
    static inline std::vector<widgets::Font*> passChangeFonts;

    bool pause = false;   // battle pause set by windows, cleared when the last window closes
    bool pause_ = false;  // battle pause of popups and dialogs
    eGameType currentGameType = eGameType::Stage;
    eStageMode currentStageMode = eStageMode::Forest;
    float battleCameraOffsetY = 0;  // the battle cameras' downward offset for narrow screens

    // Not initialised, a pause of the overlay (pause icon, system popups) or a pause flag of a window.
    bool IsPause() const;
    // Re-places the battle cameras for the overlay's screen offsets and the running mode.
    void ChangeCameraSize();
};
