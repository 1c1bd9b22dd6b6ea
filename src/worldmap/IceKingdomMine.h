#pragma once
// A region mine on its town screen: the mine button with its miner figures, a dark shade while the mine is
// closed and a badge for waiting materials or a full store. Pressing it opens the mine window; its own
// collect button asks the server whether the connection works and then collects into the mail box.
//
// The hellfire town's buttons are the same class with the hellfire's traits (HellFireMine).
#include <functional>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "worldmap/eWorldMapMode.h"

namespace widgets {
class Sprite;
}  // namespace widgets
class IceKingdomMineInfo;
class IceKingdomMiner;

class IceKingdomMine : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr float PULSE_HALF_PERIOD = 0.5f;  // seconds of one swing of the material icon

    int mineLevel = 1;                         // the region mine 1..6 shown
    engine::Ref<widgets::Sprite> shadow;       // over a closed mine
    std::vector<engine::Ref<IceKingdomMiner>> miner;  // figure 0: first miner, figure 1: second
    engine::Ref<engine::GameObject> full, fullLabel, mineIcon;  // the badge, its full text, its pulsing icon
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // the icon's pulse
    bool tryToGet = false;  // a direct collection waits for the server
    float sumTime = 0;
    bool reverse = false;

    // The button with its shade, two figures, badge and collect button under `parent`.
    template <class Mine, class Miner>
    static Mine* Create(engine::GameObject* parent, int mineLevel);

    void Init();
    void UpdateOpen();
    void OnClick_Mine();
    void OnClick_Get();
    void GetMine();
    IceKingdomMineInfo* GetMineInfo() const;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void FixedUpdate() override;
    // The twins' differences.
    virtual eWorldMapMode TownMode() const { return eWorldMapMode::IceKingdom; }
    virtual bool KeepsShade() const { return mineLevel == 1; }  // no shade update
    virtual bool OpensOwnMine() const { return true; }          // opens a closed mine every 60 frames

private:
    bool CanTouch() const;  // the game runs, no window is open, this town is shown, storage closed
    static void Build(IceKingdomMine* mine, int mineLevel, const std::function<IceKingdomMiner*(engine::GameObject*)>& addMiner);
};

template <class Mine, class Miner>
Mine* IceKingdomMine::Create(engine::GameObject* parent, int mineLevel) {
    engine::GameObject* go = engine::GameObject::Create("Mine" + std::to_string(mineLevel), parent);
    Mine* mine = go->AddComponent<Mine>();
    Build(mine, mineLevel, [](engine::GameObject* figure) -> IceKingdomMiner* { return figure->AddComponent<Miner>(); });
    return mine;
}
