#pragma once
// The infinity dungeon window (window WorldMapInfinityDungeon), reached from the world map's infinity entry
// from 500 cleared forest stages on: its start button enters the run at once.
#include "worldmapmodes/FloorDungeonWindow.h"

class WorldMapInfinityDungeon : public FloorDungeonWindow {
public:
    WorldMapInfinityDungeon();
    static WorldMapInfinityDungeon* Instance();
    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapInfinityDungeon"
    void OnClick_BattleStart() override;

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<WorldMapInfinityDungeon> live_;
};
