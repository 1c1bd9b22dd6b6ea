#pragma once
// The game driver: the one object of the game scene that drives play. It holds what every battle piece
// reads (initialised, paused, the running mode and stage mode, the game speed and the battle clock), runs
// the fixed-step tick that alone advances a battle, and runs the start-up: the one-time set-up when the
// scene object starts, then the start-up routine from the network wait through the start screen's server
// and account choice and the load of the player's data to the moment the game counts as initialised.
// The stage ladder and the other game modes start from there.
#include <string>
#include <vector>

#include <array>
#include <memory>

#include "battle/eBuffInfo.h"
#include "battle/eGameType.h"
#include "battle/eStageMode.h"
#include "heroes/TrainingPositionInfo.h"
#include "server/WireEnums.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
}
namespace widgets {
class Font;
class Label;
}
class DungeonInfo;
class FadeInOut;
class WorldMapUnit;


class GameManager : public SingletonMono_Destroyable<GameManager> {
public:
    static constexpr float MAX_DELTA_TIME = 0.2f;  // a battle step is never longer
    static constexpr float DEFAULT_GAME_SPEED = 1.5f;
    static constexpr float FIRST_STAGE_DELAY = 0.4f;
    static constexpr int TOTAL_INFINITY_DUNGEON_BG_COUNT = 14;
    static constexpr int TOTAL_MATERIAL_DUNGEON_BG_COUNT = 14;
    static constexpr int TOTAL_BASEMENT_DUNGEON_BG_COUNT = 3;
    static constexpr int LIMIT_CLEAR_BASEMENT_DUNGEON = 5;  // floors of the basement dungeon

    // ---- process-wide flags
    static inline bool started = false;    // the scene object ran its start once
    static inline bool inited = false;     // the game is initialised: the tick runs, "now" is the server clock
    static inline bool allInited = false;  // the whole start-up is done
    // Label fonts that the font walk (Util::ChangeUIFont) leaves unchanged; set by the scene.
    static inline std::vector<widgets::Font*> passChangeFonts;

    // ---- state
    eStageMode currentStageMode = eStageMode::Forest;
    bool pause = false;   // the driver's pause flag; windows that stop the battle set it
    bool pause_ = false;  // battle pause of popups and dialogs
    int fps = 60;         // of the optional frame limiter
    float sumTimeForFrame = 0;
    bool limitFrame = false;
    eGameType currentGameType = eGameType::Stage;
    int currentStage = 1;           // on the ladder of currentStageMode, never below 1
    int currentInfinityStage = 1;   // floor counters of the three floor dungeons
    int currentMaterialStage = 1;
    int currentBasementStage = 1;
    bool stopBattle = false;
    bool finishedBattle = false;
    float gameSpeed = DEFAULT_GAME_SPEED;
    float sumtimeForBattle = 0;  // game-speed-scaled seconds of the current level
    bool calledInit = false;     // the start-up routine has been started
    std::string lastSaveTime;    // the record's last save time as loaded
    int islandLevel = 0;         // of the resource island being fought
    int dungeonLevel = 0;        // of the battle-menu dungeon being fought
    eBattleResult battleResult = eBattleResult::Lose;  // of the last decided battle
    float battleCameraOffsetY = 0;  // the battle cameras' downward offset for narrow screens
    // What the mode being fought set up: the battle-menu dungeon, the world-map dungeon monster, the
    // training dummies' slots.
    std::shared_ptr<DungeonInfo> dungeon;
    std::shared_ptr<WorldMapUnit> worldMapDungeon;
    TrainingPositionInfo positionInfo;

    // ---- scene references
    // Set on the driver the Game scene places: only its start runs the start-up and only it ticks, not an
    // instance that code asked for before a scene had one.
    bool placedInScene = false;
    engine::Ref<engine::GameObject> initObject;  // the start-up overlay
    engine::Ref<engine::GameObject> mainCameraContainer;
    std::vector<engine::Ref<engine::Camera>> mainCamera;  // the second follows the first
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::GameObject> battleField;
    engine::Ref<engine::GameObject> title;
    engine::Ref<FadeInOut> fade;
    // The battle info panel's entries and their percentage labels, by eBuffInfo.
    std::array<engine::Ref<engine::GameObject>, 4> leftPvPBuff;
    std::array<engine::Ref<widgets::Label>, 4> leftPvPBuffLabel;

    // ---- start-up
    void Init();     // the one-time set-up, then DoStart
    void DoStart();  // starts the start-up routine, once
    engine::Routine coInit();
    void RunStartStage(float delay);
    engine::Routine coRunStartStage(float delay);
    void Quit();  // pauses and runs coQuit
    // The quit routine: a save that passes the pause check and its answer first, once the game runs.
    engine::Routine coQuit();

    // ---- what the battle reads
    // Not initialised, a pause of the overlay (pause icon, system popups) or a pause flag of a window.
    bool IsPause() const;
    void SetPause(bool p) { pause = p; }
    static bool IsInited() { return inited; }
    // The battle step of this tick: dt × game speed (or dt), 0 while paused, at most 0.2 s.
    float GetDeltaTime(bool applyGameSpeed) const;
    float GetTime(float time) const { return time / gameSpeed; }  // engine seconds of a game-speed wait
    float GetGameSpeed() const { return gameSpeed; }
    void SetGameSpeed(float speed) { gameSpeed = speed; }
    eGameType GetCurrentGameType() const { return currentGameType; }
    void SetCurrentGameType(eGameType gameType) { currentGameType = gameType; }
    eStageMode GetCurrentStageMode() const { return currentStageMode; }
    // Switches the ladder being climbed and mirrors it into the saved record.
    void SetCurrentStageMode(eStageMode stageMode, bool needToChangeBG);
    // The level the running mode is at: a floor dungeon's floor, else the stage.
    int GetCurrentStage() const;
    // Effective level of the island being fought: 1, 2, 8, 26 for levels 1 to 4, ceil((1.8 l)^2) for 5,
    // ceil((2 l)^2.2) beyond.
    int GetCurrentIslandLevel() const;
    bool IsFinishedBattle() const { return finishedBattle; }
    // The roster reports a decided battle: finishedBattle is set and the running mode's finish takes the
    // result (the stage ladder and the modes add theirs).
    void FinishBattle(eBattleResult result);
    // The size of a full team: 36 in the world-map dungeon, else 9.
    int GetTotalMemberCount() const { return currentGameType == eGameType::WorldMapDungeon ? 36 : 9; }
    float GameSumTimeForBattle() const { return sumtimeForBattle; }
    const std::string& GetLastSaveTime() const { return lastSaveTime; }
    float GetBattleCameraOffsetY() const { return battleCameraOffsetY; }
    void SetBattleFieldPos(float x, float y);
    // Re-places the battle cameras for the overlay's screen offsets and the running mode.
    void ChangeCameraSize();

    // ---- the battle info panel (GameManagerBuffInfo.cpp)
    void ShowBuffInfo(eBuffInfo buffInfo);
    void HideBuffInfo(eBuffInfo buffInfo);
    void UpdateBuffLabel(eBuffInfo buffInfo);  // the entry's percentage text
    // Shows the alive-ally penalty entry while the penalty is not 0, else hides it.
    void UpdateAllyCountDebuffInfo();

    // Forgets the process-wide start-up flags, as a new launch of the app would (tests and the headless
    // run's second launch).
    static void ResetForLaunch();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void SetLoadingBar(float fill);
    void PlaceCameras(float y);
};
