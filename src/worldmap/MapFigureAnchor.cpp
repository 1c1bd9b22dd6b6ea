/*
 * Converts points between the unit camera's world and the UI camera's world by way of screen
 * space, and works out where a figure stands as the forest map scrolls. Init or Renew records an
 * anchor, and Follow applies the map's screen movement since then. Follow keeps its last answer
 * until the anchoring count or the scene serial changes. RetakeScene issues that serial, with a
 * new number only when the values read from the scene differ. Init has to come before Follow, as
 * Renew leaves zeroPos_ alone.
 */
#include "worldmap/MapFigureAnchor.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "widgets/UIRoot.h"
#include "ui/UIManager.h"
#include "worldmap/WorldMap.h"

namespace {

engine::Vector3 UIToScreen(const WorldMap* map, engine::Vector3 p) {
    const engine::Camera* camera = map ? map->uiCamera.get() : nullptr;
    return camera ? camera->WorldToScreenPoint(p) : p;
}
engine::Vector3 ScreenToUI(const WorldMap* map, engine::Vector3 p) {
    const engine::Camera* camera = map ? map->uiCamera.get() : nullptr;
    return camera ? camera->ScreenToWorldPoint(p) : p;
}
engine::Vector3 UnitToScreen(const WorldMap* map, engine::Vector3 p) {
    const engine::Camera* camera = map ? map->unitCamera.get() : nullptr;
    return camera ? camera->WorldToScreenPoint(p) : p;
}
engine::Vector3 ScreenToUnit(const WorldMap* map, engine::Vector3 p) {
    const engine::Camera* camera = map ? map->unitCamera.get() : nullptr;
    return camera ? camera->ScreenToWorldPoint(p) : p;
}

engine::Vector3 MapScreenPos(const WorldMap* map) {
    const engine::GameObject* forest = map ? map->mapObjects[0].get() : nullptr;
    return forest ? UIToScreen(map, forest->transform().position()) : engine::Vector3{};
}

engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0}; }

}  // namespace

WorldMap* MapFigureAnchor::Map() { return WorldMap::Live(); }

void MapFigureAnchor::Init(engine::Vector3 position) {
    ++anchoring_;
    initPos_ = position;
    WorldMap* map = Map();
    engine::GameObject* forest = map ? map->mapObjects[0].get() : nullptr;
    if (forest) {
        const engine::Vector3 rest = forest->transform().localPosition();
        // The lift lasts for this one measurement. Follow measures the map at rest, so right after
        // Init it already counts the lift as map movement and sets the figure off from initPos_ by
        // that much.
        forest->transform().SetLocalPosition({rest.x, rest.y + static_cast<float>(UIManager::Instance()->GetFrameDiffHeight()), 0});
        orgMapScrPos_ = MapScreenPos(map);
        forest->transform().SetLocalPosition(rest);
    } else {
        orgMapScrPos_ = {};
    }
    // Follow subtracts this point to turn a converted screen offset into a pure displacement,
    // without the unit camera's own position in it.
    zeroPos_ = ScreenToUnit(map, {0, 0, 0});
}

void MapFigureAnchor::Renew(engine::Vector3 position) {
    ++anchoring_;
    orgMapScrPos_ = MapScreenPos(Map());
    initPos_ = position;
}

engine::Vector3 MapFigureAnchor::Follow() const {
    const uint64_t scene = figurebits::SceneSerial();
    // A real serial is at least 1, so the zeros of a fresh followed_ never match and the first
    // call computes.
    if (followed_.anchoring == anchoring_ && followed_.scene == scene) return followed_.at;
    const WorldMap* map = Map();
    // Anchor minus present, then subtracted again below: a map that went from screen x 500 to 530
    // gives -30, which moves the figure right by 30 pixels' worth of unit world.
    const engine::Vector3 scrPos = orgMapScrPos_ - MapScreenPos(map);
    followed_ = {scene, anchoring_, initPos_ - (ScreenToUnit(map, scrPos) - zeroPos_)};
    return followed_.at;
}

engine::Vector3 MapFigureAnchor::GetUIPosToUnitPos(engine::Vector3 uiWorldPos) {
    const WorldMap* map = Map();
    // The z is dropped between the cameras too, so that one camera's depth does not enter the
    // other's conversion.
    return Flat(ScreenToUnit(map, Flat(UIToScreen(map, uiWorldPos))));
}

engine::Vector3 MapFigureAnchor::GetUnitPosToUIPos(engine::Vector3 unitWorldPos) {
    const WorldMap* map = Map();
    return Flat(ScreenToUI(map, Flat(UnitToScreen(map, unitWorldPos))));
}

engine::Vector3 MapFigureAnchor::ScreenToUnitPos(engine::Vector3 screenPos) { return Flat(ScreenToUnit(Map(), screenPos)); }

float MapFigureAnchor::GetInterfaceX(engine::Vector3 unitWorldPos) {
    // With a width of 1080, a point at x 810 gives 270 pixels; left of the centre the result is
    // negative.
    const float pixels = UnitToScreen(Map(), unitWorldPos).x - static_cast<float>(engine::Screen::width()) * 0.5f;
    const widgets::UIRoot* root = UIManager::Instance()->uiRoot.get();
    return root ? pixels * root->pixelSizeAdjustment() : pixels;
}

bool MapFigureAnchor::IsInsideMap(engine::Vector3 unitWorldPos) {
    const WorldMap* map = Map();
    if (!map) return false;
    const engine::Vector3 ui = GetUnitPosToUIPos(unitWorldPos);
    return map->boundary->Contains({ui.x, ui.y, 0});
}

namespace {
// Each transform read is watched first (figurebits::Quiet()).
uint64_t WatchedFrame(const engine::Transform& t) {
    // Without the watch, a later move of this transform would not show in watchedVersion(), and
    // SceneStands would keep an outdated reading.
    t.Watch();
    return t.currentFrameVersion();
}

figurebits::Camera ReadCamera(const engine::Camera* c) {
    if (!c) return {};
    return {WatchedFrame(c->gameObject()->transform()), c->projectionVersion()};
}

// What a reading of the scene holds, read now.
figurebits::Scene ReadScene(const WorldMap* map) {
    using figurebits::Point;
    if (!map) return {};
    const engine::GameObject* forest = map->mapObjects[0].get();
    return {map,
            forest ? WatchedFrame(forest->transform()) : 0,
            ReadCamera(map->uiCamera.get()),
            ReadCamera(map->unitCamera.get()),
            engine::Screen::width(),
            engine::Screen::height(),
            Point(map->boundary->center),
            Point(map->boundary->size)};
}
}  // namespace

figurebits::SceneKey figurebits::g_sceneKey;

uint64_t figurebits::RetakeScene(const WorldMap* map) {
    SceneKey& k = g_sceneKey;
    ++k.retakes;
    const Scene now = ReadScene(map);
    // The serial 0 test is needed because a first reading without a map equals the default one. An
    // equal reading keeps its serial, so the places figures have cached stay valid.
    if (k.serial == 0 || !(now == k.reading)) {
        k.reading = now;
        ++k.serial;
    }
    k.map = map;
    // Stored even when the reading was equal; otherwise SceneStands would fail on each call and
    // the scene would be read again every time.
    k.transforms = engine::Transform::watchedVersion();
    k.projections = engine::Camera::lastProjectionVersion();
    k.screenSize = engine::Screen::sizeVersion();
    k.fields = mapfield::Version();
    // Without a map the old pointer may stay, as SceneStands returns before comparing it.
    if (map) k.forest = map->mapObjects[0].get();
    return k.serial;
}
