/*
 * Runs the world map screen: a forest, an island and two towns, shown one at a time and scrolled
 * vertically by drags or glides. MakeMissingParts builds the object tree, Init stacks the
 * background screens, sets up the walk grid and enters the forest, and InitObject uses that grid
 * to lay roads, boss spots, units and NPCs. SetWorldMapMode switches maps, stops running glides
 * and sets the lower scroll limit, while UpdatePanelSize sets the upper limit and the box in which
 * a press may start a drag. Update then turns pointer movement into a map position between those
 * two limits.
 */
#include "worldmap/WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/GameOption.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "core/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ScratchList.h"
#include "engine/Time.h"
#include "guild/WorldMapGuild.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/SpringPosition.h"
#include "widgets/UIRoot.h"
#include "worldmap/AStar.h"
#include "worldmap/MapArmy.h"
#include "worldmap/NodeManager.h"
#include "worldmap/StageSpotBossItem.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapMinerData.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmapmodes/WorldMapUnit.h"
#include "worldmap/WorldMapHellfire.h"
#include "worldmap/WorldMapIceKingdom.h"
#include "worldmap/WorldMapUI.h"
#include "worldmapmodes/WorldMapIsland.h"

namespace {

// An unset or dead reference is passed over, so callers can switch optional parts without testing
// them first.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* go = ref.get();
    return go && go->activeSelf();
}

void EnableButton(const engine::Ref<widgets::Button>& ref, bool enabled) {
    if (widgets::Button* button = ref.get()) button->SetIsEnabled(enabled);
}

// Missing user data counts as nothing cleared, so a region or dungeon with a positive opening
// stage stays closed until the data is there.
int ForestCleared() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
}

// Compares the squared distance, which spares the square root: 1e-10 squared stands for a gap of
// 0.00001 units.
bool Arrived(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// One frame of a glide: the object eased toward the target. A step that no longer moves it (single
// precision can come no nearer: far from the origin a float's spacing exceeds the arrival distance) puts
// it on the target, so that every glide ends.
void GlideStep(engine::Transform& t, engine::Vector3 target, engine::Vector3& velocity) {
    const engine::Vector3 at = t.localPosition();
    const engine::Vector3 next = engine::SmoothDamp(at, target, velocity, WorldMap::GLIDE_SMOOTH_TIME, engine::Time::deltaTime());
    // The snap to the target needs a positive frame time. With a frame time of zero the map does
    // not move either, and without this test a paused frame would throw it to the end of its
    // glide.
    t.SetLocalPosition(next == at && engine::Time::deltaTime() > 0 ? target : next);
}

void DestroyChildren(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* parent = ref.get();
    if (!parent) return;
    // Walks over a copy of the child list, because destroying a child may change the parent's own
    // list during the loop.
    for (engine::GameObject* child : parent->childrenCopy()) engine::Destroy(child);
}

}  // namespace

// The scene's active controller when one exists; the static operations do not make one on a mere query.
WorldMap* WorldMap::FindLive() {
    // The search result is kept in live_, so this both answers the query and refreshes the cached
    // reference; the result is null when the scene has no active controller.
    live_ = engine::FindObjectOfType<WorldMap>();
    return live_.get();
}

// ---- what the landed callers use

void WorldMap::Init() {
    WorldMap* map = Instance();
    // Stacked screens stand 601 units apart.
    for (const auto& holder : map->bgObjects)
        if (engine::GameObject* bg = holder.get()) {
            // Numbering restarts for each stack, so the first child rests at 0, the second at 601
            // and the third at 1202. The child order therefore decides which picture lies lowest.
            int i = 0;
            for (engine::GameObject* screen : bg->children())
                screen->transform().SetLocalPosition({0, SCREEN_SPACING * static_cast<float>(i++), 0});
        }
    // Comes before the mode is set: it works out maxYPos and puts the maps at their resting place,
    // while SetWorldMapMode adds the matching minYPos.
    map->UpdatePanelSize();
    DestroyChildren(map->stageSpotContainer);
    map->bossSpots.clear();
    DestroyChildren(map->enemyContainer);
    EnableButton(map->chageOtherUserListButton, false);
    if (widgets::Label* price = map->changeOtherUserListAmount.get())
        price->SetText(std::to_string(CHANGE_OTHER_USER_LIST_PRICE));
    map->SetWorldMapMode(eWorldMapMode::Forest);
    WorldMapIsland::Instance()->Init();
    WorldMapIceKingdom::Instance()->Init();
    WorldMapHellfire::Instance()->Init();
    // Init may run more than once, but the swipe event is static and keeps what it is given. A
    // second handler would make one swipe step two maps.
    if (!map->subscribed) {
        map->subscribed = true;
        // The handler can outlive this map in the static event, so it holds a reference it can
        // test instead of a bare pointer.
        engine::Ref<WorldMap> weak = map;
        DeviceManager::wipeEvent.emplace_back([weak](eSwipeDirection direction) {
            if (WorldMap* live = weak.get()) live->OnSwipe(direction);
        });
    }
    // The later server groups have no town icons.
    if (DataManager::GetServerGroup() >= 5) {
        if (engine::GameObject* icons = map->worldMapIconContainer.get())
            for (engine::GameObject* icon : icons->children()) icon->SetActive(false);
        for (const auto& grid : map->leftMenuGrid)
            if (widgets::Grid* g = grid.get()) g->Reposition();
    }
    // The walk grid is laid from the pivot, which hangs under the forest map, so the forest has to
    // stand at its resting place by now; UpdatePanelSize above has put it there.
    NodeManager::Instance()->Init(MAP_WIDTH, MAP_HEIGHT, FOREST_MAP_COUNT, map->pivot.get());
    WorldMapGuild::Init();
}

// Asks for the live map only, so a call without a world map creates none and does nothing. The
// glide to the own army calls this on its frames to have the armies and the background redrawn.
void WorldMap::Invalidate() {
    WorldMap* map = Live();
    if (!map) return;
    if (MapArmy* army = map->myArmy.get()) army->Invalidate();
    for (const auto& other : map->stageOtherUserList)
        if (MapArmy* army = other.get()) army->Invalidate();
    map->RedrawBackground();
}

void WorldMap::RedrawBackground() {
    // Headless nothing is drawn: each sprite takes its picture again, as a redraw would.
    for (const auto& bg : worldMapBG)
        if (widgets::Sprite* sprite = bg.get()) sprite->SetSpriteName(sprite->spriteName());
}

// Opening resets the scroll through UpdatePanelSize and then enters currentMapMode again, so the
// player comes back to the region last shown, at its resting place. Closing also turns off the
// mine and guild views, which is why opening has to turn on the map view alone.
void WorldMap::SetShow(bool show) {
    WorldMap* map = Instance();
    SetActive(map->main, show);
    if (show) {
        map->UpdatePanelSize();
        SetActive(map->worldMapContainer, true);
        map->PutOnMapLayer();
        UIManager::Instance()->SetUICameraEventMask(eLayerType::WorldMapUI);
        map->SetWorldMapMode(currentMapMode);
    } else {
        SetActive(map->worldMapContainer, false);
        SetActive(map->worldMapMineContainer, false);
        SetActive(map->worldMapGuildContainer, false);
        UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
    }
}

// Stays true while the mine or guild view covers the map; IsShow below also asks for the map view
// itself.
bool WorldMap::IsScreenShown() {
    const WorldMap* map = Live();
    return map && IsActive(map->main);
}

bool WorldMap::IsShow() {
    const WorldMap* map = Live();
    return map && IsActive(map->main) && IsActive(map->worldMapContainer);
}

// Scrolls the forest until the own army is in view. Does nothing in another mode, since
// GetMyArmyMapY clamps with the limits of the mode shown.
void WorldMap::MoveToMyArmy() {
    WorldMap* map = Live();
    if (!map || currentMapMode != eWorldMapMode::Forest) return;
    engine::GameObject* forest = map->mapObjects[0].get();
    if (!forest || !map->myArmy) return;
    // A spring left on by a drag would go on pulling the map to its own target and work against
    // the glide.
    if (widgets::SpringPosition* spring = map->springs[0].get()) spring->SetEnabled(false);
    const float y = map->GetMyArmyMapY();
    if (GameOption::GetOptionValue(eOptionType::GameFPS) != 0) {
        // An earlier glide is stopped first, otherwise two routines would move the same map toward
        // different heights.
        if (map->ieMoveToMyArmy) map->StopCoroutine(map->ieMoveToMyArmy);
        map->ieMoveToMyArmy = map->StartCoroutine(map->coMoveToMyArmy(y));
        return;
    }
    // At 20 frames a second a glide would stutter: the map is put there at once.
    const engine::Vector3 at = forest->transform().localPosition();
    forest->transform().SetLocalPosition({at.x, y, at.z});
}

// Eases the forest to targetY, one step a frame, and moves the figures after each step so that
// they stay on the map. The first step is taken before the first wait.
engine::Routine WorldMap::coMoveToMyArmy(float targetY) {
    engine::GameObject* forest = mapObjects[0].get();
    if (!forest) co_return;
    const engine::Vector3 start = forest->transform().localPosition();
    const engine::Vector3 target{start.x, targetY, start.z};
    engine::Vector3 velocity{};
    GlideStep(forest->transform(), target, velocity);
    MoveUnit();
    for (;;) {
        co_await engine::NextFrame{};
        // Fetched again after the wait, since the map may have been destroyed in between; the
        // routine then ends quietly.
        forest = mapObjects[0].get();
        if (!forest) co_return;
        Invalidate();
        const engine::Vector3 at = forest->transform().localPosition();
        if (Arrived(at, target)) {
            RedrawBackground();
            // Update reads this handle to tell whether a glide is under way, so it is cleared as
            // soon as the map has arrived.
            ieMoveToMyArmy = {};
            co_await engine::NextFrame{};
            co_return;
        }
        GlideStep(forest->transform(), target, velocity);
        MoveUnit();
    }
}

void WorldMap::UpdateMapPos(int index) {
    if (ieUpdateMapPos) StopCoroutine(ieUpdateMapPos);
    ieUpdateMapPos = StartCoroutine(coUpdateMapPos(index));
}

// Glides the shown map to screen index, whose place is index screen heights below zero: index 0
// gives y 0, index 2 gives minus two heights. The index is not held to the scroll limits, so the
// caller must pass a screen the map has.
engine::Routine WorldMap::coUpdateMapPos(int index) {
    // The map is picked once and held by reference: the glide stays with that map, and ends if it
    // is destroyed during a wait.
    engine::Ref<engine::GameObject> map = GetMapObject();
    if (!map) co_return;
    const engine::Vector3 start = map->transform().localPosition();
    const engine::Vector3 target{start.x, -static_cast<float>(ORG_MAP_HEIGHT) * static_cast<float>(index), start.z};
    engine::Vector3 velocity{};
    for (;;) {
        engine::GameObject* object = map.get();
        if (!object) co_return;
        const engine::Vector3 at = object->transform().localPosition();
        if (Arrived(at, target)) break;
        GlideStep(object->transform(), target, velocity);
        if (currentMapMode == eWorldMapMode::Forest) {
            // Only the forest carries figures that follow its scroll, so the other maps skip this.
            MoveUnit();
        }
        co_await engine::NextFrame{};
    }
    ieUpdateMapPos = {};
}

// Shifts the container of the dungeon figures to match the forest's scroll. prevMapPos holds the
// last position handled, so a call without movement costs no conversion.
void WorldMap::MoveUnit() {
    engine::GameObject* forest = mapObjects[0].get();
    if (!forest) return;
    const engine::Vector3 at = forest->transform().localPosition();
    if (Arrived(at, prevMapPos)) return;
    prevMapPos = at;
    engine::GameObject* figures = enemyContainer.get();
    if (!figures) return;
    // The figures stand in the unit camera's world: the map's local position read as a screen point.
    const engine::Camera* camera = unitCamera ? unitCamera.get() : uiCamera.get();
    auto toWorld = [camera](engine::Vector3 screen) { return camera ? camera->ScreenToWorldPoint(screen) : screen; };
    // Subtracting the world point of screen zero removes the camera's own position and leaves a
    // pure distance. With two world units over a screen 1280 high, a map at -640 puts the figures
    // at -1; with no camera the value passes through as -640.
    figures->transform().SetLocalPosition({0, toWorld({at.x, at.y, 0}).y - toWorld({0, 0, 0}).y, 0});
}

// Swaps the map view for the guild view while main stays active. It is refused on the island, and
// also when the map view is not the one showing, so a second call while the guild is open has no
// effect.
void WorldMap::EnterGuild(int showTab) {
    WorldMap* map = Live();
    if (!map || !IsActive(map->worldMapContainer) || !map->CanNavigate()) return;
    if (currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    SetActive(map->worldMapContainer, false);
    SetActive(map->worldMapMineContainer, false);
    SetActive(map->worldMapGuildContainer, true);
    WorldMapGuild::ResetSelectedTabIndex();
    WorldMapGuild::Show(showTab);
}

// ---- modes and screens

int WorldMap::GetMapCount(eWorldMapMode mode) {
    switch (mode) {
        case eWorldMapMode::Forest: return FOREST_MAP_COUNT;
        case eWorldMapMode::IceKingdom: return ICE_KINGDOM_MAP_COUNT;
        case eWorldMapMode::Hellfire: return HELLFIRE_MAP_COUNT;
        // The island ends up here with 0 screens; GetMinYPos answers for it before it would use
        // this count.
        default: return 0;
    }
}

float WorldMap::GetMinYPos(eWorldMapMode mode) {
    // The island is one picture of its own height, not a stack of screens.
    if (mode == eWorldMapMode::Island) return -864.2f;
    // The lowest y to which a map may be scrolled, which brings its top screen into view. Each
    // further screen lowers the limit by 600: three screens give the map height minus 1800, six
    // give it minus 3600.
    return static_cast<float>(ORG_MAP_HEIGHT - 600 * GetMapCount(mode));
}

// The map travels 1.8 times as far as the pointer. From -600 with scale 1, a travel of 100 leads
// to -420, and a travel of 400 would lead to 120 but is held at a maxY of 0. minY must not exceed
// maxY, as std::clamp is undefined otherwise.
float WorldMap::GetDragMapY(float startMapY, float scaleY, float worldTravelY, float minY, float maxY) {
    return std::clamp(startMapY + scaleY * worldTravelY * 1.8f, minY, maxY);
}

// Compares the squared length with 500, so a drag counts as moving the map from about 22.4 pixels
// on: (20, 10) gives exactly 500 and does not count, (20, 11) gives 521 and does.
bool WorldMap::IsMapMoveDrag(engine::Vector3 screenTravel) {
    return screenTravel.x * screenTravel.x + screenTravel.y * screenTravel.y + screenTravel.z * screenTravel.z > 500.0f;
}

// Switches everything off first and then turns on what belongs to the new mode, so the result does
// not depend on the mode left behind. The scroll position is not touched; only its lower limit
// changes.
void WorldMap::SetWorldMapMode(eWorldMapMode mode) {
    SetActive(worldMapTitleContainer, true);
    // A drag begun on the old map holds that map's start position, which would be wrong for the
    // new one.
    SetFinishDrag();
    // Every glide stops; the map stays where it stands.
    StopAllCoroutines();
    // The stopped routines can no longer clear their own handles. Left set, these would tell
    // Update that a glide is still running.
    ieMoveToMyArmy = {};
    ieUpdateMapPos = {};
    currentMapMode = mode;
    for (auto& object : mapObjects) SetActive(object, false);
    // The order must follow the numbers of eWorldMapMode, because the list to show is picked below
    // by the mode's value; mapObjects, uiPanel and springs are indexed the same way.
    const std::array<const std::vector<engine::Ref<engine::GameObject>>*, 4> modeObjects = {
        &worldMapModeUIObject, &islandModeUIObject, &iceKingdomModeUIObject, &hellfireModeUIObject};
    // All lists are turned off before one is turned on, so an object that stands in two lists is
    // still shown when either of its modes is entered.
    for (const auto* list : modeObjects)
        for (const auto& object : *list) SetActive(object, false);
    // Both start off and each case enables what it needs, which leaves the forest without a way
    // back and hellfire without a way on.
    EnableButton(prevButton, false);
    EnableButton(nextButton, false);
    minYPos = GetMinYPos(mode);
    std::string titleText;
    switch (mode) {
        case eWorldMapMode::Forest:
            titleText = Util::GetStageModeTitle(eStageMode::Forest);
            EnableButton(nextButton, true);
            break;
        case eWorldMapMode::Island:
            titleText = Locale::Text("자원섬");
            EnableButton(nextButton, true);
            EnableButton(prevButton, true);
            break;
        case eWorldMapMode::IceKingdom:
            titleText = Util::GetStageModeTitle(eStageMode::IceKingdom);
            EnableButton(prevButton, true);
            // Hellfire is not reached this way in the later server groups.
            EnableButton(nextButton, DataManager::GetServerGroup() <= 4);
            WorldMapIceKingdom::Instance()->PlaySmith();
            break;
        case eWorldMapMode::Hellfire:
            titleText = Util::GetStageModeTitle(eStageMode::Hellfire);
            EnableButton(prevButton, true);
            WorldMapHellfire::Instance()->PlaySmith();
            break;
    }
    if (widgets::Label* label = title.get()) label->SetText(titleText);
    if (mode == eWorldMapMode::Island) WorldMapIsland::UpdateAll();
    SetActive(mapObjects[static_cast<int>(mode)], true);
    for (const auto& object : *modeObjects[static_cast<size_t>(mode)]) SetActive(object, true);
    if (mode == eWorldMapMode::Island) WorldMapIsland::UpdateAll();
}

// Fits the map and guild panels to the common content frame and keeps them fitted when the window
// changes size. The sizing is repeated on each call, the subscription is made once.
void WorldMap::InitPanel() {
    UIManager* ui = UIManager::Instance();
    widgets::Sprite* frame = ui->commonContentFrame.get();
    for (const auto& panel : uiPanel) Util::SetPanelSize(panel.get(), frame);
    Util::SetPanelSize(guildMainPanel.get(), frame);
    UpdatePanelSize();
    if (panelSubscribed) return;
    panelSubscribed = true;
    engine::Ref<WorldMap> weak(this);
    WindowManager::ScreenSizeChangeEvent.emplace_back([weak] {
        if (WorldMap* live = weak.get()) live->UpdatePanelSize();
    });
}

// Recomputes all that depends on the view's size: the panels, the upper scroll limit, the press
// box and the drag scale. It also puts all maps back to their resting place, so calling it
// discards the current scroll.
void WorldMap::UpdatePanelSize() {
    UIManager* ui = UIManager::Instance();
    // Only a frame the overlay lists can size the panels (one that is not would only be logged).
    if (widgets::Sprite* frame = ui->commonContentFrame.get(); frame && ui->GetFrameInfo(frame)) {
        std::vector<widgets::Panel*> panels;
        for (const auto& panel : uiPanel)
            if (widgets::Panel* p = panel.get()) panels.push_back(p);
        Util::UpdatePanelSize(panels, frame, true);
        Util::UpdatePanelSize(guildMainPanel.get(), frame, true);
    }
    // The part of the frame's height that differs pushes the resting place down by the same
    // amount: a difference of 80 gives -80. It must be known before the loop below, which places
    // the maps at it.
    maxYPos = -static_cast<float>(ui->GetFrameDiffHeight());
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        engine::GameObject* object = mapObjects[i].get();
        if (!object) continue;
        // Moving the map alone would not be enough: a spring still switched on would draw it back
        // to its old target, so the towns and the island have their targets reset with it.
        object->transform().SetLocalPosition({0, maxYPos, 0});
        // The forest's spring keeps its own target: the glide to the army sets it.
        if (i != 0)
            if (widgets::SpringPosition* spring = springs[i].get()) spring->target = {0, maxYPos, 0};
    }
    if (const widgets::Panel* forestPanel = uiPanel[0].get()) {
        const engine::Vector4 clip = forestPanel->finalClipRegion();
        if (uiCamera) {
            // Drags are told by world points through the camera: the view's box in the world.
            const engine::Transform& t = forestPanel->transform();
            const engine::Bounds was = boundary;
            // The clip region holds centre x, centre y, width and height. The box is 100 units
            // less high than the clip, 50 at each edge, and then scaled to the world: a height of
            // 900 at scale 0.5 becomes 400. x and width are kept as they were, and the depth is 0.
            boundary = engine::Bounds({was.center.x, t.TransformPoint({0, clip.y, 0}).y, 0}, {was.size.x, (clip.w - 100) * t.lossyScale().y, 0});
        } else {
            const engine::Bounds was = boundary;
            boundary = engine::Bounds({was.center.x, forestPanel->clipOffset.y, 0}, {was.size.x, clip.w - 100, 0});
        }
    }
    if (const widgets::UIRoot* root = ui->uiRoot.get()) {
        const float scaleY = root->transform().localScale().y;
        // Turns world travel back into map units: at a root scale of 0.5 the factor is 2, so a
        // world travel of 3 becomes 6. A scale of 0 keeps the last factor and avoids a division by
        // zero.
        if (scaleY != 0) scaleYFactor = 1.0f / scaleY;
    }
    if (engine::GameObject* forest = mapObjects[0].get()) {
        mapOrgPosY = forest->transform().position().y;
        prevMapPos = forest->transform().localPosition();
    }
    // The shown map's panel takes its new size.
    if (widgets::Panel* shown = uiPanel[static_cast<size_t>(currentMapMode)].get()) {
        shown->gameObject()->SetActive(false);
        shown->gameObject()->SetActive(true);
    }
}

// Gives the map a camera to be drawn and dragged through. Call it after MakeMissingParts, since
// LayOutControls uses the containers untested, and before Init, since it moves the pivot from
// which the walk grid is built. The press box follows the camera only from the next
// UpdatePanelSize on.
void WorldMap::UseInterfaceCamera(engine::Camera* camera) {
    uiCamera = camera;
    // The views take the interface root's scale, so that their units are the camera's.
    for (engine::GameObject* view : {worldMapContainer.get(), worldMapMineContainer.get()}) {
        if (!view) continue;
        widgets::UIRoot* root = view->GetComponent<widgets::UIRoot>();
        if (!root) root = view->AddComponent<widgets::UIRoot>();
        root->UpdateScale();  // now: the walk grid keeps the world positions it is built at
    }
    // Each map clips to the content frame, between the top menu and the menu bar.
    for (const auto& ref : uiPanel)
        if (widgets::Panel* panel = ref.get()) {
            // Centre and size: the region lies 720 wide around x 0. The offset below is cleared
            // with it, because the panels were made with one that suits world points equal to
            // screen points.
            panel->baseClipRegion = {0, CONTENT_MIDDLE_Y, 720, CONTENT_HEIGHT};
            panel->clipOffset = {0, 0};
            panel->clipping = widgets::Panel::Clipping::SoftClip;
        }
    // The walk grid's first screen stands on the forest's bottom screen, which rests in the view's middle.
    if (engine::GameObject* origin = pivot.get()) origin->transform().SetLocalPosition({-350, -300, 0});
    LayOutControls();
    PutOnMapLayer();
}

// Has to be repeated after objects are added under these views, as a new object does not get the
// layer by itself; InitObject and SetShow both do so.
void WorldMap::PutOnMapLayer() {
    if (!uiCamera) return;  // no interface camera draws the map: it keeps the layers it was made on
    for (const auto& view : {worldMapContainer, worldMapMineContainer})
        if (engine::GameObject* go = view.get()) Util::SetLayer(&go->transform(), eLayerType::WorldMapUI, false);
}

// The title bar along the view's top, the mine and list-change buttons below it at its sides, the
// infinity dungeon's gate on the forest's bottom screen.
void WorldMap::LayOutControls() {
    namespace L = widgets::Layout;
    L::Place(worldMapTitleContainer.get(), {0, 395});
    L::Place(prevButton ? prevButton->gameObject() : nullptr, {-290, 0}, {120, 72});
    L::Place(worldMapTitleContainer->FindChild("Region"), {0, 0}, {260, 72});
    L::Place(nextButton ? nextButton->gameObject() : nullptr, {290, 0}, {120, 72});
    L::Place(worldMapContainer->FindChild("EnterMine1"), {-280, 300}, {140, 72});
    L::Place(chageOtherUserListButton ? chageOtherUserListButton->gameObject() : nullptr, {280, 300}, {140, 72});
    L::Place(mapObjects[0]->FindChild("InfinityDungeon"), {-250, -250}, {140, 72});
    // The mine and the list change are the forest's.
    if (worldMapModeUIObject.empty())
        for (engine::GameObject* go : {worldMapContainer->FindChild("EnterMine1"),
                                       chageOtherUserListButton ? chageOtherUserListButton->gameObject() : nullptr})
            if (go) worldMapModeUIObject.emplace_back(go);
}

// The choice lasts until the next mode change, which turns the title on again.
void WorldMap::SetShowWorldMapTitle(bool show) { SetActive(worldMapTitleContainer, show); }

// Starts the wait from zero, so a call during a lock lengthens it. Update counts the time and
// lifts the lock.
void WorldMap::SetLockWorldMapScroll() {
    lockScrollMap = true;
    sumTimeForLockScrollMap = 0;
}

engine::GameObject* WorldMap::GetMapObject() const {
    const int i = static_cast<int>(currentMapMode);
    // A mode outside the four maps gives null, which callers must expect; the same holds when the
    // object itself is gone.
    return i >= 0 && i < 4 ? mapObjects[i].get() : nullptr;
}

widgets::SpringPosition* WorldMap::GetSpringPanel() const {
    const int i = static_cast<int>(currentMapMode);
    return i >= 0 && i < 4 ? springs[i].get() : nullptr;
}

// The forest map's, whichever map is shown: the walk grid lies on it. Its resting place is taken where it
// stands now, so that a move of the whole view is no scroll.
float WorldMap::GetMapOffsetY() {
    const WorldMap* map = Live();
    const engine::GameObject* forest = map ? map->mapObjects[0].get() : nullptr;
    if (!forest) return 0;
    const engine::Transform& t = forest->transform();
    const engine::Vector3 rest{t.localPosition().x, map->maxYPos, t.localPosition().z};
    const engine::Transform* parent = t.parent();
    // Both points go through the same parent, so a shift of the parent cancels out and only the
    // scroll remains. A forest 600 below its rest under a parent scaled by 0.5 gives -300.
    return t.position().y - (parent ? parent->TransformPoint(rest).y : rest.y);
}

// ---- the stage road and the own army

std::vector<std::pair<int, int>> WorldMap::GetBossSpots(int screen, int nodeCount) {
    std::vector<std::pair<int, int>> spots;
    if (nodeCount <= 0) return spots;
    // k stops short of STAGE_PER_MAP, so a stage on the border of two screens belongs to the upper
    // one, where k is 0.
    for (int k = 0; k < MapArmy::STAGE_PER_MAP; k += 50) {
        const int stage = MapArmy::STAGE_PER_MAP * screen + k;
        // Leaves only multiples of 500. Stage 0 would pass that test too, hence the check for
        // stages below 1.
        if (stage < 1 || stage % 500 != 0) continue;
        const float share = static_cast<float>(k) / static_cast<float>(MapArmy::STAGE_PER_MAP);
        const int node = static_cast<int>(std::ceil(share * static_cast<float>(nodeCount)));
        // Rounding up can reach one past the last node: on a road of 10 nodes a share of 0.95
        // gives 9.5, rounded to 10, which is brought back to index 9. A share of 0.5 gives 5 and
        // stays.
        spots.emplace_back(stage, std::min(node, nodeCount - 1));
    }
    return spots;
}

// Null stands both for a screen that does not exist and for one whose road was not found. The
// pointer leads into nodeList, which InitStageSpot clears and fills anew, so it should not be kept
// across that call.
const std::vector<Node>* WorldMap::GetNodeList(int mapIndex) const {
    if (mapIndex < 0 || mapIndex >= FOREST_MAP_COUNT) return nullptr;
    const std::vector<Node>& road = nodeList[static_cast<size_t>(mapIndex)];
    return road.empty() ? nullptr : &road;
}

// The layer is set last, since the spots have only just been created under the map view.
void WorldMap::InitObject() {
    InitStageSpot();
    InitStageUnit();
    InitStageNPC();
    PutOnMapLayer();
}

// Rebuilds the dungeon figures from the user data. The old ones are destroyed before the data is
// looked up, so without a user the list ends up empty and not stale.
void WorldMap::InitStageUnit() {
    for (auto& ref : enemyList)
        if (WorldMapUnit* unit = ref.get()) engine::Destroy(unit->gameObject());
    enemyList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (const auto& dungeon : user->worldMapDungeonData.dungeonList) {
        if (!dungeon) continue;
        WorldMapUnit* unit = WorldMapUnit::Create(enemyContainer.get());
        unit->transform().SetPosition(MapFigureAnchor::GetUIPosToUnitPos(dungeon->pos));
        unit->Init(dungeon);
        enemyList.emplace_back(unit);
    }
}

void WorldMap::InitStageNPC() {
    for (auto& ref : npcList)
        if (WorldMapNPC* npc = ref.get()) npc->Remove();
    npcList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // Taken by reference, because Init is handed the address of the entry in the user data and not
    // that of a loop copy.
    for (WorldMapNPCInfo& spot : user->worldMapNPCData.npcList) {
        WorldMapNPC* npc = WorldMapNPC::Create(npcContainer.get());
        npc->transform().SetPosition(MapFigureAnchor::GetUIPosToUnitPos(spot.pos));
        npc->Init(&spot);
        npcList.emplace_back(npc);
    }
}

// Takes the first match in creation order; null means that no such NPC exists or that all of them
// are busy.
WorldMapNPC* WorldMap::GetIdleNpc(eNPCID npcID) const {
    for (const auto& ref : npcList)
        if (WorldMapNPC* npc = ref.get(); npc && npc->GetNPCID() == npcID && npc->IsIDLE()) return npc;
    return nullptr;
}

// A request that finds no idle NPC is dropped, not queued.
void WorldMap::RequestMoveNPCToObject(eNPCID npcID, eWorldMapObjectType objectType, int mapIndex) {
    if (WorldMapNPC* npc = GetIdleNpc(npcID)) npc->DoMove(objectType, mapIndex);
}

// Lays a road through each forest screen, from its base camp to the next one, and sets the boss
// spots along it. The walk grid must be set up first. Old spots are destroyed before the search,
// so the method can be run again.
void WorldMap::InitStageSpot() {
    NodeManager* grid = NodeManager::Instance();
    for (auto& spot : bossSpots)
        if (StageSpotBossItem* item = spot.get()) engine::Destroy(item->gameObject());
    bossSpots.clear();
    // A road's end camp is the next road's start: its nearest node is taken again while the map has not
    // scrolled (the search leaves every node's walk mark as it was, the goal being walkable already).
    Node* previousEnd = nullptr;
    // The scroll at which previousEnd was found. The two are only valid together, since a nearest
    // node is looked up by a place that moves with the map.
    float previousOffsetY = 0;
    // With every camp there, no road's ends depend on an earlier road's search or log a line: the ends are
    // taken first and the roads searched together. A missing camp logs as it is asked for, so the roads
    // are then searched one by one, each line in its place.
    const bool together = grid->baseCampPosList.size() > static_cast<size_t>(FOREST_MAP_COUNT);
    std::vector<AStar::Road> roads;
    std::vector<int> roadScreens;
    for (int i = 0; i < FOREST_MAP_COUNT; ++i) {
        // Cleared before the search, so that a road that cannot be found leaves an empty list,
        // which GetNodeList reports as null, and not the road of an earlier run.
        nodeList[static_cast<size_t>(i)].clear();
        const float offsetY = GetMapOffsetY();
        Node* start = previousEnd && offsetY == previousOffsetY ? previousEnd : grid->GetNearestNode(grid->GetBaseCampPos(i));
        // Road i ends at camp i + 1, so the last road needs one camp more than there are screens:
        // six roads take seven camps.
        Node* end = grid->GetNearestNode(grid->GetBaseCampPos(i + 1));
        previousEnd = end;
        previousOffsetY = offsetY;
        if (!start || !end) continue;
        if (together) {
            roads.push_back({start, end});
            // Skipped roads leave gaps between results and screens. If road 2 has no end, the
            // third result belongs to screen 3, and only this list can tell.
            roadScreens.push_back(i);
            continue;
        }
        AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
        std::optional<std::vector<Node>> path = search.FindPath(start, end);
        if (!path || path->empty()) continue;
        nodeList[static_cast<size_t>(i)] = std::move(*path);
        PlaceBossSpots(i);
    }
    if (roads.empty()) return;
    std::vector<AStar::RoadPath> paths =
        AStar::FindPaths(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan, roads);
    for (size_t r = 0; r < paths.size(); ++r) {
        // The searches ran together, so their log lines are written here, road by road and in
        // screen order.
        AStar::LogUpdates(paths[r].updates);
        std::optional<std::vector<Node>>& path = paths[r].path;
        if (!path || path->empty()) continue;
        nodeList[static_cast<size_t>(roadScreens[r])] = std::move(*path);
        PlaceBossSpots(roadScreens[r]);
    }
}

// Reads the road from nodeList, so it must be stored there before this is called. Spots are only
// added; clearing the old ones is left to InitStageSpot.
void WorldMap::PlaceBossSpots(int screen) {
    const std::vector<Node>& road = nodeList[static_cast<size_t>(screen)];
    for (const auto& [stage, node] : GetBossSpots(screen, static_cast<int>(road.size()))) {
        engine::GameObject* go = engine::GameObject::Create("StageSpotBossItem", stageSpotContainer.get());
        go->transform().SetPosition(road[static_cast<size_t>(node)].GetWorldPos());
        go->transform().SetLocalScale({1, 1, 1});
        StageSpotBossItem* item = go->AddComponent<StageSpotBossItem>();
        item->Init(stage);
        bossSpots.emplace_back(item);
    }
}

void WorldMap::MyArmyInit() {
    if (MapArmy* army = myArmy.get()) army->Init();
}

float WorldMap::GetMyArmyMapY() const {
    const MapArmy* army = myArmy.get();
    // The map has to move down by the army's height on it: an army at 1250 asks for -1250. The
    // limits keep the map from being scrolled past its ends, and without an army the resting place
    // is returned.
    return std::clamp(army ? -army->transform().localPosition().y : maxYPos, minYPos, maxYPos);
}

// Places the army at the stage the player stands on. Only the first call scrolls the map as well;
// later ones leave the player's own scroll alone.
void WorldMap::UpdateMyArmyPos() {
    MapArmy* army = myArmy.get();
    if (!army) return;
    const UserData* user = DataManager::Instance()->userData.get();
    const int stage = user ? user->GetCurrentStageLevel(eStageMode::Forest) : 1;
    army->UpdatePos(0, stage, initedMyArmyPos);
    if (initedMyArmyPos) return;
    initedMyArmyPos = true;
    // The first placement brings the army into view at once.
    if (engine::GameObject* forest = mapObjects[0].get()) {
        // Asks for the forest's limit itself, because minYPos belongs to the mode shown and this
        // may be another one.
        const float minY = GetMinYPos(eWorldMapMode::Forest);
        const engine::Vector3 at = forest->transform().localPosition();
        forest->transform().SetLocalPosition({at.x, std::clamp(-army->transform().localPosition().y, minY, maxYPos), at.z});
    }
}

// ---- navigation

bool WorldMap::CanNavigate() const {
    // The message box is asked only once the game is initialised, by the order of the two tests.
    // Storage may have no instance yet, which counts as not shown.
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox()) return false;
    const StorageUI* storage = StorageUI::Instance();
    return !(storage && storage->IsShow());
}

void WorldMap::RefuseRegion(int stage) const {
    Toast::Show(eToastType::WorldMapMessage, Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), stage), 0, 2.3f);
}

// Shared by the button and the swipe, which make their own checks and differ in the click sound. A
// region still closed leaves the mode as it is and shows the stage needed.
void WorldMap::StepToNextMap() {
    switch (currentMapMode) {
        case eWorldMapMode::Forest: SetWorldMapMode(eWorldMapMode::Island); break;
        case eWorldMapMode::Island:
            if (ForestCleared() >= ICE_KINGDOM_OPEN_STAGE)
                SetWorldMapMode(eWorldMapMode::IceKingdom);
            else
                RefuseRegion(ICE_KINGDOM_OPEN_STAGE);
            break;
        case eWorldMapMode::IceKingdom:
            // The next button is disabled in these groups, but a swipe does not go through the
            // button and would still get here.
            if (DataManager::GetServerGroup() > 4) break;  // hellfire is not next there
            // For whole stages this is the same as having cleared at least the opening stage, as
            // in the test for the ice kingdom.
            if (ForestCleared() > HELLFIRE_OPEN_STAGE - 1)
                SetWorldMapMode(eWorldMapMode::Hellfire);
            else
                RefuseRegion(HELLFIRE_OPEN_STAGE);
            break;
        case eWorldMapMode::Hellfire: break;
    }
}

// Counts on the modes being numbered in the order of the maps without gaps. No stage is checked on
// the way back.
void WorldMap::StepToPrevMap() {
    if (currentMapMode != eWorldMapMode::Forest)
        SetWorldMapMode(static_cast<eWorldMapMode>(static_cast<int>(currentMapMode) - 1));
}

void WorldMap::OnClick_NextMap() {
    if (!CanNavigate()) return;
    SoundManager::PlayButtonClick();
    StepToNextMap();
}

void WorldMap::OnClick_PrevMap() {
    if (!CanNavigate()) return;
    SoundManager::PlayButtonClick();
    StepToPrevMap();
}

// The event is static and reaches the map whatever is on screen, so the map has to check for
// itself that it is showing.
void WorldMap::OnSwipe(eSwipeDirection direction) {
    if (!IsShow() || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    // Right: the finger moved toward the left, bringing the next map in.
    if (direction == eSwipeDirection::Right) StepToNextMap();
    if (direction == eSwipeDirection::Left) StepToPrevMap();
}

void WorldMap::OnClick_WorldMapScroll() {
    if (!IsActive(worldMapContainer) || !CanNavigate()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapScroll);
}

void WorldMap::OnClick_EnterMine1() {
    if (!IsActive(worldMapContainer) || !CanNavigate() || currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    const int need = WorldMapMinerData::GetNeedLevelToEnter(1);
    // The level is compared before any view is switched, so a refusal leaves the map open behind
    // the message.
    if (ForestCleared() < need) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                            Format::Str(Locale::Text("{0} 스테이지를 클리어해야\r\n광산 입장이 가능합니다."), need));
        return;
    }
    if (WorldMapMine* mine = worldMapMine.get()) mine->Show(1);
    SetActive(worldMapContainer, false);
    SetActive(worldMapMineContainer, true);
}

void WorldMap::OnClick_EnterInfinityDungeon1() {
    if (!IsActive(worldMapContainer) || !CanNavigate() || currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    if (ForestCleared() >= INFINITY_DUNGEON_OPEN_STAGE) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapInfinityDungeon);
        return;
    }
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Format::Str(Locale::Text("{0} 스테이지를 클리어해야\r\n무한 던전 입장이 가능합니다."), INFINITY_DUNGEON_OPEN_STAGE));
}

void WorldMap::OnClick_ReturnWorldMap() {
    if (!CanNavigate()) return;
    ReturnWorldMap();
}

// Brings the map view back from the mine or the guild without going through SetShow, so region and
// scroll stay as they were left. The click handler adds the navigation check, which other callers
// go without.
void WorldMap::ReturnWorldMap() {
    SetActive(worldMapContainer, true);
    SetActive(worldMapMineContainer, false);
    SetActive(worldMapGuildContainer, false);
    WorldMapGuild::Hide();
}

// ---- frame step

void WorldMap::Update() {
    // An open message box halts the whole step, the server timers included.
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    // Stands before the test for a shown screen, so the timers go on while the map is hidden, as
    // long as the forest is the current mode.
    if (currentMapMode == eWorldMapMode::Forest) UpdateServerTimers();
    if (!IsActive(main)) return;
    if (lockScrollMap) {
        // Ends a drag already held when the lock began, and does so on all locked frames, so the
        // pointer must be pressed anew afterwards.
        SetFinishDrag();
        // The time is tested before it is added, so the lock lifts on the first frame after the
        // sum has reached the limit, and dragging is possible from the frame after that.
        if (sumTimeForLockScrollMap < LOCK_SCROLL_TIME) {
            sumTimeForLockScrollMap += engine::Time::deltaTime();
        } else {
            lockScrollMap = false;
            sumTimeForLockScrollMap = 0;
        }
        return;
    }
    engine::GameObject* map = GetMapObject();
    const engine::Camera* camera = uiCamera.get();
    auto toWorld = [camera](engine::Vector3 screen) { return camera ? camera->ScreenToWorldPoint(screen) : screen; };
    if (startDrag) {
        // The release is handled before any movement, so the last frame of a drag no longer shifts
        // the map.
        if (engine::Input::GetMouseButtonUp(0)) {
            SetFinishDrag();
            return;
        }
        // Measured from where the press began and not from the last frame. With the map's start
        // position added, rounding cannot build up over a long drag. A press without movement
        // returns below and leaves a running glide alone.
        const engine::Vector3 d = engine::Input::mousePosition() - startDragPos;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= 0 || !map) return;
        // The player's drag wins over the glide to the own army.
        if (currentMapMode == eWorldMapMode::Forest && ieMoveToMyArmy) {
            StopCoroutine(ieMoveToMyArmy);
            ieMoveToMyArmy = {};
        }
        // The difference of two world points keeps only the distance travelled and drops the
        // camera's position, as in MoveUnit.
        const float w = toWorld(d).y - toWorld({0, 0, 0}).y;
        const float y = GetDragMapY(startMapPos.y, scaleYFactor, w, minYPos, maxYPos);
        if (widgets::SpringPosition* spring = GetSpringPanel()) {
            // The spring eases the map to the dragged place; without one the map is put there at
            // once.
            spring->target = {map->transform().localPosition().x, y, 0};
            spring->SetEnabled(true);
        } else {
            map->transform().SetLocalPosition({map->transform().localPosition().x, y, 0});
        }
        // Small movements still scroll the map but are not reported, so a slightly unsteady tap
        // does not count as a move. Listeners are called again on each frame on which the drag is
        // far enough from its start.
        if (IsMapMoveDrag(d) && currentMapMode == eWorldMapMode::Forest) {
            const std::vector<std::function<void()>> listeners = mapMoveEvent;  // a listener may leave
            for (const auto& listener : listeners)
                if (listener) listener();
        }
    } else if (engine::Input::GetMouseButtonDown(0) && map) {
        engine::Vector3 at = toWorld(engine::Input::mousePosition());
        at.z = boundary->center.z;  // the camera's depth is no part of where on the view the press is
        // The box has no depth, so the point passes only with its z set to the centre's. A press
        // outside it, such as on the bars around the map, starts no drag.
        if (!boundary->Contains(at)) return;
        startDrag = true;
        startDragPos = engine::Input::mousePosition();
        startMapPos = map->transform().localPosition();
    }
}

void WorldMap::LateUpdate() {
    // Only a walking NPC has a step to take, and a pass in which none walks changes nothing.
    if (std::none_of(npcList.begin(), npcList.end(), [](const engine::Ref<WorldMapNPC>& ref) {
            const WorldMapNPC* npc = ref.get();
            return npc && npc->moved;
        }))
        return;
    // A step may end a walk that sends another: the pass goes over the list as it stood.
    engine::ScratchList<engine::Ref<WorldMapNPC>> npcs;
    // References are copied, not pointers, so an NPC destroyed by an earlier step of the same pass
    // reads as null and is skipped.
    npcs->assign(npcList.begin(), npcList.end());
    for (const auto& ref : *npcs)
        if (WorldMapNPC* npc = ref.get()) npc->BattleLateUpdate();
}

// Creates only the parts that are not there yet, so parts already set are kept and a second call
// adds no duplicates. The order matters: a parent is made before whatever hangs under it.
void WorldMap::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    auto make = [root](auto& ref, const char* name, engine::GameObject* parent) {
        if (!ref) ref = engine::GameObject::Create(name, parent ? parent : root);
    };
    make(main, "Main", nullptr);
    make(worldMapContainer, "WorldMapContainer", main.get());
    make(worldMapMineContainer, "WorldMapMineContainer", main.get());
    make(worldMapGuildContainer, "WorldMapGuildContainer", main.get());
    make(worldMapTitleContainer, "Title", worldMapContainer.get());
    if (!title) title = engine::GameObject::Create("TitleLabel", worldMapTitleContainer.get())->AddComponent<widgets::Label>();
    engine::Ref<WorldMap> me(this);
    // Binds a click to a method of this map through a reference that can be tested, so a button
    // that outlives the map does nothing.
    auto tap = [me](void (WorldMap::*handler)()) {
        return [me, handler] {
            if (WorldMap* map = me.get()) (map->*handler)();
        };
    };
    if (!prevButton) prevButton = WindowAssets::MakeButton(worldMapTitleContainer.get(), "Prev", tap(&WorldMap::OnClick_PrevMap));
    if (!nextButton) nextButton = WindowAssets::MakeButton(worldMapTitleContainer.get(), "Next", tap(&WorldMap::OnClick_NextMap));
    if (!worldMapTitleContainer->FindChild("Region"))
        WindowAssets::MakeButton(worldMapTitleContainer.get(), "Region", tap(&WorldMap::OnClick_WorldMapScroll));
    const char* names[4] = {"Forest", "Island", "IceKingdom", "Hellfire"};
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        // Each map scrolls inside a clipping panel of its own that stays put.
        if (!uiPanel[i]) {
            uiPanel[i] = engine::GameObject::Create(std::string(names[i]) + "Panel", worldMapContainer.get())
                             ->AddComponent<widgets::Panel>();
            // The screen of 720 × 1280: without a UI camera screen points are world points.
            uiPanel[i]->baseClipRegion = {0, 0, 720, 1280};
            // Moves the region's centre from the origin to the middle of the screen, so that it
            // covers x from 0 to 720 and y from 0 to 1280.
            uiPanel[i]->clipOffset = {360, 640};
        }
        make(mapObjects[i], names[i], uiPanel[i]->gameObject());
        if (!springs[i]) {
            springs[i] = mapObjects[i]->AddComponent<widgets::SpringPosition>();
            // Stays off until a drag gives it a target; switched on now, it could pull the map
            // toward a place nobody has chosen.
            springs[i]->SetEnabled(false);
        }
    }
    // Background screens, stacked by Init: six of the forest, three of each town.
    const int screens[3] = {FOREST_MAP_COUNT, ICE_KINGDOM_MAP_COUNT, HELLFIRE_MAP_COUNT};
    // Tells which map each background stack belongs to. The island, number 1, is left out as it
    // has no stacked screens. Stack 1 therefore hangs under map 2, and its first sprite is named
    // IceKingdom_map0.
    const size_t owners[3] = {0, 2, 3};
    for (size_t b = 0; b < bgObjects.size(); ++b) {
        if (bgObjects[b]) continue;
        bgObjects[b] = engine::GameObject::Create("BG", mapObjects[owners[b]].get());
        for (int i = 0; i < screens[b]; ++i) {
            auto* sprite = engine::GameObject::Create("Screen" + std::to_string(i), bgObjects[b].get())->AddComponent<widgets::Sprite>();
            sprite->SetSpriteName(std::string(names[owners[b]]) + "_map" + std::to_string(i));
            worldMapBG.emplace_back(sprite);
        }
    }
    make(pivot, "Pivot", mapObjects[0].get());
    make(stageSpotContainer, "StageSpotContainer", mapObjects[0].get());
    make(worldMapObjectContainer, "WorldMapObjectContainer", mapObjects[0].get());
    make(effectContainer, "EffectContainer", worldMapContainer.get());
    make(mineEffectContainer, "MineEffectContainer", worldMapMineContainer.get());
    // The figures walk and pause also while the screen is hidden.
    make(enemyContainer, "EnemyContainer", nullptr);
    make(npcContainer, "NPCContainer", nullptr);
    if (!unitCamera) {
        // Two unit-camera units span the screen's height; it takes no touches of its own.
        engine::GameObject* holder = engine::GameObject::Create("UnitCamera", root);
        holder->transform().SetLocalPosition({0, 0, -10});
        engine::Camera* camera = holder->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(1);
        // One bit set, for the unit layer alone, so this camera draws the figures and nothing of
        // the interface.
        camera->cullingMask = 1 << static_cast<int>(eLayerType::WorldMapUnit);
        camera->eventMask = 0;
        unitCamera = camera;
    }
    if (!worldMapMine) worldMapMine = WorldMapMine::Create(worldMapMineContainer.get());
    if (!worldMapContainer->FindChild("EnterMine1")) {
        engine::Ref<WorldMap> self = this;
        WindowAssets::MakeButton(worldMapContainer.get(), "EnterMine1", [self] {
            if (WorldMap* live = self.get()) live->OnClick_EnterMine1();
        });
    }
    make(stageOtherUserContainer, "StageOtherUserContainer", mapObjects[0].get());
    make(worldMapIconContainer, "TownIcons", worldMapContainer.get());
    // The two towns with their buildings and region mines.
    if (!mapObjects[1]->FindChild("IslandScreen")) WorldMapIsland::Create(mapObjects[1].get());
    if (!mapObjects[2]->FindChild("IceKingdomTown")) WorldMapIceKingdom::Create(mapObjects[2].get());
    if (!mapObjects[3]->FindChild("HellfireTown")) WorldMapHellfire::Create(mapObjects[3].get());
    if (!mapObjects[0]->FindChild("InfinityDungeon"))
        WindowAssets::MakeButton(mapObjects[0].get(), "InfinityDungeon", tap(&WorldMap::OnClick_EnterInfinityDungeon1));
    if (!worldMapGuildContainer->FindChild("Return"))
        WindowAssets::MakeButton(worldMapGuildContainer.get(), "Return", tap(&WorldMap::OnClick_ReturnWorldMap));
    // Made as a child of the forest map, because GetMyArmyMapY reads the army's local height as a
    // height on that map.
    if (!myArmy) myArmy = engine::GameObject::Create("MyArmy", mapObjects[0].get())->AddComponent<MapArmy>();
    if (!chageOtherUserListButton) {
        chageOtherUserListButton = WindowAssets::MakeButton(worldMapContainer.get(), "ChangeOtherUserList", [] {
            // The map's interface may not exist when the button is pressed, in which case the
            // click is ignored.
            if (WorldMapUI* ui = WorldMapUI::Current()) ui->OnClick_ChangeStageOtherUser();
        });
        engine::GameObject* button = chageOtherUserListButton->gameObject();
        auto* gauge = engine::GameObject::Create("Progress", button)->AddComponent<widgets::Sprite>();
        gauge->type = widgets::Sprite::Type::Filled;
        changeOtherUserListProgress = gauge;
        changeOtherUserListRemainTime = WindowAssets::MakeLabel(button, "RemainTime");
        changeOtherUserListAmount = WindowAssets::MakeLabel(button, "Amount");
    }
    // Done last, once the tree is complete. The map view itself stays on inside main, while the
    // mine and guild views stay off until they are entered.
    main->SetActive(false);
    worldMapMineContainer->SetActive(false);
    worldMapGuildContainer->SetActive(false);
}
