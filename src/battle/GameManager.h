#pragma once
// The game driver: the one object of the game scene that drives play. It holds what every battle piece
// reads (initialised, paused, the running mode and stage mode, the game speed and the battle clock), runs
// the fixed-step tick that alone advances a battle, and runs the start-up: the one-time set-up when the
// scene object starts, then the start-up routine from the network wait through the start screen's server
// and account choice and the load of the player's data to the first stage; climbs the stage ladder
// (GameManagerStage.cpp: levels, stage starts, wins and losses, the stage rewards) in front of the battle
// backgrounds (GameManagerBG.cpp: the picture strip, its slides, decorations, cameras and the battle-info
// entries), and leaves through the quit and the forced saves.
#include <any>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/BGInfo.h"
#include "battle/eBGTheme.h"
#include "battle/eBuffInfo.h"
#include "battle/eGameType.h"
#include "battle/eStageMode.h"
#include "core/eMainManu.h"
#include "engine/AnimationCurve.h"
#include "heroes/TrainingInfo.h"
#include "heroes/TrainingPositionInfo.h"
#include "core/iFadeInOut.h"
#include "server/AssetInfoClass.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "server/WireEnums.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class Texture2D;
}
namespace widgets {
class Font;
class Grid;
class Label;
class Texture;
}  // namespace widgets
class DungeonInfo;
class FadeInOut;
class ItemInfo;
class StageTreasureBox;
struct WorldMapDungeonBattle;

class GameManager : public SingletonMono_Destroyable<GameManager>, public iMessageBox, public iFadeInOut, public iWWWResult {
public:
    static constexpr float MAX_DELTA_TIME = 0.2f;  // a battle step is never longer
    static constexpr float DEFAULT_GAME_SPEED = 1.5f;
    static constexpr float FIRST_STAGE_DELAY = 0.4f;
    static constexpr int TOTAL_INFINITY_DUNGEON_BG_COUNT = 14;
    static constexpr int TOTAL_MATERIAL_DUNGEON_BG_COUNT = 14;
    static constexpr int TOTAL_BASEMENT_DUNGEON_BG_COUNT = 3;
    static constexpr int LIMIT_CLEAR_BASEMENT_DUNGEON = 5;  // floors of the basement dungeon
    static constexpr int OFFLINE_RESULT_MINUTES = 9;         // away longer: the offline result opens
    static constexpr int STAGE_FALL_ON_LOSS = 4;             // a lost stage throws the party back that far
    static constexpr int FIRST_STAGE_BELOW_BEST = 4;         // a launch starts that far below the best
    static constexpr int RARE_DROP_MIN_FOREST_STAGE = 5000;  // best Forest stage ever the rare drop needs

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
    // Stage-start routines that StopStartCoroutine stops; StartStage keeps its routine in the first slot,
    // so a start from outside stops a set-up still waiting before it begins its own.
    std::array<engine::RoutineHandle, 3> ieStartBattle{};

    // ---- battle backgrounds
    int curBgIndex = 0;                               // picture of the ladder's set now shown
    int curInfinityBgIndex = 0, curMaterialBgIndex = 0, curBasementBgIndex = 0;
    engine::Vector3 orgBGPos{};                       // the strip's resting position
    eStageMode currentBGMode = eStageMode::Forest;    // picture set where it does not follow the stage mode
    std::vector<BGInfo> bgList;                       // every picture of "BG", loaded once
    int orgBgWidth = 0;                               // a picture's width as laid out in the scene
    int changedBGCount = 0;                           // background-set changes asked for

    // What the mode being fought set up: the battle-menu dungeon, the world-map dungeon monster, the
    // training dummies' slots.
    std::shared_ptr<DungeonInfo> dungeon;
    std::shared_ptr<WorldMapDungeonBattle> worldMapDungeon;  // a copy of the figure's battle data
    TrainingPositionInfo positionInfo;
    TrainingInfo trainingInfo;  // the training battle's ladder and level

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
    engine::Ref<widgets::Label> stage;                 // the stage label
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);  // of background slides
    engine::Ref<engine::GameObject> bg;                // the strip of three pictures
    engine::Ref<widgets::Texture> bgCurrent, bgRight, bgLeft;
    // Decorations by theme list: forest, desert, swamp, winter, rock area, island.
    std::vector<engine::Ref<engine::GameObject>> envForestList, envDesertList, envSwampList, envWinterList,
        envRockAreaList, envIslandList;
    engine::Ref<StageTreasureBox> stageTreasureBox;
    engine::Ref<engine::GameObject> leftMainContent, leftPvPBuffContent;
    std::vector<engine::Ref<engine::GameObject>> leftPvPBuff;  // one entry per eBuffInfo, in member order
    std::vector<engine::Ref<widgets::Label>> leftPvPBuffLabel;
    engine::Ref<widgets::Grid> leftBuffGrid;

    // ---- start-up
    void Init();     // the one-time set-up, then DoStart
    void DoStart();  // starts the start-up routine, once
    engine::Routine coInit();
    void RunStartStage(float delay);
    engine::Routine coRunStartStage(float delay);
    void Quit();  // pauses and runs coQuit
    // The quit routine: a save that passes the pause check and its answer first, once the game runs.
    engine::Routine coQuit();
    // A forced save to the server that passes the pause check; a main-screen control may be bound to it.
    void ForceSave();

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
    // The roster reports a decided battle: finishedBattle is set and the running mode's finish takes it.
    void FinishBattle(eBattleResult result);
    // The size of a full team: 36 in the world-map dungeon, else 9.
    int GetTotalMemberCount() const { return currentGameType == eGameType::WorldMapDungeon ? 36 : 9; }
    float GameSumTimeForBattle() const { return sumtimeForBattle; }
    const std::string& GetLastSaveTime() const { return lastSaveTime; }
    float GetBattleCameraOffsetY() const { return battleCameraOffsetY; }
    void SetBattleFieldPos(float x, float y);

    // ---- the stage ladder (GameManagerStage.cpp)
    // The level counter of the running mode and its label; on the ladder the stage before it counts as
    // cleared (best stages, the chest's roll, achievements) and the army moves.
    void SetCurrentStage(int stage);
    void StartStage(bool createAllUnit);  // every unit anew, or only a new enemy group
    engine::Routine coStartStage(bool createAllUnit);
    void StopStartCoroutine();            // the pending next or previous stage and every start routine
    void FinishStage(eBattleResult result);
    void SetNextStage();
    void SetPrevStage();
    // The game stops before the step that follows a decided stage battle: the step's level is recorded at
    // once (without starting the stage), so that the last save holds the battle.
    void SettleLadderStep();
    int NextStageAdvance() const;  // the levels a won stage moves up (1, or the artifact's jump)
    void RestartStage();                      // one below the best since rebirth
    void StartPrevMaxStage(int prevStageLevel);  // that many below the best since rebirth
    // The guard of a game type that has no mode row (a corrupt value): its battle returns to the ladder.
    void FinishUnknownGameType(eBattleResult result);

    // ---- stage rewards (GameManagerStage.cpp)
    void DoRewardGold();
    int64_t GetGoldDropAmount() const;
    int64_t GetGoldAmountCleardStage(int stage) const;
    int64_t GetRewardGoldAmount(int count) const;
    void DoRewardItem();

    // ---- the battle-menu dungeon and the raid (GameManagerDungeon.cpp)
    void SetDungeonLevel(std::shared_ptr<DungeonInfo> dungeonInfo, int level);  // before a sweep or a battle
    void StartDungeon();
    engine::Routine coStartDungeon();
    void FinishDungeon(eBattleResult result);
    engine::Routine coFinishDungeon();
    // Counts, mails and shows the clear rewards of the stored dungeon and level; justShow for a sweep.
    void SetClearDungeon(bool justShow);
    void StartRaid();
    engine::Routine coStartRaid();
    void FinishRaid(eBattleResult result);
    engine::Routine coFinishRaid();
    void SetClearRaid(bool justShow);

    // ---- the floor dungeons: infinity, material, basement (GameManagerFloor.cpp)
    // The counters of the floor dungeons and the basement opponent's panel, placed by the scene.
    engine::Ref<engine::GameObject> infinityDungeonReward, materialDungeonReward, basementDungeonReward;
    engine::Ref<widgets::Label> infinityDungeonRewardAmount, materialDungeonRewardAmount, basementDungeonRewardAmount;
    engine::Ref<widgets::Label> basementOpponentNickname;
    std::string basementOpponentPortrait;  // sprite name of the opponent's portrait
    bool floorRunEnded = false;  // the running floor dungeon's run has ended (its result is due or shown)
    engine::RoutineHandle basementFloorRoutine{};  // the basement floor routine, which waits for the next opponent
    void StartInfinityDungeon();
    void StartMaterialDungeon();
    void StartBasementDungeon(const SearchPvPResultClass& opponent);
    // The mode start routines (one per dungeon) and the floor routines (one per floor).
    engine::Routine coStartInfinityDungeon();
    engine::Routine coStartMaterialDungeon();
    engine::Routine coStartBasementDungeon();
    engine::Routine coStartInfinityDungeon(bool createAllUnit);
    engine::Routine coStartMaterialDungeon(bool createAllUnit);
    engine::Routine coContinueBasementDungeon();
    engine::Routine coFinishInfinityDungeon();
    engine::Routine coFinishMaterialDungeon();
    engine::Routine coFinishBasementDungeon();
    int64_t GetInfinityDungeonRewardAmount(int clearedStage) const;  // the argument is not used
    void ContinueInfinityDungeon(bool createAllUnit);
    void ContinueMaterialDungeon(bool createAllUnit);
    void ContinueBasementDungeon(bool createAllUnit);  // the basement rebuilds both sides anyway
    void SetNextInfinityDungeonStage();
    void SetNextMaterialDungeonStage();
    void SetNextBasementDungeonStage();
    void ChangeInfinityDungeonBG(int curBgIndex, bool next);
    void ChangeMaterialDungeonBG(int curBgIndex, bool next);
    void ChangeBasementDungeonBG(int curBgIndex, bool next);
    engine::Routine coChangeFloorDungeonBG(eGameType floorDungeon, int index, bool next);
    int ShowFloorDungeonPictures(eGameType floorDungeon, int index);  // the theme to show with them
    engine::Routine coUpdateInfinityDungeonRewardAmount();
    void FinishInfinityDungeon(eBattleResult result);
    void FinishMaterialDungeon(eBattleResult result);
    // A lost floor or the win of floor 5 ends the run, once: a late failed opponent reply ends nothing.
    void FinishBasementDungeon(eBattleResult result);
    void EndFloorRun();  // flags set, the field emptied, a waiting floor routine stopped
    void ShowFloorRunResult(int floor);  // material and basement: won once a floor was cleared

    // ---- backgrounds, cameras and battle-info entries (GameManagerBG.cpp)
    void InitBG();
    engine::Texture2D* GetSprite(const std::string& name) const;
    eStageMode GetCurrentBGMode() const;
    void SetBGSprite(int index);
    void SetNextBGMode();
    void ChangeBG(int index, bool next);
    void OnClick_ChangeBG();
    void OnClick_BasementOpponentInfo();  // the basement opponent's portrait
    engine::Routine coChangeBG(int index, bool next);
    // The strip slides one picture on (next) or back over 1 s (divided by the game speed when atGameSpeed),
    // showPictures sets the new pictures and names their theme, the strip goes back to rest, the theme's
    // decorations show, and the battle goes on as long again later.
    engine::Routine coSlideBG(bool next, bool atGameSpeed, std::function<int()> showPictures);
    void ActiveRandomEnv(eBGTheme theme);
    void AllEnvDeactive();
    void UpdateBG();
    // Re-places the battle cameras and the background for the overlay's screen offsets and the running mode.
    void ChangeCameraSize();
    void ShowBuffInfo(eBuffInfo buffInfo);
    void HideBuffInfo(eBuffInfo buffInfo);
    void HideAllBuffInfo();
    void UpdateBuffLabel(eBuffInfo buffInfo);  // the entry's percentage text
    // Shows the alive-ally penalty entry while the penalty is not 0, else hides it.
    void UpdateAllyCountDebuffInfo();


    // ---- game modes (GameManagerModes.cpp: entry, fade hand-off, the per-mode table, the return)
    // One row per game mode beside the ladder; training alone has no finishBattle (its exit ends it).
    struct ModeRow {
        eGameType gameType;
        engine::Routine (GameManager::*start)();            // the start routine, run by the fade callback
        engine::Routine (GameManager::*finish)();           // the finish routine, run by the fade callback
        void (GameManager::*finishBattle)(eBattleResult);  // where a decided battle or a give-up goes
    };
    static const ModeRow* FindModeRow(eGameType gameType);
    static constexpr float MODE_FADE_OUT = 0.4f;
    static constexpr float MODE_FADE_IN = 1.0f;
    static constexpr float SHOW_TOP_MENU_DELAY = 0.5f;
    std::vector<AssetInfoClass> rewardItemlist;  // the last finished dungeon battle's rewards
    // Entry steps 2 to 6 of every mode: pause, every routine and delayed call stopped, the type set, the
    // fade stopped, the battle held, the field emptied.
    void EnterMode(eGameType gameType);
    void FadeOutToMode();  // entry step 7: a fresh screen fade-out
    void FadeOutOfMode();  // the closing operations' fade-out (no new InitFade)
    void FadeInMode();
    // The start routine's first step for a mode: the strip at rest, the picture, the theme and the label.
    void SetModeScene(const std::string& texture, eBGTheme theme, const std::string& label);
    // Clears the damage meter group, shows the hero tab with the meter and locks the main menu.
    void ShowModeDamageMeter(eGameType group, int tab);
    void ShowBattleInfoPanel(std::initializer_list<eBuffInfo> entries);  // left panel to the battle info
    // The finish routine's shared steps; battleMenuTab -1 shows the tab without choosing a battle-menu tab.
    struct ReturnRow {
        bool clearField;  // PvP-like modes: pause and the field emptied here
        bool floorDungeon;  // slides back to the ladder's picture
        eMainManu menu;
        int battleMenuTab;
    };
    void ReturnToLadder(const ReturnRow& row);
    // The closing operations the result windows call: each fades out, and the fade callback runs the
    // finish routine of the running game type, whichever operation was called.
    void DoFinishDungeon();
    void DoFinishWorldMapDungeon();
    void DoFinishGuildBattle();
    void DoFinishInfinityDungeon();
    void DoFinishResourcesIslandVsCom();
    void DoFinishResourcesIslandVsPlayer();
    void DoFinishMaterialDungeon();
    void DoFinishBasementDungeon();
    void DoFinishRaid();
    void ShowTopMenu();
    // The damage meter's give-up: the running mode's finish with a loss (training ends; the raid ignores it).
    void GiveUpBattle();
    // The finish operation of that mode's row with the result; a type without a row returns to the ladder.
    void FinishModeBattle(eGameType gameType, eBattleResult result);
    void OnComplete(eFadeType fadeType, eFadeEffectType fadeEffectType) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // What the server replies of the modes read or write (the island being taken, the basement's next
    // opponent).
    bool usedPurchasedTicket = false;  // the island battle was paid with a bought ticket
    SearchPvPResultClass nextOpponentData;
    bool isLoadedNextOpponent = false;
    static constexpr float ISLAND_SAVE_DELAY = 1.5f;
    static constexpr int ISLAND_FREE_SHIELD_HOURS = 12;
        int GetDungeonLevel() const { return dungeonLevel; }
    std::shared_ptr<DungeonInfo> GetDungeon() const { return dungeon; }
    const TrainingPositionInfo& GetTrainingPositionInfo() const { return positionInfo; }
    int GetCurrentInfinityDungeonStage() const { return currentInfinityStage; }
    int GetCurrentInfinityStageLevel() const { return currentInfinityStage; }
    int GetCurrentMaterialStageLevel() const { return currentMaterialStage; }

    // ---- PvP and test match (GameManagerPvP.cpp)
    SearchPvPResultClass pvp;            // the opponent and match number of the running PvP
    ePvPType pvpType = ePvPType::Normal;
    void StartPvP(ePvPType type, const SearchPvPResultClass& opponent);
    engine::Routine coStartPvP();
    void FinishPvP(eBattleResult result);
    void DoFinishPvP();
    engine::Routine coFinishPvP();  // also the test match's
    void StartTestMatch();
    engine::Routine coStartTestMatch();
    void FinishTestMatch(eBattleResult result);
    void DoFinishTestMatch();
    // How a battle of the player's heroes against another player's starts (PvP, the test match, an
    // island's holder): the scene, both sides, the fade-in and the battle info panel, pause cleared a
    // frame later.
    struct VersusStart {
        std::string texture;
        eBGTheme theme;
        std::string label;
        bool showMeter;   // PvP's caller shows the damage meter itself
        bool takeTicket;  // PvP: one ticket and a save once both sides stand
    };
    engine::Routine coStartVersusPlayer(VersusStart start);
    // A finish that keeps the field standing behind its result: stopped, decided, paused.
    void HoldBattle(eBattleResult result);
    // A finish that empties the field: the PvP buttons back, the battle stopped and over, nothing left on it.
    void EndBattleClearingField();
    // Every unit, projectile and combat text of the battle gone.
    static void ClearField();

    // ---- training (GameManagerTraining.cpp)
    void StartTraining(const TrainingInfo& info, const TrainingPositionInfo& position);
    engine::Routine coStartTraining();
    void FinishTraining();
    engine::Routine coFinishTraining();

    // ---- battle info texts and potion icons (GameManagerBG.cpp, GameManagerModes.cpp)
    engine::Ref<widgets::Grid> potionBuffGrid;
    void OnClick_PvPStaminaBuff();
    void OnClick_PvPAllyDebuff();
    void OnClick_PvPAllyDebuff2();
    void OnClick_EnemyHeroBuff();
    // Potion icons of the given slots, from the template "PotionBuffItem".
    void ShowPotionBuff(const std::vector<std::shared_ptr<ItemInfo>>& portionItemList);
    void RemovePotionBuff();  // every icon of potionBuffGrid destroyed

    // ---- world-map dungeon, resource islands and guild battles (GameManagerWorldModes.cpp)
    static constexpr float ISLAND_CAPTURE_TIMEOUT_SECONDS = 30.0f;  // past the request's own 20 s time-out
    int islandBattleOpponentUserNo = 0;  // the occupant fought on the island
    int islandBattleLogNo = 0;           // the battle log the server opened for that fight
    bool waitingIslandCapture = false;   // a won island battle waits for the capture answer
    bool islandCaptureTimedOut = false;  // it was taken as failed; the answer, should it come, is dropped
    eGuildBattleType guildBattleType = eGuildBattleType::Normal;
    void StartWorldMapDungeon(std::shared_ptr<WorldMapDungeonBattle> enemy);
    engine::Routine coStartWorldMapDungeon();
    void FinishWorldMapDungeon(eBattleResult result);
    engine::Routine coFinishWorldMapDungeon();
    std::shared_ptr<WorldMapDungeonBattle> GetWorldMapDungeonUnit() const { return worldMapDungeon; }
    void SetWorldMapDungeonUnit(std::shared_ptr<WorldMapDungeonBattle> unit) { worldMapDungeon = std::move(unit); }
    void ShowDungeonPotionBuff();  // the world-map dungeon window's potions as icons
    void ShowInfinityDungeonPotionBuff();  // the floor dungeon windows' potions as icons
    void ShowMaterialDungeonPotionBuff();
    void ShowBasementDungeonPotionBuff();
    // No network when the battle would begin: the player is told, the unused potions come back, and the
    // game saves and returns to the ladder.
    void LeaveWorldMapDungeonOffline();
    static std::string GetRandomIslandBG();
    void StartResourcesIslandVsCom(int level, bool usedPurchased);
    engine::Routine coStartResourcesIslandVSCom();
    void FinishResourcesIslandVsCom(eBattleResult result);
    engine::Routine coFinishResourcesIslandVSCom();
    void StartResourcesIslandVsPlayer(int level, int opponentUserNo, int battleLogNo, bool usedPurchased);
    engine::Routine coStartResourcesIslandVsPlayer();
    void FinishResourcesIslandVsPlayer(eBattleResult result);
    engine::Routine coFinishResourcesIslandVsPlayer();
    // Sends a capture request and waits for its answer at most ISLAND_CAPTURE_TIMEOUT_SECONDS; one that
    // does not come by then counts as a failed capture.
    void SendIslandCapture(eServerAPIType apiType, const std::string& json);
    // Whether a capture answer is to be handled: false only for the one that comes after its time-out.
    bool TakeIslandCaptureReply();
    void StartGuildBattle(eGuildBattleType battleType);
    engine::Routine coStartGuildBattle();
    void FinishGuildBattle(eBattleResult result);
    engine::Routine coFinishGuildBattle();
    eGuildBattleType GetGuildBattleType() const { return guildBattleType; }

    // A window the driver opened has closed: the offline result runs the attendance check after it.
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;


    // Forgets the process-wide start-up flags, as a new launch of the app would (tests and the headless
    // run's second launch).
    static void ResetForLaunch();

protected:
    void Start() override;
    void FixedUpdate() override;
    // The platform closes the app: one last save at once, also from behind a pausing window.
    void OnApplicationQuit() override;

private:
    void SetLoadingBar(float fill);
    void PlaceCameras(float y);
    const std::vector<engine::Ref<engine::GameObject>>* EnvList(eBGTheme theme) const;
    void RelayBuffGrid();
};
