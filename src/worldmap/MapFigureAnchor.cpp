#include "worldmap/MapFigureAnchor.h"

#include <bit>
#include <cstring>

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
        forest->transform().SetLocalPosition({rest.x, rest.y + static_cast<float>(UIManager::Instance()->GetFrameDiffHeight()), 0});
        orgMapScrPos_ = MapScreenPos(map);
        forest->transform().SetLocalPosition(rest);
    } else {
        orgMapScrPos_ = {};
    }
    zeroPos_ = ScreenToUnit(map, {0, 0, 0});
}

void MapFigureAnchor::Renew(engine::Vector3 position) {
    ++anchoring_;
    orgMapScrPos_ = MapScreenPos(Map());
    initPos_ = position;
}

engine::Vector3 MapFigureAnchor::Follow() const {
    const uint64_t scene = figurebits::SceneSerial();
    if (followed_.anchoring == anchoring_ && followed_.scene == scene) return followed_.at;
    const WorldMap* map = Map();
    const engine::Vector3 scrPos = orgMapScrPos_ - MapScreenPos(map);
    followed_ = {scene, anchoring_, initPos_ - (ScreenToUnit(map, scrPos) - zeroPos_)};
    return followed_.at;
}

engine::Vector3 MapFigureAnchor::GetUIPosToUnitPos(engine::Vector3 uiWorldPos) {
    const WorldMap* map = Map();
    return Flat(ScreenToUnit(map, Flat(UIToScreen(map, uiWorldPos))));
}

engine::Vector3 MapFigureAnchor::GetUnitPosToUIPos(engine::Vector3 unitWorldPos) {
    const WorldMap* map = Map();
    return Flat(ScreenToUI(map, Flat(UnitToScreen(map, unitWorldPos))));
}

engine::Vector3 MapFigureAnchor::ScreenToUnitPos(engine::Vector3 screenPos) { return Flat(ScreenToUnit(Map(), screenPos)); }

float MapFigureAnchor::GetInterfaceX(engine::Vector3 unitWorldPos) {
    const float pixels = UnitToScreen(Map(), unitWorldPos).x - static_cast<float>(engine::Screen::width()) * 0.5f;
    const widgets::UIRoot* root = UIManager::Instance()->uiRoot.get();
    return root ? pixels * root->pixelSizeAdjustment() : pixels;
}

bool MapFigureAnchor::IsInsideMap(engine::Vector3 unitWorldPos) {
    const WorldMap* map = Map();
    if (!map) return false;
    const engine::Vector3 ui = GetUnitPosToUIPos(unitWorldPos);
    return map->boundary.Contains({ui.x, ui.y, 0});
}

namespace {
figurebits::Camera ReadCamera(const engine::Camera* c) {
    if (!c) return {};
    return {c->gameObject()->transform().currentFrameVersion(), c->projectionVersion()};
}

// What a reading of the scene holds, read now.
figurebits::Scene ReadScene(const WorldMap* map) {
    using figurebits::Point;
    if (!map) return {};
    const engine::GameObject* forest = map->mapObjects[0].get();
    return {map,
            figurebits::FrameOf(forest ? &forest->transform() : nullptr),
            ReadCamera(map->uiCamera.get()),
            ReadCamera(map->unitCamera.get()),
            engine::Screen::width(),
            engine::Screen::height(),
            Point(map->boundary.center),
            Point(map->boundary.size)};
}

// A weak reference's own bits (slot and generation): equal bits name the same object, if it lives.
template <class T>
uint64_t RefBits(const engine::Ref<T>& ref) {
    return std::bit_cast<uint64_t>(ref);
}

// The last reading, with what it was taken under: while the versions stand and the map's own values are
// the same, every version it holds stands too, so it still holds. A camera that went away moved the cameras'
// version; the forest is asked for by its reference, as it may go without moving any.
struct SharedScene {
    figurebits::Scene reading;
    uint64_t serial = 0;  // none yet
    uint64_t transforms = 0, projections = 0, screenSize = 0;
    const engine::GameObject* forest = nullptr;  // compared only, never followed
    uint64_t ui = 0, unit = 0;                   // the cameras' references
    engine::Bounds boundary;
};
SharedScene g_sharedScene;

bool SameBounds(const engine::Bounds& a, const engine::Bounds& b) { return std::memcmp(&a, &b, sizeof(engine::Bounds)) == 0; }

bool SceneStands(const SharedScene& s, const WorldMap* map) {
    if (map != s.reading.map || s.serial == 0) return false;
    if (!map) return true;  // nothing else is read without a map
    return engine::Transform::lastFrameVersion() == s.transforms && engine::Camera::lastProjectionVersion() == s.projections &&
           engine::Screen::sizeVersion() == s.screenSize && RefBits(map->uiCamera) == s.ui && RefBits(map->unitCamera) == s.unit &&
           SameBounds(map->boundary, s.boundary) && map->mapObjects[0].get() == s.forest;
}

// Out of the common road's way, so that the check alone stays a short call.
[[gnu::noinline]] uint64_t RetakeScene(SharedScene& s, const WorldMap* map) {
    const figurebits::Scene now = ReadScene(map);
    if (s.serial == 0 || !(now == s.reading)) {
        s.reading = now;
        ++s.serial;
    }
    s.transforms = engine::Transform::lastFrameVersion();
    s.projections = engine::Camera::lastProjectionVersion();
    s.screenSize = engine::Screen::sizeVersion();
    if (map) {
        s.forest = map->mapObjects[0].get();
        s.ui = RefBits(map->uiCamera);
        s.unit = RefBits(map->unitCamera);
        s.boundary = map->boundary;
    }
    return s.serial;
}
}  // namespace

uint64_t figurebits::SceneSerial() {
    const WorldMap* map = MapFigureAnchor::Map();
    return SceneStands(g_sharedScene, map) ? g_sharedScene.serial : RetakeScene(g_sharedScene, map);
}
