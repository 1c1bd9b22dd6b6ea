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
    const WorldMap* map = Map();
    const engine::Vector3 scrPos = orgMapScrPos_ - MapScreenPos(map);
    return initPos_ - (ScreenToUnit(map, scrPos) - zeroPos_);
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

// One list of what a reading of the scene holds, for taking it and for checking it.
template <class S, class Step>
bool WalkScene(S& s, Step step) {
    using figurebits::Point;
    const WorldMap* map = MapFigureAnchor::Map();
    if (!step(s.map, map)) return false;
    if (!map)
        return step(s.forest, uint64_t{0}) && step(s.ui, figurebits::Camera{}) && step(s.unit, figurebits::Camera{}) &&
               step(s.width, 0) && step(s.height, 0) && step(s.boundaryCenter, Point{}) && step(s.boundarySize, Point{});
    const engine::GameObject* forest = map->mapObjects[0].get();
    return step(s.forest, figurebits::FrameOf(forest ? &forest->transform() : nullptr)) &&
           step(s.ui, ReadCamera(map->uiCamera.get())) && step(s.unit, ReadCamera(map->unitCamera.get())) &&
           step(s.width, engine::Screen::width()) && step(s.height, engine::Screen::height()) &&
           step(s.boundaryCenter, Point(map->boundary.center)) && step(s.boundarySize, Point(map->boundary.size));
}
}  // namespace

void figurebits::Scene::Read(Scene& out) { WalkScene(out, Take{}); }

bool figurebits::Scene::StillHolds(const Scene& kept) { return WalkScene(kept, Holds{}); }
