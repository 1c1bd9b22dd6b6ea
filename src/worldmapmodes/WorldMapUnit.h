#pragma once
// A world-map dungeon's monster on the forest map, drawn by the unit camera and keeping its place as the map
// scrolls, with a quest mark while the dungeon can be fought. A touch on its place on the map (a touch box
// on the map's view that follows the figure) opens the dungeon window; its Confirm starts the battle with
// the figure's dungeon and chosen players.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/GameObject.h"
#include "server/PvPRecords.h"
#include "ui/iMessageBox.h"
#include "worldmap/FrameStartWake.h"
#include "worldmap/MapField.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmapmodes/WorldMapDungeonBattle.h"

namespace engine {
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine
class RemainProgressItem;
namespace widgets {
class Sprite;
}

class WorldMapUnit : public engine::Behaviour, public iMessageBox, public WorldMapDungeonBattle {
public:
    // Figures more than this right of the screen's centre face the other way (interface units: the unit
    // camera's own are a screen's height in two).
    static constexpr float MIRROR_X = 7;

    MapField<engine::Ref<engine::GameObject>> model;  // set only whole, as the standing check keeps what it names
    // The touch area, around the figure (unit camera); set only whole, like the handles below.
    MapField<engine::Bounds> boxCollider{engine::Bounds{{0, 0, 0}, {0.08f, 0.08f, 0}}};
    engine::Ref<engine::SpriteRenderer> unitSprite;
    engine::Ref<engine::SpriteAnimator> animator;
    engine::Ref<engine::GameObject> questObject;
    MapFigureAnchor anchor;
    bool inited = false;
    MapField<engine::Ref<engine::GameObject>> touchArea;  // on the map's view, over the figure
    std::vector<ArmyUserInfoClass> startBattleFriendList;  // the chosen players (the dungeon window fills it)
    engine::Ref<RemainProgressItem> remainProgressItem;

    WorldMapUnit();
    // "WorldMapUnit": the figure with its model, sprite, animator and quest mark.
    static WorldMapUnit* Create(engine::GameObject* parent);
    // The quest mark is looked at on every sixtieth frame only: the figure's Update runs on those.
    static bool UpdateDue();
    void WakeUpdate() { SetCallbackIdle(engine::eBehaviourCallback::Update, false); }

    void Init(std::shared_ptr<WorldMapDungeonInfo> dungeonInfo);
    void UpdateQuest();
    void DoTouch();
    // The touch area's press: ignored while the game is paused, the figure is off the map's view or a
    // window is open.
    void OnClick_Touch();
    void UpdateVisible();
    WorldMapDungeonInfo* GetDungeonInfo() const { return dungeonInfo.get(); }
    const std::vector<std::shared_ptr<UserData>>& GetFriendUserDataList() const { return startBattleFriendUserDataList; }
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    bool Touchable() const;
    void PlaceTouchArea();
    // What the last follow read and left (see MapFigureAnchor.h). The figure's own frame version names its
    // parent's frame too (a change above marks it), and its touch area's names the area's parent's.
    struct Placement {
        uint64_t scene = 0, anchoring = 0;
        uint64_t frame = 0, areaFrame = 0;  // the figure's and its area's frames as placed
        const engine::GameObject* model = nullptr;
        const engine::GameObject* area = nullptr;
        const widgets::Sprite* areaSprite = nullptr;  // the area's first sprite, which the follow sizes
        figurebits::Box box;                          // the collider
        int width = -1, height = -1;                  // the area sprite's size as left
        bool inside = false;
        bool valid = false;
        uint64_t quiet = 0;    // figurebits::Quiet() when last found standing (0: not kept)
        uint64_t handles = 0;  // figurebits::Handles() then
    };
    // The figure, its model and its touch area stand as the last follow left them, from the same readings.
    bool LeftAsPlaced();                  // the whole check, and the sum kept if it passes
    bool LeftAsPlacedByAll() const;       // every reading compared
    bool HandlesAsPlaced() const;         // the handles and the collider
    bool LeftAsPlacedWhileQuiet() const;  // what may change while the kept figurebits::Quiet() stands
    void Follow();
    const widgets::Sprite* AreaSprite(const engine::GameObject& area) const;
    Placement placed_;
    // The area's sprite as found then: while it lives on the area it is still the area's first (components
    // are only ever added after the others), so the search need not run each frame.
    engine::Ref<widgets::Sprite> placedSprite_;

protected:
    void Update() override;      // the quest mark
    void LateUpdate() override;  // follows the map, and the touch area follows the figure
};
