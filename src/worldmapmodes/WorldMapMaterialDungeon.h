#pragma once
// The material dungeon window (window WorldMapMaterialDungeon), reached from the ice kingdom's dungeon
// building by a guild member: its start button opens the formation window, whose Confirm enters the run.
#include "worldmapmodes/FloorDungeonWindow.h"

class WorldMapMaterialDungeon : public FloorDungeonWindow {
public:
    engine::Ref<widgets::Label> myRankInfo, allyPenaltyInfo;

    WorldMapMaterialDungeon();
    static WorldMapMaterialDungeon* Instance();
    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapMaterialDungeon"
    void OnClick_BattleStart() override;
    void OnClick_Help();
    void StartBattle();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override { live_ = this; }
    void ShowOwnInfo() override;

private:
    static inline engine::Ref<WorldMapMaterialDungeon> live_;
};
