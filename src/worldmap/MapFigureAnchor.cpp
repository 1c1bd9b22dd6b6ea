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

void FigureInputs::AddFrame(const engine::Transform* t) {
    Add(static_cast<const void*>(t));
    if (!t) return;
    t->position();  // read, so that the version below names these values
    const uint64_t version = t->frameVersion();
    Put(static_cast<uint32_t>(version));
    Put(static_cast<uint32_t>(version >> 32));
}

namespace {
void AddCamera(FigureInputs& out, const engine::Camera* camera) {
    out.Add(static_cast<const void*>(camera));
    if (!camera) return;
    out.AddFrame(&camera->transform());
    out.Add(camera->orthographic ? 1.0f : 0.0f);
    out.Add(camera->orthographicSize);
    out.Add(camera->fieldOfView);
    out.Add(camera->rect.x);
    out.Add(camera->rect.y);
    out.Add(camera->rect.width);
    out.Add(camera->rect.height);
}
}  // namespace

void MapFigureAnchor::ReadInputs(FigureInputs& out) const {
    out.Add(initPos);
    out.Add(orgMapScrPos);
    out.Add(zeroPos);
    const WorldMap* map = Map();
    out.Add(static_cast<const void*>(map));
    if (!map) return;
    const engine::GameObject* forest = map->mapObjects[0].get();
    out.AddFrame(forest ? &forest->transform() : nullptr);
    AddCamera(out, map->uiCamera.get());
    AddCamera(out, map->unitCamera.get());
    out.Add(static_cast<float>(engine::Screen::width()));
    out.Add(static_cast<float>(engine::Screen::height()));
    out.Add(map->boundary.center);
    out.Add(map->boundary.size);
}
