#pragma once
// What the ice-kingdom and hellfire town screens share: the smith, the storage badge, the region mine
// buttons with the button that collects them all at once, and the buildings that open the town's windows.
// Every building acts only in the running game, with no window open, on this town's map and with the
// storage closed.
#include <functional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "worldmap/eWorldMapMode.h"

namespace widgets {
class Button;
class Grid;
class SpriteAnimation;
}  // namespace widgets
class IceKingdomMine;

class WorldMapTown : public iMessageBox, public iWWWResult {
public:
    engine::Ref<widgets::SpriteAnimation> ani;             // the smith
    engine::Ref<engine::GameObject> storageNewIcon;        // new boxes in the temporary storage
    std::vector<engine::Ref<IceKingdomMine>> mines;        // the town's three region mines
    engine::Ref<widgets::Button> getMineButton;            // collects every mine
    engine::Ref<engine::GameObject> map;                   // the part of the town that holds the mines
    engine::Ref<widgets::Grid> grid;                       // the town's buttons
    bool tryToGet = false;                                 // a collection waits for the server

    void UpdateGetMinesButton();  // enabled while some open mine has materials waiting
    void UpdateMines();           // opens the mines that may open now
    void PlaySmith();
    void OnClick_Alchemist();
    void OnClick_Forge();
    void OnClick_OpenSpecialMarket();
    void OnClick_Storage();
    void OnClick_GetMines();
    void GetMines();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    explicit WorldMapTown(eWorldMapMode mode) : townMode(mode) {}
    bool CanTouch() const;
    // The building's guard and click, then the window with this town as the caller; false when refused.
    bool OpenBuilding(eMessageBoxType window);
    void TownFixedStep();
    // The town's parts under `root`: the smith, the button grid with the map of mines `firstMine` to
    // `firstMine` + 2 (made by `makeMine`), the shared buildings and the collect button. The grid object is
    // returned for the town's own buildings.
    using MakeMine = std::function<IceKingdomMine*(engine::GameObject* parent, int mineLevel)>;
    engine::GameObject* MakeTownParts(engine::GameObject* root, int firstMine, const MakeMine& makeMine);
    // The town's own buildings `handlers` (name, handler) added to the grid, then every building sized and
    // the grid laid out again.
    void AddBuildings(engine::GameObject* buttons, const std::vector<std::pair<const char*, std::function<void()>>>& handlers);

    const eWorldMapMode townMode;
};
