#pragma once
// The island formation window (window IslandBattleFormation): the heroes of the island formation, each in
// the place the team panel gave it, and the button that asks the server to take part in the season with
// them. Without island heroes it says so and offers only the way to the team panel.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets
class IslandBattleHeroPositionItem;

class IslandBattleFormation : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr int POSITION_COUNT = 9;  // the island formation's places A to I

    engine::Ref<widgets::Label> title, info, info2, applyButtonLabel, gotoFormationMenuButtonLabel;
    engine::Ref<widgets::Button> applyButton;
    engine::Ref<engine::GameObject> positionContainer;
    std::array<engine::Ref<IslandBattleHeroPositionItem>, POSITION_COUNT> heroPositions;  // slot k: place k + 1

    void Show() override;
    void OnClick_GoToFormationMenu();
    void OnClick_Apply();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();
};
