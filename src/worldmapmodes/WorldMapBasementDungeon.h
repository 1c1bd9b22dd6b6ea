#pragma once
// The basement dungeon window (window WorldMapBasementDungeon), reached from the ice kingdom's mine
// building: with five or more heroes placed its start button asks the server for the first opponent, and
// the answer enters the run against it.
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "worldmapmodes/FloorDungeonWindow.h"

class WorldMapBasementDungeon : public FloorDungeonWindow, public iWWWResult {
public:
    static constexpr int NEED_HERO_COUNT = 5;

    engine::Ref<widgets::Label> info1, info2;

    WorldMapBasementDungeon();
    static WorldMapBasementDungeon* Instance();
    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapBasementDungeon"
    void OnClick_BattleStart() override;
    void OnClick_Help();
    void StartBattle(const SearchPvPResultClass& opponent);
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override {
        PotionSlotWindow::OnResult(messageBoxType, result, go);
    }

protected:
    void Awake() override { live_ = this; }
    void ShowOwnInfo() override;

private:
    static inline engine::Ref<WorldMapBasementDungeon> live_;
};
