/*
 * Builds the marker, places it over a unit on the map and keeps its text current. Init binds the
 * unit and positions the marker once; after that FixedUpdate only refreshes visibility and text
 * through UpdateInfo.
 */
#include "worldmapmodes/RemainProgressItem.h"

#include "battle/GameManager.h"
#include "engine/Time.h"
#include "widgets/Label.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/WorldMapUnit.h"

RemainProgressItem* RemainProgressItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("RemainProgressItem", parent);
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    auto* item = go->AddComponent<RemainProgressItem>();
    engine::GameObject* content = engine::GameObject::Create("Content", go);
    item->content = content;
    item->remainTime = engine::GameObject::Create("RemainTime", content)->AddComponent<widgets::Label>();
    return item;
}

void RemainProgressItem::Init(WorldMapUnit* unit) {
    pivotUnit = unit;
    UpdateInfo();
    // Without a unit the marker keeps its former place and content.
    if (!unit) return;
    transform().SetPosition(MapFigureAnchor::GetUnitPosToUIPos(unit->transform().position()));
    const engine::Vector2 offset = unit->dungeonInfo ? unit->dungeonInfo->remainTimeUIOffsetPos : engine::Vector2{};
    // Read after SetPosition, because the offset is added in the parent's local space. A local
    // (100, 200) with offset (10, 20) becomes (110, 170).
    const engine::Vector3 at = transform().localPosition();
    transform().SetLocalPosition({at.x + offset.x, at.y + offset.y - 50, 0});
}

void RemainProgressItem::UpdateInfo() {
    const WorldMapUnit* unit = pivotUnit.get();
    const WorldMapDungeonInfo* info = unit ? unit->dungeonInfo.get() : nullptr;
    engine::GameObject* shown = content.get();
    // Missing dungeon data leaves the content as it was, neither shown nor hidden.
    if (!info || !shown) return;
    const bool closed = !info->CanEnter();
    shown->SetActive(closed);
    if (closed)
        if (widgets::Label* label = remainTime.get()) label->SetText(info->GetRemainTimeShort());
}

void RemainProgressItem::FixedUpdate() {
    if (engine::Time::frameCount() % 60 == 0 && GameManager::IsInited() && pivotUnit && WorldMap::IsShow()) UpdateInfo();
}
