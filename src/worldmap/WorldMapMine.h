#pragma once
// The forest mine screen inside the world map: a row per gold miner to hire or level it, the hired miners'
// figures swinging their picks, and the wagon that collects the gold mined while the game was closed. Its
// object is the world map's mine container, so the screen is open exactly while that container is on.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace engine {
class Camera;
}
namespace widgets {
class Grid;
class Panel;
}  // namespace widgets
class MinerItem;
class WorldMapMinerInfo;

class WorldMapMine : public engine::Behaviour, public iMessageBox {
public:
    static constexpr float BUILD_DELAY = 0.1f;

    engine::Ref<widgets::Panel> panel;
    engine::Ref<widgets::Grid> grid;  // the rows
    std::array<engine::Ref<engine::GameObject>, 3> minerContainer;  // the figures' places, by eMinerType
    engine::Ref<engine::GameObject> wagonContainer;  // shown only while offline gold waits
    engine::Ref<engine::Camera> unitCamera, uiCamera;  // none: a screen point is the point itself
    int mineLevel = 0;  // the mine built into the screen; 0 before the first showing
    std::vector<engine::Ref<MinerItem>> minerItemList;

    // The screen's parts under `container` (the world map's mine container).
    static WorldMapMine* Create(engine::GameObject* container);

    // The back key's questions, about the scene's mine screen.
    static bool IsShow();
    static void Hide();

    void Show(int mineLevel);
    void UpdatePanelSize();
    void AddUnit();
    void AddMiner(WorldMapMinerInfo* miner);
    void AddItem();
    void ResetView();
    void OnClick_Help();
    void OnClick_Wagon();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

private:
    bool subscribed = false;
};
