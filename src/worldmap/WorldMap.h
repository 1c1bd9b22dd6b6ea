#pragma once
// The world-map screen's controller: which of the four maps is shown, the drag that scrolls it between its
// bottom and top screens, the next/previous buttons and swipes between maps, and the switch between the map
// view, the mine screen and the guild area. One per game scene; the landed callers reach it through the
// static operations below, which find the scene's controller themselves.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/DeviceManager.h"
#include "core/Singleton.h"
#include "engine/Bounds.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/iMessageBox.h"
#include "worldmap/Node.h"
#include "worldmap/eNPCID.h"
#include "worldmap/eWorldMapMode.h"
#include "worldmap/eWorldMapObjectType.h"

namespace engine {
class Camera;
}
namespace widgets {
class Button;
class Label;
class SpringPosition;
}  // namespace widgets
class MapArmy;
class StageSpotBossItem;
class WorldMapMine;
class WorldMapNPC;
class WorldMapUnit;

class WorldMap : public SingletonMono_Destroyable<WorldMap>, public iMessageBox {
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

    // The walk grid's origin. None until the map's screens are placed: the grid then starts at the origin.
    static inline engine::Ref<engine::GameObject> pivot;
    // How far the forest map stands scrolled from its resting place (world y); the walk grid adds it to every
    // node. The controller keeps it up to date whenever the forest map moves.
    static inline float mapOffsetY = 0;
    static float GetMapOffsetY() { return mapOffsetY; }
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
    std::array<engine::Ref<engine::GameObject>, 4> mapObjects;  // by mode: forest, island, ice kingdom, hellfire
    std::array<engine::Ref<widgets::SpringPosition>, 4> springs;
    engine::Ref<engine::Camera> uiCamera;  // none: screen points are taken as world points
    engine::Bounds boundary{{0, 0, 0}, {100000, 100000, 0}};  // where a drag may begin (world)
    engine::Ref<engine::GameObject> stageSpotContainer;  // the road's boss spots, on the forest map
    engine::Ref<MapArmy> myArmy;                        // the player's own army, on the forest map
    // The camera of the dungeon monsters and NPCs, which keep their place on the map through screen points.
    engine::Ref<engine::Camera> unitCamera;
    engine::Ref<engine::GameObject> enemyContainer;           // dungeon monsters (unit camera)
    engine::Ref<engine::GameObject> npcContainer;             // NPCs (unit camera)
    engine::Ref<engine::GameObject> worldMapObjectContainer;  // resource objects and markers, on the forest map
    engine::Ref<engine::GameObject> effectContainer;          // gain pop-ups over the map
    engine::Ref<engine::GameObject> mineEffectContainer;      // gain pop-ups over the mine
    engine::Ref<WorldMapMine> worldMapMine;                   // on worldMapMineContainer

    // ---- state
    bool startDrag = false;
    engine::Vector3 startDragPos{};
    engine::Vector3 startMapPos{};
    float maxYPos = 0;      // local y showing the bottom screen
    float minYPos = -2998;  // local y showing the top screen
    float scaleYFactor = 1;
    float mapOrgPosY = 0;   // world y of the forest map at rest
    bool lockScrollMap = false;
    float sumTimeForLockScrollMap = 0;
    std::array<std::vector<Node>, FOREST_MAP_COUNT> nodeList;  // each forest screen's stage road; empty: none
    bool initedMyArmyPos = false;  // the map was put on the own army once
    std::vector<engine::Ref<StageSpotBossItem>> bossSpots;
    std::vector<engine::Ref<WorldMapUnit>> enemyList;  // the dungeon monsters, in the dungeon list's order
    std::vector<engine::Ref<WorldMapNPC>> npcList;     // the NPCs, in the spot list's order

    // ---- what the landed callers use
    static void Init();  // once at start-up: lays out the screens and starts the walk grid
    static void SetShow(bool show);
    static bool IsShow();  // the screen and its map view are both on
    static void Invalidate() {}  // redraws the armies and backgrounds, once the map draws them
    static void MoveToMyArmy();
    // Opens the guild area on tab `showTab`; not on the island map, only while the map view is on, the game
    // is initialised, no window is open and the storage is closed.
    static void EnterGuild(int showTab);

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
    void InitPanel() { UpdatePanelSize(); }
    void InitObject();  // once the walk grid is built: the road and its boss spots
    void InitStageSpot();
    void InitStageUnit();  // a monster per world-map dungeon
    void InitStageNPC();   // an NPC per spot
    WorldMapNPC* GetIdleNpc(eNPCID npcID) const;  // the first idle one of that NPC, or none
    void RequestMoveNPCToObject(eNPCID npcID, eWorldMapObjectType objectType, int mapIndex);
    void MyArmyInit();
    void UpdateMyArmyPos();  // the own army to the current forest stage
    float GetMyArmyMapY() const;  // the forest map's local y that shows the own army

    // ---- navigation
    void OnClick_NextMap();
    void OnClick_PrevMap();
    void OnSwipe(eSwipeDirection direction);
    void OnClick_WorldMapScroll();  // the region picker
    void OnClick_EnterMine1();      // the forest mine, from stage 500
    void OnClick_ReturnWorldMap();
    void ReturnWorldMap();

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override { MakeMissingParts(); }
    void Update() override;
    void LateUpdate() override;  // the NPCs' walks, after every frame update

private:
    void MakeMissingParts();
    bool CanNavigate() const;  // the game is initialised, no window is open and the storage is closed
    void RefuseRegion(int stage) const;
    void StepToNextMap();  // the next button's and a swipe's step, with the region thresholds
    void StepToPrevMap();
    void SetFinishDrag() { startDrag = false; }
    void UpdateMapOffset();
    bool subscribed = false;
};
