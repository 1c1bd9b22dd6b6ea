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
    initPos = position;
    WorldMap* map = Map();
    engine::GameObject* forest = map ? map->mapObjects[0].get() : nullptr;
    if (forest) {
        const engine::Vector3 rest = forest->transform().localPosition();
        forest->transform().SetLocalPosition({rest.x, rest.y + static_cast<float>(UIManager::Instance()->GetFrameDiffHeight()), 0});
        orgMapScrPos = MapScreenPos(map);
        forest->transform().SetLocalPosition(rest);
    } else {
        orgMapScrPos = {};
    }
    zeroPos = ScreenToUnit(map, {0, 0, 0});
}

void MapFigureAnchor::Renew(engine::Vector3 position) {
    orgMapScrPos = MapScreenPos(Map());
    initPos = position;
}

engine::Vector3 MapFigureAnchor::Follow() {
    const WorldMap* map = Map();
    scrPos = orgMapScrPos - MapScreenPos(map);
    return initPos - (ScreenToUnit(map, scrPos) - zeroPos);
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
    figurebits::Camera out;
    out.camera = c;
    if (!c) return out;
    using figurebits::Of;
    out.frame = figurebits::Frame(&c->gameObject()->transform());
    out.orthographic = c->orthographic ? 1 : 0;
    out.orthographicSize = Of(c->orthographicSize);
    out.fieldOfView = Of(c->fieldOfView);
    out.rectX = Of(c->rect.x);
    out.rectY = Of(c->rect.y);
    out.rectWidth = Of(c->rect.width);
    out.rectHeight = Of(c->rect.height);
    return out;
}
}  // namespace

void figurebits::Scene::Read(Scene& out) {
    out = Scene{};
    const WorldMap* map = MapFigureAnchor::Map();
    out.map = map;
    if (!map) return;
    const engine::GameObject* forest = map->mapObjects[0].get();
    out.forest = Frame(forest ? &forest->transform() : nullptr);
    out.ui = ReadCamera(map->uiCamera.get());
    out.unit = ReadCamera(map->unitCamera.get());
    out.width = engine::Screen::width();
    out.height = engine::Screen::height();
    out.boundaryCenter = map->boundary.center;
    out.boundarySize = map->boundary.size;
}
