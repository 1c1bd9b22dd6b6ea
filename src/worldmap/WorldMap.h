#pragma once
// The world-map screen's controller: which of the four maps is shown, the drag that scrolls it between its
// bottom and top screens, the next/previous buttons and swipes between maps, and the switch between the map
// view, the mine screen and the guild area; against the server, the other players' armies on the forest
// road (their list, stages, gauge counts and gold). One per game scene; the landed callers reach it through
// the static operations below, which find the scene's controller themselves.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/DeviceManager.h"
#include "core/Singleton.h"
#include "engine/Bounds.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "server/ArmyUserDataClass.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "worldmap/MapField.h"
#include "worldmap/Node.h"
#include "worldmap/eNPCID.h"
#include "worldmap/eWorldMapMode.h"
#include "worldmap/eWorldMapObjectType.h"

namespace engine {
class Camera;
}
namespace widgets {
class Button;
class Grid;
class Label;
class Panel;
class Sprite;
class SpringPosition;
}  // namespace widgets
class MapArmy;
class StageSpotBossItem;
class WorldMapMine;
class WorldMapNPC;
class WorldMapUnit;

class WorldMap : public SingletonMono_Destroyable<WorldMap>, public iMessageBox, public iWWWResult {
public:
    static constexpr int ORG_MAP_WIDTH = 700;
    static constexpr int ORG_MAP_HEIGHT = 602;
    static constexpr int MAP_WIDTH = 175;        // walk-grid cells per row of a forest screen
    static constexpr int MAP_HEIGHT = 150;       // walk-grid rows per forest screen
    static constexpr int FOREST_MAP_COUNT = 6;   // forest screens, bottom to top
    static constexpr int ICE_KINGDOM_MAP_COUNT = 3;
    static constexpr int HELLFIRE_MAP_COUNT = 3;
    static constexpr float LOCK_SCROLL_TIME = 1.0f;
    static constexpr int ICE_KINGDOM_OPEN_STAGE = 3000;  // best forest stage that opens the ice kingdom
    static constexpr int HELLFIRE_OPEN_STAGE = 7000;     // and hellfire
    static constexpr int INFINITY_DUNGEON_OPEN_STAGE = 500;
    static constexpr float SCREEN_SPACING = 601;  // between two stacked background screens
    static constexpr float GLIDE_SMOOTH_TIME = 0.5f;
    // Other players' armies
    static constexpr float UPDATE_DELAY = 60.0f;              // their stages asked again
    static constexpr float STAGE_COUNT_UPDATE_DELAY = 20.0f;  // their gauge counts uploaded
    static constexpr float SEND_STAGE_PROGRESS_DELAY = 60.0f; // the own stage reported
    static constexpr int CHANGE_OTHER_USER_LIST_PRICE = 200;  // jewels of an early list change
    // The view of a map on the interface's screen: the content frame between the top menu and the menu bar.
    static constexpr float CONTENT_HEIGHT = 905;
    static constexpr float CONTENT_MIDDLE_Y = -7.5f;

    // How far the forest map stands scrolled from its resting place (world y); the walk grid adds it to every
    // node. Read from the map itself, so that the spring's easing after a drag counts too; 0 without a map.
    static float GetMapOffsetY();
    // The map on screen; it outlives the screen being hidden.
    static inline eWorldMapMode currentMapMode = eWorldMapMode::Forest;
    // Raised on every frame of a forest-map drag once the pointer is more than √500 pixels from where it
    // began: map figures cancel a press in progress.
    static inline std::vector<std::function<void()>> mapMoveEvent;

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<engine::GameObject> main;                    // the whole screen
    engine::Ref<engine::GameObject> worldMapContainer;       // the map view
    engine::Ref<engine::GameObject> worldMapMineContainer;   // the forest mine screen
    engine::Ref<engine::GameObject> worldMapGuildContainer;  // the guild area
    engine::Ref<engine::GameObject> worldMapTitleContainer;
    engine::Ref<widgets::Label> title;
    engine::Ref<widgets::Button> prevButton, nextButton;
    std::array<MapField<engine::Ref<engine::GameObject>>, 4> mapObjects;  // by mode: forest, island, ice kingdom, hellfire
    std::array<engine::Ref<widgets::SpringPosition>, 4> springs;
    MapField<engine::Ref<engine::Camera>> uiCamera;    // none: screen points are taken as world points
    // Draws the dungeon monsters and NPCs, which keep their place on the map through screen points; none: as
    // the UI camera.
    MapField<engine::Ref<engine::Camera>> unitCamera;
    MapField<engine::Bounds> boundary{engine::Bounds{{0, 0, 0}, {100000, 100000, 0}}};  // where a drag may begin (world)
    engine::Ref<engine::GameObject> stageSpotContainer;  // the road's boss spots, on the forest map
    engine::Ref<MapArmy> myArmy;                        // the player's own army, on the forest map
    engine::Ref<engine::GameObject> enemyContainer;           // dungeon monsters (unit camera)
    engine::Ref<engine::GameObject> npcContainer;             // NPCs (unit camera)
    engine::Ref<engine::GameObject> worldMapObjectContainer;  // resource objects and markers, on the forest map
    engine::Ref<engine::GameObject> effectContainer;          // gain pop-ups over the map
    engine::Ref<engine::GameObject> mineEffectContainer;      // gain pop-ups over the mine
    engine::Ref<WorldMapMine> worldMapMine;                   // on worldMapMineContainer
    engine::Ref<engine::GameObject> stageOtherUserContainer;  // other players' armies, on the forest map
    // The walk grid's origin, on the forest map, so that the grid's positions and the armies' share a frame.
    engine::Ref<engine::GameObject> pivot;
    std::array<engine::Ref<engine::GameObject>, 3> bgObjects;  // stacked screens: forest, ice kingdom, hellfire
    std::vector<engine::Ref<widgets::Sprite>> worldMapBG;      // background sprites
    std::array<engine::Ref<widgets::Panel>, 4> uiPanel;        // clipping panel by mode
    engine::Ref<widgets::Panel> guildMainPanel;
    // Objects shown only in one mode: forest, island, ice kingdom, hellfire.
    std::vector<engine::Ref<engine::GameObject>> worldMapModeUIObject, islandModeUIObject, iceKingdomModeUIObject,
        hellfireModeUIObject;
    engine::Ref<engine::GameObject> worldMapIconContainer;     // town icons
    std::vector<engine::Ref<widgets::Grid>> leftMenuGrid;      // grids of the side menu
    // The early change of the other players' list: its button, draining gauge, time left and price.
    engine::Ref<widgets::Button> chageOtherUserListButton;
    engine::Ref<widgets::Sprite> changeOtherUserListProgress;
    engine::Ref<widgets::Label> changeOtherUserListRemainTime;
    engine::Ref<widgets::Label> changeOtherUserListAmount;

    // ---- state
    bool startDrag = false;
    engine::Vector3 startDragPos{};
    engine::Vector3 startMapPos{};
    float maxYPos = 0;      // local y showing the bottom screen
    float minYPos = -2998;  // local y showing the top screen
    float scaleYFactor = 1;
    float mapOrgPosY = 0;   // world y of the forest map at rest
    engine::Vector3 prevMapPos{};  // the forest map's local position MoveUnit saw last
    bool lockScrollMap = false;
    float sumTimeForLockScrollMap = 0;
    std::array<std::vector<Node>, FOREST_MAP_COUNT> nodeList;  // each forest screen's stage road; empty: none
    bool initedMyArmyPos = false;  // the map was put on the own army once
    std::vector<engine::Ref<StageSpotBossItem>> bossSpots;
    std::vector<engine::Ref<WorldMapUnit>> enemyList;  // the dungeon monsters, in the dungeon list's order
    std::vector<engine::Ref<WorldMapNPC>> npcList;     // the NPCs, in the spot list's order
    engine::RoutineHandle ieMoveToMyArmy;  // the glide to the own army, if any
    engine::RoutineHandle ieUpdateMapPos;

    // ---- other players' armies (the list the server picks, their stages, gauges and gold)
    std::vector<engine::Ref<MapArmy>> stageOtherUserList;  // reordered by stage after each refresh
    std::vector<ArmyUserInfoClass> friendList;             // the last list's rows by stage
    std::optional<ArmyUserDataClass> otherUserData;        // the last list reply
    bool initOtherStageUserList = false;  // a list came; the periodic refreshes run
    float sumTimeForUpdate = 0;
    float sumTimeForStageCountUpdate = 0;
    float sumTimeForSendStageProgress = 0;
    // Jewels of a paid change not yet settled by the server's reply: given back if the reset fails.
    int64_t pendingChangeJewels = 0;

    // ---- what the landed callers use
    static void Init();  // once at start-up: lays out the screens and starts the walk grid
    static void SetShow(bool show);
    static bool IsShow();  // the screen and its map view are both on
    static bool IsScreenShown();  // the screen is on, whichever of the map, the mine and the guild area it shows
    static void Invalidate();  // redraws the armies and the backgrounds
    static void MoveToMyArmy();  // brings the own army into view (forest only), gliding unless at 20 fps
    // The scene's controller, none when there is none (never creates one). The found one is held by its weak
    // reference and asked first: the menu, the figures and the item windows ask several times a frame.
    static WorldMap* Live() {
        if (WorldMap* map = live_.get(); map && map->gameObject()->activeInHierarchy()) return map;
        return FindLive();
    }
    // Opens the guild area on tab `showTab`; not on the island map, only while the map view is on, the game
    // is initialised, no window is open and the storage is closed.
    static void EnterGuild(int showTab);
    // The map drawn and touched through the interface's camera: the map and mine views in that camera's
    // units (the 720 x 1280 screen, (0, 0) at its middle), their controls on the layer it takes while the
    // map is shown.
    void UseInterfaceCamera(engine::Camera* camera);
    void PutOnMapLayer();  // the views and every row added to them since, on that layer

    // ---- modes and screens
    static int GetMapCount(eWorldMapMode mode);
    static float GetMinYPos(eWorldMapMode mode);  // local y that shows the top screen of that map
    // The map's local y for a drag: from where the map stood when it began, by the pointer's travel in world
    // units, kept between the top and the bottom screen.
    static float GetDragMapY(float startMapY, float scaleYFactor, float worldTravelY, float minY, float maxY);
    static bool IsMapMoveDrag(engine::Vector3 screenTravel);  // far enough to be a drag, not a press
    void SetWorldMapMode(eWorldMapMode mode);
    void ShowCurrentMap() { SetWorldMapMode(currentMapMode); }
    void UpdatePanelSize();
    void SetShowWorldMapTitle(bool show);
    void SetLockWorldMapScroll();
    engine::GameObject* GetMapObject() const;
    widgets::SpringPosition* GetSpringPanel() const;

    // ---- the stage road and the own army
    // The boss stages of forest screen `screen` and the node of its road (of `nodeCount`) each stands on.
    static std::vector<std::pair<int, int>> GetBossSpots(int screen, int nodeCount);
    const std::vector<Node>* GetNodeList(int mapIndex) const;  // none outside 0..5 or for a screen without road
    void InitPanel();  // fits the panels to the content frame, and again at every screen-size change
    void InitObject();  // once the walk grid is built: the road and its boss spots
    void InitStageSpot();
    void PlaceBossSpots(int screen);  // the boss markers along road `screen`, found already
    void InitStageUnit();  // a monster per world-map dungeon
    void InitStageNPC();   // an NPC per spot
    WorldMapNPC* GetIdleNpc(eNPCID npcID) const;  // the first idle one of that NPC, or none
    void RequestMoveNPCToObject(eNPCID npcID, eWorldMapObjectType objectType, int mapIndex);
    void MyArmyInit();
    void UpdateMyArmyPos();  // the own army to the current forest stage
    float GetMyArmyMapY() const;  // the forest map's local y that shows the own army
    void UpdateMapPos(int index);  // glides the current map so that screen `index` is shown
    void MoveUnit();               // the map figures follow the forest map's scroll
    engine::GameObject* GetPivot() const { return pivot.get(); }

    // ---- other players' armies
    void InitOtherStageUserList();
    // Replaces the list. `paidJewels`: what the player paid for it, given back when the reset fails.
    void ChangeOtherUserList(int64_t paidJewels = 0);
    void UpdateOtherUserStageClearCount();
    void UpdateResetTimeInfo();
    void UpdateStageUser(const std::vector<ArmyUserInfoClass>& armyUsers);
    std::vector<MapArmy*> GetUpdatedOtherUserList() const;
    int64_t GetAllGoldAmount() const;
    void GetAllGold();
    void SetTouchDelay(float delay);
    void SetSumTimeForStageCountUpdate(float time) { sumTimeForStageCountUpdate = time; }
    const std::vector<ArmyUserInfoClass>& GetBattleFriendList() const { return friendList; }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // ---- navigation
    void OnClick_NextMap();
    void OnClick_PrevMap();
    void OnSwipe(eSwipeDirection direction);
    void OnClick_WorldMapScroll();  // the region picker
    void OnClick_EnterMine1();      // the forest mine, from stage 500
    void OnClick_EnterInfinityDungeon1();
    void OnClick_ReturnWorldMap();
    void ReturnWorldMap();

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override { MakeMissingParts(); }
    void Update() override;
    void LateUpdate() override;  // the NPCs' walks, after every frame update

private:
    void MakeMissingParts();
    void LayOutControls();
    bool CanNavigate() const;  // the game is initialised, no window is open and the storage is closed
    void RefuseRegion(int stage) const;
    void StepToNextMap();  // the next button's and a swipe's step, with the region thresholds
    void StepToPrevMap();
    void SetFinishDrag() { startDrag = false; }
    void RedrawBackground();
    void UpdateServerTimers();  // forest only: stage refresh, count upload, own stage report
    engine::Routine coMoveToMyArmy(float targetY);
    engine::Routine coUpdateMapPos(int index);
    bool subscribed = false;
    bool panelSubscribed = false;
    static WorldMap* FindLive();
    static inline engine::Ref<WorldMap> live_;
};
