/*
 * Animates one hired miner's figure and shows its pay-outs. Create attaches the sprite and
 * animator, and Init must follow, since the clip and the facing come from the miner it is given.
 * After that FixedUpdate repeats the swing on a random timer, while ShowMiningGold is called by
 * the miner's own Update.
 */
#include "worldmap/WorldMapMiner.h"

#include "battle/GameManager.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "ui/AssetUpdateEffectManager.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapMinerInfo.h"

namespace {

WorldMap* Map() { return MapFigureAnchor::Map(); }

bool IsMineOn() {
    const WorldMap* map = Map();
    const engine::GameObject* container = map ? map->worldMapMineContainer.get() : nullptr;
    // Asks for the whole hierarchy, so a container under an inactive parent counts as off too.
    return container && container->activeInHierarchy();
}

}  // namespace

WorldMapMiner* WorldMapMiner::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapMiner", parent);
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    auto* figure = go->AddComponent<WorldMapMiner>();
    figure->unitSprite = go->AddComponent<engine::SpriteRenderer>();
    figure->animator = go->AddComponent<engine::SpriteAnimator>();
    return figure;
}

void WorldMapMiner::Init(WorldMapMinerInfo* info) {
    miner = info;
    // The normal and the expert miner face the other way.
    SetFlip(miner && miner->GetMinerType() != eMinerType::ProbationaryMiner);
    // The first swing starts at once; the random wait applies to the later ones.
    PlayAni();
}

void WorldMapMiner::SetFlip(bool flip) {
    if (engine::SpriteRenderer* sprite = unitSprite.get()) sprite->flipX = flip;
}

void WorldMapMiner::PlayAni() {
    // The clip is the kind's animation name plus a suffix, for example "Miner2AttackSE" for the
    // normal miner.
    if (engine::SpriteAnimator* a = animator.get(); a && miner) a->Play(miner->GetUnitAniName() + "AttackSE");
}

void WorldMapMiner::FixedUpdate() {
    if (!GameManager::IsInited() || !IsMineOn()) return;
    if (delayTime == 0) delayTime = engine::Random::Range(MIN_DELAY, MAX_DELAY);
    // With a wait of 0.8 s, steps add time until the sum is at least 0.8; the next step swings,
    // draws a new wait and restarts from 0. While the mine is off the sum stands still.
    if (sumTime < delayTime) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    delayTime = engine::Random::Range(MIN_DELAY, MAX_DELAY);
    sumTime = 0;
    PlayAni();
}

// Display only: the miner has already credited the gold, so returning early loses nothing.
void WorldMapMiner::ShowMiningGold(int64_t amount) {
    if (!IsMineOn()) return;
    WorldMap* map = Map();
    const WorldMapMine* mine = map ? map->worldMapMine.get() : nullptr;
    const engine::Camera* unit = mine ? mine->unitCamera.get() : nullptr;
    const engine::Camera* ui = mine ? mine->uiCamera.get() : nullptr;
    // Each camera conversion is skipped when its camera is null, so with neither set the pop-up
    // appears at the figure's own position with z at 0.
    engine::Vector3 screen = unit ? unit->WorldToScreenPoint(transform().position()) : transform().position();
    screen.z = 0;
    const engine::Vector3 point = ui ? ui->ScreenToWorldPoint(screen) : screen;
    AssetUpdateEffectManager::Show(point, eAssetType::Gold, amount, 0, map ? map->mineEffectContainer.get() : nullptr);
}
